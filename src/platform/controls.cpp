/*
 * Puts a forms design's controls on top of Qt widgets: some paint themselves, others wrap a native
 * widget held in inner_. A wrapping constructor hands its widget to forwardMouse, after which
 * input on that widget passes through eventFilter, where handlers run inside dispatch before the
 * widget acts. Setters store the property first and then push it to the native widget or ask for a
 * repaint. Many native signals also answer to changes made by the program, so setters hold a flag
 * or a signal blocker and fire the event themselves. The user... methods produce the same events
 * without any Qt input.
 */
#include "controls.h"
#include "form.h"
#include "pictures.h"
#include "services.h"
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <optional>

namespace vt {

// --- Control ---

Control::Control(Form* form, QWidget* container, const QString& name, int index)
    : QWidget(container), form_(form), name_(name), index_(index)
{
    // A negative index means the control stands alone; from 0 up it belongs to an array, so
    // Command with index 5 becomes "Command(5)".
    setObjectName(index < 0 ? name : name + "(" + QString::number(index) + ")");
    // Without tracking Qt sends moves only while a button is held, and MouseMove must also run
    // when the pointer merely passes over.
    setMouseTracking(true);
    // A child created after its parent is on screen stays hidden until it is shown explicitly,
    // while visible_ starts as true; this keeps the two in step.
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

// All positions and sizes are twips and are kept as given, so rounding to pixels does not creep
// into what is read back. Negative sizes are the exception: a width of -30 is stored as 0. The
// inner widget is resized here because the base's resizeEvent is empty, so a control that wraps a
// widget must be sized through this method and not through setGeometry.
void Control::move(int l, int t, int w, int h)
{
    left_ = l, top_ = t, width_ = std::max(0, w), height_ = std::max(0, h);
    setGeometry(px(l), px(t), std::max(0, px(width_)), std::max(0, px(height_)));
    if (inner_)
        inner_->setGeometry(rect());
    update();
}

// QWidget's show() and hide() arrive here too, since setVisible is virtual, so they change the
// stored Visible as well.
void Control::setVisible(bool on)
{
    visible_ = on;
    QWidget::setVisible(on);
}

// QWidget::setEnabled is not virtual: a call through a plain QWidget pointer greys the widget but
// leaves enabled_ as it was, and the user... methods test enabled_.
void Control::setEnabled(bool on)
{
    enabled_ = on;
    QWidget::setEnabled(on);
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
// The inner widget gets the font explicitly as well, so that it doesn't depend on what it would
// inherit from this widget. The setters for bold and size copy the whole FontSpec, change one
// field and come through here.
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

// The picture is remembered apart from the kind: after kind 99 with a picture, a change to 0 and
// back to 99 without one shows the same picture again. Kind 99 with no picture ever given ends
// with a default QCursor, the arrow. A kind without a case drops the control's own cursor, so that
// the parent's shows.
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

// Turning the stop off takes the control out of the Tab order only; with ClickFocus a mouse click
// still gives it the focus.
void Control::setTabStop(bool on)
{
    tabStop_ = on;
    if (inner_)
        inner_->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

// Throws when the control's own Visible or Enabled is off; the state of its container is not
// looked at. Callers that cannot be sure of both must test them or be ready for the Failure.
void Control::giveFocus()
{
    if (!visible_ || !enabled_)
        throw Failure("Impossibile dare lo stato attivo al controllo.");
    (inner_ ? inner_ : static_cast<QWidget*>(this))->setFocus();
    fire(onGotFocus);
}

// Starts from the widget's present palette and replaces only four roles, so highlight and button
// colours stay. It can reach the native widget only once forwardMouse has set inner_; before that
// it just asks for a repaint.
void Control::applyLook()
{
    // A native widget takes the colours through its palette.
    if (inner_) {
        QPalette pal = inner_->palette();
        for (auto role : {QPalette::Base, QPalette::Window})
            pal.setColor(role, toQColor(back_));
        for (auto role : {QPalette::Text, QPalette::WindowText})
            pal.setColor(role, toQColor(fore_));
        inner_->setPalette(pal);
    }
    update();
}

// An empty handler is skipped without a trace. The event's name for HandlerRun is found by
// comparing the address of h with the members, so callers must pass the member itself: a copy, or
// a handler not in the list such as a scroll bar's onScroll, is reported as " event".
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
    h();
}

// Runs MouseDown, MouseUp and Click in that order at position 0,0. A disabled or hidden control
// ignores the click altogether, as it could not be clicked on screen.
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

// A double click includes the first click, so handlers see Click before DblClick.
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

// Runs KeyDown, KeyPress and KeyUp in the order of a real key. Handlers receive the code by
// reference and cancel by setting it to 0: after a cancelled KeyDown nothing else runs, and after
// a cancelled KeyPress neither KeyUp nor the button's click does. KeyPress comes only for Return
// (13), Back (8) and Escape (27); printable characters are typed through userType.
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
        // KeyUp gets a copy of the key as pressed, not the code KeyDown may have changed, and what
        // it writes there has no effect.
        int up = keyCode;
        onKeyUp(up, shift);
    }
    // Return and Space on a focused button click it, as its widget does.
    if ((keyCode == Key::Return || keyCode == Key::Space) && dynamic_cast<CommandButton*>(this))
        userClick();
    return true;
}

// The base has no text to put the character in, so only KeyPress runs and its answer is dropped;
// controls with text override this.
void Control::userType(QChar c)
{
    int ascii = c.unicode();
    if (onKeyPress)
        onKeyPress(ascii);
}

namespace {
// The masks add up: Ctrl and Shift held together give 2 + 1 = 3.
int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? ShiftKey : 0) | (m & Qt::ControlModifier ? CtrlKey : 0) |
           (m & Qt::AltModifier ? AltKey : 0);
}
int buttonOf(Qt::MouseButton b)
{
    return b == Qt::RightButton ? RightButton : b == Qt::MiddleButton ? MiddleButton : LeftButton;
}
// Qt's codes for capitals and digits equal their characters, so they pass unchanged, and function
// keys are shifted: F5 gives 112 + 4 = 116. Both Return and the keypad's Enter give 13. The 0 for
// other keys makes eventFilter skip KeyDown, so it must stay distinct from real codes.
int keyCodeOf(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Key::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Backspace: return Key::Back;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Delete: return Key::Delete;
    case Qt::Key_Insert: return Key::Insert;
    case Qt::Key_Home: return Key::Home;
    case Qt::Key_End: return Key::End;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Shift: return Key::Shift;
    case Qt::Key_Control: return Key::Control;
    default: return 0;
    }
}
} // namespace

