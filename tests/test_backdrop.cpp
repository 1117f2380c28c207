// The backdrop window: layout by width, the exit chain on the bare
// background, the minimised-panel notice, the restore question, the picture
// switch and the picture and label commands.
#include "app/form1.h"
#include "app/form18.h"
#include "app/ver.h"
#include "kit.h"
#include <QBuffer>
#include <QDir>
#include <QImage>

using namespace vt;
using namespace vt::app;
using namespace vt::test;

namespace {

// The wait chain's question. The exit picture asks nearly the same thing with a space before the
// question mark, so its test spells out its own text and cannot share this constant.
const QString ExitPrompt = "Vuoi uscire dal programma?";

// Fixture for the Form18 tests. Windows and tests share state through S(), where flags such as
// MainMinimised, BackdropActive and IconAnimating are the texts "True" and "False", StartToFront
// is "Si", and BackdropLostFocus is a real bool; writing the wrong kind changes what a test sets
// up. Tests move time with advance() and give answer() before the step that opens a box, because
// the box comes up inside that step.
class BackdropTest : public VitaloraTest {
protected:
    // Fetches the window inside act() and passes it out through a pointer, since a reference
    // cannot be bound later. The result belongs to the current SetUp(), so tests that call
    // TearDown() and SetUp() themselves must fetch it again.
    Form18& backdrop()
    {
        Form18* f = nullptr;
        act([&] { f = &form<Form18>(); });
        return *f;
    }
    // The control panel shown with the timers stopped that would fit it or
    // set the animation flags: the tests set the flags themselves.
    void stillPanel()
    {
        // The panel is shown before its timers are looked up by name, and they are stopped before
        // the test advances time. From then on MainMinimised and IconAnimating change on the
        // panel's side only when a test writes them.
        act([] { formNamed("Form2").show(); });
        for (const char* t : {"Form2.Timer3", "Form2.Timer30", "Form2.Timer31", "Form2.Timer38"})
            timer(t)->setEnabled(false);
    }
    Form1& start() { return showForm<Form1>(); }
    // The backdrop with the start window shown in front of it, as the tour leaves them.
    Form18& both()
    {
        start();
        return backdrop();
    }
    static QByteArray bitmap() { return bitmapFile(Qt::darkBlue); }
    // The three-way question of a double click on Image1. Its tests pin what the answers do: No
    // toggles the picture, Yes goes back to the program folder, Cancel changes nothing. The text
    // is compared whole, so line breaks and the closing "\r\n" count.
    static QString pictureQuestion()
    {
        return "Vuoi cambiare l'immagine di sottofondo?\r\n(L'immagine, se sarà salvata, diventerà parte "
               "integrante dell'applicazione).\r\nPremere No se si desidera semplicemente togliere o "
               "visualizzare l'immagine.\r\n";
    }
};

} // namespace

TEST_F(BackdropTest, DesignShowsItselfMaximisedWithItsPicturesAndLabels)
{
    Form18& f = backdrop();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.windowState(), 2);
    EXPECT_EQ(caption("Form18"), "Vitalora");
    EXPECT_EQ(f.backColor(), 0x600000u);
    EXPECT_EQ(caption("Form18.Label2"), "L'applicazione è  ridotta ad icona");
    EXPECT_FALSE(visible("Form18.Label2"));
    EXPECT_FALSE(visible("Form18.Image3"));
    EXPECT_FALSE(f.Image3->stretch());
    EXPECT_EQ(QSize(f.Image3->width(), f.Image3->height()), QSize(5775, 1050));
    EXPECT_FALSE(visible("Form18.Line1"));
    EXPECT_TRUE(visible("Form18.Line12"));
    EXPECT_EQ(f.Label1->foreColor(), 0x800000u);
    EXPECT_EQ(f.Image4->mousePointer(), 99);
    EXPECT_EQ(f.Label1->mousePointer(), 99);
    EXPECT_EQ(f.Image2->tooltip(), "Visualizza la schermata introduttiva");
    EXPECT_EQ(f.Image3->tooltip(), "Load the introduction window");
    EXPECT_EQ(f.Label2->tooltip(), "Visualizza l'applicazione");
    EXPECT_EQ(f.Image1->picture(), ":/pictures/backdrop/background.svg");
    // Image4 is a child of the panel's area, so it moves along with Panel3D1. That is why the
    // layout table below has a panel column and none for Image4.
    EXPECT_EQ(f.Image4->parentWidget(), f.Panel3D1->area());
    expectNoBoxes();
}

