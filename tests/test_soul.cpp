// The soul window: its opening view and window fit, the two suggestion
// questions, the growth table's answer and the card's score and code, the
// table's renewal, the mental-dynamics exercise on the manual clock, the help
// pages and the newspaper link by the exact title, the menus and the links.
#include "kit.h"
#include "app/openers.h"
#include "sections/form9.h"
#include "platform/values.h"

using namespace vt;
using namespace vt::test;

namespace {

const quint32 WindowBack = SysColor::WindowBackground;

class SoulTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        act([] { app::OpenSoul(); });
    }
    void reopen()
    {
        dialogs_->shown.clear();
        act([] { form<sections::Form9>().CloseSection(); });
        act([] { app::OpenSoul(); });
    }
    sections::Form9& w() { return form<sections::Form9>(); }
    QString page() { return caption("Form9.Label18"); }
    QString title() { return caption("Form9.Label17"); }
    bool chosen(int option) { return as<OptionButton>(QString("Form9.Option%1").arg(option))->value(); }
    int ticked(int check) { return as<CheckBox>(QString("Form9.Check%1").arg(check))->value(); }
    // The table on screen with exactly these choices (options 7 to 21, check boxes 1 and 2).
    void table(std::initializer_list<int> options, std::initializer_list<int> checks = {})
    {
        if (!visible("Form9.Frame3"))
            click("Form9.Image5");
        act([this] {
            for (OptionButton* o : w().Options)
                o->setValue(false);
            w().Check1->setValue(0);
            w().Check2->setValue(0);
        });
        for (int n : options)
            click(QString("Form9.Option%1").arg(n));
        for (int c : checks)
            click(QString("Form9.Check%1").arg(c));
    }
    void answerTable(std::initializer_list<int> options, std::initializer_list<int> checks = {})
    {
        table(options, checks);
        click("Form9.Command3");
    }
    int shownPicture()
    {
        int shown = 0;
        for (int n = 14; n <= 21; ++n)
            if (visible(QString("Form9.Image%1").arg(n)))
                shown = shown ? -1 : n;
        return shown;
    }
};

} // namespace

TEST_F(SoulTest, OpensOnItsOpeningPictureWithTheIntroductionAndTheMaxims)
{
    EXPECT_EQ(caption("Form9"), "Anima");
    EXPECT_EQ(caption("Form9.Label8"), "Anima");
    for (const char* shown : {"Picture2", "Image11", "Image2", "Image10", "Image22", "Image1", "Image50", "Label4",
                              "Label5", "Label9", "Label13"})
        EXPECT_TRUE(visible(QString("Form9.") + shown)) << shown;
    for (const char* hidden : {"Frame9", "Frame3", "Label1", "Label2", "Label3", "Label6", "Label7", "Label10",
                               "Label11", "Label12", "Picture3", "Picture4", "Image25", "Image24", "Image28",
                               "Command15", "Command16", "Image14", "Image21"})
        EXPECT_FALSE(visible(QString("Form9.") + hidden)) << hidden;
    const QStringList intro = caption("Form9.Label2").split(CRLF);
    ASSERT_EQ(intro.size(), 8);
    EXPECT_TRUE(intro[0].startsWith(
        "L'anima richiede un'attenzione particolare  nel programma di allenamento globale dell'individuo,"));
    EXPECT_TRUE(intro[4].endsWith("ri-") && intro[5].startsWith("cordare"));
    EXPECT_EQ(intro[7], "Preghi normalmente o usi delle frasi per incoraggiarti?");

    const QStringList plato = caption("Form9.Label4").split(CRLF), teresa = caption("Form9.Label5").split(CRLF);
    ASSERT_EQ(plato.size(), 17);
    EXPECT_EQ(plato[0], "\"E' necessario");
    EXPECT_EQ(plato[15], "l'anima.\"");
    EXPECT_EQ(plato[16], "(Platone)");
    ASSERT_EQ(teresa.size(), 18);
    EXPECT_EQ(teresa[0], "\"O vita,  vita");
    EXPECT_EQ(teresa[16], "stoso?\"");
    EXPECT_EQ(teresa[17], "(S.Teresa)");
    EXPECT_EQ(caption("Form9.Label9"), "\"Cogito  ergo\r\n sum. [Penso dunque sono].\"\r\n(Cartesio)");
    EXPECT_EQ(caption("Form9.Label13"), "\"L'oziosità è nemica dell'anima.\" (S.Benedetto)");
    EXPECT_EQ(as<Label>("Form9.Label4")->height(), 4480);

    for (const char* on : {"Timer1", "Timer2", "Timer14", "Timer15"})
        EXPECT_TRUE(timer(QString("Form9.") + on)->enabled()) << on;
    for (const char* off : {"Timer16", "Timer17", "Timer18", "Timer19", "Timer20", "Timer21"})
        EXPECT_FALSE(timer(QString("Form9.") + off)->enabled()) << off;
    for (const char* item : {"mnuMax", "mnuAnimazioni", "mnuSfondo"})
        EXPECT_TRUE(menu(QString("Form9.") + item)->checked()) << item;
    EXPECT_FALSE(menu("Form9.mnuStop")->checked());
    advance(500); // the focus comes once
    EXPECT_FALSE(timer("Form9.Timer2")->enabled());
}

TEST_F(SoulTest, TheOptionsAtLoadAndTheWindowFit)
{
    S().AnimationsOff = "st";
    S().MusicState = "DVD";
    reopen();
    EXPECT_FALSE(timer("Form9.Timer1")->enabled());
    EXPECT_FALSE(menu("Form9.mnuAnimazioni")->checked());
    EXPECT_TRUE(menu("Form9.mnuStop")->checked());
    pick("Form9.mnuNew"); // the opening view does not restart stopped animations
    EXPECT_FALSE(timer("Form9.Timer1")->enabled());

    setScreen(15360, 11520);
    reopen(); // maximised: taller than 9825 twips
    advance(10);
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(win("Form9").windowState(), 0);
    EXPECT_EQ(win("Form9").height(), 8800);
    EXPECT_EQ(win("Form9").width(), 12100);
}