// QWidget's own handler is not called: it would ignore the event and pass it on to the container,
// which would then see a press of its own. Keeping it accepted also brings the matching release
// back to this control.
void Control::mousePressEvent(QMouseEvent* e)
{
    const int b = buttonOf(e->button()), x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    dispatch([&] {
        if (onMouseDown)
            onMouseDown(b, shiftOf(e->modifiers()), x, y);
    });
}

// MouseUp runs for every release that arrives, but Click only for the left button released inside
// the control and not ending a double click. A double click on a painted control thus gives
// MouseDown, MouseUp, Click, DblClick, MouseUp.
void Control::mouseReleaseEvent(QMouseEvent* e)
{
    const int b = buttonOf(e->button()), x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    const bool inside = rect().contains(e->position().toPoint());
    const bool second = afterDblClick_;
    // Cleared before any handler runs, so that the next release counts as a click again whatever
    // the handlers do.
    afterDblClick_ = false;
    // MouseUp may close the window and destroy this control; Click is fired only if it still
    // exists.
    QPointer<Control> alive(this);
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

// The buttons held are combined, so left and right together are passed as 3; with none held the
// handler gets 0.
void Control::mouseMoveEvent(QMouseEvent* e)
{
    const int x = twips(int(e->position().x())), y = twips(int(e->position().y()));
    int b = 0;
    if (e->buttons() & Qt::LeftButton)
        b |= LeftButton;
    if (e->buttons() & Qt::RightButton)
        b |= RightButton;
    dispatch([&] {
        if (onMouseMove)
            onMouseMove(b, shiftOf(e->modifiers()), x, y);
    });
}

// Makes the widget the control's inner one; constructors call it before they set colours or
// connect events. The filter installed through watch lets the control see the widget's events
// first.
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

// The QPointer turns null when the widget is destroyed, so a stale entry cannot match another
// object in eventFilter later.
void Control::watch(QWidget* w)
{
    w->installEventFilter(this);
    w->setMouseTracking(true);
    watched_.emplace_back(w);
}

// Sees the events of the watched widgets before they do. True swallows the event, false lets the
// widget act on it too, which is the usual outcome: the handlers are told and the native behaviour
// goes on.
bool Control::eventFilter(QObject* o, QEvent* e)
{
    if (std::find(watched_.begin(), watched_.end(), o) == watched_.end())
        return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride: {
        // A text box takes Ctrl+A, Ctrl+U, Shift+Del ... as editing keys;
        // the window's menu shortcuts come first.
        auto* k = static_cast<QKeyEvent*>(e);
        // An accepted ShortcutOverride tells Qt to deliver the key as plain typing. Ignoring it
        // and returning true keeps the text box from accepting it, so the key goes on to the
        // shortcuts.
        if (form_->takesShortcut(*k)) {
            k->ignore();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        int code = keyCodeOf(k->key());
        if (code && onKeyDown) {
            bool cancelled = false;
            dispatch([&] {
                onKeyDown(code, shiftOf(k->modifiers()));
                // The handler cancels by zeroing the code. The flag is read right after dispatch,
                // so this relies on dispatch having run the lambda by the time it returns. A
                // cancelled KeyDown also suppresses KeyPress and the typing.
                cancelled = code == 0;
            });
            if (cancelled)
                return true;
        }
        const QString t = k->text();
        // KeyPress is only for characters that type something, plus Return and Backspace; the
        // control characters of Tab, Escape or Ctrl with a letter go straight to the widget.
        if (!t.isEmpty() && onKeyPress && (t[0].isPrint() || t[0] == '\r' || t[0] == '\b')) {
            int ascii = t[0] == '\r' ? 13 : t[0].unicode();
            const int before = ascii;
            dispatch([&] { onKeyPress(ascii); });
            if (ascii == 0)
                return true;
            // When the handler replaces the character, say 97 (a) by 65 (A), the new one is
            // entered through userType, which runs KeyPress once more with 65. The original event
            // must then be swallowed, or both letters would appear.
            if (ascii != before) {
                userType(QChar(ascii));
                return true;
            }
        }
        return false;
    }
    case QEvent::FocusIn:
        dispatch([&] { fire(onGotFocus); });
        return false;
    case QEvent::FocusOut:
        dispatch([&] { fire(onLostFocus); });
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
        // With Own the widget reports its double clicks by its own signal, so firing here too
        // would run DblClick twice. Fire and Press both let the event go on to the widget;
        // FireOnly takes it away.
        const DblClickRoute route = dblClickRoute();
        if (route == DblClickRoute::Own)
            return false;
        // On a widget whose releases count as clicks, the release still to come belongs to the
        // double click; the flag keeps it from firing Click again.
        if (clicksOnInner())
            afterDblClick_ = true;
        dispatch([&] { fire(onDblClick); });
        if (route == DblClickRoute::FireOnly) {
            // The widget never sees this second press, so it must not see the release either; the
            // next release is taken away as well.
            swallowRelease_ = true;
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        // The release that ends a double click is no click either.
        if (swallowRelease_) {
            swallowRelease_ = false;
            return true;
        }
        auto* m = static_cast<QMouseEvent*>(e);
        // The order of the tests matters: the double click flag is taken and cleared before
        // Enabled and the position are checked, so a release outside the widget still uses it up
        // and the next real click is not lost. The position is measured in the watched widget's
        // own coordinates, hence its rect and not the control's.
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

// --- Label ---

Label::Label(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    setBackColor(SysColor::ButtonFace);
    setForeColor(SysColor::WindowText);
}

// An auto-sized label is measured here, with the font, wrapping and width of this moment, so those
// should be set first. Without wrapping both sides follow the text; with it the width stays and
// only the height grows. The 2 extra pixels equal what a border takes from textArea, one on each
// side.
void Label::setCaption(const QString& s)
{
    caption_ = s;
    if (autoSize_) {
        QFontMetrics fm(font().toQFont());
        QString t = caption_;
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        QRect r = fm.boundingRect(QRect(0, 0, wrap_ ? px(width()) : 100000, 100000),
                                  wrap_ ? Qt::TextWordWrap : 0, t);
        move(left(), top(), wrap_ ? width() : twips(r.width() + 2), twips(r.height() + 2));
    }
    update();
}
void Label::setAlignment(int a)
{
    align_ = a;
    update();
}
void Label::setBackStyle(int s)
{
    backStyle_ = s;
    update();
}
void Label::setWordWrap(bool on)
{
    wrap_ = on;
    update();
}
// Setting the caption again measures the label at once when the property is turned on.
void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    setCaption(caption_);
}
void Label::setUseMnemonic(bool on)
{
    mnemonic_ = on;
    update();
}

namespace {
// How much wider than its label a line may come out in our face and still be
// drawn on one line (a little tighter) rather than broken again.
constexpr double HandLineSlack = 0.06;

QString trimmedRight(QString s)
{
    while (s.endsWith(' '))
        s.chop(1); // trailing blanks never break a line
    return s;
}
} // namespace

// Decides whether a line is drawn whole, and with which font; nothing means it must wrap. In 100
// pixels of room a line of 98 gets the plain font, one of 105 the font with tighter letters, and
// one of 107 is past the 6 % and wraps. paintEvent, lineOf and rangeOf all ask here, so that they
// agree on where the lines lie.
std::optional<QFont> Label::oneLineFont(const QString& line) const
{
    QFont f = font().toQFont();
    QString t = trimmedRight(line);
    // Measures what is seen, not what is stored: a doubled & is drawn as one and a single & only
    // underlines. The placeholder keeps the doubled ones from being removed with the others, so
    // "Save && &Exit" is measured as "Save & Exit".
    if (mnemonic_)
        t = QString(t).replace(QLatin1String("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    const double room = textArea().width();
    const double w = QFontMetricsF(f).horizontalAdvance(t);
    if (w <= room)
        return f;
    // The test for empty text also guards the division below, which could otherwise be reached
    // when a border leaves less than no room.
    if (t.isEmpty() || w > room * (1 + HandLineSlack))
        return std::nullopt;
    // A line cut by hand for the design's face: a hair closer together.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -(w - room) / t.size() - 0.01);
    return f;
}

// CR LF is replaced before the lone CR, or each pair would give two line breaks. Positions passed
// to lineOf and rangeOf count in this text: in "ab", CR LF, "cd" the c is at 3, not 4.
QString Label::drawnText() const
{
    QString t = caption_;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    return t;
}

// Finds the rectangle of the drawn row that holds the character at pos. A position on a line break
// or past the end belongs to no row and gives nothing. The heights added for the lines passed over
// must stay equal to those in paintEvent, or the rectangle drifts from the text.
std::optional<QRectF> Label::lineOf(int pos) const
{
    const QRect area = textArea();
    const QFont base = font().toQFont();
    const QFontMetricsF fm(base);
    const double lineHeight = fm.height() + std::max(0.0, fm.leading());
    const int flags = Qt::AlignTop | Qt::AlignLeft;
    double y = area.top();
    int offset = 0;
    // The same walk as paintEvent's: a line that fits stays whole, a longer one wraps.
    for (const QString& line : drawnText().split('\n')) {
        const int local = pos - offset;
        if (local >= 0 && local < line.size()) {
            if (const std::optional<QFont> one = oneLineFont(line))
                return QRectF(area.left(), y, QFontMetricsF(*one).horizontalAdvance(trimmedRight(line)), lineHeight);
            QTextLayout layout(line, base);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            double ly = 0;
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(area.width());
                l.setPosition(QPointF(0, ly));
                ly += l.height();
            }
            layout.endLayout();
            // One typed line may fill several rows, so the row is looked up by the position within
            // the line, and its y is added to the top of that line.
            const QTextLine l = layout.lineForTextPosition(local);
            if (!l.isValid())
                return std::nullopt;
            return QRectF(area.left(), y + l.y(), l.naturalTextWidth(), l.height());
        }
        if (oneLineFont(line))
            y += lineHeight;
        else
            y += std::max(lineHeight,
                          fm.boundingRect(QRectF(area.left(), y, area.width(), 1e6), flags | Qt::TextWordWrap, line).height());
        offset += int(line.size()) + 1;
    }
    return std::nullopt;
}

// The rectangle around length characters from pos, within one drawn row. The range is cut at the
// end of its line and, where the line wraps, at the end of the first row: in "ab", break, "cd",
// position 3 with length 10 covers just "cd". A negative length counts as 0 and gives an empty
// width.
std::optional<QRectF> Label::rangeOf(int pos, int length) const
{
    const QRect area = textArea();
    const QFont base = font().toQFont();
    const QFontMetricsF fm(base);
    const double lineHeight = fm.height() + std::max(0.0, fm.leading());
    const Qt::Alignment horizontal = align_ == 1 ? Qt::AlignRight : align_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    double y = area.top();
    int offset = 0;
    // The same walk as paintEvent's: a line that fits stays whole, a longer one wraps.
    for (const QString& line : drawnText().split('\n')) {
        const int local = pos - offset;
        if (local >= 0 && local < line.size()) {
            const int end = std::min<int>(int(line.size()), local + std::max(0, length));
            if (const std::optional<QFont> one = oneLineFont(line)) {
                const QFontMetricsF m(*one);
                const double room = area.width(), used = m.horizontalAdvance(trimmedRight(line));
                // Where a whole line begins under its alignment: with 100 pixels of room and 60
                // used, a right-aligned line starts at 40 and a centred one at 20.
                const double start = horizontal == Qt::AlignLeft    ? 0
                                     : horizontal == Qt::AlignRight ? room - used
                                                                    : (room - used) / 2;
                const double x = area.left() + start + m.horizontalAdvance(line.left(local));
                return QRectF(x, y, m.horizontalAdvance(line.mid(local, end - local)), lineHeight);
            }
            QTextLayout layout(line, base);
            QTextOption option(horizontal);
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            double ly = 0;
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                l.setLineWidth(area.width());
                l.setPosition(QPointF(0, ly));
                ly += l.height();
            }
            layout.endLayout();
            const QTextLine l = layout.lineForTextPosition(local);
            if (!l.isValid())
                return std::nullopt;
            // The alignment was given to the layout, so these x values already contain it and need
            // only the area's left edge.
            const double x1 = l.cursorToX(local), x2 = l.cursorToX(std::min(end, l.textStart() + l.textLength()));
            return QRectF(area.left() + x1, y + l.y(), x2 - x1, l.height());
        }
        if (oneLineFont(line))
            y += lineHeight;
        else
            y += std::max(lineHeight, fm.boundingRect(QRectF(area.left(), y, area.width(), 1e6),
                                                      Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, line)
                                          .height());
        offset += int(line.size()) + 1;
    }
    return std::nullopt;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backStyle_ == 1)
        p.fillRect(rect(), toQColor(backColor()));
    if (borderStyle() == 1) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(toQColor(foreColor()));
    const QFont base = font().toQFont();
    p.setFont(base);
    // CR LF breaks lines; blanks are kept as typed.
    QString t = caption_;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    int flags = Qt::AlignTop | (align_ == 1 ? Qt::AlignRight : align_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    if (mnemonic_)
        flags |= Qt::TextShowMnemonic;
    const QRect area = textArea();
    // Without wrapping, an auto-sized label was measured for this very text, so no line needs
    // fitting and the whole is drawn in one call.
    if (autoSize_ && !wrap_) {
        p.drawText(area, flags, t);
        return;
    }
    // Line by line: a line that fits stays whole, a longer one wraps.
    const QFontMetricsF fm(base);
    const double lineHeight = fm.height() + std::max(0.0, fm.leading());
    double y = area.top();
    for (const QString& line : t.split('\n')) {
        // QRect::bottom() is the last pixel inside, hence the + 1 to get the true height left.
        // Lines that start below the label get a height of 0 and not a negative one.
        const QRectF rest(area.left(), y, area.width(), std::max(0.0, area.bottom() + 1 - y));
        if (const std::optional<QFont> one = oneLineFont(line)) {
            p.setFont(*one);
            p.drawText(rest, flags, line);
            y += lineHeight;
            continue;
        }
        p.setFont(base);
        // Measured in a box of practically unlimited height, so that the full height of the
        // wrapped line is known even when the label is too low to show it all.
        const QRectF used = fm.boundingRect(QRectF(area.left(), y, area.width(), 1e6), flags | Qt::TextWordWrap, line);
        p.drawText(rest, flags | Qt::TextWordWrap, line);
        y += std::max(lineHeight, used.height());
    }
}

QRect Label::textArea() const
{
    // The text starts at the label's edge, as the design placed it; only a border takes room.
    return borderStyle() == 1 ? rect().adjusted(1, 1, -1, -1) : rect();
}

// --- Image ---

Image::Image(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i) {}

// Without stretching the control takes the picture's own size, so stretch must be set before the
// picture where the design's size is to stay. An empty name, or a picture without a size, leaves
// the control as it is.
void Image::setPicture(const QString& p)
{
    picture_ = p;
    held_ = heldPictureData(p);
    if (!stretch_ && !p.isEmpty()) {
        const QSize s = pictureSizePx(p);
        if (!s.isEmpty())
            move(left(), top(), twips(s.width()), twips(s.height()));
    }
    update();
}
void Image::setStretch(bool on)
{
    stretch_ = on;
    update();
}
void Image::setBorderStyle(int s)
{
    Control::setBorderStyle(s);
}
void Image::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // paintPicture gets only the picture's name, so the data fetched in setPicture is handed back
    // under that name before it is called.
    if (!held_.isEmpty())
        holdPictureData(picture_, held_);
    paintPicture(p, picture_, rect(), stretch_, this);
    if (borderStyle() == 1) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// --- Shape ---

Shape::Shape(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    // Clicks and moves go through the shape to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
void Shape::setShape(int s)
{
    shape_ = s;
    update();
}
void Shape::setBorderColor(quint32 c)
{
    borderColor_ = c;
    update();
}
void Shape::setBorderWidth(int w)
{
    borderWidth_ = w;
    update();
}
void Shape::setFillColor(quint32 c)
{
    fillColor_ = c;
    update();
}
void Shape::setFillStyle(int s)
{
    fillStyle_ = s;
    update();
}
void Shape::setBackStyle(int s)
{
    backStyle_ = s;
    update();
}
void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its outline, so the outline moves in by half the width: a border of 4
    // pixels moves it by 2 on every side, and the line is not cut off at the widget's edge.
    QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0, -borderWidth_ / 2.0);
    // Square, circle and rounded square use the shorter side, centred: with no border, a box of 80
    // by 40 holds a circle 40 across, 20 from each end.
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    // A solid fill (style 0) wins over the background; an opaque background (back style 1) shows
    // only when the fill is not solid, and otherwise what lies behind stays visible.
    QBrush brush = fillStyle_ == 0 ? QBrush(toQColor(fillColor_))
                   : backStyle_ == 1 ? QBrush(toQColor(backColor()))
                                     : QBrush(Qt::NoBrush);
    p.setBrush(brush);
    // Qt draws a pen of width 0 as a line one pixel thick, so no border needs NoPen.
    p.setPen(borderWidth_ > 0 ? QPen(toQColor(borderColor_), borderWidth_) : QPen(Qt::NoPen));
    if (shape_ == 2 || shape_ == 3)
        p.drawEllipse(r);
    else if (shape_ == 4 || shape_ == 5)
        p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
    else
        p.drawRect(r);
}

// --- Line ---

Line::Line(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
// The points are in the container's twips and may come in any order. The widget is the box around
// them plus a margin, without which a level or upright line would have no height or width and
// thick ends would be cut. From x 300 to 100 the left edge is 100 less the margin and the width
// 200 plus two margins.
void Line::setPoints(int x1, int y1, int x2, int y2)
{
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    const int pad = std::max(1, bw_) * TwipsPerPixel;
    move(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad, std::abs(y2 - y1) + 2 * pad);
}
void Line::setBorderColor(quint32 c)
{
    color_ = c;
    update();
}
void Line::setBorderWidth(int w)
{
    bw_ = w;
    // The margin depends on the width, so the box is worked out anew.
    setPoints(x1_, y1_, x2_, y2_);
}
void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(toQColor(color_), bw_));
    // The stored points are relative to the container, while painting starts at this widget's
    // corner; the difference is taken in pixels.
    const QPointF o(px(left()), px(top()));
    p.drawLine(QPointF(px(x1_), px(y1_)) - o, QPointF(px(x2_), px(y2_)) - o);
}

// --- Frame ---

Frame::Frame(Form* f, QWidget* c, const QString& n, int i) : Container(f, c, n, i), area_(new QWidget(this))
{
    setBorderStyle(1);
}
void Frame::setCaption(const QString& s)
{
    caption_ = s;
    update();
}
// The area for the frame's controls covers the whole frame, caption and border included, so their
// positions count from the frame's corner. Being a plain widget it paints nothing, and the frame
// shows through.
void Frame::resizeEvent(QResizeEvent*) { area_->setGeometry(rect()); }
void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor()));
    if (borderStyle() == 1) {
        p.setPen(QColor(160, 160, 160));
        // The box starts 6 pixels down so that the caption sits across its top line; the caption's
        // background is then painted over the line to open a gap.
        p.drawRect(rect().adjusted(0, 6, -1, -1));
    }
    if (!caption_.isEmpty()) {
        p.setFont(font().toQFont());
        QFontMetrics fm(p.font());
        QRect tr(8, 0, fm.horizontalAdvance(caption_) + 6, fm.height());
        p.fillRect(tr, toQColor(backColor()));
        p.setPen(toQColor(foreColor()));
        p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }
}

