#include "form.h"
#include "keys.h"
#include "services.h"
#include "trap.h"
#include "turns.h"
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

namespace vt {

using namespace turns;

namespace {
// Whether the real window system's events reach the forms (off in tests,
// where the test kit plays the user).
bool windowEventsOn = true;
// The window the program or the window system last made active.
QPointer<QWidget> lastMadeActive;
// The window the program made active last, while the user chose none since.
QPointer<QWidget> programChoseLast;
// The window the program chose last while it was still appearing: it is
// activated once it is on the screen, unless another was chosen since.
QPointer<FormWindow> awaitedActive;
// The windows the program asked the window system to activate, in turn, and
// whose activation has yet to come: one that comes unasked is the user's choice.
std::vector<QPointer<QWidget>> askedActive;
} // namespace

void setWindowSystemEvents(bool on) { windowEventsOn = on; }

// --- client area: paints the back colour, picture and drawings beneath the controls ---

class ClientArea : public QWidget {
public:
    ClientArea(Form* f, FormWindow* w) : QWidget(w), form_(f), window_(w) { setMouseTracking(true); }

protected:
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const int x = twips(int(e->position().x())), y = twips(int(e->position().y()));
        const int b = e->buttons() & Qt::LeftButton ? 1 : 0;
        const FormRun run(form_);
        dispatch([&] { form_->onMouseMove(b, 0, x, y); });
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const int x = twips(int(e->position().x())), y = twips(int(e->position().y()));
        const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
        const FormRun run(form_);
        dispatch([&] { form_->onMouseDown(b, 0, x, y); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const FormRun run(form_);
        {
            const int x = twips(int(e->position().x())), y = twips(int(e->position().y()));
            const int b = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4;
            dispatch([&] { form_->onMouseUp(b, 0, x, y); });
        }
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            dispatch([&] { form_->onClick(); });
    }
    void mouseDoubleClickEvent(QMouseEvent*) override
    {
        const FormRun run(form_);
        dispatch([&] { form_->onDblClick(); });
    }
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.fillRect(rect(), toQColor(form_->backColor()));
        paintPicture(p, form_->picture(), rect(), false, this);
        // The kept drawing lives in an image of its own, as a persistent picture
        // does: new arcs are added to it, and a caption changing beside the
        // waves does not stroke every arc again.
        const Canvas& canvas = window_->canvas;
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        // Nothing drawn yet: no image to fill and lay over the surface.
        if (canvas.ops().empty() && drawing_.isNull())
            return;
        std::size_t from = drawn_;
        if (drawing_.size() != pixels || resets_ != canvas.resets() || drawn_ > canvas.ops().size()) {
            drawing_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            drawing_.setDevicePixelRatio(ratio);
            drawing_.fill(Qt::transparent);
            resets_ = canvas.resets();
            from = 0;
        }
        if (from < canvas.ops().size()) {
            QPainter d(&drawing_);
            canvas.paint(d, true, from);
        }
        drawn_ = canvas.ops().size();
        p.drawImage(e->rect(), drawing_, QRectF(QPointF(e->rect().topLeft()) * ratio, QSizeF(e->rect().size()) * ratio));
    }

private:
    Form* form_;
    FormWindow* window_;
    QImage drawing_;
    std::size_t drawn_ = 0;
    std::uint64_t resets_ = 0;
};

// What is drawn while the persistent-drawing switch is off goes onto the screen
// over the window's surface and its labels and pictures, but not into the
// controls that are windows of their own (picture boxes, frames, boxes, buttons).
class CanvasOverlay : public QWidget {
public:
    CanvasOverlay(QWidget* parent, const Canvas& canvas) : QWidget(parent), canvas_(canvas)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QRegion open(rect());
        for (QObject* o : parentWidget()->children())
            if (auto* c = dynamic_cast<Control*>(o); c && c->windowed() && !c->isHidden())
                open -= c->geometry();
        QPainter p(this);
        p.setClipRegion(open);
        canvas_.paint(p, false);
    }

private:
    const Canvas& canvas_;
};

