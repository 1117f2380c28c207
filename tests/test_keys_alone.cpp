// Views a hand drives by keys alone, from where the window leaves the keys:
// the contents window's found list opening one title over another and naming
// its ends, the soul empowerment's grids typed at as soon as they open over
// the results, the biorhythm wizard's date picked with the arrows, the note
// exercise's letters judged after a Tab round.
#include "grid_hand.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "platform/controls.h"
#include "platform/data.h"
#include <QApplication>
#include <QTableWidget>
#include <functional>
#include <span>
#include <QTest>
#include <iostream>

using namespace vt;
using namespace vt::test;

namespace {

// A view: how a hand gets there, then what it does by keys alone and what it finds.
struct View {
    const char* name;
    std::function<void()> reach;
    std::function<void()> byKeys;
};

class KeysAloneTest : public GridHandTest {
protected:
    void SetUp() override
    {
        GridHandTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any window opens
    }
    // Shift+Tab until the keys are on the control; false when none gets there.
    bool backTo(const QString& path)
    {
        for (int i = 0; i < 60 && focused() != path; ++i)
            pressAtFocus(Qt::Key_Tab, Qt::ShiftModifier);
        return focused() == path;
    }
    // Cards 1 to 3 in the archive, the first the run's.
    void threeCards()
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        for (int k = 1; k <= 3; ++k)
            cards.addNew({{"Numero", k}, {"Nome utente", QString("Nome%1").arg(k)},
                          {"Cognome", QString("Cognome%1").arg(k)}, {"Nascita", "01/01/1980"}});
        ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    }
    QStringList surnames()
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        QStringList out;
        for (cards.moveFirst(); !cards.eof(); cards.moveNext())
            out << cards.field("Cognome").toText();
        return out;
    }
    void walk(std::span<const View> views);
    QTableWidget* tableWithTheKeys() { return qobject_cast<QTableWidget*>(QApplication::focusWidget()); }
    // A grid with the keys: the arrows take them to "Cognome", where the surname is typed and entered.
    void surnameByKeys(const QString& grid, const char* surname)
    {
        QTableWidget* t = tableWithTheKeys();
        ASSERT_EQ(focused(), grid);
        ASSERT_TRUE(t);
        const int at = column(grid, "Cognome");
        for (int i = 0; i < 20 && t->currentColumn() < at; ++i)
            pressAtFocus(Qt::Key_Right);
        ASSERT_EQ(t->currentColumn(), at);
        typeAtFocus(surname);
        pressAtFocus(Qt::Key_Return);
    }
    // Whether an assertion stopped a step since the test had `parts` results.
    static bool fatalSince(int parts)
    {
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = parts; i < r->total_part_count(); ++i)
            if (r->GetTestPartResult(i).fatally_failed())
                return true;
        return false;
    }
};

// Each view from a fresh start: reached by hand, then walked by keys unless
// reaching it already failed.
void KeysAloneTest::walk(std::span<const View> views)
{
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        endWorld();
        startWorld();
        S().LineBreak = CRLF;
        const int parts = ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        v.reach();
        if (!fatalSince(parts))
            v.byKeys();
    }
}

// What the note exercise answers to the first key of a question, right or wrong.
const QString Judged[] = {
    QStringLiteral("\r\n\r\n\r\nBene, la nota è esatta; premi Riprova  per continuare  con l'esercizio."),
    QStringLiteral("\r\n\r\n\r\nNon è corretto,  prova a cliccare\r\nsu un altro tasto o premi Riprova."),
};

} // namespace

