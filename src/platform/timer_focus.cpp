// The ticks of windows' timers, and what their focus requests may do inside
// their window: a timer set going by an earlier event does not take the keys
// from a view the user has open over the window's controls, nor from a box he
// chose since.
#include "form.h"
#include "keys.h"
#include "services.h"
#include "turns.h"
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <vector>

namespace vt {

using namespace turns;

std::uint64_t turns::eventNow()
{
    if (timerTicks > 0)
        return tickEvent;
    if (handlerDepth() == 0)
        userEvent = ++choices;
    return userEvent;
}

std::uint64_t timerStartTurn() { return timerTicks > 0 ? tickStart : ++choices; }

std::uint64_t timerStartEvent() { return eventNow(); }

UsersAppointment::UsersAppointment() : ticks_(timerTicks)
{
    timerTicks = 0;
    userEventBegins();
}

UsersAppointment::~UsersAppointment() { timerTicks = ticks_; }

TimerTick::TimerTick(const Timer& t)
    : counted_(t.form() != nullptr), outerForm_(tickForm), outerStart_(tickStart), outerEvent_(tickEvent)
{
    if (!counted_)
        return;
    ++timerTicks;
    tickForm = t.form();
    tickStart = t.startedAt();
    tickEvent = t.startedIn();
}

TimerTick::~TimerTick()
{
    if (!counted_)
        return;
    --timerTicks;
    tickForm = outerForm_;
    tickStart = outerStart_;
    tickEvent = outerEvent_;
}

namespace {

// The control a widget that takes the keys belongs to (the control itself,
// for the editor inside a list or a grid).
Control* controlOf(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* c = dynamic_cast<Control*>(w))
            return c;
    return nullptr;
}

// Where each window's keys were last put on purpose, by the user's hand (a
// click, Tab, a mnemonic) or by a handler naming the control: in which event
// and at which turn, and whether in an event of the user's.
struct KeysPut {
    QPointer<QWidget> window;
    QPointer<Control> box;
    std::uint64_t in = 0, at = 0;
    bool users = false;
};
std::vector<KeysPut> keysPut;

// The views (controls holding controls) shown in a user's event while their
// window was on the screen, with the turn they were shown at.
struct Shown {
    QPointer<Control> control;
    std::uint64_t at = 0;
};
std::vector<Shown> shownByUser;
// A Tab or Shift+Tab of the user's being pressed.
bool tabPressed = false;

KeysPut* keysPutIn(QWidget* window)
{
    for (KeysPut& k : keysPut)
        if (k.window == window)
            return &k;
    return nullptr;
}

void notePut(Control* c)
{
    QWidget* window = c ? c->window() : nullptr;
    if (!window)
        return;
    KeysPut* k = keysPutIn(window);
    if (!k) {
        std::erase_if(keysPut, [](const KeysPut& p) { return !p.window; });
        keysPut.push_back({window});
        k = &keysPut.back();
    }
    k->box = c;
    k->in = eventNow();
    k->at = ++choices;
    k->users = timerTicks == 0;
}

std::uint64_t shownAt(const Control* c)
{
    for (const Shown& s : shownByUser)
        if (s.control == c)
            return s.at;
    return 0;
}

class KeysPutWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
            // A focus moved as by Tab is the user's only while he presses Tab
            // (a control hidden with the keys passes them on the same way).
            const int key = static_cast<QKeyEvent*>(e)->key();
            tabPressed = t == QEvent::KeyPress && (key == Qt::Key_Tab || key == Qt::Key_Backtab);
            return false;
        }
        if ((t != QEvent::FocusIn && t != QEvent::ShowToParent) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (t == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            const bool byTab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
            // Else a window activated, a menu or a popup closed: the keys back where they were.
            if ((reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason || (byTab && tabPressed)) &&
                dynamic_cast<FormWindow*>(w->window()))
                notePut(controlOf(w));
            if (byTab)
                tabPressed = false;
        } else if (e->type() == QEvent::ShowToParent && timerTicks == 0 && !w->isWindow()) {
            auto* c = dynamic_cast<Control*>(w);
            auto* win = dynamic_cast<FormWindow*>(w->window());
            if (c && win && win->isVisible() && c->findChild<Control*>()) {
                std::erase_if(shownByUser, [c](const Shown& s) { return !s.control || s.control == c; });
                shownByUser.push_back({c, ++choices});
            }
        }
        return false;
    }
};

} // namespace

void turns::watchKeysPut()
{
    // Owned by the application, so it goes with it.
    static QPointer<KeysPutWatch> watch;
    if (!watch && qApp) {
        watch = new KeysPutWatch(qApp);
        qApp->installEventFilter(watch);
    }
}

namespace {

// A box in the client area's coordinates.
QRect boxIn(QWidget* client, QWidget* w) { return {w->mapTo(client, QPoint(0, 0)), w->size()}; }

// Whether `a` lies above `b` where they overlap: the branch holding `a` comes
// after the one holding `b` among their nearest common parent's children.
bool above(QWidget* a, QWidget* b)
{
    for (QWidget* pa = a; pa->parentWidget(); pa = pa->parentWidget()) {
        QWidget* parent = pa->parentWidget();
        QWidget* pb = b;
        while (pb && pb->parentWidget() != parent)
            pb = pb->parentWidget();
        if (!pb)
            continue;
        const QObjectList& kids = parent->children();
        return kids.indexOf(pa) > kids.indexOf(pb);
    }
    return false;
}

// A view over the window's controls: it lies over some other control of the
// window that shows beside it.
bool liesOverAControl(FormWindow* win, Control* view)
{
    QWidget* client = win->client();
    const QRect r = boxIn(client, view);
    for (Control* c : client->findChildren<Control*>()) {
        if (c == view || c->isAncestorOf(view) || view->isAncestorOf(c) || !c->isVisibleTo(win) || c->width() == 0 ||
            c->height() == 0)
            continue;
        if (r.intersects(boxIn(client, c)) && above(view, c))
            return true;
    }
    return false;
}

} // namespace

bool timerFocusGivesWay(Control& c)
{
    auto* win = dynamic_cast<FormWindow*>(c.window());
    if (timerTicks == 0 || !win || !win->isVisible()) {
        notePut(&c);
        return false;
    }
    QWidget* held = win->focusWidget();
    Control* box = held && win->client()->isAncestorOf(held) ? controlOf(held) : nullptr;
    // Keys on no control, or where the user does not see them, the timer may move.
    if (!box || box == &c || c.isAncestorOf(box) || box->isAncestorOf(&c) || !keysMayRestOn(held)) {
        notePut(&c);
        return false;
    }
    const KeysPut* k = keysPutIn(win);
    if (k && k->box == box) {
        // A box the user chose in a later event than the one that set the timer going.
        if (k->in > tickEvent)
            return true;
        // A view shown over the window's controls since the timer started,
        // and the keys put in it since, in the user's event (not keys left
        // in a view shown again).
        for (QWidget* v = box->parentWidget(); k->users && k->at > tickStart && v != win->client();
             v = v->parentWidget()) {
            auto* view = dynamic_cast<Control*>(v);
            if (view && !view->isAncestorOf(&c) && view->isVisibleTo(win) && shownAt(view) > tickStart &&
                liesOverAControl(win, view))
                return true;
        }
    }
    notePut(&c);
    return false;
}

} // namespace vt
