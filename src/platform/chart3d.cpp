/*
 * Draws one row of values as a three-dimensional bar chart and lets the mouse turn, zoom, mark and
 * rearrange it. layout() is pure geometry: it turns values, angle and zoom into screen polygons
 * ordered far to near, which painting and hit testing both read. PaintedChart keeps the data and
 * view state and rebuilds the scene from them on demand, so a change needs no more than a repaint.
 * Columns are filled through a cursor: setColumnCount(), then setColumn(), then value and label.
 * Chart3D uses a view from the charts service if it gets one, otherwise a PaintedChart inside
 * itself.
 */
#include "chart3d.h"
#include "services.h"
#include "values.h"
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vt {

// --- geometry ---

namespace chart3d {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double HalfWidth = 0.3, HalfDepth = 0.3, FloorHalfDepth = 0.5;
// The thinnest bar: a zero still shows as a tile on the floor.
constexpr double Thinnest = 0.03;

// Turns a point about the upright axis by the yaw, then tilts it by the pitch. There is no
// perspective, so parallel edges stay parallel and the result can be scaled and shifted
// afterwards. With both angles 0, (x, y, z) lands at (x, -y).
struct Projection {
    double cy, sy, cp, sp;
    explicit Projection(Angle a)
        : cy(std::cos(a.yaw * Pi / 180)), sy(std::sin(a.yaw * Pi / 180)), cp(std::cos(a.pitch * Pi / 180)),
          sp(std::sin(a.pitch * Pi / 180))
    {
    }
    // Screen position before scaling (y grows downwards).
    QPointF point(double x, double y, double z) const
    {
        const double x1 = x * cy + z * sy, z1 = -x * sy + z * cy;
        return {x1, -(y * cp - z1 * sp)};
    }
    // How far towards the viewer a point or a normal lies.
    double depth(double x, double y, double z) const
    {
        // Nothing is shifted, only turned, so the same formula serves positions and directions.
        const double z1 = -x * sy + z * cy;
        return y * sp + z1 * cp;
    }
};

// One NaN or infinity would spread through the scaling to the whole scene, so it counts as 0.
double finite(double v) { return std::isfinite(v) ? v : 0; }

} // namespace

// Builds the boxes in units of one column, projects them, and fits the result into the area last.
// No values or an area without size give an empty scene, whose label lists are empty too; callers
// must check their size before indexing.
Scene layout(const std::vector<double>& values, Angle angle, double zoom, const QRectF& area)
{
    Scene s;
    const int n = int(values.size());
    if (n == 0 || area.width() <= 0 || area.height() <= 0)
        return s;
    const Projection pr(angle);
    double largest = 0;
    for (double v : values)
        largest = std::max(largest, std::abs(finite(v)));
    // With all values zero this avoids 0 / 0; the bars then get the thinnest height.
    if (largest == 0)
        largest = 1;
    // The height grows with the number of columns to keep the proportions: 10 columns give 3.5
    // units, three or fewer give 1.05.
    const double tallest = std::max(n, 3) * 0.35;

    struct Box {
        int column;
        double x, bottom, top;
    };
    std::vector<Box> boxes;
    double lowest = 0;
    for (int i = 0; i < n; ++i) {
        const double h = finite(values[std::size_t(i)]) / largest * tallest;
        // Columns stand one unit apart around 0: three at -1, 0, 1, four from -1.5 to 1.5. A
        // negative value hangs from the floor, with its top at 0.
        Box b{i, i - (n - 1) / 2.0, std::min(0.0, h), std::max(0.0, h)};
        // The top is what moves, so a bar from -0.01 to 0 becomes -0.01 to 0.02.
        if (b.top - b.bottom < Thinnest)
            b.top = b.bottom + Thinnest;
        lowest = std::min(lowest, b.bottom);
        boxes.push_back(b);
    }

    // Everything unscaled first, then fitted into the area.
    const double fx = n / 2.0;
    // Half a unit per column on each side; the outer bars end 0.2 inside the floor's edge.
    QPolygonF floor{pr.point(-fx, 0, -FloorHalfDepth), pr.point(fx, 0, -FloorHalfDepth),
                    pr.point(fx, 0, FloorHalfDepth), pr.point(-fx, 0, FloorHalfDepth)};
    // Farthest first: boxes in one line are ordered by where they stand on it.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [&](const Box& a, const Box& b) { return pr.depth(a.x, 0, 0) < pr.depth(b.x, 0, 0); });
    // An outward normal and the shade paintEvent picks by: 0 for top and bottom, 1 for front and
    // back, 2 for left and right.
    struct Side {
        std::array<double, 3> normal;
        int shade;
    };
    const std::array<Side, 6> sides{Side{{0, 1, 0}, 0},  Side{{0, -1, 0}, 0}, Side{{0, 0, 1}, 1},
                                    Side{{0, 0, -1}, 1}, Side{{1, 0, 0}, 2},  Side{{-1, 0, 0}, 2}};
    for (const Box& b : boxes) {
        const double x0 = b.x - HalfWidth, x1 = b.x + HalfWidth;
        auto corner = [&](double x, double y, double z) { return pr.point(x, y, z); };
        for (const Side& side : sides) {
            // A side turned away from the viewer is left out, as is one seen edge-on, such as the
            // top at pitch 0. The sides left of one box don't cover each other, so their order
            // within the box doesn't matter.
            if (pr.depth(side.normal[0], side.normal[1], side.normal[2]) <= 1e-9)
                continue;
            QPolygonF p;
            if (side.normal[1] != 0) {
                const double y = side.normal[1] > 0 ? b.top : b.bottom;
                p << corner(x0, y, -HalfDepth) << corner(x1, y, -HalfDepth) << corner(x1, y, HalfDepth)
                  << corner(x0, y, HalfDepth);
            } else if (side.normal[2] != 0) {
                const double z = side.normal[2] > 0 ? HalfDepth : -HalfDepth;
                p << corner(x0, b.bottom, z) << corner(x1, b.bottom, z) << corner(x1, b.top, z)
                  << corner(x0, b.top, z);
            } else {
                const double x = side.normal[0] > 0 ? x1 : x0;
                p << corner(x, b.bottom, -HalfDepth) << corner(x, b.bottom, HalfDepth) << corner(x, b.top, HalfDepth)
                  << corner(x, b.top, -HalfDepth);
            }
            s.faces.push_back({b.column, side.shade, p});
        }
    }
    // The boxes now stand in depth order, so the anchors are stored by column number to match the
    // caller's order again.
    s.labelAt.resize(std::size_t(n));
    s.valueAt.resize(std::size_t(n));
    for (const Box& b : boxes) {
        // All labels share the level of the lowest bar, so a negative bar doesn't run through
        // them.
        s.labelAt[std::size_t(b.column)] = pr.point(b.x, lowest, FloorHalfDepth);
        // The top's far edge, which lies highest on the screen seen from above.
        s.valueAt[std::size_t(b.column)] = pr.point(b.x, b.top, -HalfDepth);
    }

    QRectF raw = floor.boundingRect();
    for (const Face& f : s.faces)
        raw = raw.united(f.points.boundingRect());
    // Keeps the divisions below finite should the drawing be flat in one direction.
    const double w = std::max(raw.width(), 1e-6), h = std::max(raw.height(), 1e-6);
    // One scale for both directions keeps the shape; 0.92 leaves some air at zoom 1. A drawing of
    // 4 by 2 units in 400 by 300 pixels gets min(100, 150) * 0.92 = 92.
    const double scale = std::min(area.width() / w, area.height() / h) * 0.92 * std::clamp(zoom, 0.05, 20.0);
    // Puts the middle of the unscaled drawing on the middle of the area, at whatever zoom.
    const QPointF shift = area.center() - raw.center() * scale;
    auto place = [&](QPointF p) { return p * scale + shift; };
    for (QPointF& p : floor)
        p = place(p);
    s.floor = floor;
    s.bounds = floor.boundingRect();
    for (Face& f : s.faces) {
        for (QPointF& p : f.points)
            p = place(p);
        s.bounds = s.bounds.united(f.points.boundingRect());
    }
    for (QPointF& p : s.labelAt)
        p = place(p);
    for (QPointF& p : s.valueAt)
        p = place(p);
    return s;
}

int columnAt(const Scene& scene, QPointF p)
{
    // Faces are stored far to near, so searching from the back finds the one painted on top.
    for (auto it = scene.faces.rbegin(); it != scene.faces.rend(); ++it)
        if (it->points.containsPoint(p, Qt::OddEvenFill))
            return it->column;
    return -1;
}

Angle turned(Angle a, double dx, double dy)
{
    // The remainder keeps the yaw within -180 to 180 however long the user drags: 170 plus a move
    // of 40 pixels is 190, which becomes -170.
    a.yaw = std::remainder(a.yaw + finite(dx) * 0.5, 360.0);
    // The pitch stops at floor level and short of straight down, so the chart is never seen from
    // below.
    a.pitch = std::clamp(a.pitch + finite(dy) * 0.4, 0.0, 85.0);
    return a;
}

} // namespace chart3d