// Checks each screen size on a freshly loaded backdrop. Two steps show in the table: between 17000
// and 18000 twips the layout turns wide, and between 19000 and 19200 it turns wider. Height picks
// no layout; it only trims sizes and places that would leave the window.
TEST_F(BackdropTest, LayoutFollowsTheWidthOnceAfterLoadAndKeepsInsideTheWindow)
{
    struct Pt {
        int x, y;
    };
    // One screen and the layout expected on it, in twips. wider is set only in rows where wide is
    // set too. image1Size is a width and height, while the other points are left and top.
    struct Case {
        int width, height;
        bool wide, wider;
        Pt image1Size, image2, image3, panel, label1;
    };
    // Screens in twips; a maximised window's client area is 120 narrower and
    // 465 lower. The last three: 1280 x 1024 pixels, where the widest picture
    // would pass the right edge by 10 twips; and two wide, short screens.
    const Case cases[] = {
        {16000, 12000, false, false, {15060, 10520}, {4100, 1680}, {4700, 1680}, {6360, 3560}, {5680, 6608}},
        {17000, 12750, false, false, {15060, 10520}, {4100, 1680}, {4700, 1680}, {6360, 3560}, {5680, 6608}},
        {18000, 13500, true, false, {17100, 12000}, {5000, 2800}, {5700, 2800}, {7300, 4500}, {6620, 8020}},
        {19000, 14250, true, false, {17100, 12000}, {5000, 2800}, {5700, 2800}, {7300, 4500}, {6620, 8020}},
        {20000, 16000, true, true, {19090, 14430}, {6000, 2800}, {6570, 2800}, {8300, 4500}, {7620, 7620}},
        {19200, 15360, true, true, {18960, 14430}, {6000, 2800}, {6570, 2800}, {8300, 4500}, {7620, 7620}},
        {20000, 9000, true, true, {19090, 8415}, {6000, 2800}, {6570, 2800}, {8300, 4500}, {7620, 7620}},
        {20000, 7500, true, true, {19090, 6915}, {6000, 2800}, {6570, 2800}, {8300, 4500}, {7620, 6420}},
    };
    // The limits come from the client area less Image1's offset of 120. At 19200 wide: 19200 - 120
    // - 120 = 18960 instead of 19090. At 9000 high: 9000 - 465 - 120 = 8415 instead of 14430. At
    // 7500 high the client is 7035, so the picture gets 6915 and Label1 moves up from 7620 to
    // 6420.
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(c.width).arg(c.height).toStdString());
        // The layout is done once per load, so one backdrop cannot serve two rows. The fixture is
        // rebuilt by hand, and the screen must be set before backdrop() loads the window.
        TearDown();
        SetUp();
        setScreen(c.width, c.height);
        Form18& f = backdrop();
        EXPECT_EQ(f.Image2->left(), 4200) << "design place until the first tick";
        // Gives Timer1 its tick, which does the layout and then switches the timer off. Even the
        // narrow layout moves Image2, from 4200 to 4100, so the check before this line tells the
        // design place from the laid-out one.
        advance(50);
        EXPECT_EQ(f.Image1->width(), c.image1Size.x);
        EXPECT_EQ(f.Image1->height(), c.image1Size.y);
        EXPECT_EQ(f.Image1->left(), 120);
        EXPECT_EQ(f.Image2->left(), c.image2.x);
        EXPECT_EQ(f.Image2->top(), c.image2.y);
        EXPECT_EQ(f.Image2->width(), 7020);
        EXPECT_EQ(f.Image3->left(), c.image3.x);
        EXPECT_EQ(f.Image3->top(), c.image3.y);
        EXPECT_EQ(f.Panel3D1->left(), c.panel.x);
        EXPECT_EQ(f.Panel3D1->top(), c.panel.y);
        EXPECT_EQ(f.Label1->left(), c.label1.x);
        EXPECT_EQ(f.Label1->top(), c.label1.y);
        // A width that does not reach the step leaves the flag as an empty Variant, not as false.
        // Code that reads these flags has to cope with the unset value.
        EXPECT_EQ(S().BackdropWide, c.wide ? Variant(true) : Variant());
        EXPECT_EQ(S().BackdropWider, c.wider ? Variant(true) : Variant());
        for (int n = 2; n <= 12; ++n)
            EXPECT_EQ(f.line(n)->visible(), !c.wide) << "Line" << n;
        EXPECT_FALSE(f.line(1)->visible());
        EXPECT_FALSE(f.Timer1->enabled());
        // What shows lies inside the client area; a line's box has a pixel
        // of room before its ink.
        const QRect client(0, 0, f.scaleWidth(), f.scaleHeight());
        // Only direct children of the client area are measured: a control inside Panel3D1 has
        // coordinates relative to the panel and would be compared with the wrong rectangle. Hidden
        // controls may lie anywhere.
        for (const QString& n : f.controlNames())
            if (auto* k = dynamic_cast<Control*>(f.findControl(n));
                k && k->parentWidget() == f.client() && k->isVisibleTo(f.client())) {
                QRect box(k->left(), k->top(), k->width(), k->height());
                // One pixel is 15 twips here (19200 twips for 1280 pixels), so the box's left and
                // top edges move in by that much before the test for containment.
                if (dynamic_cast<Line*>(k))
                    box.adjust(15, 15, 0, 0);
                EXPECT_TRUE(client.contains(box)) << n.toStdString();
            }

        // Once only: a layout moved by hand stays.
        act([&] { f.Image2->move(100, 100); });
        advance(500);
        EXPECT_EQ(f.Image2->left(), 100);
    }
}

