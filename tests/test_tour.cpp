// The presentation bar: its first opening and reload on the manual clock,
// the growth, the walk through the opening steps and back, the chapter index
// and its jumps, the exit button, the names the step data reaches, and the
// last chapters: disc, archives, help, book and the end of the tour.
#include "app/form1.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "disc/disc_texts_content.h"
#include "disc/form14.h"
#include "aim.h"
#include "kit.h"
#include "sections/form10.h"
#include "tour/mdiform1.h"
#include "platform/data.h"
#include "platform/real_services.h"
#include <QApplication>
#include <QFile>
#include <QTest>
#include <set>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vt;
using namespace vt::test;
using vt::tour::MDIForm1;

namespace {

// The captions are compared raw, with the ampersand that marks the access key, so these strings
// must keep it.
const QString Forward = "&Avanti>";
const QString Back = "<&Indietro";
// Used both to build the expected texts and to split the shown ones; a text that used a bare line
// feed would come out as a single paragraph.
const QString CRLF = "\r\n";

// The welcome page's text, short (load, back from the tour) or long (first opening), its line ends set by hand.
QString welcome(bool longForm)
{
    // The opening line is common to both forms, with its two blanks before the quoted name. The
    // short form then has two more lines, as its first two literals join into one, while the long
    // form has three.
    const QStringList first{"Benvenuti alla visione dell'opera  \"Vitalora\", ..e complimenti per la scelta!"};
    if (!longForm)
        return (first + QStringList{"Questo programma multimediale, aiuta a trovare benessere, allenando in modo globale "
                                    "l'individuo. (l'autore non si assume alcuna re-",
                                    "sponsabilità per il cattivo uso dei consigli proposti)."})
            .join(CRLF);
    // The hyphens at the line ends belong to the text, since the breaks are set by hand: "glo-"
    // continues with "bale" on the next line. Rewrapping these literals would change the expected
    // caption.
    return (first + QStringList{"Questo programma multimediale, aiuta a trovare benessere e serenità, allenando in modo glo-",
                                "bale l'individuo (l'autore non si assume alcuna re-",
                                "sponsabilità per il cattivo uso dei consigli proposti)."})
        .join(CRLF);
}

// A step's guide text: its paragraphs by their opening words ("" for an empty one), and its last words.
struct Guide {
    // One entry per paragraph, so the size of the list is also the expected number of paragraphs,
    // empty ones included. Step 7 has three entries, the middle one empty.
    std::vector<const char*> openings;
    // Compared with the end of the whole text, so together with the openings it would catch a last
    // paragraph that is cut short.
    const char* ending;
};

// Checks a guide text without repeating it in full: the number of paragraphs, how each begins and
// how the whole ends. A change in the middle of a long paragraph goes unnoticed.
void expectGuide(const QString& text, const Guide& g)
{
    const QStringList paragraphs = text.split(CRLF);
    // Fatal, because the loop indexes the openings by paragraph. It leaves this function only; the
    // calling test runs on.
    ASSERT_EQ(paragraphs.size(), qsizetype(g.openings.size())) << qPrintable(text);
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // An empty opening needs its own branch: startsWith with an empty string is true of any
        // text, so a paragraph with words would pass where an empty line is expected.
        const QString opening = QString::fromUtf8(g.openings[size_t(i)]);
        if (opening.isEmpty())
            EXPECT_EQ(paragraphs[i], "") << i;
        else
            EXPECT_TRUE(paragraphs[i].startsWith(opening)) << qPrintable(paragraphs[i]);
    }
    EXPECT_TRUE(text.endsWith(QString::fromUtf8(g.ending))) << qPrintable(text);
}

// The common ground of the tour tests. The clock moves only through advance, so a test can stop
// between two timer ticks and look at a state the user sees for a few milliseconds. Places and
// sizes are in the units of the forms, not in pixels.
class TourTest : public VitaloraTest {
protected:
    MDIForm1& bar() { return Forms::instance<MDIForm1>(); }
    // The start window's icon: enabling Timer3 loads the bar, which then opens.
    void open(int screenWidth = 19200, int screenHeight = 15360)
    {
        // From the start window, by default on a screen where the windows fit as normal windows.
        setScreen(screenWidth, screenHeight);
        // The order counts: the screen size is set before a window is shown, the start window gets
        // its 100 ms, and then Timer3 starts the bar. The 1500 ms at the end cover the opening,
        // whose placing alone takes about half a second.
        showForm<app::Form1>();
        advance(100);
        act([] { form<MDIForm1>().Timer3->setEnabled(true); });
        advance(1500);
    }
    QString button(int n) { return QString("MDIForm1.Command%1").arg(n); }
    // Looks at Command1 to Command60, the step buttons, so the index, install and options buttons
    // from 61 on do not appear in the result. The numbers come out ascending, so back() is the
    // forward button.
    std::vector<int> visibleButtons()
    {
        std::vector<int> out;
        for (int n = 1; n <= 60; ++n)
            if (visible(button(n)))
                out.push_back(n);
        return out;
    }
    // Takes width before height, while the size table of the growth test lists height first.
    void expectPlace(int left, int top, int width, int height)
    {
        EXPECT_EQ(bar().left(), left);
        EXPECT_EQ(bar().top(), top);
        EXPECT_EQ(bar().width(), width);
        EXPECT_EQ(bar().height(), height);
    }
};

// The state after the first opening, which other tests start from: the long welcome, Check3 ticked
// and the bar low on the right. ReopenTourReloadsWithTheShortWelcomeAtTheUsualPlace checks the
// opposite of each after a reload.
TEST_F(TourTest, FirstOpeningEndsLowRightWithTheLongWelcome)
{
    open();
    expectPlace(6880, 5000, 5050, 3540);
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(caption("MDIForm1"), "Presentazione");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Presentazione dell'opera");
    EXPECT_EQ(caption("MDIForm1.Label3"), welcome(true));
    EXPECT_TRUE(caption("MDIForm1.Label3").startsWith("Benvenuti alla visione dell'opera  \"Vitalora\", ..e complimenti"));
    EXPECT_TRUE(visible("MDIForm1.Label4"));
    EXPECT_EQ(caption("MDIForm1.Label4"), "Per procedere premere Avanti oppure Indice..");
    for (const char* link : {"MDIForm1.Label24", "MDIForm1.Label31", "MDIForm1.Label32", "MDIForm1.Image28"})
        EXPECT_TRUE(visible(link)) << link;
    // This tick is what keeps the bar at left 6880 during the later steps.
    EXPECT_EQ(as<CheckBox>("MDIForm1.Check3")->value(), 1);
    // On the welcome page Command1 is the exit button. From step 2 on the same button is the way
    // back to this page, so its caption has to change with the step.
    EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption("MDIForm1.Command1"), "&Esci");
    EXPECT_EQ(caption("MDIForm1.Command2"), Forward);
    EXPECT_EQ(caption("MDIForm1.Command61"), "In&dice");
    EXPECT_EQ(caption("MDIForm1.Command62"), "&Installa..");
    // The growth ends on its fourth tick and leaves the counter there, which is where the growth
    // test picks it up.
    EXPECT_EQ(S().BlinkStep.toLong(), 4);
    EXPECT_TRUE(S().SkipHints.toBool());
}

// Loads the bar without the start window and stops the clock at 300, 500 and 520 ms, to see stages
// that open() runs past.
TEST_F(TourTest, OpeningPassesThroughTheSmallBarFarRight)
{
    act([] { form<MDIForm1>().Timer3->setEnabled(true); });
    advance(300); // Timer4, Timer1 (and Timer4 again) have run, then Timer3
    // A bar of 600 by 200 far to the right is a passing stage; its text is already the long
    // welcome, before the bar has grown enough to show it.
    expectPlace(14100, 7980, 600, 200);
    EXPECT_EQ(caption("MDIForm1.Label3"), welcome(true));
    advance(200); // Timer1: small again
    EXPECT_EQ(bar().height(), 200);
    advance(20); // Timer4: placed low right, growth starts
    // Just the place is checked at this moment, because the growth has started and the size
    // changes from tick to tick.
    EXPECT_EQ(bar().left(), 6880);
    EXPECT_EQ(bar().top(), 5000);
}

// The first opening must be over before the reload, so that what is seen comes from the reload:
// left goes from 6880 to 2940, the text from the long to the short welcome and Check3 from 1 to 0.
TEST_F(TourTest, ReopenTourReloadsWithTheShortWelcomeAtTheUsualPlace)
{
    open();
    S().TourParked = true;
    act([] { app::ReopenTour(); });
    advance(1500);
    expectPlace(2940, 1060, 5050, 3540);
    EXPECT_EQ(caption("MDIForm1.Label3"), welcome(false));
    EXPECT_EQ(as<CheckBox>("MDIForm1.Check3")->value(), 0);
}

// Starts the growth a second time on a bar that is already full size. The counter goes from 4 to
// 5, which wraps to 1, and the first tick therefore shrinks the bar to 2540 by 3050 before it
// grows again to 3540 by 5050.
TEST_F(TourTest, GrowthTakesFourTicksAndBlinkStepWrapsFromFiveToOne)
{
    open();
    // The table below holds only from this starting value; with another one, every row would be
    // off by some ticks.
    ASSERT_EQ(S().BlinkStep.toLong(), 4);
    act([this] { bar().Timer5->setEnabled(true); });
    // Each row is the counter, the height and the width after one tick of 10 ms.
    const int sizes[][3] = {{1, 2540, 3050}, {2, 2840, 3450}, {3, 3040, 4250}, {4, 3540, 5050}};
    for (const auto& s : sizes) {
        advance(10);
        EXPECT_EQ(S().BlinkStep.toLong(), s[0]);
        EXPECT_EQ(bar().height(), s[1]);
        EXPECT_EQ(bar().width(), s[2]);
    }
    // The timer switches itself off after the last size; left running it would go round again and
    // the bar would pulse.
    EXPECT_FALSE(bar().Timer5->enabled());
}

// On a maximised bar the timer has to stop too, and the window state has to stay 2, so that
// opening the index during the growth does not leave it at a size meant for the small bar.
TEST_F(TourTest, GrowthStopsOnAMaximisedBar)
{
    open();
    act([this] {
        bar().setWindowState(2);
        bar().Timer5->setEnabled(true);
    });
    advance(50);
    EXPECT_FALSE(bar().Timer5->enabled());
    EXPECT_EQ(bar().windowState(), 2);
}

// A step as the user finds it on arrival. The button that leads to a step bears the step's number,
// so Command5 is the forward button of step 4 and the back button of step 6.
struct StepRow {
    int step;
    const char* title;
    // The two step buttons left visible, in each row the step's number less one and plus one.
    int back, forward;
    Guide guide;
};

// In walking order, with step 2 at index 0, because the test clicks its way through the rows one
// after the other.
const StepRow Walk[] = {
    {2, "Premessa", 1, 3,
     {{"Nell'applicazione è prevista la stretta connessione delle componenti Vitalora, e la necessità di allenarle"},
      "argomenti filosofici, medici, sportivi, psicologici, teologici e musicali)."}},
    {3, "Inizio della presentazione", 2, 4,
     {{"Per stimolare la crescita interiore, sono presenti ai lati dello schermo delle massime di grandi menti"},
      "basterà cliccare sulla sua icona nella barra delle applicazioni in basso)."}},
    {4, "Massime", 3, 5,
     {{"Leggere le massime, la vita e le opere di grandi menti del passato stimola il ragionamento",
       "L'approfondimento dei temi trattati"},
      "è lasciato all'iniziativa individuale."}},
    {5, "Inizio", 4, 6,
     {{"Questa videata è il Pannello di controllo del programma; cliccando sulle icone al centro dello schermo"},
      "e si potrà anche inserire la scansione di una foto personale)."}},
    {6, "Inizio", 5, 7,
     {{"Premendo sui tasti funzione da F3 a F9 (o aprendo il menu dell'Help), sarà possibile",
       "Le tesi descritte sono sostenute con il contributo di brani di grandi menti dell'umanità.",
       "[N.B. La finestra della presentazione"},
      "si può richiamare con l'apposita icona in basso.]"}},
    {7, "Inizio", 6, 8,
     {{"Per cominciare con la giusta predisposizione l'applicazione", "", "(Cliccando sulla freccia obliqua"},
      "ed andare al punto fondamentale della sezione)."}},
    {8, "Introduzione", 7, 9,
     {{"Questa sezione del capitolo Inizio, guida alla comprensione dei concetti del programma",
       "Cliccando sull'immagine raffigurata (oppure utilizzando il comando Apri nel menu File)"},
      "sarà possibile inserire una qualsiasi foto digitalizzata."}},
    {9, "Introduzione", 8, 10,
     {{"In questo punto del paragrafo saranno date delle spiegazioni", "",
       "N.B. L'applicazione è rivolta a persone adulte ed in buone condizioni di salute psicofisica"},
      "riguardo al cattivo uso dei consigli proposti."}},
    {10, "Introduzione", 9, 11,
     {{"Premendo sui tasti funzione da F3 a F9 (o aprendo il relativo menu dell'Help)",
       "Ad esempio, in questo caso si avranno delle informazioni sugli obiettivi del programma"},
      "un articolo di approfondimento sul giornale tervaldo su Internet o non in linea."}},
};