TEST_F(KeysAloneTest, EachViewDoesByKeysWhatItsWindowSays)
{
    const QString term = QStringLiteral("Socrate");
    const View views[] = {
        {"the contents window's found list: Enter on a title opens its page over the list, Down and Enter the "
         "next, and Enter on the header and on the closing line names the list's ends",
         [&] {
             act(app::OpenContents);
             answerInput(term);
             ASSERT_TRUE(shortcut("Form5", "Ctrl+F")); // the data search asks for the term
             advance(2000);
             for (int i = 0; i < 500 && timer("Form5.Timer3")->enabled(); ++i)
                 advance(10);
             ASSERT_FALSE(timer("Form5.Timer3")->enabled()) << "the walk came to its end";
             advance(1000);
         },
         [&] {
             auto* list = as<ListBox>("Form5.List1");
             ASSERT_TRUE(backTo("Form5.List1"));
             ASSERT_GE(list->listCount(), 5) << "two headers, two titles at least, the closing line";
             pressAtFocus(Qt::Key_Home);
             ASSERT_EQ(list->text(), "Argomenti correlati:");
             const QString onScreen = caption("Form5.Label7");
             answer(OK);
             pressAtFocus(Qt::Key_Return);
             EXPECT_EQ(lastBox().text, onScreen + ",  è il primo della lista - (argomento correlato a: \"" + term +
                                           "\").");
             EXPECT_EQ(lastBox().title, "Ricerca");
             // Past the search's own header to its first title, then the next one.
             pressAtFocus(Qt::Key_Down);
             pressAtFocus(Qt::Key_Down);
             for (int n = 0; n < 2; ++n) {
                 const QString line = list->text();
                 pressAtFocus(Qt::Key_Return);
                 EXPECT_EQ(caption("Form5.Label7"), line) << "Enter on title " << n + 1;
                 EXPECT_TRUE(visible("Form5.Frame9"));
                 EXPECT_EQ(focused(), "Form5.List1") << "the page over the list leaves it the keys";
                 pressAtFocus(Qt::Key_Down);
             }
             const QString second = caption("Form5.Label7");
             pressAtFocus(Qt::Key_End);
             ASSERT_EQ(list->text(), " ");
             answer(OK);
             pressAtFocus(Qt::Key_Return);
             EXPECT_EQ(lastBox().text, second + ",  è l'ultimo della lista - (argomento correlato a: \"" + term +
                                           "\").");
             EXPECT_EQ(caption("Form5.Label7"), second) << "the notice leaves the page as it was";
         }},
        {"the soul empowerment's base grid (F12) over the results: an arrow typed at once moves its current row",
         [&] {
             threeCards();
             act(app::OpenSoulEmpowerment);
             pick("Form10.mnuTabella");
             advance(400);
             ASSERT_EQ(focused(), "Form10.Picture4") << "the table gives the results the keys";
         },
         [&] {
             ASSERT_TRUE(shortcut("Form10", "F12"));
             QTableWidget* t = tableWithTheKeys();
             ASSERT_EQ(focused(), "Form10.BaseGrid");
             ASSERT_TRUE(t);
             const int row = t->currentRow();
             pressAtFocus(Qt::Key_Down);
             EXPECT_EQ(t->currentRow(), row + 1);
         }},
        {"the soul empowerment's data grid (F11) over the results: a surname typed at once is a change, which "
         "F11 asks to save",
         [&] {
             threeCards();
             act(app::OpenSoulEmpowerment);
             pick("Form10.mnuTabella");
             advance(400);
         },
         [&] {
             const QStringList stored = surnames();
             ASSERT_TRUE(shortcut("Form10", "F11"));
             ASSERT_NO_FATAL_FAILURE(surnameByKeys("Form10.DataGrid", "Rossi"));
             answer(No);
             ASSERT_TRUE(shortcut("Form10", "F11"));
             EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
             EXPECT_EQ(lastBox().title, "Griglia Archivio");
             EXPECT_EQ(surnames(), stored) << "No keeps the cards as they were";
         }},
        {"the biorhythm's birth date picked with the scroll bar: Tab stops on it, the arrows pick the day, the "
         "month and the year, Space on the left button takes each",
         [&] {
             showForm<biorhythm::Bio1>();
             advance(1000);
             click("Bio1.Label90");
             advance(100);
         },
         [&] {
             auto* bar = as<HScrollBar>("Bio1.HScroll1");
             ASSERT_TRUE(tabTo("Bio1.HScroll1"));
             EXPECT_TRUE(timer("Bio1.Timer7")->enabled()) << "the scroll bar's focus starts the date echo";
             auto take = [&](int value) {
                 ASSERT_TRUE(tabTo("Bio1.HScroll1"));
                 for (int i = 0; i < 300 && bar->value() != value; ++i)
                     pressAtFocus(bar->value() < value ? Qt::Key_Right : Qt::Key_Left);
                 pressAtFocus(Qt::Key_Right);
                 pressAtFocus(Qt::Key_Left);
                 ASSERT_EQ(bar->value(), value);
                 EXPECT_EQ(caption("Bio1.Label90"), QString::number(value));
                 ASSERT_TRUE(tabTo("Bio1.Command2"));
                 pressAtFocus(Qt::Key_Space);
             };
             EXPECT_EQ(caption("Bio1.Command2"), "Giorno");
             take(5);
             EXPECT_EQ(caption("Bio1.Label79"), "5/");
             EXPECT_EQ(caption("Bio1.Command2"), "Mese");
             take(3);
             EXPECT_EQ(caption("Bio1.Label79"), "5/3/");
             EXPECT_EQ(caption("Bio1.Command2"), "Anno");
             take(1960);
             EXPECT_EQ(caption("Bio1.Label79"), "5/3/1960");
             EXPECT_EQ(caption("Bio1.Command2"), "Rinnova");
         }},
        {"the note exercise: a Tab round from its box comes back to it, and the letter typed there is judged",
         [&] {
             act(app::OpenDisc);
             ASSERT_TRUE(shortcut("Form15", "Ctrl+B")); // the keyboard frame
             advance(1000);
             click("Form15.Image43"); // a question
             advance(800);
             ASSERT_EQ(focused(), "Form15.Text1");
         },
         [&] {
             const QString prompt = caption("Form15.Label78");
             pressAtFocus(Qt::Key_Tab);
             ASSERT_NE(focused(), "Form15.Text1");
             ASSERT_TRUE(tabTo("Form15.Text1"));
             typeAtFocus("d");
             const QString said = caption("Form15.Label78");
             EXPECT_NE(said, prompt);
             EXPECT_TRUE(said == Judged[0] || said == Judged[1]) << said.toStdString();
             // And back the other way.
             pressAtFocus(Qt::Key_Tab, Qt::ShiftModifier);
             ASSERT_TRUE(backTo("Form15.Text1"));
         }},
    };
    walk(views);
}