// --- the painted view ---

namespace {

// One colour a column, 0xBBGGRR as the windows write them.
constexpr std::array<quint32, 12> Palette{0x3C3CD8, 0xD88A2C, 0x44A844, 0x2CB8E8, 0xA0509C, 0x9CA02C,
                                          0x6060E0, 0x6E6E6E, 0xD0C040, 0x2C74C8, 0x8080C0, 0x409070};

// Colours repeat after the twelfth column.
QColor columnColour(int column) { return toQColor(Palette[std::size_t(column) % Palette.size()]); }

// In pixels. Painting and hit testing share these, so a change moves what is drawn and what can be
// clicked together.
constexpr double TitleHeight = 24, LabelBand = 34, LegendWidth = 150, LegendLine = 16, Margin = 8, HandleSize = 8;

QString shown(const Variant& v) { return v.isNumber() ? str(v.toNumber()) : v.toText(); }

} // namespace

// Without tracking, move events come only while a button is held.
PaintedChart::PaintedChart(QWidget* parent) : QWidget(parent) { setMouseTracking(false); }

void PaintedChart::setChartType(int type)
{
    type_ = type;
    update();
}

void PaintedChart::setRowLabel(const QString& label)
{
    rowLabel_ = label;
    update();
}

void PaintedChart::setColumnCount(int n)
{
    // Columns that remain keep their value and label; a negative count empties the chart.
    columns_.resize(std::size_t(std::clamp(n, 0, MaxColumns)));
    // A mark on a column that has gone is dropped, or it would reappear when the chart grows
    // again.
    if (marked_ > int(columns_.size()))
        marked_ = 0;
    update();
}

