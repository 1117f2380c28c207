// The soul-empowerment window: its load and window fit, the synoptic table
// from the user's card and its timer chain, the balance evaluation with its
// verdict, shares and pie from the draw log, the table's explanation pages,
// the message-frame reset, leaving the window, the control panel's greeting
// and the dove's departure.
#include "grid_hand.h"
#include "ink.h"
#include "kit.h"
#include "app/grid_edits.h"
#include "app/user_card.h"
#include "sight.h"
#include "app/form1.h"
#include "app/openers.h"
#include "panel/form2.h"
#include "sections/balance_model.h"
#include "sections/form10.h"
#include "tour/mdiform1.h"
#include "platform/sql.h"
#include "platform/values.h"
#include <cmath>
#include <optional>
#include <vector>

using namespace vt;
using namespace vt::test;
using vt::sections::Form10;

namespace {

class SoulEmpowermentTest : public GridHandTest {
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
    // The exercise: eight lines wrapped by hand, the question last.
    const QStringList exercise = cap("Label2").split(CRLF);
    ASSERT_EQ(exercise.size(), 8);
    EXPECT_TRUE(exercise[0].startsWith("Esercitare quotidianamente  l'anima,  è necessario  per potersi mantenere sintonici"));
    EXPECT_TRUE(exercise[2].endsWith("medi-"));
    EXPECT_TRUE(exercise[3].startsWith("tazione"));
    EXPECT_TRUE(exercise[5].endsWith("sen-"));
    EXPECT_TRUE(exercise[6].startsWith("tirti"));
    EXPECT_EQ(exercise[7], "Provi una piacevole sensazione di benessere?");
    EXPECT_EQ(cap("Label24"), "Potenziamento dell'anima");
    EXPECT_FALSE(shown("Label24"));
    // The four quotations, hand-wrapped to their narrow labels: the first line, the line where
    // the quotation marks open, the line that closes them and the author's line.
    const struct {
        const char* label;
        int lines;
        const char* first;
        int opening; // the first line, or the line after a lead-in of ours
        int closing;
        const char* closingLine; // "" where only its closing mark is known
        const char* author;
    } quotations[] = {
        {"Label33", 12, " \"Il dono dello", 0, 10, "  divine.\"", "  (S.Tommaso)"},
        {"Label36", 4, " \"Tutte le co-", 0, 2, "", "(Pascal)"},
        {"Label5", 6, " \"La natura è", 0, 4, "  invisibile.\"", "  (Schelling)"},
        // St Francis: the question that opens on "Che hai tu," and ends on "te?" is ours, put to
        // the reader; his own words follow in the marks, and the signature has the ninth line.
        {"Label4", 9, " Che  hai  tu,", 4, 7, "", "  (S.Francesco)"},
    };
    for (const auto& q : quotations) {
        SCOPED_TRACE(q.label);
        EXPECT_TRUE(shown(q.label));
        const QStringList lines = cap(q.label).split(CRLF);
        ASSERT_EQ(lines.size(), q.lines);
        EXPECT_EQ(lines.first(), q.first);
        EXPECT_EQ(lines[q.opening].count('"'), 1);
        if (*q.closingLine)
            EXPECT_EQ(lines[q.closing], q.closingLine);
        else
            EXPECT_TRUE(lines[q.closing].endsWith('"'));
        for (int i = 0; i < q.closing; ++i)
            if (i != q.opening)
                EXPECT_FALSE(lines[i].contains('"')) << i;
        EXPECT_EQ(lines.last(), q.author);
    }
    EXPECT_TRUE(cap("Label4").split(CRLF)[4].startsWith("  te? \""));
    for (int i = 1; i < 12; ++i)
        EXPECT_TRUE(cap("Label33").split(CRLF)[i].startsWith("  ")) << i;
    for (const char* c : {"Picture2", "Image20", "Image19", "Image17", "Image50"})
        EXPECT_TRUE(shown(c)) << c;
    for (const char* c : {"Frame5", "Frame1", "Picture3", "Picture4", "Picture5", "Label28", "Image11", "Picture8",
                          "Label2", "Picture6", "Image35", "Image18", "Text3"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_TRUE(menu("Form10.mnumax")->checked());
    EXPECT_TRUE(menu("Form10.mnuAnimazioni")->checked());
    EXPECT_FALSE(menu("Form10.mnuStop")->checked());
    for (const char* m : {"mnuRinnova", "mnuElimina", "MnuCerca", "mnuCorreggi", "mnuSeleziona"})
        EXPECT_TRUE(menu(QString("Form10.") + m)->enabled()) << m << ": the archive is open";
    advance(500);
    EXPECT_FALSE(timer("Form10.Timer5")->enabled()) << "the first focus runs once";
    expectNoBoxes();
}

// The quotations broken into lines by hand stand whole in their boxes: each line on one line of the
// label, no letter cut off at its right edge or its foot.
TEST_F(SoulEmpowermentTest, TheHandBrokenQuotationsStandWholeInTheirBoxes)
{
    const auto expectWhole = [](const Label& l) {
        SCOPED_TRACE(l.fullName().toStdString());
        QCoreApplication::processEvents();
        const QString t = l.drawnText();
        const QRectF area = QRectF(l.textArea()).adjusted(-0.5, -0.5, 0.5, 0.5);
        double lineTop = -1;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] == QLatin1Char('\n'))
                lineTop = -1;
            if (t[i].isSpace())
                continue;
            const std::optional<QRectF> r = l.rangeOf(i, 1);
            ASSERT_TRUE(r) << t.mid(i, 12).toStdString();
            EXPECT_TRUE(area.contains(*r)) << "'" << t.mid(i, 12).toStdString() << "' cut off";
            if (lineTop < 0)
                lineTop = r->top();
            EXPECT_EQ(r->top(), lineTop) << "the line breaks again at '" << t.mid(i, 12).toStdString() << "'";
        }
    };
    for (const char* label : {"Label33", "Label5", "Label4"})
        expectWhole(*as<Label>(QString("Form10.") + label));
    showTable();
    click("Form10.Image32");
    ASSERT_TRUE(shown("Frame1"));
    for (const char* label : {"Label7", "Label42", "Label6", "Label8"})
        expectWhole(*as<Label>(QString("Form10.") + label));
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
    // A run without a card: the card's fields show none.
    EXPECT_TRUE(S().CardNumberText.isEmpty());
    EXPECT_EQ(text("Form10.Text3"), "");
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
        EXPECT_TRUE(S().CardNumber.isEmpty()) << "the table gives the run no card";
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
    // The strip's picture takes the click, as the hand finds it.
    click("Form10.Image34");
    advance(1);
    click("Form10.Image34");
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
    click("Form10.Image34");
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

    // With the quotations switched off they stay hidden; with the animations off the prism stands.
    pick("Form10.mnumax");
    pick("Form10.mnuAnimazioni");
    act([this] { w().ResetToOpeningView(); });
    EXPECT_FALSE(shown("Label4"));
    EXPECT_FALSE(timer("Form10.Timer1")->enabled());
    EXPECT_TRUE(shown("Image55"));
}

