// Where the newspaper window's keys go when its grid, its listing or its
// command panel closes, and what Enter does in the panel's file and print
// prompts: always a box or a button the user sees.
#include "aim.h"
#include "grid_hand.h"
#include "kit.h"
#include "newspaper/news1.h"
#include "platform/controls.h"
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

class NewspaperKeysTest : public GridHandTest {
protected:
    News1& n() { return Forms::instance<News1>(); }
    void started()
    {
        showForm<News1>();
        advance(1400);
    }
    // The control holding the keys is the one named, and a hand aiming at it
    // reaches it (but the entry box, which takes the keys and no room); ""
    // names the window itself.
    bool keysIn(const QString& path)
    {
        EXPECT_EQ(focused().toStdString(), path.toStdString());
        if (focused() != path)
            return false;
        if (path.isEmpty()) {
            EXPECT_EQ(QApplication::focusWidget(), n().window());
            return true;
        }
        if (path == "News1.Text4")
            return true;
        const Aim aim = aimAt(*ctl(path));
        EXPECT_TRUE(aim.at.has_value()) << path.toStdString() << ": " << aim.fault.toStdString();
        return true;
    }
    // The article view's boxes but one, as they stand.
    QString othersThan(const QString& box)
    {
        QStringList texts;
        for (const char* b : {"Text9", "Text1", "Text10", "Text11", "Text12", "Text7", "Text2", "Text3"})
            if (QStringLiteral("News1.") + b != box)
                texts << text(QStringLiteral("News1.") + b);
        return texts.join(" | ");
    }
    // The command panel's buttons that show.
    std::vector<CommandButton*> panelButtons()
    {
        std::vector<CommandButton*> shown;
        for (QWidget* w : n().Frame4->findChildren<QWidget*>())
            if (auto* b = dynamic_cast<CommandButton*>(w); b && b->isVisibleTo(n().window()))
                shown.push_back(b);
        EXPECT_FALSE(shown.empty());
        return shown;
    }
};

} // namespace

