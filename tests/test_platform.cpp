// The control layer's rules: timers, window lifecycle, control events, menus,
// geometry, boxes and failure traps, on a small window made for the purpose.
#include "ink.h"
#include "kit.h"
#include "app/user_card.h"
#include "platform/real_services.h"
#include "platform/trap.h"
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMimeData>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QWindow>
#include <optional>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unistd.h>
#include "platform/values.h"
#include "app/openers.h"
#include "platform/data.h"
#include "platform/services.h"
#include "platform/pictures.h"
#include "platform/picture_size.h"
#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace vt;
using namespace vt::test;

namespace {

std::vector<QString>& operator<<(std::vector<QString>& v, const QString& s)
{
    v.push_back(s);
    return v;
}

class Probe : public Form {
public:
    Probe() : Form(QStringLiteral("Probe")) {}

    Label* Label1;
    TextBox *Text1, *Text2;
    Frame* Frame1;
    OptionButton *Option1, *Option2, *Option3;
    CheckBox* Check1;
    CommandButton* Command1;
    Timer *Timer1, *Timer2, *Timer3;
    MenuItem *mnuFile, *mnuHelp, *mnuCut, *mnuFinta;

    int loads = 0;                 // lives with the window type
    struct Locals { int clicks = 0; } my; // lives with one load
    std::vector<QString> log;
    std::function<void()> onCommand;

protected:
    void build() override
    {
        my = {};
        FormDesign d;
        d.caption = "Prova";
        d.left = 100, d.top = 200, d.width = 6000, d.height = 4000;
        setDesign(d);
        Label1 = make<Label>("Label1", 0, 0, 1500, 300);
        Label1->setCaption("design");
        Text1 = make<TextBox>("Text1", 0, 400, 1500, 300);
        Frame1 = make<Frame>("Frame1", 2000, 0, 2000, 2000);
        Text2 = make<TextBox>("Text2", 4200, 0, 1700, 1500, nullptr, true);
        Option1 = make<OptionButton>("Option1", 100, 100, 1000, 300);
        Option2 = make<OptionButton>("Option2", 100, 500, 1000, 300);
        Option3 = make<OptionButton>("Option3", 100, 100, 1000, 300, Frame1);
        Check1 = make<CheckBox>("Check1", 0, 800, 1500, 300);
        Command1 = make<CommandButton>("Command1", 0, 1200, 1500, 400);
        Timer1 = makeTimer("Timer1", 100, false);
        Timer2 = makeTimer("Timer2", 100, false);
        Timer3 = makeTimer("Timer3", 0, false);
        mnuFile = makeMenu("mnuFile", "&File");
        mnuHelp = makeMenu("mnuHelp", "Guida F1", mnuFile);
        makeMenu("mnuSep1", "-", mnuFile);
        mnuCut = makeMenu("mnuCut", "&Taglia", mnuFile, "Shift+Del");
        mnuFinta = makeMenu("mnuFinta", "&Prova", mnuFile, "F3");
        for (auto* o : {Option1, Option2, Option3})
            o->onClick = [this, o] { log << o->name(); };
        Check1->onClick = [this] { log << "Check1=" + QString::number(Check1->value()); };
        Text1->onChange = [this] { log << "change:" + Text1->text(); };
        Text1->onKeyPress = [](int& k) {
            if (k == 'x')
                k = 0; // refused
            else if (k == 'a')
                k = 'A';
        };
        Command1->onClick = [this] {
            ++my.clicks;
            if (onCommand)
                onCommand();
        };
        Label1->onClick = [this] { log << "Label1.Click"; };
        Label1->onDblClick = [this] { log << "Label1.DblClick"; };
        Timer1->onTimer = [this] { log << "T1@" + QString::number(scheduler().nowMs()); };
        Timer2->onTimer = [this] { log << "T2@" + QString::number(scheduler().nowMs()); };
        Timer3->onTimer = [this] { log << "T3"; };
        mnuCut->onClick = [this] { log << "cut"; };
        mnuFinta->onClick = [this] { log << "F3"; };
    }
    void onLoad() override { ++loads; }
};

// A bare window with the border and buttons a test gives it before it loads.
class Bordered : public Form {
public:
    Bordered() : Form(QStringLiteral("Bordered")) {}
    static inline FormDesign next;

protected:
    void build() override { setDesign(next); }
};

class PlatformTest : public VitaloraTest {
protected:
    Probe& probe() { return Forms::instance<Probe>(); }
    std::vector<QString>& log() { return probe().log; }
    void SetUp() override
    {
        VitaloraTest::SetUp();
        Forms::registerName<Probe>("Probe");
        Forms::registerName<Bordered>("Bordered");
    }
};

} // namespace

TEST_F(PlatformTest, TimerRules)
{
    Probe& p = form<Probe>();
    act([&] { p.Timer1->setEnabled(true); });
    advance(50);
    act([&] { p.Timer1->setEnabled(true); }); // already on: the count goes on
    advance(50);
    EXPECT_EQ(log(), (std::vector<QString>{"T1@100"}));

    log().clear();
    advance(50); // at 150
    act([&] {
        p.Timer1->setEnabled(false);
        p.Timer1->setEnabled(true); // restart: next tick at 250
    });
    advance(100);
    EXPECT_EQ(log(), (std::vector<QString>{"T1@250"}));

    act([&] { p.Timer3->setEnabled(true); });
    advance(10000);
    EXPECT_EQ(std::count(log().begin(), log().end(), "T3"), 0) << "an interval of 0 never ticks";
}

TEST_F(PlatformTest, DueTicksRunInTimeOrderTiesInCreationOrder)
{
    Probe& p = form<Probe>();
    act([&] {
        p.Timer2->setEnabled(true); // enabled first, created second
        p.Timer1->setEnabled(true);
    });
    advance(200);
    EXPECT_EQ(log(), (std::vector<QString>{"T1@100", "T2@100", "T1@200", "T2@200"}));
}

TEST_F(PlatformTest, ATimerTicksOnlyAfterTheHandlerThatEnabledItReturned)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    p.onCommand = [&] {
        p.Timer1->setEnabled(true);
        advance(500); // a handler cannot let time run into itself
        log() << "handler done";
    };
    click("Probe.Command1");
    advance(100);
    ASSERT_GE(log().size(), 2u);
    EXPECT_EQ(log()[0], "handler done");
}

TEST_F(PlatformTest, NothingTicksWhileABoxIsOpenAndADueTimerTicksOnceAfter)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    p.onCommand = [&] {
        msgBox("attendi", 64);
        log() << "box closed";
    };
    act([&] { p.Timer1->setEnabled(true); });
    answer(OK, 1000); // ten intervals pass while the box is open
    click("Probe.Command1");
    EXPECT_EQ(log(), (std::vector<QString>{"box closed", "T1@1000"}));
    advance(100);
    EXPECT_EQ(log().back(), "T1@1100");
}

TEST_F(PlatformTest, TouchingAControlLoadsTheWindowWithoutShowingIt)
{
    EXPECT_FALSE(loaded("Probe"));
    EXPECT_EQ(caption("Probe.Label1"), "design");
    EXPECT_TRUE(loaded("Probe"));
    EXPECT_FALSE(probe().visible());
    EXPECT_EQ(probe().loads, 1);
}

TEST_F(PlatformTest, UnloadResetsControlsButNotTheWindowTypesVariables)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    p.Label1->setCaption("changed");
    act([&] { p.Timer1->setEnabled(true); });
    click("Probe.Command1");
    EXPECT_EQ(p.my.clicks, 1);
    act([&] { p.unload(); });
    advance(1000);
    EXPECT_TRUE(log().empty()) << "an unloaded window's timers stop";
    EXPECT_EQ(caption("Probe.Label1"), "design");
    EXPECT_EQ(p.my.clicks, 0);
    EXPECT_EQ(p.loads, 2);
    EXPECT_FALSE(p.Timer1->enabled());
}

TEST_F(PlatformTest, AHandlerMayUnloadItsOwnWindowAndGoOn)
{
    Probe& p = form<Probe>();
    p.show();
    p.onCommand = [&] {
        p.unload();
        p.Label1->setCaption("after unload"); // the old controls still stand
        log() << p.Label1->caption();
    };
    click("Probe.Command1");
    EXPECT_FALSE(loaded("Probe"));
    EXPECT_EQ(log(), (std::vector<QString>{"after unload"}));
}

TEST_F(PlatformTest, OptionButtonsAreExclusiveWithinTheirContainer)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    act([&] { p.Option1->setValue(true); });
    act([&] { p.Option3->setValue(true); });
    EXPECT_TRUE(p.Option1->value()) << "another container";
    click("Probe.Option2");
    EXPECT_FALSE(p.Option1->value());
    act([&] { p.Option2->setValue(false); }); // clearing fires nothing
    EXPECT_EQ(log(), (std::vector<QString>{"Option1", "Option3", "Option2"}));
}

TEST_F(PlatformTest, CheckBoxChangeFiresClick)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    act([&] { p.Check1->setValue(1); });
    act([&] { p.Check1->setValue(1); }); // no change, no click
    click("Probe.Check1");
    EXPECT_EQ(log(), (std::vector<QString>{"Check1=1", "Check1=0"}));
}