// Pins the prompt to the millisecond: 100 + 1000 + 2000 = 3100, so nothing may show at 3099 and
// the box must be there one step later. Answering No marks the backdrop inactive and sets
// StartToFront, which lets a later activation hand the focus to the start window.
TEST_F(BackdropTest, ActiveBareBackgroundAsksToExitAfterThreeSecondsAndNoGivesUp)
{
    Form18& f = backdrop();
    // Without this the chain would stay in its Timer11 step, because an empty flag does not count
    // as "not minimised".
    S().MainMinimised = "False";
    activate("Form18");
    EXPECT_EQ(S().BackdropActive, "True");
    // Timer6 100 ms, Timer11 1000 ms, Timer7 2000 ms.
    advance(3099);
    expectNoBoxes();
    // Timer7 running at this point shows that the two earlier steps are done and only the last
    // wait is left.
    EXPECT_TRUE(f.Timer7->enabled());
    answer(No);
    advance(1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, ExitPrompt);
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().title, "Vitalora");
    EXPECT_FALSE(ended());
    EXPECT_EQ(S().StartToFront, "Si");
    EXPECT_EQ(S().BackdropActive, "False");
    EXPECT_FALSE(f.Timer7->enabled());
    // More than three times the length of the whole chain, so a timer left running would have
    // asked again by now.
    advance(10000);
    EXPECT_EQ(boxes().size(), 1u) << "the chain restarts only with a new activation";
}

