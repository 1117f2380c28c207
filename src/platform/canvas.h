#pragma once
// A retained drawing surface beneath a window's or picture box's controls.
// Every call is kept as an operation: the surface repaints from them, and the
// test kit reads them as the draw-call log.
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace vt {

struct DrawOp {
    enum Kind { Clear, Circle, Point, Line } kind;
    // Circle: centre (x, y), radius, colour, start/end angles in radians
    // (counter-clockwise from 3 o'clock; negative = draw both radii and fill
    // the slice), aspect (height/width).
    double x = 0, y = 0, x2 = 0, y2 = 0, radius = 0, start = 0, end = 0, aspect = 1;
    bool hasAngles = false;
    quint32 color = 0;
    int drawWidth = 1;
    quint32 fillColor = 0;
    int fillStyle = 1; // 0 solid, 1 transparent
    // Drawn while the persistent-drawing switch was on: kept beneath the
    // controls. Otherwise drawn over them and gone at the next repaint.
    bool persistent = true;
};

class Canvas {
public:
    void cls();
    void circle(double x, double y, double radius, quint32 color);
    void arc(double x, double y, double radius, quint32 color, double start, double end, double aspect = 1);
    void pset(double x, double y, quint32 color);
    void line(double x1, double y1, double x2, double y2, quint32 color);

    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    quint32 fillColor() const { return fillColor_; }
    void setFillColor(quint32 c) { fillColor_ = c; }
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; }
    quint32 foreColor() const { return foreColor_; }
    void setForeColor(quint32 c) { foreColor_ = c; }
    // The persistent-drawing switch (on unless a window's design turns it off).
    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }
    // The surface is painted anew (uncovered, resized, restored): what was
    // drawn with the switch off is lost.
    void repainted();

    // What stands on the surface now (since the last clear).
    const std::vector<DrawOp>& ops() const { return ops_; }
    // Every call since the surface was made, clears included.
    const std::vector<DrawOp>& log() const { return log_; }

    // Coordinates in twips: the persistent drawing, or the one over the controls;
    // from the operation `from` on (what an image holding the earlier ones lacks).
    void paint(QPainter& p, bool persistent = true, std::size_t from = 0) const;
    // Counts the clears and the losses of what was drawn with the switch off:
    // while it stays, ops() only grows.
    std::uint64_t resets() const { return resets_; }
    bool hasTransient() const;
    std::function<void()> changed;

private:
    void add(const DrawOp& op);
    std::vector<DrawOp> ops_, log_;
    int drawWidth_ = 1;
    quint32 fillColor_ = 0;
    int fillStyle_ = 1;
    quint32 foreColor_ = 0;
    bool autoRedraw_ = true;
    std::uint64_t resets_ = 0;
};

} // namespace vt