TEST_F(PlatformTest, TextChangeFiresAtOnceAndKeyPressCanChangeOrCancel)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to type in
    act([&] { p.Text1->setText("uno"); });
    EXPECT_EQ(log(), (std::vector<QString>{"change:uno"}));
    act([&] { p.Text1->setText(""); });
    log().clear();
    typeInto("Probe.Text1", "axb");
    EXPECT_EQ(text("Probe.Text1"), "Ab");
    EXPECT_EQ(log(), (std::vector<QString>{"change:A", "change:Ab"}));
}

// Ctrl+V and Shift+Insert in a box of many lines paste the clipboard's text,
// and only its text; with nothing on the clipboard they insert nothing.
TEST_F(PlatformTest, AManyLineBoxPastesTheClipboardsPlainText)
{
    showForm<Probe>();
    Probe& p = probe();
    act([&] { p.Text2->setText({}); });
    focusByHand("Probe.Text2");
    QGuiApplication::clipboard()->clear();
    pressAtFocus(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p.Text2->text(), "");
    auto* rich = new QMimeData;
    rich->setHtml("<b>uno</b>");
    rich->setText("uno");
    QGuiApplication::clipboard()->setMimeData(rich);
    pressAtFocus(Qt::Key_V, Qt::ControlModifier);
    pressAtFocus(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(p.Text2->text(), "unouno");
}

TEST_F(PlatformTest, AMultiLineBoxsSelectionCountsLineBreaksAsItsTextDoes)
{
    ctl("Probe.Text2"); // loads the window
    Probe& p = probe();
    const QString lb = "\r\n";
    act([&] { p.Text2->setText("Data:" + lb + "uno" + lb + lb + "Data: due" + lb + "fine"); });
    auto* edit = p.Text2->findChild<QTextEdit*>();
    ASSERT_NE(edit, nullptr);
    // What the widget really shows selected, and what the box reads back.
    const auto check = [&](const QString& term, const QString& shown) {
        SCOPED_TRACE(term.toStdString());
        const int at = int(p.Text2->text().indexOf(term));
        ASSERT_GE(at, 0);
        act([&] {
            p.Text2->setSelStart(at);
            p.Text2->setSelLength(int(term.size()));
        });
        EXPECT_EQ(edit->textCursor().selectedText(), shown);
        EXPECT_EQ(p.Text2->selStart(), at);
        EXPECT_EQ(p.Text2->selLength(), term.size());
        EXPECT_EQ(p.Text2->selText(), term);
    };
    check("due", "due");
    check("fine", "fine");
    check("e" + lb + "fine", QString("e") + QChar::ParagraphSeparator + "fine");
    check(lb + lb + "Data", QString(2, QChar::ParagraphSeparator) + "Data");

    // A selection the user makes in the widget reads back in the text's terms.
    QTextCursor c = edit->textCursor();
    c.setPosition(6);
    c.setPosition(9, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    EXPECT_EQ(p.Text2->selText(), "uno");
    EXPECT_EQ(p.Text2->selStart(), 7);
    // Past the end, the selection stops at the end.
    act([&] {
        p.Text2->setSelStart(int(p.Text2->text().size()) - 2);
        p.Text2->setSelLength(50);
    });
    EXPECT_EQ(p.Text2->selText(), "ne");
}

TEST(BoxText, AMarkAfterABlankStaysWithItsWord)
{
    const QString nb(QChar(0x00A0));
    const std::pair<QString, QString> cases[] = {
        {"Vuoi ridurre la finestra ?", "Vuoi ridurre la finestra" + nb + "?"},
        {"Attenzione !\r\nVuoi uscire ?", "Attenzione" + nb + "!\nVuoi uscire" + nb + "?"},
        {"Ultimo articolo !", "Ultimo articolo" + nb + "!"},
        {"Domanda?  ", "Domanda?  "},
        {"?", "?"},
        {" ?", " ?"},
        {"a  ?", "a  ?"}, // two blanks: the design's spacing stays
        // A day and its month stay together; a year or a longer number before a month does not bind.
        {"dell'anno 2024 è il:  31 Marzo.    ", "dell'anno 2024 è il:  31" + nb + "Marzo.    "},
        {"il 5 maggio e il 18 APRILE", "il 5" + nb + "maggio e il 18" + nb + "APRILE"},
        {"Nel 2024 Marzo fu mite", "Nel 2024 Marzo fu mite"},
        {"le 5 marzolino", "le 5 marzolino"},
        {"n5 marzo", "n5 marzo"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(boxShownText(in), out) << qPrintable(in);
}

TEST_F(PlatformTest, DoubleClickIsOneClickThenDblClick)
{
    showForm<Probe>();
    dblClick("Probe.Label1");
    EXPECT_EQ(log(), (std::vector<QString>{"Label1.Click", "Label1.DblClick"}));
}

TEST_F(PlatformTest, APlainClickInATextBoxIsItsClick)
{
    Probe& p = showForm<Probe>();
    p.Text1->onClick = [&p] { p.log << "Text1.Click"; };
    p.Text1->onDblClick = [&p] { p.log << "Text1.DblClick"; };
    QWidget* inner = p.Text1->findChild<QLineEdit*>();
    ASSERT_NE(inner, nullptr);
    const QPoint at = inner->rect().center();
    QTest::mouseClick(inner, Qt::LeftButton, {}, at);
    EXPECT_EQ(log(), (std::vector<QString>{"Text1.Click"}));
    // A double click is one click, then the double click: the second release is no click.
    log().clear();
    QTest::mousePress(inner, Qt::LeftButton, {}, at);
    QTest::mouseRelease(inner, Qt::LeftButton, {}, at);
    QTest::mouseDClick(inner, Qt::LeftButton, {}, at);
    QTest::mouseRelease(inner, Qt::LeftButton, {}, at);
    EXPECT_EQ(log(), (std::vector<QString>{"Text1.Click", "Text1.DblClick"}));
    // Nor is a right click, nor a click on a disabled box.
    log().clear();
    QTest::mouseClick(inner, Qt::RightButton, {}, at);
    act([&p] { p.Text1->setEnabled(false); });
    QTest::mouseClick(inner, Qt::LeftButton, {}, at);
    EXPECT_TRUE(log().empty());
}

TEST_F(PlatformTest, DisabledControlsGetNoMouseEvents)
{
    Probe& p = form<Probe>();
    p.Label1->setEnabled(false);
    click("Probe.Label1");
    EXPECT_TRUE(log().empty());
}

TEST_F(PlatformTest, AControlInAHiddenOrDisabledFrameGetsNoClickOrKey)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    int keys = 0;
    p.Option3->onKeyDown = [&](int&, int) { ++keys; };
    p.Frame1->setVisible(false);
    click("Probe.Option3");
    EXPECT_NE(focused(), "Probe.Option3") << "the keys go elsewhere";
    p.Frame1->setVisible(true);
    p.Frame1->setEnabled(false);
    click("Probe.Option3");
    EXPECT_NE(focused(), "Probe.Option3") << "the keys go elsewhere";
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(keys, 0);
    p.Frame1->setEnabled(true);
    click("Probe.Option3");
    key("Probe.Option3", 'A');
    EXPECT_EQ(log(), (std::vector<QString>{"Option3"}));
    EXPECT_EQ(keys, 1);
}

TEST_F(PlatformTest, AFailingLoadBuildsTheDesignButRunsNoLoadHandler)
{
    failLoad("Probe");
    bool failed = false;
    act([&] { failed = !Trap()([] { formNamed("Probe"); }); });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(loaded("Probe")) << "a failing load leaves the window loaded";
    EXPECT_EQ(probe().loads, 0);
    EXPECT_EQ(caption("Probe.Label1"), "design");
    act([&] { probe().unload(); });
    EXPECT_THROW(formNamed("Probe"), Failure) << "every next load fails too";
    EXPECT_EQ(loadOrder(), (std::vector<QString>{"Probe", "Probe"}));
}

TEST_F(PlatformTest, TheControlWithTheFocusIsReadBack)
{
    Probe& p = showForm<Probe>();
    activate("Probe");
    act([&] { p.Text1->giveFocus(); });
    EXPECT_EQ(focused(), "Probe.Text1");
    act([&] { p.Command1->giveFocus(); });
    EXPECT_EQ(focused("Probe"), "Probe.Command1");
    p.Command1->setVisible(false);
    // The focus moves on, as the window system moves it in an active window.
    EXPECT_NE(focused(), "Probe.Command1") << "a hidden control has no focus";
}

TEST_F(PlatformTest, AHandlerThatRunsInsideItselfIsTold)
{
    Probe& p = showForm<Probe>();
    p.Text1->onChange = [&] {
        if (p.Text1->text().size() < 3)
            p.Text1->setText(p.Text1->text() + "+"); // changes its own box: Change runs inside Change
    };
    typeInto("Probe.Text1", "1");
    EXPECT_EQ(text("Probe.Text1"), "1++");
    EXPECT_EQ(reentries(), (std::vector<QString>{"Probe.Text1 Change", "Probe.Text1 Change"}));
}

TEST_F(PlatformTest, AnythingThrownFromAHandlerIsReportedNotPassedOn)
{
    lifecycle_->failOnUnhandled = false;
    act([] { throw Failure("lost file"); });
    act([] { throw 42; });
    EXPECT_EQ(lifecycle_->unhandled, (std::vector<QString>{"lost file", "errore sconosciuto"}));
}

TEST_F(PlatformTest, RandomAnswersAreTheBoxsOwnButtons)
{
    answerAtRandom(7);
    const std::pair<int, std::set<int>> cases[] = {
        {0, {OK}},        {64, {OK}},           {1, {OK, Cancel}},    {2, {Abort, Retry, Ignore}},
        {35, {Yes, No, Cancel}}, {36, {Yes, No}}, {52, {Yes, No}}, {5, {Retry, Cancel}},
    };
    for (const auto& [code, buttons] : cases) {
        std::set<int> seen;
        act([&] {
            for (int n = 0; n < 60; ++n)
                seen.insert(msgBox("?", code));
        });
        EXPECT_EQ(seen, buttons) << "code " << code;
    }
    std::set<QString> texts;
    act([&] {
        for (int n = 0; n < 60; ++n)
            texts.insert(inputBox("Nome:", {}, "Anna"));
    });
    EXPECT_TRUE(texts.count("")) << "Cancel";
    EXPECT_TRUE(texts.count("Anna")) << "the default";
    EXPECT_GT(texts.size(), 5u);
}

TEST_F(PlatformTest, MenuShortcutsComeFromTheDesignNotFromTheCaption)
{
    showForm<Probe>(); // on the screen, for a hand's keys to reach
    EXPECT_FALSE(shortcut("Probe", "F1")) << "a caption merely containing F1";
    EXPECT_TRUE(shortcut("Probe", "Shift+Del"));
    EXPECT_TRUE(shortcut("Probe", "F3"));
    probe().mnuFile->setEnabled(false);
    EXPECT_FALSE(shortcut("Probe", "F3")) << "its menu is disabled";
    probe().mnuFinta->click(); // a command is callable from code all the same
    EXPECT_EQ(log(), (std::vector<QString>{"cut", "F3", "F3"}));
}

TEST_F(PlatformTest, AMenuItemCaptionedWithADashIsAPlainSeparatorLine)
{
    QMenu* file = form<Probe>().window()->menuBar()->actions().value(0)->menu();
    ASSERT_NE(file, nullptr);
    QStringList shown;
    for (QAction* a : file->actions())
        shown << (a->isSeparator() ? "[line]" + a->text() : a->text());
    EXPECT_EQ(shown, (QStringList{"Guida F1", "[line]", "&Taglia", "&Prova"}));
}

TEST_F(PlatformTest, GeometryReadsBackAsSetAndMaximisedTakesTheScreen)
{
    setScreen(15360, 11520);
    Probe& p = form<Probe>();
    p.move(123, 456, 7891, 5432);
    EXPECT_EQ(std::make_tuple(p.left(), p.top(), p.width(), p.height()), std::make_tuple(123, 456, 7891, 5432));
    userState("Probe", 2);
    EXPECT_EQ(p.windowState(), 2);
    EXPECT_EQ(p.height(), 11520);
    userState("Probe", 0);
    EXPECT_EQ(p.height(), 5432);
}

TEST_F(PlatformTest, TheBorderSaysWhetherTheUserMayResizeMaximiseOrMinimise)
{
    setScreen(15360, 11520);
    struct Case {
        int border;
        bool maxButton;
        bool drag, maximise, minimise;
    };
    const Case cases[] = {
        {1, false, false, false, true}, // fixed single without its maximise button
        {1, true, false, true, true},
        {2, true, true, true, true},
        {2, false, true, false, true},
        {3, true, false, false, false}, // a fixed dialog has neither button
        {5, true, true, false, false},
    };
    for (const Case& c : cases) {
        const std::string at = "border " + std::to_string(c.border) + (c.maxButton ? " max" : "");
        Bordered::next = {};
        Bordered::next.borderStyle = c.border, Bordered::next.maxButton = c.maxButton;
        Bordered::next.left = 300, Bordered::next.top = 300, Bordered::next.width = 6000, Bordered::next.height = 4000;
        Bordered& f = showForm<Bordered>();
        QWidget* w = f.window();
        EXPECT_EQ(bool(w->windowFlags() & Qt::WindowMaximizeButtonHint), c.maximise) << at;
        EXPECT_EQ(w->minimumSize() == w->maximumSize(), !c.drag) << at << ": the window manager's border";

        const QSize before = w->size();
        userResize("Bordered", 9000, 7000);
        EXPECT_EQ(std::make_pair(f.width(), f.height()), c.drag ? std::make_pair(9000, 7000) : std::make_pair(6000, 4000))
            << at;
        if (!c.drag)
            EXPECT_EQ(w->size(), before) << at << ": the real window keeps its size";
        userState("Bordered", 2);
        EXPECT_EQ(f.windowState(), c.maximise ? 2 : 0) << at;
        EXPECT_EQ(w->isMaximized(), c.maximise) << at;
        userState("Bordered", 0);
        userState("Bordered", 1);
        EXPECT_EQ(f.windowState(), c.minimise ? 1 : 0) << at;
        userState("Bordered", 0);

        // The program itself may size and maximise any window; a fixed border stays fixed at the new size.
        act([&] { f.move(0, 0, 7500, 4500); });
        const QSize moved = w->size();
        EXPECT_GT(moved.width(), before.width()) << at;
        if (!c.drag)
            EXPECT_EQ(w->maximumSize(), moved) << at << ": fixed at the new size";
        act([&] { f.setWindowState(2); });
        EXPECT_TRUE(w->isMaximized()) << at;
        act([&] { f.setWindowState(0); });
        EXPECT_EQ(w->size(), moved) << at;
        act([] { unloadForm<Bordered>(); });
    }
}

TEST_F(PlatformTest, AnInputBoxWrapsItsPromptAtItsOwnWidth)
{
    const QString birth =
        "Digita la data di nascita: giorno/mese/anno\r\n(E' possibile mettere come separatore la barra, un trattino "
        "oppure uno spazio; l'anno può essere digitato con due o quattro cifre).\r\nDopo aver digitato la data sarà "
        "possibile anche lanciare il programma che visualizza i cicli vitali basati sui bioritmi personali (tramite "
        "l'apposito comando).";
    for (const QString& prompt : {QString("Nome:"), birth}) {
        const auto box = makeInputDialog(prompt, "Fitness  (data di nascita)", "");
        box->show();
        QCoreApplication::processEvents();
        auto* label = box->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_LE(box->width(), PromptWidthPx + 60) << qPrintable(prompt.left(20));
        EXPECT_LE(label->geometry().right(), box->rect().right()) << "the prompt lies inside the box";
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line of the prompt shows";
        EXPECT_EQ(label->text(), boxShownText(prompt));
        auto* edit = box->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_GE(edit->geometry().top(), label->geometry().bottom()) << "the entry line under the prompt";
    }
}

TEST_F(PlatformTest, AMessageBoxShowsALineOfItsTextWholeAndWrapsOnlyLongerOnes)
{
    const QString paragraph =
        "Sono molti i fattori da tenere in considerazione quando si legge un tracciato; innanzitutto bisogna ricordare "
        "che le variazioni nei cicli fra un massimo positivo ed uno negativo si ripercuotono sull'individuo in maniera "
        "soggettiva, e il 12 Maggio come il 3 Giugno in certi casi è difficile accorgersi delle differenze.";
    struct Case {
        QString text;
        bool oneLine;
    };
    for (const Case& c : {Case{"La data del giorno di Pasqua di Risurrezione dell'anno 2024 è il:  31 Marzo.    ", true},
                          Case{"La data del giorno di Pasqua di Risurrezione dell'anno 1954 è il:  18 Aprile.    ", true},
                          Case{paragraph, false}}) {
        SCOPED_TRACE(c.text.left(30).toStdString());
        const auto box = makeMessageBox(c.text, 64, "Calcolo della data della Pasqua");
        box->show();
        QCoreApplication::processEvents();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        const QFontMetrics fm(label->font());
        const int lines = int(std::lround(double(label->height()) / fm.lineSpacing()));
        if (c.oneLine)
            EXPECT_EQ(lines, 1) << "the line stands whole";
        else
            EXPECT_GT(lines, 2);
        EXPECT_LE(box->width(), MessageLineWidthPx + 200) << "never wider than the screen needs";
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line shows";
        // Where the text wraps, no line ends on a day whose month begins the next.
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(label->width());
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QString line = label->text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength());
            EXPECT_FALSE(QRegularExpression("\\b\\d{1,2}\\s*$").match(line).hasMatch()) << qPrintable(line);
        }
        box->hide();
    }
}

// A term of 200 letters with no break, named by a not-found box: the box
// shows all of it, wrapping it over its lines, and every line stays inside.
TEST_F(PlatformTest, AMessageBoxWrapsAWordLongerThanItsLines)
{
    QString term;
    while (term.size() < 200)
        term += QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    term.truncate(200);
    const QString quoted = "\"" + term + "\"";
    for (const QString& text : {"Non è stato trovato il dato cercato: " + quoted + ".",
                                "Non è stato trovato il Santo cercato..  " + quoted + "\r\n\r\nProva a cercarlo di nuovo.",
                                "Termine " + quoted + " non trovato nel libro."}) {
        SCOPED_TRACE(text.left(24).toStdString());
        const auto box = makeMessageBox(text, 48, "Ricerca");
        box->show();
        QCoreApplication::processEvents();
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_LE(box->width(), box->screen()->availableGeometry().width());
        EXPECT_LE(label->geometry().right(), box->rect().right()) << "the text lies inside the box";
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line shows";
        // Laid out at the label's width as it draws it: no line runs past its
        // edge, and the lines read the whole text, the term in full.
        QTextLayout layout(label->text(), label->font());
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine())
            l.setLineWidth(label->width());
        layout.endLayout();
        QString read;
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine l = layout.lineAt(i);
            EXPECT_LE(l.naturalTextWidth(), label->width()) << "line " << i;
            read += label->text().mid(l.textStart(), l.textLength());
        }
        EXPECT_GT(layout.lineCount(), 2);
        read.removeIf([](QChar c) { return c.category() == QChar::Other_Format; }); // drawn as nothing
        EXPECT_EQ(read, boxShownText(text));
        box->hide();
    }
}