TEST_F(SoulTest, TheFirstQuestionAnsweredByPictureByPanelOrByDoubleClick)
{
    click("Form9.Image2");
    EXPECT_TRUE(visible("Form9.Label2") && visible("Form9.Picture3"));
    EXPECT_FALSE(visible("Form9.Picture2") || visible("Form9.Image2") || visible("Form9.Image10"));

    // No choice: the notice of this panel, and nothing else changes.
    answer(OK);
    click("Form9.Image26");
    EXPECT_EQ(lastBox().text, "Fai una scelta ( Si, No, A volte ).");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_FALSE(visible("Form9.Frame9"));

    struct Case {
        const char *option, *opening, *formula;
    } const cases[] = {
        {"Option1", "Bene!  Forse ti sarai già reso conto", "\"Sono calmo e forte, intelligente e umile,"},
        {"Option2", "Allenare lo spirito inizialmente presenta le stesse difficoltà",
         "\"Sono calmo e attivo, intelligente e umile,"},
        {"Option3", "Dovresti essere costante nell'esercizio", "\"Sono paziente e calmo, positivo e attivo,"},
    };
    QString siPage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        pick("Form9.mnuNew");
        click("Form9.Image2");
        click(QString("Form9.") + c.option);
        click("Form9.Picture3");
        EXPECT_EQ(title(), "Suggestione");
        EXPECT_TRUE(page().startsWith(c.opening));
        EXPECT_TRUE(page().contains(CRLF + c.formula));
        EXPECT_TRUE(page().endsWith(
            "\r\n\r\nPer aumentare l'efficacia del condizionamento mentale tramite la suggestione,"
            + page().section("suggestione,", -1)));
        EXPECT_TRUE(page().endsWith("\r\n(Per avere maggiori informazioni sull'anima,\r\n"
                                    "premere i tasti funzione da F3 a F9)."));
        if (QString(c.option) == "Option3")
            EXPECT_TRUE(page().contains("ora rilassati e ripeti lentamente:\r\n\"Sono paziente"));
        EXPECT_TRUE(visible("Form9.Frame9") && visible("Form9.Label3"));
        EXPECT_TRUE(caption("Form9.Label3").endsWith("\r\nSei convinto delle potenzialità della suggestione?"));
        EXPECT_FALSE(visible("Form9.Picture3") || visible("Form9.Picture4"));
        EXPECT_FALSE(as<Control>("Form9.Picture3")->enabled() || as<Control>("Form9.Label2")->enabled());
        EXPECT_TRUE(visible("Form9.Command6"));
        EXPECT_EQ(as<Control>("Form9.Command6")->top(), 4090);
        EXPECT_TRUE(visible("Form9.Image24"));
        EXPECT_EQ(as<Control>("Form9.Image24")->tooltip(), "Vedi anche n°726 -> Meditazione sotto grandi alberi");
        if (QString(c.option) == "Option1")
            siPage = page();
    }
    // The other ways to answer give the same page.
    for (const char* how : {"Image26", "dbl"}) {
        pick("Form9.mnuNew");
        click("Form9.Image2");
        if (QString(how) == "dbl") {
            dblClick("Form9.Option1"); // chooses, then answers
        } else {
            click("Form9.Option1");
            click(QString("Form9.") + how);
        }
        EXPECT_EQ(page(), siPage) << how;
    }
    // OK closes the frame: the first panel stays, disabled, and the second shows.
    click("Form9.Command7");
    EXPECT_FALSE(visible("Form9.Frame9"));
    EXPECT_TRUE(visible("Form9.Picture3") && visible("Form9.Picture4"));
    click("Form9.Option2"); // the answered panel takes nothing
    EXPECT_TRUE(chosen(1));
}

TEST_F(SoulTest, TheSecondQuestionLeadsToTheTableOrToTheEvening)
{
    auto second = [this](const char* option) {
        pick("Form9.mnuNew");
        click("Form9.Image2");
        click("Form9.Option1");
        click("Form9.Picture3");
        click("Form9.Command7");
        click(QString("Form9.") + option);
        click("Form9.Image27");
    };
    answer(OK);
    pick("Form9.mnuNew");
    click("Form9.Image2");
    click("Form9.Option1");
    click("Form9.Picture3");
    click("Form9.Command7");
    click("Form9.Picture4");
    EXPECT_EQ(lastBox().text, "Fai una scelta (Si, No o Poco).");

    for (const char* option : {"Option4", "Option6"}) {
        SCOPED_TRACE(option);
        S().SkipHints = true;
        second(option);
        EXPECT_EQ(title(), "Suggestione ");
        EXPECT_TRUE(page().startsWith(QString(option) == "Option4"
                                          ? "Probabilmente ti sarai già accorto, che hai sempre utilizzato inconsciamente"
                                          : "Prova a tornare con la memoria ad un periodo sereno"));
        if (QString(option) == "Option6")
            EXPECT_TRUE(page().contains("\r\nNon ti senti più sollevato?\r\n\r\nPuoi provare"));
        EXPECT_TRUE(page().contains("\r\n\r\nPuoi provare a sperimentare subito le potenzialità della suggestione,"));
        EXPECT_TRUE(page().contains("\r\nNel caso ci troviamo a soffrire per un dolore fisico,"));
        EXPECT_TRUE(page().contains("ridiamo.\r\nDa notare che se il corpo e la mente non sono ben allenate,"));
        EXPECT_TRUE(page().section(CRLF, -1).startsWith("Ora completa la prossima tabella delle attività svolte"));
        EXPECT_EQ(S().SkipHints, false);
        EXPECT_TRUE(visible("Form9.Frame3") && visible("Form9.Frame9") && visible("Form9.Command11"));
        EXPECT_EQ(as<Control>("Form9.Image24")->tooltip(),
                  "Vedi anche n°790 -> Immagini religiose per diminuire il dolore");
        EXPECT_EQ(caption("Form9.Label1"), "Tabella crescita");
        click("Form9.Command7");
        EXPECT_FALSE(visible("Form9.Frame9"));
        EXPECT_TRUE(visible("Form9.Frame3"));
    }

    // "No": the evening's advice under the last title; the exit question comes with OK.
    dialogs_->shown.clear();
    second("Option5");
    EXPECT_EQ(title(), "Suggestione");
    EXPECT_TRUE(page().startsWith("Prova a pensare alle potenzialità della suggestione in campo sessuale.\r\n"
                                  "Puoi provare"));
    EXPECT_TRUE(page().contains("\r\n\r\nOra, se vuoi, esci dal programma e la sera prima di coricarti ripeti 10 "
                                "volte:\r\n\"Credo nella fantasia e nella suggestione"));
    EXPECT_TRUE(page().endsWith("\r\nSpero che domani tu possa riprendere l'applicazione con maggiore entusiasmo!"));
    EXPECT_FALSE(visible("Form9.Command11") || visible("Form9.Image24") || visible("Form9.Frame3"));
    expectNoBoxes();
    answer(No);
    click("Form9.Command7");
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
    EXPECT_FALSE(visible("Form9.Frame9"));
    EXPECT_TRUE(visible("Form9.Picture3") && visible("Form9.Picture4"));
    EXPECT_FALSE(chosen(5));
    // Answered again, "Yes" ends the program.
    click("Form9.Option5");
    click("Form9.Image27");
    answer(Yes);
    click("Form9.Command7");
    EXPECT_TRUE(ended());
}