TEST_F(SoulEmpowermentTest, ThePictureChangeMessage)
{
    pick("Form10.mnuApri");
    EXPECT_EQ(cap("Label39"), "Apri");
    EXPECT_TRUE(cap("Label40").endsWith("Vuoi cambiare l'immagine visualizzata all'inizio?"));
    for (const char* c : {"Command10", "Command11", "Command12", "Picture1", "Frame5"})
        EXPECT_TRUE(shown(c)) << c;
    EXPECT_FALSE(shown("Picture2"));
    EXPECT_EQ(as<Frame>("Form10.Frame5")->left(), 1680);
    click("Form10.Command12");
    EXPECT_EQ(caption("Form5.Label7"), "Apri (Immagini)");
    // "No" renews the window instead of only closing the message.
    click("Form10.Command11");
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Picture2") && shown("Image19"));
    // "Si" takes a picture file for the opening view.
    files_->addProgramFile("Mia.bmp", bitmapFile());
    pick("Form10.mnuApri");
    answerInput("Mia.bmp");
    click("Form10.Command10");
    EXPECT_TRUE(as<Image>("Form10.Image13")->picture().endsWith("Mia.bmp"));
    EXPECT_TRUE(shown("Picture2"));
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
    { // the button stands beside the words, on no letter of them
        const auto* text = as<Label>("Form10.Label40");
        const QRectF button =
            QRectF(as<Control>("Form10.Command13")->geometry()).translated(-text->geometry().topLeft());
        const QString t = text->drawnText();
        for (int i = 0; i < t.size(); ++i)
            if (!t[i].isSpace())
                if (const auto r = text->rangeOf(i, 1))
                    EXPECT_FALSE(r->intersects(button.adjusted(0, 1.5, 0, -1.5)))
                        << "'" << t.mid(i, 12).toStdString() << "' under it";
    }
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
    act([this] { w().ResetMessageFrame(); });
    EXPECT_TRUE(shown("Picture3"));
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

// --- commands, questionnaire, readings, links, finale ---

TEST_F(SoulEmpowermentTest, TheQuestionnaireRoads)
{
    click("Form10.Image19");
    EXPECT_TRUE(shown("Label2") && shown("Picture6"));
    EXPECT_FALSE(shown("Picture2"));
    // No choice: a notice, nothing changes.
    answer(OK);
    click("Form10.Picture6");
    EXPECT_EQ(lastBox().text, "Fai una scelta (Si, No, Poco).");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_FALSE(shown("Frame5"));

    // First "No": the page "Esercizio"; OK asks to exit, staying brings the question back unanswered.
    click("Form10.Option2");
    click("Form10.Picture6");
    EXPECT_EQ(cap("Label39"), "Esercizio");
    EXPECT_TRUE(cap("Label40").startsWith("Dovresti provare a rifare gli esercizi sul corpo e sulla mente."));
    EXPECT_FALSE(shown("Image23"));
    answer(No);
    click("Form10.Command9");
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma?");
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Picture6"));
    EXPECT_FALSE(as<OptionButton>("Form10.Option2")->value());

    // A double click on "Poco" answers at once: the advice and the second question.
    dblClick("Form10.Option3");
    EXPECT_EQ(cap("Label39"), "Meditazione  ");
    EXPECT_EQ(cap("Label24"), "Senza sforzo cosciente");
    EXPECT_TRUE(cap("Label40").contains("Cerca di praticare la meditazione quotidianamente, ascolta musica,"));
    EXPECT_TRUE(cap("Label3").endsWith("Ti senti pronto per queste nuove esperienze?"));
    EXPECT_TRUE(shown("Label3") && shown("Command18") && shown("Image23"));
    EXPECT_FALSE(shown("Picture6") || shown("Picture7"));
    EXPECT_EQ(as<Image>("Form10.Image23")->tooltip(), "Vedi anche n°1140 -> La serenità platonica");
    click("Form10.Command9");
    EXPECT_TRUE(shown("Picture6") && shown("Picture7"));
    EXPECT_FALSE(as<Control>("Form10.Picture6")->enabled());
    EXPECT_TRUE(as<OptionButton>("Form10.Option3")->value());

    // Second "No": St Benedict closes the page; OK asks to exit.
    click("Form10.Option5");
    click("Form10.Picture7");
    EXPECT_EQ(cap("Label39"), "Meditazione ");
    EXPECT_TRUE(cap("Label40").endsWith("(S.Benedetto)."));
    EXPECT_EQ(cap("Label40").count("(S.Benedetto)."), 1);
    EXPECT_TRUE(shown("Command13"));
    EXPECT_EQ(as<Control>("Form10.Command13")->top(), 3420);
    answer(OK);
    click("Form10.Command13");
    EXPECT_EQ(lastBox().title, "Dubbio ed anima");
    answer(No);
    click("Form10.Command9");
    EXPECT_TRUE(shown("Picture7"));
    EXPECT_FALSE(as<OptionButton>("Form10.Option5")->value());

    // Second "Si": the path's end, then OK shows the synoptic table.
    click("Form10.Option4");
    click("Form10.Picture7");
    EXPECT_EQ(cap("Label39"), "Meditazione   ");
    EXPECT_TRUE(cap("Label40").endsWith("cioè, sempre coscienti e presenti a se stessi."));
    EXPECT_TRUE(shown("Command19") && shown("Image23"));
    S().SkipHints = true;
    click("Form10.Command9");
    EXPECT_EQ(S().SkipHints, false);
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_FALSE(shown("Label2") || shown("Label3"));
}

TEST_F(SoulEmpowermentTest, HelpPagesAndTheirCycle)
{
    const struct {
        const char *item, *key, *title, *link;
        int lines, linkLeft; // lines: the pieces the work builds the page of, its breaks plus one
        std::vector<const char*> buttons; // further reading, each beside the end of a line of the page
    } pages[] = {
        {"mnuAnimapot", "F3", "Anima potenziamento", "Vedi anche n°1274 -> Parmenide di Elea e Platone", 7, 4160,
         {"Command14", "Command13"}},
        {"mnuMeditaz", "F4", "Meditazione", "Vedi anche n°1463 -> La meditazione platonica", 7, 4160,
         {"Command6", "Command13"}},
        {"mnuFelicità", "F5", "Felicità", "Vedi anche n°72 -> Alchimia della felicità", 6, 4160, {"Command13"}},
        {"mnuLibertà", "F6", "Libertà e verità", "Vedi anche n°2100 -> Ironia platonica con diverse sfumature", 9,
         4160, {"Command13"}},
        {"mnuPace", "F7", "Pace ed armonia", "Vedi anche n°1321 -> Musica ed educazione platonica", 7, 4160,
         {"Command13", "Command16"}},
        {"mnuFortuna", "F8", "Fortuna", "Vedi anche n°426 -> Antiche e nuove problematiche", 5, 4160,
         {"Command4", "Command13"}},
        {"mnuDestino", "F9", "Destino", "Vedi anche n°593 -> Un modello diverso di Universo", 6, 4160,
         {"Command5", "Command6"}},
        {"mnuVirtù", "Ctrl+F1", "Virtù e Bene", "Vedi anche n°1888 -> Sede e partecipazione delle idee platoniche", 7,
         4160, {"Command6", "Command13"}},
        {"mnuRiposo", "Ctrl+F2", "Considerazioni sull'equilibrio", "Vedi anche n°425 -> Un bel sonno ristoratore", 5,
         5100, {"Command7"}},
        {"mnuAnimaesi", "Ctrl+F3", "Prove sull'esistenza dell'anima",
         "Vedi anche n°736 -> L'anima immortale di Platone", 12, 5460, {"Command13"}},
    };
    Label& text = *as<Label>("Form10.Label40");
    for (const auto& p : pages) {
        ASSERT_TRUE(shortcut("Form10", p.key)) << p.key;
        EXPECT_EQ(cap("Label39"), QString::fromUtf8(p.title));
        EXPECT_EQ(cap("Label40").split(CRLF).size(), p.lines) << p.item;
        EXPECT_EQ(as<Image>("Form10.Image23")->tooltip(), QString::fromUtf8(p.link));
        EXPECT_EQ(as<Image>("Form10.Image23")->left(), p.linkLeft) << p.item;
        EXPECT_TRUE(shown("Frame5") && shown("Image23"));
        EXPECT_EQ(focused("Form10"), "Form10.Command9");
        EXPECT_EQ(inkAround(*ctl("Form10.Command9"), text).under, 0) << p.key << ": OK stands on the text";
        for (const char* b : p.buttons) {
            SCOPED_TRACE(std::string(p.key) + " " + b);
            Control& button = *ctl(QString("Form10.") + b);
            EXPECT_TRUE(button.visible());
            EXPECT_EQ(inkAround(button, text).under, 0) << "it stands on the text";
            EXPECT_TRUE(standsAfterALine(button, text)) << "it stands away from the text";
        }
    }
    // Where the page lets it, the button keeps the place the design gave it.
    shortcut("Form10", "F4");
    EXPECT_EQ(as<Control>("Form10.Command6")->left(), 3940);
    EXPECT_EQ(as<Control>("Form10.Command6")->top(), 5810);
    shortcut("Form10", "F9");
    EXPECT_TRUE(shown("Command5") && shown("Command6"));
    EXPECT_EQ(as<Control>("Form10.Command6")->tooltip(), "Notizie su S.Caterina");
    EXPECT_FALSE(shown("Command13")) << "the last page's button is gone";

    // The browse icon runs pages 3 to 12, then 3 again.
    S().HelpCycle = 11;
    click("Form10.Image14");
    EXPECT_EQ(cap("Label39"), "Prove sull'esistenza dell'anima");
    click("Form10.Image14");
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(cap("Label39"), "Anima potenziamento");
    S().HelpCycle = 0;
    click("Form10.Image14");
    EXPECT_EQ(cap("Label39"), "Anima potenziamento") << "the value 1 shows nothing";
}

// Destiny's page: its opening, an empty line, Ariosto's two lines, then St
// Catherine's words in two pieces split inside "ba-" / "gnato", ending with
// her name and no full stop; the soul's proofs close with the same words in
// three pieces, split after "scrivo" and inside "veder-" / "vi" (the very words of destiny's page), ending with
// a full stop.
TEST_F(SoulEmpowermentTest, DestinyAndTheProofsBuildStCatherinesWordsInTheirPieces)
{
    [&] {
        ASSERT_TRUE(shortcut("Form10", "F9"));
        const QStringList destiny = cap("Label40").split(CRLF);
        ASSERT_EQ(destiny.size(), 6) << qPrintable(destiny.join("|\n"));
        EXPECT_TRUE(destiny[0].startsWith(QString::fromUtf8(
            "Sicuramente grande importanza in quello che può essere il nostro destino,")));
        EXPECT_EQ(destiny[1], "");
        EXPECT_TRUE(destiny[2].contains(QString::fromUtf8("Mio padre mi cacciò con spiedi e lance,")));
        EXPECT_TRUE(destiny[3].startsWith("Degli uomini sono vari li appetiti;"));
        EXPECT_TRUE(destiny[4].endsWith("ba-")) << qPrintable(destiny[4]);
        EXPECT_TRUE(destiny[5].startsWith("gnato")) << qPrintable(destiny[5]);
        EXPECT_FALSE(destiny[5].trimmed().endsWith('.'));
    }();
    [&] {
        ASSERT_TRUE(shortcut("Form10", "Ctrl+F3"));
        const QStringList proofs = cap("Label40").split(CRLF);
        ASSERT_EQ(proofs.size(), 12) << qPrintable(proofs.join("|\n"));
        EXPECT_TRUE(proofs[0].startsWith(QString::fromUtf8("Nel caso tu sia ancora incerto della presenza di un'entità")));
        EXPECT_TRUE(proofs[9].trimmed().endsWith("scrivo")) << qPrintable(proofs[9]);
        EXPECT_TRUE(proofs[10].endsWith("veder-")) << qPrintable(proofs[10]);
        EXPECT_TRUE(proofs[11].startsWith("vi")) << qPrintable(proofs[11]);
        EXPECT_TRUE(proofs[11].trimmed().endsWith('.'));
    }();
}

// The pages of fortune, destiny and virtue run as far as their buttons' design places: each button
// stands after the last word of its line, close to where the design put it.
TEST_F(SoulEmpowermentTest, TheFortuneDestinyAndVirtuePagesReachTheirButtonsPlaces)
{
    const struct {
        const char *key, *button;
        int left, top;
    } places[] = {
        {"F8", "Command4", 2920, 2190}, {"F8", "Command13", 4300, 5560}, {"F9", "Command5", 2280, 2680},
        {"F9", "Command6", 5580, 5580}, {"Ctrl+F1", "Command6", 6340, 1480}, {"Ctrl+F1", "Command13", 3990, 4830},
    };
    Label& text = *as<Label>("Form10.Label40");
    for (const auto& p : places) {
        SCOPED_TRACE(std::string(p.key) + " " + p.button);
        ASSERT_TRUE(shortcut("Form10", p.key));
        const Control& b = *ctl(QString("Form10.") + p.button);
        ASSERT_TRUE(b.visible());
        EXPECT_NEAR(b.top(), p.top, 240) << "within a line of its design place";
        EXPECT_NEAR(b.left(), p.left, 1200);
        EXPECT_EQ(inkAround(b, text).under, 0);
        EXPECT_TRUE(standsAfterALine(b, text));
    }
}

// The tour's step shows the Felicità page and, 100 ms later, the window's Timer6 shows it once more:
// the further reading must not jump from one line to another between the two.
TEST_F(SoulEmpowermentTest, TheTourFelicitaPageAndTheWindowsOwnKeepTheButtonInOnePlace)
{
    setScreen(19200, 15360);
    showForm<app::Form1>();
    advance(100);
    act([] { form<tour::MDIForm1>().Timer3->setEnabled(true); });
    advance(1500);
    click("MDIForm1.Command61"); // the chapter index
    click("MDIForm1.Label15");   // "Anima potenziamento"
    advance(1500);
    click("MDIForm1.Command34");
    advance(1500);
    click("MDIForm1.Command35");
    auto place = [this] { return std::pair(w().Command13->left(), w().Command13->top()); };
    const auto byTheTour = place();
    advance(100);
    ASSERT_FALSE(timer("Form10.Timer6")->enabled());
    EXPECT_EQ(cap("Label39"), "Felicità");
    EXPECT_TRUE(shown("Command13"));
    EXPECT_EQ(place(), byTheTour);
    EXPECT_EQ(inkAround(*w().Command13, *w().Label40).under, 0);
}

TEST_F(SoulEmpowermentTest, TheArticleLinkOpensTheArticleOfTheExactTitle)
{
    const std::pair<const char*, int> titles[] = {
        {"Meditazione", 1463}, {"Meditazione  ", 1140}, {"Meditazione   ", 1160},
        {"Meditazione sull'Universale", 748}, {"Meditazione sull'Universale ", 1140},
        {"Meditazione sull'Universale  ", 1026}, {"Meditazione sull'Universale   ", 1028},
        {"Fine dell'allenamento", 1111}, {"Vitalora", 1000},
    };
    for (const auto& [title, article] : titles) {
        act([&] {
            w().Label39->setCaption(QString::fromUtf8(title));
            w().Frame5->setVisible(true);
            w().Image23->setVisible(true);
        });
        answer(Yes);
        click("Form10.Image23");
        EXPECT_EQ(S().ArticleNumber, article) << title;
        EXPECT_TRUE(loaded("News1"));
    }
    EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
    // A title not in the table keeps the last article; No changes nothing.
    act([&] { w().Label39->setCaption("Esercizio"); });
    answer(Yes);
    click("Form10.Image23");
    EXPECT_EQ(S().ArticleNumber, 1000);
    act([&] { w().Label39->setCaption("Felicità"); });
    answer(No);
    click("Form10.Image23");
    EXPECT_EQ(S().ArticleNumber, 1000);
}

TEST_F(SoulEmpowermentTest, BiorhythmAndBookLinks)
{
    showTable();
    answer(No);
    click("Form10.Image18");
    EXPECT_EQ(lastBox().title, "Bioritmi");
    EXPECT_EQ(lastBox().code, 68);
    EXPECT_FALSE(loaded("Bio1"));
    answer(Yes);
    click("Form10.Image18");
    EXPECT_TRUE(loaded("Bio1"));
    EXPECT_TRUE(loaded("Form10"));
    EXPECT_FALSE(app::runHasCard()) << "neither the table nor the link gives the run a card";

    // The opening picture asks for the Gospel or the Apology.
    act([] { form<Form10>().ResetToOpeningView(); });
    answer(Cancel);
    click("Form10.Image13");
    EXPECT_EQ(lastBox().title, "Neoplatonismo e Cristianesimo");
    EXPECT_TRUE(lastBox().text.endsWith("Vuoi leggere il Vangelo - No - per l'Apologia di Socrate ?"));
    EXPECT_FALSE(loaded("Vang") || loaded("Platone"));
    answer(No);
    click("Form10.Image13");
    EXPECT_TRUE(loaded("Platone"));
    shortcut("Form10", "Ctrl+F4");
    EXPECT_TRUE(loaded("Vang"));
    EXPECT_TRUE(loaded("Form10"));
}

TEST_F(SoulEmpowermentTest, TheEssayPagesForwardAndBack)
{
    shortcut("Form10", "Ctrl+F7");
    auto page = [this] {
        const QString t = cap("Label39");
        return int(t.size() - QStringLiteral("Meditazione sull'Universale").size());
    };
    auto place = [this](const char* b) { return as<CommandButton>(QString("Form10.") + b)->left(); };
    EXPECT_TRUE(shown("Frame5") && shown("Frame1") == false);
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(shown("Command23") && shown("Command17"));
    EXPECT_EQ(place("Command23"), 1080);
    EXPECT_EQ(focused("Form10"), "Form10.Command17");
    EXPECT_EQ(as<Image>("Form10.Image23")->left(), 5260);
    struct Seen {
        QString text, link, reading;
    };
    std::vector<Seen> forward;
    auto see = [&] {
        return Seen{cap("Label40"), as<Image>("Form10.Image23")->tooltip(),
                    shown("Command13") ? as<Control>("Form10.Command13")->tooltip() : QString("-")};
    };
    forward.push_back(see());
    click("Form10.Command17");
    EXPECT_EQ(page(), 1);
    forward.push_back(see());
    click("Form10.Command28");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(caption("Form10.Command17"), "<Indiet&ro");
    EXPECT_EQ(place("Command17"), 1080);
    forward.push_back(see());
    click("Form10.Command24");
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(shown("Command15"));
    EXPECT_TRUE(cap("Label40").endsWith(QString(78, ' ') + "l'autore"));
    // Back: each page as it was on the way forward.
    click("Form10.Command28");
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(see().text, forward[2].text);
    EXPECT_EQ(see().reading, forward[2].reading);
    EXPECT_EQ(caption("Form10.Command24"), "Ava&nti>");
    click("Form10.Command17");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(see().link, forward[1].link);
    click("Form10.Command3");
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(see().text, forward[0].text);
    EXPECT_TRUE(shown("Command23"));
    // Further reading by the title, trailing blanks included.
    click("Form10.Command13");
    EXPECT_TRUE(loaded("Form5"));
    EXPECT_EQ(caption("Form5.Label7"), "Solitudine");
    // Closing the essay goes back to the reading frame.
    click("Form10.Command23");
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Image26"));
}

TEST_F(SoulEmpowermentTest, TheDoveFliesSixtySevenTicksToTheSanctityPage)
{
    showTable();
    // The results panel's picture ends in the drawn Continua; then its caption stands there.
    click("Form10.Image32");
    EXPECT_TRUE(shown("Frame1") && shown("Label62"));
    EXPECT_FALSE(shown("Command22"));
    click("Form10.Label62");
    EXPECT_EQ(cap("Label30"), "Finale");
    EXPECT_TRUE(shown("Label20") && shown("Image36") && shown("Image26") && shown("Image27") && shown("Image28"));
    for (const char* c : {"Picture3", "Picture4", "Frame1", "Label4", "Image18", "Label28", "Image50"})
        EXPECT_FALSE(shown(c)) << c;
    EXPECT_TRUE(w().canvas().ops().empty());
    EXPECT_EQ(as<Image>("Form10.Image51")->left(), 870);
    auto dove = [this] { return std::pair(as<Image>("Form10.Image11")->left(), as<Image>("Form10.Image11")->top()); };
    EXPECT_EQ(dove(), std::pair(2380, 6820));
    EXPECT_TRUE(shown("Image11"));
    advance(5900);
    EXPECT_EQ(dove(), std::pair(10404, 920)) << "59 fast steps";
    advance(700);
    EXPECT_EQ(dove(), std::pair(10544, 780));
    EXPECT_FALSE(shown("Frame1"));
    advance(100);
    EXPECT_EQ(dove(), std::pair(10580, 780)) << "the 67th tick places it at rest";
    EXPECT_TRUE(shown("Frame1"));
    EXPECT_EQ(as<Label>("Form10.Label7")->height(), 4600);
    EXPECT_TRUE(shown("Command22"));
    EXPECT_EQ(as<Control>("Form10.Command22")->left(), 10800);
    // At rest it beats its wings facing left and stays.
    advance(300);
    EXPECT_EQ(dove(), std::pair(10580, 780));
    EXPECT_EQ(as<Image>("Form10.Image11")->picture(), as<Image>("Form10.Colomba6")->picture());
    // The sanctity page's links lead to "Santità e Vitalora".
    click("Form10.Label8");
    EXPECT_TRUE(caption("Form5.Label7").startsWith("Santità e"));
    // The "?" asks for the books in the finale.
    answer(Cancel);
    click("Form10.Command22");
    EXPECT_EQ(lastBox().title, "Neoplatonismo e Cristianesimo");
    // Finale replays the flight from the start.
    click("Form10.Image26");
    EXPECT_EQ(dove(), std::pair(2380, 6820));
    EXPECT_TRUE(timer("Form10.Timer2")->enabled());
    advance(100);
    EXPECT_EQ(dove(), std::pair(2516, 6720));
    // "Mass&ime" ticked again while it flies puts the dove and the prism away.
    pick("Form10.mnumax");
    pick("Form10.mnumax");
    EXPECT_FALSE(timer("Form10.Timer2")->enabled());
    EXPECT_FALSE(shown("Image11"));
    EXPECT_TRUE(shown("Label4"));
}

TEST_F(SoulEmpowermentTest, TheClosingPageOnlyOffersToLeave)
{
    showTable();
    click("Form10.Image32");
    click("Form10.Label62");
    click("Form10.Image28");
    EXPECT_EQ(cap("Label39"), "Fine dell'allenamento");
    EXPECT_TRUE(cap("Label40").contains("\"La cosa più straordinaria è che l'universo ha un'anima.\" (Radevevo)."));
    EXPECT_EQ(as<Control>("Form10.Command13")->tooltip(), "Notizie su Shakespeare");
    answer(No);
    click("Form10.Command9");
    EXPECT_TRUE(shown("Frame5"));
    EXPECT_EQ(cap("Label39"), "Fine dell'allenamento");
    answer(Yes);
    click("Form10.Command9");
    EXPECT_TRUE(ended());
}

TEST_F(SoulEmpowermentTest, NavigationAndOptions)
{
    const std::pair<const char*, const char*> roads[] = {
        {"mnuIni", "Form2"},   {"mnuChiudi", "Form2"}, {"mnuIntro", "Form3"},   {"mnuFit", "Form6"},
        {"mnuMente", "Form7"}, {"mnuEse", "Form8"},    {"mnuAnima", "Form9"},   {"mnuAgenda", "Form11"},
        {"mnuTesti", "Form14"}, {"mnuCopertina", "Form15"},
    };
    for (const auto& [item, window] : roads) {
        act([] { app::OpenSoulEmpowerment(); });
        pick(QString("Form10.") + item);
        EXPECT_FALSE(loaded("Form10")) << item;
        EXPECT_TRUE(loaded(window)) << item;
        act([] { Forms::unloadAll(); });
    }
    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "st");
    EXPECT_FALSE(timer("Form10.Timer1")->enabled());
    pick("Form10.mnuStop");
    EXPECT_EQ(S().MusicState, "stp");
    pick("Form10.mnuExit");
    EXPECT_TRUE(ended());
    expectNoBoxes();
}

