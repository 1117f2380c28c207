// The biorhythm window's three-dimensional chart: the icon's cycle of charts
// with what each assigns to the chart, the help icon by chart kind, and the
// painted chart in the window.
#include "kit.h"
#include "biorhythm/bio1.h"
#include "biorhythm/biorhythm_content.h"
#include "platform/chart3d.h"
#include "platform/data.h"
#include <QTest>

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

using Assignment = RecordingCharts::Assignment;

// Each test drives the window through its controls and reads the chart from one of two places: the
// log in charts_, where every assignment to the chart is recorded in order, or the painted chart
// itself once that double is taken away.
class BiorhythmChartTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }
    void open()
    {
        // The birth date has to be set before the form shows, since with an empty one the window
        // asks for a date. The test that needs that state therefore shows the form itself.
        S().BirthDate = "5/3/1960";
        act([] { form<Bio1>().show(); });
        advance(1300);
    }
    void setCaptions(const std::vector<std::pair<const char*, const char*>>& captions)
    {
        // Names come without the form's prefix. The charts take their figures from these captions,
        // so writing them after the window has opened fixes the input whatever the window had put
        // there.
        act([&] {
            for (const auto& [name, text] : captions)
                as<Label>(QStringLiteral("Bio1.") + name)->setCaption(QString::fromUtf8(text));
        });
    }
    // The assignments of the next click on the icon.
    std::vector<Assignment> clickIcon()
    {
        // The log keeps growing over a test, so its length before the click marks where the new
        // assignments start. Looking the entry up also creates it when the chart has no log yet,
        // which gives a length of 0.
        const std::size_t before = charts_->assigned["Bio1.Chart1"].size();
        click("Bio1.Image19");
        const auto& all = charts_->assigned["Bio1.Chart1"];
        return {all.begin() + std::ptrdiff_t(before), all.end()};
    }
    // What a fill assigns: the head, the columns, the legend.
    static std::vector<Assignment> fill(const QString& row, const std::vector<std::pair<QString, Variant>>& columns)
    {
        // Order counts here, because expectAssigned compares position by position. There are four
        // head entries, three for each column and one for the legend: 3 columns give 14
        // assignments, 8 give 29 and 12 give 41.
        std::vector<Assignment> out{{"chartType", chart::Bar3d},
                                    {"RowLabel", row},
                                    {"ColumnCount", int(columns.size())},
                                    {"RowCount", 1}};
        int k = 0;
        for (const auto& [label, value] : columns) {
            // The column is selected before its value and label are given, and the numbering
            // starts at 1 because k is raised first.
            out.push_back({"Column", ++k});
            out.push_back({"Data", value});
            out.push_back({"ColumnLabel", label});
        }
        out.push_back({"ShowLegend", true});
        return out;
    }
    static void expectAssigned(const std::vector<Assignment>& got, const std::vector<Assignment>& want)
    {
        // A mismatch in length leaves this helper at once, which keeps got[i] within bounds below.
        // The calling test still runs on.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].member, want[i].member) << i;
            // The text of 72 and "72" is the same, so the kind of value is compared as well: the
            // cycles are expected as numbers, the card values as text.
            EXPECT_EQ(got[i].value.isText(), want[i].value.isText()) << qPrintable(want[i].member) << " " << i;
            EXPECT_EQ(got[i].value.toText(), want[i].value.toText()) << qPrintable(want[i].member) << " " << i;
        }
    }
    void cardCaptions()
    {
        // Several values are longer than what the charts should show, so that the cutting can be
        // seen: 120 is expected as 12, 1825 as 182 and 100 as 10.
        setCaptions({{"Label87", "40"}, {"Label88", "25"}, {"Label92", "20"}, {"Label89", "15"},
                     {"Label103", "120"}, {"Label80", "1825"}, {"Label40", "24"}, {"Label81", "0"},
                     {"Label83", "35"}, {"Label84", "7"}, {"Label85", "100"}});
    }
};

} // namespace