namespace {

// The formula that closes an advice: its number of lines, its first line and, where it tells
// two formulas apart, the opening of its fifth line.
struct Formula {
    int lines;
    const char *first, *fifth;
};
const Formula Calm{7, "\"Sono calmo, tranquillo, i miei muscoli  sono pe-", "forte;"};
const Formula Attention{7, Calm.first, "forte; sono attento e concentrato sul mio lavoro;"};
const Formula BodyCare{7, Calm.first, "forte, curo  l'aspetto"};
const Formula WarmMind{5, "\"Sono  calmo e  caldo, la mia  mente  è  fresca  e", nullptr};
const Formula Joy{6, "\"Sono tranquillo e sereno, il mio cuore è pieno di", nullptr};
const Formula Independence{5, Joy.first, nullptr};

// The chant's seven lines by their openings ("" for a line known only by its subject).
using Chant = std::vector<const char*>;
const char* const ChantCall = "Canta o ripeti tre volte prima di alzarti e coricarti:";
const Chant ChantDefault{ChantCall, "sono libero, leggero, colorato e volenteroso,", "", "distinguo", "il mio cuore",
                         "mi esprimo", "cerco"};
const Chant ChantFrame7{ChantCall, "sono libero, leggero, colorato e rilassato,", "", "il mio cuore", "mi esprimo",
                        "distinguo", "cerco"};
const Chant ChantFrame8{ChantCall, "sono libero, leggero, colorato e rilassato,", "", "distinguo", "il mio cuore",
                        "mi esprimo", "cerco"};

} // namespace

