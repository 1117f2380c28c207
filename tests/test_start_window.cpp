// The start window: load, emblem, fit timer and size guard, questions, and
// the version window it opens.
#include "app/form1.h"
#include "app/openers.h"
#include "app/ver.h"
#include "kit.h"
#include "sight.h"

using namespace vt;
using namespace vt::app;
using namespace vt::test;

namespace {

// Shared base for the start window's tests. Tests that loop over cases call TearDown and SetUp
// themselves between cases, so that program state, queued answers and recorded boxes from one case
// cannot leak into the next.
class StartWindowTest : public VitaloraTest {
protected:
    // Loads and shows the window. The reference is good only until the window is unloaded, so
    // tests that unload it call this again.
    Form1& start() { return showForm<Form1>(); }
    // Which of the emblem frames Image50 to Image59 show.
    std::vector<int> shownFrames()
    {
        // Collected in ascending order, so comparing the result with a single number proves both
        // that this frame shows and that no other does.
        std::vector<int> out;
        for (int n = 50; n <= 59; ++n)
            if (visible(QStringLiteral("Form1.Image%1").arg(n)))
                out.push_back(n);
        return out;
    }
};

} // namespace

TEST_F(StartWindowTest, LoadFillsTheQuotationPanelsAndShowsTheBanner)
{
    // A value other than 0 is set first; otherwise the check for 0 below would pass even if the
    // load never reset the pointer.
    screen_->setMousePointer(11);
    start();
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(S().LineBreak, "\r\n");
    const QStringList augustine = caption("Form1.Label2").split("\r\n");
    // The caption begins with a line break, so the split yields an empty first entry: the
    // quotation takes entries 1 to 13 and the signature is entry 14. The Plato panel has the same
    // shape with 10 entries, its quotation in 1 to 8.
    ASSERT_EQ(augustine.size(), 15);
    EXPECT_EQ(augustine.first(), "");
    EXPECT_EQ(augustine[1], "\"O  Signore  Dio,");
    EXPECT_EQ(augustine[13], "sera.\"");
    EXPECT_EQ(augustine.last(), "(Sant'Agostino)");
    const QStringList plato = caption("Form1.Label3").split("\r\n");
    ASSERT_EQ(plato.size(), 10);
    EXPECT_EQ(plato[1], "\"Il male non può");
    EXPECT_EQ(plato[8], "ra mortale.\"");
    EXPECT_EQ(plato.last(), "(Platone)");
    EXPECT_TRUE(visible("Form1.Image19"));
    EXPECT_EQ(caption("Form1"), " Vitalora");
    expectNoBoxes();
}

TEST_F(StartWindowTest, PicturesAndPanelsCarryTheirTooltipsAndPointers)
{
    start();
    struct Case {
        const char* name;
        const char* tip;
        int pointer;
    };
    // An empty tip is asserted too, so a tooltip added to one of these controls fails the test
    // just as a changed one does.
    const Case cases[] = {
        {"Image1", "Fai click per uscire", 0},      {"Label4", "Avvia", 99},
        {"Image22", "Premere per iniziare", 0},     {"Label1", "", 0},
        {"Image21", "Presentazione", 99},           {"Label6", "", 0},
        {"Image25", "Consulta La Calzatura", 99},   {"Label5", "", 0},
        {"Image2", "Sezione disco dell'opera", 0},  {"Image24", "", 99},
        {"Image18", "Giornale tervaldo", 10},       {"Image17", "Info-Help", 99},
        {"Image28", "English version", 99},         {"Image5", "Versione del programma", 99},
        {"Label2", "Notizie su S.Agostino", 99},    {"Label3", "Notizie su Platone", 99},
        {"Label13", "", 0},                         {"Image19", "", 0},
        {"Image50", "", 10},                        {"Image52", "Fast", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Control* k = ctl(QStringLiteral("Form1.") + c.name);
        EXPECT_EQ(k->tooltip(), c.tip);
        EXPECT_EQ(k->mousePointer(), c.pointer);
    }
    for (int n = 50; n <= 59; ++n) {
        Image* e = as<Image>(QStringLiteral("Form1.Image%1").arg(n));
        EXPECT_FALSE(e->stretch());
        // The frames share one size, so the emblem does not change its extent as one frame
        // replaces another.
        EXPECT_EQ(QSize(e->width(), e->height()), QSize(675, 675));
    }
}

TEST_F(StartWindowTest, EmblemRunsForwardAndBackInEighteenSteps)
{
    start();
    // The frame shown after each 80 ms tick, steps 1 to 18, then step 1 again.
    const int expected[] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50};
    // Frame 50 already stands before any tick, and the first tick shows it again, so the first
    // visible change comes at the second tick.
    EXPECT_EQ(shownFrames(), std::vector<int>{50});
    for (int step = 0; step < 19; ++step) {
        advance(80);
        EXPECT_EQ(shownFrames(), std::vector<int>{expected[step]}) << "after tick " << step + 1;
    }
}