FormWindow::FormWindow(Form* form) : QMainWindow(nullptr), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A window appearing takes no keys by itself: the program says which
    // window has them (Form::madeActive).
    setAttribute(Qt::WA_ShowWithoutActivating);
    watchKeysPut();
    client_ = new ClientArea(form, this);
    setCentralWidget(client_);
    overlay_ = new CanvasOverlay(client_, canvas);
    canvas.changed = [this] {
        client_->update();
        if (canvas.hasTransient()) {
            overlay_->setGeometry(client_->rect());
            overlay_->show();
            overlay_->raise();
            overlay_->update();
        } else {
            overlay_->hide();
        }
    };
}

void FormWindow::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    canvas.repainted();
    if (!e->spontaneous() && windowHandle() && !windowHandle()->isExposed()) {
        appearing_ = true;
        windowHandle()->installEventFilter(this);
    }
}

namespace {
std::uint64_t raises = 0;

// The shown windows the program raised after `order` (but `except`), in the
// order it raised them.
std::vector<QPointer<FormWindow>> raisedAfter(std::uint64_t order, const FormWindow* except = nullptr)
{
    std::vector<QPointer<FormWindow>> out;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<FormWindow*>(top);
            w && w != except && w->isVisible() && !w->isMinimized() && w->raisedOrder() > order)
            out.emplace_back(w);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a->raisedOrder() < b->raisedOrder(); });
    return out;
}

// A window mapped late, and those raised since it was, raised again in turn.
void restackFrom(FormWindow* from)
{
    from->raise();
    for (const QPointer<FormWindow>& w : raisedAfter(from->raisedOrder(), from))
        w->raise();
}
} // namespace

KeepsItsPlace::KeepsItsPlace(Form& f) : front_(Form::frontWindow())
{
    FormWindow* own = f.loaded() ? f.window() : nullptr;
    if (own && own->isVisible())
        over_ = raisedAfter(own->raisedOrder(), own);
}

KeepsItsPlace::~KeepsItsPlace()
{
    bool frontOver = false;
    for (const QPointer<FormWindow>& w : over_)
        if (w && w->isVisible() && !w->isMinimized()) {
            w->raiseInTurn();
            frontOver = frontOver || w == front_;
        }
    if (!frontOver)
        return;
    // The keys back to the window in front are no new choice of it.
    auto* f = dynamic_cast<FormWindow*>(front_.data());
    const FormWindow::Turns turns = f ? f->turns_ : FormWindow::Turns{};
    Form::madeActive(front_);
    if (f)
        f->turns_ = turns;
}

void FormWindow::raiseInTurn()
{
    raisedAt_ = ++raises;
    raise();
}

bool FormWindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed() && appearing_) {
        appearing_ = false;
        // The window manager stacks a window mapped without the keys under the
        // active one: it comes back where the program raised it.
        restackFrom(this);
        if (awaitedActive == this) {
            awaitedActive = nullptr;
            // A box opened meanwhile keeps the keys; it hands them back as it closes.
            if (isVisible() && !isMinimized() && !QApplication::activeModalWidget())
                activateWindow();
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (windowEventsOn)
        dispatch([this] { form_->userClose(); });
}

void FormWindow::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        canvas.repainted();
    if (e->type() == QEvent::WindowStateChange && windowEventsOn && !form_->applying_) {
        int s = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        if (s != form_->state_) {
            // A window manager's late report of a state the program has since changed is no user's act.
            if (form_->settling())
                form_->reassert(false);
            else
                dispatch([this, s] { form_->userSetWindowState(s); });
        }
    }
    // The window system's word is the last on which window is active.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Chosen last by the program, and no window active since: it comes
        // back after an activation that was on its way, no choice of the user's.
        const bool programs = programChoseLast == this;
        lastMadeActive = this;
        std::erase_if(askedActive, [](const QPointer<QWidget>& w) { return !w; });
        if (auto asked = std::find(askedActive.begin(), askedActive.end(), this); asked != askedActive.end()) {
            askedActive.erase(askedActive.begin(), asked + 1);
            // Activated as it was mapped under the window in front: the keys back there.
            if (std::exchange(shownUnder_, false) && programChoseLast && programChoseLast != this &&
                programChoseLast->isVisible())
                programChoseLast->activateWindow();
        } else if (!programs) {
            // The user's choice through the window system: an event of its own.
            const std::uint64_t at = ++choices;
            turns_.chosenAt = turns_.chosenIn = turns_.userAt = turns_.userIn = at;
            programChoseLast = nullptr;
        }
        keysToFirstBoxShown(this);
    }
    if (e->type() == QEvent::ActivationChange && windowEventsOn) {
        if (isActiveWindow())
            dispatch([this] { form_->userActivate(); });
        else
            dispatch([this] { form_->userDeactivate(); });
    }
}