// Each step is checked twice, once reached from the step before and once from the step after, with
// the same expectations. What a step shows on the bar must not depend on the direction the user
// came from.
TEST_F(TourTest, WalkForwardToStepTenAndBackToTheWelcomePage)
{
    open();
    // The captions and places of both buttons are checked every time, since one button serves as
    // forward from one neighbour and back from the other: it has to move between 3600 and 120 and
    // change its caption.
    auto check = [&](const StepRow& r) {
        SCOPED_TRACE(r.step);
        EXPECT_EQ(caption("MDIForm1.Label2"), r.title);
        EXPECT_EQ(visibleButtons(), (std::vector<int>{r.back, r.forward}));
        EXPECT_EQ(caption(button(r.back)), Back);
        EXPECT_EQ(as<CommandButton>(button(r.back))->left(), 120);
        EXPECT_EQ(caption(button(r.forward)), Forward);
        EXPECT_EQ(as<CommandButton>(button(r.forward))->left(), 3600);
        EXPECT_TRUE(bar().visible());
        EXPECT_EQ(bar().width(), 5050);
        EXPECT_EQ(bar().left(), 6880); // "In basso" stays ticked from the first opening
        EXPECT_FALSE(visible("MDIForm1.Label4"));
        expectGuide(caption("MDIForm1.Label3"), r.guide);
    };
    for (const StepRow& r : Walk) {
        // Clicks the button numbered like the step to be reached, which is the forward button of
        // the step before. The 1500 ms let the bar disappear, the windows change and the bar come
        // back.
        click(button(r.step));
        advance(1500);
        check(r);
        // What the steps do to the other windows is checked on the way forward only; the walk back
        // repeats just the checks on the bar.
        switch (r.step) {
        case 2:
            EXPECT_TRUE(visible("Form1"));
            EXPECT_FALSE(visible("MDIForm1.Label24"));
            EXPECT_EQ(S().MusicState.toText(), "stp");
            break;
        case 3:
            EXPECT_TRUE(visible("Form18"));
            break;
        case 4:
            EXPECT_TRUE(visible("Form5"));
            EXPECT_TRUE(visible("Form5.Frame9"));
            break;
        case 5:
            EXPECT_TRUE(loaded("Form2"));
            // Step 4 opened the contents window for the maxims; step 5 has to close it as it
            // brings the control panel.
            EXPECT_FALSE(loaded("Form5"));
            break;
        case 6:
            EXPECT_EQ(caption("Form2.Label27"), "Finalità");
            EXPECT_TRUE(visible("Form2.Frame3"));
            EXPECT_TRUE(caption("Form2.Label28").startsWith("Lo scopo principale dell'opera è quello di realizzare"));
            EXPECT_TRUE(visible("Form2.Image44"));
            break;
        case 7:
            EXPECT_EQ(caption("Form2.Label29"), "Qual è il tuo problema?");
            EXPECT_EQ(caption("Form2.Label10"), "  Sei Triste (a)    Solo (b)    Stanco (c)?");
            EXPECT_TRUE(visible("Form2.Picture4"));
            // Hidden together with the appearance of Picture4, and expected back at step 8, so the
            // two steps have to be changed together.
            EXPECT_FALSE(visible("Form2.Image14"));
            break;
        case 8:
            EXPECT_TRUE(loaded("Form3"));
            EXPECT_FALSE(visible("Form3.Frame4"));
            EXPECT_TRUE(visible("Form2.Image14"));
            EXPECT_EQ(caption("Form2.Label25"), "Inizio");
            break;
        case 9:
            EXPECT_TRUE(visible("Form3.Frame4"));
            EXPECT_EQ(caption("Form3.Label15"), "Introduzione  ");
            EXPECT_TRUE(caption("Form3.Label16").startsWith("Benvenuto in Vitalora."));
            EXPECT_TRUE(caption("Form3.Label16").endsWith("la Pazienza è tutto.\" (Rilke)."));
            break;
        case 10:
            EXPECT_EQ(caption("Form3.Label5"), "Tervaldo");
            EXPECT_EQ(as<Label>("Form3.Label5")->backColor(), 0x00C0FFFFu);
            EXPECT_TRUE(caption("Form3.Label1").startsWith("Esercitare  in egual misura il corpo"));
            EXPECT_TRUE(caption("Form3.Label1").endsWith("Sei convinto della stretta connessione di queste componenti?"));
            EXPECT_FALSE(visible("Form3.Frame4"));
            break;
        }
    }
    // Starts at step 9, the last row but one, because the bar already stands on step 10: nine rows
    // give index 7 first, down to index 0 for step 2.
    for (int i = int(std::size(Walk)) - 2; i >= 0; --i) {
        click(button(Walk[i].step));
        advance(1500);
        check(Walk[i]);
    }
    // Coming from step 2 this button means back, so no exit question appears. On the page it leads
    // to, the same button is the exit again.
    click("MDIForm1.Command1");
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Presentazione dell'opera");
    // The long welcome belongs to the first opening; a return from the tour shows the short one,
    // though the bar has not been reloaded.
    EXPECT_EQ(caption("MDIForm1.Label3"), welcome(false));
    EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption("MDIForm1.Command1"), "&Esci");
    EXPECT_EQ(caption("MDIForm1.Command2"), Forward);
    EXPECT_EQ(as<CommandButton>("MDIForm1.Command2")->left(), 3600);
    EXPECT_TRUE(visible("MDIForm1.Label4"));
    EXPECT_TRUE(visible("MDIForm1.Label24"));
}

TEST_F(TourTest, WalkingForwardAndBackOverEveryStepAsksNothing)
{
    // Step 4 brings the start window back beside a control panel that has fitted itself for several
    // windows (or stays maximised on a small screen): no step asks about the smaller edition or the
    // split screen, however long the user stays. A box nobody scripted would fail the test as well.
    const QSize screens[] = {{19200, 15360}, {15360, 11520}, {15360, 9000}};
    for (const QSize& screen : screens) {
        SCOPED_TRACE(screen.height());
        // The test framework calls these once per test, so they are repeated by hand to give every
        // screen size a world of its own, with no boxes or windows left from the size before.
        TearDown();
        SetUp();
        open(screen.width(), screen.height());
        // Goes as far as step 58, from where the way back begins; the end of the tour has its own
        // tests.
        for (int n = 2; n <= 58; ++n) {
            click(button(n));
            advance(1500);
        }
        for (int n = 57; n >= 2; --n) {
            click(button(n));
            // At steps 4 and 5 the user stays ten times as long, so that a question asked by a
            // slow timer has time to appear.
            advance(n == 4 || n == 5 ? 15000 : 1500);
            EXPECT_EQ(visibleButtons(), (std::vector<int>{n - 1, n + 1})) << n;
        }
        click("MDIForm1.Command1");
        advance(1500);
        // The chapter "Inizio", then back to the maxims beside the panel it opened.
        click("MDIForm1.Command61");
        // Enters step 5 by a jump instead of the walk, then goes back to step 4, because the
        // control panel has then been opened by another route.
        click("MDIForm1.Label8");
        advance(1500);
        click(button(4));
        advance(15000);
        EXPECT_EQ(caption("MDIForm1.Label2"), "Massime");
        EXPECT_TRUE(visible("Form1"));
        EXPECT_TRUE(loaded("Form2"));
        // Lists each box with its title and text, so a failure tells which question was asked and
        // not merely that there was one.
        for (const Box& b : boxes())
            ADD_FAILURE() << "asked: " << qPrintable(b.title) << ": " << qPrintable(b.text);
    }
}

// At most steps of these tests the exact moment of the bar's return does not matter; here it has
// to be away still at 600 ms and back at 800 ms, which leaves the control panel uncovered for a
// while.
TEST_F(TourTest, StepSixBringsTheBarBackLater)
{
    open();
    for (int n : {2, 3, 4, 5}) {
        click(button(n));
        advance(1500);
    }
    click(button(6));
    advance(600);
    EXPECT_FALSE(bar().visible());
    advance(200);
    EXPECT_TRUE(bar().visible());
}

// Each answer is given before the click, because the box opens and is answered within it. The No
// comes first, as after a Yes the program has ended and there would be nothing left to refuse.
TEST_F(TourTest, ExitAsksAndEndsOnlyOnYes)
{
    open();
    answer(No);
    click("MDIForm1.Command1");
    EXPECT_FALSE(ended());
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
    EXPECT_EQ(lastBox().code, 36);
    answer(Yes);
    click("MDIForm1.Command1");
    EXPECT_TRUE(ended());
}

struct JumpRow {
    const char* label;
    // The step the chapter opens on, which is also the text stored in TourChapter and the number
    // that splits the buttons into back and forward.
    int first;
};
// Sorted by step, not by label: Label17 leads to 38 and Label16 to 44. The key test at every jump
// uses the same rows.
const JumpRow Jumps[] = {{"Label8", 5},   {"Label9", 8},   {"Label10", 11}, {"Label11", 17},
                         {"Label12", 21}, {"Label13", 25}, {"Label14", 29}, {"Label15", 33},
                         {"Label17", 38}, {"Label16", 44}, {"Label22", 50}, {"Label18", 57}};

// Every jump starts from where the previous one ended, not from a new bar, so a chapter also has
// to clear away what the one before it left open.
TEST_F(TourTest, EachChapterJumpsToItsFirstStepWithBackButtonsBehind)
{
    open();
    for (const JumpRow& j : Jumps) {
        SCOPED_TRACE(j.label);
        click("MDIForm1.Command61");
        // The index is the bar itself, maximised, with the step panel Picture2 hidden; after the
        // jump both have to return to how they were.
        EXPECT_EQ(bar().windowState(), 2);
        EXPECT_FALSE(visible("MDIForm1.Picture2"));
        click(QString("MDIForm1.") + j.label);
        // The chapter number and the buttons are checked before the clock moves, so they are set
        // by the click itself and not by a later timer.
        EXPECT_EQ(S().TourChapter.toText(), QString::number(j.first));
        EXPECT_EQ(visibleButtons(), (std::vector<int>{j.first - 1, j.first + 1}));
        // A jump skips the steps that would have set these captions one by one, so it has to set
        // them all. For "Label10", with step 11, buttons 2 to 11 read back and 12 to 60 forward;
        // 10 and 12 are the visible ones.
        for (int k = 2; k <= 60; ++k)
            EXPECT_EQ(caption(button(k)), k <= j.first ? Back : Forward) << k;
        advance(1500);
        EXPECT_EQ(bar().windowState(), 0);
        EXPECT_TRUE(visible("MDIForm1.Picture2"));
        // A jump closes the start window and brings the control panel, whichever chapter is
        // chosen; ContentsFromStart is the exception tested further down.
        EXPECT_FALSE(loaded("Form1"));
        EXPECT_TRUE(loaded("Form2"));
    }
}


// The jump to step 5 turned Command2 to Command5 into back buttons. Walking back from there has to
// turn them round one at a time.
TEST_F(TourTest, FromInizioTheUserWalksBackToThePremise)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label8");
    advance(1500);
    for (int n : {4, 3, 2}) {
        click(button(n));
        advance(1500);
        EXPECT_EQ(visibleButtons(), (std::vector<int>{n - 1, n + 1})) << n;
        // On arrival at step 4, for instance, Command5 has just been used as a way back and must
        // now read forward.
        EXPECT_EQ(caption(button(n + 1)), Forward);
    }
    EXPECT_EQ(caption("MDIForm1.Label2"), "Premessa");
    EXPECT_TRUE(visible("Form1"));
}

TEST_F(TourTest, ChapterJumpResetsThePanelHeadingOnlyOncePerRun)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label8");
    advance(1500);
    EXPECT_TRUE(bar().PanelResetDone);
    EXPECT_EQ(caption("Form2.Label9"), "Pannello di controllo");
    // The runs of 15, 12 and 10 blanks belong to the heading, so they are spelled out by count
    // here.
    EXPECT_EQ(caption("Form2.Label15"), " Vitalora" + QString(15, ' ') + "-" + QString(12, ' ') + "-" + QString(10, ' '));
    EXPECT_FALSE(visible("Form2.Text1"));
    // A mark by hand: a second reset would write the usual heading over it, so finding it at the
    // end proves that none took place.
    as<Label>("Form2.Label9")->setCaption("altro");
    // The flag outlives the bar's unload.
    act([] { unloadForm<MDIForm1>(); });
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label10");
    // The bar has been unloaded and opened anew in between, and yet the jump leaves the panel's
    // heading alone.
    EXPECT_EQ(caption("Form2.Label9"), "altro");
}

