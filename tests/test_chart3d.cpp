// The three-dimensional bar chart: its geometry (bars to scale, up and down,
// fitted, the face seen at a point, the turn) and what the user does with
// the painted chart (turning with Ctrl, marking a column, the labels, the
// handles).
#include "platform/chart3d.h"
#include <QImage>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::chart3d;

namespace {

// The same size the fixture below gives its widget.
const QRectF Area(0, 0, 600, 330);

// Where a column's faces reach on the screen.
QRectF reach(const Scene& s, int column)
{
    // QRectF's united ignores a null rectangle, so starting from one doesn't pull the origin into
    // the result. A column without faces gives a null rectangle back.
    QRectF r;
    for (const Face& f : s.faces)
        if (f.column == column)
            r = r.united(f.points.boundingRect());
    return r;
}

} // namespace

TEST(ChartGeometry, BarsStandToScaleUpAndDownFromTheFloor)
{
    // Seen from the side, straight on: the fronts are rectangles.
    const Scene s = layout({72, 36, -36, 0}, Angle{0, 0}, 1, Area);
    // At pitch 0 the floor is seen edge-on, so the centre of its box gives its level. Screen y
    // grows downwards: a standing bar has its bottom at this level, a hanging one its top.
    const double floorY = s.floor.boundingRect().center().y();
    EXPECT_NEAR(reach(s, 0).bottom(), floorY, 0.01);
    // 72 is twice 36, and with no tilt the depth of a bar adds nothing to its height on the
    // screen.
    EXPECT_NEAR(reach(s, 0).height(), 2 * reach(s, 1).height(), 0.01);
    EXPECT_NEAR(reach(s, 2).top(), floorY, 0.01) << "a negative value hangs below the floor";
    EXPECT_NEAR(reach(s, 2).height(), reach(s, 1).height(), 0.01);
    // The zero is held between two limits: taller than nothing, yet under a tenth of the bar for
    // 36, so it can't be taken for a small value.
    EXPECT_GT(reach(s, 3).height(), 0) << "a zero still shows";
    EXPECT_LT(reach(s, 3).height(), reach(s, 1).height() / 10);
    // Left to right in column order.
    for (int k = 1; k < 4; ++k)
        EXPECT_GT(reach(s, k).left(), reach(s, k - 1).left());
}

TEST(ChartGeometry, TheSceneFitsItsAreaAtEveryAngleAndForAnyValues)
{
    // Mixed signs, all zeros (no largest value to scale by), a span of 2e300, values that aren't
    // finite, a crowded row of 64, and a lone negative with nothing above the floor.
    const std::vector<std::vector<double>> cases{
        {72, 0, -47}, {0, 0, 0}, {1e300, -1e300}, {NAN, INFINITY, 5}, std::vector<double>(64, 7), {-5}};
    for (const auto& values : cases)
        for (double yaw : {-180.0, -28.0, 0.0, 45.0, 90.0, 170.0})
            for (double pitch : {0.0, 22.0, 85.0}) {
                const Scene s = layout(values, Angle{yaw, pitch}, 1, Area);
                // QRectF's contains allows touching edges but refuses an empty rectangle, so a
                // scene that lost its bounds fails here too.
                EXPECT_TRUE(Area.contains(s.bounds)) << values.size() << " " << yaw << " " << pitch;
                EXPECT_EQ(s.labelAt.size(), values.size());
                // Checked point by point, because one NaN corner could slip through a bounding box
                // unseen. The assertion ends the test at the first bad point instead of reporting
                // hundreds.
                for (const Face& f : s.faces)
                    for (QPointF p : f.points)
                        ASSERT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            }
    // Without values or without room the scene comes back with no faces.
    EXPECT_TRUE(layout({}, Angle{}, 1, Area).faces.empty());
    EXPECT_TRUE(layout({3}, Angle{}, 1, QRectF()).faces.empty());
    // The zoom scales about the centre.
    const Scene one = layout({3, 4}, Angle{}, 1, Area), two = layout({3, 4}, Angle{}, 2, Area);
    EXPECT_NEAR(two.bounds.width(), 2 * one.bounds.width(), 0.01);
    EXPECT_NEAR(two.bounds.center().x(), one.bounds.center().x(), 0.01);
}