TEST_F(SoulTest, TheTableAnswersWithScoreCodeAdviceAndChant)
{
    struct Case {
        std::vector<int> options, checks;
        int score;
        const char *code, *advice, *heading;
        const Formula& formula;
        bool gap; // an empty line between the lead-in and the formula
        const Chant& chant;
    } const cases[] = {
        {{}, {1}, 8, "XXHXX", "Cerca di imparare  una lingua nuova  oppure a", nullptr, Independence, true, ChantDefault},
        {{}, {1, 2}, 9, "XXWXX", "Bene.. alimenta il desiderio di miglioramento.", nullptr, Calm, false, ChantDefault},
        {{20}, {}, 6, "XXXXR", "La cura del fisico è importante, ma anche l'anima..", "Punteggio 6", BodyCare, false,
         ChantFrame8},
        {{20}, {1}, 7, "XXHXR", "Cerca di ampliare i tuoi orizzonti culturali.", nullptr, BodyCare, false, ChantFrame8},
        {{7, 14, 18, 21}, {1}, 9, "AFHNS", "Bene.. alimenta il desiderio di miglioramento.", nullptr, Calm, false,
         ChantFrame8},
        {{10, 14, 19, 21}, {1}, 10, "DGHNS", "Bene.. alimenta il desiderio di miglioramento.", nullptr, Calm, false,
         ChantFrame8},
        {{18, 21}, {}, 7, "XFXXS", "La cura del fisico è importante, ma anche l'anima..", nullptr, BodyCare, false,
         ChantFrame8},
        {{10}, {}, 9, "DXXXX", "Bene.. alimenta il desiderio di miglioramento.", nullptr, Calm, false, ChantDefault},
        {{8}, {}, 6, "BXXXX", "Dovresti  migliorare  leggermente  la tua  cultura", nullptr, WarmMind, false,
         ChantDefault},
        {{7}, {}, 7, "AXXXX", "Cerca di migliorare l'attenzione; infatti, la vita of-", nullptr, Joy, false,
         ChantDefault},
        {{19, 12}, {}, 7, "XGXLX", "La concentrazione è frutto del benessere.", nullptr, Attention, false, ChantFrame7},
        {{18, 12}, {1}, 8, "XFHLX", "L'attenzione è consapevolezza del presente.", nullptr, Attention, false,
         ChantFrame7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        table({}, {});
        act([&] {
            for (int n : c.options)
                w().option(n)->setValue(true);
            for (int k : c.checks)
                (k == 1 ? w().Check1 : w().Check2)->setValue(1);
        });
        click("Form9.Command3");
        EXPECT_EQ(S().GrowthScore, c.score);
        EXPECT_EQ(S().GrowthLabelSaved, c.code);
        EXPECT_EQ(caption("Form9.Label11"), QString::number(c.score));
        EXPECT_EQ(caption("Form9.Label12"), c.code);
        EXPECT_EQ(caption("Form9.Label1"),
                  c.heading ? QString(c.heading) : QString("Valutazione (orientativa):  %1").arg(c.score));
        const QStringList advice = caption("Form9.Label6").split(CRLF);
        ASSERT_EQ(advice.size(), 10);
        const int formula = 10 - c.formula.lines, leadIn = formula - 2 - int(c.gap);
        if (leadIn == 1)
            EXPECT_EQ(advice[0], c.advice);
        else
            EXPECT_TRUE(advice[0].startsWith(c.advice)) << qPrintable(advice[0]);
        EXPECT_EQ(advice.mid(leadIn, 2), (QStringList{"Immagina sempre  prati,  fiori, profumi,  musica,",
                                                      "sole; poi rilassati e ripeti lentamente:"}));
        if (c.gap)
            EXPECT_EQ(advice[formula - 1], "");
        for (int i = 1; i < leadIn; ++i)
            EXPECT_FALSE(advice[i].isEmpty()) << i;
        EXPECT_EQ(advice[formula], c.formula.first);
        if (c.formula.fifth)
            EXPECT_TRUE(advice[formula + 4].startsWith(c.formula.fifth)) << qPrintable(advice[formula + 4]);
        EXPECT_TRUE(advice.last().endsWith('"'));
        const QStringList chant = caption("Form9.Label7").split(CRLF);
        ASSERT_EQ(chant.size(), qsizetype(c.chant.size()));
        for (qsizetype i = 0; i < chant.size(); ++i) {
            EXPECT_FALSE(chant[i].isEmpty()) << i;
            EXPECT_TRUE(chant[i].startsWith(QString::fromUtf8(c.chant[size_t(i)]))) << qPrintable(chant[i]);
        }
        EXPECT_EQ(caption("Form9.Label8"), "Suggestione");
        for (const char* shown : {"Label6", "Label7", "Label10", "Image25", "Command16"})
            EXPECT_TRUE(visible(QString("Form9.") + shown)) << shown;
        EXPECT_FALSE(visible("Form9.Frame3") || visible("Form9.Label9") || visible("Form9.Label13"));
        EXPECT_EQ(caption("Form9.Label10"),
                  "Alimenti per l'anima sono: preghiera, meditazione, filosofia, arte e musica.");
        EXPECT_EQ(as<Label>("Form9.Label4")->backColor(), 0x20DCFDu);
        EXPECT_EQ(as<Label>("Form9.Label5")->backColor(), 0xFCE8C5u);
        EXPECT_EQ(as<Label>("Form9.Label4")->height(), 5895);
        EXPECT_FALSE(as<Label>("Form9.Label4")->enabled());
        EXPECT_EQ(caption("Form9.Label4"), "");
        EXPECT_EQ(menu("Form9.mnuMax")->caption(), "&Colori");
        EXPECT_EQ(as<Label>("Form9.Label1")->backColor(), 0xC0FFC0u);
    }
    // The note hides with a click and comes back with a click on the advice or the chant.
    answerTable({}, {1});
    click("Form9.Label10");
    EXPECT_FALSE(visible("Form9.Label10"));
    click("Form9.Label7");
    EXPECT_TRUE(visible("Form9.Label10"));
    // The answer and the code outlive the window; its labels start empty again.
    reopen();
    EXPECT_EQ(caption("Form9.Label11"), "");
    EXPECT_EQ(S().GrowthScore, 8);
}

TEST_F(SoulTest, NothingChosenKeepsTheCardsScoreAndCodeTogether)
{
    answerTable({10}, {1, 2});
    EXPECT_EQ(S().GrowthScore, 9);
    click("Form9.Image5"); // back to the table, refilled
    table({}, {});
    answer(OK);
    click("Form9.Command3");
    EXPECT_EQ(lastBox().text, "Seleziona le opzioni nella tabella per procedere.");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 48);
    // The table was on screen: renewed empty; the card keeps the last answer's score and code.
    EXPECT_TRUE(visible("Form9.Frame3"));
    EXPECT_FALSE(chosen(10) || ticked(1) || ticked(2));
    EXPECT_EQ(S().GrowthScore, 9);
    EXPECT_EQ(S().GrowthLabelSaved, "DXWXX");
    EXPECT_EQ(caption("Form9.Label11"), "9");
    EXPECT_EQ(caption("Form9.Label1"), "Tabella crescita");
    EXPECT_EQ(caption("Form9.Label8"), "Suggestione");

    // Before any answer of the run the score stays empty.
    endWorld();
    startWorld();
    S().LineBreak = CRLF;
    act([] { app::OpenSoul(); });
    answer(OK);
    answerTable({});
    EXPECT_TRUE(S().GrowthScore.isEmpty());
    EXPECT_TRUE(S().GrowthLabelSaved.isEmpty());
}

TEST_F(SoulTest, TheFullTableNoticeComesOncePerRun)
{
    answer(OK);
    answerTable({7, 12, 18, 20}, {1, 2});
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Vuoi realmente migliorarti in tutto e sei così impegnato?... bravo!");
    EXPECT_EQ(lastBox().title, "Anima potenziamento");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(S().GrowthScore, 9); // 11 capped to 10, one down for the drawing
    reopen();
    answerTable({9, 13, 19, 21}, {1, 2});
    expectNoBoxes();
    EXPECT_EQ(S().GrowthScore, 10);
}