TEST_F(BiorhythmChartTest, TheIconStepsThroughTheCyclesAndCardChartsAndBackToTheCurves)
{
    // Set before the window opens, because the window copies the card at its load. The memory
    // column then shows the first two characters, 85 out of 855.
    S().MemoryScore = "855";
    open();
    EXPECT_TRUE(visible("Bio1.Image19"));
    EXPECT_FALSE(visible("Bio1.Chart1"));
    // Covers the three forms a cycle's caption can take in the chart: "72%" becomes 72, "-47%"
    // keeps its sign and "?" counts as 0.
    setCaptions({{"Label97", "72%"}, {"Label100", "?"}, {"Label98", "-47%"}});
    cardCaptions();

    expectAssigned(clickIcon(), fill("Bioritmi", {{"Ciclo fisico", 72}, {"Intellettivo", 0}, {"Emozionale", -47}}));
    EXPECT_EQ(S().GridKind.toText(), "4");
    EXPECT_TRUE(visible("Bio1.Chart1"));

    expectAssigned(clickIcon(), fill("Benessere", {{"Peso", "12"},
                                                   {"Altezza", "182"},
                                                   {"B.M.I.", "24"},
                                                   {"Peso ideale", "0"},
                                                   {"Sedute", "35"},
                                                   {"Stress", "7"},
                                                   {"Esercizio mem.", "85"},
                                                   {"Voto crescita", "10"}}));
    EXPECT_EQ(S().GridKind.toText(), "9");

    // The third chart puts four more columns in front of the previous eight. The one value that
    // changes is Sedute: the caption 35 was shown whole before and is cut to 3 here.
    expectAssigned(clickIcon(), fill("Benessere", {{"Corpo", "40"},
                                                   {"Anima", "25"},
                                                   {"Mente", "20"},
                                                   {"Riposo", "15"},
                                                   {"Peso", "12"},
                                                   {"Altezza", "182"},
                                                   {"B.M.I.", "24"},
                                                   {"Peso ideale", "0"},
                                                   {"Sedute", "3"},
                                                   {"Stress", "7"},
                                                   {"Esercizio mem.", "85"},
                                                   {"Voto crescita", "10"}}));
    EXPECT_EQ(S().GridKind.toText(), "N");

    EXPECT_TRUE(clickIcon().empty()) << "back to the curves, nothing asked of the chart";
    EXPECT_EQ(S().GridKind.toText(), "3");
    EXPECT_FALSE(visible("Bio1.Chart1"));
    // Fourteen assignments mean three columns, so the cycle has started over from its first chart
    // and not from one of the card charts.
    EXPECT_EQ(clickIcon().size(), 4u + 3 * 3 + 1) << "the cycles chart";
    EXPECT_EQ(S().GridKind.toText(), "4");
    expectNoBoxes();
}

TEST_F(BiorhythmChartTest, NewGoesBackToTheCurvesAndTheNextClickGivesTheCyclesChart)
{
    open();
    setCaptions({{"Label97", "0%"}, {"Label100", "100%"}, {"Label98", "-100%"}});
    clickIcon();
    clickIcon();
    EXPECT_EQ(S().GridKind.toText(), "9");
    pick("Bio1.mnuNuovo");
    EXPECT_EQ(S().GridKind.toText(), "3");
    EXPECT_FALSE(visible("Bio1.Chart1"));
    // The captions are written again after the menu command, so the expected columns do not depend
    // on what the command left in the labels. The values are zero and both ends of the percentage
    // range.
    setCaptions({{"Label97", "0%"}, {"Label100", "100%"}, {"Label98", "-100%"}});
    expectAssigned(clickIcon(),
                   fill("Bioritmi", {{"Ciclo fisico", 0}, {"Intellettivo", 100}, {"Emozionale", -100}}));
    EXPECT_TRUE(visible("Bio1.Chart1"));

    // A chart kind outlives the window.
    act([] { unloadForm<Bio1>(); });
    open();
    // The kind is still "4" from the last click, yet the new window opens with the chart hidden.
    // The next click goes on from that kind to the eight card columns, 29 assignments, instead of
    // starting with the cycles.
    EXPECT_FALSE(visible("Bio1.Chart1"));
    EXPECT_EQ(clickIcon().size(), 4u + 8 * 3 + 1) << "the chart of 8 card values";
}

