#include "control.h"
#include "form.h"
#include "keys.h"
#include "pictures.h"
#include "services.h"
#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

namespace vt {

// --- Control ---

// A windowed control that the windowed controls stacked over it cover but for
// a band narrower than a pixel draws nothing: in whole pixels the band would
// show as a line of its edge along theirs (a page's picture under a grid).
void reviewSlivers(QWidget* container)
{
    std::vector<Control*> windowed; // bottom first, as they stack
    for (QObject* o : container->children())
        if (auto* c = dynamic_cast<Control*>(o); c && c->windowed())
            windowed.push_back(c);
    const QRect inside(0, 0, twips(container->width()), twips(container->height()));
    for (size_t i = windowed.size(); i-- > 0;) {
        Control* c = windowed[i];
        if (c->isHidden()) {
            c->setSliver(false);
            continue;
        }
        QRegion uncovered(QRect(c->left(), c->top(), c->width(), c->height()) & inside);
        for (size_t j = i + 1; j < windowed.size() && !uncovered.isEmpty(); ++j) {
            Control* over = windowed[j];
            // Only what draws its whole box covers: not a box open where blank.
            if (!over->isHidden() && over->mask().isEmpty())
                uncovered -= QRect(over->left(), over->top(), over->width(), over->height());
        }
        const QRect band = uncovered.boundingRect();
        c->setSliver(!uncovered.isEmpty() && (band.width() < TwipsPerPixel || band.height() < TwipsPerPixel));
    }
}

namespace {

// Once for all the changes an event brings to a container.
void reviewSliversSoon(QWidget* container)
{
    static const char* Pending = "vtSliversPending";
    if (!container || container->property(Pending).toBool())
        return;
    container->setProperty(Pending, true);
    QMetaObject::invokeMethod(
        container,
        [container] {
            container->setProperty(Pending, false);
            reviewSlivers(container);
        },
        Qt::QueuedConnection);
}

} // namespace

Control::Control(Form* form, QWidget* container, const QString& name, int index)
    : QWidget(container), form_(form), name_(name), index_(index)
{
    setObjectName(index < 0 ? name : name + "(" + QString::number(index) + ")");
    setMouseTracking(true);
    QWidget::setVisible(true);
}

Control::~Control() = default;

QString Control::fullName() const
{
    QString n = form_->name() + "." + name_;
    if (index_ >= 0)
        n += "(" + QString::number(index_) + ")";
    return n;
}

void Control::move(int l, int t, int w, int h)
{
    left_ = l, top_ = t, width_ = std::max(0, w), height_ = std::max(0, h);
    setGeometry(px(l), px(t), std::max(0, px(width_)), std::max(0, px(height_)));
    if (inner_)
        inner_->setGeometry(rect());
    update();
}

bool Control::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (windowed())
            reviewSliversSoon(parentWidget());
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void Control::setSliver(bool on)
{
    if (on == sliver_)
        return;
    sliver_ = on;
    whatShowsChanged();
    if (on)
        setMask(QRegion(-1, -1, 1, 1)); // nothing of the box
    else
        setOwnMask(ownMask_);
}

void Control::setOwnMask(const QRegion& r)
{
    ownMask_ = r;
    whatShowsChanged();
    if (sliver_)
        return;
    if (r.isEmpty())
        clearMask();
    else
        setMask(r);
}

void Control::setKeysUnderCover(bool on)
{
    keysUnderCover_ = on;
    whatShowsChanged();
}

namespace {
// The control and what shows inside it settle what is being typed into them.
bool settleTypingWithin(Control& control)
{
    if (!control.settleTyping())
        return false;
    for (QWidget* w : control.findChildren<QWidget*>())
        if (auto* c = dynamic_cast<Control*>(w); c && c->isVisibleTo(&control) && !c->settleTyping())
            return false;
    return true;
}
} // namespace

void Control::setVisible(bool on)
{
    // A grid cell held for a value its field refused stays in sight: what
    // is being typed in the control is taken first, and a held cell keeps it
    // shown, told why; the command hiding it stops there.
    if (!on && visible_ && !settleTypingWithin(*this)) {
        if (handlerDepth() > 0)
            throw WindowKept{{}, form_->name()};
        return;
    }
    const bool changed = on != visible_;
    visible_ = on;
    QWidget::setVisible(on);
    if (!on)
        passFocusOn();
    if (changed && onVisibleChanged)
        onVisibleChanged();
}

void Control::setEnabled(bool on)
{
    enabled_ = on;
    QWidget::setEnabled(on);
    if (!on)
        passFocusOn();
    applyLook();
}

// A control that does not show, or is disabled, never holds the keys: the
// focus moves on to the next control that takes them, else to the window; a
// view closing gives them back to where they were before it.
// Qt does so itself only while the window shows and has the focus; a window
// hidden or behind would hand the keys back to the control when activated.
void Control::passFocusOn()
{
    QWidget* const w = window();
    QWidget* const held = w->focusWidget();
    if (!held || (held != this && !isAncestorOf(held)))
        return;
    if (QWidget* back = keysBackFrom(held, this)) {
        back->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* next = held->nextInFocusChain(); next && next != held; next = next->nextInFocusChain()) {
        if (next == this || isAncestorOf(next) || !w->isAncestorOf(next))
            continue;
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(w)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    w->setFocus(Qt::OtherFocusReason);
}

void Control::setTooltip(const QString& t)
{
    tooltip_ = t;
    setToolTip(t);
}

void Control::setForeColor(quint32 c)
{
    fore_ = c;
    applyLook();
}
void Control::setBackColor(quint32 c)
{
    back_ = c;
    applyLook();
}
void Control::setFont(const FontSpec& f)
{
    font_ = f;
    QWidget::setFont(f.toQFont());
    if (inner_)
        inner_->setFont(f.toQFont());
    update();
}
void Control::setFontBold(bool b)
{
    FontSpec f = font_;
    f.bold = b;
    setFont(f);
}
void Control::setFontSize(double s)
{
    FontSpec f = font_;
    f.size = s;
    setFont(f);
}
void Control::setBorderStyle(int s)
{
    border_ = s;
    update();
}

void Control::setMousePointer(int kind, const QString& pointerPicture)
{
    pointer_ = kind;
    if (!pointerPicture.isEmpty())
        pointerPicture_ = pointerPicture;
    QCursor cur;
    switch (kind) {
    case 1: cur = QCursor(Qt::ArrowCursor); break;
    case 10: cur = QCursor(Qt::UpArrowCursor); break;
    case 11: cur = QCursor(Qt::WaitCursor); break;
    case 99:
        if (!pointerPicture_.isEmpty() && !pictureCursorReady(pointerPicture_)) {
            // Made once the window's first frame is drawn, unless the pointer changed meanwhile.
            afterFrame(this, [this, picture = pointerPicture_] {
                if (pointer_ != 99 || pointerPicture_ != picture)
                    return;
                const QCursor made = pictureCursor(picture);
                setCursor(made);
                if (inner_)
                    inner_->setCursor(made);
            });
            return;
        }
        if (!pointerPicture_.isEmpty())
            cur = pictureCursor(pointerPicture_);
        break;
    default:
        unsetCursor();
        if (inner_)
            inner_->unsetCursor();
        return;
    }
    setCursor(cur);
    if (inner_)
        inner_->setCursor(cur); // a native widget shows its own cursor otherwise
}

void Control::setTabStop(bool on)
{
    tabStop_ = on;
    if (inner_)
        inner_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

void Control::giveFocus()
{
    if (!visible_ || !enabled_)
        throw Failure("Impossibile dare lo stato attivo al controllo.");
    // A timer's request gives way to the view or the box the user is in.
    if (timerFocusGivesWay(*this))
        return;
    (inner_ ? inner_ : static_cast<QWidget*>(this))->setFocus();
    // The keys go to the control: its window becomes the active one (asked
    // even when it is active now, since an activation asked before may be
    // on its way to another window), unless a timer asks it after the user
    // chose another window: then the control waits there with its window's keys.
    if (QWidget* w = window(); w->isVisible() && !w->isMinimized() && Form::mayTakeFront(w)) {
        // A window made active from behind comes in front, as a desktop raises it.
        if (auto* f = dynamic_cast<FormWindow*>(w); f && Form::frontWindow() != w)
            f->raiseInTurn();
        Form::madeActive(w);
    }
    fire(onGotFocus);
}

QColor Control::drawnForeColor() const { return toQColor(enabled_ ? fore_ : SysColor::GrayText); }

void Control::applyLook()
{
    // A native widget takes the colours through its palette. Disabled, its
    // text is greyed and its colours are kept; a control enabled itself
    // keeps its text inside a disabled frame, as the platform draws it.
    if (inner_) {
        QPalette pal = inner_->palette();
        for (auto role : {QPalette::Base, QPalette::Window})
            pal.setColor(role, toQColor(back_));
        for (auto role : {QPalette::Text, QPalette::WindowText}) {
            pal.setColor(role, toQColor(fore_));
            pal.setColor(QPalette::Disabled, role, drawnForeColor());
        }
        pal.setColor(QPalette::Disabled, QPalette::ButtonText,
                     enabled_ ? pal.color(QPalette::Active, QPalette::ButtonText) : toQColor(SysColor::GrayText));
        inner_->setPalette(pal);
    }
    update();
}

void Control::fire(const std::function<void()>& h) const
{
    if (!h)
        return;
    const HandlerRun run(&h, [&] {
        const char* event = &h == &onClick      ? " Click"
                            : &h == &onDblClick ? " DblClick"
                            : &h == &onChange   ? " Change"
                            : &h == &onGotFocus ? " GotFocus"
                            : &h == &onLostFocus ? " LostFocus"
                                                 : " event";
        return fullName() + QLatin1String(event);
    });
    const FormRun form(form_);
    h();
}

void Control::userClick()
{
    if (!enabled_ || !visible_)
        return;
    if (onMouseDown)
        onMouseDown(LeftButton, 0, 0, 0);
    if (onMouseUp)
        onMouseUp(LeftButton, 0, 0, 0);
    fire(onClick);
}

void Control::userDblClick()
{
    if (!enabled_ || !visible_)
        return;
    userClick();
    fire(onDblClick);
}

void Control::userMouseMove(int x, int y)
{
    if (enabled_ && visible_ && onMouseMove)
        onMouseMove(0, 0, x, y);
}
void Control::userMouseDown(int button, int x, int y)
{
    if (enabled_ && visible_ && onMouseDown)
        onMouseDown(button, 0, x, y);
}
void Control::userMouseUp(int button, int x, int y)
{
    if (enabled_ && visible_ && onMouseUp)
        onMouseUp(button, 0, x, y);
}

bool Control::userKey(int keyCode, int shift)
{
    if (!enabled_)
        return false;
    int k = keyCode;
    if (onKeyDown)
        onKeyDown(k, shift);
    if (k == 0)
        return false;
    int ascii = 0;
    if (k == Key::Return || k == Key::Back || k == Key::Escape)
        ascii = k;
    if (ascii && onKeyPress) {
        onKeyPress(ascii);
        if (ascii == 0)
            return false;
    }
    if (onKeyUp) {
        int up = keyCode;
        onKeyUp(up, shift);
    }
    return true;
}

void Control::userType(QChar c)
{
    int ascii = c.unicode();
    if (onKeyPress)
        onKeyPress(ascii);
}

namespace {
int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) |
           (m & Qt::AltModifier ? AltKey : 0);
}
int buttonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? RightButton : b == Qt::MiddleButton ? MiddleButton : LeftButton;
}
} // namespace

