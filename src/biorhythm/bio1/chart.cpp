// The three-dimensional chart: the icon steps from the curves to the chart of
// the day's cycles, then to the card charts of 8 and 12 values and back to
// the curves; the help icon explains the chart while one shows.
#include "app/shared_state.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "biorhythm/biorhythm_content.h"
#include "platform/chart3d.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

const QString ChartHelpTitle = QStringLiteral("Visualizzazione grafica 3D");

// A column of a card chart: its title, the card label it shows (none: the
// memory-exercise result) and how many characters of it the chart of 8 and
// the chart of 12 take (0: not in that chart).
struct CardColumn {
    const char* title;
    Label* Bio1::*source;
    int of8, of12;
};

const CardColumn cardColumns[] = {
    {"Corpo", &Bio1::Label87, 0, 2},   {"Anima", &Bio1::Label88, 0, 2},       {"Mente", &Bio1::Label92, 0, 2},
    {"Riposo", &Bio1::Label89, 0, 2},  {"Peso", &Bio1::Label103, 2, 2},       {"Altezza", &Bio1::Label80, 3, 3},
    {"B.M.I.", &Bio1::Label40, 2, 2},  {"Peso ideale", &Bio1::Label81, 2, 2}, {"Sedute", &Bio1::Label83, 2, 1},
    {"Stress", &Bio1::Label84, 2, 2},  {"Esercizio mem.", nullptr, 2, 2},     {"Voto crescita", &Bio1::Label85, 2, 2},
};

bool showsChart(const QString& kind)
{
    return kind == QLatin1String("4") || kind == QLatin1String("9") || kind == QLatin1String("N");
}

} // namespace

void Bio1::buildChart3D()
{
    // Made last, so that the side panel and the grid lie over it.
    Chart1 = make<Chart3D>(QStringLiteral("Chart1"), 120, 420, 8860, 4940);
    Chart1->setFont(sans(8.25, false));
    Chart1->setVisible(false);
    Image19->onClick = [this] { nextChart(); };
}

void Bio1::nextChart()
{
    const QString kind = state().GridKind.toText();
    if (kind == QLatin1String("N")) {
        state().GridKind = QStringLiteral("3");
        // The curves come back from under the chart.
        Chart1->setVisible(false);
        return;
    }
    if (kind == QLatin1String("4")) {
        state().GridKind = QStringLiteral("9");
        fillCardChart(false);
    } else if (kind == QLatin1String("9")) {
        state().GridKind = QStringLiteral("N");
        fillCardChart(true);
    } else {
        state().GridKind = QStringLiteral("4");
        fillCyclesChart();
    }
}

void Bio1::fillChart(const QString& rowTitle, const std::vector<std::pair<QString, Variant>>& columns)
{
    Chart1->setChartType(chart::Bar3d);
    Chart1->setRowLabel(rowTitle);
    Chart1->setColumnCount(int(columns.size()));
    Chart1->setRowCount(1);
    int k = 0;
    for (const auto& [title, value] : columns) {
        Chart1->setColumn(++k);
        Chart1->setData(value);
        Chart1->setColumnLabel(title);
    }
    Chart1->setShowLegend(true);
    Chart1->setVisible(true);
}

void Bio1::fillCyclesChart()
{
    // "72%" gives 72, "-47%" -47, "?" 0.
    fillChart(QStringLiteral("Bioritmi"), {{QStringLiteral("Ciclo fisico"), val(Label97->caption())},
                                           {QStringLiteral("Intellettivo"), val(Label100->caption())},
                                           {QStringLiteral("Emozionale"), val(Label98->caption())}});
}

void Bio1::fillCardChart(bool twelve)
{
    std::vector<std::pair<QString, Variant>> columns;
    for (const CardColumn& c : cardColumns) {
        const int chars = twelve ? c.of12 : c.of8;
        if (chars == 0)
            continue;
        QString shown = c.source ? (this->*c.source)->caption() : CardMemory;
        // Like the card labels, a card without the result shows "0".
        if (shown.isEmpty())
            shown = QStringLiteral("0");
        columns.emplace_back(QString::fromUtf8(c.title), vt::left(shown, chars));
    }
    fillChart(QStringLiteral("Benessere"), columns);
}

void Bio1::chartHelp()
{
    const std::array<Image*, 6> arrows{Image20, Image22, Image23, Image21, Image24, Image26};
    if (Frame3->visible()) {
        Frame3->setVisible(false);
        for (Image* i : arrows)
            i->setVisible(true);
        return;
    }
    if (!showsChart(state().GridKind.toText())) {
        openHelpPage(QStringLiteral("Programma"));
        return;
    }
    const auto& pages = content::biorhythmHelp();
    const auto page = std::find_if(pages.begin(), pages.end(),
                                   [](const content::BiorhythmHelpPage& p) { return p.title == ChartHelpTitle; });
    if (page != pages.end())
        Label94->setCaption(page->paragraphs.join(lineBreak()));
    Label96->setCaption(ChartHelpTitle);
    Label96->setForeColor(0xCF1F19);
    for (Image* i : arrows)
        i->setVisible(false);
    Command3->setVisible(true);
    Command3->setCaption(QStringLiteral("&Chiudi"));
    Command4->setEnabled(true);
    Command4->setCaption(QStringLiteral("&Avanti>"));
    Command2->setEnabled(true);
    Command2->setCaption(QStringLiteral("<&Indietro"));
    Command1->setVisible(false);
    Label94->setKeptClear({});
    Image43->setVisible(false);
    // A date wizard's scroll bar left behind does not show on this page.
    HScroll1->setVisible(false);
    HScroll1->setEnabled(false);
    Frame3->setVisible(true);
}

} // namespace vt::biorhythm