// The window manager writes a box's title in its bar beside the bar's icon
// and buttons: a box narrower than that shows its title cut.
TEST_F(PlatformTest, EveryBoxIsAsWideAsItsWholeTitle)
{
    QFont barFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    barFont.setBold(true);
    const QFontMetrics bar(barFont);
    // The title, and the icon and three buttons of the bar, a line high each, with their margins.
    auto needed = [&](const QString& title) { return bar.horizontalAdvance(title) + 6 * bar.height(); };
    struct Case {
        QString text, title;
    };
    for (const Case& c : {Case{"Vuoi uscire dal programma?   ", "Esci dallo start Vitalora"},
                          Case{"OK?", "Calcolo della data della Pasqua di Risurrezione"}}) {
        SCOPED_TRACE(c.title.toStdString());
        const auto box = makeMessageBox(c.text, 36, c.title);
        box->show();
        QCoreApplication::processEvents();
        EXPECT_GE(box->width(), needed(c.title));
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line shows";
        box->hide();
    }
    for (const QString& title : {QString("Vai al numero"), QString("Fitness  (data di nascita) del giorno di oggi")}) {
        SCOPED_TRACE(title.toStdString());
        const auto box = makeInputDialog("Nome:", title, "");
        box->show();
        QCoreApplication::processEvents();
        EXPECT_GE(box->width(), needed(title));
        box->hide();
    }
}