void PaintedChart::setRowCount(int n)
{
    rows_ = std::max(1, n);
    update();
}

// Counted from 1 and stored unchecked; setData() and setColumnLabel() test it against the columns
// there are at that time.
void PaintedChart::setColumn(int k) { current_ = k; }

void PaintedChart::setData(const Variant& value)
{
    // A column outside the chart takes nothing.
    if (current_ >= 1 && current_ <= int(columns_.size()))
        columns_[std::size_t(current_ - 1)].value = value;
    update();
}

void PaintedChart::setColumnLabel(const QString& label)
{
    if (current_ >= 1 && current_ <= int(columns_.size()))
        columns_[std::size_t(current_ - 1)].label = label;
    update();
}

void PaintedChart::setShowLegend(bool on)
{
    legend_ = on;
    update();
}

std::vector<double> PaintedChart::numbers() const
{
    std::vector<double> out;
    // Text is read as a number by val(), so each column yields one value and the indexes stay
    // aligned with columns_.
    for (const Column& c : columns_)
        out.push_back(c.value.isNumber() ? c.value.toNumber() : val(c.value.toText()));
    return out;
}

double PaintedChart::plotWidth() const
{
    // The same width as plotArea() has, worked out separately because plotArea() asks
    // labelLayout() for its band and labelLayout() needs this width; calling plotArea() there
    // would never end.
    return double(width()) - 2 * Margin - (legend_ && labelsShown_ ? LegendWidth : 0);
}

