// Where the newspaper window's keys go while a view lies over its article
// view: the grid panel, or the listing box under it. The view the user opens
// takes them, and while it is in front no box it covers gets them back, from
// a command, a timer or a Tab, so nothing typed lands where it cannot be seen.
#include "newspaper/news1.h"
#include "platform/data.h"
#include <QApplication>

namespace vt::newspaper {

void News1::wireFrontViews()
{
    Picture3->onVisibleChanged = [this] { frontViewTakesKeys(Picture3->visible()); };
    Text5->onVisibleChanged = [this] { frontViewTakesKeys(Text5->visible() && !Picture3->visible()); };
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

} // namespace vt::newspaper