// "7", Enter and letters typed as soon as a view or the panel has closed: they
// land in the box the reading view gives them to, where the user sees them,
// and load no article from a box nobody sees. After the start-up step that a
// road runs again, they are in the entry box, whose number and Enter load it.
TEST_F(NewspaperKeysTest, KeysTypedAfterAViewOrThePanelClosesGoToTheBoxTheReadingViewNames)
{
    struct Road {
        const char* name;
        std::function<void()> open, close;
        const char* box;            // the keys' box right after the road
        const char* afterStartUp;   // and after the start-up it runs again, or null
    };
    auto gridOn = [&] { shortcut("News1", "Ctrl+B"); };
    const std::vector<Road> roads = {
        {"Ctrl+B", gridOn, [&] { shortcut("News1", "Ctrl+B"); }, "News1.Text1", nullptr},
        {"the grid icon", [&] { click("News1.Image14"); }, [&] { click("News1.Image14"); }, "News1.Text1", nullptr},
        {"the small view and F12", [&] { shortcut("News1", "F12"); }, [&] { shortcut("News1", "F12"); }, "News1.Text1",
         "News1.Text4"},
        {"Ctrl+N over the grid", gridOn, [&] { shortcut("News1", "Ctrl+N"); }, "News1.Text1", "News1.Text4"},
        {"an edit, then Ctrl+N answered No",
         [&] {
             gridOn();
             editCell("News1.ArticleGrid", 0, column("News1.ArticleGrid", "Titolo"), "Titolo cambiato");
         },
         [&] {
             answer(No);
             shortcut("News1", "Ctrl+N");
         },
         "News1.Text1", nullptr},
        // The small place of the picture panel lies over the title box until the start-up moves it: the
        // article's text, which shows, has them.
        {"the small version over the grid", gridOn,
         [&] {
             answer(Yes);
             shortcut("News1", "Ctrl+R");
         },
         "News1.Text10", "News1.Text4"},
        {"the listing",
         [&] {
             answerInput(""); // from the article shown
             pick("News1.mnuElenco");
         },
         [&] { pick("News1.mnuElenco"); }, "News1.Text9", nullptr},
        {"the help page's OK by Enter", [&] { shortcut("News1", "F2"); },
         [&] { key("News1.Command14", Key::Return); }, "News1.Text1", nullptr},
        {"the search panel's Chiudi", [&] { click("News1.Label23"); }, [&] { click("News1.Command16"); },
         "News1.Text1", nullptr},
        {"the save prompt's No", [&] { pick("News1.mnuSalva"); }, [&] { click("News1.Command21"); }, "News1.Text1",
         nullptr},
        {"the print prompt's No", [&] { pick("News1.mnuStampa"); }, [&] { click("News1.Command21"); }, "News1.Text1",
         nullptr},
        {"a double click on the panel's text", [&] { shortcut("News1", "F2"); }, [&] { dblClick("News1.Label34"); },
         "News1.Text1", nullptr},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        started();
        r.open();
        advance(100);
        r.close();
        advance(50); // the picture panel's watcher has ticked
        const QString box = QString::fromLatin1(r.box);
        if (!keysIn(box))
            continue;
        const QString title = text("News1.Text1"), others = othersThan(box);
        if (box == "News1.Text9") {
            // The number box comes back as it stands: the hand selects its number to type another.
            pressAtFocus(Qt::Key_End);
            pressAtFocus(Qt::Key_Home, Qt::ShiftModifier);
        }
        typeAtFocus("7");
        pressAtFocus(Qt::Key_Return);
        advance(100); // a store would look a number up
        if (box == "News1.Text9") {
            // The number box in sight: the number typed over the one selected, and its article.
            EXPECT_EQ(text(box).toStdString(), "7");
            EXPECT_NE(text("News1.Text1").toStdString(), title.toStdString());
        } else {
            typeAtFocus("abc");
            // Enter ends the line in a box of many lines.
            const QString typed = as<TextBox>(box)->multiLine() ? "7\r\nabc" : "7abc";
            EXPECT_TRUE(text(box).contains(typed)) << text(box).toStdString();
            EXPECT_EQ(othersThan(box).toStdString(), others.toStdString());
        }
        if (!r.afterStartUp)
            continue;
        advance(1000);
        const QString entry = QString::fromLatin1(r.afterStartUp);
        if (!keysIn(entry))
            continue;
        type(entry, "7");
        key(entry, Key::Return);
        advance(100);
        EXPECT_EQ(text("News1.Text9").toStdString(), "7");
    }
}

