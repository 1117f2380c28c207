// The soul-empowerment window: its load and window fit, the synoptic table
// from the user's card and its timer chain, the balance evaluation with its
// verdict, shares and pie from the draw log, the table's explanation pages,
// the message-frame reset, leaving the window, the control panel's greeting
// and the dove's departure.
#include "kit.h"
#include "app/openers.h"
#include "panel/form2.h"
#include "sections/balance_model.h"
#include "sections/form10.h"
#include "sections/soul_empowerment_content.h"
#include "platform/values.h"
#include <cmath>

using namespace vt;
using namespace vt::test;
using vt::sections::Form10;

namespace {

class SoulEmpowermentTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
        act([] { app::OpenSoulEmpowerment(); });
    }
    Form10& w() { return Forms::instance<Form10>(); }
    QString cap(const char* label) { return caption(QString("Form10.") + label); }
    bool shown(const char* control) { return visible(QString("Form10.") + control); }
    // The card of a user who did every section.
    void fillCard(const char* weight, double ideal, int stress, int growth, int memory, const char* sessions)
    {
        S().UserName = "Anna";
        S().Surname = "Rossi";
        S().BirthDate = "12/05/1980";
        S().Height = "168";
        S().Weight = weight;
        S().BmiValue = 24.9;
        S().IdealWeight = ideal;
        S().TrainingPulse = 140;
        S().MaxPulse = 185;
        S().StressScore = stress;
        S().GrowthScore = growth;
        S().MemoryScore = memory;
        S().SessionsFlag = sessions;
    }
    // The table shown and both of its runs done.
    void showTable()
    {
        pick("Form10.mnuTabella");
        advance(400);
    }
    // The slices drawn over the ring since the last clear.
    std::vector<DrawOp> slices()
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : w().canvas().ops())
            if (op.hasAngles)
                out.push_back(op);
        return out;
    }
};

} // namespace

TEST_F(SoulEmpowermentTest, OpensOnItsPictureWithTheExerciseTextAndQuotationsWritten)
{
    EXPECT_EQ(caption("Form10"), "Anima (potenziamento)");
    const auto& texts = content::soulEmpowerment();
    EXPECT_EQ(cap("Label2"), texts.exercise.join(CRLF));
    EXPECT_TRUE(cap("Label2").endsWith("Provi una piacevole sensazione di benessere?"));
    EXPECT_EQ(texts.exercise.size(), 8);
    EXPECT_TRUE(texts.exercise[2].endsWith("medi-"));
    EXPECT_TRUE(texts.exercise[3].startsWith("tazione"));
    EXPECT_EQ(cap("Label24"), "Potenziamento dell'anima");
    EXPECT_FALSE(shown("Label24"));
    for (const auto& [label, lines] : std::map<const char*, int>{{"Label33", 12}, {"Label36", 4}, {"Label5", 6}, {"Label4", 9}}) {
        EXPECT_EQ(cap(label).split(CRLF).size(), lines) << label;
        EXPECT_TRUE(shown(label));
    }
    EXPECT_EQ(cap("Label33").split(CRLF).last(), "  (S.Tommaso)");
    EXPECT_EQ(cap("Label4").split(CRLF).last(), "  te?\"  (S.Francesco)");
    for (const char* c : {"Picture2", "Image20", "Image19", "Image17", "Image50"})
        EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Frame5", "Frame1", "Picture3", "Picture4", "Picture5", "Label28", "Image11", "Picture8",
                          "Label2", "Picture6", "Image35", "Image18", "Text3"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_TRUE(menu("Form10.mnumax")->checked());
    EXPECT_TRUE(menu("Form10.mnuAnimazioni")->checked());
    EXPECT_FALSE(menu("Form10.mnuStop")->checked());
    expectNoBoxes();
}

TEST_F(SoulEmpowermentTest, DisplayFlagsAtLoad)
{
    act([] { form<Form10>().CloseSection(); });
    S().AnimationsOff = "st";
    S().MusicState = "DVD";
    act([] { app::OpenSoulEmpowerment(); });
    EXPECT_FALSE(timer("Form10.Timer1")->enabled());
    EXPECT_FALSE(menu("Form10.mnuAnimazioni")->checked());
    EXPECT_TRUE(menu("Form10.mnuStop")->checked());
}