// --- the user-card archive ---

namespace {

class ArchiveTest : public SoulEmpowermentTest {
protected:
    // Cards 1 to n, named "Nome<k>", with values of their own; the window opened afresh on card `current`.
    void makeArchive(int n, int current)
    {
        act([] { form<Form10>().CloseSection(); });
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        for (int k = 1; k <= n; ++k)
            cards.addNew({{"Numero", k}, {"Nome utente", QString("Nome%1").arg(k)}, {"Cognome", QString("Cognome%1").arg(k)},
                          {"Peso", QString::number(60 + k)}, {"Altezza", QString::number(160 + k)},
                          {"Peso ideale", "62"}, {"Stress", QString::number(20 * k)}, {"Crescita", "10"},
                          {"Memoria", "15"}, {"Nascita", "01/01/1980"}});
        app::takeRunsCard(Variant(current));
        act([] { app::OpenSoulEmpowerment(); });
    }
    QStringList stored(const char* column)
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        QStringList out;
        for (cards.moveFirst(); !cards.eof(); cards.moveNext())
            out << cards.field(column).toText();
        return out;
    }
    // The card-number box emptied by hand, ready for a number.
    void clearNumberBox()
    {
        click("Form10.Text3");
        key("Form10.Text3", Key::End);
        for (int i = 0; i < 3; ++i)
            key("Form10.Text3", Key::Back);
    }
    void goTo(int n)
    {
        answerInput(QString::number(n));
        shortcut("Form10", "Ctrl+F12");
        advance(400);
    }
};

} // namespace