// Each mode of the command panel in the normal window, in the small version
// and in the small layout of a maximised window: the buttons the user sees are
// the mode's own, each once (the mode's button lies over "&OK", so "OK" is read
// once), none over another; the keys are on the one that shows where "&OK"
// lies, or on "&No" where "&OK" is hidden, or in the mode's list; and Enter on
// a button does what it says.
TEST_F(NewspaperKeysTest, EveryModeShowsItsButtonsOnceAndEnterDoesWhatTheOneHoldingTheKeysSays)
{
    enum class Size { Normal, SmallVersion, SmallMaximised };
    enum class Enter { Closes, Saves, Prints, Nothing };
    struct Mode {
        const char* open; // a menu item, or a label of the command bar
        QStringList buttons;
        const char* keys; // where "&OK" shows, and where the small window hides it
        const char* keysNoOk;
        Enter enter;
    };
    const std::vector<Mode> modes = {
        {"News1.mnuSalva", {"Sal&va..", "&No", "?"}, "Command22", "Command21", Enter::Saves},
        {"News1.mnuStampa", {"Cont&inua", "&No", "?"}, "Command19", "Command21", Enter::Prints},
        {"News1.mnuApri", {"&Apri..", "&No", "?"}, "Command21", "Command21", Enter::Closes},
        {"News1.mnuStord", {"Cont&inua", "C&hiudi", "?"}, "Combo1", "Combo1", Enter::Nothing},
        {"News1.mnuOrdina", {"Or&dina", "C&hiudi", "?"}, "Combo1", "Combo1", Enter::Nothing},
        {"News1.Label23", {"Cerc&a", "C&hiudi", "?"}, "Combo1", "Combo1", Enter::Nothing},
        {"News1.Label28", {"O&K", "C&hiudi", "?"}, "Combo3", "Combo3", Enter::Nothing},
    };
    for (Size size : {Size::Normal, Size::SmallVersion, Size::SmallMaximised})
        for (const Mode& m : modes) {
            SCOPED_TRACE(std::string(m.open) + " in size " + std::to_string(int(size)));
            endWorld();
            startWorld();
            if (size == Size::SmallMaximised) {
                setScreen(9000, 7000);
                showForm<News1>();
                userResize("News1", 9000, 7000);
                advance(1400);
                ASSERT_EQ(n().v.SmallLayout, "True");
            } else {
                started();
                if (size == Size::SmallVersion) {
                    answer(Yes);
                    shortcut("News1", "Ctrl+R");
                    advance(1000);
                }
            }
            if (QString(m.open).contains(".mnu"))
                pick(m.open);
            else
                click(m.open);
            ASSERT_TRUE(visible("News1.Frame4"));
            // The buttons the user sees: each reached where a hand aims, none over another.
            QStringList seen, read;
            for (CommandButton* b : panelButtons()) {
                if (!aimAt(*b).at)
                    continue;
                seen << b->caption();
                read << QString(b->caption()).remove('&');
                EXPECT_EQ(reachedAt(b), b->fullName().toStdString());
                for (CommandButton* o : panelButtons())
                    if (o != b && aimAt(*o).at)
                        EXPECT_FALSE(b->geometry().intersects(o->geometry()))
                            << b->caption().toStdString() << " over " << o->caption().toStdString();
            }
            QStringList expected = m.buttons;
            seen.sort();
            expected.sort();
            EXPECT_EQ(seen.join(" | ").toStdString(), expected.join(" | ").toStdString());
            read.removeDuplicates();
            EXPECT_EQ(read.size(), seen.size()) << "two buttons read the same";
            const QString path = QStringLiteral("News1.") + (visible("News1.Command14") ? m.keys : m.keysNoOk);
            if (!keysIn(path) || m.enter == Enter::Nothing)
                continue;
            const QString says = caption(path);
            fileDialogs_->script = {QString()}; // the save's folder chooser, cancelled
            key(path, Key::Return);
            switch (says == "&No" ? Enter::Closes : m.enter) {
            case Enter::Saves:
                EXPECT_EQ(fileDialogs_->asked, std::vector<QString>{"Salva"}) << says.toStdString();
                EXPECT_TRUE(printer_->printed.empty());
                break;
            case Enter::Prints:
                EXPECT_EQ(printer_->printed.size(), 1u) << says.toStdString();
                EXPECT_FALSE(visible("News1.Frame4"));
                break;
            default:
                // "&No" closes the prompt, having opened, saved and printed nothing.
                EXPECT_EQ(says.toStdString(), "&No");
                EXPECT_FALSE(visible("News1.Frame4"));
                EXPECT_TRUE(fileDialogs_->asked.empty());
                EXPECT_TRUE(printer_->printed.empty());
            }
        }
}