// --- PictureBox ---

PictureBox::PictureBox(Form* f, QWidget* c, const QString& n, int i) : Container(f, c, n, i)
{
    setBorderStyle(1);
    canvas_.changed = [this] { update(); };
}
void PictureBox::setPicture(const QString& p)
{
    picture_ = p;
    update();
}
void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor()));
    paintPicture(p, picture_, rect(), false, this);
    // The order makes the layers: background, picture, what the program drew, and the border on
    // top.
    canvas_.paint(p);
    if (borderStyle() == 1) {
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// --- CommandButton ---

CommandButton::CommandButton(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), button_(new QPushButton(this))
{
    forwardMouse(button_);
    // A focused button answers Return as a click, as it does Space.
    button_->setAutoDefault(true);
    // A click by mouse or keyboard arrives through the button's own signal, so Click is fired from
    // here and needs nothing from the release in eventFilter.
    QObject::connect(button_, &QPushButton::clicked, this, [this] { dispatch([this] { fire(onClick); }); });
}
void CommandButton::setCaption(const QString& s)
{
    caption_ = s;
    refresh();
}
void CommandButton::setStyle(int s)
{
    style_ = s;
    refresh();
}
void CommandButton::setPicture(const QString& p)
{
    picture_ = p;
    refresh();
}
// The base writes the colour to roles a push button does not take its face from; refresh sets the
// Button roles, and only for style 1.
void CommandButton::setBackColor(quint32 c)
{
    Control::setBackColor(c);
    refresh();
}
void CommandButton::setForeColor(quint32 c)
{
    Control::setForeColor(c);
    refresh();
}
void CommandButton::refresh()
{
    button_->setText(caption_);
    if (style_ == 1) {
        QPalette pal = button_->palette();
        pal.setColor(QPalette::Button, toQColor(backColor()));
        pal.setColor(QPalette::ButtonText, toQColor(foreColor()));
        button_->setPalette(pal);
        if (!picture_.isEmpty()) {
            // A button not yet placed has no size, and an empty pixmap cannot be painted on, so 16
            // by 16 stands in.
            const QSize s = size().isEmpty() ? QSize(16, 16) : size();
            QPixmap pm(s);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            paintPicture(p, picture_, QRect(QPoint(), s), false);
            button_->setIcon(QIcon(pm));
            button_->setIconSize(pictureSizePx(picture_).boundedTo(s));
        } else {
            button_->setIcon(QIcon());
        }
    }
}
// The native button covers the whole control, so there is nothing to paint.
void CommandButton::paintEvent(QPaintEvent*) {}

// --- TextBox ---

TextBox::TextBox(Form* f, QWidget* c, const QString& n, int i, bool multiLine) : Control(f, c, n, i), multi_(multiLine)
{
    if (multi_) {
        edit_ = new QTextEdit(this);
        edit_->setAcceptRichText(false);
        forwardMouse(edit_);
        // textChanged also comes when the program sets the text or its format, so settingText_
        // holds it back then. The single line below uses textEdited, which setText does not emit,
        // and needs no such flag.
        QObject::connect(edit_, &QTextEdit::textChanged, this, [this] {
            if (!settingText_)
                dispatch([this] { changed(); });
        });
    } else {
        line_ = new QLineEdit(this);
        forwardMouse(line_);
        QObject::connect(line_, &QLineEdit::textEdited, this, [this] { dispatch([this] { changed(); }); });
    }
    // Comes after forwardMouse, since the colour reaches the native widget only when inner_ is
    // set.
    setBackColor(SysColor::WindowBackground);
}

// Line breaks read back as CR LF, so each counts as two characters: a, break, b has length 4.
QString TextBox::text() const
{
    if (multi_) {
        QString t = edit_->toPlainText();
        t.replace('\n', QLatin1String("\r\n"));
        return t;
    }
    return line_->text();
}

void TextBox::setText(const QString& s)
{
    QString t = s;
    if (maxLength_ > 0 && t.size() > maxLength_)
        t.truncate(maxLength_);
    // The comparison is made after cutting to the maximum length, so setting the text already
    // shown causes no Change.
    if (t == text())
        return;
    settingText_ = true;
    if (multi_) {
        QString plain = t;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        edit_->setPlainText(plain);
        // New plain text comes with the default block format, so the line height has to be applied
        // again each time.
        applyLineHeight();
    } else {
        line_->setText(t);
    }
    // The flag is lowered before Change runs, so that edits made by the handler are noticed as
    // usual.
    settingText_ = false;
    changed();
}

void TextBox::setLineHeight(int twips)
{
    lineHeight_ = twips;
    applyLineHeight();
}

// Leaves the document alone until a height has been asked for once; after that, a height of 0 must
// actively restore normal spacing. The old value of settingText_ is put back rather than false,
// because setText calls this while it is still setting the text.
void TextBox::applyLineHeight()
{
    if (!edit_ || (lineHeight_ <= 0 && !lineHeightUsed_))
        return;
    lineHeightUsed_ = true;
    const bool was = settingText_;
    settingText_ = true;
    QTextCursor c(edit_->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    if (lineHeight_ > 0)
        f.setLineHeight(px(lineHeight_), QTextBlockFormat::FixedHeight);
    else
        f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    c.mergeBlockFormat(f);
    settingText_ = was;
}

// Lines are counted from 0 by line breaks, not by wrapped rows. A negative number means the first
// line, one past the end does nothing, and a line close to the end may not reach the top because
// the scroll bar stops first.
void TextBox::scrollToLine(int line)
{
    if (!edit_)
        return;
    const QTextBlock b = edit_->document()->findBlockByNumber(std::max(line, 0));
    if (!b.isValid())
        return;
    const int y = int(edit_->document()->documentLayout()->blockBoundingRect(b).top());
    edit_->verticalScrollBar()->setValue(std::min(y, edit_->verticalScrollBar()->maximum()));
}

int TextBox::firstShownLine() const
{
    if (!edit_)
        return 0;
    return edit_->cursorForPosition(QPoint(1, 1)).blockNumber();
}

void TextBox::changed()
{
    last_ = text();
    fire(onChange);
}

// On a single line the text goes in whole or not at all: with a maximum of 10 and 8 characters
// present, inserting 3 does nothing. The multi-line editor reports Change through its textChanged
// signal, which is why that branch does not call changed().
void TextBox::insertText(const QString& s)
{
    if (locked_)
        return;
    if (multi_) {
        edit_->insertPlainText(s);
        return;
    }
    if (maxLength_ > 0 && line_->text().size() + s.size() > maxLength_)
        return;
    const QString before = line_->text();
    {
        const QSignalBlocker quiet(line_); // Change is fired here, once
        line_->insert(s);
    }
    if (line_->text() != before)
        changed();
}

// KeyPress may cancel the character with 0 or replace it, and the rest works with the replaced
// one. It runs even when the box is locked; only the editing is held back. Return breaks a line in
// a multi-line box and enters nothing in a single one.
void TextBox::userType(QChar c)
{
    if (!enabled())
        return;
    int ascii = c.unicode();
    if (onKeyPress) {
        onKeyPress(ascii);
        if (ascii == 0)
            return;
    }
    if (ascii == Key::Back) {
        if (locked_)
            return;
        if (multi_) {
            edit_->textCursor().deletePreviousChar();
        } else {
            const QString before = line_->text();
            {
                const QSignalBlocker quiet(line_);
                line_->backspace();
            }
            // Backspace at the start of the line removes nothing and so causes no Change.
            if (line_->text() != before)
                changed();
        }
        return;
    }
    if (ascii == Key::Return) {
        if (multi_ && !locked_)
            edit_->insertPlainText(QStringLiteral("\n"));
        return;
    }
    insertText(QString(QChar(ascii)));
}

// Return and Back have a character of their own and go on through userType, so KeyPress runs for
// them too and the editing is done there.
bool TextBox::userKey(int keyCode, int shift)
{
    if (!enabled())
        return false;
    int k = keyCode;
    if (onKeyDown)
        onKeyDown(k, shift);
    if (k == 0)
        return false;
    if (k == Key::Return || k == Key::Back) {
        userType(QChar(k));
        return true;
    }
    if (k == Key::Delete && !locked_ && line_) {
        const QString before = line_->text();
        {
            const QSignalBlocker quiet(line_);
            line_->del();
        }
        if (line_->text() != before)
            changed();
    }
    return true;
}

void TextBox::setLocked(bool on)
{
    locked_ = on;
    if (line_)
        line_->setReadOnly(on);
    if (edit_)
        edit_->setReadOnly(on);
}
void TextBox::setMaxLength(int n)
{
    maxLength_ = n;
    // A length of 0 means no limit in the design, while QLineEdit would then accept nothing, so
    // its own default of 32767 is used.
    if (line_)
        line_->setMaxLength(n > 0 ? n : 32767);
}
int TextBox::selStart() const { return line_ ? line_->cursorPosition() : edit_->textCursor().selectionStart(); }
void TextBox::setSelStart(int i)
{
    if (line_)
        line_->setCursorPosition(i);
    else {
        auto c = edit_->textCursor();
        c.setPosition(i);
        edit_->setTextCursor(c);
    }
}
int TextBox::selLength() const
{
    return line_ ? int(line_->selectedText().size()) : int(edit_->textCursor().selectedText().size());
}
// The selection runs from the cursor, so the start must be set before the length.
void TextBox::setSelLength(int n)
{
    if (line_)
        line_->setSelection(line_->cursorPosition(), n);
    else {
        auto c = edit_->textCursor();
        c.setPosition(c.position() + n, QTextCursor::KeepAnchor);
        edit_->setTextCursor(c);
    }
}
void TextBox::setPasswordChar(const QString& c)
{
    password_ = c;
    if (line_)
        line_->setEchoMode(c.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}
void TextBox::setAlignment(int a)
{
    const Qt::Alignment al = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    if (line_)
        line_->setAlignment(al | Qt::AlignVCenter);
    else
        edit_->setAlignment(al);
}
void TextBox::setScrollBars(int s)
{
    if (!edit_)
        return;
    // Bit 1 is the horizontal bar and bit 2 the vertical one, so 3 shows both. With a horizontal
    // bar the lines are not wrapped, as wrapped lines would leave it nothing to scroll.
    edit_->setVerticalScrollBarPolicy(s & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(s & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit_->setLineWrapMode(s & 1 ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}
void TextBox::setBorderStyle(int s)
{
    Control::setBorderStyle(s);
    if (line_)
        line_->setFrame(s != 0);
    if (edit_)
        edit_->setFrameShape(s ? QFrame::StyledPanel : QFrame::NoFrame);
}

// --- CheckBox ---

namespace {
// The whole control answers the mouse, not only the mark and its text.
template <class B>
class WholeButton : public B {
public:
    using B::B;

protected:
    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
};
} // namespace

CheckBox::CheckBox(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), box_(new WholeButton<QCheckBox>(this))
{
    forwardMouse(box_);
    box_->setAutoFillBackground(true);
    QObject::connect(box_, &QCheckBox::clicked, this, [this] {
        // Qt has already moved its own mark by now, and may step through the grey state too; the
        // new value is taken from value_ instead, so 0 and 2 go to 1, and 1 goes to 0, and
        // setValue then corrects the mark.
        dispatch([this] { setValue(value_ == 1 ? 0 : 1); });
    });
}
void CheckBox::setCaption(const QString& s)
{
    caption_ = s;
    box_->setText(s);
}
// Click runs on a change of value whether the user or the program made it. The mark is set before
// the comparison, because after a native click it may differ from value_ even when the value
// stays.
void CheckBox::setValue(int v)
{
    const QSignalBlocker block(box_);
    box_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (v == value_)
        return;
    value_ = v;
    fire(onClick);
}
void CheckBox::userClick()
{
    if (enabled() && visible())
        setValue(value_ == 1 ? 0 : 1);
}

// --- OptionButton ---

OptionButton::OptionButton(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), radio_(new WholeButton<QRadioButton>(this))
{
    // Qt's own grouping goes by the parent widget, and each radio button here is the only one
    // inside its control; setValue does the grouping among the controls.
    radio_->setAutoExclusive(false);
    radio_->setAutoFillBackground(true);
    forwardMouse(radio_);
    QObject::connect(radio_, &QRadioButton::clicked, this, [this] { dispatch([this] { setValue(true); }); });
}
void OptionButton::setCaption(const QString& s)
{
    caption_ = s;
    radio_->setText(s);
}
void OptionButton::setValue(bool on)
{
    {
        const QSignalBlocker block(radio_);
        // With Qt's grouping off, a click on a marked button unmarks it; setting it again puts the
        // mark back.
        radio_->setChecked(on);
    }
    // Clearing a button fires no Click and marks no other, so a group may end up with none chosen.
    if (!on) {
        value_ = false;
        return;
    }
    // Exclusive within the container; clearing the others fires nothing.
    if (QWidget* p = parentWidget())
        for (QObject* o : p->children())
            if (auto* other = dynamic_cast<OptionButton*>(o); other && other != this && other->value_) {
                // Written straight to the fields and not through setValue, under a blocker; only
                // the button being chosen fires Click.
                other->value_ = false;
                const QSignalBlocker b(other->radio_);
                other->radio_->setChecked(false);
            }
    value_ = true;
    fire(onClick);
}
void OptionButton::userClick()
{
    if (enabled() && visible())
        setValue(true);
}

// --- ComboBox ---

ComboBox::ComboBox(Form* f, QWidget* c, const QString& n, int i, int style) : ListControl(f, c, n, i), style_(style)
{
    // Style 1 shows its list all the time, built from an edit line and a list in one box; the
    // other styles use a QComboBox, editable only for style 0. The methods below tell the two
    // apart by whether list_ or edit_ is set.
    if (style_ == 1) {
        auto* box = new QWidget(this);
        edit_ = new QLineEdit(box);
        list_ = new QListWidget(box);
        forwardMouse(box);
        watch(edit_); // the keys arrive in the edit line
        QObject::connect(edit_, &QLineEdit::textEdited, this, [this] { dispatch([this] { changed(); }); });
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            // The list reports a new row also when the program changes it, so quiet_ holds that
            // back. The drop-down's activated signal comes only from the user and needs no such
            // test.
            if (quiet_)
                return;
            dispatch([this, row] { userSelect(row); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { dispatch([this] { fire(onDblClick); }); });
    } else {
        combo_ = new QComboBox(this);
        combo_->setEditable(style_ == 0);
        forwardMouse(combo_);
        if (combo_->lineEdit())
            QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                             [this] { dispatch([this] { changed(); }); });
        QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), this,
                         [this](int row) { dispatch([this, row] { userSelect(row); }); });
    }
}

QString ComboBox::text() const
{
    if (edit_)
        return edit_->text();
    return combo_->currentText();
}

void ComboBox::setText(const QString& s)
{
    if (s == text())
        return;
    quiet_ = true;
    if (edit_)
        edit_->setText(s);
    else if (combo_->isEditable())
        combo_->setEditText(s);
    else {
        // A list that cannot be typed into accepts only a text it contains, in the same case.
        // quiet_ must be lowered before the throw, or later choices in the list would go unheard.
        const int i = combo_->findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i < 0) {
            quiet_ = false;
            throw Failure("Il testo non è nell'elenco.");
        }
        combo_->setCurrentIndex(i);
    }
    quiet_ = false;
    changed();
}

void ComboBox::changed()
{
    last_ = text();
    fire(onChange);
}

void ComboBox::addItem(const QString& s, int at)
{
    quiet_ = true;
    if (list_)
        at < 0 ? list_->addItem(s) : list_->insertItem(at, s);
    else {
        // Adding to a QComboBox can select the new item and overwrite what was typed. The typed
        // text is therefore kept and put back, and a plain list that gets its first item is set to
        // no choice again.
        const QString keep = combo_->isEditable() ? combo_->currentText() : QString();
        at < 0 ? combo_->addItem(s) : combo_->insertItem(at, s);
        if (combo_->isEditable()) {
            combo_->setCurrentIndex(-1);
            combo_->setEditText(keep);
        } else if (combo_->count() == 1) {
            combo_->setCurrentIndex(-1);
        }
    }
    quiet_ = false;
}
void ComboBox::removeItem(int i)
{
    quiet_ = true;
    // takeItem gives up ownership of the item, so it has to be deleted here.
    if (list_)
        delete list_->takeItem(i);
    else
        combo_->removeItem(i);
    quiet_ = false;
}
void ComboBox::clear()
{
    quiet_ = true;
    if (list_) {
        list_->clear();
        edit_->clear();
    } else
        combo_->clear();
    quiet_ = false;
}
int ComboBox::listCount() const { return list_ ? list_->count() : combo_->count(); }
QString ComboBox::list(int i) const
{
    if (i < 0 || i >= listCount())
        return {};
    return list_ ? list_->item(i)->text() : combo_->itemText(i);
}
int ComboBox::listIndex() const
{
    if (list_)
        return list_->currentRow();
    return combo_->currentIndex();
}
// An index of -1 clears the choice and fires nothing; from 0 up Click runs even when the program
// sets it. Anything else throws, so the list must be filled before its index is set.
void ComboBox::setListIndex(int i)
{
    if (i < -1 || i >= listCount())
        throw Failure("Indice dell'elenco non valido.");
    quiet_ = true;
    if (list_) {
        list_->setCurrentRow(i);
        edit_->setText(i >= 0 ? list_->item(i)->text() : QString());
    } else
        combo_->setCurrentIndex(i);
    quiet_ = false;
    if (i >= 0)
        fire(onClick);
}
void ComboBox::userSelect(int i)
{
    if (i < 0 || i >= listCount())
        return;
    // Read before setListIndex, which rewrites the edit line of style 1; otherwise the change
    // could not be seen. Click runs first, then Change.
    const QString before = text();
    setListIndex(i);
    if (text() != before)
        fire(onChange);
}
void ComboBox::userType(QChar c)
{
    int ascii = c.unicode();
    if (onKeyPress) {
        onKeyPress(ascii);
        if (ascii == 0)
            return;
    }
    // A list that cannot be typed into has no edit line: KeyPress has run, and nothing is entered.
    QLineEdit* le = edit_ ? edit_ : combo_->lineEdit();
    if (!le || ascii == Key::Return)
        return;
    {
        const QSignalBlocker quiet(le);
        if (ascii == Key::Back)
            le->backspace();
        else
            le->insert(QString(QChar(ascii)));
    }
    changed();
}
bool ComboBox::userKey(int keyCode, int shift)
{
    int k = keyCode;
    if (onKeyDown)
        onKeyDown(k, shift);
    if (k == 0)
        return false;
    if (k == Key::Return || k == Key::Back)
        userType(QChar(k));
    return true;
}

// --- ListBox ---

ListBox::ListBox(Form* f, QWidget* c, const QString& n, int i) : ListControl(f, c, n, i), list_(new QListWidget(this))
{
    forwardMouse(list_);
    QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (quiet_)
            return;
        dispatch([this, row] { userSelect(row); });
    });
    QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { dispatch([this] { fire(onDblClick); }); });
    setBackColor(SysColor::WindowBackground);
}
QString ListBox::text() const
{
    const int i = list_->currentRow();
    return i >= 0 ? list_->item(i)->text() : QString();
}
void ListBox::addItem(const QString& s, int at)
{
    // Adding or removing items can move the current row, which the list would report as if the
    // user had chosen it; the flag keeps Click from running.
    quiet_ = true;
    at < 0 ? list_->addItem(s) : list_->insertItem(at, s);
    quiet_ = false;
}
void ListBox::removeItem(int i)
{
    quiet_ = true;
    delete list_->takeItem(i);
    quiet_ = false;
}
void ListBox::clear()
{
    quiet_ = true;
    list_->clear();
    quiet_ = false;
}
int ListBox::listCount() const { return list_->count(); }
QString ListBox::list(int i) const { return i >= 0 && i < list_->count() ? list_->item(i)->text() : QString(); }
int ListBox::listIndex() const { return list_->currentRow(); }
void ListBox::setListIndex(int i)
{
    if (i < -1 || i >= listCount())
        throw Failure("Indice dell'elenco non valido.");
    quiet_ = true;
    list_->setCurrentRow(i);
    quiet_ = false;
    if (i >= 0)
        fire(onClick);
}
void ListBox::setSorted(bool on) { list_->setSortingEnabled(on); }
// A choice by the user takes the same path as one by the program, so Click is fired in one place.
// The row is already current when the signal comes, so setting it again raises no second signal.
void ListBox::userSelect(int i)
{
    if (i >= 0 && i < listCount())
        setListIndex(i);
}