TEST_F(ArchiveTest, ArchiveItemsAreEnabledWithTheArchiveOpen)
{
    makeArchive(2, 1);
    for (const char* m : {"mnuRinnova", "mnuElimina", "MnuCerca", "mnuCorreggi", "mnuSeleziona"})
        EXPECT_TRUE(menu(QString("Form10.") + m)->enabled()) << m;
    goTo(2);
    EXPECT_EQ(cap("Label11"), "Cognome2");
    EXPECT_EQ(cap("Label15"), "62");
    EXPECT_EQ(text("Form10.Text3"), "2");
    EXPECT_EQ(cap("Label28"), CRLF + "Ottimo equilibrio, ma potresti migliorare (ottima la memoria)");
    answerInput("9");
    answer(OK);
    shortcut("Form10", "Ctrl+F12");
    EXPECT_EQ(lastBox().text, "Nell'archivio non c'è la scheda n° 9.");
}

TEST_F(ArchiveTest, DeletingACardRenumbersTheRestAndShowsTheNext)
{
    makeArchive(5, 3);
    // Not from the opening picture: the table first.
    answer(OK);
    pick("Form10.mnuElimina");
    EXPECT_EQ(lastBox().text, "Per effettuare operazioni sull'archivio è necessario che la tabella sia visualizzata.");
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_EQ(stored("Numero").size(), 5);
    advance(400);
    // No keeps everything.
    answer(No);
    pick("Form10.mnuElimina");
    EXPECT_EQ(lastBox().title, "Cancella");
    EXPECT_EQ(lastBox().code, 52);
    EXPECT_EQ(caption("Form10.ResultsHeading"), "Risultati");
    EXPECT_EQ(stored("Numero").size(), 5);

    answer(Yes);
    pick("Form10.mnuElimina");
    advance(400);
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(stored("Nome utente"), (QStringList{"Nome1", "Nome2", "Nome4", "Nome5"}));
    EXPECT_EQ(cap("Label11"), "Cognome4") << "the card that followed, now number 3";
    EXPECT_EQ(text("Form10.Text3"), "3");
    EXPECT_EQ(S().UserName, "Nome4");
    EXPECT_EQ(caption("Form10.ResultsHeading"), "Risultati");

    // The last card: back to the first.
    goTo(4);
    answer(Yes);
    answer(OK);
    pick("Form10.mnuElimina");
    EXPECT_TRUE(lastBox().text.startsWith("Non vi sono altri dati avanzando nell'archivio"));
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(cap("Label11"), "Cognome1");
}

