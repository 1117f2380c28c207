#pragma once
// What the user can see of a control: whether its whole box lies inside the
// window's client area, and which control lies on top at a point of it.
#include "platform/controls.h"
#include "platform/form.h"
#include <QCoreApplication>

namespace vt::test {

// The control's box in pixels of its window's client area.
inline QRect boxInClient(Control& c)
{
    QWidget* client = c.form().client();
    return QRect(c.mapTo(client, QPoint(0, 0)), c.size());
}

inline bool insideClient(Control& c)
{
    QCoreApplication::processEvents();
    return c.form().client()->rect().contains(boxInClient(c));
}

// The full name of the control that lies on top at `at` (pixels of the
// control, its centre when not given; a control's own sizes are twips); "" where no control lies there.
inline QString onTopAt(Control& c, QPoint at = QPoint(-1, -1))
{
    QCoreApplication::processEvents();
    if (at == QPoint(-1, -1))
        at = c.rect().center();
    QWidget* client = c.form().client();
    for (QWidget* w = client->childAt(c.mapTo(client, at)); w && w != client; w = w->parentWidget())
        if (auto* k = dynamic_cast<Control*>(w))
            return k->fullName();
    return {};
}

// Whether the control, or a control inside it, lies on top at its centre.
inline bool onTop(Control& c)
{
    QCoreApplication::processEvents();
    QWidget* client = c.form().client();
    for (QWidget* w = client->childAt(c.mapTo(client, c.rect().center())); w; w = w->parentWidget())
        if (w == &c)
            return true;
    return false;
}

} // namespace vt::test

#include "platform/text_controls.h"
#include <algorithm>
#include <cmath>
#include <optional>

namespace vt::test {

// Whether a small control, in the same container as the label, stands just
// after the end of one of the label's lines (at most 40 px on), level with
// that line. That it lies over none of the text is `inkAround(...).under`.
inline bool standsAfterALine(const Control& c, const Label& text)
{
    QCoreApplication::processEvents();
    const QRectF b = QRectF(c.geometry()).translated(-QPointF(text.geometry().topLeft()));
    const QString t = text.drawnText();
    for (int i = 0; i < t.size(); ++i) {
        const std::optional<QRectF> line = text.lineOf(i);
        if (!line)
            continue;
        const double overlap = std::min(line->bottom(), b.bottom()) - std::max(line->top(), b.top());
        if (overlap >= 4 && line->right() <= b.left() && line->right() >= b.left() - 40)
            return true;
    }
    return false;
}

// Where the label's last drawn line ends, in twips from the top of its
// container; -1 when it draws no text.
inline int lastLineBottom(const Label* l)
{
    const QString t = l->drawnText();
    if (t.trimmed().isEmpty())
        return -1;
    const std::optional<QRectF> r = l->lineOf(int(t.size()) - 1);
    return r ? l->top() + int(std::lround(r->bottom() * TwipsPerPixel)) : -1;
}

} // namespace vt::test