TEST(ChartGeometry, ThePointShowsTheNearestFace)
{
    // Straight on, the bars stand side by side, so the centre of each one's reach belongs to that
    // column alone. Where no face lies, columnAt answers -1.
    const Scene side = layout({5, 5, 5}, Angle{0, 0}, 1, Area);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(columnAt(side, reach(side, k).center()), k);
    EXPECT_EQ(columnAt(side, QPointF(1, 1)), -1);
    // Looking along the row the bars cover one another: the front one is seen.
    for (const auto& [yaw, front] : {std::pair{90.0, 0}, std::pair{-90.0, 2}}) {
        // Equal values make equal bars, so the centre of the middle one lies within all three
        // outlines and only depth can decide. At yaw 90 column 0 is nearest, at -90 column 2.
        const Scene along = layout({5, 5, 5}, Angle{yaw, 0}, 1, Area);
        EXPECT_EQ(columnAt(along, reach(along, 1).center()), front) << yaw;
    }
}

TEST(ChartGeometry, ADragTurnsAndTiltsWithinReach)
{
    // Half a degree of yaw per pixel across and 0.4 of pitch per pixel down: 40 gives 20, and 10
    // gives 22 + 4 = 26.
    const Angle a = turned(Angle{0, 22}, 40, 10);
    EXPECT_DOUBLE_EQ(a.yaw, 20);
    EXPECT_DOUBLE_EQ(a.pitch, 26);
    // The pitch stops at 85 and at 0, the yaw goes round: 170 + 20 = 190 comes back as -170.
    EXPECT_DOUBLE_EQ(turned(Angle{0, 22}, 0, 1000).pitch, 85);
    EXPECT_DOUBLE_EQ(turned(Angle{0, 22}, 0, -1000).pitch, 0);
    EXPECT_NEAR(turned(Angle{170, 22}, 40, 0).yaw, -170, 1e-9);
    // A movement that isn't a number leaves the angle as it was.
    EXPECT_DOUBLE_EQ(turned(Angle{10, 22}, NAN, NAN).yaw, 10);
}

// --- the painted chart ---

namespace {

class PaintedChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.resize(600, 330);
        chart.show();
        chart.setChartType(chart::Bar3d);
        chart.setRowLabel("Benessere");
        chart.setColumnCount(3);
        chart.setRowCount(1);
        const std::vector<std::pair<const char*, Variant>> columns{{"Peso", "70"}, {"Altezza", "175"}, {"Stress", "?"}};
        for (int k = 1; k <= 3; ++k) {
            // setData and setColumnLabel act on the current column, so it has to be chosen first.
            // These columns count from 1, while scene faces and drawn labels count from 0: column
            // 2 is faceOf(1).
            chart.setColumn(k);
            chart.setData(columns[std::size_t(k - 1)].second);
            chart.setColumnLabel(columns[std::size_t(k - 1)].first);
        }
        chart.setShowLegend(true);
    }
    void clickAt(QPointF p, Qt::KeyboardModifiers m = {}) { QTest::mouseClick(&chart, Qt::LeftButton, m, p.toPoint()); }
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers m = {})
    {
        QTest::mousePress(&chart, Qt::LeftButton, m, from.toPoint());
        // The move is built by hand because QTest::mouseMove takes neither modifiers nor a held
        // button, and a drag needs both. sendEvent delivers it at once, between the press and the
        // release.
        QMouseEvent move(QEvent::MouseMove, to, chart.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, m);
        QCoreApplication::sendEvent(&chart, &move);
        QTest::mouseRelease(&chart, Qt::LeftButton, m, to.toPoint());
    }
    QRectF frontOf(int column)
    {
        // Side 1 is the front. If the column has none, the null rectangle's centre is (0, 0), and
        // a click there would miss the column.
        for (const Face& f : chart.scene().faces)
            if (f.column == column && f.side == 1)
                return f.points.boundingRect();
        return {};
    }
    QPointF faceOf(int column) { return frontOf(column).center(); }
    // The height of a column's front edge on the screen.
    double edgeOf(int column)
    {
        // Points 0 and 3 are the lower and upper end of one upright edge. The box of a turned
        // front would also take in its slant and spoil the ratio between two columns.
        for (const Face& f : chart.scene().faces)
            if (f.column == column && f.side == 1)
                return f.points[0].y() - f.points[3].y();
        return 0;
    }
    PaintedChart chart{nullptr};
};

} // namespace

