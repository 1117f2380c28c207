/*
 * Wraps Qt's buttons and scroll bar in Control classes that hold the program's own state and raise
 * its events, and paints a captioned frame. A user's action arrives as a Qt signal, passes through
 * dispatch and ends in fire, for check boxes and option buttons by way of setValue. Assigning a
 * value from code can fire the same event, so setters silence the inner widget, by a signal
 * blocker or the quiet_ flag, to keep one change from being reported twice.
 */
#include "button_controls.h"
#include "pictures.h"
#include "services.h"
#include "trap.h"
#include <QCheckBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vt {

// Hands on the keyboard focus of a button that is hidden or lies under others. If covered is
// hidden, whenHidden gets the focus when it is visible. Otherwise focus moves only if covered
// holds it, to the first visible button in the order of over.
void passKeysOfCovered(CommandButton* covered, CommandButton* whenHidden, std::initializer_list<CommandButton*> over)
{
    Trap ignored;
    if (!covered->visible()) {
        if (whenHidden->visible())
            ignored([whenHidden] { whenHidden->giveFocus(); });
        return;
    }
    // The widget holding the focus may be the QPushButton inside covered, hence the ancestor test.
    // A window with no focus widget also ends here.
    QWidget* held = covered->window() ? covered->window()->focusWidget() : nullptr;
    if (held != covered && !covered->isAncestorOf(held))
        return;
    for (CommandButton* b : over)
        if (b->visible()) {
            ignored([b] { b->giveFocus(); });
            return;
        }
}

// --- CommandButton ---

CommandButton::CommandButton(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), button_(new QPushButton(this))
{
    forwardMouse(button_);
    // A focused button answers Return as a click, as it does Space.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, this, [this] { dispatch([this] { fire(onClick); }); });
}
bool CommandButton::userKey(int keyCode, int shift)
{
    // When the base class returns false, the key causes no click.
    if (!Control::userKey(keyCode, shift))
        return false;
    if (keyCode == Key::Return || keyCode == Key::Space)
        userClick();
    return true;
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
    // Colours and picture reach the button only in style 1. In another style the setters just
    // store them, and a later refresh in style 1 applies them.
    if (style_ == 1) {
        QPalette pal = button_->palette();
        pal.setColor(QPalette::Button, toQColor(backColor()));
        pal.setColor(QPalette::ButtonText, toQColor(foreColor()));
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, drawnForeColor());
        button_->setPalette(pal);
        if (!picture_.isEmpty()) {
            // A pixmap of empty size cannot be painted on, so a control without a size yet gets a
            // 16 by 16 one.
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
// Left empty because the child QPushButton does the drawing.
void CommandButton::paintEvent(QPaintEvent*) {}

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
void Frame::resizeEvent(QResizeEvent*) { area_->setGeometry(rect()); }
void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(backColor()));
    if (borderStyle() == 1) {
        p.setPen(QColor(160, 160, 160));
        // The top edge sits 6 pixels down, so that it runs behind the caption. The -1s keep the
        // one-pixel line inside: a 200 by 100 frame has its edges at x 0 and 199, y 6 and 99.
        p.drawRect(rect().adjusted(0, 6, -1, -1));
    }
    if (!caption_.isEmpty()) {
        p.setFont(font().toQFont());
        QFontMetrics fm(p.font());
        QRect tr(8, 0, fm.horizontalAdvance(caption_) + 6, fm.height());
        // Painting the back colour first breaks the border line behind the caption. The 6 extra
        // pixels leave about 3 on each side of the centred text.
        p.fillRect(tr, toQColor(backColor()));
        p.setPen(drawnForeColor());
        p.drawText(tr, Qt::AlignCenter | Qt::TextShowMnemonic, caption_);
    }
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
    // A button paints its Button role; this one's back is the control's back colour.
    box_->setBackgroundRole(QPalette::Window);
    box_->setAutoFillBackground(true);
    QObject::connect(box_, &QCheckBox::clicked, this, [this] {
        // The new value comes from value_, not from the mark Qt has already toggled: 0 and 2
        // become 1, and 1 becomes 0.
        dispatch([this] { setValue(value_ == 1 ? 0 : 1); });
    });
}
void CheckBox::setCaption(const QString& s)
{
    caption_ = s;
    box_->setText(s);
}
void CheckBox::setValue(int v)
{
    // The mark is written before the equality test, so it matches v even when the value stays the
    // same and nothing fires.
    const QSignalBlocker block(box_);
    box_->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    if (v == value_)
        return;
    // Stored before firing, so that a handler reads the new value and assigning it again there
    // ends at the test above.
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
    // setValue does the excluding. Qt's own would clear the other radios' marks without updating
    // their value_.
    radio_->setAutoExclusive(false);
    // A button paints its Button role; this one's back is the control's back colour.
    radio_->setBackgroundRole(QPalette::Window);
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
        // With auto-exclusion off, a click on a chosen radio unticks it; writing the mark back
        // here keeps it chosen.
        const QSignalBlocker block(radio_);
        radio_->setChecked(on);
    }
    if (!on) {
        value_ = false;
        return;
    }
    // Exclusive within the container; clearing the others fires nothing.
    if (QWidget* p = parentWidget())
        for (QObject* o : p->children())
            if (auto* other = dynamic_cast<OptionButton*>(o); other && other != this && other->value_) {
                other->value_ = false;
                const QSignalBlocker b(other->radio_);
                other->radio_->setChecked(false);
            }
    // Unlike the check box, there is no test for an unchanged value: choosing the chosen button
    // again fires onClick again.
    value_ = true;
    fire(onClick);
}
void OptionButton::userClick()
{
    if (enabled() && visible())
        setValue(true);
}

