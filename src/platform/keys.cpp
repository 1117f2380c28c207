#include "keys.h"
#include "form.h"
#include "services.h"
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <cstdint>
#include <vector>

namespace vt {

namespace {
// The widget on top at a point of `parent` (its own coordinates), as a
// click there would find it, the point inside `parent` or not.
QWidget* topAt(QWidget* parent, const QPoint& p)
{
    const QObjectList& kids = parent->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* w = qobject_cast<QWidget*>(*it);
        if (!w || w->isWindow() || w->isHidden() || w->testAttribute(Qt::WA_TransparentForMouseEvents) ||
            !w->geometry().contains(p))
            continue;
        const QPoint in = p - w->pos();
        if (!w->mask().isEmpty() && !w->mask().contains(in))
            continue;
        QWidget* deeper = topAt(w, in);
        return deeper ? deeper : w;
    }
    return nullptr;
}

QRect boxIn(QWidget* client, QWidget* w) { return {w->mapTo(client, QPoint(0, 0)), w->size()}; }

// Whether a point of a control's box shows the control: it, or something of
// its own, lies on top there; or nothing lies over it, the point beyond the
// client area or a frame the control lies in.
bool ownAt(QWidget* client, QWidget* w, const QPoint& p, bool evenOutside)
{
    QWidget* on = topAt(client, p);
    return on ? on == w || w->isAncestorOf(on) || on->isAncestorOf(w) : evenOutside;
}

// Whether the user sees a control in its window: the middle of what the
// client area and its frames let show of it lies on top, or most of it does.
// A strip left beside a view that came over it is no control in sight. With
// `evenOutside`, only what lies over the box counts, not the borders (a
// window whose size the window system has yet to settle, a bar still growing).
bool showsInWindow(QWidget* client, QWidget* w, bool evenOutside = false)
{
    QRect r = boxIn(client, w);
    if (!evenOutside) {
        r &= client->rect();
        for (QWidget* p = w->parentWidget(); p && p != client && !r.isEmpty(); p = p->parentWidget())
            r &= boxIn(client, p);
    }
    if (r.isEmpty())
        return false;
    if (ownAt(client, w, r.center(), evenOutside))
        return true;
    const int steps = 8;
    int own = 0;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j)
            own += ownAt(client, w,
                         QPoint(r.left() + (r.width() - 1) * i / steps, r.top() + (r.height() - 1) * j / steps),
                         evenOutside);
    return 2 * own > (steps + 1) * (steps + 1);
}

// The control's box a widget that takes the keys belongs to: the control
// itself, for the widget inside a control.
QWidget* boxOf(QWidget* client, QWidget* w)
{
    QWidget* box = w;
    while (box->parentWidget() && box->parentWidget() != client && !dynamic_cast<Control*>(box))
        box = box->parentWidget();
    return box;
}

// A box its window marks as keeping the keys under a cover.
bool markedForKeys(QWidget* box)
{
    auto* c = dynamic_cast<Control*>(box);
    return c && c->keysUnderCover();
}

// Whether the keys on a widget mean something while the user does not see
// its box: its window marks it so, or it is a box of no size (an entry box
// that takes the keys and no room), which nothing covers.
bool keysMeantUnderCover(QWidget* client, QWidget* w)
{
    QWidget* box = boxOf(client, w);
    return box->width() == 0 || box->height() == 0 || markedForKeys(box);
}

// Counts the changes to what the windows show: a control shown, hidden,
// moved, resized, raised or lowered, taken into another, disabled or gone,
// reshaped, a window's state. And the moves of the keys.
std::uint64_t shownChanges = 1, focusMoves = 0;
// The widget a click gave the keys, and what the windows showed then: the
// user sees where he clicked, a part of the box beside a view over it too.
QPointer<QWidget> clicked;
std::uint64_t clickedWhenShown = 0;