TEST_F(SoulEmpowermentTest, FitsToItsOwnHeight)
{
    act([] { form<Form10>().CloseSection(); });
    setScreen(15360, 11520);
    S().WindowedMode = false;
    act([] { app::OpenSoulEmpowerment(); });
    advance(10);
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(w().windowState(), 0);
    EXPECT_EQ(w().height(), 8850);
    EXPECT_EQ(w().width(), 12100);
}

TEST_F(SoulEmpowermentTest, SynopticTableFromAFilledCard)
{
    fillCard("72,5", 68.5, 35, 9, 18, "Si");
    S().MaxPulse = Variant();
    showTable();
    EXPECT_EQ(cap("Label24"), "Tavola sinottica di Anna");
    EXPECT_EQ(cap("Label30"), "Vista complessiva");
    const std::pair<const char*, const char*> values[] = {
        {"Label11", "Rossi"}, {"Label10", "12/05/1980"}, {"Label13", "168"}, {"Label15", "72,5"},
        {"Label27", "24"},    {"Label32", "18"},         {"Label19", "68,5"}, {"Label21", "140"},
        {"Label29", "0"},     {"Label23", "35"},         {"Label25", "9"}};
    for (const auto& [label, value] : values)
        EXPECT_EQ(cap(label), value) << label;
    for (const char* c : {"Picture3", "Picture4", "Picture5", "Label28", "Label24", "Image18", "Text3", "Command22",
                          "Label9", "Label14", "Label16", "Label18", "Image15"})
        EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Picture2", "Image19", "Image20", "Frame1", "Frame5", "Label2", "Picture6"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_EQ(as<Image>("Form10.Image50")->left(), 8760);
    EXPECT_EQ(as<CommandButton>("Form10.Command22")->left(), 9280);
    EXPECT_EQ(S().CardNumberText, "1");
}

TEST_F(SoulEmpowermentTest, AnEmptyCardShowsMarksAndTheSamplePie)
{
    click("Form10.Image20");
    EXPECT_EQ(cap("Label24"), "Tavola sinottica");
    EXPECT_EQ(cap("Label11"), "?");
    for (const char* l : {"Label10", "Label13", "Label15", "Label27", "Label32", "Label19", "Label21", "Label29",
                          "Label23", "Label25"})
        EXPECT_EQ(cap(l), "0") << l;
    EXPECT_EQ(cap("Label28"), CRLF + "Rappresentazione di esempio") << "before the evaluation";
    advance(1);
    EXPECT_EQ(cap("Label28"), CRLF + "Rappresentazione ideale (mancano i dati)");
    EXPECT_EQ(cap("Label1"), "Esempio");
    EXPECT_TRUE(shown("Label1"));
    EXPECT_EQ(as<Label>("Form10.Label1")->top(), 2520);
    for (const char* l : {"Label37", "Label38", "Label47", "Label48"})
        EXPECT_EQ(cap(l), " -") << l;
    EXPECT_EQ(cap("Label9"), "Riposo 25%");
    EXPECT_EQ(S().BodyShare, " -");
}

TEST_F(SoulEmpowermentTest, TitleAndSurnameFonts)
{
    const struct {
        const char *name, *surname;
        const char* title;
        double titleSize, surnameSize;
    } cases[] = {
        {"Anna", "Bianchi", "Tavola sinottica di Anna", 14, 12},
        {"Massimiliano", "Colombarini", "Tavola sinottica di Massimiliano", 12, 10},
        {"?", "Scandurra-Bellini", "Tavola sinottica", 12, 8.75},
        {" ", "Rossiniani", "Tavola sinottica di  ", 14, 10},
    };
    for (const auto& c : cases) {
        act([&] { as<Label>("Form10.Label24")->setFontSize(12); });
        S().UserName = c.name;
        S().Surname = c.surname;
        showTable();
        EXPECT_EQ(cap("Label24"), c.title);
        EXPECT_EQ(as<Label>("Form10.Label24")->font().size, c.titleSize) << c.name;
        EXPECT_EQ(as<Label>("Form10.Label11")->font().size, c.surnameSize) << c.surname;
    }
}