TEST_F(PaintedChartTest, ItPaintsTheColumnsAndTakesTextsByTheirLeadingNumber)
{
    QImage shot(chart.size(), QImage::Format_ARGB32);
    chart.render(&shot);
    // The pixel near the corner stands for the background.
    EXPECT_NE(shot.pixelColor(faceOf(1).toPoint()), shot.pixelColor(QPoint(3, 3))) << "a bar is drawn";
    // The values went in as texts, \"70\" and \"175\", so the edges must stand as 0.4 to 1.
    EXPECT_NEAR(edgeOf(0) / edgeOf(1), 70.0 / 175, 1e-9);
    EXPECT_LT(edgeOf(2), edgeOf(0) / 10) << "\"?\" stands as zero";
    // A column outside the chart and a count out of range take nothing and break nothing.
    chart.setColumn(0);
    chart.setData(99);
    chart.setColumn(4);
    chart.setColumnLabel("x");
    chart.setColumnCount(-3);
    EXPECT_TRUE(chart.scene().faces.empty());
    // The count is held to MaxColumns, and the last render has to get through that fullest chart.
    chart.setColumnCount(1000);
    EXPECT_EQ(chart.scene().labelAt.size(), std::size_t(PaintedChart::MaxColumns));
    chart.render(&shot);
}

TEST_F(PaintedChartTest, CtrlAndTheMouseTurnTheChartAPlainDragDoesNot)
{
    const Angle before = chart.angle();
    const QPointF empty(20, 200);
    drag(empty, empty + QPointF(60, 20));
    EXPECT_DOUBLE_EQ(chart.angle().yaw, before.yaw);
    drag(empty, empty + QPointF(60, 20), Qt::ControlModifier);
    // The expected angle comes from turned itself, whose rates the geometry test pins: 60 across
    // is 30 degrees, 20 down is 8.
    EXPECT_DOUBLE_EQ(chart.angle().yaw, turned(before, 60, 20).yaw);
    EXPECT_DOUBLE_EQ(chart.angle().pitch, turned(before, 60, 20).pitch);
    EXPECT_EQ(chart.markedColumn(), 0) << "a turn marks nothing";
}

TEST_F(PaintedChartTest, AClickOnAColumnOrItsLabelMarksIt)
{
    clickAt(faceOf(1));
    // Marks count from 1, because 0 means no mark.
    EXPECT_EQ(chart.markedColumn(), 2);
    clickAt(faceOf(0));
    EXPECT_EQ(chart.markedColumn(), 1);
    clickAt(faceOf(0));
    EXPECT_EQ(chart.markedColumn(), 0) << "a second click takes the mark away";
    const QRectF legend = chart.legendRect();
    // The legend's text starts 4 below its top with 16 to a line, so 4 + 32 + 8 = 44 is the middle
    // of the third line.
    clickAt(QPointF(legend.left() + 30, legend.top() + 4 + 16 * 2 + 8));
    EXPECT_EQ(chart.markedColumn(), 3) << "the legend's third line";
    clickAt(chart.drawnLabels()[1].box.center());
    EXPECT_EQ(chart.markedColumn(), 2) << "the label under the column";
    // A new fill with fewer columns drops a mark it no longer has.
    chart.setColumnCount(1);
    EXPECT_EQ(chart.markedColumn(), 0);
}