TEST_F(BiorhythmChartTest, TheMemoryColumnIsTheShownCardsMemoria)
{
    data::RecordSource cards(QStringLiteral("Dati"));
    cards.setRecordSource(QStringLiteral("Utente"));
    cards.refresh();
    // Card 7 has a score of three digits and card 8 has none at all, which gives the two expected
    // columns "12" and "0" below.
    cards.addNew({{QStringLiteral("Numero"), 7}, {QStringLiteral("Nome utente"), "Carla"},
                  {QStringLiteral("Memoria"), "123"}});
    cards.addNew({{QStringLiteral("Numero"), 8}, {QStringLiteral("Nome utente"), "Dario"}});
    S().MemoryScore = "60";
    open();
    auto memory = [this] {
        // Every call clicks the icon and so moves the cycle one step on. It has to be called
        // exactly when the next chart is one with card columns, otherwise it returns "(none)".
        const std::vector<Assignment> got = clickIcon();
        for (std::size_t i = 0; i + 1 < got.size(); ++i)
            if (got[i].member == "ColumnLabel" && got[i].value.toText() == "Esercizio mem.")
                return got[i - 1].value.toText();
        return QStringLiteral("(none)");
    };
    // This click brings up the cycles chart, which has no memory column. The click inside memory()
    // then reaches the card values.
    clickIcon();
    EXPECT_EQ(memory(), "60") << "the card the window copied at its load";

    for (const auto& [number, want] : {std::pair{"7", "12"}, std::pair{"8", "0"}}) {
        act([this] {
            // The field is shown and emptied in each round, so the number typed stands alone and
            // the 7 of the first card is not left in front of the 8.
            bio().Text6->setVisible(true);
            bio().Text6->setText({});
        });
        typeInto("Bio1.Text6", number);
        // Key 13 is Return, which ends the entry and brings up the card. The kind falls back to
        // "3", so two clicks are again needed to reach the memory column.
        key("Bio1.Text6", 13);
        EXPECT_EQ(S().GridKind.toText(), "3") << "a card shown starts a new chart";
        clickIcon();
        EXPECT_EQ(memory(), want) << "card " << number;
    }
}

TEST_F(BiorhythmChartTest, TheHelpIconExplainsTheChartWhileOneShows)
{
    open();
    const QString programme = "Programma", chart = "Visualizzazione grafica 3D";
    for (const auto& [kind, title] : {std::pair{"", programme}, std::pair{"3", programme}, std::pair{"4", chart},
                                      std::pair{"9", chart}, std::pair{"N", chart}}) {
        // The kind is set directly, without clicking through the charts, because the choice of
        // help page depends on it alone. Empty and "3" both mean that the curves are showing.
        S().GridKind = kind;
        // The colour is cleared first, so the check below proves that this click set it and that
        // it is not left over from the round before.
        act([this] { bio().Label96->setForeColor(0); });
        click("Bio1.Image6");
        EXPECT_TRUE(visible("Bio1.Frame3")) << kind;
        EXPECT_EQ(caption("Bio1.Label96"), title) << kind;
        EXPECT_EQ(as<Label>("Bio1.Label96")->foreColor(), 0xCF1F19u) << kind;
        // The arrows belong to the programme page: they show with it and are hidden while the
        // chart's page is open.
        for (const char* arrow : {"Image20", "Image22", "Image23", "Image21", "Image24", "Image26"})
            EXPECT_EQ(visible(QStringLiteral("Bio1.") + arrow), title == programme) << kind << " " << arrow;
        if (title == chart) {
            const QString lb = S().LineBreak.toText();
            const QStringList paragraphs = caption("Bio1.Label94").split(lb);
            ASSERT_EQ(paragraphs.size(), 4) << kind;
            EXPECT_TRUE(paragraphs[0].startsWith(
                "Cliccando sull'icona 3D si avrà un tipo di visualizzazione diverso dei dati a tre dimensioni"));
            EXPECT_TRUE(paragraphs[1].startsWith("Per identificare agevolmente la colonna nel grafico"));
            EXPECT_TRUE(paragraphs[2].startsWith("E' possibile ridimensionare tutto il grafico"));
            EXPECT_EQ(paragraphs[3], "Per togliere o rivisualizzare le etichette descrittive basterà cliccare sotto il "
                                     "grafico.");
            EXPECT_EQ(caption("Bio1.Command3"), "&Chiudi");
            EXPECT_EQ(caption("Bio1.Command4"), "&Avanti>");
            EXPECT_EQ(caption("Bio1.Command2"), "<&Indietro");
            EXPECT_TRUE(visible("Bio1.Command3"));
            EXPECT_TRUE(as<Control>("Bio1.Command2")->enabled() && as<Control>("Bio1.Command4")->enabled());
            EXPECT_FALSE(visible("Bio1.Command1"));
            EXPECT_FALSE(visible("Bio1.Image43"));
            // Forward and back leave the page the way the cycle of pages goes.
            click("Bio1.Command4");
            EXPECT_EQ(caption("Bio1.Label96"), "Fasi lunari");
            click("Bio1.Command2");
            EXPECT_EQ(caption("Bio1.Label96"), chart);
        }
        // With the panel open the icon only closes it, whatever the chart.
        S().GridKind = title == chart ? "" : "4";
        // The kind has just been switched to the opposite group. If this click filled the panel
        // again before closing it, the title would change and the check on it would fail.
        click("Bio1.Image6");
        EXPECT_FALSE(visible("Bio1.Frame3")) << kind;
        EXPECT_EQ(caption("Bio1.Label96"), title) << kind;
        for (const char* arrow : {"Image20", "Image22", "Image23", "Image21", "Image24", "Image26"})
            EXPECT_TRUE(visible(QStringLiteral("Bio1.") + arrow)) << kind << " " << arrow;
    }
    expectNoBoxes();
}