TEST_F(PlatformTest, AMessageBoxsDefaultButtonFollowsTheCode)
{
    for (const auto& [code, fallback] : {std::pair{36, "Sì"}, std::pair{36 + 256, "No"}, std::pair{35 + 512, "Annulla"},
                                         std::pair{0, "OK"}}) {
        const auto box = makeMessageBox("Domanda?", code, {});
        ASSERT_NE(box->defaultButton(), nullptr) << code;
        EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8(fallback)) << code;
        EXPECT_EQ(box->windowTitle(), "Vitalora");
    }
}

// Every kind of box, as the design's platform has them: one with Annulla
// gives Annulla to Esc, to its close button and to the window manager's
// close request, an OK box OK; a Yes/No box and an Abort/Retry/Ignore box
// have no close button, stay open through all of these and wait for a
// button of their own.
TEST_F(PlatformTest, EachKindOfBoxTakesEscAndTheCloseRequestAsItsPlatformDoes)
{
    struct Case {
        int code;
        std::optional<int> dismissed; // the answer Esc and a close give; none: the box stays open
        const char* button;           // then pressed by hand
        int answer;
    };
    const Case cases[] = {
        {64, OK, "OK", OK},
        {33, Cancel, "OK", OK},
        {18, std::nullopt, "Ignora", Ignore},
        {35, Cancel, "No", No},
        {36, std::nullopt, "No", No},
        {4 + 64, std::nullopt, "Sì", Yes},
        {53, Cancel, "Riprova", Retry},
    };
    enum Way { Esc, CloseRequest, CloseEvent, Reject };
    for (const Case& c : cases)
        for (const Way way : {Esc, CloseRequest, CloseEvent, Reject}) {
            SCOPED_TRACE("code " + std::to_string(c.code) + ", way " + std::to_string(way));
            const auto box = makeMessageBox("Vuoi salvare le modifiche apportate alla griglia?", c.code, "Prova");
            box->show();
            box->activateWindow();
            QCoreApplication::processEvents();
            EXPECT_EQ(bool(box->windowFlags() & Qt::WindowCloseButtonHint), c.dismissed.has_value())
                << "a close button only where closing has an answer";
            switch (way) {
            case Esc: {
                // To the widget that has the keys, as a keyboard sends it.
                QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : box->focusWidget();
                ASSERT_NE(keys, nullptr);
                QTest::keyClick(keys, Qt::Key_Escape);
                break;
            }
            case CloseRequest:
                // The window manager's close request, through the window system.
                box->windowHandle()->close();
                break;
            case CloseEvent: {
                QCloseEvent e;
                QSpontaneKeyEvent::setSpontaneous(&e);
                QCoreApplication::sendEvent(box.get(), &e);
                break;
            }
            case Reject: box->reject(); break;
            }
            QCoreApplication::processEvents();
            if (c.dismissed) {
                EXPECT_FALSE(box->isVisible());
                EXPECT_EQ(messageBoxAnswer(*box), *c.dismissed);
                continue;
            }
            ASSERT_TRUE(box->isVisible()) << "the box waits for an answer";
            EXPECT_EQ(box->clickedButton(), nullptr);
            QAbstractButton* button = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(c.button))
                    button = b;
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_FALSE(box->isVisible());
            EXPECT_EQ(messageBoxAnswer(*box), c.answer);
        }
}

// A box stands over the window whose handler or timer raises it, even while
// another window is in front: a timer of a window behind, a box's LostFocus
// as the focus goes to another window. Outside any handler, the window in
// front.
TEST_F(PlatformTest, ABoxStandsOverTheWindowWhoseHandlerRaisesIt)
{
    Probe& p = showForm<Probe>();
    Bordered::next = FormDesign{};
    Bordered::next.left = 7000;
    Form& front = showForm<Bordered>();
    click("Probe.Text1");
    QWidget* owner = nullptr;
    auto raise = [&] { owner = boxOwner(QApplication::activeWindow()); };
    p.Text1->onLostFocus = raise;
    act([&] { front.window()->activateWindow(); });
    ASSERT_EQ(QApplication::activeWindow(), front.window());
    EXPECT_EQ(owner, p.window()) << "the box's LostFocus";

    owner = nullptr;
    p.Timer1->onTimer = raise;
    act([&] { p.Timer1->setEnabled(true); });
    advance(100);
    ASSERT_EQ(QApplication::activeWindow(), front.window());
    EXPECT_EQ(owner, p.window()) << "the window's timer";
    act([&] { p.Timer1->setEnabled(false); });

    EXPECT_EQ(boxOwner(QApplication::activeWindow()), front.window()) << "no handler runs";
    act([&] { p.hide(); });
    act([&] { p.Timer1->setEnabled(true); });
    advance(100);
    EXPECT_EQ(owner, front.window()) << "a hidden window's timer: the window in front";
}

TEST_F(PlatformTest, BoxesAreRecordedAndAnUntitledBoxShowsTheProgramsTitle)
{
    answer(Yes);
    answerInput("Anna");
    int a = 0;
    QString name;
    act([&] {
        a = msgBox("Domanda?", 36);
        name = inputBox("Nome:", "Utente");
    });
    EXPECT_EQ(a, Yes);
    EXPECT_EQ(name, "Anna");
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].title, "Vitalora");
    EXPECT_EQ(boxes()[0].code, 36);
    EXPECT_TRUE(boxes()[1].input);
}

TEST_F(PlatformTest, TrapsRunTheFailureActionAndGoOn)
{
    std::vector<QString> steps;
    Trap trap([&] { steps.push_back("failure"); });
    trap([&] { steps.push_back("one"); });
    trap([&] { throw Failure("two"); });
    trap([&] { steps.push_back("three"); });
    EXPECT_EQ(steps, (std::vector<QString>{"one", "failure", "three"}));

    Trap silent;
    EXPECT_FALSE(silent([] { throw Failure("skipped"); }));
    EXPECT_THROW(Trap()([] { throw ProgramEnded{}; }), ProgramEnded) << "ending the program is no failure";
}

TEST_F(PlatformTest, EndingTheProgramStopsTheHandlerAndEverythingAfter)
{
    Probe& p = showForm<Probe>(); // on the screen, for a hand to click
    act([&] { p.Timer1->setEnabled(true); });
    p.onCommand = [&] {
        endProgram();
        log() << "not reached";
    };
    click("Probe.Command1");
    advance(1000);
    EXPECT_TRUE(ended());
    EXPECT_TRUE(log().empty());
}