TEST_F(SoulTest, TheRenewalRefillsFromTheCodeOrEmptiesTheTableOnScreen)
{
    // First renewal of the run: empty code, nothing chosen.
    click("Form9.Image10");
    EXPECT_TRUE(visible("Form9.Frame3"));
    EXPECT_EQ(caption("Form9.Label12"), "");
    EXPECT_EQ(as<Control>("Form9.Image5")->tooltip(), "Rinnova la tabella di immissione dati");
    EXPECT_EQ(caption("Form9.Label1"), "Tabella crescita");
    EXPECT_EQ(as<Label>("Form9.Label1")->backColor(), 0xB0FFFFu);

    answer(OK); // every group chosen
    answerTable({10, 19, 14, 21}, {1, 2});
    EXPECT_EQ(S().GrowthLabelSaved, "DGWNS");
    EXPECT_EQ(as<Control>("Form9.Image5")->tooltip(), "Vai alla tabella di immissione dati");
    pick("Form9.mnuTabella");
    for (int n : {10, 19, 14, 21})
        EXPECT_TRUE(chosen(n)) << n;
    EXPECT_TRUE(ticked(1) && ticked(2));
    EXPECT_EQ(caption("Form9.Label4").split(CRLF).size(), 17); // the maxims are back
    EXPECT_EQ(as<Label>("Form9.Label4")->backColor(), WindowBack);
    EXPECT_EQ(as<Label>("Form9.Label4")->height(), 4400);
    EXPECT_EQ(menu("Form9.mnuMax")->caption(), "Mass&ime");
    // Once more while it is on screen: emptied, whatever the code.
    shortcut("Form9", "Ctrl+B");
    for (int n = 7; n <= 21; ++n)
        EXPECT_FALSE(chosen(n)) << n;
    EXPECT_FALSE(ticked(1) || ticked(2));

    // Closed and opened again: the last answer's choices.
    reopen();
    click("Form9.Image5");
    for (int n : {10, 19, 14, 21})
        EXPECT_TRUE(chosen(n)) << n;

    // Choices left without OK, then the opening view: the code's choices join them.
    answerTable({8}, {});                  // code BXXXX
    click("Form9.Image5");
    act([this] { w().option(16)->setValue(true); w().Check2->setValue(1); });
    pick("Form9.mnuNew");
    EXPECT_FALSE(visible("Form9.Frame3"));
    click("Form9.Image5");
    EXPECT_TRUE(chosen(8) && chosen(16) && ticked(2));
}

TEST_F(SoulTest, TheExerciseStepsOnTheClockAndEndsAfterAMinute)
{
    answerTable({18}, {1}); // the answer view, with its exercise button
    S().MeditationStep = "Si"; // the soul-empowerment window's own flag: not the exercise's step
    click("Form9.Command16");
    EXPECT_EQ(caption("Form9.Command16"), "Suggestione");
    EXPECT_EQ(caption("Form9.Label1"), "Esercizio di dinamica mentale");
    EXPECT_EQ(caption("Form9.Label10"),
              "Esercizio sconsigliato a chi soffre di fotofobia e ai neuropatici (epilettici..)");
    EXPECT_TRUE(caption("Form9.Label7").startsWith("\r\nOsserva con attenzione il prisma che ruota\r\n"));
    EXPECT_EQ(caption("Form9.Label7").split(CRLF).size(), 7);
    for (const char* shown : {"Image14", "Image25", "Command15", "Image28", "Label7"})
        EXPECT_TRUE(visible(QString("Form9.") + shown)) << shown;
    EXPECT_FALSE(visible("Form9.Label6"));
    EXPECT_TRUE(as<Label>("Form9.Label4")->enabled());

    const int pictures[] = {17, 18, 16, 20, 19, 21, 15, 14, 17};
    const quint32 left[] = {0x80C0FF, 0x20DCFD, 0xAAEA00, 0xC0C000, 0xFF0000, 0x20DCFD, 0x80FFFF, 0x20DCFD, 0x80C0FF};
    for (int i = 0; i < 9; ++i) {
        advance(400);
        EXPECT_EQ(shownPicture(), pictures[i]) << i;
        EXPECT_EQ(as<Label>("Form9.Label4")->backColor(), left[i]) << i;
        EXPECT_EQ(as<Label>("Form9.Label4")->foreColor(), left[i]) << i;
    }
    EXPECT_EQ(w().exerciseStep(), 1);
    EXPECT_EQ(S().MeditationStep, "Si");
    EXPECT_EQ(as<Label>("Form9.Label4")->borderStyle(), 0);

    // A click on a coloured panel holds the colours; the prism goes on turning.
    click("Form9.Label5");
    EXPECT_TRUE(w().coloursPaused());
    EXPECT_FALSE(loaded("Form5"));
    const quint32 held = as<Label>("Form9.Label5")->backColor();
    advance(400);
    EXPECT_EQ(shownPicture(), 18);
    EXPECT_EQ(as<Label>("Form9.Label5")->backColor(), held);
    click("Form9.Label4");
    advance(400);
    EXPECT_EQ(as<Label>("Form9.Label5")->backColor(), 0x20DCFDu); // step 3

    // The zoom enlarges and back.
    click("Form9.Image28");
    EXPECT_EQ(caption("Form9.Label1"), "Esercizio di regressione ipnotica");
    EXPECT_EQ(as<Control>("Form9.Image14")->height(), 5580);
    EXPECT_FALSE(visible("Form9.Label7") || visible("Form9.Command16") || visible("Form9.Label10"));
    // One minute after the start the prism stands on its first picture, even enlarged.
    advance(60000 - 11 * 400);
    EXPECT_FALSE(timer("Form9.Timer20")->enabled());
    EXPECT_EQ(shownPicture(), 14);
    EXPECT_EQ(as<Control>("Form9.Image14")->height(), 2790);
    EXPECT_EQ(as<Control>("Form9.Image14")->left(), 4200);
    EXPECT_TRUE(visible("Form9.Label7"));
    const int stood = w().exerciseStep();
    advance(4000);
    EXPECT_EQ(w().exerciseStep(), stood);
    // The zoom starts it again, from the next step.
    click("Form9.Image28");
    advance(400);
    EXPECT_EQ(w().exerciseStep(), stood % 8 + 1);

    // Stop: the answer view again, from the table's choices.
    click("Form9.Image28"); // normal size, where the button shows
    click("Form9.Command16");
    EXPECT_EQ(caption("Form9.Command16"), "Regressione");
    EXPECT_FALSE(timer("Form9.Timer20")->enabled() || timer("Form9.Timer19")->enabled());
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_TRUE(visible("Form9.Label6"));
    EXPECT_EQ(caption("Form9.Label1"), "Valutazione (orientativa):  8");
    EXPECT_EQ(S().GrowthScore, 8);

    // The step and the colour pause outlive the window: the next run goes on from there.
    click("Form9.Command16");
    click("Form9.Label4");
    const int last = w().exerciseStep();
    reopen();
    EXPECT_TRUE(w().coloursPaused());
    shortcut("Form9", "F11");
    advance(400);
    EXPECT_EQ(w().exerciseStep(), last % 8 + 1);
}