// With this flag set, the start window survives a jump that would otherwise close it, and the
// panel's reset is neither done nor marked as done.
TEST_F(TourTest, ContentsFromStartKeepsTheStartWindowOnAJump)
{
    open();
    // The flag is kept as the text "True", not as a truth value.
    S().ContentsFromStart = "True";
    act([] { formNamed("Form1").show(); });
    click("MDIForm1.Command61");
    click("MDIForm1.Label10");
    EXPECT_TRUE(loaded("Form1"));
    EXPECT_FALSE(bar().PanelResetDone);
}

// Opens Form4 beside the bar before the jump, and expects it gone as soon as the click returns.
TEST_F(TourTest, AJumpWithTheOptionsOpenRunsThePremiseFirst)
{
    open();
    act([this] { bar().Label6->setVisible(true); });
    act([] { formNamed("Form4").show(); });
    click("MDIForm1.Command61");
    click("MDIForm1.Label9");
    EXPECT_FALSE(loaded("Form4"));
    // Whatever runs before the jump, the bar has to end on the chapter that was clicked: step 8,
    // between buttons 7 and 9, and not on a step of the way there.
    EXPECT_EQ(S().TourChapter.toText(), "8");
    EXPECT_EQ(visibleButtons(), (std::vector<int>{7, 9}));
}

// The bar shows the step panel and nothing else; the maximised window shows
// every control of the index whole.
TEST_F(TourTest, BarShowsItsPanelAndTheIndexShowsWhole)
{
    open();
    Form& f = win("MDIForm1");
    // The visible part of the step panel has to be the whole inside of the window, from its top
    // left corner; a smaller rectangle would mean that something covers or cuts it.
    EXPECT_EQ(visiblePart(*bar().Picture2), QRect(QPoint(0, 0), f.client()->size()));
    // Being visible is not enough for a control to be usable: the point where it stands has to
    // lead to the control itself and not to another one lying over it.
    for (const char* c : {"MDIForm1.Label2", "MDIForm1.Label3", "MDIForm1.Command2", "MDIForm1.Command61"})
        EXPECT_EQ(reachedAt(ctl(c)), std::string(c));
    click("MDIForm1.Command61");
    advance(100);
    // Fatal, because the measurements below make sense only for the maximised window.
    ASSERT_EQ(bar().windowState(), 2);
    // Takes whatever controls the window has, so a new one is covered without a change here.
    // Hidden ones and the Picture panels are passed over. A control's place is relative to its
    // parent, so it is mapped to the window before it is compared with the part that can be seen.
    for (const QString& n : f.controlNames())
        if (auto* c = dynamic_cast<Control*>(f.findControl(n)); c && c->isVisibleTo(f.client()) && !n.startsWith("Picture"))
            EXPECT_EQ(visiblePart(*c), c->geometry().translated(c->parentWidget()->mapTo(f.client(), QPoint())))
                << n.toStdString();
}

// The pointer on a label lights that label up; the pointer on the background behind it has to give
// the resting colours back, as no event tells a label that the pointer has left.
TEST_F(TourTest, IndexHoverColours)
{
    open();
    click("MDIForm1.Command61");
    mouseMove("MDIForm1.Label12");
    EXPECT_EQ(as<Label>("MDIForm1.Label12")->backColor(), 0x00FFFFE0u);
    mouseMove("MDIForm1.Picture1");
    // The resting colour differs from chapter to chapter, so each is listed; Label12 is the one
    // that was lit and has to change back.
    const std::pair<const char*, quint32> after[] = {
        {"Label8", 0x00C0FFFF},  {"Label12", 0x00EEFFD0}, {"Label13", 0x00EEFFD0}, {"Label17", 0x0090C0FF},
        {"Label16", 0x00D0D000}, {"Label22", 0x00E0E0E0}, {"Label18", 0x00C0C0FF}, {"Label10", 0x009090FF}};
    for (const auto& [label, colour] : after)
        EXPECT_EQ(as<Label>(QString("MDIForm1.") + label)->backColor(), colour) << label;
}

// The index is opened while the first opening is still on its way. Were Timer3 left enabled, its
// tick would shrink and move the bar while the user is choosing a chapter.
TEST_F(TourTest, TheIndexCancelsAPendingFirstOpening)
{
    act([] { form<MDIForm1>().Timer3->setEnabled(true); });
    // Loaded at once, the bar is shown and grown by its own re-show before the opening timer's tick.
    advance(270);
    // The condition of the test: if the timer had already ticked by now, there would be nothing to
    // cancel and the checks below would say nothing.
    ASSERT_TRUE(bar().Timer3->enabled());
    click("MDIForm1.Command61");
    advance(100);
    EXPECT_FALSE(bar().Timer3->enabled());
    // The opening's tick would have written the long welcome, so its absence shows that the tick
    // has not happened.
    EXPECT_NE(caption("MDIForm1.Label3"), welcome(true));
}

// Reaches the end by way of the last chapter, since walking all the steps is not needed to test
// the last button.
TEST_F(TourTest, EndButtonReturnsToTheControlPanel)
{
    open();
    // The last step, reached from the index's last chapter.
    click("MDIForm1.Command61");
    click("MDIForm1.Label18");
    advance(1500);
    for (int n : {58, 59}) {
        click(button(n));
        advance(1500);
    }
    // The last step has no back button among its two: in that place stands Command1, the exit, and
    // Command60 ends the tour.
    ASSERT_EQ(visibleButtons(), (std::vector<int>{1, 60}));
    // The number of loads so far, so that the check below can ask for exactly one more: the panel
    // is loaded afresh at the end, not simply shown again.
    const auto panelLoads = std::count(loadOrder().begin(), loadOrder().end(), "Form2");

    click(button(60));
    EXPECT_FALSE(loaded("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(visible("Form18"));
    EXPECT_EQ(std::count(loadOrder().begin(), loadOrder().end(), "Form2"), panelLoads + 1);
    EXPECT_EQ(screen_->mousePointer(), 0);
    // Nothing of the bar is left running to bring it back.
    advance(3000);
    EXPECT_FALSE(loaded("MDIForm1"));
}

// The steps reach controls of other windows by name, so a misspelt or renamed control would show
// up only when its step runs. This looks up every name of the step data at once.
TEST_F(TourTest, EveryControlTheStepsNameExists)
{
    const QStringList names = MDIForm1::namedControls();
    // With an empty list the loop would have nothing to check and the test would pass for no
    // reason.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& n : names) {
        // An entry has the form "Window.Control": the part before the first point names the
        // window, the rest the control.
        const QString window = n.section('.', 0, 0);
        const QString name = n.section('.', 1);
        bool found = false;
        act([&] { found = formNamed(window).findControl(name) != nullptr; });
        EXPECT_TRUE(found) << qPrintable(n);
    }
}

struct CheckRow {
    // check1 is the value the box is set to, check3Before what the other box holds just before
    // that. The caption depends on both.
    int check1, check3Before;
    const char* caption;
};

// The two boxes act on each other: a change of Check1 writes its caption from the state of Check3
// and then empties Check3.
TEST_F(TourTest, WindowModeRulesOfTheOptionBoxes)
{
    open();
    const CheckRow rows[] = {{1, 0, "Finestra mobile"}, {1, 1, "Finestra centrale"}, {0, 0, "Finestra fissa"},
                             {0, 1, "Finestra fissa"}};
    for (const CheckRow& r : rows) {
        SCOPED_TRACE(r.caption);
        act([&] {
            // Three settings in this order. The first makes sure the last is a real change; it
            // also empties Check3, so Check3 can be given its value only after it. For the row {1,
            // 1} the sequence is Check1 0, Check3 1, Check1 1, with the caption "Finestra
            // centrale".
            bar().Check1->setValue(1 - r.check1);
            bar().Check3->setValue(r.check3Before);
            bar().Check1->setValue(r.check1);
        });
        EXPECT_EQ(caption("MDIForm1.Check1"), r.caption);
        EXPECT_EQ(as<CheckBox>("MDIForm1.Check3")->value(), 0);
    }
    // Check1 is unticked here, as the last row left it. A change of Check3 writes a caption of its
    // own, and unticking it gives "Finestra centrale", not the "Finestra fissa" that was there
    // before.
    act([this] { bar().Check3->setValue(1); });
    EXPECT_EQ(caption("MDIForm1.Check1"), "Finestra laterale");
    act([this] { bar().Check3->setValue(0); });
    EXPECT_EQ(caption("MDIForm1.Check1"), "Finestra centrale");
    EXPECT_FALSE(visible("MDIForm1.Check2"));
}

TEST_F(TourTest, OptionsOkMovesALowBarAndClearsTheFlags)
{
    open();
    // The two sides of the limit: at 4400 the bar stays at left 3000, while at 4401 it goes to
    // left 0 and top 2800.
    for (int top : {4400, 4401}) {
        SCOPED_TRACE(top);
        // Any text that is not empty will do; it is there so that the clearing by the OK button
        // can be seen.
        S().SpeedUp = "x";
        act([&] {
            // As the information icon opens the options panel.
            for (Control* c : std::initializer_list<Control*>{bar().Frame1, bar().Check1, bar().Check3, bar().Command63})
                c->setVisible(true);
            bar().Check1->setValue(0);
            bar().move(3000, top);
        });
        click("MDIForm1.Command63");
        EXPECT_EQ(bar().top(), top > 4400 ? 2800 : 4400);
        EXPECT_EQ(bar().left(), top > 4400 ? 0 : 3000);
        EXPECT_EQ(S().SpeedUp.toText(), "");
        EXPECT_EQ(S().MusicState.toText(), "stp");
        EXPECT_FALSE(visible("MDIForm1.Frame1"));
        // The OK hands over to Timer1; the wait after it lets that finish, so the second round
        // starts from a settled bar.
        EXPECT_TRUE(bar().Timer1->enabled());
        advance(1500);
    }
}

// The flag has to be in place before open(), because the box and the colour of the bar are taken
// from it at load time.
TEST_F(TourTest, SpeedUpAtLoadTicksTheHiddenBoxAndWhitensTheBar)
{
    S().SpeedUp = "Vz";
    open();
    EXPECT_EQ(as<CheckBox>("MDIForm1.Check2")->value(), 1);
    EXPECT_EQ(as<PictureBox>("MDIForm1.Picture1")->backColor(), 0x00FFFFFFu);
    // The frame is shown by hand so that its OK button can be clicked. With the box ticked the OK
    // sets both flags, the one for the animations and the one for the pictures.
    act([this] { bar().Frame1->setVisible(true); });
    click("MDIForm1.Command63");
    EXPECT_EQ(S().AnimationsOff.toText(), "st");
    EXPECT_EQ(S().PicturesOff.toText(), "Np");
}


// The frames run from 1 to 18 and start again. Frames 1 to 10 raise the arms, from Image50 to
// Image59, and the rest lower them through the same pictures, so frame 11 shows Image58 again.
TEST_F(TourTest, PrismFigureRaisesAndLowersItsArms)
{
    act([] { form<MDIForm1>(); });
    struct Row {
        int before, after;
        const char* shown;
        const char* hidden;
    };
    // The rows take the turning points: into the topmost picture at 10, out of it at 11, round
    // from 18 to 1, and from 0, which leads to frame 1 as well.
    const Row rows[] = {{9, 10, "Image59", "Image58"}, {10, 11, "Image58", "Image59"}, {18, 1, "Image50", "Image51"},
                        {0, 1, "Image50", "Image51"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        act([&] {
            // Frame number and picture are set by hand, as the tick before would have left them;
            // the next tick at 100 ms then has to hide the old picture as well as show the new
            // one.
            S().PrismFrame = r.before;
            as<Image>(QString("MDIForm1.") + r.hidden)->setVisible(true);
        });
        advance(100);
        EXPECT_EQ(S().PrismFrame.toLong(), r.after);
        EXPECT_TRUE(visible(QString("MDIForm1.") + r.shown));
        EXPECT_FALSE(visible(QString("MDIForm1.") + r.hidden));
    }
    // With the animations off the number has to stay at 1, where the last row left it, although
    // 500 ms would be time for five frames.
    S().AnimationsOff = "st";
    advance(500);
    EXPECT_EQ(S().PrismFrame.toLong(), 1);
}

// One frame takes 133 ms and the number runs from 1 to 39, one ahead of the index used here.
TEST_F(TourTest, EmblemTurnsThroughItsFramesInOrder)
{
    act([] { form<MDIForm1>(); });
    S().AnimationsOff = "st"; // the emblem turns anyway
    // The order of the pictures is not the order of their names: 21 is followed by 31, 34 by 71
    // and 70 by 72. A frame added or moved has to be entered here at its place in the turn.
    const char* order[] = {"Image14", "Image15", "Image16", "Image17", "Image18", "Image19", "Image20", "Image21",
                           "Image31", "Image32", "Image33", "Image34", "Image71", "Image36", "Image37", "Image38",
                           "Image39", "Image40", "Image41", "Image42", "Image43", "Image44", "Image45", "Image46",
                           "Image47", "Image48", "Image49", "Image60", "Image61", "Image62", "Image63", "Image64",
                           "Image65", "Image66", "Image67", "Image68", "Image69", "Image70", "Image72"};
    // The second round is there for the passage from the last picture to the first. For v = 0 the
    // previous index is 38 % 39, which is 38, so Image72 has to be hidden when Image14 returns.
    for (int round = 0; round < 2; ++round)
        for (int v = 0; v < 39; ++v) {
            advance(133);
            EXPECT_EQ(S().TourPictureStep.toLong(), v + 1);
            EXPECT_TRUE(visible(QString("MDIForm1.") + order[v])) << order[v];
            EXPECT_FALSE(visible(QString("MDIForm1.") + order[(v + 38) % 39])) << order[(v + 38) % 39];
        }
}

// The two tests before this one look at numbers and visibility; this one also makes sure that a
// picture file exists for every frame and is really painted.
TEST_F(TourTest, TheFigureAndTheEmblemShowTheirOwnPictureAtEveryFrame)
{
    // What the user sees in the index view: the visible picture of each animation, drawn.
    act([] { form<MDIForm1>(); });
    // Gives back the visible picture, or null if there is none, which is why the callers check it
    // with a fatal assertion before using it. More than one visible is reported as a failure.
    auto shown = [&](const std::vector<Image*>& frames) -> Image* {
        Image* out = nullptr;
        for (Image* i : frames)
            if (i->visible()) {
                EXPECT_EQ(out, nullptr) << "one frame at a time";
                out = i;
            }
        return out;
    };
    auto drawn = [](Image* i) {
        // A picture that loads paints more than one colour over the image's area (once rendered).
        i->grab();
        QCoreApplication::processEvents();
        const QImage g = i->grab().toImage();
        std::set<QRgb> colours;
        // Every second pixel in each direction is enough to tell a drawing from a plain area, and
        // saves three quarters of the work.
        for (int y = 0; y < g.height(); y += 2)
            for (int x = 0; x < g.width(); x += 2)
                colours.insert(g.pixel(x, y));
        // At least three colours have to be found, so an area of one colour with a border of
        // another does not count as a picture.
        return colours.size() > 2;
    };
    std::set<QString> figures, emblems;
    // Eighteen ticks are one full movement of the figure, up and down.
    for (int tick = 0; tick < 18; ++tick) {
        advance(100);
        Image* i = shown(bar().prism);
        ASSERT_NE(i, nullptr);
        EXPECT_TRUE(QFile::exists(i->picture())) << qPrintable(i->name());
        EXPECT_TRUE(drawn(i)) << qPrintable(i->name());
        figures.insert(i->picture());
    }
    // Eighteen frames but ten files, because the way down uses the pictures of the way up again.
    EXPECT_EQ(figures.size(), 10u) << "ten pictures of the figure, arms at the sides to above the head";
    for (int tick = 0; tick < 39; ++tick) {
        advance(133);
        Image* i = shown(bar().emblem);
        ASSERT_NE(i, nullptr);
        EXPECT_TRUE(QFile::exists(i->picture())) << qPrintable(i->name());
        EXPECT_TRUE(drawn(i)) << qPrintable(i->name());
        emblems.insert(i->picture());
    }
    // Every frame of the emblem has a file of its own, so here the count equals the number of
    // ticks.
    EXPECT_EQ(emblems.size(), 39u);
}

// Several timers take part in the colours, and a timer enabled once too often would speed the ring
// up. The count may therefore fall or stay as time goes by, but must not rise.
TEST_F(TourTest, ColourRingNeverGainsTimersAndStopsOnPhaseFour)
{
    act([] { form<MDIForm1>(); });
    auto enabled = [this] {
        int n = 0;
        for (Timer* t : bar().ringTimers)
            n += t->enabled();
        return n;
    };
    int last = enabled();
    EXPECT_EQ(last, 4);
    for (int i = 0; i < 6; ++i) {
        advance(2000);
        // Compared with the count of the previous round and not with the four at the start, so a
        // timer that stopped and came back is noticed too.
        EXPECT_LE(enabled(), last);
        last = enabled();
    }
    EXPECT_GE(last, 1);
    S().AnimationsOff = "st";
    // Long enough for the ring to reach the phase it rests on after the animations are switched
    // off; the three colours below are those of that phase.
    advance(8000);
    EXPECT_EQ(as<Label>("MDIForm1.Label25")->backColor(), 0x008080FFu);
    EXPECT_EQ(as<Label>("MDIForm1.Label26")->backColor(), 0x00C0FFC0u);
    EXPECT_EQ(as<Label>("MDIForm1.Label27")->backColor(), 0x00FFFFC0u);
    // The first timer goes on running while the colours rest, so a stopped ring does not mean that
    // its timers are all disabled.
    EXPECT_TRUE(bar().ringTimers[0]->enabled());
}

// Sends the keys to whatever widget has the focus, not to the button by name, so the test fails if
// the focus lies on the wrong control or on none.
TEST_F(TourTest, TheButtonTheBarFocusesTakesTheKeysAndAnswersReturnAndSpace)
{
    open();
    // The first opening gives the forward button the focus: the widget that gets the keys is its own.
    auto keyToFocus = [&](Qt::Key k) {
        // Asks the bar's own window for its focus widget, which does not depend on that window
        // being the active one. The test at every step asks the application instead.
        QWidget* w = bar().window()->focusWidget();
        ASSERT_NE(w, nullptr);
        act([&] { QTest::keyClick(w, k); });
        advance(1500);
    };
    // The caption alone does not tell which button has the focus, as several read the same, so the
    // name is compared.
    EXPECT_EQ(focused("MDIForm1"), "MDIForm1.Command2");
    keyToFocus(Qt::Key_Return);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Premessa");
    // Step 2 hands the focus to the new forward button, step 3 to the next.
    EXPECT_EQ(focused("MDIForm1"), "MDIForm1.Command3");
    keyToFocus(Qt::Key_Space);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Inizio della presentazione");
    EXPECT_EQ(focused("MDIForm1"), "MDIForm1.Command4");
    // A chapter jump focuses its forward button a second later.
    click("MDIForm1.Command61");
    click("MDIForm1.Label10");
    advance(1500);
    // The jump leads to step 11, whose forward button is Command12; it has the focus without the
    // user having touched the bar.
    EXPECT_EQ(focused("MDIForm1"), "MDIForm1.Command12");
    keyToFocus(Qt::Key_Return);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{11, 13}));
}