TEST_F(PlatformTest, CanvasKeepsItsDrawingsAndLogsEveryCall)
{
    Canvas& c = form<Probe>().canvas();
    c.setFillStyle(0);
    c.setFillColor(0x00FF00);
    c.arc(1000, 1000, 500, 0xFF, -0.5, -1.5);
    c.pset(10, 10, 0);
    c.cls();
    c.circle(200, 200, 100, 0);
    ASSERT_EQ(c.ops().size(), 1u);
    EXPECT_EQ(c.fillStyle(), 0) << "the fill style stays across a clear";
    ASSERT_EQ(c.log().size(), 4u);
    EXPECT_TRUE(c.log()[0].hasAngles);
    EXPECT_EQ(c.log()[0].fillColor, 0x00FF00u);
    EXPECT_EQ(c.log()[2].kind, DrawOp::Clear);
}

TEST_F(PlatformTest, ALabelDrawsItsLinesAsAPainterDrawsTextInItsBox)
{
    Probe& f = showForm<Probe>();
    Label* l = f.Label1;
    // A border; blanks after the first line; a line too long for the label,
    // which wraps; one that the bottom border cuts through; one below the
    // label that draws nothing.
    l->move(0, 0, 2400, 840);
    l->setBorderStyle(1);
    l->setForeColor(0x0000C0); // not the border's black
    const QStringList lines{"Prima riga   ", "una riga lunga che va a capo nel riquadro", "seconda, tagliata", "terza"};
    l->setCaption(lines.join("\r\n"));
    QCoreApplication::processEvents();

    const QImage shown = static_cast<QWidget*>(l)->grab().toImage();
    QImage expected(shown.size(), shown.format());
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    int wrapped = 0, cut = 0;
    {
        QPainter p(&expected);
        p.fillRect(expected.rect(), toQColor(l->backColor()));
        p.setPen(QColor(0, 0, 0));
        p.drawRect(expected.rect().adjusted(0, 0, -1, -1));
        p.setPen(toQColor(l->foreColor()));
        const QFont font = l->font().toQFont();
        p.setFont(font);
        const QFontMetricsF fm(font);
        const QRect area = l->textArea();
        const int top = Qt::AlignTop | Qt::AlignLeft;
        double y = area.top();
        for (const QString& line : lines) {
            const QRectF box(area.left(), y, area.width(), std::max(0.0, area.bottom() + 1 - y));
            const double lineHeight = fm.height() + std::max(0.0, fm.leading());
            cut += box.height() > 0 && box.height() < fm.height();
            if (fm.horizontalAdvance(line.trimmed()) <= area.width()) {
                p.drawText(box, top, line);
                y += lineHeight;
            } else {
                ++wrapped;
                p.drawText(box, top | Qt::TextWordWrap, line);
                y += std::max(lineHeight, fm.boundingRect(QRectF(area.left(), y, area.width(), 1e6),
                                                          top | Qt::TextWordWrap, line).height());
            }
        }
    }
    EXPECT_EQ(wrapped, 1);
    EXPECT_EQ(cut, 1);
    EXPECT_EQ(shown, expected);
}

// A disabled label, option, check box, button or text box is drawn as the
// platform draws a disabled control: its text greyed, its back colour kept;
// enabled again, it takes its colours back. A control enabled itself keeps
// its colours inside a disabled frame.
TEST_F(PlatformTest, ADisabledControlIsDrawnGreyedInItsOwnBackColour)
{
    Probe& f = showForm<Probe>();
    const QColor fore = toQColor(0x800000), back = toQColor(0xC0FFFF); // dark blue on light yellow
    f.Text1->setText("Testo");
    f.Command1->setStyle(1);
    for (Control* c : std::initializer_list<Control*>{f.Label1, f.Option1, f.Option3, f.Check1, f.Command1, f.Text1}) {
        c->setForeColor(0x800000);
        c->setBackColor(0xC0FFFF);
    }
    f.Option1->setCaption("Si");
    f.Option3->setCaption("No");
    f.Check1->setCaption("Poco");
    f.Command1->setCaption("OK");
    // No caret in the text box: the keys on the option not looked at (a
    // window with controls keeps its keys on one of them).
    act([&] { f.Option3->giveFocus(); });
    ASSERT_FALSE(f.Text1->hasFocus() || f.Text1->isAncestorOf(QApplication::focusWidget()));
    // The colour a control mostly shows inside its frame.
    auto most = [](Control* c) {
        const QImage img = c->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::map<QRgb, int> seen;
        for (int y = 3; y < img.height() - 3; ++y)
            for (int x = 3; x < img.width() - 3; ++x)
                ++seen[img.pixel(x, y)];
        return std::max_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    };
    for (Control* c : std::initializer_list<Control*>{f.Label1, f.Option1, f.Check1, f.Command1, f.Text1}) {
        SCOPED_TRACE(c->name().toStdString());
        EXPECT_TRUE(looksLike(inkColour(*c), fore)) << inkColour(*c).name().toStdString();
        const QRgb shown = most(c);
        act([c] { c->setEnabled(false); });
        EXPECT_TRUE(looksLike(inkColour(*c), Greyed)) << "the text greyed, not " << inkColour(*c).name().toStdString();
        EXPECT_EQ(most(c), shown) << "its colours kept";
        act([c] { c->setEnabled(true); });
        EXPECT_TRUE(looksLike(inkColour(*c), fore)) << inkColour(*c).name().toStdString();
    }
    EXPECT_EQ(most(f.Label1), back.rgb());
    // A standard button greys its face's text too.
    f.Command1->setStyle(0);
    const QColor buttonText = f.Command1->findChild<QPushButton*>()->palette().color(QPalette::Active, QPalette::ButtonText);
    EXPECT_TRUE(looksLike(inkColour(*f.Command1), buttonText));
    act([&] { f.Command1->setEnabled(false); });
    EXPECT_TRUE(looksLike(inkColour(*f.Command1), Greyed)) << inkColour(*f.Command1).name().toStdString();

    act([&] { f.Frame1->setEnabled(false); });
    EXPECT_TRUE(looksLike(inkColour(*f.Option3), fore)) << "enabled itself in a disabled frame";
    act([&] { f.Option3->setEnabled(false); });
    EXPECT_TRUE(looksLike(inkColour(*f.Option3), Greyed));
}

TEST_F(PlatformTest, PersistentDrawingLiesBeneathTheControlsAndSurvivesARepaint)
{
    Probe& f = showForm<Probe>();
    f.Command1->setVisible(false);
    f.Label1->setCaption({});
    Canvas& c = f.canvas();
    // A thick line across Label1 (0..1500 x 0..300) and the bare surface beside it.
    c.setDrawWidth(6);
    c.line(0, 150, 3000, 150, 0x0000FF);
    c.setAutoRedraw(false);
    c.line(0, 210, 3000, 210, 0xFF0000);
    ASSERT_EQ(c.ops().size(), 2u);
    EXPECT_TRUE(c.log()[0].persistent);
    EXPECT_FALSE(c.log()[1].persistent);
    QCoreApplication::processEvents();
    auto colourAt = [&](int xTwips, int yTwips) {
        const QImage img = f.client()->grab().toImage();
        return img.pixelColor(xTwips / TwipsPerPixel, yTwips / TwipsPerPixel);
    };
    EXPECT_EQ(colourAt(600, 150), colourAt(600, 45)) << "the persistent line is hidden by the label";
    EXPECT_NE(colourAt(600, 150), QColor(Qt::red));
    EXPECT_EQ(colourAt(1700, 150), QColor(Qt::red)) << "and drawn beside it";
    EXPECT_EQ(colourAt(1300, 210), QColor(Qt::blue)) << "the other one lies over the label";
    EXPECT_NE(colourAt(600, 210), QColor(Qt::blue)) << "but not over an option, a window of its own";

    c.repainted();
    ASSERT_EQ(c.ops().size(), 1u) << "a repaint loses only what was drawn with the switch off";
    EXPECT_TRUE(c.ops()[0].persistent);
    EXPECT_EQ(c.log().size(), 2u) << "the log keeps every call";
    c.line(0, 210, 3000, 210, 0xFF0000);
    f.userResize(7000, 4500);
    EXPECT_EQ(c.ops().size(), 1u) << "a resize repaints";
    c.line(0, 210, 3000, 210, 0xFF0000);
    c.cls();
    EXPECT_TRUE(c.ops().empty()) << "a clear removes both";

    // The surface shows what is drawn after it was painted, and a clear takes it all away.
    c.setAutoRedraw(true);
    QCoreApplication::processEvents();
    const QColor bare = colourAt(1700, 150);
    c.line(0, 150, 3000, 150, 0x0000FF);
    QCoreApplication::processEvents();
    c.line(0, 900, 3000, 900, 0x00FF00);
    QCoreApplication::processEvents();
    EXPECT_EQ(colourAt(1700, 150), QColor(Qt::red));
    EXPECT_EQ(colourAt(1700, 900), QColor(Qt::green));
    c.cls();
    QCoreApplication::processEvents();
    EXPECT_EQ(colourAt(1700, 150), bare);
    EXPECT_EQ(colourAt(1700, 900), bare);
}