namespace {
// The keyboard's keys that the design names by a code of its own (letters,
// digits and F1 to F12 follow below).
constexpr std::pair<int, int> NamedKeys[] = {
    {Qt::Key_Return, Key::Return}, {Qt::Key_Backspace, Key::Back},   {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Escape, Key::Escape}, {Qt::Key_Space, Key::Space},      {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},            {Qt::Key_Down, Key::Down},
    {Qt::Key_Delete, Key::Delete}, {Qt::Key_Insert, Key::Insert},    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},       {Qt::Key_PageUp, Key::PageUp},    {Qt::Key_PageDown, Key::PageDown},
    {Qt::Key_Shift, Key::Shift},   {Qt::Key_Control, Key::Control},
};
} // namespace

int keyCodeOf(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Key::F1 + (qtKey - Qt::Key_F1);
    if (qtKey == Qt::Key_Enter)
        return Key::Return;
    for (auto [qt, code] : NamedKeys)
        if (qt == qtKey)
            return code;
    return 0;
}

int qtKeyOf(int keyCode)
{
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    if (keyCode >= Key::F1 && keyCode < Key::F1 + 12)
        return Qt::Key_F1 + (keyCode - Key::F1);
    for (auto [qt, code] : NamedKeys)
        if (code == keyCode)
            return qt;
    return Qt::Key_unknown;
}