TEST_F(SoulTest, AMessageHoldsTheExerciseAndRemovesItsEnd)
{
    answerTable({7});
    click("Form9.Command16");
    advance(400);
    click("Form9.Image28"); // enlarged
    click("Form9.Command15");
    EXPECT_EQ(title(), "Regressione ipnotica");
    const QStringList notes = page().split(CRLF);
    ASSERT_EQ(notes.size(), 7);
    EXPECT_TRUE(notes[0].startsWith("Questo semplice esercizio, serve ad aiutare a staccare la mente"));
    EXPECT_EQ(notes[6], "per il cattivo uso dei consigli proposti!");
    EXPECT_TRUE(visible("Form9.Command12"));
    EXPECT_FALSE(visible("Form9.Command15"));
    EXPECT_EQ(as<Control>("Form9.Image14")->height(), 2790); // normal again
    EXPECT_FALSE(timer("Form9.Timer19")->enabled());
    const int step = w().exerciseStep();
    advance(2000);
    EXPECT_EQ(w().exerciseStep(), step); // held while the frame shows
    click("Form9.Command7");
    EXPECT_TRUE(visible("Form9.Command15") && visible("Form9.Command16"));
    advance(400);
    EXPECT_EQ(w().exerciseStep(), step % 8 + 1);
    advance(120000); // no end any more
    EXPECT_TRUE(timer("Form9.Timer20")->enabled());
    // A help page returns the prism to normal size too.
    click("Form9.Image28");
    shortcut("Form9", "F3");
    EXPECT_EQ(as<Control>("Form9.Image14")->height(), 2790);
    EXPECT_FALSE(visible("Form9.Command15"));
}

TEST_F(SoulTest, TheExerciseFromItsMenuItem)
{
    shortcut("Form9", "F11");
    EXPECT_TRUE(timer("Form9.Timer19")->enabled() && timer("Form9.Timer20")->enabled());
    EXPECT_FALSE(visible("Form9.Command16")) << "only the answer view shows the button";
    EXPECT_FALSE(visible("Form9.Frame3"));
    EXPECT_EQ(caption("Form9.Label8"), "Suggestione");
    EXPECT_EQ(caption("Form9.Label1"), "Esercizio di dinamica mentale");
    EXPECT_EQ(menu("Form9.mnuMax")->caption(), "&Colori");
    EXPECT_TRUE(visible("Form9.Label10"));
    EXPECT_EQ(caption("Form9.Label4"), "");
    advance(400);
    EXPECT_EQ(shownPicture(), 17);
    // F11 while the minute runs only removes the end.
    shortcut("Form9", "F11");
    EXPECT_FALSE(timer("Form9.Timer19")->enabled());
    EXPECT_TRUE(timer("Form9.Timer20")->enabled());
    // F11 again starts a new run; "Nuovo" ends it.
    shortcut("Form9", "F11");
    EXPECT_TRUE(timer("Form9.Timer19")->enabled());
    pick("Form9.mnuNew");
    EXPECT_FALSE(timer("Form9.Timer19")->enabled() || timer("Form9.Timer20")->enabled());
    EXPECT_EQ(shownPicture(), 0);
    EXPECT_TRUE(visible("Form9.Picture2"));
    EXPECT_EQ(as<Label>("Form9.Label4")->backColor(), WindowBack);

    // Colours held when a run starts from F11: the panels stay plain and open their pages.
    act([this] { w().Label4->setBackColor(0xFF); });
    click("Form9.Label4");
    ASSERT_TRUE(w().coloursPaused());
    act([this] { w().Label4->setBackColor(WindowBack); });
    shortcut("Form9", "F11");
    advance(800);
    EXPECT_EQ(as<Label>("Form9.Label5")->backColor(), WindowBack);
    click("Form9.Label5");
    EXPECT_EQ(caption("Form5.Label7"), "S. Teresa d'Avila");
    EXPECT_TRUE(w().coloursPaused());
}

TEST_F(SoulTest, TheHelpPagesOfTheKeysF3ToF9AndTheirArticles)
{
    struct Page {
        const char *key, *title;
        int lines;
        const char *button, *link;
        int article;
    } const pages[] = {
        {"F3", "Anima (paragrafo)", 7, "", "Vedi anche n°1463 -> La meditazione platonica", 1463},
        {"F4", "Spirito o Anima", 7, "", "Vedi anche n°745 -> L'anima o lo spirito intelligente di Anassagora", 745},
        {"F5", "Silenzio e preghiera", 8, "Command2", "Vedi anche n°95 -> Pregare per i fanatici", 95},
        {"F6", "Suoni e musica", 8, "", "Vedi anche n°1428 -> Strumenti musicali pitagorici e il monocordo", 1428},
        {"F7", "Immagini e pace", 4, "Command4", "Vedi anche n°974 -> Riparazioni effettuate al telescopio Hubble",
         974},
        {"F8", "Giovinezza", 6, "Command5", "Vedi anche n°1438 -> L'amicizia platonica", 1438},
        {"F9", "Scopo della vita", 8, "Command14", "Vedi anche n°1140 -> La serenità platonica", 1140},
    };
    const char* buttons[] = {"Command2", "Command4", "Command5", "Command6", "Command11", "Command12", "Command13",
                             "Command14"};
    for (const Page& p : pages) {
        SCOPED_TRACE(p.key);
        shortcut("Form9", p.key);
        EXPECT_EQ(title(), p.title);
        EXPECT_EQ(page().split(CRLF).size(), p.lines);
        for (const char* b : buttons)
            EXPECT_EQ(visible(QString("Form9.") + b), QString(b) == p.button) << b;
        EXPECT_EQ(as<Control>("Form9.Image24")->tooltip(), p.link);
        EXPECT_TRUE(visible("Form9.Frame9") && visible("Form9.Image24"));
        S().ArticleNumber = 7;
        answer(Yes);
        click("Form9.Image24");
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_EQ(S().ArticleNumber, p.article);
        EXPECT_TRUE(loaded("News1") && loaded("Form9"));
    }
    // The titles the other messages set.
    struct Title {
        const char* title;
        int article;
    } const titles[] = {{"Suggestione", 726}, {"Suggestione ", 790}, {"Informazioni sulla tabella", 748},
                        {"suggestione", 7}, {"Apri", 7}};
    for (const Title& t : titles) {
        SCOPED_TRACE(t.title);
        S().ArticleNumber = 7;
        act([&] { w().Label17->setCaption(t.title); });
        answer(Yes);
        click("Form9.Image24");
        EXPECT_EQ(S().ArticleNumber, t.article);
    }
    act([] { unloadNamed("News1"); });
    S().ArticleNumber = 7;
    answer(No);
    click("Form9.Image24");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber, 7);
}