// Where each window's keys were: the widgets of its client area that had
// them, the last one last (a few: a view closing gives them back to where
// they were before it).
struct Held {
    QPointer<QWidget> window;
    std::vector<QPointer<QWidget>> trail;
};
constexpr size_t TrailLength = 8;
std::vector<Held> heldBy;
Held* heldIn(QWidget* win)
{
    for (Held& h : heldBy)
        if (h.window == win)
            return &h;
    return nullptr;
}
void tookKeys(QWidget* w)
{
    auto* win = dynamic_cast<FormWindow*>(w->window());
    if (!win || !win->client()->isAncestorOf(w))
        return;
    Held* h = heldIn(win);
    if (!h) {
        std::erase_if(heldBy, [](const Held& g) { return !g.window; });
        heldBy.push_back({win, {}});
        h = &heldBy.back();
    }
    std::erase_if(h->trail, [w](const QPointer<QWidget>& t) { return !t || t == w; });
    h->trail.push_back(w);
    if (h->trail.size() > TrailLength)
        h->trail.erase(h->trail.begin());
}
// The widget that had the keys when the event being handled began: the one
// the user pressed.
QPointer<QWidget> heldAtEventStart;

// Whether the keys may stay on a widget of the client area once an event is
// over: its box is in sight, or its keys mean something there, or the user
// has just clicked it and nothing has come over it since.
bool keysRest(QWidget* client, QWidget* w)
{
    return keysMeantUnderCover(client, w) || (w == clicked && clickedWhenShown == shownChanges) ||
           showsInWindow(client, boxOf(client, w), true);
}

// A widget of the client area that takes the keys by Tab and can have them now.
bool takesKeys(FormWindow* win, QWidget* client, QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(win) && !w->focusProxy() &&
           client->isAncestorOf(w);
}

// A widget that the keys may be handed to: it takes them, and the user sees it.
bool keyStop(FormWindow* win, QWidget* client, QWidget* w, bool evenOutside = false)
{
    return takesKeys(win, client, w) && showsInWindow(client, boxOf(client, w), evenOutside);
}

// A widget the keys may go back to: it takes them, and the user sees it or
// its window marks it as keeping them under a cover (not a box of no size,
// which takes them only where the program gives them).
bool takesKeysBack(FormWindow* win, QWidget* client, QWidget* w)
{
    return w && w != win && takesKeys(win, client, w) &&
           (markedForKeys(boxOf(client, w)) || showsInWindow(client, boxOf(client, w), true));
}

// The latest control the window's keys were on that may take them back,
// outside `closing` when given; null when there is none.
QWidget* latestOnTrail(FormWindow* win, QWidget* client, QWidget* closing = nullptr)
{
    const Held* h = heldIn(win);
    if (!h)
        return nullptr;
    for (auto it = h->trail.rbegin(); it != h->trail.rend(); ++it)
        if (QWidget* w = *it; w && (!closing || (w != closing && !closing->isAncestorOf(w))) &&
                              takesKeysBack(win, client, w))
            return w;
    return nullptr;
}

// Where a window's keys go that are on no control: back to the latest
// control they were on that the user sees, else to the first control after
// the last one in the tab order that shows; null when none shows.
QWidget* keysBackToAControl(FormWindow* win, QWidget* client)
{
    if (QWidget* w = latestOnTrail(win, client))
        return w;
    const Held* h = heldIn(win);
    QWidget* last = h && !h->trail.empty() ? h->trail.back().data() : nullptr;
    QWidget* from = last && win->isAncestorOf(last) ? last : win;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (keyStop(win, client, w, true))
            return w;
    return nullptr;
}

// The view that closed with the keys in it: the control's frame or panel
// hidden with it, not the control itself (whose keys go on to the next).
QWidget* viewClosedOn(QWidget* client, QWidget* held, QWidget* hidden)
{
    QWidget* box = boxOf(client, held);
    return hidden && hidden != box && hidden->isAncestorOf(box) ? hidden : nullptr;
}

// Whether a window's keys are on the window itself, on no control.
bool onNoControl(FormWindow* win, QWidget* held) { return !held || held == win || held == win->client(); }

// The first widget of the window's tab order that takes the keys and shows,
// within `inside` when given; null when there is none.
QWidget* firstKeyStop(FormWindow* win, QWidget* client, QWidget* inside = nullptr, bool evenOutside = false)
{
    for (QWidget* w = win->nextInFocusChain(); w && w != win; w = w->nextInFocusChain())
        if ((!inside || inside->isAncestorOf(w)) && keyStop(win, client, w, evenOutside))
            return w;
    return nullptr;
}

