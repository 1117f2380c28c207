#pragma once
// Where a hand lands: what lies on top at a point of a window in the real
// widget stack, and the point of a control a user would aim at.
#include "platform/controls.h"
#include "platform/form.h"
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <string>

namespace vt::test {

// The widget on top at a point of the window's client area (pixels), as the
// mouse would find it: hidden widgets, and those the mouse passes through
// (lines, shapes, the drawing overlay), are skipped. Null on the bare surface.
QWidget* widgetAt(Form& f, QPoint clientPx);
// The control a widget belongs to (its own, or the one it lies inside).
Control* controlOf(QWidget* w);
// "Form2.Frame3", or the window's name and the widget's class for a widget
// that is no control.
QString nameOf(Form& f, QWidget* w);

// A control's rectangle clipped by the frames and picture boxes it lies in
// (not by the client area), in client pixels.
QRect clippedByContainers(const Control& c);
// The part of a control the user can see: its rectangle clipped by every
// container it lies in and by the client area, in client pixels.
QRect visiblePart(const Control& c);

// The point a hand aims at: the centre of the visible part when the control
// is on top there, otherwise the point of it nearest the centre that is.
struct Aim {
    std::optional<QPoint> at; // client pixels, when reachable
    QString fault;            // why not: covered by ..., outside its window, window not shown
    QString by;               // what covers it, when that is why
};
Aim aimAt(Control& c);
// The same for a given point of the control (twips from its top left).
Aim aimAt(Control& c, int x, int y);
// Where a hand aims at one entry of an open list (a list box, the list of a
// simple combo box) as it now stands scrolled: the middle of the entry's row
// where the control is on top, otherwise the point of the row nearest it.
Aim aimAtEntry(Control& c, int index);
// A point of the window's bare surface, where no control lies (lines and
// shapes let the mouse through): the one nearest the middle of the client
// area, in client pixels; none when controls cover all of it.
std::optional<QPoint> bareSurface(Form& f);
// The name of the control a hand reaches at the middle of `c` ("" where none lies).
std::string reachedAt(Control* c);
// Whether the window is on the screen for a hand to reach (shown, not minimised).
bool onScreen(Form& f);

} // namespace vt::test