TEST_F(BiorhythmChartTest, WithoutADoubleTheWindowsChartIsPaintedAndShowsWhatItWasGiven)
{
    // The double is removed before the window opens, so that the window makes its own painted
    // chart. The fixture's log must then stay empty.
    sys().charts = nullptr;
    open();
    setCaptions({{"Label97", "72%"}, {"Label100", "10%"}, {"Label98", "-47%"}});
    // A plain click is used because clickIcon() looks up the log entry and would create it, and
    // the check for an empty log below would fail.
    click("Bio1.Image19");
    PaintedChart* painted = bio().Chart1->painted();
    ASSERT_NE(painted, nullptr);
    EXPECT_TRUE(charts_->assigned.empty());
    EXPECT_EQ(painted->size(), bio().Chart1->size());
    const chart3d::Scene s = painted->scene();
    ASSERT_EQ(s.labelAt.size(), 3u);
    EXPECT_TRUE(QRectF(painted->rect()).contains(s.bounds));
    // The physical bar stands higher than the others, the emotional one hangs lower.
    auto reach = [&](int column) {
        // Uniting with an empty rectangle gives the other one unchanged, so starting from an empty
        // one does not stretch the result to the origin.
        QRectF r;
        for (const chart3d::Face& f : s.faces)
            if (f.column == column)
                r = r.united(f.points.boundingRect());
        return r;
    };
    // Vertical positions grow downwards: a smaller top is higher, a larger bottom is lower. With
    // 72, 10 and -47 the first column must reach highest and the third lowest.
    EXPECT_LT(reach(0).top(), reach(1).top());
    EXPECT_LT(reach(0).top(), reach(2).top());
    EXPECT_GT(reach(2).bottom(), reach(0).bottom());
    EXPECT_GT(reach(2).bottom(), reach(1).bottom());

    // On the window, the mouse reaches the chart: Ctrl and a drag turn it, a click marks a column.
    const double yaw = painted->angle().yaw;
    const QPoint from(20, 200), to(80, 200);
    QTest::mousePress(painted, Qt::LeftButton, Qt::ControlModifier, from);
    // The move is built by hand because it must carry both the held left button and Ctrl, which
    // QTest::mouseMove has no arguments for. sendEvent delivers it before returning, so the angle
    // can be read right after.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), painted->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::ControlModifier);
    QCoreApplication::sendEvent(painted, &move);
    QTest::mouseRelease(painted, Qt::LeftButton, Qt::ControlModifier, to);
    EXPECT_NE(painted->angle().yaw, yaw);
    // The scene is taken afresh, since the drag has moved the faces and the click below must hit
    // one where it now stands.
    const chart3d::Scene turned = painted->scene();
    const auto front = std::find_if(turned.faces.begin(), turned.faces.end(),
                                    [](const chart3d::Face& f) { return f.column == 1 && f.side == 1; });
    ASSERT_NE(front, turned.faces.end());
    QTest::mouseClick(painted, Qt::LeftButton, {}, front->points.boundingRect().center().toPoint());
    // Faces count their columns from 0 and the marked column counts from 1, so a click on a face
    // of column 1 marks 2.
    EXPECT_EQ(painted->markedColumn(), 2);
}