// Looks soon after the second has passed, to pin the moment down more closely than the 1500 ms
// used elsewhere. "Label8" leads to step 5, so the button is Command6.
TEST_F(TourTest, AChapterJumpFocusesItsForwardButtonASecondLater)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label8");
    advance(1100);
    EXPECT_EQ(focused("MDIForm1"), "MDIForm1.Command6");
}

// The keys go where the application's focus is. After every step, walking on with Space, and after
// every chapter jump, that is the forward button; at the last step the end button.
TEST_F(TourTest, AfterEveryStepAndEveryJumpSpaceGoesOn)
{
    // Windows coming to the front can take the focus away from the bar, which a test without these
    // events would not see. The setting is put back at the end of the test.
    setWindowSystemEvents(true); // the windows come forward as they do on a desktop
    open();
    // The widget with the focus may be a part inside a control, so the search goes up through the
    // parents to the first Control. The word "nothing" makes a failed comparison readable.
    auto focusedControl = []() -> std::string {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto* c = dynamic_cast<Control*>(w))
                return c->fullName().toStdString();
        return "nothing";
    };
    auto name = [this](int n) { return button(n).toStdString(); };
    auto space = [this] {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        act([&] { QTest::keyClick(w, Qt::Key_Space); });
        advance(1500);
    };
    for (int n = 2; n <= 59; ++n) {
        // Fatal, because Space goes to whatever has the focus: with the wrong button every later
        // step would be wrong as well, and the failures would say nothing.
        ASSERT_EQ(focusedControl(), name(n)) << "the forward button before step " << n;
        space();
        // The highest visible number is the forward button. This holds at the end too: step 59
        // shows 1 and 60, and 60 is n + 1.
        ASSERT_EQ(visibleButtons().back(), n + 1) << "step " << n << " shows its forward button";
    }
    EXPECT_EQ(focusedControl(), name(60)) << "the end button at the last step";
    // The jumps start from the last step of the tour, so the first of them also shows that the
    // index can be opened from there.
    for (const JumpRow& j : Jumps) {
        click("MDIForm1.Command61");
        click(QString("MDIForm1.") + j.label);
        advance(1500);
        EXPECT_EQ(focusedControl(), name(j.first + 1)) << j.label;
    }
    for (const Box& b : boxes())
        ADD_FAILURE() << "asked: " << qPrintable(b.text);
    setWindowSystemEvents(false);
}

// The flag is changed behind the bar's back, with no click or reload. The marker appears after 20
// ms all the same, so it follows the flag on the clock.
TEST_F(TourTest, SpeedUpMarkerShowsWhileTheFlagIsOn)
{
    open();
    EXPECT_FALSE(visible("MDIForm1.Label40"));
    S().SpeedUp = "Vz";
    advance(20);
    EXPECT_TRUE(visible("MDIForm1.Label40"));
}


// Follows one chapter through a window of the program that the tour fills with sample values, as
// if the user had worked with it.
TEST_F(TourTest, TheBodyChapterWalksThroughItsSampleFramesAndTable)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label10");
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Corpo");
    EXPECT_TRUE(visible("Form4"));
    EXPECT_FALSE(visible("Form4.Frame9"));
    EXPECT_TRUE(visible("Form4.Picture2"));
    // The steps have to be taken in order, because each changes what the one before it left on
    // Form4: pictures are exchanged, messages replaced and frames shown and hidden.
    for (int n = 12; n <= 16; ++n) {
        SCOPED_TRACE(n);
        click(button(n));
        advance(1500);
        EXPECT_EQ(visibleButtons(), (std::vector<int>{n - 1, n + 1}));
        EXPECT_EQ(caption("MDIForm1.Label2"), "Corpo"); // steps 12 to 15 keep the chapter's title
        switch (n) {
        case 12:
            EXPECT_TRUE(visible("Form4.Picture3"));
            EXPECT_FALSE(visible("Form4.Picture2"));
            break;
        case 13:
            EXPECT_EQ(caption("Form4.Label20"), "Vitamine e minerali");
            EXPECT_TRUE(caption("Form4.Label21").startsWith("In un'alimentazione equilibrata, le vitamine ed i minerali"));
            EXPECT_EQ(as<Control>("Form4.Command3")->top(), 5320);
            break;
        case 14:
            EXPECT_EQ(caption("Form4.Label20"), "Colesterolo ed antiossidanti");
            // The article window belongs to this step alone; step 15 has to close it again, or it
            // would lie over the table.
            EXPECT_TRUE(loaded("News1"));
            EXPECT_EQ(S().ArticleNumber.toLong(), 1269);
            EXPECT_FALSE(visible("MDIForm1.Image5"));
            break;
        case 15:
            EXPECT_FALSE(loaded("News1"));
            EXPECT_EQ(caption("Form4.Label1"), "Tabella alimentare");
            EXPECT_TRUE(visible("Form4.Frame1"));
            // The place the first opening gave the bar, which has to hold again once the article
            // window is gone.
            EXPECT_EQ(bar().left(), 6880);
            break;
        case 16:
            EXPECT_EQ(caption("Form4.Label1"), "Es. Peso desiderabile:  Kg  70");
            EXPECT_EQ(caption("Form4.Label3"), "22");
            EXPECT_TRUE(caption("Form4.Label8").startsWith("Esempio di alimentazione:\r\nColazione- 250 ml"));
            // The runs of blanks before the total are part of the sample text, so they are written
            // as a count.
            EXPECT_TRUE(caption("Form4.Label8").endsWith("Sera- 250 ml  di latte." + QString(25, ' ') + "(kcal 2700 circa)."));
            EXPECT_TRUE(caption("Form4.Label9").startsWith("Metabolismo basale: Cal 1750- (corretto, 1750)"));
            EXPECT_FALSE(visible("Form4.Frame1"));
            break;
        }
    }
    // Step 16 hid the table to show the sample result, so going back has to bring it out again;
    // the window is not reloaded for it.
    click(button(15)); // back: the table is shown again
    advance(1500);
    EXPECT_TRUE(visible("Form4.Frame1"));
    EXPECT_EQ(visibleButtons(), (std::vector<int>{14, 16}));
    EXPECT_EQ(caption(button(16)), Forward);
}


