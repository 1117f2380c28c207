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

using namespace vt;
using namespace vt::test;

namespace {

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
    QTableWidget* tableWithTheKeys() { return qobject_cast<QTableWidget*>(QApplication::focusWidget()); }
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

// A view: how a hand gets there, then what it does by keys alone and what it finds.
struct View {
    const char* name;
    std::function<void()> reach;
    std::function<void()> byKeys;
};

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
             QTableWidget* t = tableWithTheKeys();
             ASSERT_EQ(focused(), "Form10.DataGrid");
             ASSERT_TRUE(t);
             const int surname = column("Form10.DataGrid", "Cognome");
             for (int i = 0; i < 20 && t->currentColumn() < surname; ++i)
                 pressAtFocus(Qt::Key_Right);
             ASSERT_EQ(t->currentColumn(), surname);
             typeAtFocus("Rossi");
             pressAtFocus(Qt::Key_Return);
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