TEST_F(BiorhythmChartTest, EachHelpPageRunsToItsLengthAndStandsWholeInItsPanel)
{
    open();
    S().GridKind = "";
    click("Bio1.Image6"); // "Programma", the first page of the cycle
    auto* text = as<Label>("Bio1.Label94");
    const auto& pages = content::biorhythmHelp();
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].title.toStdString());
        // Stops the test when the page shown and the page expected are out of step, as every later
        // comparison would then be against the wrong text.
        ASSERT_EQ(caption("Bio1.Label96"), pages[i].title);
        // The work's pages run to about 950 to 1,100 characters each.
        const int length = int(pages[i].paragraphs.join("\r\n").size());
        EXPECT_GE(length, 950);
        EXPECT_LE(length, 1100);
        const QString drawn = text->drawnText();
        // The line holding the last character is the lowest one, so if its bottom lies within the
        // label the whole page does. The label's height is in twips and is divided as a double,
        // with half a pixel allowed for rounding.
        const std::optional<QRectF> last = text->lineOf(int(drawn.size()) - 1);
        ASSERT_TRUE(last.has_value());
        EXPECT_LE(last->bottom(), text->height() / double(TwipsPerPixel) + 0.5);
        if (i + 1 < pages.size())
            click("Bio1.Command4");
    }
}

namespace {

// The wave pixels of the window as it shows, in a rectangle of its client area.
int waveInk(Bio1& bio, const QRect& r)
{
    // Pending paint events are handled first, so that the grab shows the window's current state.
    QCoreApplication::processEvents();
    const QImage window = bio.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = window.pixelColor(x, y);
            for (QColor w : {QColor(255, 0, 0), QColor(55, 155, 25), QColor(51, 102, 255)})
                n += std::abs(c.red() - w.red()) + std::abs(c.green() - w.green()) + std::abs(c.blue() - w.blue()) <
                     30;
        }
    return n;
}

} // namespace

TEST_F(BiorhythmChartTest, WavesDrawnWithoutKeepingThemStayOffTheCardPanel)
{
    // "Evidenzia" draws the waves without keeping them, over the labels and pictures.
    open();
    click("Bio1.Image9");
    advance(20);
    // These two checks establish the case under test: the canvas is not keeping its drawing and at
    // least one operation is marked as not kept. Without them a count of zero on the card could
    // come from waves drawn another way.
    ASSERT_FALSE(bio().canvas().autoRedraw());
    ASSERT_TRUE(std::any_of(bio().canvas().ops().begin(), bio().canvas().ops().end(),
                            [](const DrawOp& op) { return !op.persistent; }));
    auto* card = as<Control>("Bio1.Picture4");
    EXPECT_EQ(waveInk(bio(), card->geometry()), 0) << "no wave crosses the card panel";
    // The area runs from the window's corner to the card's left edge, without the card itself. It
    // shows that waves were drawn at all, since the zero above would also hold for an empty
    // window.
    EXPECT_GT(waveInk(bio(), QRect(0, 0, card->geometry().left(), card->geometry().bottom())), 200)
        << "the waves stand on the chart beside it";
}

TEST_F(BiorhythmChartTest, WithoutABirthDateTheOpeningWavesLieBehindTheControls)
{
    // open() would fill in a birth date, so the form is shown here directly with the same waiting
    // time.
    S().BirthDate = "";
    act([] { form<Bio1>().show(); });
    advance(1300);
    advance(20);
    // Confirms that the window is in its state without a date before any pixels are counted.
    ASSERT_EQ(caption("Bio1.Label90"), "Immettere la data");
    auto* strip = as<Control>("Bio1.Image9");
    EXPECT_EQ(waveInk(bio(), strip->geometry()), 0) << "the waves pass behind the light strip";
    EXPECT_GT(waveInk(bio(), QRect(0, 0, strip->geometry().left(), strip->geometry().bottom())), 200)
        << "and stand on the chart beside it";
}