TEST_F(PlatformTest, AnEllipticArcIsLoggedAsCalledAndDrawnOnItsEllipse)
{
    Probe& f = showForm<Probe>();
    Canvas& c = f.canvas();
    c.setDrawWidth(2);
    // The upper half of an ellipse 2 x 600 wide and 2 x 1200 tall, centre (3000, 1500).
    c.arc(3000, 1500, 1200, 0x0000FF, 0, 3.14159265, 1 / 0.5);
    const DrawOp& op = c.log().back();
    EXPECT_EQ(op.kind, DrawOp::Circle);
    EXPECT_TRUE(op.hasAngles);
    EXPECT_DOUBLE_EQ(op.aspect, 2);
    EXPECT_EQ(op.drawWidth, 2);
    f.Label1->setVisible(false);
    f.Frame1->setVisible(false);
    f.Command1->setVisible(false);
    QCoreApplication::processEvents();
    const QImage img = f.client()->grab().toImage();
    auto redNear = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor k = img.pixelColor(x / TwipsPerPixel + dx, y / TwipsPerPixel + dy);
                if (k.red() > 150 && k.green() < 100)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(redNear(3000, 300)) << "the top of the ellipse";
    EXPECT_TRUE(redNear(3600, 1450)) << "its rightmost point, r / aspect away";
    EXPECT_FALSE(redNear(3000, 2700)) << "the lower half is not drawn";
    EXPECT_FALSE(redNear(3000, 1500));
}

TEST_F(PlatformTest, OutsideProgramsStartOnlyFromTheProgramFolderOrTheSettings)
{
    auto real = makeRealPrograms();
    files_->addProgramFile("Trellin16.exe", "#!/bin/sh\nexit 0\n");
    QFile(files_->programFolder() + "/Trellin16.exe").setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_NO_THROW(real->start("Trellin16.exe", 1));
    EXPECT_NO_THROW(real->start("C:\\Programmi\\Trellin16.exe", 1)) << "only the bare name counts";
    EXPECT_THROW(real->start("TrellinEng.exe", 1), Failure) << "not in the folder, not configured";
    EXPECT_THROW(real->start("sh", 1), Failure) << "never the search path";
    EXPECT_THROW(real->start("Trellin16.exe; rm -rf /", 1), Failure) << "never a shell";
    settings_->values["programs/TrellinEng.exe"] = files_->programFolder() + "/Trellin16.exe";
    EXPECT_NO_THROW(real->start("TrellinEng.exe", 1));
}

namespace {
// The real printer on a machine without a printer, with a documents folder of the test's own.
struct NoPrinter {
    QTemporaryDir home;
    QString documents = home.path() + "/Documenti";
    std::shared_ptr<Printer> printer = makeRealPrinter([] { return false; }, [this] { return documents; });
};
} // namespace

TEST_F(PlatformTest, WithoutAPrinterThePagesGoToANewPdfInTheDocumentsFolder)
{
    NoPrinter np;
    answer(OK);
    answer(OK);
    bool first = false, second = false;
    act([&] {
        first = np.printer->printText("Scheda dell'utente\r\nNome: Ugo", QFont("Arial", 11));
        second = np.printer->printText("Scheda dell'utente\r\nNome: Bea", QFont("Arial", 11));
    });
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    const QString files[] = {np.documents + "/Stampa Vitalora.pdf", np.documents + "/Stampa Vitalora (2).pdf"};
    ASSERT_EQ(boxes().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        QFile pdf(files[i]);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << files[i].toStdString() << ": an earlier print is kept";
        EXPECT_TRUE(pdf.read(5) == "%PDF-");
        EXPECT_EQ(boxes()[i].title, "Stampa");
        EXPECT_EQ(boxes()[i].code, 64);
        EXPECT_EQ(boxes()[i].text,
                  "Non c'è una stampante: la stampa è stata salvata nel file\r\n" + QDir::toNativeSeparators(files[i]));
    }

    // A documents folder that cannot be made: a failure, no file, no box of the printer's.
    QFile(np.home.path() + "/file").open(QIODevice::WriteOnly);
    np.documents = np.home.path() + "/file/Documenti";
    bool printed = true;
    act([&] { printed = np.printer->printText("x", QFont()); });
    EXPECT_FALSE(printed);
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(PlatformTest, ThePanelsPrintCommandPrintsOrSaysItCouldNot)
{
    NoPrinter np;
    sys().printer = np.printer;
    data::RecordSource cards;
    cards.setRecordSource("Utente");
    cards.refresh();
    cards.addNew({{"Numero", 1}, {"Nome utente", "Ugo"}});
    app::takeRunsCard(cards);
    act(app::OpenMainWindow);

    answer(OK);
    pick("Form2.MnuPrint");
    EXPECT_EQ(lastBox().title, "Stampa");
    EXPECT_TRUE(QFile::exists(np.documents + "/Stampa Vitalora.pdf"));

    QFile(np.home.path() + "/file").open(QIODevice::WriteOnly);
    np.documents = np.home.path() + "/file/Documenti";
    answer(OK);
    pick("Form2.MnuPrint");
    EXPECT_EQ(lastBox().text, "Non è stato possibile stampare la scheda.");
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(PlatformTest, ThePrinterPrintsToAPdfFileThroughItsModule)
{
    auto real = makeRealPrinter();
    const QString pdf = files_->dataFolder() + "/stampa.pdf";
    ASSERT_TRUE(real->printText("Prima riga\r\nSeconda riga", QFont("DejaVu Sans", 10), pdf));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF")) << "a PDF file, not an empty one";
    EXPECT_FALSE(real->printText("x", QFont(), files_->dataFolder() + "/manca/stampa.pdf"))
        << "a folder that does not exist is a failed print, not a success";
}

// Pictures held in memory: only the latest few stay, but a shown one keeps its bytes.
TEST(HeldPictures, OnlyTheLatestStayAndAShownOneKeepsItsBytes)
{
    auto svg = [](int n) {
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"10\"/>").arg(n).toUtf8();
    };
    QWidget host;
    Image shown(nullptr, &host, QStringLiteral("Image1"));
    const QString first = pictureFromData(svg(10));
    ASSERT_FALSE(first.isEmpty());
    shown.setPicture(first);
    QStringList later;
    for (int n = 11; n < 31; ++n)
        later << pictureFromData(svg(n));
    EXPECT_TRUE(heldPictureData(later.front()).isEmpty()) << "an early picture nobody shows is let go";
    EXPECT_EQ(heldPictureData(later.back()), svg(30));
    EXPECT_TRUE(heldPictureData(first).isEmpty());
    QPixmap canvas(10, 10);
    shown.render(&canvas);
    EXPECT_EQ(heldPictureData(first), svg(10)) << "the image showing it holds it again";
    EXPECT_EQ(pictureFromData(svg(10)), first) << "the same bytes keep their name";
}

// The size an SVG declares, whatever stands before its root or however its
// attributes are written.
TEST(PictureSizes, AnSvgsDeclaredSizeReadsAlikeHoweverItsHeadIsWritten)
{
    struct Case {
        const char* svg;
        QSize size;
    };
    const Case cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"94\" height=\"100\"/>", {94, 100}},
        {"\n  <svg width='30px' height='20.6px'></svg>", {30, 21}},
        {"<svg viewBox=\"0 0\n 40\t25\" width=\"100%\"></svg>", {40, 25}},
        {"<?xml version=\"1.0\"?>\n<!-- a note -->\n<svg width=\"12\" height=\"8\"></svg>", {12, 8}},
        {"<svg xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"7\" height=\"9\"></svg>", {7, 9}},
        {"<svg  width = \"5\"\r\n height=\"&#54;\"></svg>", {5, 6}},
        {"<svg width=\"0\" height=\"10\" viewBox=\"0 0 3 4\"></svg>", {3, 4}},
    };
    for (const Case& c : cases) {
        const QString name = pictureFromData(QByteArray(c.svg));
        EXPECT_EQ(pictureSizePx(name), c.size) << c.svg;
    }
}

// The built-in pictures' sizes come from a table made at build time: every
// entry must hold the size read from the picture itself, for every picture.
TEST(PictureSizes, TheBuiltInTableHoldsEveryPictureAtTheSizeItDeclares)
{
    const QString unlisted = QStringLiteral(":/pictures/tests/unlisted.svg"); // this test's own
    const auto table = builtInPictureSizes();
    ASSERT_FALSE(table.empty());
    QHash<QString, QSize> tabled;
    for (const PictureSize& e : table) {
        const QString path = QString::fromUtf16(e.path);
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path) << " is tabled but not built in";
        tabled.insert(path, QSize(e.width, e.height));
    }
    EXPECT_TRUE(std::is_sorted(table.begin(), table.end(), [](const PictureSize& a, const PictureSize& b) {
        return QStringView(a.path) < QStringView(b.path);
    })) << "the look-up halves the table";
    EXPECT_EQ(tabled.size(), qsizetype(table.size())) << "no path twice";

    int pictures = 0;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        ++pictures;
        const QSize own = readPictureSize(path);
        EXPECT_FALSE(own.isEmpty()) << qPrintable(path);
        EXPECT_EQ(pictureSizePx(path), own) << qPrintable(path);
        if (path == unlisted)
            continue;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(path);
        if (svgDeclaredSize(f).isEmpty()) {
            EXPECT_FALSE(tabled.contains(path)) << qPrintable(path) << ": only a declared size is tabled";
            continue;
        }
        ASSERT_TRUE(tabled.contains(path)) << qPrintable(path) << " is built in but not tabled";
        EXPECT_EQ(tabled.value(path), own) << qPrintable(path);
    }
    EXPECT_FALSE(tabled.contains(unlisted));
    EXPECT_EQ(pictures, table.size() + 1) << "every tabled picture was seen";
}