TEST_F(ArchiveTest, TheOnlyCardIsClearedNotDeleted)
{
    makeArchive(2, 2);
    pick("Form10.mnuTabella");
    advance(400);
    answer(Yes);
    answer(OK); // the last card went: back to the first
    pick("Form10.mnuElimina");
    EXPECT_EQ(S().SingleCard, true);
    EXPECT_EQ(stored("Nome utente"), QStringList{"Nome1"});
    advance(400);
    answer(Yes);
    answer(No);
    pick("Form10.mnuElimina");
    EXPECT_EQ(lastBox().title, "Cancella la prima scheda");
    EXPECT_EQ(stored("Numero").size(), 1);
    EXPECT_EQ(caption("Form10.ResultsHeading"), "Risultati");

    answer(Yes);
    answer(Yes);
    pick("Form10.mnuElimina");
    advance(1);
    EXPECT_EQ(stored("Numero"), QStringList{"1"});
    EXPECT_EQ(stored("Nome utente"), QStringList{"?"});
    EXPECT_EQ(stored("Nascita"), QStringList{""}) << "the birth date goes with the rest";
    EXPECT_EQ(cap("Label11"), "?");
    EXPECT_EQ(cap("Label10"), "0");
    EXPECT_EQ(cap("Label15"), "0");
    EXPECT_EQ(cap("Label24"), "Tavola sinottica");
    EXPECT_EQ(cap("Label1"), "Esempio");
    EXPECT_EQ(cap("Label28"), CRLF + "Rappresentazione ideale (mancano i dati)");
    EXPECT_EQ(text("Form10.Text3"), "1");
}