// A click on the scroll bar gives it the keys, and its focus step runs.
TEST_F(KeysAloneTest, AClickOnTheWizardsScrollBarGivesItTheKeys)
{
    showForm<biorhythm::Bio1>();
    advance(1000);
    click("Bio1.Label90");
    advance(100);
    act([] { form<biorhythm::Bio1>().Timer7->setEnabled(false); });
    click("Bio1.HScroll1");
    EXPECT_EQ(focused(), "Bio1.HScroll1");
    EXPECT_TRUE(timer("Bio1.Timer7")->enabled());
    const int day = as<HScrollBar>("Bio1.HScroll1")->value();
    pressAtFocus(Qt::Key_Right);
    EXPECT_EQ(as<HScrollBar>("Bio1.HScroll1")->value(), day + 1);
}

// Once a view has come and gone the keys are on a control of the window
// again, where a hand goes on typing: the disc-texts window's help pages,
// the panel's data grid, a menu left by Esc, a help page over the note
// exercise, the biorhythm's card arrows.
TEST_F(KeysAloneTest, TheKeysComeBackToAControlOfTheWindow)
{
    const View views[] = {
        {"the disc-texts window's help pages: each one opened by its key closes by Enter, then by Space",
         [&] {
             act(app::OpenDiscTexts);
             advance(1000);
         },
         [&] {
             const std::pair<const char*, const char*> pages[] = {
                 {"F4", "Virtù delle canzoni"}, {"F5", "Musicisti celebri"}, {"F3", "Canzoni"},
                 {"F6", "Composizione"},        {"F7", "Parte letteraria"},  {"F8", "Canto"},
                 {"F9", "Interpretazione"},
             };
             for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Space})
                 for (const auto& [keys, title] : pages) {
                     SCOPED_TRACE(std::string(keys) + (closing == Qt::Key_Return ? ", Enter" : ", Space"));
                     ASSERT_TRUE(shortcut("Form14", keys));
                     ASSERT_TRUE(visible("Form14.Frame3"));
                     ASSERT_EQ(caption("Form14.Label9"), QString::fromUtf8(title));
                     pressAtFocus(closing);
                     EXPECT_FALSE(visible("Form14.Frame3")) << "the page closes, the keys on " << focused().toStdString();
                     EXPECT_TRUE(visible("Form14.Text1"));
                 }
         }},
        {"the panel's data grid (F11) after the name typed and Enter: a surname typed at once is a change, which "
         "F11 asks to save",
         [&] {
             act(app::OpenMainWindow);
             advance(1000);
             typeAtFocus("Mario");
             pressAtFocus(Qt::Key_Tab);
             typeAtFocus("Rossi");
             pressAtFocus(Qt::Key_Return);
             advance(1000);
             ASSERT_EQ(surnames(), QStringList{"Rossi"});
         },
         [&] {
             const QStringList stored = surnames();
             ASSERT_TRUE(shortcut("Form2", "F11"));
             ASSERT_TRUE(visible("Form2.CardDataGrid"));
             ASSERT_NO_FATAL_FAILURE(surnameByKeys("Form2.CardDataGrid", "Verdi"));
             answer(No);
             ASSERT_TRUE(shortcut("Form2", "F11"));
             EXPECT_TRUE(lastBox().text.startsWith("Vuoi salvare le modifiche apportate alla griglia?"));
             EXPECT_EQ(lastBox().title, "Griglia Archivio");
             EXPECT_EQ(surnames(), stored) << "No keeps the cards as they were";
         }},
        {"a help page over the running note exercise, closed by its OK: the next letter is judged",
         [&] {
             act(app::OpenDisc);
             ASSERT_TRUE(shortcut("Form15", "Ctrl+B")); // the keyboard frame
             advance(1000);
             click("Form15.Image43"); // a question
             advance(800);
             ASSERT_EQ(focused(), "Form15.Text1");
         },
         [&] {
             const QString prompt = caption("Form15.Label78");
             ASSERT_TRUE(shortcut("Form15", "F4"));
             ASSERT_TRUE(visible("Form15.Frame3"));
             ASSERT_EQ(focused(), "Form15.Command7");
             pressAtFocus(Qt::Key_Return);
             ASSERT_FALSE(visible("Form15.Frame3"));
             EXPECT_EQ(focused(), "Form15.Text1");
             typeAtFocus("d");
             const QString said = caption("Form15.Label78");
             EXPECT_NE(said, prompt);
             EXPECT_TRUE(said == Judged[0] || said == Judged[1]) << said.toStdString();
         }},
        {"the biorhythm's card arrows: Space on > twice goes on to the second card, then the third",
         [&] {
             threeCards();
             showForm<biorhythm::Bio1>();
             advance(2000);
         },
         [&] {
             ASSERT_EQ(caption("Bio1.Label39"), "Cognome1");
             ASSERT_TRUE(tabTo("Bio1.CardNext"));
             for (const char* surname : {"Cognome2", "Cognome3"}) {
                 pressAtFocus(Qt::Key_Space);
                 advance(1000); // the card's birth date is taken a second later
                 EXPECT_EQ(caption("Bio1.Label39"), surname);
                 EXPECT_EQ(focused(), "Bio1.CardNext");
             }
         }},
    };
    walk(views);
}