void FormWindow::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    canvas.repainted();
    if (!windowEventsOn || form_->applying_ || form_->state_ != 0)
        return;
    // The user dragged the border: the outer size follows the real window.
    const QRect fg = frameGeometry();
    const int w = twips(fg.width()), h = twips(fg.height());
    if (w != form_->width_ || h != form_->height_) {
        if (form_->settling())
            form_->reassert(true);
        else
            dispatch([this, w, h] { form_->userResize(w, h); });
    }
}

void FormWindow::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    if (!windowEventsOn || form_->applying_ || form_->state_ != 0)
        return;
    form_->left_ = twips(frameGeometry().x());
    form_->top_ = twips(frameGeometry().y());
}

// --- Form ---

Form::Form(const QString& name) : name_(name) {}

Form::~Form() { destroyWindow(); }

void Form::setPlainDesign(const QString& caption, int width, int height)
{
    FormDesign d;
    d.caption = caption;
    d.width = width, d.height = height;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

void Form::setDesign(const FormDesign& d)
{
    design_ = d;
    caption_ = d.caption;
    left_ = d.left, top_ = d.top, width_ = d.width, height_ = d.height;
    state_ = d.windowState;
    back_ = d.backColor;
    icon_ = d.icon;
    picture_ = d.picture;
    if (d.startUpPosition == 2 || d.startUpPosition == 1) {
        left_ = (screen().width() - width_) / 2;
        top_ = (screen().height() - height_) / 2;
    }
    if (window_) {
        Qt::WindowFlags f = Qt::Window;
        switch (d.borderStyle) {
        case 0: f |= Qt::FramelessWindowHint; break;
        case 4:
        case 5: f |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint; break;
        default:
            f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
            if (d.controlBox)
                f |= Qt::WindowCloseButtonHint;
            if (hasMinButton())
                f |= Qt::WindowMinimizeButtonHint;
            if (hasMaxButton())
                f |= Qt::WindowMaximizeButtonHint;
        }
        window_->setWindowFlags(f);
        window_->setWindowTitle(caption_);
        window_->setFont(d.font.toQFont());
    }
}

void Form::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    ++loadCount_;
    applying_ = true;
    window_ = new FormWindow(this);
    window_->setObjectName(name_);
    controls_.clear();
    timers_.clear();
    menus_.clear();
    beforeBuild();
    build();
    if (!menus_.empty()) {
        for (MenuItem* m : menus_)
            if (!m->parentItem())
                m->attach(window_->menuBar());
    }
    arrangeZOrder(window_->client());
    applyGeometry();
    applying_ = false;
    if (sys().lifecycle)
        sys().lifecycle->windowLoaded(name_);
    for (const QString& path : Forms::hooks().missingControls)
        if (path.startsWith(name_ + '.'))
            delete findControl(path.mid(name_.size() + 1));
    // A failure here or in the load handler leaves the window loaded and goes to the caller.
    if (Forms::failingLoads().count(name_))
        throw Failure(("cannot load " + name_).toStdString());
    const FormRun run(this);
    onLoad();
}