TEST_F(SoulEmpowermentTest, SharesAndVerdictForATableOfCards)
{
    const struct {
        const char* weight;
        double ideal;
        int stress, growth, memory;
        const char* sessions;
        const char* verdict;
        const char *body, *mind, *soul, *rest;
    } cards[] = {
        {"68", 68, 20, 10, 15, "Si", "Hai un equilibrio ideale!", " -", " -", " -", "25 %"},
        {"69", 68, 20, 10, 15, "Si", "Hai un equilibrio eccellente!", "26 %", "24 %", "25 %", "25 %"},
        // The ideal weight shows "68,5": read back as 68.5, two kilograms under 70,5.
        {"70,5", 68.5, 20, 10, 25, "Si", "Hai un buon equilibrio (lodevole l'impegno)", "27 %", "24 %", "24 %",
         "25 %"},
        {"80", 68, 100, 7, 40, "", "Dovresti migliorare il tuo equilibrio (attenzione allo stress)", "45 %", "15 %",
         "15 %", "16 %"},
        {"72", 68, 100, 10, 40, "", "Dovresti allenare il fisico e la mente (attenzione allo stress)", "36", "14 %",
         "24 %", "18 %"},
    };
    for (const auto& c : cards) {
        fillCard(c.weight, c.ideal, c.stress, c.growth, c.memory, c.sessions);
        showTable();
        EXPECT_EQ(cap("Label28"), CRLF + c.verdict);
        EXPECT_EQ(S().BodyShare, c.body) << c.verdict;
        EXPECT_EQ(S().MindShare, c.mind) << c.verdict;
        EXPECT_EQ(S().SoulShare, c.soul) << c.verdict;
        EXPECT_EQ(S().RestShare, c.rest) << c.verdict;
        EXPECT_EQ(S().CardNumber.toText(), "1") << qPrintable(cap("Text3"));
    }
    // The shares are values: the labels changing later leave the card alone.
    act([this] { w().Label37->setCaption("99 %"); });
    EXPECT_EQ(S().BodyShare, "36");
    // The mind caption of the last card stands below the chart.
    EXPECT_FALSE(shown("Label16"));
    EXPECT_TRUE(shown("Label1"));
    EXPECT_EQ(cap("Label1"), "Mente 14%");
    EXPECT_EQ(as<Label>("Form10.Label1")->left(), 6620);
}

TEST_F(SoulEmpowermentTest, ANewRunShowsNoStaleVerdict)
{
    fillCard("69", 68, 20, 10, 15, "Si");
    showTable();
    ASSERT_EQ(cap("Label28"), CRLF + "Hai un equilibrio eccellente!");
    // 1.5 kg over the ideal weight has no class and no verdict.
    S().Weight = "69,5";
    showTable();
    EXPECT_EQ(cap("Label28"), CRLF + "Rappresentazione di esempio");
    click("Form10.Picture5");
    advance(1);
    click("Form10.Picture5");
    advance(1);
    EXPECT_EQ(cap("Label28"), CRLF + "Rappresentazione di esempio") << "no suffix piles up";
    EXPECT_EQ(S().BodyShare, " -");
}

TEST_F(SoulEmpowermentTest, PieSectorsFromTheDrawLog)
{
    using namespace sections::balance;
    fillCard("69", 68, 100, 10, 25, "");
    click("Form10.Image20");
    advance(1);
    // The ring first: an outline only, the fill still transparent from the load.
    const auto& ops = w().canvas().ops();
    ASSERT_FALSE(ops.empty());
    EXPECT_FALSE(ops[0].hasAngles);
    EXPECT_EQ(ops[0].x, 5910);
    EXPECT_EQ(ops[0].radius, 1320);
    EXPECT_EQ(ops[0].color, RingColour);
    EXPECT_EQ(ops[0].fillStyle, 1);
    // Row 31: body wedge to 12.9 degrees, the wide mind slice, the soul quarter, rest from 209.3 degrees.
    const struct {
        quint32 colour;
        double startDeg, endDeg;
    } expected[] = {{BodyColour, 0.3, 12.86}, {MindColour, 45, 0.3}, {SoulColour, 90, 180}, {RestColour, 209.3, 0.2}};
    const auto drawn = slices();
    ASSERT_EQ(drawn.size(), std::size(expected));
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].fillColor, expected[i].colour) << i;
        EXPECT_EQ(drawn[i].fillStyle, 0) << i;
        EXPECT_EQ(drawn[i].x, 5900);
        EXPECT_EQ(drawn[i].radius, 1300);
        EXPECT_NEAR(-drawn[i].start * 180 / M_PI, expected[i].startDeg, 0.05) << i;
        EXPECT_NEAR(-drawn[i].end * 180 / M_PI, expected[i].endDeg, 0.05) << i;
    }
    // The strip runs it once more: the ring now comes out filled with the rest colour left as the fill.
    click("Form10.Picture5");
    advance(1);
    EXPECT_EQ(w().canvas().ops()[0].fillStyle, 0);
    EXPECT_EQ(w().canvas().ops()[0].fillColor, RestColour);
    EXPECT_EQ(slices().size(), std::size(expected));
}