// A run that holds no card (no name given yet) has nothing to delete: it
// says so at once, over the opening picture or over the empty table, and
// asks nothing.
TEST_F(ArchiveTest, WithoutACardOfTheRunDeletingSaysSoAndAsksNothing)
{
    makeArchive(2, 0); // the archive's cards, none of them the run's
    ASSERT_FALSE(app::runHasCard());
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "over the table" : "over the opening picture");
        if (table) {
            pick("Form10.mnuTabella");
            advance(400);
            ASSERT_TRUE(shown("Picture3"));
            EXPECT_EQ(text("Form10.Text3"), "") << "the table shows no card";
        }
        const size_t before = boxes().size();
        answer(OK);
        pick("Form10.mnuElimina");
        ASSERT_EQ(boxes().size(), before + 1) << "one notice, no question";
        EXPECT_EQ(lastBox().text, "Non c'è una scheda corrente da eliminare.");
        EXPECT_EQ(lastBox().title, "Archivio dati");
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_EQ(caption("Form10.ResultsHeading"), "Risultati");
        EXPECT_EQ(stored("Nome utente"), (QStringList{"Nome1", "Nome2"}));
        EXPECT_FALSE(app::runHasCard());
    }
}

TEST_F(ArchiveTest, SearchBindsTheConditionAndRenewalComesBack)
{
    makeArchive(4, 1);
    pick("Form10.mnuTabella");
    advance(400);
    // Cancel: nothing.
    answerInput("");
    pick("Form10.MnuCerca");
    EXPECT_EQ(lastBox().title, "Cerca - query SQL");
    EXPECT_TRUE(lastBox().text.contains("Es. [Peso] = 60 order by [Altezza]."));
    EXPECT_FALSE(shown("Label17"));

    answerInput("[Peso] = 63 order by [Altezza]");
    pick("Form10.MnuCerca");
    advance(400);
    EXPECT_EQ(cap("Label17"), "Ricerca");
    EXPECT_EQ(as<Label>("Form10.Label17")->foreColor(), 0x80u);
    EXPECT_EQ(cap("Label11"), "Cognome3");
    EXPECT_EQ(text("Form10.Text3"), "3");

    // A value is only ever a value: quotes and SQL in it find nothing and harm nothing.
    answerInput("[Cognome] = x' OR '1'='1");
    answer(OK);
    pick("Form10.MnuCerca");
    EXPECT_EQ(lastBox().text, "Nell'archivio nessun utente contiene i dati selezionati.");
    EXPECT_EQ(cap("Label11"), "");
    EXPECT_EQ(stored("Numero").size(), 4);
    // A condition on no field of the card is refused.
    answerInput("[Password] = 1; DROP TABLE Utente");
    answer(OK);
    pick("Form10.MnuCerca");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_TRUE(lastBox().text.startsWith("Controlla se hai digitato correttamente il comando SQL:"));
    EXPECT_EQ(stored("Numero").size(), 4);

    // The renewal: the heading back, the archive on the card shown before.
    goTo(2);
    answer(Yes);
    pick("Form10.mnuRinnova");
    advance(400);
    EXPECT_EQ(lastBox().text, "Vuoi far ripartire l'archivio?");
    EXPECT_EQ(cap("Label17"), "Dati immessi");
    EXPECT_EQ(as<Label>("Form10.Label17")->foreColor(), 0u);
    EXPECT_EQ(cap("Label11"), "Cognome2");
}

TEST_F(ArchiveTest, GridsAndTheSaveQuestionAfterAnEdit)
{
    makeArchive(3, 1);
    shortcut("Form10", "F12");
    EXPECT_EQ(cap("Label30"), "Archivio Dati");
    EXPECT_TRUE(shown("Picture8") && shown("BaseGrid") && shown("Image35"));
    EXPECT_EQ(as<data::CardGrid>("Form10.BaseGrid")->rows(), 4);
    EXPECT_EQ(as<data::CardGrid>("Form10.BaseGrid")->cell(2, 1), "Nome2");
    EXPECT_EQ(as<Label>("Form10.Label50")->left(), 12000);
    advance(500);
    EXPECT_EQ(as<Label>("Form10.Label50")->left(), 100);
    EXPECT_EQ(cap("Label30"), "Archivio Dati") << "the table's repeat keeps the grid's title";
    EXPECT_FALSE(ended()) << "the exit delay's timer only slid the label";
    // The zoom icon steps the grids' type: large first, as medium is ticked at load.
    click("Form10.Image35");
    EXPECT_TRUE(menu("Form10.mnuCaratg")->checked());
    EXPECT_FALSE(menu("Form10.mnuCaratm")->checked());
    click("Form10.Image35");
    EXPECT_TRUE(menu("Form10.mnuCaratp")->checked());
    // F11 beside the base grid splits the screen.
    shortcut("Form10", "F11");
    EXPECT_EQ(as<Control>("Form10.BaseGrid")->height(), 5000);
    EXPECT_EQ(as<Control>("Form10.DataGrid")->top(), 5520);
    EXPECT_EQ(as<Control>("Form10.DataGrid")->height(), 2340);
    // F12 with both closes both and shows the table.
    shortcut("Form10", "F12");
    EXPECT_FALSE(shown("BaseGrid") || shown("DataGrid") || shown("Picture8"));
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_EQ(S().MeditationStep, "Si");

    // An edit on the data grid marks the grid as changed: the grid icon asks to save.
    shortcut("Form10", "F11");
    EXPECT_EQ(as<Control>("Form10.DataGrid")->height(), 7340);
    act([this] { w().DataGrid->userEdit(1, 1, "Giulia"); });
    EXPECT_FALSE(w().DataGrid->pendingEdits().empty());
    answer(No);
    click("Form10.Image7");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(stored("Nome utente")[1], "Nome2");
    EXPECT_TRUE(w().DataGrid->pendingEdits().empty());
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_FALSE(shown("DataGrid"));

    shortcut("Form10", "F11");
    act([this] { w().DataGrid->userEdit(1, 1, "Giulia"); });
    answer(Yes);
    shortcut("Form10", "Ctrl+N");
    EXPECT_EQ(stored("Nome utente")[1], "Giulia");
    EXPECT_TRUE(loaded("Form10"));
    EXPECT_TRUE(shown("Picture3"));
    EXPECT_FALSE(shown("DataGrid") || menu("Form10.mnuGriglia2")->checked());

    // The current card selected: the data grid shows that card only.
    ASSERT_TRUE(app::takeRunsCard(Variant(2)));
    pick("Form10.mnuSeleziona");
    EXPECT_TRUE(shown("DataGrid"));
    EXPECT_EQ(as<data::DataGrid>("Form10.DataGrid")->rows(), 1);
    EXPECT_EQ(as<data::DataGrid>("Form10.DataGrid")->cell(0, 1), "Giulia");
    shortcut("Form10", "F11");
    app::dropRunsCard();
    pick("Form10.mnuSeleziona");
    EXPECT_EQ(as<data::DataGrid>("Form10.DataGrid")->rows(), 3) << "with no card number the selection is passed over";

    // Without changes "Nuovo" goes back to the opening picture.
    shortcut("Form10", "Ctrl+N");
    EXPECT_TRUE(shown("Picture2"));
}

