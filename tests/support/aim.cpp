#include "aim.h"
#include <QBitmap>
#include <QListWidget>
#include <QRegion>
#include <cmath>
#include <map>

namespace vt::test {

namespace {
QWidget* deepestAt(QWidget* parent, QPoint p)
{
    const QObjectList& kids = parent->children(); // the stacking order, bottom first
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QPoint q = p - w->geometry().topLeft();
        if (!w->rect().contains(q) || (!w->mask().isEmpty() && !w->mask().contains(q)))
            continue;
        if (QWidget* d = deepestAt(w, q))
            return d;
        return w;
    }
    return nullptr;
}
} // namespace

QWidget* widgetAt(Form& f, QPoint clientPx)
{
    QWidget* client = f.client();
    if (!client || !client->rect().contains(clientPx))
        return nullptr;
    return deepestAt(client, clientPx);
}

Control* controlOf(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* c = dynamic_cast<Control*>(w))
            return c;
    return nullptr;
}

QString nameOf(Form& f, QWidget* w)
{
    if (!w)
        return f.name() + " (its surface)";
    if (Control* c = controlOf(w))
        return c->fullName();
    return f.name() + " (" + QString::fromLatin1(w->metaObject()->className()) + ")";
}

QRect clippedByContainers(const Control& c)
{
    QWidget* client = c.form().client();
    QRect r(QPoint(0, 0), c.size());
    const QWidget* w = &c;
    while (w && w != client) {
        r.translate(w->pos());
        w = w->parentWidget();
        if (w && w != client)
            r &= w->rect(); // now in w's coordinates, clipped by it
    }
    return w ? r : QRect();
}

QRect visiblePart(const Control& c)
{
    return clippedByContainers(c) & c.form().client()->rect();
}

bool onScreen(Form& f)
{
    return f.loaded() && f.visible() && f.windowState() != 1 && f.window() && f.window()->isVisible();
}

namespace {
// Whether the hand at `p` reaches `c` (its own widget, or a part of it that
// is no control of its own).
bool hits(Form& f, Control& c, QPoint p) { return controlOf(widgetAt(f, p)) == &c; }

// What covers most of it.
QString mostOf(const std::map<QString, int>& by)
{
    QString name;
    int most = -1;
    for (const auto& [n, k] : by)
        if (k > most)
            most = k, name = n;
    return name;
}
} // namespace

namespace {
// The point of `area` (client pixels) nearest `centre` where the hand reaches
// `c`, on a grid over it; else what covers most of it.
Aim nearestHit(Form& f, Control& c, QRect area, QPoint centre, const QString& where)
{
    if (hits(f, c, centre))
        return {centre, {}};
    std::map<QString, int> coveredBy;
    std::optional<QPoint> best;
    double bestD = 1e18;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            const QPoint p(area.left() + (area.width() - 1) * i / steps, area.top() + (area.height() - 1) * j / steps);
            QWidget* w = widgetAt(f, p);
            if (controlOf(w) == &c) {
                const double d = std::hypot(p.x() - centre.x(), p.y() - centre.y());
                if (d < bestD)
                    bestD = d, best = p;
            } else {
                ++coveredBy[nameOf(f, w)];
            }
        }
    if (best)
        return {best, {}};
    const QString by = mostOf(coveredBy);
    return {std::nullopt, c.fullName() + " is covered by " + by + " wherever " + where + " is visible", by};
}
} // namespace

Aim aimAt(Control& c)
{
    Form& f = c.form();
    if (!onScreen(f))
        return {std::nullopt, c.fullName() + ": its window " + f.name() + " is not on the screen"};
    const QRect vis = visiblePart(c);
    if (vis.isEmpty())
        return {std::nullopt, c.fullName() + " shows nothing inside its window's client area"};
    return nearestHit(f, c, vis, vis.center(), QStringLiteral("it"));
}

Aim aimAtEntry(Control& c, int index)
{
    Form& f = c.form();
    if (!onScreen(f))
        return {std::nullopt, c.fullName() + ": its window " + f.name() + " is not on the screen"};
    auto* list = c.findChild<QListWidget*>();
    if (!list)
        return {std::nullopt, c.fullName() + " has no open list"};
    const QString entry = QStringLiteral("its entry %1").arg(index);
    if (index < 0 || index >= list->count())
        return {std::nullopt, c.fullName() + " has no entry " + QString::number(index)};
    QWidget* view = list->viewport();
    const QRect row = list->visualItemRect(list->item(index)) & view->rect();
    const QRect shown = row.isEmpty() ? QRect() : QRect(view->mapTo(f.client(), row.topLeft()), row.size()) & visiblePart(c);
    if (shown.isEmpty())
        return {std::nullopt, c.fullName() + ": " + entry + " shows nothing inside its window's client area"};
    return nearestHit(f, c, shown, shown.center(), entry);
}

std::optional<QPoint> bareSurface(Form& f)
{
    QWidget* client = f.client();
    if (!client)
        return std::nullopt;
    const QRect r = client->rect();
    const QPoint centre = r.center();
    std::optional<QPoint> best;
    double bestD = 1e18;
    const int step = 6;
    for (int x = r.left(); x <= r.right(); x += step)
        for (int y = r.top(); y <= r.bottom(); y += step) {
            const double d = std::hypot(x - centre.x(), y - centre.y());
            if (d < bestD && !widgetAt(f, QPoint(x, y)))
                bestD = d, best = QPoint(x, y);
        }
    return best;
}

Aim aimAt(Control& c, int x, int y)
{
    Form& f = c.form();
    if (!onScreen(f))
        return {std::nullopt, c.fullName() + ": its window " + f.name() + " is not on the screen"};
    const QPoint p = c.mapTo(f.client(), QPoint(px(x), px(y)));
    if (!visiblePart(c).contains(p))
        return {std::nullopt, c.fullName() + ": the point " + QString::number(x) + "," + QString::number(y) +
                                  " lies outside what shows of it"};
    QWidget* w = widgetAt(f, p);
    if (controlOf(w) != &c)
        return {std::nullopt,
                c.fullName() + " is covered by " + nameOf(f, w) + " at " + QString::number(x) + "," +
                    QString::number(y),
                nameOf(f, w)};
    return {p, {}};
}

std::string reachedAt(Control* c)
{
    const Control* on = controlOf(widgetAt(c->form(), c->mapTo(c->form().client(), c->rect().center())));
    return on ? on->fullName().toStdString() : std::string();
}

} // namespace vt::test