void Control::mousePressEvent(QMouseEvent* e)
{
    const int b = buttonOf(e->button()), x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    const FormRun run(form_);
    // A press elsewhere in the window leaves the cell being typed, as a move of the focus would (a picture
    // takes no focus): it is taken first, and a value its field refuses keeps the cell open instead.
    pressRefused_ = false;
    bool settled = true;
    dispatch([&] { settled = settleTypingIn(*form_, this); });
    if (!settled) {
        pressRefused_ = true;
        return;
    }
    dispatch([&] {
        if (onMouseDown)
            onMouseDown(b, shiftOf(e->modifiers()), x, y);
    });
}

void Control::mouseReleaseEvent(QMouseEvent* e)
{
    const int b = buttonOf(e->button()), x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    const bool inside = rect().contains(e->position().toPoint());
    const bool second = afterDblClick_;
    afterDblClick_ = false;
    if (std::exchange(pressRefused_, false))
        return;
    QPointer<Control> alive(this);
    const FormRun run(form_);
    dispatch([&] {
        if (onMouseUp)
            onMouseUp(b, shiftOf(e->modifiers()), x, y);
        if (alive && inside && !second && b == LeftButton)
            fire(onClick);
    });
}

void Control::mouseDoubleClickEvent(QMouseEvent* e)
{
    afterDblClick_ = true;
    if (e->button() == Qt::LeftButton)
        dispatch([&] { fire(onDblClick); });
}