void Form::resized()
{
    const HandlerRun run(this, [this] { return name_ + QLatin1String(" Resize"); });
    const FormRun form(this);
    onResize();
}

void Form::unload() { unloadAsked(true); }

void Form::unloadAsked(bool byCommand)
{
    if (!loaded_ || unloading_)
        return;
    unloading_ = true;
    int cancel = 0;
    bool kept = false;
    try {
        kept = !settleUnsavedInput();
        if (!kept) {
            const FormRun run(this);
            onUnload(cancel);
        }
    } catch (...) {
        unloading_ = false;
        throw;
    }
    unloading_ = false;
    if (kept) {
        // The user's own close keeps the window and that is all; a command
        // taking it away stops there.
        handBack(byCommand);
        return;
    }
    if (cancel)
        return;
    for (Timer* t : timers_)
        t->suspend();
    loaded_ = false;
    visible_ = false;
    focused_ = false;
    destroyWindow();
    if (sys().lifecycle)
        sys().lifecycle->windowUnloaded(name_);
}

void Form::destroyWindow()
{
    controls_.clear();
    timers_.clear();
    menus_.clear();
    if (window_) {
        FormWindow* w = window_;
        window_ = nullptr;
        w->hide();
        // Handlers of this window may still be running: delete from the event loop.
        w->deleteLater();
    }
}

void userEventBegins()
{
    if (timerTicks > 0)
        return;
    userEvent = ++choices;
    // A window shown under others whose activation has not come by now gets
    // none from its showing: the next that comes is the user's choice.
    std::erase_if(askedActive, [](const QPointer<QWidget>& w) {
        auto* f = dynamic_cast<FormWindow*>(w.data());
        return !w || (f && std::exchange(f->shownUnder_, false));
    });
}

std::vector<FormWindow*> Form::chosenSince(FormWindow* f)
{
    std::vector<FormWindow*> out;
    if (timerTicks == 0 || !f)
        return out;
    const std::uint64_t since = std::max(f->turns_.chosenAt, tickStart);
    const std::uint64_t sinceIn = std::max(f->turns_.chosenIn, tickEvent);
    const QWidget* own = tickForm && tickForm->loaded() ? tickForm->window() : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* o = dynamic_cast<FormWindow*>(top);
        if (!o || o == f || o == own || !o->isVisible() || o->isMinimized())
            continue;
        const FormWindow::Turns& t = o->turns_;
        if ((t.userAt > since && t.userIn > sinceIn) || t.timerAt > since)
            out.push_back(o);
    }
    return out;
}

bool Form::mayTakeFront(QWidget* w)
{
    auto* f = dynamic_cast<FormWindow*>(w);
    return !f || chosenSince(f).empty();
}

void Form::standUnder(std::vector<FormWindow*> chosen, QWidget* front)
{
    FormWindow* w = window_;
    w->raiseInTurn();
    // A window system that activates a window as it maps it does so with
    // no choice of the user's: that activation is taken as asked.
    if (state_ != 1 && !w->isActiveWindow()) {
        w->shownUnder_ = true;
        askedActive.emplace_back(w);
    }
    // The windows chosen since over it again, in the order they were chosen.
    std::sort(chosen.begin(), chosen.end(),
              [](const FormWindow* a, const FormWindow* b) { return a->turns_.chosenAt < b->turns_.chosenAt; });
    for (FormWindow* o : chosen)
        o->raiseInTurn();
    // The window in front keeps the keys, as no new choice of it.
    if (auto* f = dynamic_cast<FormWindow*>(front); f && f != w && f->isVisible() && !f->isMinimized()) {
        const FormWindow::Turns turns = f->turns_;
        madeActive(f);
        f->turns_ = turns;
    }
}

