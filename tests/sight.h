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
#include <QFontMetricsF>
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

// Whether the line that ends at the break `pos` of the label's drawn text (a
// line feed) reaches as far as the label would have set it by itself: the
// word after the break, or the rest of a word broken there with a hyphen,
// would not have fitted after it.
inline bool endsAsTheLabelWouldWrap(const Label& l, int pos)
{
    QCoreApplication::processEvents();
    const QString t = l.drawnText();
    if (pos < 1 || pos >= t.size() || t[pos] != QLatin1Char('\n'))
        return false;
    const std::optional<QRectF> last = l.rangeOf(pos - 1, 1);
    if (!last)
        return false;
    int end = pos + 1;
    while (end < t.size() && !t[end].isSpace())
        ++end;
    const QString next = t.mid(pos + 1, end - pos - 1);
    const QFontMetricsF fm(static_cast<const QWidget&>(l).font());
    const bool hyphen = t[pos - 1] == QLatin1Char('-');
    const double more = hyphen ? fm.horizontalAdvance(next) - fm.horizontalAdvance(QLatin1Char('-'))
                               : fm.horizontalAdvance(QLatin1Char(' ')) + fm.horizontalAdvance(next);
    return last->right() + more > l.textArea().right() + 1;
}

} // namespace vt::test