TEST_F(StartWindowTest, EmblemRestartsAtEachLoad)
{
    Form1& f = start();
    // Five ticks bring the emblem to frame 54. If the step count survived the unload, the single
    // tick after the second load would show 55 and not 50.
    advance(80 * 5);
    act([&] { f.unload(); });
    start();
    advance(80);
    EXPECT_EQ(shownFrames(), std::vector<int>{50});
}

TEST_F(StartWindowTest, WindowedModeIsEmptyUntilTheFirstFitTickThenFalse)
{
    start();
    // The value has three states that matter here: empty after the load, then false or true once
    // something has decided it. Code that reads it before the first fit tick meets the empty
    // state.
    EXPECT_TRUE(S().WindowedMode.isEmpty());
    advance(10);
    EXPECT_EQ(S().WindowedMode, false);
    // The value must be a real boolean, not a text; ContentsFromStart, by contrast, holds the text
    // "True".
    EXPECT_TRUE(S().WindowedMode.isText() == false);
}

TEST_F(StartWindowTest, LoadedAgainOnceTheWindowedModeIsOnItLeavesItOn)
{
    // The panel fitted itself for several windows; the tour then brings the start window back beside it.
    S().WindowedMode = true;
    // The mode was set before this load and lives outside the window, so neither the load nor the
    // many fit ticks in the next 500 ms may put it back to false.
    Form1& f = start();
    advance(500);
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_TRUE(f.Timer12->enabled()) << "it still fits itself when it grows too tall";
    act([&] { f.unload(); });
    // The counterpart: with the mode off before the load, the first fit tick leaves it off, so
    // what a reload keeps depends on the value it finds.
    S().WindowedMode = false;
    start();
    advance(10);
    EXPECT_EQ(S().WindowedMode, false);
}

TEST_F(StartWindowTest, MaximisedOnAScreenTallerThanTheLimitFitsOnce)
{
    // The limit is 9825 twips: a screen of exactly that height never trips it.
    struct Case {
        int screenHeight;
        bool fits;
    };
    for (Case c : {Case{9825, false}, Case{9826, true}, Case{11520, true}}) {
        SCOPED_TRACE(c.screenHeight);
        // A fresh fixture for each screen height, since a fit leaves the mode on and the box count
        // below must start at zero. The screen has to be set after SetUp and before the window
        // loads.
        TearDown();
        SetUp();
        setScreen(15360, c.screenHeight);
        Form1& f = start();
        // This first tick settles the mode to false, so the true checked after the maximise can
        // only come from the fit.
        advance(10);
        // The fit places the window by the size it has when it leaves the
        // maximised state: its normal size, as it is before the maximise.
        const int normalHeight = f.height(), normalWidth = f.width();
        userState("Form1", 2);
        advance(10);
        if (!c.fits) {
            // At exactly 9825 the comparison is not met: the window stays maximised, the mode
            // stays off and no notice appears.
            EXPECT_EQ(S().WindowedMode, false);
            EXPECT_EQ(f.windowState(), 2);
            expectNoBoxes();
            continue;
        }
        EXPECT_EQ(S().WindowedMode, true);
        EXPECT_EQ(f.windowState(), 0);
        // Top = screen height x 0.83 / 2 - height / 2.45, Left = screen width / 2 - width / 2,
        // with the size from before the fit; only then the fit's own size.
        EXPECT_EQ(f.top(), int(std::lround(c.screenHeight * 0.83 / 2 - normalHeight / 2.45)));
        EXPECT_EQ(f.left(), int(std::lround(15360 / 2.0 - normalWidth / 2.0)));
        EXPECT_EQ(f.height(), 9180);
        EXPECT_EQ(f.width(), 12100);
        EXPECT_TRUE(f.hasFocus());
        // The fit switches its own timer off, which is why it happens once and the second maximise
        // below is handled differently.
        EXPECT_FALSE(f.Timer12->enabled());
        expectNoBoxes();

        // A second maximise meets only the size guard.
        answer(OK);
        userState("Form1", 2);
        advance(10);
        EXPECT_EQ(f.windowState(), 0);
        // The guard sets a height of 9240, 60 twips more than the fit's 9180, so the height tells
        // which of the two acted.
        EXPECT_EQ(f.height(), 9240);
        EXPECT_EQ(f.width(), 12100);
        EXPECT_EQ(lastBox().title, "Dividi");
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_EQ(lastBox().text, "E' la dimensione massima, all'interno del programma è possibile scegliere se "
                                  "mantenere più finestre aperte sullo schermo.");
        EXPECT_EQ(S().WindowedMode, true);
        advance(100);
        EXPECT_EQ(boxes().size(), 1u) << "the guard is quiet once the window is small again";
    }
}