TEST_F(BackdropTest, ExitPromptAnsweredYesEndsTheProgram)
{
    backdrop();
    S().MainMinimised = "False";
    activate("Form18");
    answer(Yes);
    advance(3100);
    EXPECT_TRUE(ended());
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BackdropTest, AClickOnAPictureOrLabelWithinTheWaitPreventsThePrompt)
{
    for (const char* name : {"Image1", "Image2", "Image3"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        backdrop();
        // Image3 is hidden by design and has to be shown before it can be clicked. The other two
        // are visible already, so the call changes nothing for them.
        ctl(QStringLiteral("Form18.") + name)->setVisible(true);
        S().MainMinimised = "False";
        activate("Form18");
        // Late in the chain but not at its end. A click may take up to 200 ms to clear the flags,
        // so one made at 2800 has taken effect by 3000, before the prompt due at 3100.
        advance(2800);
        click(QStringLiteral("Form18.") + name);
        advance(10000);
        expectNoBoxes();
        EXPECT_EQ(S().BackdropActive, "False");
        EXPECT_EQ(S().MainMinimised, "False");
    }
}

// Follows the notice both ways. MainMinimised set to "True" brings up Label2 within 50 ms; a click
// on the label turns the flag to "False" within 200 ms, and the label goes by the next 50 ms tick,
// since it follows the flag and not the click itself.
TEST_F(BackdropTest, ClickOnTheMinimisedNoticeClearsItAndTheActiveFlag)
{
    Form18& f = backdrop();
    S().MainMinimised = "True";
    activate("Form18");
    advance(50);
    ASSERT_TRUE(f.Label2->visible());
    click("Form18.Label2");
    advance(200);
    EXPECT_EQ(S().MainMinimised, "False");
    EXPECT_EQ(S().BackdropActive, "False");
    advance(50);
    EXPECT_FALSE(f.Label2->visible());
    // With the flag now "False" the chain would be free to go on to its prompt; the cleared
    // BackdropActive is what keeps it quiet.
    advance(5000);
    expectNoBoxes();
}

TEST_F(BackdropTest, ChainWaitsWhileNothingHasSaidThePanelIsNotMinimised)
{
    Form18& f = backdrop();
    activate("Form18");
    // Timer6 ends at 100, so Timer11 ticks at 1100, 2100 and so on up to 9100, each time finding
    // the flag empty and staying enabled. The tick after this wait falls at 10100.
    advance(10000);
    expectNoBoxes();
    EXPECT_TRUE(f.Timer11->enabled()) << "still waiting";
    EXPECT_FALSE(f.Timer7->enabled());

    // Once the panel reports itself not minimised, the waiting step goes on.
    S().MainMinimised = "False";
    advance(100 + 1999); // next Timer11 tick at 10100, prompt 2000 ms later
    expectNoBoxes();
    answer(No);
    advance(1);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BackdropTest, ClickAfterTheBackgroundHasGoneInactiveKeepsThePanelFlagFalse)
{
    // A click sets the panel flag to "False", so the next activation can lead to the prompt.
    backdrop();
    // Clicked with no activation before it, so the flag is written even when no chain is running.
    click("Form18.Image2");
    advance(200);
    EXPECT_EQ(S().MainMinimised, "False");
    activate("Form18");
    answer(No);
    advance(3100);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BackdropTest, DeactivationStopsTheChain)
{
    Form18& f = backdrop();
    S().MainMinimised = "False";
    // Starts as true, so that the false read after the deactivation is a change and not the
    // initial value. No start window is loaded here, so nothing takes the focus from the backdrop.
    S().BackdropLostFocus = true;
    activate("Form18");
    // By 1500 the steps at 100 and 1100 are over and the last wait is running. Deactivation
    // therefore has to stop a prompt that is already due at 3100.
    advance(1500);
    act([&] { f.userDeactivate(); });
    EXPECT_EQ(S().BackdropActive, "False");
    EXPECT_EQ(S().BackdropLostFocus, false);
    advance(5000);
    expectNoBoxes();
}

// Needs both flags: BackdropLostFocus makes the activation pass the focus on, and StartToFront
// starts the Timer3 and Timer4 steps that clear BackdropActive. They end at 20 + 500 = 520, well
// before the chain's own prompt at 3100.
TEST_F(BackdropTest, ActivationAfterLosingTheFocusHandsItToTheStartWindow)
{
    Form1& s = start();
    Form18& f = backdrop();
    S().MainMinimised = "False";
    S().BackdropLostFocus = true;
    S().StartToFront = "Si";
    activate("Form18");
    EXPECT_TRUE(s.hasFocus());
    EXPECT_FALSE(f.hasFocus());
    // Timer3 20 ms, then Timer4 500 ms: the backdrop is no longer active, so no prompt.
    advance(519);
    EXPECT_EQ(S().BackdropActive, "True");
    advance(1);
    EXPECT_EQ(S().BackdropActive, "False");
    EXPECT_FALSE(f.Timer4->enabled());
    advance(5000);
    expectNoBoxes();
}

TEST_F(BackdropTest, WithoutStartToFrontTheFocusGoesBackButTheBackdropStaysActive)
{
    Form1& s = start();
    Form18& f = backdrop();
    S().BackdropLostFocus = true;
    activate("Form18");
    EXPECT_TRUE(s.hasFocus());
    EXPECT_FALSE(f.Timer3->enabled());
    // Past the 520 ms at which the previous test sees the flag drop, so "True" here shows that the
    // clearing steps never started.
    advance(600);
    EXPECT_EQ(S().BackdropActive, "True");

    // Without a lost focus the backdrop keeps it.
    TearDown();
    // The windows of the first half went with TearDown(), so the start window is fetched again as
    // s2 and the old references are not used any more.
    SetUp();
    Form1& s2 = start();
    backdrop();
    activate("Form18");
    EXPECT_FALSE(s2.hasFocus());
}

// Runs the three paths that hand the focus to the start window, namely activation, a restore
// answered No and a double click answered Cancel, while Form1 is not loaded. None may load it as a
// side effect or leave an unhandled error.
TEST_F(BackdropTest, WithTheStartWindowGoneHandingTheFocusDoesNothing)
{
    // The control panel closed the start window: nothing brings it back or fails.
    Form18& f = backdrop();
    S().BackdropLostFocus = true;
    S().StartToFront = "Si";
    activate("Form18");
    advance(600);
    answer(No);
    userState("Form18", 0);
    advance(50);
    answer(Cancel);
    dblClick("Form18.Image1");
    EXPECT_FALSE(loaded("Form1"));
    EXPECT_EQ(f.windowState(), 2);
    EXPECT_TRUE(lifecycle_->unhandled.empty());

    // A start window loaded but hidden cannot take the focus either.
    act([] { form<Form1>(); });
    // BackdropLostFocus and StartToFront are not set again: this part repeats the activation with
    // Form1 loaded but never shown, and checks that the hand-over does not make it visible.
    activate("Form18");
    advance(600);
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_TRUE(lifecycle_->unhandled.empty());
}

// The watch has two steps: within 100 ms the minimised panel is noticed and Timer10 starts, and
// about 1000 ms later the panel's state is read and written to MainMinimised. Hence no label at
// 1000 and the label at 1100.
TEST_F(BackdropTest, LabelShowsWhileTheAnimatingPanelIsMinimised)
{
    Form18& f = backdrop();
    stillPanel();
    S().IconAnimating = "True";
    userState("Form2", 1);
    advance(1000);
    EXPECT_FALSE(f.Label2->visible());
    advance(100);
    EXPECT_EQ(S().MainMinimised, "True");
    EXPECT_TRUE(f.Label2->visible());

    // Restored: the panel's own animation reports it; the label goes at the next tick.
    userState("Form2", 0);
    // Written by the test because stillPanel() has stopped the panel's timers. The label reacts to
    // this flag, not to the window state set just before.
    S().MainMinimised = "False";
    advance(50);
    EXPECT_FALSE(f.Label2->visible());

    // Restored while the state reading is pending: the reading says normal.
    userState("Form2", 1);
    advance(100);
    EXPECT_TRUE(f.Timer10->enabled());
    // Timer10 is already running when the panel comes back. The state is read at the end of the
    // wait, so the result is "False"; a state remembered from the start would give "True" and show
    // the label.
    userState("Form2", 0);
    advance(1000);
    EXPECT_EQ(S().MainMinimised, "False");
    EXPECT_FALSE(f.Label2->visible());
}

TEST_F(BackdropTest, PanelIsWatchedOnlyWhileItIsLoadedAndAnimating)
{
    Form18& f = backdrop();
    S().IconAnimating = "True";
    // Longer than the 1100 ms the watch needs to report, so the empty flag means that nothing was
    // read, not that it is too early.
    advance(2000);
    EXPECT_FALSE(loaded("Form2")) << "watching must not load the control panel";
    EXPECT_TRUE(S().MainMinimised.isEmpty());

    stillPanel();
    // Now the panel is loaded and minimised but not animating. MainMinimised must stay empty and
    // not become "False", since "False" would let the exit chain go on.
    S().IconAnimating = "False";
    userState("Form2", 1);
    advance(2000);
    EXPECT_TRUE(S().MainMinimised.isEmpty());
    EXPECT_FALSE(f.Label2->visible());
}

TEST_F(BackdropTest, RestoredBackdropAsksToGoAndNoMaximisesItAgain)
{
    Form1& s = start();
    Form18& f = backdrop();
    answer(No);
    userState("Form18", 0);
    advance(50);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Vuoi eliminare il sottofondo?\r\n\r\n");
    EXPECT_EQ(lastBox().title, "Sfondo");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(f.windowState(), 2);
    // Timer2 stays on after a No so that the next restore is noticed too. It does not ask again in
    // the meantime, because the window is maximised once more.
    EXPECT_TRUE(f.Timer2->enabled());
    EXPECT_TRUE(s.hasFocus());
    advance(1000);
    EXPECT_EQ(boxes().size(), 1u) << "asked once per restore";

    answer(Yes);
    userState("Form18", 0);
    advance(50);
    EXPECT_EQ(boxes().size(), 2u);
    // After Yes the backdrop is unloaded, so the test asks by name and no longer touches f. The
    // start window has to survive, and the last wait shows that no timer of the closed window asks
    // again.
    EXPECT_FALSE(loaded("Form18"));
    EXPECT_TRUE(loaded("Form1"));
    advance(2000);
    EXPECT_EQ(boxes().size(), 2u);
}

// No is a toggle that goes by the present state: with a picture it removes it, without one it
// loads Sfondo3.bmp. Label1's colour changes along, 0xE0FFFF without the picture and 0x800000 with
// it.
TEST_F(BackdropTest, DoubleClicksAnsweredNoRemoveThenReloadThePictureFromTheCurrentFolder)
{
    Form1& s = start();
    Form18& f = backdrop();
    files_->addProgramFile("immagini/Sfondo3.bmp", bitmap());
    const QString folder = files_->programFolder() + "/immagini";
    // The file is looked for in the current folder, not in the program folder, so the test has to
    // move there before the second double click.
    files_->setCurrentFolder(folder);
    // Activation sets BackdropActive to "True", so the "False" expected after the double click is
    // a real change.
    activate("Form18");

    answer(No);
    dblClick("Form18.Image1");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, pictureQuestion());
    EXPECT_EQ(lastBox().title, "Sottofondo");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(S().BackdropActive, "False");
    EXPECT_TRUE(f.Image1->picture().isEmpty());
    EXPECT_EQ(f.Label1->foreColor(), 0xE0FFFFu);
    EXPECT_TRUE(s.hasFocus());

    answer(No);
    dblClick("Form18.Image1");
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(QDir::cleanPath(f.Image1->picture()), QDir::cleanPath(folder + "/Sfondo3.bmp"));
    EXPECT_EQ(f.Label1->foreColor(), 0x800000u);
}