void Form::madeActive(QWidget* w)
{
    lastMadeActive = w;
    programChoseLast = w;
    if (auto* f = dynamic_cast<FormWindow*>(w)) {
        FormWindow::Turns& t = f->turns_;
        t.chosenIn = eventNow();
        t.chosenAt = ++choices;
        if (timerTicks == 0) {
            t.userAt = t.chosenAt;
            t.userIn = t.chosenIn;
        } else {
            t.timerAt = std::max(t.timerAt, tickStart);
        }
    }
    if (!w->isActiveWindow())
        askedActive.emplace_back(w);
    // A window still appearing is asked once it is on the screen, so that a
    // window chosen after it keeps the keys.
    auto* f = dynamic_cast<FormWindow*>(w);
    awaitedActive = f && f->appearing_ ? f : nullptr;
    if (!awaitedActive)
        w->activateWindow();
}

QWidget* Form::frontWindow()
{
    QWidget* w = lastMadeActive;
    if (w && w->isVisible() && !w->isMinimized())
        return w;
    return QApplication::activeWindow();
}

// As on the platform the windows were designed for: the window shown stands
// in front and is the active window with the keys, whether it was open
// already or not. A handler that wants the keys elsewhere gives them there.
void Form::show()
{
    load();
    const bool open = visible_;
    const bool again = open && window_ && window_->isVisible() && !window_->isMinimized();
    // In a timer's tick, the windows the user chose since it started.
    const std::vector<FormWindow*> chosen = window_ ? chosenSince(window_) : std::vector<FormWindow*>{};
    QPointer<QWidget> front = frontWindow();
    visible_ = true;
    applyState();
    // Shown again by a timer after the user chose another window: it stays
    // where it stands; opened (shown for the first time since its load), it
    // comes under the windows chosen since.
    if (window_ && (chosen.empty() || (!again && window_->raisedOrder() != 0))) {
        window_->raiseInTurn();
        if (state_ != 1)
            madeActive(window_);
    } else if (window_ && !again) {
        standUnder(chosen, front);
    }
    if (open && (running().empty() || running().back() != this)) {
        const FormRun run(this);
        onShownAgain();
    }
}

void Form::hide()
{
    load();
    // A grid cell held for a refused value keeps its window in sight, told why.
    if (visible_ && !settleTypingIn(*this)) {
        handBack(handlerDepth() > 0);
        return;
    }
    visible_ = false;
    focused_ = false;
    if (window_) {
        if (awaitedActive == window_)
            awaitedActive = nullptr;
        window_->hide();
    }
}

bool Form::visible()
{
    load();
    return visible_;
}

void Form::setFocus()
{
    load();
    if (!visible_)
        throw Failure("Impossibile dare lo stato attivo a una finestra non visibile.");
    // A timer's request gives way to the window chosen since this one was.
    if (window_ && !mayTakeFront(window_))
        return;
    for (Form* f : Forms::all())
        if (f != this && f->focused_) {
            f->focused_ = false;
        }
    focused_ = true;
    if (window_) {
        // In front whatever the window system does with its activation.
        window_->raiseInTurn();
        if (state_ != 1)
            madeActive(window_);
    }
}

QString Form::caption()
{
    load();
    return caption_;
}

void Form::setCaption(const QString& s)
{
    load();
    caption_ = s;
    if (window_)
        window_->setWindowTitle(s);
}

int Form::left()
{
    load();
    return state_ == 2 ? 0 : left_;
}
int Form::top()
{
    load();
    return state_ == 2 ? 0 : top_;
}
int Form::width()
{
    load();
    return state_ == 2 ? screen().maximisedTwips().width() : width_;
}
int Form::height()
{
    load();
    return state_ == 2 ? screen().maximisedTwips().height() : height_;
}

// Each loads the window before it reads the other three: on an unloaded
// window they would otherwise be the empty values of before the load.
void Form::setLeft(int v)
{
    load();
    move(v, top_, width_, height_);
}
void Form::setTop(int v)
{
    load();
    move(left_, v, width_, height_);
}
void Form::setWidth(int v)
{
    load();
    move(left_, top_, v, height_);
}
void Form::setHeight(int v)
{
    load();
    move(left_, top_, width_, v);
}
void Form::move(int l, int t)
{
    load();
    move(l, t, width_, height_);
}