TEST_F(SoulEmpowermentTest, OneShowingFillsTheTableTwiceAndEvaluatesTwice)
{
    fillCard("69", 68, 20, 10, 15, "Si");
    click("Form10.Image20");
    auto clears = [this] {
        int n = 0;
        for (const DrawOp& op : w().canvas().log())
            n += op.kind == DrawOp::Clear;
        return n;
    };
    EXPECT_EQ(clears(), 0);
    advance(1);
    EXPECT_EQ(clears(), 2) << "one evaluation clears twice";
    S().Surname = "Verdi";
    advance(298);
    EXPECT_EQ(cap("Label11"), "Rossi");
    advance(2);
    EXPECT_EQ(cap("Label11"), "Verdi") << "the second filling, 300 ms later";
    advance(1);
    EXPECT_EQ(clears(), 4);
    advance(2000);
    EXPECT_EQ(clears(), 4) << "no third run";
    EXPECT_FALSE(timer("Form10.Timer8")->enabled());
    EXPECT_FALSE(timer("Form10.Timer21")->enabled());
}

TEST_F(SoulEmpowermentTest, BackToTheOpeningView)
{
    fillCard("69", 68, 20, 10, 15, "Si");
    showTable();
    act([this] { w().ResetToOpeningView(); });
    EXPECT_TRUE(w().canvas().ops().empty());
    for (const char* c : {"Picture2", "Image19", "Image20", "Label24", "Image1", "Image55", "Label4", "Label36"})
        EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Picture3", "Picture4", "Picture5", "Label28", "Label9", "Image15", "Image18", "Text3",
                          "Command22", "Frame1"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_EQ(cap("Label30"), "Anima");
    EXPECT_EQ(cap("Label24"), "Potenziamento dell'anima");
    EXPECT_EQ(S().MeditationStep, "");
    EXPECT_EQ(S().GridKind, "3");

    // With the quotations switched off they stay hidden.
    pick("Form10.mnumax");
    act([this] { w().ResetToOpeningView(); });
    EXPECT_FALSE(shown("Label4"));
}

TEST_F(SoulEmpowermentTest, ExplanationPagesOfTheTable)
{
    showTable();
    click("Form10.Image22");
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_EQ(cap("Label39"), "Tavola sinottica");
    EXPECT_TRUE(cap("Label40").startsWith("La tabella visualizza i dati fondamentali e i risultati, con relativa"));
    EXPECT_EQ(as<Frame>("Form10.Frame5")->left(), 1800) << "beside the table's left panel";
    EXPECT_EQ(focused("Form10"), "Form10.Command9");
    EXPECT_FALSE(shown("Command22"));
    click("Form10.Command9");
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Command22")) << "OK brings the chart's question mark back";

    click("Form10.Command22");
    EXPECT_EQ(cap("Label39"), "Visualizzazione grafica");
    EXPECT_TRUE(cap("Label40").startsWith("L'equilibrio individuale è rappresentato dal grafico con i tre"));
    EXPECT_TRUE(shown("Command13"));
    EXPECT_EQ(as<Control>("Form10.Command13")->tooltip(), "Ansia e depressione");
    EXPECT_TRUE(shown("Command6"));
    EXPECT_EQ(as<Control>("Form10.Command6")->top(), 5560);
    EXPECT_TRUE(shown("Image23"));
    EXPECT_EQ(as<Image>("Form10.Image23")->left(), 5000);
    EXPECT_EQ(as<Image>("Form10.Image23")->tooltip(), "Vedi anche n°743 -> Sonno vitale");

    shortcut("Form10", "F3");
    EXPECT_EQ(cap("Label39"), "Anima potenziamento");
    EXPECT_TRUE(cap("Label40").startsWith("In questo paragrafo del capitolo Anima è inserita una tabella"));
    EXPECT_TRUE(shown("Command14"));
    EXPECT_FALSE(shown("Command6")) << "the last page's buttons are gone";
    EXPECT_EQ(as<Control>("Form10.Command13")->tooltip(), "Lancia il vangelo di S.Giovanni");
    EXPECT_EQ(as<Image>("Form10.Image23")->left(), 4160);
    EXPECT_EQ(as<Image>("Form10.Image23")->tooltip(), "Vedi anche n°1274 -> Parmenide di Elea e Platone");
}