// The chapter runs from an opening picture over the message and the exercise table to a finished
// card, all in Form6.
TEST_F(TourTest, TheFitnessChapterEndsOnTheSampleTrainingCard)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label11");
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Fitness");
    EXPECT_FALSE(loaded("Form4"));
    EXPECT_TRUE(visible("Form6.Picture2"));
    // The message of step 18, then the table of step 19: the frame with the table is hidden again
    // at step 20, when the result takes its place.
    click(button(18));
    advance(1500);
    EXPECT_EQ(caption("Form6.Label34"), "Fitness");
    EXPECT_TRUE(caption("Form6.Label35").startsWith("La fitness (benessere globale)"));
    EXPECT_EQ(as<Control>("Form6.Image68")->left(), 3860);
    click(button(19));
    advance(1500);
    EXPECT_EQ(caption("Form6.Label1"), "Tabella esercizi");
    EXPECT_TRUE(visible("Form6.Frame3"));
    click(button(20));
    advance(1500);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{19, 21}));
    EXPECT_EQ(caption("Form6.Label1"), "Es. Pulsazioni cardiofitness: 140");
    const QString card = caption("Form6.Label7");
    // The number of lines and the closing words together show that the card is complete, without
    // quoting it whole.
    EXPECT_EQ(card.split("\r\n").size(), 17);
    EXPECT_TRUE(card.endsWith("4° giorno: cardiofitness, tapis roulant 60 min."));
    EXPECT_FALSE(visible("Form6.Frame3"));
    EXPECT_TRUE(visible("Form6.Frame9"));
}


// Covers two chapters in one walk: "Label12" opens step 21, and step 25 is where the next chapter
// begins, reached here by walking and not by its label.
TEST_F(TourTest, TheMindChaptersShowStressAndTheMemoryGameExample)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label12");
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Mente");
    EXPECT_TRUE(visible("Form7.Picture2"));
    click(button(22));
    advance(1500);
    EXPECT_EQ(caption("Form7.Label17"), "Stress");
    EXPECT_TRUE(caption("Form7.Label18").startsWith("Ogni stimolo che provoca una reazione nervosa"));
    click(button(23));
    advance(1500);
    EXPECT_EQ(caption("Form7.Label1"), "Tabella stress");
    EXPECT_TRUE(visible("Form7.Frame3"));
    click(button(24));
    advance(1500);
    EXPECT_EQ(caption("Form7.Label1"), "Es. Quantità di stress: 25");
    EXPECT_EQ(caption("Form7.Label8").split("\r\n").size(), 5);
    EXPECT_TRUE(caption("Form7.Label6").startsWith("Potresti  fare   qualche  esercizio  di   rilassamento;"));
    click(button(25));
    advance(1500);
    // The change of chapter closes the stress window, just as a jump from the index would.
    EXPECT_FALSE(loaded("Form7"));
    EXPECT_EQ(caption("MDIForm1.Label2"), "Mente esercizio");
    for (int n : {26, 27, 28}) {
        click(button(n));
        advance(1500);
    }
    EXPECT_EQ(visibleButtons(), (std::vector<int>{27, 29}));
    EXPECT_EQ(caption("Form8.Label19"), "Memoria");
    EXPECT_TRUE(caption("Form8.Label20").startsWith("L'ippocampo è il centro della memoria"));
    EXPECT_TRUE(visible("Form8.Frame4"));
    // The game stands ready but has not begun: an example word is in place, the field of Label8 is
    // empty and the level reads "Rapido".
    EXPECT_EQ(caption("Form8.Label9"), "Concentrati, e quando sei pronto; premi Via");
    EXPECT_EQ(caption("Form8.Label12"), "Mattone");
    EXPECT_EQ(caption("Form8.Label8"), "");
    EXPECT_EQ(as<Label>("Form8.Label15")->foreColor(), 0x00000080u);
    EXPECT_EQ(caption("Form8.Label21"), "Rapido");
}


// The second chapter is entered by a jump from the middle of the first, so the window of the first
// has to be closed by the jump and not by the step that normally follows.
TEST_F(TourTest, TheSoulChaptersOpenTheirWindowsAndTheSoulPanelASecondLater)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label14");
    // Most chapters are checked after 1500 ms without asking when the bar came back. Here one
    // timer has to run before the other starts, and at 900 ms the bar must still be away.
    advance(900);
    EXPECT_FALSE(bar().visible()); // Timer37 first, then Timer1
    advance(600);
    EXPECT_TRUE(bar().visible());
    EXPECT_TRUE(visible("Form9.Picture2"));
    EXPECT_FALSE(visible("Form9.Frame9"));
    click(button(30));
    advance(1500);
    click(button(31));
    advance(1500);
    EXPECT_EQ(caption("Form9.Label1"), "Tabella crescita");
    EXPECT_TRUE(visible("Form9.Frame3"));
    click("MDIForm1.Command61");
    click("MDIForm1.Label15");
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Anima potenziamento");
    // Step 31 was the last one taken in that window; jumping on must not leave it behind the new
    // one.
    EXPECT_FALSE(loaded("Form9"));
    EXPECT_TRUE(visible("Form10.Picture2"));
    click(button(34));
    advance(1500);
    EXPECT_TRUE(visible("Form10.Label2"));
    for (int n : {35, 36, 37}) {
        click(button(n));
        advance(1500);
    }
    EXPECT_EQ(caption("Form10.Label30"), "Archivio Dati");
    // Step 37 still belongs to this chapter, and its forward button 38 is where the disc chapter
    // begins.
    EXPECT_EQ(visibleButtons(), (std::vector<int>{36, 38}));
}

TEST_F(TourTest, TheSoulPanelAndGrowthResultSteps)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label14");
    advance(1500);
    click(button(30));
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Anima"); // step 30 keeps step 29's title
    EXPECT_EQ(caption("Form9.Label17"), "Anima (paragrafo)");
    EXPECT_TRUE(visible("Form9.Frame9"));
    const QString message = caption("Form9.Label18");
    // The length and the number of lines stand for the full text: any added or lost character
    // changes 1179, with two counted for each line break.
    EXPECT_EQ(message.size(), 1179);
    EXPECT_EQ(message.split("\r\n").size(), 7);
    EXPECT_TRUE(message.endsWith("N.B. Le indicazioni proposte sono puramente orientative\r\n"
                                 "(rivolgersi eventualmente ad uno specialista)."));
    EXPECT_EQ(as<Control>("Form9.Image24")->tooltip(), "Vedi anche n°1463 -> La meditazione platonica");
    EXPECT_TRUE(visible("Form9.Image24"));
    EXPECT_TRUE(visible("Form9.Image22"));
    EXPECT_FALSE(visible("Form9.Label1"));
    EXPECT_FALSE(visible("Form9.Picture2"));
    // Three more seconds, longer than the panel's delay, to show that no timer of step 29 or 30
    // comes back and takes the message away.
    advance(3000);
    EXPECT_TRUE(visible("Form9.Frame9")); // the message stays until the user moves on

    // Back to 29: a second later the panel returns and the message goes.
    click(button(29));
    // The delay works on the way back too: at 900 ms the message is still there, and by 1500 ms
    // the panel has replaced it.
    advance(900);
    EXPECT_TRUE(visible("Form9.Frame9"));
    advance(600);
    EXPECT_TRUE(bar().visible());
    EXPECT_TRUE(visible("Form9.Picture2"));
    EXPECT_FALSE(visible("Form9.Frame9"));

    // Step 31 shows the table and step 32 the sample result over it, which is why Frame3 has to be
    // hidden at the end of this walk.
    for (int n : {30, 31, 32}) {
        click(button(n));
        advance(1500);
    }
    EXPECT_EQ(visibleButtons(), (std::vector<int>{31, 33}));
    EXPECT_EQ(caption("Form9.Label1"), "Es. Valutazione (orientativa):  8");
    EXPECT_EQ(as<Label>("Form9.Label1")->backColor(), 0x00C0FFC0u);
    EXPECT_FALSE(visible("Form9.Frame3"));
    EXPECT_TRUE(visible("Form9.Image25"));
    EXPECT_TRUE(visible("Form9.Command16"));
    EXPECT_EQ(caption("Form9.Command16"), "Regressione");
    EXPECT_EQ(caption("Form9.Label10"), "Alimenti per l'anima sono: preghiera, meditazione, filosofia, arte e musica.");
    const QString formula = caption("Form9.Label6");
    // Length, line count, beginning and end are checked instead of the whole formula; one blank
    // too few between two words would already change the 401.
    EXPECT_EQ(formula.size(), 401);
    EXPECT_EQ(formula.split("\r\n").size(), 9);
    EXPECT_TRUE(formula.startsWith("Rilassati e ripeti lentamente:\r\n\r\n\"Sono calmo, tranquillo, i miei muscoli  sono pe-"));
    EXPECT_TRUE(formula.endsWith("senza sforzo cosciente raggiungo risultati positivi.\""));
    const QString second = caption("Form9.Label7");
    EXPECT_EQ(second.size(), 307);
    EXPECT_TRUE(second.startsWith("Ripeti tre volte prima di coricarti:\r\nsono libero, rilassato e leggero,"));
    EXPECT_TRUE(second.endsWith("cerco nella vita la qualità, le idee positive."));

    // Back from 33 to 32: the empowerment window closes, the soul window opens afresh on the result.
    click(button(33));
    advance(1500);
    EXPECT_FALSE(loaded("Form9"));
    click(button(32));
    advance(1500);
    EXPECT_FALSE(loaded("Form10"));
    // The same result as before, although steps 29 to 31 have not been run again in the new
    // window.
    EXPECT_EQ(caption("Form9.Label1"), "Es. Valutazione (orientativa):  8");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Anima");
}

TEST_F(TourTest, TheEmpowermentStepsOpenTheBiorhythmAndTheOverallView)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label15");
    advance(1500);
    click(button(34));
    advance(1500);
    click(button(35));
    // The owner's Timer6 is enabled by the step and has not ticked yet.
    bool timer6 = false, timer21 = true;
    act([&] {
        timer6 = form<sections::Form10>().Timer6->enabled();
        timer21 = form<sections::Form10>().Timer21->enabled();
    });
    EXPECT_TRUE(timer6);
    EXPECT_FALSE(timer21);
    EXPECT_TRUE(loaded("Bio1"));
    EXPECT_TRUE(windowNamed("Bio1").visible());
    advance(1500);
    // The soul empowerment's Timer6 gave its OK the keys after the biorhythm
    // was shown: it stands over the biorhythm, the bar over both, in front.
    EXPECT_LT(win("Bio1").window()->raisedOrder(), win("Form10").window()->raisedOrder());
    EXPECT_LT(win("Form10").window()->raisedOrder(), win("MDIForm1").window()->raisedOrder());
    EXPECT_EQ(QApplication::activeWindow(), win("MDIForm1").window());
    EXPECT_EQ(caption("Form10.Label39"), "Felicità");
    EXPECT_TRUE(caption("Form10.Label40").startsWith(
        "Insieme al pensiero positivo l'umorismo è una componente importante della felicità,"));
    EXPECT_TRUE(visible("Form10.Frame5"));
    EXPECT_EQ(as<Control>("Form10.Frame5")->left(), 1720);
    EXPECT_EQ(as<Control>("Form10.Image23")->tooltip(), "Vedi anche n°72 -> Alchimia della felicità");
    EXPECT_TRUE(visible("Form10.Command13"));
    EXPECT_EQ(as<Control>("Form10.Command13")->tooltip(), "Felicità e pensiero positivo");
    // Image18, Text3, Label24, Picture5 and Command22 are hidden here and expected back at step
    // 36, so the two lists belong together.
    for (const char* c : {"Form10.Picture6", "Form10.Image18", "Form10.Text3", "Form10.Frame1", "Form10.Label24",
                          "Form10.Picture5", "Form10.Command22"})
        EXPECT_FALSE(visible(c)) << c;

    // Back to 34 closes the biorhythm window; 35 again opens it again.
    click(button(34));
    advance(1500);
    EXPECT_FALSE(loaded("Bio1"));
    click(button(35));
    advance(1500);
    EXPECT_TRUE(loaded("Bio1"));

    click(button(36));
    // The bar's new top is set by the click itself, while most of the overall view is checked
    // after the timers have run.
    EXPECT_EQ(bar().top(), 200);
    EXPECT_FALSE(loaded("Bio1"));
    // Reuses the variable from step 35, where the timer was off; step 36 has to switch it on.
    act([&] { timer21 = form<sections::Form10>().Timer21->enabled(); });
    EXPECT_TRUE(timer21);
    // The sample caption stands until the balance evaluation writes its own.
    EXPECT_EQ(caption("Form10.Label28"), "\r\nRappresentazione di esempio");
    advance(1500);
    EXPECT_EQ(caption("Form10.Label30"), "Vista complessiva");
    EXPECT_EQ(as<Label>("Form10.Label24")->foreColor(), 0x80000008u);
    EXPECT_FALSE(visible("Form10.Frame5"));
    // Image11 is hidden and yet its place is checked: the step moves it as well, and whoever shows
    // it later finds it there.
    EXPECT_FALSE(visible("Form10.Image11"));
    EXPECT_EQ(as<Control>("Form10.Image11")->top(), 6820);
    EXPECT_EQ(as<Control>("Form10.Image11")->left(), 2380);
    for (const char* c : {"Form10.Picture4", "Form10.Image1", "Form10.Image18", "Form10.Text3", "Form10.Label24",
                          "Form10.Label28", "Form10.Picture3", "Form10.Picture5", "Form10.Command22"})
        EXPECT_TRUE(visible(c)) << c;
    for (const char* c : {"Form10.Picture8", "Form10.Picture2", "Form10.Label2", "Form10.Label3", "Form10.Frame1"})
        EXPECT_FALSE(visible(c)) << c;
    // Image50 to Image59 are laid one over the other at a single place, so all ten have to be
    // moved together.
    for (int i = 50; i <= 59; ++i) {
        EXPECT_EQ(as<Control>(QString("Form10.Image%1").arg(i))->left(), 8760);
        EXPECT_EQ(as<Control>(QString("Form10.Image%1").arg(i))->top(), 600);
    }
    EXPECT_EQ(as<Control>("Form10.Command22")->left(), 9280);
    EXPECT_EQ(as<Control>("Form10.Command22")->tooltip(), "Informazioni sul grafico");

    // Back from 36 to 35: the biorhythm window again, the happiness message over the view.
    click(button(35));
    advance(1500);
    EXPECT_TRUE(loaded("Bio1"));
    EXPECT_TRUE(visible("Form10.Frame5"));
    EXPECT_EQ(visibleButtons(), (std::vector<int>{34, 36}));
}