TEST_F(BackdropTest, MissingPictureFileShowsTheNoticeAndGoesOn)
{
    Form18& f = backdrop();
    answer(No);
    dblClick("Form18.Image1");
    answer(No);
    // The second double click opens two boxes, the question and then the error notice, so two
    // answers are given first. With the first question that makes three boxes.
    answer(OK);
    dblClick("Form18.Image1");
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(lastBox().text, "Si è verificato un errore durante la sostituzione dell'immagine.");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(f.Image1->picture().isEmpty());
    // The handler goes on past the failed step: the colour says shown.
    EXPECT_EQ(f.Label1->foreColor(), 0x800000u);
}

TEST_F(BackdropTest, PictureQuestionCancelLeavesThePictureAndYesGoesBackToTheProgramFolder)
{
    Form1& s = start();
    Form18& f = backdrop();
    answer(Cancel);
    dblClick("Form18.Image1");
    EXPECT_EQ(f.Image1->picture(), ":/pictures/backdrop/background.svg");
    EXPECT_EQ(f.Label1->foreColor(), 0x800000u);
    EXPECT_TRUE(s.hasFocus());

    // Yes, nothing having named a program folder: no change, no notice.
    const QString before = files_->currentFolder();
    answer(Yes);
    dblClick("Form18.Image1");
    EXPECT_TRUE(f.Timer5->enabled());
    EXPECT_EQ(files_->currentFolder(), before);
    EXPECT_EQ(f.Image1->picture(), ":/pictures/backdrop/background.svg");
    EXPECT_EQ(boxes().size(), 2u);

    const QString program = files_->programFolder() + "/prog";
    QDir().mkpath(program);
    // Yes sets both the drive and the folder. The trailing slash is part of the stored value, so
    // the paths are compared after cleanPath().
    S().ProgramFolder = program + "/";
    S().ProgramDrive = "C:";
    answer(Yes);
    dblClick("Form18.Image1");
    EXPECT_EQ(QDir::cleanPath(files_->currentFolder()), QDir::cleanPath(program));
    ASSERT_FALSE(files_->drivesSet.empty());
    EXPECT_EQ(files_->drivesSet.back(), "C:");
    EXPECT_EQ(boxes().size(), 3u);

    // A program folder that no longer exists: the notice.
    S().ProgramFolder = files_->programFolder() + "/gone/";
    answer(Yes);
    answer(OK);
    dblClick("Form18.Image1");
    // Three questions so far, then this question and its notice make five. The failed change
    // leaves the current folder where the previous Yes had put it.
    ASSERT_EQ(boxes().size(), 5u);
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(QDir::cleanPath(files_->currentFolder()), QDir::cleanPath(program));
}