TEST_F(SoulTest, TheBrowseIconAndTheTableInformation)
{
    struct Case {
        Variant start;
        int after;
        const char* opens;
    } const cases[] = {{1, 2, ""}, {9, 3, "Anima (paragrafo)"}, {3, 4, "Spirito o Anima"}, {Variant(), 1, ""}};
    for (const Case& c : cases) {
        shortcut("Form9", "F6");
        act([this] { w().Label17->setCaption(QString()); });
        S().HelpCycle = c.start;
        click("Form9.Image13");
        EXPECT_EQ(S().HelpCycle, c.after);
        EXPECT_EQ(title(), c.opens);
    }
    click("Form9.Command7");
    click("Form9.Image5");
    click("Form9.Command1");
    EXPECT_EQ(title(), "Informazioni sulla tabella");
    EXPECT_EQ(page().split(CRLF).size(), 4);
    EXPECT_TRUE(page().startsWith("Per avere dei semplici consigli su come potenziare le capacità dello spirito,"));
    EXPECT_TRUE(visible("Form9.Command13"));
    EXPECT_EQ(as<Control>("Form9.Image24")->left(), 5200);
    EXPECT_EQ(as<Control>("Form9.Image24")->tooltip(),
              "Vedi anche n°748 -> Le idee di Aristocle nella caverna di Platone");
    click("Form9.Command7");
    EXPECT_TRUE(visible("Form9.Frame3"));
    shortcut("Form9", "F3");
    EXPECT_EQ(as<Control>("Form9.Image24")->left(), 3920);
}