// The timer of step 29 is not cancelled by step 30. Its late tick takes away the frame that step
// 30 has just shown, and this test holds that order of events fast.
TEST_F(TourTest, TheSoulPanelTimerActsEvenWhenTheUserHasGoneOnToTheMessage)
{
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label14");
    advance(300);
    // Step 30 before step 29's timer has ticked: the timer still hides the message frame.
    act([] { form<MDIForm1>().Command[30]->onClick(); });
    // Right after the click the message is there, as step 30 asked; what follows is the work of
    // the older timer alone.
    EXPECT_TRUE(visible("Form9.Frame9"));
    advance(1500);
    EXPECT_FALSE(visible("Form9.Frame9"));
    EXPECT_TRUE(visible("Form9.Picture2"));
    // The tick changes what is visible and not what is written: the heading of step 30 remains in
    // the label.
    EXPECT_EQ(caption("Form9.Label17"), "Anima (paragrafo)");
}

// --- the disc, archive, help and book chapters, and the end of the tour ---

class TourEndTest : public TourTest {
protected:
    // Every test of this fixture starts with the bar open on the welcome page, so they begin
    // directly with a jump.
    void SetUp() override
    {
        TourTest::SetUp();
        open();
        }
    // Goes through the index as the user does and waits until the bar is back at its normal size.
    void jump(const char* chapter)
    {
        click("MDIForm1.Command61");
        click(QString("MDIForm1.") + chapter);
        advance(1500);
    }
    // Takes one step and lets its timers finish. Tests that look at the moments in between call
    // click and advance themselves.
    void go(int step)
    {
        click(button(step));
        advance(1500);
    }
    // The first loaded window that holds the focus, or an empty name if none does, which then
    // fails the comparison with a readable message.
    QString focusedWindow()
    {
        for (Form* f : Forms::all())
            if (f->loaded() && f->hasFocus())
                return f->name();
        return {};
    }
    // Picks the boxes about the book from all that were shown, and checks their code and title on
    // the way; the caller has just the number left to compare.
    std::vector<QString> bookBoxes()
    {
        std::vector<QString> out;
        for (const Box& b : boxes())
            if (b.text == "Si è verificato un errore lanciando il file del libro.") {
                EXPECT_EQ(b.code, 0);
                EXPECT_EQ(b.title, "Vitalora"); // the program's own title: the box has none
                out.push_back(b.text);
            }
        return out;
    }
};

// Three steps use the same window, and each has to hide what the one before it showed: the
// picture, then the message, then the colour table.
TEST_F(TourEndTest, TheDiscChapterShowsThePictureTheMusicTherapyAndTheColourTable)
{
    jump("Label17");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Disco (musica e benessere)");
    expectGuide(caption("MDIForm1.Label3"), {{"Nell'opera Vitalora, è presente anche un disco audio; perché la musica",
                                              "Premendo sui tasti funzione da F3 a F9 (o aprendo il relativo menu"},
                                             "sarà possibile avere delle informazioni sulla musica."});
    EXPECT_FALSE(loaded("Form10"));
    EXPECT_TRUE(visible("Form15.Picture3"));
    EXPECT_FALSE(visible("Form15.Frame1"));
    EXPECT_FALSE(visible("Form15.Frame3"));

    go(39);
    EXPECT_TRUE(caption("Form15.Label8").startsWith("In termini medici musicoterapia significa"));
    EXPECT_TRUE(caption("Form15.Label8").endsWith(CRLF + "per il recupero dei bambini handicappati."));
    EXPECT_EQ(caption("Form15.Label6"), "Musicoterapia");
    EXPECT_EQ(as<Control>("Form15.Image39")->tooltip(), "Vedi anche n°1159 -> Musicoterapia per i ronzii");
    for (const char* c : {"Form15.Frame3", "Form15.Command12", "Form15.Image39"})
        EXPECT_TRUE(visible(c)) << c;
    for (const char* c : {"Form15.Picture3", "Form15.Frame1", "Form15.Command1"})
        EXPECT_FALSE(visible(c)) << c;

    // Back to 38: the picture again over the hidden message.
    go(38);
    EXPECT_TRUE(visible("Form15.Picture3"));
    EXPECT_FALSE(visible("Form15.Frame3"));

    go(39);
    click(button(40));
    // The bar is moved at once, while it is still hidden, so the user does not see it travel.
    EXPECT_EQ(bar().top(), 3000);
    advance(100); // the disc window's own timer opens the colour table before the bar is back
    EXPECT_TRUE(visible("Form15.Frame1"));
    EXPECT_EQ(caption("Form15.Label3"), "Musica e colori");
    EXPECT_FALSE(bar().visible());
    advance(1400);
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(visibleButtons(), (std::vector<int>{39, 41}));
}

// A lyrics file that keeps every rule; track 3's words fill its page to 2611 characters.
QByteArray lyricsFile()
{
    // Built from the song layouts of the program, so the numbers of tracks, verses and lines agree
    // with them by construction; just the words are invented here.
    QJsonObject tracks;
    for (const content::SongLayout& s : content::discTexts().songs) {
        QJsonArray verses;
        // Counts through the whole track and is not set back for a new verse, since the lengths
        // below depend on the line's place in the song.
        int line = 0;
        for (int size : s.verses) {
            QJsonArray lines;
            for (int i = 0; i < size; ++i, ++line) {
                // Track 3: 47 lines of 28 characters and a last one of 15, the last verse's lines on "bella la vita".
                const QString words = QString("verso %1 della canzone").arg(line, 2, 10, QChar('0'));
                if (s.track != 3)
                    lines.append(words);
                else if (line < 44)
                    lines.append(words.leftJustified(28, '.'));
                else
                    lines.append(QString("bella la vita").leftJustified(line < 47 ? 28 : 15, '!'));
            }
            verses.append(lines);
        }
        // The tracks are keyed by their number written as text, as JSON keys are strings.
        tracks[QString::number(s.track)] = verses;
    }
    QJsonArray copy, closing;
    // This copy is built apart from the tracks, with its own verse sizes and closing lines taken
    // from the constants of the program.
    for (int size : content::Copy4Verses)
        copy.append(QJsonArray::fromStringList(QStringList(size, "copia")));
    for (int i = 0; i < content::Copy4ClosingLines; ++i)
        closing.append("chiusa");
    const QJsonObject copy4{{"verses", copy}, {"closing", closing}, {"credit", QString(61, 'c')}};
    return QJsonDocument(QJsonObject{{"tracks", tracks}, {"copy4", copy4}}).toJson();
}