void Control::mouseMoveEvent(QMouseEvent* e)
{
    const int x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    int b = 0;
    if (e->buttons() & Qt::LeftButton)
        b |= LeftButton;
    if (e->buttons() & Qt::RightButton)
        b |= RightButton;
    const FormRun run(form_);
    dispatch([&] {
        if (onMouseMove)
            onMouseMove(b, shiftOf(e->modifiers()), x, y);
    });
}

void Control::forwardMouse(QWidget* inner)
{
    inner_ = inner;
    // Focus given to the control is its widget's, so the keys go where the program set the focus.
    setFocusProxy(inner);
    inner->setGeometry(rect());
    watch(inner);
    // A scroll area gets its mouse events on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(inner))
        watch(area->viewport());
}

void Control::watch(QWidget* w)
{
    w->installEventFilter(this);
    w->setMouseTracking(true);
    watched_.emplace_back(w);
}

bool Control::eventFilter(QObject* o, QEvent* e)
{
    if (std::find(watched_.begin(), watched_.end(), o) == watched_.end())
        return false;
    // What the control's handlers raise stands over its window.
    const FormRun run(form_);
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // A text box takes Ctrl+A, Ctrl+U, Shift+Del ... as editing keys;
        // the window's menu shortcuts come first.
        auto* k = static_cast<QKeyEvent*>(e);
        if (form_->takesShortcut(*k)) {
            k->ignore();
            return true;
        }
        return false;
    }
    case QEvent::Shortcut:
        // An access key reaches only a control the user sees, not one under a cover.
        return !showsToUser(this);
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        int code = keyCodeOf(k->key());
        if (code && onKeyDown) {
            bool cancelled = false;
            dispatch([&] {
                onKeyDown(code, shiftOf(k->modifiers()));
                cancelled = code == 0;
            });
            if (cancelled)
                return true;
        }
        const QString t = k->text();
        if (!t.isEmpty() && onKeyPress && (t[0].isPrint() || t[0] == '\r' || t[0] == '\b' || t[0] == QChar(27))) {
            int ascii = t[0] == '\r' ? 13 : t[0].unicode();
            const int before = ascii;
            dispatch([&] { onKeyPress(ascii); });
            if (ascii == 0)
                return true;
            if (ascii != before) {
                userType(QChar(ascii));
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        dispatch([&] { fire(e->type() == QEvent::FocusIn ? onGotFocus : onLostFocus); });
        return false;
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        const int x = twips(int(m->position().x())), y = twips(int(m->position().y()));
        dispatch([&] {
            if (onMouseMove)
                onMouseMove(0, shiftOf(m->modifiers()), x, y);
        });
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        // The platform's widgets take a double click as a second press; the
        // design's DblClick must run all the same.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !enabled_)
            return false;
        const DblClickRoute route = dblClickRoute();
        if (route == DblClickRoute::Own)
            return false;
        if (clicksOnInner())
            afterDblClick_ = true;
        const bool handled = bool(onDblClick);
        dispatch([&] { fire(onDblClick); });
        if (route == DblClickRoute::FireOnly) {
            swallowRelease_ = true;
            return true;
        }
        // A handler's double click is the whole of it: the widget's own answer
        // (a text box selecting the word) would undo what the handler did,
        // such as the selection a search made.
        return route == DblClickRoute::Fire && handled;
    }
    case QEvent::MouseButtonRelease: {
        // The release that ends a double click is no click either.
        if (swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        auto* m = static_cast<QMouseEvent*>(e);
        if (clicksOnInner() && m->button() == Qt::LeftButton && !std::exchange(afterDblClick_, false) && enabled_ &&
            static_cast<QWidget*>(o)->rect().contains(m->position().toPoint())) {
            QPointer<Control> alive(this);
            dispatch([&] {
                if (alive)
                    fire(onClick);
            });
        }
        return false;
    }
    default:
        return false;
    }
}

bool settleTypingIn(Form& form, const Control* except)
{
    if (!form.loaded() || !form.client())
        return true;
    for (QWidget* w : form.client()->findChildren<QWidget*>())
        if (auto* c = dynamic_cast<Control*>(w); c && c != except && !c->settleTyping())
            return false;
    return true;
}

} // namespace vt