TEST_F(SoulTest, LinksOpenTheContentsWindowAtTheirPages)
{
    struct Case {
        std::function<void()> reach;
        const char *control, *page;
    } const cases[] = {
        {[] {}, "Label9", "René Descartes"},
        {[] {}, "Label5", "S. Teresa d'Avila"},
        {[] {}, "Label13", "S. Benedetto"},
        {[] {}, "Image8", "Benessere (definizione)"},
        {[this] { pick("Form9.mnuApri"); }, "Command10", "Apri (Immagini)"},
        {[this] { shortcut("Form9", "F7"); }, "Command4", "Immagini ed anima"},
        {[this] { shortcut("Form9", "F8"); }, "Command5", "Vera età"},
        {[this] { shortcut("Form9", "F9"); }, "Command14", "S. Rorode da Varidoro"},
        {[this] {
             click("Form9.Image2");
             click("Form9.Option1");
             click("Form9.Picture3");
         },
         "Command6", "Natura e respirazione"},
        {[this] {
             click("Form9.Image5");
             click("Form9.Command1");
         },
         "Command13", "Ansia e vizi"},
        {[this] {
             answerTable({7});
             click("Form9.Command16");
             click("Form9.Command15");
         },
         "Command12", "Ipnosi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        reopen();
        c.reach();
        click(QString("Form9.") + c.control);
        EXPECT_TRUE(loaded("Form5"));
        EXPECT_EQ(caption("Form5.Label7"), c.page);
        EXPECT_TRUE(loaded("Form9")) << "the section stays open behind";
        act([] { unloadNamed("Form5"); });
    }
    reopen();
    click("Form9.Label4");
    EXPECT_TRUE(loaded("Form5"));
    EXPECT_TRUE(win("Platone").visible());
    reopen();
    click("Form9.Label8");
    EXPECT_TRUE(as<Control>("Form5.Frame3")->visible());
    click("Form9.Image1");
    EXPECT_TRUE(as<Control>("Form5.Frame8")->visible());
    // The water box changes nothing.
    shortcut("Form9", "F5");
    answer(OK);
    click("Form9.Command2");
    EXPECT_EQ(lastBox().title, "Acqua e Silenzio");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_TRUE(lastBox().text.startsWith("In realtà il silenzio è musica;"));
    EXPECT_EQ(lastBox().text.split(CRLF).size(), 3);
    EXPECT_EQ(title(), "Silenzio e preghiera");
}

TEST_F(SoulTest, ThePictureOfferAndOkOverTheOpeningPicture)
{
    dblClick("Form9.Image11");
    EXPECT_EQ(title(), "Apri");
    EXPECT_TRUE(page().endsWith("\r\n\r\nVuoi cambiare l'immagine visualizzata all'inizio?"));
    for (const char* shown : {"Command8", "Command9", "Command10", "Picture1", "Frame9"})
        EXPECT_TRUE(visible(QString("Form9.") + shown)) << shown;
    click("Form9.Command9");
    EXPECT_TRUE(visible("Form9.Picture2"));
    EXPECT_FALSE(visible("Form9.Frame9") || visible("Form9.Image2") || visible("Form9.Image10"));

    // OK of a message over the opening picture resets the whole window.
    shortcut("Form9", "F4");
    act([this] { w().Label4->setCaption("x"); });
    click("Form9.Command7");
    EXPECT_TRUE(visible("Form9.Picture2") && visible("Form9.Image2") && visible("Form9.Image10"));
    EXPECT_FALSE(visible("Form9.Frame9"));
    EXPECT_EQ(caption("Form9.Label4").split(CRLF).size(), 17);
}

TEST_F(SoulTest, TheMaximsItemAndTheMenusThatLeave)
{
    pick("Form9.mnuMax");
    EXPECT_FALSE(visible("Form9.Label4") || visible("Form9.Label9"));
    pick("Form9.mnuMax");
    EXPECT_TRUE(visible("Form9.Label4") && visible("Form9.Label5"));
    EXPECT_FALSE(visible("Form9.Label9") || visible("Form9.Label13")) << "4480 twips high at load";
    pick("Form9.mnuNew");
    pick("Form9.mnuMax");
    pick("Form9.mnuMax");
    EXPECT_TRUE(visible("Form9.Label9") && visible("Form9.Label13"));

    pick("Form9.mnuStop");
    EXPECT_EQ(S().MusicState, "stp");
    pick("Form9.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "st");
    EXPECT_FALSE(timer("Form9.Timer1")->enabled());

    struct Case {
        const char *item, *opens;
    } const cases[] = {
        {"mnuChiudi", "Form2"}, {"mnuIni", "Form2"},   {"mnuIntro", "Form3"},   {"mnuCorpo", "Form4"},
        {"mnuFit", "Form6"},    {"mnuMente", "Form7"}, {"mnuEse", "Form8"},     {"mnuAnima", "Form10"},
        {"mnuAgenda", "Form11"}, {"mnuCopertina", "Form15"}, {"mnuTesti", "Form14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        reopen();
        S().CardTableState = "Si";
        pick(QString("Form9.") + c.item);
        EXPECT_FALSE(loaded("Form9"));
        EXPECT_TRUE(loaded(c.opens));
        EXPECT_EQ(S().CardTableState, "Sc");
        act([] { Forms::unloadAll(); });
    }
    for (const char* icon : {"Image9", "Image7", "Image12"}) {
        reopen();
        click(QString("Form9.") + icon);
        EXPECT_FALSE(loaded("Form9")) << icon;
        act([] { Forms::unloadAll(); });
    }
    reopen();
    answerTable({7});
    click("Form9.Image25");
    EXPECT_FALSE(loaded("Form9"));
    EXPECT_TRUE(loaded("Form10"));
    reopen();
    pick("Form9.mnuCont");
    EXPECT_TRUE(loaded("Form5") && loaded("Form9"));
    S().CardTableState = "Si";
    pick("Form9.mnuExit");
    EXPECT_TRUE(ended());
    EXPECT_EQ(S().CardTableState, "Sc");
    expectNoBoxes();
}

// The texts that are broken by hand to their labels' width, each line standing whole in the label
// that shows it, as the window shows them: the second question, the advice of every row of the
// advice table with its chant in each of the three forms, and the exercise's guidance.
TEST_F(SoulTest, TheHandBrokenTextsStandWholeInTheirLabels)
{
    auto fits = [this](const char* label) {
        const Label* l = as<Label>(QString("Form9.") + label);
        const QStringList lines = l->caption().split(CRLF);
        for (const QString& line : lines)
            EXPECT_TRUE(line.isEmpty() || l->oneLineFont(line)) << label << ": " << qPrintable(line);
        return lines;
    };
    // The second question: five lines of a paragraph, the fourth broken inside "in-" / "durre", then the question.
    click("Form9.Image2");
    click("Form9.Option1");
    click("Form9.Picture3");
    const QStringList question = fits("Label3");
    ASSERT_EQ(question.size(), 6);
    EXPECT_TRUE(question[0].startsWith("Per ingannare  il cervello  e cercare  di uscire  dalle situazioni"));
    EXPECT_TRUE(question[3].endsWith("in-") && question[4].startsWith("durre"));
    EXPECT_EQ(question[5], "Sei convinto delle potenzialità della suggestione?");
    click("Form9.Command7");

    // One selection for each row of the advice table, by the rules of the score, and the chant it brings:
    // 0 the default, 7 the form for a choice in the study frame, 8 for one in the body frame.
    const struct {
        std::initializer_list<int> options, checks;
        const char* advice; // the opening of the advice's first line
        int chant;
    } rows[] = {
        {{}, {1, 2}, "Bene.. alimenta il desiderio di miglioramento.", 0},      // 9
        {{8}, {}, "Dovresti  migliorare  leggermente  la tua  cultura", 0},      // 6
        {{7}, {}, "Cerca di migliorare l'attenzione; infatti, la vita of-", 0},  // 7
        {{}, {1}, "Cerca di imparare  una lingua nuova  oppure a", 0},           // 8
        {{18}, {}, "L'attenzione è consapevolezza del presente.", 7},            // 7
        {{19}, {}, "La concentrazione è frutto del benessere.", 7},              // 7
        {{18}, {1}, "L'attenzione è consapevolezza del presente.", 7},           // 8
        {{19}, {1}, "La concentrazione è frutto del benessere.", 7},             // 8
        {{20}, {}, "La cura del fisico è importante, ma anche l'anima..", 8},    // 6
        {{21}, {}, "La cura del fisico è importante, ma anche l'anima..", 8},    // 7
        {{20}, {1}, "Cerca di ampliare i tuoi orizzonti culturali.", 8},         // 8, then 7
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.advice);
        answerTable(r.options, r.checks);
        const QStringList advice = fits("Label6");
        ASSERT_EQ(advice.size(), 10);
        EXPECT_TRUE(advice[0].startsWith(QString::fromUtf8(r.advice))) << qPrintable(advice[0]);
        const QStringList chant = fits("Label7");
        ASSERT_EQ(chant.size(), 7);
        EXPECT_EQ(chant[0], "Canta o ripeti tre volte prima di alzarti e coricarti:");
        EXPECT_EQ(chant[1], r.chant ? "sono libero, leggero, colorato e rilassato,"
                                    : "sono libero, leggero, colorato e volenteroso,");
    }
    // The guidance under the turning prism: an empty line, then six short lines.
    click("Form9.Command16");
    const QStringList guidance = fits("Label7");
    ASSERT_EQ(guidance.size(), 7);
    EXPECT_EQ(guidance[0], "");
    EXPECT_EQ(guidance[1], "Osserva con attenzione il prisma che ruota");
}