TEST_F(PaintedChartTest, AClickUnderTheChartHidesAndShowsTheLabelsWhichDrag)
{
    const QPointF under(20, chart.height() - 5);
    clickAt(under);
    EXPECT_FALSE(chart.labelsShown());
    clickAt(under);
    EXPECT_TRUE(chart.labelsShown());

    const QRectF legend = chart.legendRect();
    // A press on the legend can become a click that marks or a drag that moves. The drag must
    // shift it by exactly the mouse's way and leave the mark at 0.
    drag(legend.center(), legend.center() + QPointF(-200, 40));
    EXPECT_EQ(chart.legendShift(), QPointF(-200, 40));
    EXPECT_EQ(chart.markedColumn(), 0);
    const QRectF title = chart.titleRect();
    drag(title.center(), title.center() + QPointF(30, 10));
    EXPECT_EQ(chart.titleRect().topLeft(), title.topLeft() + QPointF(30, 10));
}

TEST_F(PaintedChartTest, AClickOnTheChartGivesHandlesThatResizeIt)
{
    EXPECT_TRUE(chart.handles().empty());
    const QRectF bounds = chart.scene().bounds;
    // Inside the chart's reach, on no bar.
    QPointF spot = bounds.topLeft() + QPointF(4, 4);
    // A click on a bar would mark it, so the spot is first proved free.
    ASSERT_EQ(columnAt(chart.scene(), spot), -1);
    clickAt(spot);
    ASSERT_EQ(chart.handles().size(), 4u);
    const QPointF corner = chart.handles()[2].center(); // bottom right
    const QPointF centre = bounds.center();
    // The corner goes half the way to the centre, hence a zoom of 0.5. The tolerance leaves room
    // for whole-pixel mouse positions.
    drag(corner, centre + (corner - centre) * 0.5);
    EXPECT_NEAR(chart.zoom(), 0.5, 0.05);
    EXPECT_LT(chart.scene().bounds.width(), bounds.width() * 0.6);
    clickAt(QPointF(3, chart.height() / 2.0));
    EXPECT_TRUE(chart.handles().empty()) << "a click beside the chart takes the handles away";
    // The shrunken chart has new bounds, so they are asked for again before the handles are called
    // back.
    clickAt(chart.scene().bounds.topLeft() + QPointF(2, 2));
    ASSERT_EQ(chart.handles().size(), 4u);
    drag(chart.handles()[2].center(), centre + (corner - centre) * 100);
    EXPECT_DOUBLE_EQ(chart.zoom(), 3) << "held to three times";
}

TEST_F(PaintedChartTest, EveryColumnNameShowsWholeWithoutTouchingAnother)
{
    // The biorhythm window's card chart of 12 values, at its size.
    const QStringList names{"Corpo",  "Anima",  "Mente",          "Riposo",       "Peso",   "Altezza",
                            "B.M.I.", "Peso ideale", "Sedute", "Stress", "Esercizio mem.", "Voto crescita"};
    for (const int count : {3, 8, 12}) {
        SCOPED_TRACE(count);
        chart.resize(591, 329);
        chart.setColumnCount(count);
        for (int k = 1; k <= count; ++k) {
            chart.setColumn(k);
            chart.setData("12");
            // Each count takes the last names of the list: with 3 the index starts at 12 - 3 = 9,
            // so the two long two-word names are there every time.
            chart.setColumnLabel(names[names.size() - count + k - 1]);
        }
        const auto labels = chart.drawnLabels();
        ASSERT_EQ(labels.size(), std::size_t(count));
        const QFontMetricsF fm(chart.labelFont());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& l = labels[i];
            // A name may wrap at its spaces, so joining the lines with a space must give it back
            // whole.
            EXPECT_EQ(l.lines.join(' '), names[names.size() - count + int(i)]) << "nothing cut";
            for (const QString& line : l.lines)
                EXPECT_LE(fm.horizontalAdvance(line), l.box.width()) << qPrintable(line);
            EXPECT_GE(l.box.left(), 0);
            EXPECT_LE(l.box.right(), chart.width());
            EXPECT_LE(l.box.bottom(), chart.height());
            // Each pair is tried once. Boxes that merely share an edge don't count as
            // intersecting.
            for (std::size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(l.box.intersects(labels[j].box)) << qPrintable(l.lines.join(' ')) << " and "
                                                              << qPrintable(labels[j].lines.join(' '));
        }
    }
}