TEST_F(TourEndTest, TheSongPageIsTheDiscTextsWindowsOwnAndPlaysNothing)
{
    {
        // The file has to be in the data folder before the tour reaches the window that reads it.
        // The block closes it by ending the life of the QFile, so that everything is written out
        // by then.
        QFile f(files_->dataFolder() + "/testi.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lyricsFile());
    }
    jump("Label17");
    go(39);
    go(40);
    // Takes step 41 by hand to look at it after 600 ms; the bar comes back later here because one
    // timer starts the next.
    click(button(41));
    advance(600); // Timer6, then Timer1 200 ms later: the bar is still away
    EXPECT_FALSE(bar().visible());
    advance(900);
    EXPECT_TRUE(bar().visible());
    EXPECT_FALSE(loaded("Form15"));
    EXPECT_FALSE(visible("Form14.Frame3"));

    go(42);
    const QString page = text("Form14.Text1");
    // The whole page: title, indents, words and line breaks. The lyrics file is made to give
    // exactly this length.
    EXPECT_EQ(page.size(), 2611);
    const QStringList lines = page.split(CRLF);
    // The title stands behind 50 blanks and the verses behind 22; the first verse begins at index
    // 2.
    EXPECT_EQ(lines[0], QString(50, ' ') + "\"BELLA E' LA VITA\"");
    EXPECT_EQ(lines[2], QString(22, ' ') + "verso 00 della canzone......");
    // The page ends in 21 line breaks, which count in its length; trimming the text would make it
    // 42 characters shorter.
    EXPECT_TRUE(page.endsWith(QString(22, ' ') + "bella la vita!!" + CRLF.repeated(21)));
    EXPECT_EQ(as<Control>("Form14.Text1")->font().size, 12);
    EXPECT_TRUE(visible("Form14.Text1"));
    // The tour shows the song's page without starting the recording, unlike the window's own
    // command, which is tried at the end.
    EXPECT_TRUE(audio_->started.empty());

    // Back to 41 keeps the page; 43 writes the songs message over it.
    go(41);
    EXPECT_EQ(text("Form14.Text1"), page);
    go(42);
    go(43);
    // Step 43 writes its message into the window that is already open and must not bring the
    // archive along with it.
    EXPECT_FALSE(loaded("Form11"));
    EXPECT_TRUE(caption("Form14.Label8").startsWith(
        "Nel menu Testi sono presenti tutte le basi delle canzoni del Compact Disc dell'applicazione"));
    EXPECT_EQ(caption("Form14.Label9"), "Canzoni");
    EXPECT_TRUE(visible("Form14.Frame3"));
    EXPECT_EQ(as<Control>("Form14.Image18")->tooltip(), "Vedi anche n°62 -> Musica stimolante");
    EXPECT_TRUE(visible("Form14.Image18"));
    // Back to 42: the message stays over the song page, written again from the start.
    act([] { form<disc::Form14>().Text1->setText("altro"); });
    go(42);
    EXPECT_TRUE(visible("Form14.Frame3"));
    // The text had been overwritten with "altro" just before, so finding the page again shows that
    // step 42 writes it each time and does not rely on what is there.
    EXPECT_EQ(text("Form14.Text1"), page);

    // The window's own song command writes the very same page (and, the recordings being absent, says so).
    answer(OK);
    // The answer is given beforehand for the box about the recordings; without it the box would
    // have no scripted reply.
    pick("Form14.mnuVita");
    advance(100);
    EXPECT_EQ(text("Form14.Text1"), page);
}

// Follows the list of search fields through loading, going back and loading again, as its contents
// tell whether Form11 was kept or opened afresh.
TEST_F(TourEndTest, TheBookArchiveAddsItsSearchFieldsEachTimeAndTheAgendaStartsAfresh)
{
    jump("Label16");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Archivi");
    // The guide text ends in a line break, which is part of what is compared.
    EXPECT_TRUE(caption("MDIForm1.Label3").endsWith("della mente e dell'anima." + CRLF));
    EXPECT_FALSE(visible("MDIForm1.Image6"));
    EXPECT_TRUE(visible("Form11"));
    EXPECT_FALSE(visible("Form11.Picture3"));
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");

    go(45);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Archivi");
    expectGuide(caption("MDIForm1.Label3"), {{"Nel Database sono presenti due tipi di griglia",
                                              "Per mettere o togliere la griglia, è possibile utilizzare l'apposita icona",
                                              "", "Premendo Ctrl+F12 sarà possibile visualizzare la scheda"},
                                             "da consultare o modificare."});
    EXPECT_TRUE(visible("MDIForm1.Image6"));
    EXPECT_TRUE(visible("Form11.Picture3"));

    // Twelve names in the order of the list; the comparison below also fails if they are merely in
    // another order.
    const QStringList fields = {"Titolo", "Sottotitolo", "Anno", "Paese",     "Numero",        "Prezzo",
                                "Autore", "Data",        "Editore", "Indirizzo", "Aggiornamento", "Commento"};
    // Reads the list anew at every call, so the same check can follow each step.
    auto list = [this] {
        QStringList out;
        act([&] {
            auto* c = as<ComboBox>("Form11.Combo1");
            for (int i = 0; i < c->listCount(); ++i)
                out << c->list(i);
        });
        return out;
    };
    go(46);
    EXPECT_EQ(list(), fields);
    EXPECT_FALSE(visible("MDIForm1.Image6"));
    EXPECT_EQ(caption("Form11.Label33"), "Funzione di Ricerca");
    EXPECT_EQ(caption("Form11.Label34").size(), 357);
    EXPECT_TRUE(caption("Form11.Label34").endsWith(CRLF + "(Se il segnalibro è memorizzato, sarà cancellato)."));
    EXPECT_EQ(text("Form11.Text13"), "");
    for (const char* c : {"Form11.Frame4", "Form11.Combo1", "Form11.Command17", "Form11.Text13", "Form11.Label36",
                          "Form11.Label37", "Form11.Command15", "Form11.Command16"})
        EXPECT_TRUE(visible(c)) << c;
    EXPECT_FALSE(visible("Form11.Picture3"));
    // The list has the focus, so the user can choose the field with the keys at once.
    EXPECT_EQ(focused("Form11"), "Form11.Combo1");

    // Back to 45 leaves the search panel under the grid; 46 again adds the names once more.
    go(45);
    EXPECT_TRUE(visible("Form11.Frame4"));
    EXPECT_TRUE(visible("Form11.Picture3"));
    go(46);
    // Step 46 adds to the list without emptying it, and the window was not reloaded in between, so
    // the twelve names stand there twice.
    EXPECT_EQ(list(), fields + fields);

    go(47);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Agenda");
    EXPECT_EQ(caption("Form11.Label20"), "Agenda");
    EXPECT_TRUE(list().isEmpty()); // loaded afresh
    EXPECT_EQ(caption("Form11.Label1"), "Nome:");

    // Back to 46 relabels the address book without loading it again.
    const auto unloads = std::count(lifecycle_->unloaded.begin(), lifecycle_->unloaded.end(), "Form11");
    go(46);
    // The same number of unloads before and after shows that the window was kept. The labels and
    // the card therefore have to be changed back from the address book by the step itself.
    EXPECT_EQ(std::count(lifecycle_->unloaded.begin(), lifecycle_->unloaded.end(), "Form11"), unloads);
    // The step does not write the title, so the bar keeps the one of step 47.
    EXPECT_EQ(caption("MDIForm1.Label2"), "Agenda");
    EXPECT_EQ(caption("Form11.Label2"), "Sottotitolo:");
    EXPECT_EQ(caption("Form11.Label22"), "Testo");
    EXPECT_EQ(text("Form11.Text1"), "La Calzatura");
    // Twelve names and not twenty-four: step 47 opened the window with an empty list, and this is
    // the first time step 46 has filled it.
    EXPECT_EQ(list(), fields);
}

// Walks from the start of the archive chapter, because these steps build on the address book that
// step 47 opens.
TEST_F(TourEndTest, TheAgendaShowsItsPictureAndThenItsOwnPrintHelp)
{
    jump("Label16");
    for (int n : {45, 46, 47})
        go(n);
    go(48);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Agenda");
    EXPECT_TRUE(visible("Form11.Picture2"));
    EXPECT_FALSE(visible("Form11.Frame4"));

    go(49);
    // The title differs from that of step 48 by the blank at its end, which tells the two steps
    // apart although they look the same on the screen.
    EXPECT_EQ(caption("MDIForm1.Label2"), "Agenda ");
    EXPECT_FALSE(visible("MDIForm1.Image4"));
    EXPECT_FALSE(loaded("Form5"));
    // The print help (its first part, then the rest appended).
    const QString help = caption("Form11.Label34");
    // The text is put together from two parts, so the beginning and the end are checked: either
    // part alone would fail one of the two.
    EXPECT_TRUE(help.startsWith("Il programma consente di stampare l'archivio in due modalità diverse"));
    EXPECT_TRUE(help.endsWith(CRLF + "Per maggiori informazioni sulla stampa basta fare clic sull'icona a sinistra "
                                     "dell'intestazione dell'archivio."));
    EXPECT_EQ(caption("Form11.Label33"), "Modi di stampa");
    EXPECT_TRUE(visible("Form11.Frame4"));
    EXPECT_TRUE(visible("Form11.Command14"));

    // Back to 48: the title keeps its blank, the picture panel comes over the print help.
    go(48);
    // Step 48 does not write the title either, so the blank of step 49 remains after going back.
    // On the way forward the title came from step 47 and had none.
    EXPECT_EQ(caption("MDIForm1.Label2"), "Agenda ");
    EXPECT_TRUE(visible("Form11.Picture2"));
    EXPECT_FALSE(visible("Form11.Frame4"));
}

// The contents window shows one group of pages at a time, so each step is checked for what it
// opens and, where it matters, for what it hides.
TEST_F(TourEndTest, TheHelpChapterWalksTheContentsPagesAndSetsUpTheSearch)
{
    jump("Label22");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Help");
    EXPECT_TRUE(visible("MDIForm1.Image4"));
    EXPECT_TRUE(visible("Form5"));
    EXPECT_TRUE(visible("Form5.Frame1"));
    // After the jump the first page stands alone; any other frame left visible would cover it.
    for (int i = 2; i <= 9; ++i)
        EXPECT_FALSE(visible(QString("Form5.Frame%1").arg(i))) << i;

    // Back to 49 and on again: the help icon goes and comes, the archive window closes again.
    go(49);
    // The icon belongs to step 50 alone among its neighbours: 49 and 51 both have to take it away.
    EXPECT_FALSE(visible("MDIForm1.Image4"));
    EXPECT_FALSE(loaded("Form5"));
    // Back at step 49 the archive has to be open again, although the chapter was entered by a jump
    // that had never opened it in this run.
    EXPECT_TRUE(loaded("Form11"));
    click(button(50));
    EXPECT_FALSE(loaded("Form11"));
    // Only a short wait, to catch the focus on the contents window before the bar comes back and
    // takes it.
    advance(60); // Timer21 focuses the contents window, Timer1 brings the bar back after it
    EXPECT_EQ(focusedWindow(), "Form5");
    EXPECT_FALSE(bar().visible());
    advance(1500);
    EXPECT_TRUE(bar().visible());

    go(51);
    EXPECT_FALSE(visible("MDIForm1.Image4"));
    EXPECT_TRUE(visible("Form5.Frame3"));
    EXPECT_FALSE(visible("Form5.Frame9"));
    go(52);
    EXPECT_EQ(caption("Form5.Label7"), "Stampa");
    EXPECT_TRUE(visible("Form5.Frame9"));
    go(53);
    EXPECT_TRUE(visible("Form5.Frame4"));
    EXPECT_FALSE(visible("Form5.Frame8"));
    // The heading of the grid entry, which replaces the one the form was loaded with until step
    // 54.
    EXPECT_EQ(caption("Form5.Label157"), "Griglia");
    EXPECT_TRUE(caption("Form5.Label161").startsWith("Permette di visualizzare o togliere rapidamente la griglia"));
    go(54);
    EXPECT_TRUE(visible("Form5.Frame8"));
    EXPECT_EQ(caption("Form5.Label157"), "Schedario"); // the grid form lasted until the reload
    EXPECT_TRUE(caption("MDIForm1.Label3").startsWith(CRLF + "In questo caso"));

    click(button(55));
    // The window is shown again by a timer and not by the click, so the test looks soon after that
    // tick and then once more when the bar is back.
    advance(20); // Timer2 shows the contents window and gives it the focus
    EXPECT_TRUE(visible("Form5"));
    advance(1500);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Help");
    const QString hint = text("Form5.Text1");
    // Length and line count stand in for the full hint, line breaks counted as two characters
    // each.
    EXPECT_EQ(hint.size(), 382);
    EXPECT_EQ(hint.split(CRLF).size(), 9);
    EXPECT_TRUE(hint.startsWith("Per cercare un argomento, basta digitare  le" + CRLF));
    const struct {
        const char* control;
        quint32 fore, back;
    } colours[] = {{"Form5.Text1", 0x00800000, 0x80000005}, {"Form5.Label2", 0x00AF1F19, 0x00C0FFC0}};
    // Sets the look of the search page against the table above, one control after the other; both
    // colours have to be right, or the text could be hard to read on its ground.
    for (const auto& c : colours) {
        EXPECT_EQ(as<Control>(c.control)->foreColor(), c.fore) << c.control;
        EXPECT_EQ(as<Control>(c.control)->backColor(), c.back) << c.control;
    }
    EXPECT_EQ(as<Control>("Form5.Frame1")->backColor(), 0x00E0FFFFu);
    EXPECT_EQ(caption("Form5.Label2"), "Ricerca dati");
    EXPECT_EQ(as<Control>("Form5.Label2")->tooltip(), "Procedi alla ricerca");
    EXPECT_EQ(caption("Form5.Command25"), "Indice");
    // The two buttons exchange their meaning while the search is open, so their captions are
    // checked together with the fields.
    EXPECT_EQ(caption("Form5.Label134"), "Cerca");
    for (const char* c : {"Form5.Frame1", "Form5.Text1", "Form5.Label2", "Form5.Combo1"})
        EXPECT_TRUE(visible(c)) << c;

    go(56);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Help");
    // Step 56 opens a page of the encyclopedia in the same window, so the frame of the pages has
    // to come out over the search.
    EXPECT_EQ(caption("Form5.Label7"), "Fortuna");
    EXPECT_TRUE(visible("Form5.Frame9"));
}

TEST_F(TourEndTest, TheBookStepsOpenTheBookAndTheLastStepLeadsBackToThePanel)
{
    jump("Label18");
    EXPECT_EQ(caption("MDIForm1.Label2"), "Libro");
    // Kept for the way back: step 57 has to write the very same text again.
    const QString book = caption("Form5.Label9");
    EXPECT_TRUE(book.startsWith("Nell'applicazione è compreso il libro \"La Calzatura\""));
    EXPECT_TRUE(book.endsWith(CRLF + "(Premere Ctrl+L per lanciare il libro)."));
    EXPECT_EQ(caption("Form5.Label7"), "Libro");
    EXPECT_TRUE(visible("Form5.Frame9"));
    EXPECT_FALSE(loaded("Calz"));

    click(button(58));
    EXPECT_TRUE(bar().visible()); // not hidden while the book opens
    // The bar moves to a place of its own for the book, a little right of and below its usual one.
    // With Check1 ticked it stays where it is, as the last test of this fixture shows.
    EXPECT_EQ(bar().left(), 6940);
    EXPECT_EQ(bar().top(), 5140);
    EXPECT_TRUE(visible("Calz"));
    EXPECT_TRUE(visible("Form5"));
    advance(1500);
    EXPECT_EQ(visibleButtons(), (std::vector<int>{57, 59}));
    expectGuide(caption("MDIForm1.Label3"),
                {{"In questo breve libro, sono trattati gli argomenti principali che riguardano le calzature",
                  "Per consultare il libro si potrà utilizzare la barra di scorrimento laterale",
                  "Bene! Siamo arrivati alla fine di questa presentazione"},
                 "chiudendo il libro dopo averlo visionato (Alt+F4) si potrà tornare all'applicazione."});
    // The book and the contents window are open, yet the keys stay with the bar, so the user can
    // go on without clicking it first.
    EXPECT_EQ(focusedWindow(), "MDIForm1");
    EXPECT_EQ(screen_->mousePointer(), 0);

    // Back to 57: the book closes, the contents window keeps its state and gets the page again.
    const auto loads = std::count(loadOrder().begin(), loadOrder().end(), "Form5");
    act([] { controlNamed<Label>("Form5.Label9").setCaption("altro"); });
    click(button(57));
    EXPECT_FALSE(loaded("Calz"));
    EXPECT_FALSE(bar().visible());
    // The text had been changed to "altro" before the click; the window is the same one, so the
    // page must have been written anew into it.
    EXPECT_EQ(std::count(loadOrder().begin(), loadOrder().end(), "Form5"), loads);
    EXPECT_EQ(caption("Form5.Label9"), book);

    // Step 57's focus timer ticks after the user has gone on to the book: the
    // contents window stays behind the book, and the bar keeps the keys.
    advance(300);
    click(button(58));
    advance(800);
    EXPECT_EQ(focusedWindow(), "MDIForm1");
    advance(1000);

    go(59);
    EXPECT_EQ(caption("MDIForm1.Label2"), "Fine della presentazione");
    expectGuide(caption("MDIForm1.Label3"),
                {{"Per ritornare al programma premere Avanti.",
                  "(Per far partire la presentazione guidata dell'opera, basterà premere F2 e poi F12 nel programma).", "",
                  "N.B. L'applicazione è rivolta a persone in buone condizioni di salute, non si assumono responsabilità",
                  "(il Benessere è una cosa seria)."},
                 "(il Benessere è una cosa seria)."});
    // The last step puts the exit at the left, where the back buttons stand, and the end button at
    // the right, where the forward buttons stand.
    EXPECT_EQ(visibleButtons(), (std::vector<int>{1, 60}));
    EXPECT_EQ(caption("MDIForm1.Command1"), "&Esci");
    EXPECT_EQ(as<CommandButton>("MDIForm1.Command1")->left(), 120);
    EXPECT_EQ(caption("MDIForm1.Command60"), Forward);
    EXPECT_EQ(as<CommandButton>("MDIForm1.Command60")->left(), 3600);
    EXPECT_FALSE(loaded("Calz"));
    // Both windows of the book steps have to be closed before the tour ends, so that the control
    // panel comes back alone with the maxims.
    EXPECT_FALSE(loaded("Form5"));

    click("MDIForm1.Command60");
    EXPECT_FALSE(loaded("MDIForm1"));
    EXPECT_TRUE(visible("Form2"));
    // The panel returns as a normal window and not maximised, and it holds the focus.
    EXPECT_EQ(win("Form2").windowState(), 0);
    EXPECT_EQ(focusedWindow(), "Form2");
    EXPECT_TRUE(visible("Form18"));
}

// The step consists of several statements, and a failure in one does not stop the ones after it.
// The folder, the drive and the timer are checked to show that they ran.
TEST_F(TourEndTest, ABookThatCannotLoadIsReportedPerStatementAndTheTourGoesOn)
{
    jump("Label18");
    S().ProgramFolder = files_->programFolder() + "/";
    S().ProgramDrive = "C:";
    // The current folder is set to another one first, or its change by the step could not be seen.
    act([this] { files_->setCurrentFolder(files_->dataFolder()); });
    failLoad("Calz");
    answer(OK);
    click(button(58));
    // One box and not several: the failed load is reported once, and nothing after it fails
    // because of it.
    EXPECT_EQ(bookBoxes().size(), 1u); // the load; the statements after it run on
    EXPECT_EQ(files_->currentFolder(), S().ProgramFolder.toText());
    EXPECT_EQ(files_->drivesSet, (std::vector<QString>{"C:"}));
    // The timer that brings the tour forward is running although the book is not there.
    EXPECT_TRUE(bar().Timer35->enabled());
    advance(1500);
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(caption("MDIForm1.Label2"), "Libro");
    EXPECT_EQ(visibleButtons(), (std::vector<int>{57, 59}));
    EXPECT_EQ(screen_->mousePointer(), 0);
}

// Remembers the place after the box is ticked and before the step, then expects it unchanged,
// while the book itself opens as usual.
TEST_F(TourEndTest, WithTheMovingWindowTickedTheBookStepKeepsTheBarWhereItIs)
{
    jump("Label18");
    act([this] { bar().Check1->setValue(1); });
    const int left = bar().left(), top = bar().top();
    click(button(58));
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(bar().left(), left);
    EXPECT_EQ(bar().top(), top);
    EXPECT_TRUE(visible("Calz"));
}

} // namespace