void Form::move(int l, int t, int w, int h)
{
    load();
    // Moving a maximised or minimised window is an error on this platform
    // family; here it changes the normal geometry the window returns to.
    left_ = l, top_ = t, width_ = std::max(0, w), height_ = std::max(0, h);
    applyGeometry();
    if (state_ == 0)
        resized();
}

int Form::windowState()
{
    load();
    return state_;
}

void Form::setWindowState(int s)
{
    load();
    if (s == state_)
        return;
    state_ = s;
    applyState();
    resized();
}

quint32 Form::backColor()
{
    load();
    return back_;
}

void Form::setBackColor(quint32 c)
{
    load();
    back_ = c;
    if (window_)
        window_->client()->update();
}

void Form::setIcon(const QString& picture)
{
    load();
    icon_ = picture;
    if (window_ && !picture.isEmpty()) {
        // Drawn once the window's first frame is: the frame waits for no icon.
        FormWindow* w = window_;
        afterFrame(w, [w, picture] {
            QPixmap pm(32, 32);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            paintPicture(p, picture, pm.rect(), true);
            p.end();
            w->setWindowIcon(QIcon(pm));
        });
    }
}

QString Form::picture() const { return picture_; }

void Form::setPicture(const QString& p)
{
    picture_ = p;
    if (window_)
        window_->client()->update();
}

QString Form::icon()
{
    load();
    return icon_;
}

QSize Form::frameExtra() const
{
    // Borders, caption and menu bar, as the platform counts them in the outer size.
    int w = 0, h = 0;
    if (design_.borderStyle != 0) {
        w = 8 * TwipsPerPixel;
        h = (design_.borderStyle >= 4 ? 25 : 31) * TwipsPerPixel;
    }
    if (window_ && !menus_.empty())
        h += 20 * TwipsPerPixel;
    return {w, h};
}

int Form::scaleWidth() { return std::max(0, width() - frameExtra().width()); }
int Form::scaleHeight() { return std::max(0, height() - frameExtra().height()); }

Canvas& Form::canvas()
{
    load();
    return window_->canvas;
}

FormWindow* Form::window()
{
    load();
    return window_;
}

QWidget* Form::client()
{
    if (!window_)
        load();
    return window_->client();
}

bool Form::settling() const { return scheduler().nowMs() - programSetAt_ < SettleMs; }

void Form::reassert(bool geometryOnly)
{
    const std::int64_t since = programSetAt_; // answering an echo is no new request
    geometryOnly ? applyGeometry() : applyState();
    programSetAt_ = since;
}

void Form::applyGeometry()
{
    if (!window_)
        return;
    const bool was = applying_;
    applying_ = true;
    const QSize extra = frameExtra();
    const int menu = menus_.empty() ? 0 : 20 * TwipsPerPixel; // inside the real window, beneath the caption
    if (state_ == 0) {
        const QRect r(px(left_), px(top_) + px(extra.height() - menu - 8 * TwipsPerPixel),
                      std::max(1, px(width_ - extra.width())), std::max(1, px(height_ - extra.height() + menu)));
        if (r != window_->geometry())
            programSetAt_ = scheduler().nowMs();
        // A fixed border: the window manager offers neither a border to drag nor a maximise.
        if (!userSizable())
            window_->setFixedSize(r.size());
        window_->setGeometry(r);
    }
    applying_ = was;
}

bool Form::userSizable() const { return design_.borderStyle == 2 || design_.borderStyle == 5; }

bool Form::hasMaxButton() const
{
    return design_.controlBox && design_.maxButton && (design_.borderStyle == 1 || design_.borderStyle == 2);
}

bool Form::hasMinButton() const
{
    return design_.controlBox && design_.minButton && (design_.borderStyle == 1 || design_.borderStyle == 2);
}