// Each prompt's own button, holding the keys, answered by Enter, saves or prints.
TEST_F(NewspaperKeysTest, EnterOnAPromptsOwnButtonSavesOrPrints)
{
    started();
    pick("News1.mnuSalva");
    keysIn("News1.Command22");
    const QString copy = files_->dataFolder() + "/copia.sqlite";
    fileDialogs_->script = {copy};
    key("News1.Command22", Key::Return);
    EXPECT_EQ(fileDialogs_->asked, std::vector<QString>{"Salva"});
    EXPECT_FALSE(visible("News1.Frame4"));

    pick("News1.mnuStampa");
    keysIn("News1.Command19");
    key("News1.Command19", Key::Return);
    EXPECT_EQ(printer_->printed.size(), 1u);
    EXPECT_FALSE(visible("News1.Frame4"));

    // By order: the field list holds the keys, and Enter there goes on as "Cont&inua".
    pick("News1.mnuStord");
    keysIn("News1.Combo1");
    type("News1.Combo1", "Titolo");
    key("News1.Combo1", Key::Return);
    EXPECT_EQ(printer_->printed.size(), 2u);
}

// Each panel opened over the grid leaves the grid first, and the start-up
// step that leaving runs again ticks half a second later; a word typed slowly
// past that tick lands whole in the panel's box holding the keys, and a
// prompt's or a page's button keeps them: nothing lands in the entry box or
// the number box behind the panel.
TEST_F(NewspaperKeysTest, AWordTypedSlowlyPastTheStartUpStaysInThePanelOpenedOverTheGrid)
{
    struct Panel {
        const char* open; // a shortcut, or a menu item
        const char* keys;
        const char* word; // typed into a box; letters a button takes as nothing
    };
    const std::vector<Panel> panels = {
        {"Ctrl+M", "Combo3", "Musica"},       {"F11", "Combo1", "Titolo"},
        {"News1.mnuOrdina", "Combo1", "Titolo"}, {"News1.mnuStord", "Combo1", "Titolo"},
        {"Ctrl+P", "Command19", "abcdef"},    {"News1.mnuSalva", "Command22", "abcdef"},
        {"News1.mnuApri", "Command21", "abcdef"}, {"F2", "Command14", "abcdef"},
        {"F3", "Command14", "abcdef"},        {"F4", "Command14", "abcdef"},
        {"F5", "Command14", "abcdef"},        {"F7", "Command14", "abcdef"},
        {"F8", "Command14", "abcdef"},
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.open);
        endWorld();
        startWorld();
        started();
        shortcut("News1", "Ctrl+B");
        ASSERT_TRUE(visible("News1.Picture3"));
        if (QString(p.open).contains(".mnu"))
            pick(p.open);
        else
            ASSERT_TRUE(shortcut("News1", p.open));
        ASSERT_TRUE(visible("News1.Frame4"));
        const QString box = QStringLiteral("News1.") + p.keys;
        if (!keysIn(box))
            continue;
        const QString number = text("News1.Text9");
        // A letter every 150 ms: the start-up's tick comes between the fourth and the fifth.
        for (const char* ch = p.word; *ch; ++ch) {
            const char letter[] = {*ch, 0};
            typeAtFocus(letter);
            advance(150);
        }
        advance(1000);
        keysIn(box);
        if (dynamic_cast<CommandButton*>(ctl(box)) == nullptr)
            EXPECT_EQ(text(box).toStdString(), p.word);
        EXPECT_EQ(text("News1.Text4").toStdString(), "");
        EXPECT_EQ(text("News1.Text9").toStdString(), number.toStdString());
        EXPECT_TRUE(visible("News1.Frame4"));
        if (box == "News1.Command19") {
            // Enter on the print prompt's own button prints.
            key(box, Key::Return);
            EXPECT_EQ(printer_->printed.size(), 1u);
        }
    }
}

// A box clicked before the start-up step has run keeps the keys when it
// runs: what is typed after it lands there, not in the entry box.
TEST_F(NewspaperKeysTest, ABoxClickedBeforeTheStartUpKeepsTheKeys)
{
    showForm<News1>();
    advance(500);
    click("News1.Text10");
    typeAtFocus("x");
    advance(1000); // the article the start-up looks up is written over what was typed
    keysIn("News1.Text10");
    typeAtFocus("yz");
    EXPECT_TRUE(text("News1.Text10").contains("yz")) << text("News1.Text10").toStdString();
    EXPECT_EQ(text("News1.Text4").toStdString(), "");
}