TEST_F(StartWindowTest, HelpAnsweredYesSetsWindowedModeUntilTheNextFitTick)
{
    start();
    advance(10);
    answer(Yes);
    click("Form1.Image17");
    EXPECT_EQ(lastBox().title, "Help integrato");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().text, "Vuoi consultare l'help del programma ?\r\n\r\n    *[Per visualizzare la presentazione "
                              "guidata utilizzare il pulsante in basso].\r\n");
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(S().ContentsFromStart, "True");
    // The window is not maximised, so the next fit tick writes false over the value the help
    // command has just set.
    advance(10);
    EXPECT_EQ(S().WindowedMode, false);
}

TEST_F(StartWindowTest, QuotationsAndTheHiddenHotSpotOpenTheContentsWindow)
{
    struct Case {
        const char* control;
        const char* page;       // the title the contents window shows
        bool throughOpener;     // windowed mode on, start flag set
    };
    // Label2 and Label3 go through the opener and Label13 does not. An empty page means that the
    // contents window shows no title and keeps Frame9 hidden.
    for (Case c : {Case{"Label2", "S. Agostino", true}, Case{"Label3", "", true}, Case{"Label13", "S. Agostino", false}}) {
        SCOPED_TRACE(c.control);
        TearDown();
        SetUp();
        start();
        advance(10);
        // The contents window is maximised beforehand so that the two routes differ visibly: the
        // opener returns it to state 0, while the direct route leaves it at 2.
        act([] { windowNamed("Form5").setWindowState(2); });
        click(QStringLiteral("Form1.") + c.control);
        EXPECT_TRUE(win("Form5").visible());
        EXPECT_EQ(caption("Form5.Label7"), c.page);
        // Tests the first character of the expected title, so an empty title expects the frame to
        // be hidden.
        EXPECT_EQ(visible("Form5.Frame9"), *c.page != 0);
        EXPECT_EQ(win("Form5").windowState(), c.throughOpener ? 0 : 2);
        EXPECT_EQ(S().ContentsFromStart, c.throughOpener ? "True" : "");
        EXPECT_EQ(S().WindowedMode, c.throughOpener);
        // The Plato quotation leads on to Plato's book, as the index's entry does.
        const bool plato = QString(c.control) == "Label3";
        // The loaded check comes first, so the window is asked for its visibility only when it is
        // loaded.
        EXPECT_EQ(loaded("Platone") && win("Platone").visible(), plato);
        advance(10);
        EXPECT_EQ(S().WindowedMode, false) << "the start window stays and its fit timer puts it back";
        EXPECT_TRUE(loaded("Form1"));
        expectNoBoxes();
    }
}