QRectF PaintedChart::plotArea() const
{
    QRectF r(rect());
    // The band is reserved even while the labels are hidden, so there is still a place to click to
    // bring them back.
    r.adjust(Margin, TitleHeight + 4, -Margin, -std::max(LabelBand, labelLayout().band));
    if (legend_ && labelsShown_)
        r.setRight(r.right() - LegendWidth);
    return r;
}

namespace {

// The label on one line, or broken at the blank that makes its longer line
// shortest; none when a line is still wider than the room.
std::optional<QStringList> fitLabel(const QString& label, const QFontMetricsF& fm, double room)
{
    if (fm.horizontalAdvance(label) <= room)
        return QStringList{label};
    std::optional<QStringList> best;
    double bestWidth = 0;
    for (qsizetype i = label.indexOf(QLatin1Char(' ')); i > 0; i = label.indexOf(QLatin1Char(' '), i + 1)) {
        const QString a = label.left(i).trimmed(), b = label.mid(i + 1).trimmed();
        const double w = std::max(fm.horizontalAdvance(a), fm.horizontalAdvance(b));
        // For "North East Region" with letters of equal width, the breaks give longer lines of 11
        // and 10 letters, so "North East" / "Region" wins. On a tie the earlier break stays.
        if (w <= room && (!best || w < bestWidth)) {
            best = QStringList{a, b};
            bestWidth = w;
        }
    }
    return best;
}

} // namespace

// Decides how the column labels are broken, how many rows they take and how high their band is. It
// first tries one row, then two staggered ones, and shortens what still doesn't fit.
PaintedChart::LabelLayout PaintedChart::labelLayout() const
{
    LabelLayout l;
    if (columns_.empty())
        return l;
    const QFontMetricsF fm(smallFont());
    l.lineHeight = fm.height();
    // The room between neighbouring columns as drawn, measured on the
    // smallest plot the labels can leave, so that it holds on the final one.
    double column = plotWidth() / double(columns_.size());
    QRectF smallest(rect());
    // 8 + 4 lines is the highest band the code below can arrive at: two rows of two lines.
    smallest.adjust(Margin, TitleHeight + 4, -Margin - (legend_ && labelsShown_ ? LegendWidth : 0),
                    -(8 + 4 * l.lineHeight));
    const chart3d::Scene s = chart3d::layout(numbers(), angle_, zoom_, smallest);
    // Turning the chart brings the columns closer together on screen, before scaling by the cosine
    // of the yaw: at 60 degrees, half as far apart.
    for (std::size_t i = 1; i < s.labelAt.size(); ++i)
        column = std::min(column, std::abs(s.labelAt[i].x() - s.labelAt[i - 1].x()));
    // 2 pixels stay free between neighbours, and 24 is the least room even when the columns stand
    // behind each other.
    column = std::max(24.0, column - 2);
    // Starts the lines afresh on each try and adds one entry per column, shortened if need be, so
    // l.lines can be indexed by column. The result tells whether all fitted whole.
    auto place = [&](double room) {
        l.lines.clear();
        bool all = true;
        for (const Column& c : columns_) {
            if (std::optional<QStringList> fitted = fitLabel(c.label, fm, room))
                l.lines.push_back(*fitted);
            else {
                all = false;
                l.lines.push_back({fm.elidedText(c.label, Qt::ElideRight, room)});
            }
        }
        return all;
    };
    l.room = column;
    // A single column has no neighbour to make way, so a second row would gain nothing.
    if (!place(column) && columns_.size() > 1) {
        // Every other label one row lower: each takes its neighbours' room too.
        l.rows = 2;
        // A column room of 50 becomes 96.
        l.room = 2 * column - 4;
        // The result isn't needed: there is no third attempt, and what is still too wide stays
        // shortened.
        place(l.room);
    }
    // Both rows get the height of the tallest label, so the lower one clears the upper.
    for (const QStringList& lines : l.lines)
        l.linesPerRow = std::max(l.linesPerRow, int(lines.size()));
    // Two rows of two lines at 14 pixels make 8 + 56 = 64.
    l.band = 8 + l.lineHeight * l.linesPerRow * l.rows;
    return l;
}

QFont PaintedChart::smallFont() const
{
    QFont f = font();
    // Never below 6 points, which also covers a font sized in pixels, for which Qt reports -1
    // points.
    f.setPointSizeF(std::max(6.0, f.pointSizeF() - 1));
    return f;
}