// --- HScrollBar ---

namespace {
// A scroll bar that Left moves towards Min and Right towards Max, as Up and
// Down do: the toolkit's bar, made for the mouse, turns Left and Right round.
class KeyedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Left && e->key() != Qt::Key_Right) {
            QScrollBar::keyPressEvent(e);
            return;
        }
        // Stepping through triggerAction keeps the single step and the range limits, and reports
        // the change through valueChanged.
        triggerAction(e->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        e->accept();
    }
    // A bar that holds the keys shows it, as the other controls do: a dotted
    // rectangle inside its thumb (the whole bar when it has no thumb).
    void paintEvent(QPaintEvent* e) override
    {
        QScrollBar::paintEvent(e);
        if (!hasFocus())
            return;
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        QRect r = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
        if (r.width() < 6 || r.height() < 6)
            r = rect();
        // Leaves 2 pixels free all round: on a thumb 20 pixels wide the dotted lines fall at 2 and
        // 17.
        r.adjust(2, 2, -3, -3);
        QPainter p(this);
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
};
} // namespace

HScrollBar::HScrollBar(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), bar_(new KeyedScrollBar(Qt::Horizontal, this))
{
    // A scroll bar takes the keys, by Tab or a click, as the other controls a
    // hand uses do.
    bar_->setFocusPolicy(Qt::StrongFocus);
    forwardMouse(bar_);
    bar_->setRange(0, 32767);
    QObject::connect(bar_, &QScrollBar::valueChanged, this, [this] {
        if (!quiet_)
            dispatch([this] { fire(onChange); });
    });
    // With Qt's default tracking, a drag raises onChange as well as onScroll.
    QObject::connect(bar_, &QScrollBar::sliderMoved, this, [this] { dispatch([this] { fire(onScroll); }); });
}
int HScrollBar::min() const { return bar_->minimum(); }
void HScrollBar::setVertical(bool on) { bar_->setOrientation(on ? Qt::Vertical : Qt::Horizontal); }
int HScrollBar::max() const { return bar_->maximum(); }
void HScrollBar::setRange(int mn, int mx)
{
    // Qt moves a value that falls outside the new range, and quiet_ keeps that from raising
    // onChange. With the value at 8, a range of 0 to 5 silently leaves 5.
    quiet_ = true;
    bar_->setRange(mn, mx);
    quiet_ = false;
}
int HScrollBar::value() const { return bar_->value(); }
void HScrollBar::setValue(int v)
{
    // Checked here because QScrollBar would clamp the value without a word instead of failing.
    if (v < bar_->minimum() || v > bar_->maximum())
        throw Failure("Valore della barra di scorrimento non valido.");
    if (v == bar_->value())
        return;
    // The inner signal is muted and onChange fired directly below, once, after bar_ holds the new
    // value.
    quiet_ = true;
    bar_->setValue(v);
    quiet_ = false;
    fire(onChange);
}
void HScrollBar::setSmallChange(int v) { bar_->setSingleStep(v); }
// The page step also sets the thumb's length relative to the range.
void HScrollBar::setLargeChange(int v) { bar_->setPageStep(v); }

} // namespace vt