TEST_F(SoulEmpowermentTest, ResettingTheFrameRebuildsTheTableOnlyWhileTheGridFlagIsUp)
{
    act([this] { w().ResetMessageFrame(); });
    EXPECT_TRUE(!shown("Picture3") && !shown("Picture2")) << "the opening panel is hidden, no table";
    act([this] { w().Picture2->setVisible(true); });
    S().MeditationStep = "Si";
    S().GridDirty = "Si";
    act([this] { w().ResetMessageFrame(); });
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_EQ(S().GridDirty, "");
    EXPECT_EQ(S().GridKind, "3");
    EXPECT_EQ(as<Frame>("Form10.Frame5")->left(), 1800);
    EXPECT_TRUE(shown("Command9"));
}

TEST_F(SoulEmpowermentTest, LeavingSetsTheHelpCycleAndMarksTheCardTable)
{
    S().HelpCycle = 9;
    S().CardTableState = "Si";
    pick("Form10.mnuCorpo");
    EXPECT_FALSE(loaded("Form10"));
    EXPECT_TRUE(loaded("Form4"));
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(S().CardTableState, "Sc");
    for (const char* kept : {"Sc", ""}) {
        S().CardTableState = kept;
        act([] { form<Form10>().MarkCardTableLeft(); });
        EXPECT_EQ(S().CardTableState, kept);
    }
}

TEST_F(SoulEmpowermentTest, GreetsTheUserInTheControlPanel)
{
    files_->addProgramFile("Uno@.bmp", bitmapFile());
    auto& p = form<panel::Form2>();
    const struct {
        const char *name, *mark;
        const char* heading;
        bool photo;
    } cases[] = {{"Anna", "", "Per  Anna", true}, {"?", "foto", "Pannello di controllo", true},
                 {" ", "Foto", "Pannello di controllo", false}};
    for (const auto& c : cases) {
        act([&] {
            p.Label1->setCaption(c.name);
            p.Label55->setCaption(c.mark);
            p.Image13->setPicture({});
            form<Form10>().Cfoto();
        });
        EXPECT_EQ(p.Label9->caption(), c.heading);
        EXPECT_EQ(!p.Image13->picture().isEmpty(), c.photo) << c.mark;
    }
}

TEST_F(SoulEmpowermentTest, TheRestingDoveBeatsItsWingsAndLeaves)
{
    act([this] {
        w().Image11->move(10000, 780);
        w().Image11->setVisible(true);
    });
    click("Form10.Image11");
    EXPECT_FALSE(timer("Form10.Timer2")->enabled()) << "away from its rest place a click does nothing";
    act([this] { w().Image11->setLeft(10580); });
    click("Form10.Image11");
    EXPECT_TRUE(timer("Form10.Timer2")->enabled());
    act([this] { w().Timer2->setEnabled(true); });
    click("Form10.Image11");
    EXPECT_FALSE(timer("Form10.Timer2")->enabled());
    EXPECT_EQ(as<Image>("Form10.Image11")->picture(), as<Image>("Form10.Colomba4")->picture());

    dblClick("Form10.Image11");
    EXPECT_FALSE(timer("Form10.Timer2")->enabled());
    EXPECT_TRUE(timer("Form10.Timer4")->enabled());
    advance(100);
    EXPECT_EQ(as<Image>("Form10.Image11")->left(), 10716);
    EXPECT_EQ(as<Image>("Form10.Image11")->top(), 680);
    EXPECT_EQ(as<Image>("Form10.Image11")->picture(), as<Image>("Form10.Colomba2")->picture());
    advance(100);
    EXPECT_EQ(as<Image>("Form10.Image11")->picture(), as<Image>("Form10.Colomba3")->picture());
    advance(500);
    EXPECT_EQ(as<Image>("Form10.Image11")->top(), 80);
    EXPECT_FALSE(shown("Image11"));
    EXPECT_FALSE(timer("Form10.Timer4")->enabled());
}