// What lies over a box that does not show: the control on top at the box's
// middle, taken as a whole (a view with its own controls), beside the box.
QWidget* coverOf(QWidget* client, QWidget* box)
{
    const QRect r = boxIn(client, box);
    if (r.isEmpty())
        return nullptr;
    QWidget* on = topAt(client, r.center());
    if (!on || on == box || box->isAncestorOf(on))
        return nullptr;
    while (on->parentWidget() && on->parentWidget() != client && !on->parentWidget()->isAncestorOf(box))
        on = on->parentWidget();
    return on;
}

// The keys a menu bar kept after its menu closed (Esc) go back to the
// control they were on; a menu still open, or an item picked, leaves them.
void keysBackFromMenuBar()
{
    auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget());
    if (!bar || QApplication::activePopupWidget())
        return;
    auto* win = dynamic_cast<FormWindow*>(bar->window());
    if (!win)
        return;
    if (QWidget* to = keysBackToAControl(win, win->client()))
        to->setFocus(Qt::MenuBarFocusReason);
    else
        win->setFocus(Qt::MenuBarFocusReason);
}

class ChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Hide:
            // A menu closed by Esc leaves the keys on its menu bar: they go
            // back where they were, once the menu is gone.
            if (qobject_cast<QMenu*>(o))
                QMetaObject::invokeMethod(qApp, &keysBackFromMenuBar, Qt::QueuedConnection);
            ++shownChanges;
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
        case QEvent::ParentChange:
        case QEvent::EnabledChange:
        case QEvent::WindowStateChange:
            ++shownChanges;
            break;
        case QEvent::ChildRemoved:
            if (o->isWidgetType())
                ++shownChanges;
            break;
        case QEvent::FocusIn:
            if (o->isWidgetType()) {
                if (static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason) {
                    clicked = static_cast<QWidget*>(o);
                    clickedWhenShown = shownChanges;
                }
                tookKeys(static_cast<QWidget*>(o));
            }
            ++focusMoves;
            break;
        case QEvent::FocusOut:
            ++focusMoves;
            break;
        default:
            break;
        }
        return false;
    }
};

// The widget each window's keys were on when the rule last looked.
struct Looked {
    QPointer<QWidget> window, held;
};
} // namespace

void whatShowsChanged() { ++shownChanges; }

void eventBegins() { heldAtEventStart = QApplication::focusWidget(); }

QWidget* keysBackFrom(QWidget* held, QWidget* hidden)
{
    auto* win = held ? dynamic_cast<FormWindow*>(held->window()) : nullptr;
    if (!win || !win->client()->isAncestorOf(held))
        return nullptr;
    QWidget* view = viewClosedOn(win->client(), held, hidden);
    // Back to the latest control they were on outside the view.
    return view ? latestOnTrail(win, win->client(), view) : nullptr;
}

bool showsToUser(QWidget* w)
{
    auto* win = w ? dynamic_cast<FormWindow*>(w->window()) : nullptr;
    if (!win || !win->isVisible() || !w->isVisibleTo(win))
        return false;
    QWidget* client = win->client();
    return client->isAncestorOf(w) && showsInWindow(client, boxOf(client, w));
}

bool keysMayRestOn(QWidget* w)
{
    auto* win = w ? dynamic_cast<FormWindow*>(w->window()) : nullptr;
    if (!win || !win->isVisible() || !w->isVisibleTo(win) || !win->client()->isAncestorOf(w))
        return false;
    return keysRest(win->client(), w);
}

// (The toolkit would take the first box that is visible, lying under
// another or not.)
void keysToFirstBoxShown(FormWindow* win)
{
    QWidget* client = win->client();
    QWidget* held = win->focusWidget();
    if (held && held->isVisible() && client->isAncestorOf(held) && keysRest(client, held))
        return;
    if (QWidget* w = onNoControl(win, held) ? keysBackToAControl(win, client) : firstKeyStop(win, client))
        w->setFocus(Qt::ActiveWindowFocusReason);
    else
        win->setFocus(Qt::ActiveWindowFocusReason);
}