double PaintedChart::labelRoom() const
{
    // The room for the values above the bars; unlike the labels' room it takes no account of the
    // turn.
    return columns_.empty() ? 0 : std::max(24.0, plotWidth() / double(columns_.size()));
}

// Works out the whole label layout for one rectangle; a loop that already has a layout passes it
// to the other overload.
QRectF PaintedChart::labelRect(const chart3d::Scene& s, std::size_t i) const { return labelRect(s, labelLayout(), i); }

QRectF PaintedChart::labelRect(const chart3d::Scene& s, const LabelLayout& l, std::size_t i) const
{
    // With two rows, the second, fourth and so on go down by one full row.
    const double row = l.rows == 2 && i % 2 == 1 ? l.lineHeight * l.linesPerRow : 0;
    const double h = l.lineHeight * double(i < l.lines.size() ? l.lines[i].size() : 1);
    // As wide as its text, under its column, and never past the chart's edges.
    const QFontMetricsF fm(smallFont());
    double w = 0;
    if (i < l.lines.size())
        for (const QString& line : l.lines[i])
            w = std::max(w, std::ceil(fm.horizontalAdvance(line)) + 2);
    w = std::min(std::max(w, 24.0), l.room);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // doesn't allow, when the chart is narrower than the label.
    const double left = std::clamp(s.labelAt[i].x() - w / 2, 1.0, std::max(1.0, double(width()) - 1 - w));
    // One straight row (or two) under the floor's lowest corner, whatever the turn.
    double top = 0;
    for (const QPointF& p : s.labelAt)
        top = std::max(top, p.y());
    return {left, top + 4 + row, w, h};
}

std::vector<PaintedChart::DrawnLabel> PaintedChart::drawnLabels() const
{
    std::vector<DrawnLabel> out;
    if (!labelsShown_)
        return out;
    const chart3d::Scene s = scene();
    const LabelLayout l = labelLayout();
    for (std::size_t i = 0; i < l.lines.size() && i < s.labelAt.size(); ++i)
        out.push_back({l.lines[i], labelRect(s, l, i)});
    return out;
}

// Nothing is cached: painting, handles and clicks each rebuild the scene from the current state,
// so they agree without any invalidation.
chart3d::Scene PaintedChart::scene() const { return chart3d::layout(numbers(), angle_, zoom_, plotArea()); }

QRectF PaintedChart::legendRect() const
{
    // As high as its entries, cut off by the chart's height, but at least one line.
    const double h = std::min(8 + LegendLine * double(columns_.size()), double(height()) - TitleHeight - 8);
    return QRectF(width() - LegendWidth - Margin / 2, TitleHeight + 4, LegendWidth, std::max(h, LegendLine))
        .translated(legendShift_);
}

QRectF PaintedChart::titleRect() const
{
    QFont f = font();
    f.setBold(true);
    // Measured in bold because paintEvent draws the title in bold.
    const double w = QFontMetricsF(f).horizontalAdvance(rowLabel_) + 16;
    return QRectF((width() - w) / 2, 2, w, TitleHeight - 2).translated(titleShift_);
}

std::vector<QRectF> PaintedChart::handles() const
{
    if (!selected_)
        return {};
    const QRectF b = scene().bounds;
    std::vector<QRectF> out;
    for (QPointF c : {b.topLeft(), b.topRight(), b.bottomRight(), b.bottomLeft()})
        out.emplace_back(c - QPointF(HandleSize / 2, HandleSize / 2), QSizeF(HandleSize, HandleSize));
    return out;
}

int PaintedChart::legendEntryAt(QPointF p) const
{
    if (!legend_ || !labelsShown_)
        return 0;
    const QRectF r = legendRect();
    if (!r.contains(p))
        return 0;
    // Counted from 1: with the legend's top at 28, a click at y 50 gives 18 / 16, cut to 1, so
    // entry 2. The 4 pixels above the first line belong to it, as the cut goes towards zero.
    const int k = int((p.y() - r.top() - 4) / LegendLine) + 1;
    return k >= 1 && k <= int(columns_.size()) ? k : 0;
}

