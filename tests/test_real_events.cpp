// Events as the window system delivers them (mouse presses, double clicks,
// keys with their shortcut override), where the platform's own widgets could
// take them before the design's handlers.
#include "app/openers.h"
#include "kit.h"
#include "newspaper/news1.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace vt;
using namespace vt::test;

namespace {

class Keys : public Form {
public:
    Keys() : Form(QStringLiteral("Keys")) {}
    TextBox *Text1, *Text2;
    MenuItem *mnuFile, *mnuU, *mnuA, *mnuE, *mnuDel, *mnuIns;
    std::vector<QString> log;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = "Tasti";
        d.width = 6000, d.height = 4000;
        setDesign(d);
        Text1 = make<TextBox>("Text1", 100, 100, 3000, 300);
        Text2 = make<TextBox>("Text2", 100, 600, 3000, 900, nullptr, true);
        mnuFile = makeMenu("mnuFile", "&File");
        const std::pair<MenuItem**, const char*> items[] = {
            {&mnuU, "Ctrl+U"}, {&mnuA, "Ctrl+A"}, {&mnuE, "Ctrl+E"},
            {&mnuDel, "Shift+Del"}, {&mnuIns, "Shift+Ins"}};
        int n = 0;
        for (auto [slot, key] : items) {
            *slot = makeMenu(QStringLiteral("mnu%1").arg(++n), QStringLiteral("Voce %1").arg(n), mnuFile, key);
            (*slot)->onClick = [this, key] { log.push_back(QString::fromLatin1(key)); };
        }
    }
};

// One control of each kind with a double-click handler, as the windows use them.
class Clicks : public Form {
public:
    Clicks() : Form(QStringLiteral("Clicks")) {}
    std::vector<QString> log;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = "Clic";
        d.width = 9000, d.height = 6000;
        setDesign(d);
        PictureBox* panel = make<PictureBox>("Picture1", 100, 100, 5175, 975);
        std::vector<Control*> all{panel, make<OptionButton>("Option1", 360, 240, 1215, 375, panel),
                                  make<OptionButton>("Option2", 2640, 240, 855, 375, panel),
                                  make<CheckBox>("Check1", 100, 1200, 1500, 375),
                                  make<CommandButton>("Command1", 2000, 1200, 1500, 375),
                                  make<Label>("Label1", 100, 1800, 1500, 375),
                                  make<Image>("Image1", 2000, 1800, 1500, 375),
                                  make<TextBox>("Text1", 100, 2400, 1500, 375),
                                  make<TextBox>("Text2", 2000, 2400, 1500, 975, nullptr, true)};
        auto* list = make<ListBox>("List1", 4000, 2400, 1500, 975);
        list->addItem("uno");
        all.push_back(list);
        for (Control* c : all) {
            c->onClick = [this, c] { log.push_back(c->name() + ".Click"); };
            c->onDblClick = [this, c] { log.push_back(c->name() + ".DblClick"); };
        }
        make<TextBox>("Text3", 4000, 3600, 3000, 975, nullptr, true); // no handler of its own
    }
};

class RealEventsTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        Forms::registerName<Keys>("Keys");
        Forms::registerName<Clicks>("Clicks");
    }
    // Shows the window and makes it the active one, as the user sees it.
    template <class F>
    F& activeForm()
    {
        F& f = showForm<F>();
        f.window()->activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), f.window());
        return f;
    }
    // A double click as the window system sends it, on the widget the user
    // points at (a control's own native widget, where it has one).
    void realDblClick(const QString& path, QPoint at = {})
    {
        Control* c = ctl(path);
        ASSERT_NE(c, nullptr);
        if (at.isNull())
            at = c->rect().center();
        QWidget* w = c->childAt(at);
        if (!w)
            w = c;
        const QPoint pos = w->mapFrom(c, at);
        QTest::mousePress(w, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
        QTest::mouseDClick(w, Qt::LeftButton, {}, pos);
        QTest::mouseRelease(w, Qt::LeftButton, {}, pos);
        act([] {}); // then the timers that fell due, as after any event
    }
};

} // namespace