// --- HScrollBar ---

HScrollBar::HScrollBar(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), bar_(new QScrollBar(Qt::Horizontal, this))
{
    forwardMouse(bar_);
    bar_->setRange(0, 32767);
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] {
        if (!quiet_)
            dispatch([this] { fire(onChange); });
    });
    QObject::connect(bar_, &QScrollBar::sliderMoved, this, [this] { dispatch([this] { fire(onScroll); }); });
}
int HScrollBar::min() const { return bar_->minimum(); }
void HScrollBar::setVertical(bool on) { bar_->setOrientation(on ? Qt::Vertical : Qt::Horizontal); }
int HScrollBar::max() const { return bar_->maximum(); }
// A value outside the new range is moved to the nearest end without a Change: 50 becomes 20 when
// the range shrinks to 0 to 20.
void HScrollBar::setRange(int mn, int mx)
{
    quiet_ = true;
    bar_->setRange(mn, mx);
    quiet_ = false;
}
int HScrollBar::value() const { return bar_->value(); }
// Throws for a value out of range, where the native bar would silently use the nearest end, so the
// range must be set first. Setting the present value fires nothing, and a real change fires Change
// once, from here.
void HScrollBar::setValue(int v)
{
    if (v < bar_->minimum() || v > bar_->maximum())
        throw Failure("Valore della barra di scorrimento non valido.");
    if (v == bar_->value())
        return;
    quiet_ = true;
    bar_->setValue(v);
    quiet_ = false;
    fire(onChange);
}
void HScrollBar::setSmallChange(int v) { bar_->setSingleStep(v); }
void HScrollBar::setLargeChange(int v) { bar_->setPageStep(v); }

} // namespace vt