void PaintedChart::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(rect(), QColor(0xF7, 0xF9, 0xFC));
    g.setPen(QColor(0xB8, 0xC0, 0xCC));
    g.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const chart3d::Scene s = scene();
    g.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1));
    g.setBrush(QColor(0xDD, 0xE3, 0xEA, 200));
    g.drawPolygon(s.floor);
    // Later faces cover earlier ones, so the far-to-near order of the scene has to be kept here.
    for (const chart3d::Face& f : s.faces) {
        // Scene columns count from 0 and marked_ from 1, so marked_ = 0 matches none.
        const bool mark = f.column + 1 == marked_;
        QColor c = columnColour(f.column);
        if (mark)
            c = c.lighter(135);
        // Fixed shading by side makes the bars look solid: top lighter, left and right darker,
        // front as it is.
        c = f.side == 0 ? c.lighter(125) : f.side == 2 ? c.darker(125) : c;
        g.setBrush(c);
        g.setPen(mark ? QPen(Qt::black, 2) : QPen(c.darker(150), 1));
        g.drawPolygon(f.points);
    }

    const QFont small = smallFont();
    if (labelsShown_) {
        g.setFont(small);
        const QFontMetricsF fm(small);
        const double room = labelRoom();
        // Taken once for the loop, since working it out lays out the scene again.
        const LabelLayout layout = labelLayout();
        for (std::size_t i = 0; i < columns_.size() && i < s.labelAt.size(); ++i) {
            QFont f = small;
            f.setBold(int(i) + 1 == marked_);
            g.setFont(f);
            g.setPen(QColor(0x30, 0x30, 0x40));
            const QString v = shown(columns_[i].value);
            g.drawText(QRectF(s.valueAt[i].x() - room / 2, s.valueAt[i].y() - fm.height() - 2, room, fm.height()),
                       Qt::AlignCenter, v);
            g.drawText(labelRect(s, layout, i), Qt::AlignHCenter | Qt::AlignTop, layout.lines[i].join(QLatin1Char('\n')));
        }
        QFont bold = font();
        bold.setBold(true);
        g.setFont(bold);
        g.setPen(QColor(0x19, 0x1F, 0xCF).darker(110));
        g.drawText(titleRect(), Qt::AlignCenter, rowLabel_);
        if (legend_) {
            const QRectF r = legendRect();
            g.setPen(QColor(0xA0, 0xA8, 0xB4));
            g.setBrush(QColor(0xFF, 0xFF, 0xFF, 230));
            g.drawRect(r);
            const QFontMetricsF fm2(small);
            for (std::size_t i = 0; i < columns_.size(); ++i) {
                const double y = r.top() + 4 + LegendLine * double(i);
                // Entries that would run past the legend's lower edge are left out; the one pixel
                // absorbs rounding.
                if (y + LegendLine > r.bottom() + 1)
                    break;
                g.setPen(Qt::NoPen);
                g.setBrush(columnColour(int(i)));
                g.drawRect(QRectF(r.left() + 6, y + 3, 10, 10));
                QFont f = small;
                f.setBold(int(i) + 1 == marked_);
                g.setFont(f);
                g.setPen(QColor(0x30, 0x30, 0x40));
                const QString line = columns_[i].label + QStringLiteral(": ") + shown(columns_[i].value);
                g.drawText(QRectF(r.left() + 22, y, r.width() - 26, LegendLine), Qt::AlignLeft | Qt::AlignVCenter,
                           fm2.elidedText(line, Qt::ElideRight, r.width() - 26));
            }
        }
    }
    if (selected_) {
        g.setBrush(Qt::NoBrush);
        g.setPen(QPen(QColor(0x50, 0x50, 0x50), 1, Qt::DashLine));
        g.drawRect(s.bounds);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(Qt::white);
        for (const QRectF& h : handles())
            g.drawRect(h);
    }
}

