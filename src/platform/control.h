#pragma once
// The base of every control of a window, with its properties in the design's
// terms (captions, twips, 0xBBGGRR colours, border styles, pointer kinds) and
// the events the windows handle. Properties are stored values: what is set is
// read back exactly.
#include "canvas.h"
#include "units.h"
#include "variant.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

namespace vt {

class Form;

// Mouse buttons and shift keys as the events pass them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftMask { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// Key codes of the key events (letters are their capitals, digits their
// characters).
namespace Key {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32,
                     PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39,
                     Down = 40, Insert = 45, Delete = 46, F1 = 112;
}
// The design's code of a keyboard key (0 for one it has no code for), and back (Qt::Key_unknown).
int keyCodeOf(int qtKey);
int qtKeyOf(int keyCode);


class Control : public QWidget {
public:
    Control(Form* form, QWidget* container, const QString& name, int index);
    ~Control() override;

    Form& form() const { return *form_; }
    const QString& name() const { return name_; }
    int index() const { return index_; }
    QString fullName() const; // "Form1.Label2" or "Form1.Command(5)"

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { move(v, top_, width_, height_); }
    void setTop(int v) { move(left_, v, width_, height_); }
    void setWidth(int v) { move(left_, top_, v, height_); }
    void setHeight(int v) { move(left_, top_, width_, v); }
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }

    // Visible and Enabled as set (a control inside a hidden frame is still Visible).
    bool visible() const { return visible_; }
    void setVisible(bool on) override;
    // Run when the program changes Visible, so that what lies beside a
    // panel can follow its showing.
    std::function<void()> onVisibleChanged;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Whether the control keeps the keys while a view of its window lies over
    // it, its keys meaning something there (a list whose Enter opens a page
    // over it); Tab comes back to it, covered or not. Set in the window's design.
    bool keysUnderCover() const { return keysUnderCover_; }
    void setKeysUnderCover(bool on);

    QString tooltip() const { return tooltip_; }
    void setTooltip(const QString& t);

    quint32 foreColor() const { return fore_; }
    virtual void setForeColor(quint32 c);
    quint32 backColor() const { return back_; }
    virtual void setBackColor(quint32 c);

    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f);
    void setFontBold(bool b);
    void setFontSize(double s);

    // 0 none, 1 single line.
    int borderStyle() const { return border_; }
    virtual void setBorderStyle(int s);

    // 0 default, 1 arrow, 10 up arrow, 11 hourglass, 99 custom (the control's own pointer picture).
    int mousePointer() const { return pointer_; }
    void setMousePointer(int kind, const QString& pointerPicture = {});

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool on);

    Variant tag;

    void giveFocus();

    // Windowed controls (buttons, boxes, frames, picture boxes) lie above the
    // lightweight ones (labels, images, shapes, lines) of their container.
    virtual bool windowed() const { return true; }

    // Events.
    std::function<void()> onClick;
    std::function<void()> onDblClick;
    std::function<void(int button, int shift, int x, int y)> onMouseDown, onMouseMove, onMouseUp;
    std::function<void(int& keyCode, int shift)> onKeyDown, onKeyUp;
    std::function<void(int& keyAscii)> onKeyPress;
    std::function<void()> onChange;
    std::function<void()> onGotFocus, onLostFocus;

    // As the user does it (the test kit and the tour use these).
    virtual void userClick();
    void userDblClick();
    void userMouseMove(int x = 0, int y = 0);
    void userMouseDown(int button = LeftButton, int x = 0, int y = 0);
    void userMouseUp(int button = LeftButton, int x = 0, int y = 0);
    // A key pressed while the control has the focus; false when a handler cancelled it.
    virtual bool userKey(int keyCode, int shift = 0);
    // A character typed into the control.
    virtual void userType(QChar c);

    void fire(const std::function<void()>& h) const;

    // Hands what is being typed into the control (a grid's open cell) to it
    // before a command runs; false when it refuses it, the user told why.
    virtual bool settleTyping() { return true; }

    // What of its box the control draws, all when empty; every shaping of a
    // control passes here, so that while the controls over it cover it but
    // for a sliver it draws nothing (reviewSlivers).
    void setOwnMask(const QRegion& r);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent*) override {}
    void forwardMouse(QWidget* inner); // route an inner widget's mouse and key events here
    void watch(QWidget* w);            // one more inner widget whose events are routed here
    bool eventFilter(QObject* o, QEvent* e) override;
    // How a double click on the inner widget reaches the design: Fire runs
    // DblClick, and only where the design has no DblClick does the widget act
    // on it (a text box selects a word); Press runs DblClick and the second
    // press is a press too (a command button is clicked again); FireOnly runs
    // DblClick and the second press is no click (an option or check button is
    // not clicked again); Own: the widget reports its own double clicks (list
    // items).
    enum class DblClickRoute { Fire, Press, FireOnly, Own };
    virtual DblClickRoute dblClickRoute() const { return DblClickRoute::Fire; }
    // Whether a click on the inner widget is the design's Click: the widget
    // takes the press and release itself (a text box places its cursor).
    virtual bool clicksOnInner() const { return false; }
    virtual void applyLook();
    // The colour the control draws its text in: its fore colour, greyed while it is disabled.
    QColor drawnForeColor() const;
    bool event(QEvent* e) override;
    QWidget* inner_ = nullptr; // the native widget of a windowed control

private:
    void passFocusOn();
    friend void reviewSlivers(QWidget* container);
    void setSliver(bool on);
    bool sliver_ = false;
    QRegion ownMask_;
    Form* form_;
    QString name_;
    int index_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true, enabled_ = true, tabStop_ = true;
    QString tooltip_;
    quint32 fore_ = SysColor::WindowText, back_ = SysColor::ButtonFace;
    FontSpec font_;
    int border_ = 0;
    int pointer_ = 0;
    QString pointerPicture_;
    int tabIndex_ = 0;
    bool keysUnderCover_ = false;
    bool afterDblClick_ = false;
    bool pressRefused_ = false; // the press found a refused cell: no click follows
    bool swallowRelease_ = false;
    std::vector<QPointer<QWidget>> watched_;
};

// A container: frames and picture boxes hold controls of their own.
class Container : public Control {
public:
    using Control::Control;
    virtual QWidget* area() { return this; }
};

// A group of controls of one kind sharing a name, reached by index.
template <class C>
class ControlArray {
public:
    C* operator()(int i) const
    {
        auto it = items_.find(i);
        return it == items_.end() ? nullptr : it->second;
    }
    void add(C* c) { items_[c->index()] = c; }
    void clear() { items_.clear(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    int count() const { return int(items_.size()); }

private:
    std::map<int, C*> items_;
};

// Every control of a loaded window (but `except`) settles what is being typed
// into it (Control::settleTyping); false when one refused it.
bool settleTypingIn(Form& form, const Control* except = nullptr);

} // namespace vt