TEST_F(BackdropTest, InfoPictureExplainsAndStopsTheChain)
{
    backdrop();
    S().MainMinimised = "False";
    activate("Form18");
    answer(OK);
    click("Form18.Image4");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Per visualizzare l'immagine iniziale del programma basta fare click sul sottofondo; "
                              "invece, per uscire premere sulla X.");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().title, "Vitalora");
    EXPECT_EQ(S().StartToFront, "Si");
    EXPECT_EQ(S().BackdropActive, "False");
    // MainMinimised is "False" here, so an untouched chain would have asked at 3100. The count
    // stays at one because the click cleared BackdropActive.
    advance(5000);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(BackdropTest, ExitPictureAsksAndNoActsAsAClickOnThePicture)
{
    backdrop();
    activate("Form18");
    answer(No);
    click("Form18.Image5");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma ?");
    EXPECT_EQ(lastBox().title, "Vitalora");
    EXPECT_EQ(lastBox().code, 36);
    // The No itself does not touch the flags. They change within the next 200 ms, the same delay a
    // click on one of the pictures has. Yes, further down, ends the program at once.
    EXPECT_EQ(S().BackdropActive, "True");
    advance(200);
    EXPECT_EQ(S().BackdropActive, "False");
    EXPECT_EQ(S().MainMinimised, "False");
    EXPECT_FALSE(ended());

    answer(Yes);
    click("Form18.Image5");
    EXPECT_TRUE(ended());
}