// The keys that a handler, or the toolkit, left in a control the user does
// not see (a view came over it, a panel closed onto it) go where the user
// sees them: to the first control of the view over it, else to the first
// control of the window that shows, else to the window. Only a window whose
// keys moved is looked at again, all of them once anything they show changed.
void keysToWhatShows()
{
    // Owned by the application, so it goes with it (and a new one comes
    // with a new application).
    static QPointer<ChangeWatch> watch;
    if (!watch) {
        watch = new ChangeWatch(qApp);
        qApp->installEventFilter(watch);
    }
    static std::uint64_t shownWhenLooked = 0, movesWhenLooked = 0;
    static std::vector<Looked> looked;
    const bool anyChange = shownChanges != shownWhenLooked || focusMoves != movesWhenLooked;
    auto heldAsLooked = [](QWidget* win, QWidget* held) {
        for (const Looked& l : looked)
            if (l.window == win)
                return l.held == held;
        return false;
    };
    std::vector<Looked> now;
    for (Form* f : Forms::all()) {
        FormWindow* win = f->loaded() ? f->window() : nullptr;
        if (!win || !win->isVisible() || win->isMinimized())
            continue;
        QWidget* held = win->focusWidget();
        if (anyChange || !heldAsLooked(win, held)) {
            QWidget* client = win->client();
            if (held && client->isAncestorOf(held) && held->isVisibleTo(win)) {
                // A window shown in this event has its client area laid out only
                // once the event loop comes round: lay it out now, or nothing would show.
                if (QLayout* l = win->layout())
                    l->activate();
                if (!keysRest(client, held)) {
                    QWidget* to = nullptr;
                    // Given by the program to a control the user does not
                    // see, they stay on the one he pressed while it shows.
                    if (QWidget* pressed = heldAtEventStart;
                        pressed && pressed != held && pressed->window() == win && keyStop(win, client, pressed, true))
                        to = pressed;
                    if (QWidget* cover = to ? nullptr : coverOf(client, boxOf(client, held)))
                        to = firstKeyStop(win, client, cover, true);
                    if (!to)
                        to = firstKeyStop(win, client, nullptr, true);
                    if (to)
                        to->setFocus(Qt::OtherFocusReason);
                    else
                        win->setFocus(Qt::OtherFocusReason);
                }
            } else if (onNoControl(win, held) && win->isActiveWindow()) {
                // An active window never leaves its keys on no control
                // while one of its controls shows.
                if (QLayout* l = win->layout())
                    l->activate();
                if (QWidget* to = keysBackToAControl(win, client))
                    to->setFocus(Qt::OtherFocusReason);
            }
        }
        now.push_back({win, win->focusWidget()});
    }
    looked = std::move(now);
    shownWhenLooked = shownChanges;
    movesWhenLooked = focusMoves;
}

bool FormWindow::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab stop only on what the user sees, and on a box its
    // window means to have the keys under a cover, so that Tab comes back to
    // it; with nothing else to go to, the keys stay where they are.
    QWidget* const from = focusWidget() ? focusWidget() : this;
    // Called by no key: what held the keys has just been hidden. The program
    // gives them on, and a box it gives them to stays as the user left it (a
    // Tab of his would select a one-line box's text).
    const bool byProgram = from != this && !from->isVisible() && client_->isAncestorOf(from);
    const Qt::FocusReason reason = byProgram ? Qt::OtherFocusReason
                                   : next    ? Qt::TabFocusReason
                                             : Qt::BacktabFocusReason;
    // The view holding the keys has just closed: they go back where they were.
    if (byProgram) {
        QWidget* hidden = from;
        while (hidden != client_ && !hidden->isHidden())
            hidden = hidden->parentWidget();
        if (QWidget* back = hidden != client_ ? keysBackFrom(from, hidden) : nullptr) {
            back->setFocus(reason);
            return true;
        }
    }
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            break;
        if (takesKeys(this, client_, w) &&
            (markedForKeys(boxOf(client_, w)) || showsInWindow(client_, boxOf(client_, w)))) {
            w->setFocus(reason);
            return true;
        }
    }
    return true;
}

} // namespace vt