TEST_F(RealEventsTest, MenuShortcutsWinOverTheTextBoxesEditingKeys)
{
    Keys& k = activeForm<Keys>();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_U, Qt::ControlModifier},
                                                              {Qt::Key_A, Qt::ControlModifier},
                                                              {Qt::Key_E, Qt::ControlModifier},
                                                              {Qt::Key_Delete, Qt::ShiftModifier},
                                                              {Qt::Key_Insert, Qt::ShiftModifier}};
    for (TextBox* box : {k.Text1, k.Text2}) {
        k.log.clear();
        act([&] { box->setText("testo"); });
        QWidget* inner = box->findChild<QLineEdit*>();
        if (!inner)
            inner = box->findChild<QTextEdit*>();
        ASSERT_NE(inner, nullptr);
        inner->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), inner);
        for (auto [key, mods] : keys)
            QTest::keyClick(QApplication::focusWidget(), key, mods);
        EXPECT_EQ(k.log, (std::vector<QString>{"Ctrl+U", "Ctrl+A", "Ctrl+E", "Shift+Del", "Shift+Ins"}))
            << box->name().toStdString();
        EXPECT_EQ(box->text(), "testo") << "no editing key acted on the text";
    }

    // Where the menu cannot be picked, the key is the box's again.
    k.log.clear();
    k.mnuFile->setEnabled(false);
    k.Text1->findChild<QLineEdit*>()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(k.log.empty());
    EXPECT_EQ(k.Text1->selLength(), 5) << "Ctrl+A selected the text";
}

TEST_F(RealEventsTest, ADoubleClickReachesTheDesignFromEveryKindOfControl)
{
    struct Case {
        const char* control;
        std::vector<QString> log;
    };
    const Case cases[] = {
        {"Option1", {"Option1.Click", "Option1.DblClick"}}, // not clicked again by the second press
        {"Check1", {"Check1.Click", "Check1.DblClick"}},    // ticked once, not ticked and unticked
        {"Command1", {"Command1.Click", "Command1.DblClick", "Command1.Click"}}, // a second press is a press
        {"Label1", {"Label1.Click", "Label1.DblClick"}},
        {"Image1", {"Image1.Click", "Image1.DblClick"}},
        {"Text1", {"Text1.Click", "Text1.DblClick"}},
        {"Text2", {"Text2.Click", "Text2.DblClick"}},
        {"Picture1", {"Picture1.Click", "Picture1.DblClick"}},
    };
    Clicks& f = showForm<Clicks>();
    for (const Case& c : cases) {
        f.log.clear();
        realDblClick(QString("Clicks.") + c.control, {5, 5});
        EXPECT_EQ(f.log, c.log) << c.control;
    }
    EXPECT_TRUE(as<OptionButton>("Clicks.Option1")->value());
    EXPECT_EQ(as<CheckBox>("Clicks.Check1")->value(), 1);

    // The blank part of an option beyond its caption is the option too.
    f.log.clear();
    realDblClick("Clicks.Option2", {as<Control>("Clicks.Option2")->rect().right() - 2, 5});
    EXPECT_EQ(f.log, (std::vector<QString>{"Option2.Click", "Option2.DblClick"}));
    EXPECT_TRUE(as<OptionButton>("Clicks.Option2")->value());
    EXPECT_FALSE(as<OptionButton>("Clicks.Option1")->value());

    // A list reports the double click on an entry once.
    f.log.clear();
    realDblClick("Clicks.List1", {10, 5});
    EXPECT_EQ(f.log, (std::vector<QString>{"List1.Click", "List1.DblClick"}));
}

TEST_F(RealEventsTest, ADoubleClickOnAnAnswerOfTheIntroductionEvaluatesIt)
{
    S().LineBreak = QStringLiteral("\r\n");
    act([] { app::OpenIntroduction(); });
    click("Form3.Image44"); // the first question comes up
    ASSERT_TRUE(visible("Form3.Picture3"));
    realDblClick("Form3.Option3"); // "Poco", nothing chosen before
    EXPECT_TRUE(as<OptionButton>("Form3.Option3")->value());
    EXPECT_FALSE(visible("Form3.Picture3")) << "the answer was evaluated";
    expectNoBoxes();
}