// A menu opened by Alt and its letter and closed by Esc gives the keys back
// to the box they were on, where the next letters go; so does one left by
// Esc after Right took the hand to the next menu.
TEST_F(KeysAloneTest, AMenuLeftByEscGivesTheKeysBack)
{
    struct Road {
        const char* name;
        std::function<void()> reach;
        QString box;
        std::vector<Qt::Key> inMenu;
        const char* typed;
        QString expected;
    };
    // As a keyboard sends them: to the open menu, else where the focus is.
    auto press = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (QWidget* menu = QApplication::activePopupWidget())
            act([&] { QTest::keyClick(menu, k, mods); });
        else
            pressAtFocus(k, mods);
    };
    const Road roads[] = {
        {"the panel's name box, Alt+F", [&] { act(app::OpenMainWindow); advance(1000); }, "Form2.Text1",
         {Qt::Key_F}, "Mario", "Mario"},
        {"the panel's name box, Alt+F then Right", [&] { act(app::OpenMainWindow); advance(1000); },
         "Form2.Text1", {Qt::Key_F, Qt::Key_Right}, "Mario", "Mario"},
        {"the contents window's index box, Alt+O",
         [&] {
             act(app::OpenContents);
             advance(1000);
             pick("Form5.mnuCerca");
         },
         "Form5.Combo1", {Qt::Key_O}, "Acqua", "Acqua"},
        {"the body's weight box, Alt+F",
         [&] {
             act(app::OpenBody);
             advance(1000);
             click("Form4.Image10"); // the table
             typeInto("Form4.Text1", "7");
         },
         "Form4.Text1", {Qt::Key_F}, "0", "70"},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        S().LineBreak = CRLF;
        r.reach();
        ASSERT_EQ(focused(), r.box);
        press(r.inMenu.front(), Qt::AltModifier);
        ASSERT_TRUE(QApplication::activePopupWidget()) << "the menu opens";
        for (size_t i = 1; i < r.inMenu.size(); ++i)
            press(r.inMenu[i]);
        press(Qt::Key_Escape);
        ASSERT_FALSE(QApplication::activePopupWidget()) << "Esc closes it";
        EXPECT_EQ(focused(), r.box);
        typeAtFocus(r.typed);
        EXPECT_EQ(text(r.box), r.expected);
    }
}

