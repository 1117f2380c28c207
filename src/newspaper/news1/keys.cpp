// Where the newspaper window's keys go while a view lies over its article
// view: the grid panel, or the listing box under it. The view the user opens
// takes them, and while it is in front no box it covers gets them back, from
// a command, a timer or a Tab, so nothing typed lands where it cannot be seen.
// A view or the command panel that goes with the keys gives them to the
// reading view's box for them, not to whatever box comes next, which may lie
// under the picture panel.
#include "newspaper/news1.h"
#include "platform/data.h"
#include <QApplication>
#include <QEvent>

namespace vt::newspaper {

namespace {
// Tells which widget is being hidden: the toolkit sends Hide before it moves
// the keys on, so the watcher still sees where they were.
class HideWatch final : public QObject {
public:
    HideWatch(QObject* parent, std::function<void(QWidget*)> hiding) : QObject(parent), hiding_(std::move(hiding)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Hidden itself, not with its window.
        if (e->type() == QEvent::Hide && static_cast<QWidget*>(o)->isHidden())
            hiding_(static_cast<QWidget*>(o));
        return false;
    }

private:
    std::function<void(QWidget*)> hiding_;
};
} // namespace

void News1::wireFrontViews()
{
    Picture3->onVisibleChanged = [this] {
        frontViewTakesKeys(Picture3->visible());
        if (!Picture3->visible())
            keysBackFrom(Picture3, Text1);
    };
    Text5->onVisibleChanged = [this] {
        frontViewTakesKeys(Text5->visible() && !Picture3->visible());
        // The listing hid the picture panel: the number box it was opened from shows.
        if (!Text5->visible())
            keysBackFrom(Text5, Text9);
    };
    // The picture panel shown over the box holding the keys.
    Picture2->onVisibleChanged = [this] {
        if (Picture2->visible())
            keysInSight();
    };
    auto* watch = new HideWatch(client(), [this](QWidget* going) {
        QWidget* held = window() ? window()->focusWidget() : nullptr;
        keysLeaving_ = held && (held == going || going->isAncestorOf(held)) ? going : nullptr;
    });
    for (Control* c : std::initializer_list<Control*>{Picture3, Text5, Frame4})
        c->installEventFilter(watch);
    // The window's client area goes with the load's controls, and the watch with it.
    QObject::connect(qApp, &QApplication::focusChanged, client(), [this](QWidget*, QWidget* now) {
        if (now && loaded() && now->window() == window() && underFrontView(now))
            frontViewTakesKeys(false);
    });
}

Control* News1::frontView() const
{
    // The grid panel lies over the listing.
    if (Picture3->visible())
        return ArticleGrid;
    if (Text5->visible())
        return Text5;
    return nullptr;
}

bool News1::underFrontView(QWidget* w) const
{
    Control* view = frontView();
    QWidget* client = const_cast<News1*>(this)->client();
    if (!view || !w || w == view || view->isAncestorOf(w) || !client->isAncestorOf(w))
        return false;
    // The panel that holds the view, and the one that holds the widget: the
    // widget lies under the view when its panel is stacked beneath, and what
    // shows of it lies within the view.
    auto panelOf = [client](QWidget* inside) {
        while (inside->parentWidget() != client)
            inside = inside->parentWidget();
        return inside;
    };
    QWidget* const viewPanel = panelOf(view);
    QWidget* const panel = panelOf(w);
    if (panel == viewPanel)
        return false;
    const QObjectList& stack = client->children(); // bottom first
    if (stack.indexOf(panel) > stack.indexOf(viewPanel))
        return false;
    const QRect shows = QRect(w->mapTo(client, QPoint(0, 0)), w->size()) & client->rect();
    // A box outside the window's area (the entry box below it) is no place for the keys either.
    return shows.isEmpty() || viewPanel->geometry().contains(shows);
}

void News1::frontViewTakesKeys(bool opened)
{
    Control* view = frontView();
    if (!view || !window() || !view->isVisibleTo(window()) || !view->enabled())
        return;
    QWidget* held = window()->focusWidget();
    if (held && (held == view || view->isAncestorOf(held)))
        return;
    if (!opened && held && !underFrontView(held))
        return;
    // The window's own focus: the keys go there when the window is in front,
    // without bringing it in front when it is not.
    view->setFocus(Qt::OtherFocusReason);
}

void News1::keysBackFrom(Control* gone, TextBox* box)
{
    if (keysLeaving_ != gone)
        return;
    keysLeaving_ = nullptr;
    if (!loaded() || !window())
        return;
    if (frontView()) {
        frontViewTakesKeys(true); // the listing the grid lay over
        return;
    }
    for (TextBox* b : {box, Text1}) {
        if (inSight(b)) {
            b->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // None in sight (the small layout's picture panel over both): the window keeps them.
    window()->setFocus(Qt::OtherFocusReason);
}

void News1::keysInSight()
{
    if (!loaded() || !window() || frontView())
        return;
    QWidget* held = window()->focusWidget();
    while (held && !dynamic_cast<Control*>(held))
        held = held->parentWidget();
    // The entry box takes the keys and shows nothing, by design.
    if (!held || held == Text4 || inSight(held))
        return;
    if (inSight(Text1))
        Text1->setFocus(Qt::OtherFocusReason);
    else
        window()->setFocus(Qt::OtherFocusReason);
}

bool News1::inSight(QWidget* w) const { return w->isEnabled() && vt::showsToUser(w); }

} // namespace vt::newspaper