void PaintedChart::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Handle, legend and title drags measure from pressAt_, turning from lastAt_, so both start
    // here.
    pressAt_ = lastAt_ = e->position();
    moved_ = false;
    drag_ = Drag::None;
    const auto hs = handles();
    // The first match wins: Control turns the chart wherever the press falls, and a handle goes
    // before a legend or title lying over it. A press elsewhere drags nothing but can still end as
    // a click.
    if (e->modifiers() & Qt::ControlModifier) {
        drag_ = Drag::Turn;
    } else if (std::any_of(hs.begin(), hs.end(), [&](const QRectF& h) { return h.contains(pressAt_); })) {
        drag_ = Drag::Handle;
        zoomAtPress_ = zoom_;
    } else if (legend_ && labelsShown_ && legendRect().contains(pressAt_)) {
        drag_ = Drag::Legend;
        shiftAtPress_ = legendShift_;
    } else if (labelsShown_ && !rowLabel_.isEmpty() && titleRect().contains(pressAt_)) {
        drag_ = Drag::Title;
        shiftAtPress_ = titleShift_;
    }
}

void PaintedChart::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    const QPointF at = e->position();
    // Up to 3 pixels of shaking still count as a click. Once set, it holds until the next press,
    // even if the pointer returns.
    if (QLineF(at, pressAt_).length() > 3)
        moved_ = true;
    switch (drag_) {
    case Drag::Turn:
        // Turned step by step, so after the pitch has met its limit, dragging back takes effect at
        // once.
        angle_ = chart3d::turned(angle_, at.x() - lastAt_.x(), at.y() - lastAt_.y());
        break;
    case Drag::Handle: {
        const QPointF c = scene().bounds.center();
        const double from = QLineF(c, pressAt_).length();
        // Scales the zoom from the time of the press, since using the current one would compound
        // with each move. Pressed 100 pixels from the centre and dragged to 150, zoom 1 becomes
        // 1.5. A press on the centre itself would divide by nearly nothing.
        if (from > 1)
            zoom_ = std::clamp(zoomAtPress_ * QLineF(c, at).length() / from, 0.3, 3.0);
        break;
    }
    case Drag::Legend:
        legendShift_ = shiftAtPress_ + (at - pressAt_);
        break;
    case Drag::Title:
        titleShift_ = shiftAtPress_ + (at - pressAt_);
        break;
    case Drag::None:
        break;
    }
    lastAt_ = at;
    update();
}

void PaintedChart::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // Clicks act on release, when it is known that the press wasn't a drag.
    if (!moved_)
        clickAt(e->position());
    drag_ = Drag::None;
    update();
}

// Tries the legend, the labels and the bars in turn, as the first two are painted over the bars.
// What hits none of them toggles the labels or sets the selection.
void PaintedChart::clickAt(QPointF p)
{
    auto mark = [this](int k) {
        // A second click on the marked column takes the mark away.
        marked_ = marked_ == k ? 0 : k;
        update();
    };
    if (const int k = legendEntryAt(p)) {
        mark(k);
        return;
    }
    const chart3d::Scene s = scene();
    if (labelsShown_) {
        for (std::size_t i = 0; i < s.labelAt.size(); ++i)
            if (labelRect(s, i).contains(p)) {
                mark(int(i) + 1);
                return;
            }
    }
    if (const int c = chart3d::columnAt(s, p); c >= 0) {
        selected_ = false;
        mark(c + 1);
        return;
    }
    if (p.y() > plotArea().bottom()) {
        // Besides the column labels this switches the values, the title and the legend, and the
        // plot takes over the legend's width.
        labelsShown_ = !labelsShown_;
        selected_ = false;
    } else {
        // A click within the bounds but beside the bars shows the frame and handles; one outside
        // removes them.
        selected_ = s.bounds.contains(p);
    }
    update();
}

// --- the control ---

Chart3D::Chart3D(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    // The service may be absent or return nothing; both lead to the painted chart below.
    if (sys().charts)
        given_ = sys().charts->make(fullName());
    if (given_) {
        // view_ only points: given_ owns a supplied view, while the painted one belongs to this
        // control as its Qt child.
        view_ = given_.get();
    } else {
        painted_ = new PaintedChart(this);
        painted_->setGeometry(rect());
        inner_ = painted_;
        view_ = painted_;
    }
}

Chart3D::~Chart3D() = default;

} // namespace vt