TEST_F(StartWindowTest, StartIconAndBothHotSpotsOpenThePanelWhichClosesTheStartWindow)
{
    for (const char* name : {"Image22", "Label4", "Label1"}) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        start();
        click(QStringLiteral("Form1.") + name);
        EXPECT_TRUE(win("Form2").visible());
        EXPECT_FALSE(loaded("Form1"));
        // Unlike after the quotations, the start window is gone here, and its fit timer with it,
        // so nothing of its own puts the mode back to false.
        EXPECT_EQ(S().WindowedMode, true);
        EXPECT_TRUE(lifecycle_->unhandled.empty());
    }
}

TEST_F(StartWindowTest, HelpExitAndEnglishAnsweredNoLeaveTheWindowAsItWas)
{
    start();
    advance(10);
    answer(No);
    click("Form1.Image17");
    answer(No);
    click("Form1.Image1");
    answer(No);
    click("Form1.Image28");
    // Each question takes one queued answer in click order, so box 0 is the help question, box 1
    // the exit and box 2 the English edition.
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[1].title, "Esci dallo start Vitalora");
    EXPECT_EQ(boxes()[1].text, "Vuoi uscire dal programma?   ");
    EXPECT_EQ(boxes()[2].title, "English version");
    EXPECT_EQ(boxes()[2].code, 68);
    EXPECT_EQ(S().EditionSwitch, 1);
    EXPECT_EQ(S().ContentsFromStart, "");
    EXPECT_FALSE(ended());
    EXPECT_TRUE(loaded("Form1"));
    EXPECT_TRUE(programs_->started.empty());
}

TEST_F(StartWindowTest, ExitAnsweredYesEndsAtOnce)
{
    start();
    answer(Yes);
    click("Form1.Image1");
    EXPECT_TRUE(ended());
    // Lets any timer still running fire after the end; the count stays at one, the exit question
    // itself.
    advance(1000);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(StartWindowTest, EnglishEditionStartsAndThisOneEnds)
{
    // The program has to be listed as available before the click; the next test leaves this out to
    // get the failing start.
    programs_->available.insert("TrellinEng.exe");
    start();
    answer(Yes);
    click("Form1.Image28");
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_EQ(programs_->started[0], std::make_pair(QString("TrellinEng.exe"), 1));
    EXPECT_EQ(S().EditionSwitch, 0);
    EXPECT_TRUE(ended());
}

TEST_F(StartWindowTest, EnglishEditionMissingWarnsAndKeepsRunning)
{
    start();
    answer(Yes);
    // Two answers are needed: Yes for the question, then OK for the warning that the start failed.
    answer(OK);
    click("Form1.Image28");
    EXPECT_EQ(lastBox().title, "English");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().text, "Has taken place an error during the loading of the file TrellinEng.exe.");
    // The switch goes to 0 only when the other edition really starts; after a failure it is 1
    // again or still, and this edition goes on.
    EXPECT_EQ(S().EditionSwitch, 1);
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(loaded("Form1"));
}

TEST_F(StartWindowTest, AFailingLoadStepShowsTheWindowAndTheNoticeAndGoesOn)
{
    // A current folder that cannot be read makes the load's second step fail.
    struct BrokenFiles : TempFiles {
        QString currentFolder() override { throw Failure("no folder"); }
    };
    auto broken = std::make_shared<BrokenFiles>();
    // Replaced before the window is first asked for, since the folder is read during the load.
    sys().files = broken;
    answer(OK);
    // The window is only loaded here, never shown by the test, so its being visible afterwards is
    // the work of the load itself.
    act([] { form<Form1>(); });
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().text, "Si è verificato un errore nell'avvio del programma.");
    EXPECT_TRUE(visible("Form1"));
    EXPECT_EQ(S().LineBreak, "\r\n") << "the later steps ran";
    EXPECT_TRUE(visible("Form1.Image19"));
}

