/*
 * Records drawing calls as operations in twips and replays them through a painter on demand. The
 * pen width and fill settings of the moment are copied into the operation, so changing them later
 * leaves earlier drawing as it was. The calls end in add(), which writes to ops_, what stands now,
 * and to log_, which is never shortened here. cls() and repainted() take operations out of ops_
 * and raise the reset count, which tells a holder of an index into ops_ that it no longer fits.
 */
#include "canvas.h"
#include "units.h"
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace vt {

void Canvas::add(const DrawOp& drawn)
{
    DrawOp op = drawn;
    // The switch is read at the time of the call, so turning it later doesn't move kept operations
    // to the other layer.
    op.persistent = autoRedraw_;
    ops_.push_back(op);
    log_.push_back(op);
    if (changed)
        changed();
}

void Canvas::cls()
{
    ops_.clear();
    ++resets_;
    DrawOp op{DrawOp::Clear};
    // The clear goes to the log alone; ops_ stays empty.
    log_.push_back(op);
    if (changed)
        changed();
}

void Canvas::repainted()
{
    // With nothing transient to lose, the count stays and `changed` isn't called, so an image of
    // the earlier operations remains usable.
    if (!hasTransient())
        return;
    std::erase_if(ops_, [](const DrawOp& op) { return !op.persistent; });
    ++resets_;
    if (changed)
        changed();
}

bool Canvas::hasTransient() const
{
    return std::any_of(ops_.begin(), ops_.end(), [](const DrawOp& op) { return !op.persistent; });
}

void Canvas::circle(double x, double y, double radius, quint32 color)
{
    DrawOp op{DrawOp::Circle};
    op.x = x, op.y = y, op.radius = radius, op.color = color;
    op.drawWidth = drawWidth_, op.fillColor = fillColor_, op.fillStyle = fillStyle_;
    add(op);
}

void Canvas::arc(double x, double y, double radius, quint32 color, double start, double end, double aspect)
{
    DrawOp op{DrawOp::Circle};
    op.x = x, op.y = y, op.radius = radius, op.color = color;
    // hasAngles is needed because 0 to 0 is also what a plain circle holds; here it means a full
    // turn.
    op.start = start, op.end = end, op.aspect = aspect, op.hasAngles = true;
    op.drawWidth = drawWidth_, op.fillColor = fillColor_, op.fillStyle = fillStyle_;
    add(op);
}

void Canvas::pset(double x, double y, quint32 color)
{
    DrawOp op{DrawOp::Point};
    op.x = x, op.y = y, op.color = color, op.drawWidth = drawWidth_;
    add(op);
}

void Canvas::line(double x1, double y1, double x2, double y2, quint32 color)
{
    DrawOp op{DrawOp::Line};
    op.x = x1, op.y = y1, op.x2 = x2, op.y2 = y2, op.color = color, op.drawWidth = drawWidth_;
    add(op);
}

void Canvas::paint(QPainter& p, bool persistent, std::size_t from) const
{
    constexpr double pi = 3.14159265358979323846;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    for (std::size_t i = from; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        if (op.persistent != persistent)
            continue;
        // Multiplied back because the painter is scaled down: a width of 2 comes out 2 pixels
        // wide.
        QPen pen(toQColor(op.color), op.drawWidth * TwipsPerPixel);
        p.setPen(pen);
        switch (op.kind) {
        case DrawOp::Clear:
            break;
        case DrawOp::Point:
            p.drawPoint(QPointF(op.x, op.y));
            break;
        case DrawOp::Line:
            p.drawLine(QPointF(op.x, op.y), QPointF(op.x2, op.y2));
            break;
        case DrawOp::Circle: {
            // The radius is the larger axis: aspect < 1 flattens, > 1 narrows.
            double rx = op.radius, ry = op.radius;
            if (op.aspect < 1)
                ry = op.radius * op.aspect;
            else if (op.aspect > 1)
                rx = op.radius / op.aspect;
            QRectF box(op.x - rx, op.y - ry, 2 * rx, 2 * ry);
            p.setBrush(op.fillStyle == 0 ? QBrush(toQColor(op.fillColor)) : Qt::NoBrush);
            if (!op.hasAngles) {
                p.drawEllipse(box);
                break;
            }
            const bool pie = op.start < 0 || op.end < 0;
            double a0 = std::fabs(op.start), a1 = std::fabs(op.end);
            double span = a1 - a0;
            // An end at or before the start runs on through 3 o'clock: from 3π/2 to π/2 gives -π,
            // so a span of π.
            if (span <= 0)
                span += 2 * pi;
            // Qt counts in sixteenths of a degree: π/2 becomes 1440.
            int qa0 = int(std::lround(a0 * 180 / pi * 16)), qspan = int(std::lround(span * 180 / pi * 16));
            if (pie)
                p.drawPie(box, qa0, qspan);
            else
                p.drawArc(box, qa0, qspan);
            break;
        }
        }
    }
    p.restore();
}

} // namespace vt