namespace {

// The archive refuses every change to a card, as a file it cannot write would.
void refuseCardWrites(bool refuse)
{
    auto db = openSqlDatabase(QStringLiteral("refusal"), data::databasePath("Dati"));
    ASSERT_TRUE(db->isOpen());
    auto q = db->query();
    ASSERT_TRUE(q->exec(refuse ? QStringLiteral("CREATE TRIGGER refusal BEFORE UPDATE ON Utente BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")
                               : QStringLiteral("DROP TRIGGER refusal")))
        << q->errorText().toStdString();
}

const QString Unsaved = ": la modifica non è stata salvata.";
const QString WholeNumber =
    "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 15 cifre" + Unsaved;
// A card the grid does not show holds the number.
QString heldBy(int n)
{
    return QString("Il campo \"Numero\" accetta solo un numero che nessun'altra scheda ha già (la scheda n° %1 è già "
                   "nell'archivio)")
               .arg(n) +
           Unsaved;
}
// Another row of the grid shows it, stored or waiting to be.
QString shownBy(int n)
{
    return QString("Il campo \"Numero\" accetta solo un numero che nessun'altra scheda ha già (un'altra riga della "
                   "griglia ha già il n° %1)")
               .arg(n) +
           Unsaved;
}

// A surname of 94 characters, quotes and SQL among them.
QString longSurname()
{
    QString s = "D'Annunzio \"il Vate\"'); DROP TABLE Utente; -- ";
    while (s.size() < 94)
        s += "Gabriele ";
    return s.left(94);
}

} // namespace

// The correction grid holds to the card's rules as the user types: an over-long
// name, a number that is no whole number and a number another card holds are
// refused with the field and its limit, nothing waits to be stored, and every
// card is still reached by its number.
TEST_F(ArchiveTest, TheCorrectionGridHoldsToTheCardsRules)
{
    makeArchive(3, 1);
    pick("Form10.mnuTabella");
    advance(400);
    ASSERT_TRUE(shortcut("Form10", "F11"));
    ASSERT_TRUE(shown("DataGrid"));
    ASSERT_EQ(longSurname().size(), 94);
    auto* grid = as<data::DataGrid>("Form10.DataGrid");
    const struct {
        int col;
        QString typed, refusal;
    } refused[] = {
        {2, longSurname(), "Il campo \"Cognome\" accetta al massimo 30 caratteri" + Unsaved},
        {1, "Massimilianoo", "Il campo \"Nome utente\" accetta al massimo 12 caratteri" + Unsaved},
        {0, "abc", WholeNumber},
        {0, "2,5", WholeNumber},
        {0, "-2", WholeNumber},
        {0, "3", shownBy(3)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed.toStdString());
        const QString before = grid->cell(1, r.col);
        answer(OK);
        editCell("Form10.DataGrid", 1, r.col, r.typed);
        EXPECT_EQ(lastBox().text, r.refusal);
        EXPECT_EQ(lastBox().title, "Archivio dati");
        EXPECT_EQ(lastBox().code, 48);
        giveUpRefused("Form10.DataGrid", r.typed);
        EXPECT_EQ(grid->cell(1, r.col), before) << "the cell shows what is stored";
        EXPECT_FALSE(grid->dirty()) << "nothing waits to be stored";
        EXPECT_TRUE(w().DataGrid->pendingEdits().empty());
    }
    const size_t asked = boxes().size();
    ASSERT_TRUE(shortcut("Form10", "F11")); // nothing to save: no question
    EXPECT_EQ(boxes().size(), asked);
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(stored("Cognome"), (QStringList{"Cognome1", "Cognome2", "Cognome3"}));
    goTo(2);
    EXPECT_EQ(cap("Label11"), "Cognome2");
    EXPECT_EQ(text("Form10.Text3"), "2");

    // A free number is taken; the same number for a second card while the first waits is not.
    ASSERT_TRUE(shortcut("Form10", "F11"));
    editCell("Form10.DataGrid", 1, 0, "7");
    EXPECT_TRUE(grid->dirty());
    answer(OK);
    editCell("Form10.DataGrid", 0, 0, "7");
    EXPECT_EQ(lastBox().text, shownBy(7));
    giveUpRefused("Form10.DataGrid", "7");
    answer(Yes);
    ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "7", "3"}));
    goTo(7);
    EXPECT_EQ(cap("Label11"), "Cognome2");

    // The grid of one card knows the cards it does not show.
    ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    pick("Form10.mnuSeleziona");
    grid = as<data::DataGrid>("Form10.DataGrid"); // the window started afresh after the save
    ASSERT_EQ(grid->rows(), 1);
    answer(OK);
    editCell("Form10.DataGrid", 0, 0, "3");
    EXPECT_EQ(lastBox().text, heldBy(3));
    giveUpRefused("Form10.DataGrid", "3");
    EXPECT_FALSE(grid->dirty());

    // A name given in the panel makes the card after the highest number.
    act(app::OpenMainWindow);
    typeInto("Form2.Text1", "Ugo");
    key("Form2.Text1", Key::Return);
    EXPECT_EQ(text("Form2.Text3"), "8");
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "7", "3", "8"}));
}

// The table's card-number box is the card's number: a number typed there is
// written when the box is left, held to the same rules.
TEST_F(ArchiveTest, TheCardNumberBoxHoldsToTheCardsRules)
{
    makeArchive(3, 2);
    pick("Form10.mnuTabella");
    advance(400);
    ASSERT_EQ(text("Form10.Text3"), "2");
    const std::pair<QString, QString> refused[] = {{"abc", WholeNumber}, {"3", heldBy(3)}, {"", WholeNumber}};
    for (const auto& [typed, refusal] : refused) {
        SCOPED_TRACE(typed.toStdString());
        answer(OK);
        clearNumberBox();
        type("Form10.Text3", typed);
        key("Form10.Text3", Key::Return);
        EXPECT_EQ(lastBox().text, refusal);
        EXPECT_EQ(text("Form10.Text3"), "2");
        EXPECT_EQ(stored("Numero"), (QStringList{"1", "2", "3"}));
    }
    clearNumberBox();
    type("Form10.Text3", "9");
    key("Form10.Text3", Key::Return);
    EXPECT_EQ(stored("Numero"), (QStringList{"1", "9", "3"}));
    EXPECT_EQ(S().CardNumber, "9") << "the run keeps its card";
    goTo(9);
    EXPECT_EQ(cap("Label11"), "Cognome2");
}