// --- a window the user keeps stops the tour ---

// A book card edited in the archive, then the tour takes the archive away:
// the archive asks for its card. Annulla keeps it in front with the edit and
// the tour goes no further: it does not start or step on, the bar stands as
// it stood, nothing more is asked as time passes, and no window has gone, not
// one of those the command closes before the archive (the control panel, the
// contents window). Sì stores the card and the tour goes on.
TEST_F(TourTest, AnArchiveKeptForItsEditedCardStopsTheTourThere)
{
    // The question is recognised by its text, so other boxes, such as the one before the start of
    // the presentation, do not count.
    const QString cardQuestion = "Vuoi salvare le modifiche apportate alla scheda?";
    // One way of leaving the archive, told in separate functions, so that the same checks can run
    // on all of them. They are called in the order before, take and then either stopped or went.
    struct Road {
        const char* name;
        std::function<void()> before; // the tour as it stands with the archive open
        std::function<void(int)> take; // the command that takes the archive away, with the card's answer
        std::function<void()> stopped, went;
        std::vector<const char*> stay; // open when the archive is asked, still open on Annulla
    };
    // These two are filled after before() has run and read in stopped(); the functions hold
    // references to them, so they see the values of the current round.
    QString label3;
    std::vector<int> buttons;
    // The control panel and the contents window open beside the archive.
    auto panelAndContents = [&] {
        act(app::OpenMainWindow);
        act(app::OpenContents);
        advance(1500); // the panel's fit, and the user looks round
    };
    const Road roads[] = {
        {"the contents window's presentation",
         [&] {
             act(app::OpenMainWindow);
             advance(1500);
             act(app::OpenBookArchive);
         },
         [&](int reply) {
             click("Form11.Image17"); // the contents window, over the archive
             answer(Yes);             // "Vuoi avviare la presentazione dall'inizio?"
             // Two boxes follow each other on this road, so two answers are queued: first Yes to
             // the start, then the one for the card.
             answer(reply);
             ASSERT_TRUE(shortcut("Form5", "F12"));
             advance(1500);
         },
         [&] { EXPECT_FALSE(loaded("MDIForm1")) << "the tour does not start"; },
         [&] {
             ASSERT_TRUE(loaded("MDIForm1"));
             EXPECT_TRUE(visible("MDIForm1")) << "the tour starts";
         },
         {"Form2", "Form5"}},
        {"the bar's first step",
         [&] {
             open();
             panelAndContents();
             act(app::OpenBookArchive);
         },
         [&](int reply) {
             // The answer has to be queued before the click, as the question is asked while the
             // step is being taken.
             answer(reply);
             click(button(2));
             advance(1500);
         },
         [&] {
             EXPECT_EQ(caption("MDIForm1.Label2"), "Presentazione dell'opera");
             EXPECT_EQ(visibleButtons(), buttons);
         },
         [&] { EXPECT_EQ(caption("MDIForm1.Label2"), "Premessa"); },
         {"Form2", "Form5"}},
        {"a chapter jump",
         [&] {
             open();
             panelAndContents();
             act(app::OpenBookArchive);
         },
         [&](int reply) {
             answer(reply);
             click("MDIForm1.Command61");
             click("MDIForm1.Label10"); // "Corpo"
             advance(1500);
         },
         [&] {
             EXPECT_EQ(caption("MDIForm1.Label2"), "Presentazione dell'opera");
             // A refused jump must not leave its number behind, or the tour would take itself to
             // be in a chapter it has not opened.
             EXPECT_NE(S().TourChapter.toText(), "11");
         },
         [&] {
             EXPECT_EQ(S().TourChapter.toText(), "11");
             EXPECT_EQ(caption("MDIForm1.Label2"), "Corpo");
         },
         {"Form2", "Form5"}},
        {"a step of the archive chapter",
         [&] {
             open();
             click("MDIForm1.Command61");
             click("MDIForm1.Label16");
             advance(1500);
         },
         [&](int reply) {
             answer(reply);
             click(button(45));
             advance(1500);
         },
         [&] {
             // Both chapter steps have the title "Archivi", so the title could not tell them
             // apart; the guide text and the buttons can.
             EXPECT_EQ(caption("MDIForm1.Label3"), label3);
             EXPECT_EQ(visibleButtons(), buttons);
         },
         [&] {
             EXPECT_TRUE(caption("MDIForm1.Label3").startsWith("Nel Database sono presenti due tipi di griglia"));
         },
         {}},
    };
    for (const Road& r : roads)
        for (const int reply : {int(Cancel), int(Yes)}) {
            SCOPED_TRACE(std::string(r.name) + (reply == Yes ? ", Sì" : ", Annulla"));
            // Every combination of road and answer gets a new world, because a stored card or an
            // open window would change the outcome of the next. The line break has to be set
            // again, as it belongs to the state that is replaced.
            endWorld();
            startWorld();
            S().LineBreak = CRLF;
            r.before();
            ASSERT_EQ(text("Form11.Text1"), "La Calzatura");
            // Adds to the title so that the card counts as edited; without a change the archive
            // would have no reason to ask.
            typeInto("Form11.Text1", " nuova");
            // On the first road the tour has not started yet, so there is no bar whose text could
            // be noted.
            if (loaded("MDIForm1")) {
                label3 = caption("MDIForm1.Label3");
                buttons = visibleButtons();
            }
            // Boxes from the preparation are left out by starting the search at this number.
            const qsizetype asked = boxes().size();
            // A copy of the list as it is now. Comparing it whole later also catches a window that
            // was closed and opened again, which a check for being loaded would miss.
            const std::vector<QString> unloaded = lifecycle_->unloaded;
            r.take(reply);
            QStringList questions;
            for (qsizetype i = asked; i < boxes().size(); ++i)
                if (boxes()[size_t(i)].text == cardQuestion)
                    questions << boxes()[size_t(i)].text;
            EXPECT_EQ(questions.size(), 1) << "asked once";
            if (reply == Cancel) {
                ASSERT_TRUE(loaded("Form11"));
                EXPECT_TRUE(visible("Form11"));
                EXPECT_EQ(text("Form11.Text1"), "La Calzatura nuova");
                // The user has chosen to keep the card, so the archive and not the bar must be
                // ready for the keys.
                EXPECT_TRUE(win("Form11").hasFocus()) << "the archive in front, to be mended or saved";
                EXPECT_EQ(lifecycle_->unloaded, unloaded) << "no window closed before the archive was asked";
                for (const char* w : r.stay)
                    EXPECT_TRUE(loaded(w)) << w << " stays open";
                r.stopped();
                const qsizetype after = boxes().size();
                // Long enough for any timer still set to try the step again, which would bring the
                // question back.
                advance(5000);
                EXPECT_EQ(boxes().size(), after) << "nothing more is asked";
                EXPECT_EQ(text("Form11.Text1"), "La Calzatura nuova");
                continue;
            }
            r.went();
            // Opens the table on its own and reads the title from it, so the check does not rest
            // on what the window shows.
            data::RecordSource books(QStringLiteral("Libri"));
            books.setRecordSource(QStringLiteral("Testi"));
            books.refresh();
            ASSERT_FALSE(books.eof());
            EXPECT_EQ(books.field(QStringLiteral("Titolo")).toText(), "La Calzatura nuova") << "stored";
        }
}

// The chapter "Inizio" writes the heading of no card over the panel; once its
// event is over the panel greets the run's card again.
TEST_F(TourTest, TheInizioResetGreetsTheRunsCardOnceItsEventEnds)
{
    {
        // The card has to be in the data before the run takes it by its number, 1.
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        cards.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Rossi"}});
    }
    // Fatal, because without a card the panel shows "Pannello di controllo", as the test of the
    // single reset expects.
    ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label8");
    EXPECT_TRUE(bar().PanelResetDone);
    // Checked right after the click and again after 1500 ms: the heading of the reset must neither
    // remain nor come back with a later timer. The two blanks after "Per" belong to the greeting.
    EXPECT_EQ(caption("Form2.Label9"), "Per  Anna Rossi");
    advance(1500);
    EXPECT_EQ(caption("Form2.Label9"), "Per  Anna Rossi");
}

// Reached by the tour with no card, the soul empowerment's table shows the
// values of no card: "?" for the surname, "0" for the rest.
TEST_F(TourTest, TheTableOfStep36WithNoCardShowsTheNoCardValues)
{
    // No card is taken in this test, and the chapter is entered by a jump, so nothing has filled
    // the table before step 36 shows it.
    open();
    click("MDIForm1.Command61");
    click("MDIForm1.Label15"); // Anima potenziamento, step 33
    advance(1500);
    for (int n : {34, 35, 36}) {
        click(button(n));
        advance(1500);
    }
    // Fatal, because the values mean nothing to the user unless the panel with the table can be
    // seen.
    ASSERT_TRUE(visible("Form10.Picture3"));
    EXPECT_EQ(caption("Form10.Label11"), "?");
    for (const char* l : {"Label10", "Label13", "Label15", "Label27", "Label32", "Label19", "Label21", "Label29",
                          "Label23", "Label25"})
        EXPECT_EQ(caption(QString("Form10.") + l), "0") << l;
}