// A scroll bar that holds the keys shows it: Tab onto it changes how it looks,
// Tab on from it brings back the look it had.
TEST_F(KeysAloneTest, AScrollBarWithTheKeysShowsIt)
{
    const auto body = [&] {
        act(app::OpenBody);
        advance(1000);
        click("Form4.Image10"); // the table
    };
    const std::pair<const char*, std::function<void()>> bars[] = {
        {"Form4.HScroll1", body}, // "Peso Kg"
        {"Form4.HScroll2", body}, // "Statura cm"
        {"Bio1.HScroll1",
         [&] {
             showForm<biorhythm::Bio1>();
             advance(1000);
             click("Bio1.Label90"); // the birth-date wizard
             advance(100);
         }},
    };
    for (const auto& [bar, reach] : bars) {
        SCOPED_TRACE(bar);
        endWorld();
        startWorld();
        S().LineBreak = CRLF;
        reach();
        Control* c = ctl(bar);
        const QImage before = c->grab().toImage();
        ASSERT_TRUE(tabTo(bar));
        const QImage held = c->grab().toImage();
        pressAtFocus(Qt::Key_Tab);
        ASSERT_NE(focused(), bar);
        const QImage after = c->grab().toImage();
        EXPECT_NE(held, before) << "the bar with the keys looks as it does without them";
        EXPECT_EQ(after, before) << "the bar the keys left keeps a mark";
    }
}