// Every way out of the window with edits on the data grid asks as "Nuovo"
// asks: Si saves them, No drops them, a save the archive refuses keeps the
// window open with the edits.
TEST_F(ArchiveTest, EveryWayOutAsksAboutTheGridsEdits)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { closeBox("Form10"); }},
        {"Alt+F4", [this] { altF4("Form10"); }},
        {"the program's end from the panel",
         [this] {
             act(app::OpenMainWindow);
             pick("Form2.mnuExit");
         }},
        {"an unload from other code", [this] { act([] { unloadForm<Form10>(); }); }},
        {"its own C&hiudi", [this] { pick("Form10.mnuChiudi"); }},
    };
    const QString question = "Vuoi salvare le modifiche apportate alla griglia?";
    for (const auto& [way, leave] : ways)
        for (const int reply : {int(Yes), int(No), -1}) {
            SCOPED_TRACE(std::string(way) + (reply == Yes ? ", Si" : reply == No ? ", No" : ", refused save"));
            TearDown();
            SetUp();
            makeArchive(2, 1);
            ASSERT_TRUE(shortcut("Form10", "F11"));
            editCell("Form10.DataGrid", 1, 1, "Giulia");
            ASSERT_FALSE(w().DataGrid->pendingEdits().empty());
            if (reply == -1)
                refuseCardWrites(true);
            answer(reply == -1 ? Yes : reply);
            if (reply == -1)
                answer(OK); // the archive's failure
            leave();
            // Asked from another window, the question names the grid's.
            const QString asked = QString(way).startsWith("the program's end")
                                      ? question + "\r\n\r\n(Griglia della finestra Anima (potenziamento))"
                                      : question;
            EXPECT_EQ(std::count_if(boxes().begin(), boxes().end(),
                                    [&](const Box& b) { return b.text == asked && b.code == 36 &&
                                                               b.title == "Griglia Archivio"; }),
                      1)
                << "asked once";
            if (reply == -1) {
                EXPECT_TRUE(lastBox().text.startsWith("Errore, non riesco a fare operazioni con l'archivio Dati"));
                EXPECT_TRUE(loaded("Form10")) << "the window stays open";
                EXPECT_FALSE(ended());
                EXPECT_TRUE(w().DataGrid->dirty());
                EXPECT_EQ(w().DataGrid->cell(1, 1), "Giulia") << "with the edit";
                refuseCardWrites(false);
                EXPECT_EQ(stored("Nome utente")[1], "Nome2");
                continue;
            }
            EXPECT_TRUE(!loaded("Form10") || ended());
            EXPECT_EQ(stored("Nome utente")[1], reply == Yes ? "Giulia" : "Nome2");
            EXPECT_FALSE(app::gridEditsWait()) << "nothing is left to ask about";
        }
}

// A number typed in the card-number box and not yet written goes to the card
// on the way out, held to the rules: a refused one keeps the window open.
TEST_F(ArchiveTest, EveryWayOutWritesTheTypedCardNumber)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close box", [this] { closeBox("Form10"); }},
        {"Alt+F4", [this] { altF4("Form10"); }},
        {"an unload from other code", [this] { act([] { unloadForm<Form10>(); }); }},
    };
    for (const auto& [way, leave] : ways)
        for (const char* typed : {"9", "abc"}) {
            SCOPED_TRACE(std::string(way) + ", " + typed);
            TearDown();
            SetUp();
            makeArchive(2, 1);
            pick("Form10.mnuTabella");
            advance(400);
            clearNumberBox();
            type("Form10.Text3", typed);
            if (QString(typed) == "abc")
                answer(OK);
            leave();
            if (QString(typed) == "9") {
                EXPECT_FALSE(loaded("Form10"));
                EXPECT_EQ(stored("Numero"), (QStringList{"9", "2"}));
            } else {
                EXPECT_EQ(lastBox().text, WholeNumber);
                EXPECT_TRUE(loaded("Form10")) << "the refusal keeps the window open";
                EXPECT_EQ(text("Form10.Text3"), "1");
                EXPECT_EQ(stored("Numero"), (QStringList{"1", "2"}));
            }
        }
}

// Behind an open grid the table's two panels show their feet below the grid's
// strip: a click there leads nowhere, and the grid stays as it was.
TEST_F(ArchiveTest, WhatShowsUnderTheGridLeadsNowhere)
{
    makeArchive(2, 1);
    pick("Form10.mnuTabella");
    advance(400);
    for (const auto& [key, grid] : {std::pair{"F12", "BaseGrid"}, std::pair{"F11", "DataGrid"}}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(shortcut("Form10", key));
        advance(500);
        ASSERT_TRUE(shown(grid));
        // Each panel's picture, at its foot: between the strip's end and the panel's own.
        for (const char* panel : {"Image31", "Image32"}) {
            const int foot = as<Control>(QString("Form10.") + panel)->height() - 15;
            clickAt(QString("Form10.") + panel, 900, foot);
            EXPECT_FALSE(shown("Frame1")) << panel << ": no quotation page over the grid";
            EXPECT_TRUE(shown(grid));
            EXPECT_FALSE(shown("Frame5"));
        }
        expectNoBoxes();
        ASSERT_TRUE(shortcut("Form10", key));
        EXPECT_FALSE(shown(grid));
    }
    // With the grid away the results panel leads to its page again.
    pick("Form10.mnuTabella");
    advance(400);
    click("Form10.Image32");
    EXPECT_TRUE(shown("Frame1"));
}

// The peace page ends on St Pio's teaching in three pieces, split inside "alle-" / "grezza": the broken
// word ends its line at the label's edge, where the label could not have set it whole, and the
// quotation breaks nowhere else but before its author.
TEST_F(SoulEmpowermentTest, ThePeacePagesQuotationBreaksItsWordAtTheLineEnd)
{
    ASSERT_TRUE(shortcut("Form10", "F7"));
    const QStringList pieces = cap("Label40").split(CRLF);
    ASSERT_EQ(pieces.size(), 7);
    EXPECT_TRUE(pieces[0].startsWith("Il fine ultimo di tutti gli uomini dovrebbe essere"));
    EXPECT_TRUE(pieces[1].startsWith("Per giungere alla pace; però, bisognerebbe"));
    EXPECT_TRUE(pieces[2].startsWith("Accettare queste teorie significa valutare in modo critico,"));
    EXPECT_TRUE(pieces[3].endsWith("(Petrarca)"));
    EXPECT_TRUE(pieces[4].endsWith("alle-"));
    EXPECT_TRUE(pieces[5].startsWith("grezza"));
    EXPECT_EQ(pieces[6], "(S.Pio da Pietrelcina)");
    const Label& text = *as<Label>("Form10.Label40");
    const QString drawn = text.drawnText();
    const int hyphen = int(drawn.indexOf("alle-\ngrezza")) + 5;
    ASSERT_GT(hyphen, 5);
    EXPECT_TRUE(endsAsTheLabelWouldWrap(text, hyphen)) << "\"alle-\" ends a line the whole word fits on";
}