// A built-in picture the table lacks is read as any other, and drawn.
TEST(PictureSizes, ABuiltInPictureTheTableLacksIsReadAndDrawn)
{
    const QString unlisted = QStringLiteral(":/pictures/tests/unlisted.svg");
    EXPECT_EQ(pictureSizePx(unlisted), QSize(30, 20));
    QImage canvas(40, 30, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    paintPicture(p, unlisted, QRect(5, 5, 40, 30), false);
    p.end();
    EXPECT_EQ(canvas.pixelColor(6, 6), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(34, 24), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(36, 26), QColor(Qt::white)) << "at its own size from the top left";
}

// SVG pictures are drawn by a module: as the SVG renderer draws them itself,
// from a file or from bytes held in memory, stretched or not.
TEST(PictureSizes, AnSvgIsDrawnAsTheRendererDrawsIt)
{
    const auto table = builtInPictureSizes();
    ASSERT_GT(table.size(), 40u);
    const QString held = pictureFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                                         "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#2a5\"/></svg>");
    QStringList pictures{held};
    for (size_t i = 0; i < table.size(); i += table.size() / 8)
        pictures << QString::fromUtf16(table[i].path);
    for (const QString& picture : pictures) {
        for (const bool stretch : {false, true}) {
            const QSize own = pictureSizePx(picture);
            const QSize size = stretch ? QSize(own.width() * 3 / 2 + 7, own.height() / 2 + 5) : own;
            auto canvas = [&] {
                QImage c(size, QImage::Format_ARGB32_Premultiplied);
                c.fill(Qt::transparent);
                return c;
            };
            QImage drawn = canvas(), expected = canvas();
            QPainter p(&drawn);
            paintPicture(p, picture, QRect(QPoint(0, 0), size), stretch);
            p.end();
            QPainter q(&expected);
            q.setRenderHint(QPainter::SmoothPixmapTransform);
            const QByteArray bytes = heldPictureData(picture);
            QSvgRenderer r;
            bytes.isEmpty() ? r.load(picture) : r.load(bytes);
            r.render(&q, QRectF(QPointF(0, 0), QSizeF(size)));
            q.end();
            EXPECT_EQ(drawn, expected) << qPrintable(picture) << (stretch ? " stretched" : "");
        }
    }
}

// The window's icon and a pointer drawn from a picture come once the window
// is drawn; a pointer changed meanwhile stays as changed.
TEST_F(PlatformTest, TheIconAndAPicturePointerComeWithTheWindowsFrames)
{
    const QString arrow = pictureFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                                          "<path d=\"M4 1 L4 28 L20 20 Z\" fill=\"#000\"/></svg>");
    Probe* p = nullptr;
    act([&] {
        p = &form<Probe>(); // loaded, not shown yet
        p->setIcon(QStringLiteral(":/icons/vitalora.svg"));
        p->Label1->setMousePointer(99, arrow);
    });
    act([&] { p->show(); });
    act([] {}); // the event loop goes on after the first frame
    EXPECT_FALSE(p->window()->windowIcon().isNull());
    EXPECT_EQ(p->Label1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(p->Label1->mousePointer(), 99);

    act([&] {
        p->Command1->setMousePointer(99, arrow + QStringLiteral("x")); // no picture of that name yet
        p->Command1->setMousePointer(1);
    });
    EXPECT_EQ(p->Command1->cursor().shape(), Qt::ArrowCursor) << "the later pointer stays";
}

TEST_F(PlatformTest, SelectionReadsBackWhatWasSetAndOutlivesTheFocus)
{
    Probe& p = showForm<Probe>();
    activate("Probe");
    act([&] { p.Text1->setText("Un'amica platonica"); });
    act([&] {
        p.Text1->giveFocus();
        p.Text1->setSelStart(9);
        p.Text1->setSelLength(9);
    });
    EXPECT_EQ(p.Text1->selStart(), 9) << "the start, not the cursor at the end";
    EXPECT_EQ(p.Text1->selLength(), 9);
    EXPECT_EQ(p.Text1->selText(), "platonica");
    act([&] { p.Command1->giveFocus(); });
    ASSERT_EQ(focused(), "Probe.Command1");
    EXPECT_EQ(p.Text1->selStart(), 9) << "the focus leaving keeps the selection";
    EXPECT_EQ(p.Text1->selText(), "platonica");
    act([&] { p.Text1->setSelText("romantica"); });
    EXPECT_EQ(p.Text1->text(), "Un'amica romantica");
    EXPECT_EQ(log().back(), "change:Un'amica romantica");
    EXPECT_EQ(p.Text1->selStart(), 18);
    EXPECT_EQ(p.Text1->selLength(), 0);
    act([&] {
        p.Text1->setSelStart(3);
        p.Text1->setSelLength(100);
    });
    EXPECT_EQ(p.Text1->selText(), "amica romantica") << "a length past the end stops at the end";

    // A multi-line box counts a line break as its two characters, CR LF, as its text reads.
    QWidget host;
    TextBox lines(nullptr, &host, "Text9", -1, true);
    lines.setText("uno\r\ndue tre");
    const int at = int(lines.text().indexOf("tre"));
    lines.setSelStart(at);
    lines.setSelLength(3);
    EXPECT_EQ(lines.selStart(), at);
    EXPECT_EQ(lines.selText(), "tre");
    lines.setSelStart(2);
    lines.setSelLength(4);
    EXPECT_EQ(lines.selLength(), 4);
    EXPECT_EQ(lines.selText(), "o\r\nd");
}

TEST(QtTexts, TheStandardTextsAreItalian)
{
    // The text boxes' context menus, as the user opens them.
    QWidget host;
    TextBox one(nullptr, &host, "Text1"), many(nullptr, &host, "Text2", -1, true);
    auto texts = [](QMenu* m) {
        QStringList t;
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                t << a->text().section('\t', 0, 0);
        delete m;
        return t;
    };
    const QStringList italian{"Ann&ulla", "&Rifai", "&Taglia", "&Copia", "&Incolla", "Elimina", "Seleziona tutto"};
    EXPECT_EQ(texts(one.findChild<QLineEdit*>()->createStandardContextMenu()), italian)
        << "Qt's Italian catalogue (Debian qt6-translations-l10n) is not loaded";
    const QStringList multi = texts(many.findChild<QTextEdit*>()->createStandardContextMenu());
    for (const char* t : {"&Copia", "&Incolla", "Seleziona tutto"})
        EXPECT_TRUE(multi.contains(t)) << t << " in " << qPrintable(multi.join(", "));
    // The buttons Qt writes itself (file and print dialogs).
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Annulla");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text().remove('&'), "Apri");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove('&'), "Salva");
}

namespace {
// A short wave of silence, as a recording of the disc.
void writeWave(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const quint32 rate = 8000, samples = 8000;
    auto u32 = [&](quint32 v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF");
    u32(36 + samples * 2);
    f.write("WAVEfmt ");
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f.write("data");
    u32(samples * 2);
    f.write(QByteArray(int(samples * 2), '\0'));
}
[[noreturn]] void withoutPlugins(const QString& emptyFolder)
{
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", emptyFolder.toUtf8());
    qputenv("GST_PLUGIN_PATH_1_0", emptyFolder.toUtf8());
    qputenv("GST_REGISTRY_1_0", (emptyFolder + "/registry.bin").toUtf8());
    const auto audio = makeRealAudio();
    const bool available = audio->available();
    const bool started = audio->start("CD", 1);
    ::_exit(!available && !started && audio->elapsedSeconds() == -1 ? 0 : 1);
}

[[noreturn]] void withPlugins()
{
    const auto audio = makeRealAudio();
    ::_exit(audio->available() && audio->start("CD", 1) ? 0 : 1);
}
} // namespace

TEST_F(PlatformTest, ThePlayerOfTheRecordingsIsMadeOrMissingButNeverCrashes)
{
    // In a child process of its own each: GStreamer reads its plugins once a process.
    // The children end at once, as a crash would, without the leak check of a sanitizer build.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir dir;
    settings_->values["disc/audio"] = dir.path() + "/Disco";
    writeWave(dir.path() + "/Disco/CD/01.wav");
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // A machine without GStreamer's base plugins: no player, the song starts on the silent clock.
    EXPECT_EXIT(withoutPlugins(dir.path()), ::testing::ExitedWithCode(0), "");
    // With the plugins the set-up installs, the player is there and takes the recording.
    EXPECT_EXIT(withPlugins(), ::testing::ExitedWithCode(0), "");
    qunsetenv("QT_MEDIA_BACKEND");
}

namespace {

// A simple combo box (the edit line over a list that stays open), as the
// contents index and the newspaper's category box use it.
class Index : public Form {
public:
    Index() : Form(QStringLiteral("Index")) {}
    ComboBox* Combo1;
    std::vector<QString> log;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = "Indice";
        d.width = 6000, d.height = 6000;
        setDesign(d);
        Combo1 = make<ComboBox>("Combo1", 300, 300, 4680, 4500, nullptr, 1);
        for (const char* s : {"Alimentazione", "Benessere", "Calorie", "Dieta"})
            Combo1->addItem(s);
        Combo1->onDblClick = [this] { log << "DblClick:" + Combo1->text(); };
        Combo1->onKeyPress = [this](int& k) {
            if (k == Key::Return)
                log << "Enter:" + Combo1->text();
        };
    }
};

} // namespace