void Form::applyState()
{
    if (!window_)
        return;
    const bool was = applying_;
    applying_ = true;
    if (visible_) {
        const Qt::WindowStates target = state_ == 2 ? Qt::WindowMaximized : state_ == 1 ? Qt::WindowMinimized
                                                                                         : Qt::WindowNoState;
        if (window_->isHidden() || window_->windowState() != target)
            programSetAt_ = scheduler().nowMs();
        if (state_ == 2) {
            // The program may maximise a window of fixed size; the user cannot.
            if (!userSizable()) {
                window_->setMinimumSize(0, 0);
                window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            window_->showMaximized();
        }
        else if (state_ == 1)
            window_->showMinimized();
        else {
            window_->showNormal();
            applyGeometry();
        }
    }
    applying_ = was;
}

void Form::userSetWindowState(int s)
{
    if (!loaded_ || s == state_)
        return;
    const FormRun run(this);
    if ((s == 2 && !hasMaxButton()) || (s == 1 && !hasMinButton())) {
        reassert(false); // a window manager's own gesture: the window goes back
        return;
    }
    state_ = s;
    applyState();
    resized();
}

void Form::userResize(int w, int h)
{
    if (!loaded_)
        return;
    const FormRun run(this);
    if (!userSizable()) {
        reassert(true);
        return;
    }
    state_ = 0;
    width_ = w, height_ = h;
    applyGeometry();
    resized();
}

void Form::userActivate()
{
    if (!loaded_)
        return;
    const FormRun run(this);
    for (Form* f : Forms::all())
        if (f != this && f->focused_ && f->loaded_) {
            f->focused_ = false;
            f->onDeactivate();
        }
    focused_ = true;
    onActivate();
}

void Form::userDeactivate()
{
    const FormRun run(this);
    if (loaded_)
        onDeactivate();
}

void Form::userLoseFocus()
{
    const FormRun run(this);
    if (loaded_)
        onLostFocus();
}

void Form::userClose()
{
    const FormRun run(this);
    unloadAsked(false);
}

void Form::userMouseMove(int x, int y)
{
    const FormRun run(this);
    if (loaded_)
        onMouseMove(0, 0, x, y);
}

void Form::userMouseDown(int x, int y)
{
    const FormRun run(this);
    if (loaded_)
        onMouseDown(1, 0, x, y);
}

void Form::userMouseUp(int x, int y)
{
    const FormRun run(this);
    if (loaded_)
        onMouseUp(1, 0, x, y);
}

void Form::userClickSurface()
{
    const FormRun run(this);
    if (loaded_)
        onClick();
}

void Form::registerControl(const QString& name, QObject* c)
{
    controls_[name] = c;
}

QObject* Form::findControl(const QString& name)
{
    load();
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second.data();
}

std::vector<QString> Form::controlNames() const
{
    std::vector<QString> out;
    for (auto& [n, c] : controls_)
        out.push_back(n);
    return out;
}

MenuItem* Form::findMenuByShortcut(const QString& shortcut)
{
    load();
    for (MenuItem* m : menus_)
        if (!m->shortcut().isEmpty() && m->shortcut().compare(shortcut, Qt::CaseInsensitive) == 0)
            return m;
    return nullptr;
}

bool Form::takesShortcut(const QKeyEvent& key) const
{
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeySequence pressed(QKeyCombination(mods, Qt::Key(key.key())));
    for (MenuItem* m : menus_) {
        if (m->shortcut().isEmpty() || !m->pickable())
            continue;
        if (QKeySequence(toQtShortcut(m->shortcut())).matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

Image* Form::makePicture(const QString& name, int left, int top, int width, int height, const QString& picture,
                         Container* in)
{
    Image* i = make<Image>(name, left, top, width, height, in);
    i->setStretch(true);
    i->setPicture(picture);
    return i;
}

Line* Form::makeLine(const QString& name, int x1, int y1, int x2, int y2, quint32 color, Container* in)
{
    auto* l = new Line(this, in ? in->area() : client(), name, -1);
    l->setPoints(x1, y1, x2, y2);
    l->setBorderColor(color);
    registerControl(name, l);
    return l;
}

Timer* Form::makeTimer(const QString& name, int interval, bool enabled)
{
    auto* t = new Timer(window_, name, interval, enabled);
    t->setForm(this);
    timers_.push_back(t);
    registerControl(name, t);
    return t;
}

MenuItem* Form::makeMenu(const QString& name, const QString& caption, MenuItem* parent, const QString& shortcut)
{
    auto* m = new MenuItem(this, window_, name, caption, parent, shortcut);
    menus_.push_back(m);
    registerControl(name, m);
    return m;
}

void Form::arrangeZOrder(QWidget* container)
{
    // Lightweight controls in creation order, beneath the windowed ones;
    // where windowed controls overlap, the one created first lies on top.
    std::vector<Control*> light, windowed;
    for (QObject* o : container->children())
        if (auto* c = dynamic_cast<Control*>(o))
            (c->windowed() ? windowed : light).push_back(c);
    for (Control* c : light)
        c->raise();
    for (auto it = windowed.rbegin(); it != windowed.rend(); ++it)
        (*it)->raise();
    for (Control* c : windowed)
        if (auto* k = dynamic_cast<Container*>(c))
            arrangeZOrder(k->area());
}

namespace {
Form* settlingForm = nullptr;
std::vector<Form*> runningForms;
} // namespace

Form* Form::settlingInput() { return settlingForm; }

const std::vector<Form*>& Form::running() { return runningForms; }

FormRun::FormRun(Form* f) : pushed_(f != nullptr)
{
    if (pushed_)
        runningForms.push_back(f);
}

FormRun::~FormRun()
{
    if (pushed_ && !runningForms.empty())
        runningForms.pop_back();
}

bool Form::settleUnsavedInput()
{
    Form* const outer = settlingForm;
    settlingForm = this;
    struct Restore {
        Form* was;
        ~Restore() { settlingForm = was; }
    } restore{outer};
    // A cell being typed is input too: taken first, or, refused, it keeps the window.
    if (!settleTypingIn(*this))
        return false;
    return onSettleUnsavedInput();
}

void Form::settleOrStop()
{
    if (!loaded_ || settleUnsavedInput())
        return;
    handBack(true);
}

void Form::handBack(bool stopCommand)
{
    Trap quietly;
    quietly([] { screen().setMousePointer(0); });
    if (loaded_ && visible_ && state_ != 1)
        quietly([this] { setFocus(); });
    if (stopCommand)
        throw WindowKept{{}, name_};
}

bool windowsLetProgramEnd()
{
    for (Form* f : Forms::all())
        if (f->loaded() && !f->settleUnsavedInput()) {
            f->handBack(false); // endProgram stops the command
            return false;
        }
    return true;
}

void Forms::unloadAll()
{
    for (Form* f : all())
        if (f->loaded())
            f->unload();
}

void Forms::destroyAll()
{
    for (auto& [t, f] : instances())
        if (f) {
            f->loaded_ = false;
            f->destroyWindow();
        }
    instances().clear();
    names().clear();
    collectGarbage();
}

void Forms::collectGarbage() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QObject* control(const QString& path)
{
    const int dot = path.indexOf('.');
    if (dot < 0)
        return nullptr;
    Form* f = Forms::byName(path.left(dot));
    return f ? f->findControl(path.mid(dot + 1)) : nullptr;
}

} // namespace vt

namespace vt {

Form& windowNamed(const QString& name)
{
    Form* f = Forms::byName(name);
    if (!f)
        throw Failure(("no window " + name).toStdString());
    return *f;
}

Form& formNamed(const QString& name)
{
    Form& f = windowNamed(name);
    f.load();
    return f;
}

bool isLoadedNamed(const QString& name)
{
    Form* f = Forms::byName(name);
    return f && f->loaded();
}

void unloadNamed(const QString& name)
{
    if (isLoadedNamed(name))
        windowNamed(name).unload();
}

} // namespace vt