TEST_F(StartWindowTest, VersionCommandShowsTheProgramsAboutWindow)
{
    setScreen(15360, 11520);
    start();
    click("Form1.Image5");
    Ver& v = form<Ver>();
    EXPECT_TRUE(v.visible());
    EXPECT_TRUE(v.hasFocus());
    EXPECT_EQ(v.caption(), "  Versione");
    EXPECT_TRUE(visible("Ver.Text1"));
    EXPECT_TRUE(visible("Ver.Command1"));
    EXPECT_TRUE(visible("Ver.Image1"));
    for (int n = 2; n <= 5; ++n)
        EXPECT_FALSE(visible(QStringLiteral("Ver.Image%1").arg(n)));
    EXPECT_EQ(caption("Ver.Label6"), "Versione 3.0 del Gennaio 2024");
    EXPECT_EQ(caption("Ver.Label7"), " Ver.\r\n3.0\r\n2024");
    EXPECT_EQ(v.top(), int(std::lround(11520 * 0.52 - v.height() / 1.8)));
    // 15360 / 1.53 - 5760 is about 4279.2, so the window's left edge is expected at 4279 twips.
    EXPECT_EQ(v.left(), int(std::lround(15360 / 1.53 - 5760)));
    const QString about = text("Ver.Text1");
    EXPECT_TRUE(about.contains("\r\n\r\nL'applicazione è dedicata al terzo millennio e basata su criteri innovativi"));
    EXPECT_TRUE(about.contains("I consigli contenuti nell'opera sono rivolti a persone  in buone  condizioni  "
                               "psicofisiche, l'autore non si assume alcuna responsabilità riguardo al cattivo uso dei "
                               "suggerimenti proposti.\r\n\r\n(Per maggiori informazioni leggere i contenuti dell'opera)."
                               "\r\n\r\n" +
                               QString(47, '_')));
    click("Ver.Command1");
    EXPECT_FALSE(loaded("Ver"));
}

// At their design size both windows show every picture and text whole, the
// disc painting's frame and the web and mail addresses under the lower rule.
TEST_F(StartWindowTest, TheStartAndVersionWindowsShowWhatTheyHoldWhole)
{
    start();
    act([] { ShowVersionWindow(); });
    const char* shown[] = {"Form1.Image2",  "Form1.Image22", "Form1.Image21", "Form1.Image25", "Form1.Label2",
                           "Form1.Label3",  "Ver.Label4",    "Ver.Label2",    "Ver.Label5",    "Ver.Label3",
                           "Ver.Label6",    "Ver.Command1",  "Ver.Text1"};
    for (const char* name : shown) {
        SCOPED_TRACE(name);
        Control& c = *ctl(name);
        EXPECT_TRUE(insideClient(c)) << "at " << boxInClient(c).right() << "," << boxInClient(c).bottom() << " of "
                                     << c.form().client()->width() << "x" << c.form().client()->height();
    }
    // Lying inside the client area does not rule out being covered by another control, so the two
    // address labels are also checked for that.
    EXPECT_TRUE(onTop(*ctl("Ver.Label2")));
    EXPECT_TRUE(onTop(*ctl("Ver.Label3")));
}

TEST_F(StartWindowTest, VersionWindowShownWithoutTheProcedureHasNoTextNorOk)
{
    // Showing the window directly skips ShowVersionWindow, the step that brings up the text and
    // the OK button.
    act([] {
        form<Ver>().show();
    });
    EXPECT_FALSE(visible("Ver.Text1"));
    EXPECT_FALSE(visible("Ver.Command1"));
    EXPECT_EQ(ctl("Ver.Text1")->mousePointer(), 1) << "the arrow";
    advance(500);
    EXPECT_TRUE(win("Ver").hasFocus()) << "it takes the focus once, half a second after loading";
}

TEST_F(StartWindowTest, AnotherPartsTextInTheVersionWindowLastsUntilItCloses)
{
    act([] {
        Ver& v = form<Ver>();
        v.Image1->setVisible(false);
        v.Image2->setVisible(true);
        v.Text1->setText("Il giornale");
        // The window is loaded and altered before this call, which must then show it with the
        // other part's picture and text left in place.
        ShowVersionWindow();
    });
    act([] {
        // Moved off its computed place, so that a second call that positioned the window afresh
        // would be noticed in the left edge.
        form<Ver>().move(100, 200);
        form<Ver>().Text1->setText("Altro testo");
        ShowVersionWindow();
    });
    Ver& v = form<Ver>();
    EXPECT_EQ(v.loadCount(), 1) << "a second call does not load it again";
    EXPECT_EQ(v.left(), 100);
    EXPECT_EQ(text("Ver.Text1"), "Altro testo");
    EXPECT_TRUE(visible("Ver.Image2"));
}