TEST_F(RealEventsTest, TheControlPanelsMenuShortcutsWorkFromItsNameBox)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* opens; // empty: the panel closes
    };
    const Case cases[] = {{Qt::Key_U, Qt::ControlModifier, "Form3"},
                          {Qt::Key_A, Qt::ControlModifier, "Form9"},
                          {Qt::Key_E, Qt::ControlModifier, "Form8"},
                          {Qt::Key_Delete, Qt::ShiftModifier, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        act([] { Forms::unloadAll(); });
        act(app::OpenMainWindow);
        win("Form2").window()->activateWindow();
        QApplication::processEvents();
        auto* name = ctl("Form2.Text1")->findChild<QLineEdit*>();
        ASSERT_NE(name, nullptr);
        name->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), name);
        QTest::keyClick(name, c.key, c.mods);
        act([] {});
        if (*c.opens)
            EXPECT_TRUE(loaded(c.opens) && win(c.opens).visible());
        else
            EXPECT_FALSE(loaded("Form2"));
    }
}

// A double click on a text box with a DblClick handler is the handler's
// alone: the box selects no word of its own. A box without one still does.
TEST_F(RealEventsTest, ATextBoxSelectsTheWordOnlyWithoutADoubleClickHandler)
{
    Clicks& f = showForm<Clicks>();
    auto* withHandler = as<TextBox>("Clicks.Text2");
    auto* without = as<TextBox>("Clicks.Text3");
    act([&] {
        for (TextBox* box : {withHandler, without})
            box->setText("parola altra");
    });
    for (TextBox* box : {withHandler, without}) {
        SCOPED_TRACE(box->name().toStdString());
        f.log.clear();
        realDblClick(QString("Clicks.") + box->name(), {8, 8});
        auto* edit = box->findChild<QTextEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->textCursor().selectedText(), box == without ? "parola" : "");
        const std::vector<QString> log = box == without ? std::vector<QString>{}
                                                        : std::vector<QString>{"Text2.Click", "Text2.DblClick"};
        EXPECT_EQ(f.log, log);
    }
}

// The listing's term search: the double click asks for the term and selects
// its first occurrence, and that selection is what the user sees afterwards,
// wherever the double click fell (on a word, on an empty line).
TEST_F(RealEventsTest, TheListingsTermSearchKeepsTheOccurrenceSelected)
{
    S().LineBreak = QStringLiteral("\r\n");
    auto& n = showForm<newspaper::News1>();
    advance(1400); // the start-up shows the newest article
    answerInput("1600");
    pick("News1.mnuElenco"); // the listing from 1600 down
    ASSERT_TRUE(visible("News1.Text5"));
    auto* edit = n.Text5->findChild<QTextEdit*>();
    ASSERT_NE(edit, nullptr);
    const QString shown = edit->toPlainText();
    const int found = int(shown.indexOf(QStringLiteral("Speranze")));
    ASSERT_GE(found, 0) << "the listing holds the title of 1600";
    const int word = int(shown.indexOf(QStringLiteral("Data:"))) + 1;
    const int empty = int(shown.indexOf(QStringLiteral("\n\n"))) + 1;
    for (const auto& [what, at] : {std::pair{"a word", word}, std::pair{"an empty line", empty}}) {
        SCOPED_TRACE(what);
        act([&] { n.Text5->setSelStart(0); n.Text5->setSelLength(0); });
        QTextCursor c(edit->document());
        c.setPosition(at);
        const QPoint point = edit->viewport()->mapTo(n.Text5, edit->cursorRect(c).center() + QPoint(2, 0));
        ASSERT_TRUE(n.Text5->rect().contains(point)) << "the point shows";
        answerInput("Speranze");
        realDblClick("News1.Text5", point);
        EXPECT_EQ(lastBox().title, "Ricerca di un termine");
        EXPECT_EQ(edit->textCursor().selectedText(), "Speranze");
        EXPECT_EQ(edit->textCursor().selectionStart(), found);
        EXPECT_EQ(focused("News1"), "News1.Text5");
    }
}