TEST_F(BackdropTest, CaptionLabelBringsBackTheStartWindowAndTheVersionWindowWithoutAboutText)
{
    Form18& f = backdrop();
    activate("Form18");
    // Guards the test's premise: the click has to load the start window itself, not just bring
    // forward one that was there.
    ASSERT_FALSE(loaded("Form1"));
    click("Form18.Label1");
    ASSERT_TRUE(loaded("Form1"));
    Form1& s = Forms::instance<Form1>();
    EXPECT_TRUE(s.visible());
    EXPECT_EQ(s.windowState(), 0);
    EXPECT_TRUE(s.hasFocus());
    // Unlike a click on a picture, the label has cleared both flags by the time the click returns,
    // with no time advanced.
    EXPECT_EQ(S().MainMinimised, "False");
    EXPECT_EQ(S().BackdropActive, "False");
    ASSERT_TRUE(loaded("Ver"));
    Ver& v = Forms::instance<Ver>();
    EXPECT_TRUE(v.visible());
    EXPECT_FALSE(v.Text1->visible());
    EXPECT_FALSE(v.Command1->visible());
    EXPECT_EQ(screen_->mousePointer(), 0);
    // Pointer 11 has to appear in the record of pointers set, while the current one is 0 again.
    // Checking the final value alone would not show that it was ever changed.
    EXPECT_NE(std::find(screen_->pointers.begin(), screen_->pointers.end(), 11), screen_->pointers.end());
    EXPECT_TRUE(f.loaded());
    expectNoBoxes();

    // A minimised start window comes back normal-sized.
    act([&] { s.setWindowState(1); });
    click("Form18.Label1");
    EXPECT_EQ(s.windowState(), 0);
    // One load in all: the second click reuses the minimised window, so whatever state it holds is
    // kept.
    EXPECT_EQ(s.loadCount(), 1);
}