TEST_F(PlatformTest, ASimpleComboShowsItsEditLineAboveTheOpenListAndTakesWhatTheUserDoesThere)
{
    Forms::registerName<Index>("Index");
    Index& f = showForm<Index>();
    f.window()->activateWindow();
    QApplication::processEvents();
    ComboBox* box = f.Combo1;
    auto* edit = box->findChild<QLineEdit*>();
    auto* list = box->findChild<QListWidget*>();
    ASSERT_TRUE(edit && list);

    // What lies on top: the edit line across the top, the list under it down to the bottom.
    const QRect r = box->rect();
    EXPECT_EQ(box->childAt(QPoint(r.width() / 2, 4)), edit);
    const QPoint inList(r.width() / 2, r.height() - 10);
    QWidget* low = box->childAt(inList);
    EXPECT_TRUE(low == list || list->isAncestorOf(low));
    EXPECT_EQ(edit->geometry().width(), r.width());
    EXPECT_EQ(list->geometry().bottom(), r.bottom());
    EXPECT_LE(edit->geometry().bottom(), list->geometry().top());

    // A click on the list leaves the keys in the edit line: typing then Enter takes the typed text.
    const QRect row1 = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row1.center());
    act([] {});
    EXPECT_EQ(box->text(), "Benessere");
    EXPECT_EQ(QApplication::focusWidget(), edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Dieta sana");
    QTest::keyClick(edit, Qt::Key_Return);
    act([] {});
    EXPECT_EQ(box->text(), "Dieta sana");
    EXPECT_EQ(f.log, (std::vector<QString>{"Enter:Dieta sana"}));

    // A double click on an entry opens that entry, not what was typed.
    f.log.clear();
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    act([] {});
    EXPECT_EQ(f.log, (std::vector<QString>{"DblClick:Benessere"}));

    // Up and Down in the edit line walk the list, and the entry reached stands in the line.
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down);
    QTest::keyClick(edit, Qt::Key_Down); // past the end it stays on the last
    act([] {});
    EXPECT_EQ(box->text(), "Dieta");
    QTest::keyClick(edit, Qt::Key_Up);
    act([] {});
    EXPECT_EQ(box->text(), "Calorie");
    EXPECT_EQ(box->listIndex(), 2);
}

TEST_F(PlatformTest, TypingInASimpleComboBringsTheFirstEntryBeginningSoToTheTopAndEnterTakesIt)
{
    Forms::registerName<Index>("Index");
    Index& f = showForm<Index>();
    f.window()->activateWindow();
    act([&] {
        for (const char* s : {"Memoria", "Memoria e rilassamento", "Mente"})
            f.Combo1->addItem(s);
        for (int i = 1; i <= 40; ++i)
            f.Combo1->addItem(QStringLiteral("Voce %1").arg(i, 2, 10, QLatin1Char('0')));
        f.Combo1->addItem("Zenone");
    });
    auto* edit = f.Combo1->findChild<QLineEdit*>();
    auto* list = f.Combo1->findChild<QListWidget*>();
    ASSERT_EQ(QApplication::focusWidget(), edit) << "the keys go to the edit line";
    const auto highlighted = [list]() -> QString {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        return chosen.size() == 1 && chosen[0] == list->currentItem() ? chosen[0]->text() : QString();
    };
    const auto topRow = [list] { return list->itemAt(QPoint(2, 2))->text(); };
    ASSERT_EQ(topRow(), "Alimentazione");

    // Each key: the first entry that begins with the typed text, highlighted at the top.
    const struct {
        const char* keys;
        const char* entry; // "" none
        const char* top;
    } steps[] = {
        {"M", "Memoria", "Memoria"},
        {"en", "Mente", "Mente"},
        {"x", "", "Mente"}, // nothing begins so: no highlight, the list stays
        {"\b\b\b", "Memoria", "Memoria"},
        {"\b", "", "Memoria"}, // an empty line begins no entry
        {"m", "", "Memoria"},  // case counts
        {"\bZ", "Zenone", ""}, // the last entry: the list goes as far as it can
        {"\bVoce 1", "Voce 10", "Voce 10"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.keys);
        for (const char c : std::string(st.keys)) {
            if (c == '\b')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(QLatin1Char(c)));
        }
        act([] {});
        EXPECT_EQ(highlighted(), QString::fromLatin1(st.entry));
        if (*st.top)
            EXPECT_EQ(topRow(), QString::fromLatin1(st.top));
        else
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->currentItem())));
    }
    EXPECT_EQ(f.Combo1->text(), "Voce 1") << "the typed text stays as typed";

    // Enter takes the highlighted entry into the edit line before the key's own event.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    act([] {});
    EXPECT_EQ(f.Combo1->text(), "Voce 10");
    EXPECT_EQ(f.Combo1->listIndex(), 16);
    EXPECT_EQ(f.log, (std::vector<QString>{"Enter:Voce 10"}));
    // Down then goes on from it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    act([] {});
    EXPECT_EQ(f.Combo1->text(), "Voce 11");
    // With nothing highlighted, Enter leaves what was typed.
    f.log.clear();
    edit->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "Vocale");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    act([] {});
    EXPECT_EQ(f.log, (std::vector<QString>{"Enter:Vocale"}));
}

// The window a handler shows is the active one with the keys, whether it
// was open already or not; a control given the focus takes its window to the
// front with it; the window left in front when the active one goes takes the
// keys, as a desktop hands them on.
TEST_F(PlatformTest, TheWindowShownIsTheActiveOneWithTheKeys)
{
    Forms::registerName<Index>("Index");
    Probe& p = showForm<Probe>();
    const auto active = [] { return QApplication::activeWindow(); };
    enum How { Opened, OpenedAgain, OpenedAgainTwice, GivenTheFocus };
    const struct {
        How how;
        const char* name;
    } cases[] = {{Opened, "opened beside the window with the keys"},
                 {OpenedAgain, "open behind, shown again"},
                 {OpenedAgainTwice, "open behind, shown twice"},
                 {GivenTheFocus, "its box given the focus by the handler"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        act([] { unloadForm<Index>(); });
        if (c.how != Opened)
            act([] { form<Index>().show(); });
        click("Probe.Text1");
        ASSERT_EQ(active(), p.window());
        ASSERT_EQ(focused(), "Probe.Text1");
        const QString before = p.Text1->text();
        act([&] {
            Index& i = form<Index>();
            i.show();
            if (c.how == OpenedAgainTwice)
                i.show();
            if (c.how == GivenTheFocus)
                i.Combo1->giveFocus();
        });
        EXPECT_EQ(active(), win("Index").window());
        EXPECT_EQ(focused(), "Index.Combo1");
        type("Index.Combo1", "b");
        EXPECT_EQ(p.Text1->text(), before) << "no key reached the window behind";
    }

    // A box of the window behind given the focus brings its window back with it.
    act([&] { p.Text1->giveFocus(); });
    EXPECT_EQ(active(), p.window());
    EXPECT_EQ(focused(), "Probe.Text1");

    // The active window goes: the one left in front takes the keys.
    act([] { form<Index>().show(); });
    ASSERT_EQ(active(), win("Index").window());
    act([] { unloadForm<Index>(); });
    EXPECT_EQ(active(), p.window());
    EXPECT_EQ(focused(), "Probe.Text1");
}

// A box that does not show, or is disabled, never holds the keys, whether its
// window is in front, behind another or hidden: they move on to the next
// control that takes them, and typed keys reach nothing hidden.
TEST_F(PlatformTest, AHiddenOrDisabledBoxGivesTheKeysOn)
{
    Forms::registerName<Index>("Index");
    Probe& p = showForm<Probe>();
    enum Where { InFront, Behind, WindowHidden };
    for (const bool disable : {false, true})
        for (const Where where : {InFront, Behind, WindowHidden}) {
            SCOPED_TRACE(std::string(disable ? "disabled" : "hidden") +
                         (where == InFront ? ", its window in front" : where == Behind ? ", its window behind another"
                                                                                      : ", its window hidden"));
            act([&] {
                p.Text1->setVisible(true);
                p.Text1->setEnabled(true);
                p.Text1->setText({});
                p.show();
            });
            click("Probe.Text1");
            ASSERT_EQ(focused(), "Probe.Text1");
            act([&] {
                if (where == Behind)
                    form<Index>().show();
                if (where == WindowHidden)
                    p.hide();
                disable ? p.Text1->setEnabled(false) : p.Text1->setVisible(false);
            });
            act([&] {
                unloadForm<Index>();
                p.show();
            });
            ASSERT_EQ(QApplication::activeWindow(), p.window());
            const QString has = focused();
            EXPECT_NE(has, "Probe.Text1");
            if (Control* c = has.isEmpty() ? nullptr : ctl(has)) {
                EXPECT_TRUE(reachable(c)) << has.toStdString() << " holds the keys";
            }
            if (QWidget* w = QApplication::focusWidget()) {
                act([w] { QTest::keyClicks(w, "zz"); });
            }
            EXPECT_EQ(p.Text1->text(), "") << "no key reached the box";
        }
}
