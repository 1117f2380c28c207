#pragma once
// The controls of a window, with their properties in the design's terms
// (captions, twips, 0xBBGGRR colours, border styles, pointer kinds) and the
// events the windows handle. Properties are stored values: what is set is
// read back exactly.
#include "canvas.h"
#include "pictures.h"
#include "units.h"
#include "variant.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLineEdit;
class QTextEdit;
class QPushButton;
class QComboBox;
class QListWidget;
class QScrollBar;
class QCheckBox;
class QRadioButton;
class QAbstractButton;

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
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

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
    // DblClick and lets the widget act on it too (a text box selects a word);
    // FireOnly runs DblClick and the second press is no click (an option or
    // check button is not clicked again); Own: the widget reports its own
    // double clicks (list items).
    enum class DblClickRoute { Fire, FireOnly, Own };
    virtual DblClickRoute dblClickRoute() const { return DblClickRoute::Fire; }
    // Whether a click on the inner widget is the design's Click: the widget
    // takes the press and release itself (a text box places its cursor).
    virtual bool clicksOnInner() const { return false; }
    virtual void applyLook();
    QWidget* inner_ = nullptr; // the native widget of a windowed control

private:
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
    bool afterDblClick_ = false;
    bool swallowRelease_ = false;
    std::vector<QPointer<QWidget>> watched_;
};

class Label : public Control {
public:
    Label(Form* f, QWidget* c, const QString& n, int i = -1);
    bool windowed() const override { return false; }
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    // 0 left, 1 right, 2 centre.
    int alignment() const { return align_; }
    void setAlignment(int a);
    // 0 transparent, 1 opaque.
    int backStyle() const { return backStyle_; }
    void setBackStyle(int s);
    bool wordWrap() const { return wrap_; }
    void setWordWrap(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // "&" marks an access key only where the design says so.
    void setUseMnemonic(bool on);
    // Where the caption is drawn, in pixels of the label: all of it, or inside its border.
    QRect textArea() const;
    // The font a line of the caption is drawn in on one line: the label's
    // own, or a little tighter for a line a hair too wide for it; none when
    // the line is longer and wraps.
    std::optional<QFont> oneLineFont(const QString& line) const;
    // The caption as drawn, lines broken at LF only (CR LF and CR read as LF).
    QString drawnText() const;
    // The line that character `pos` of drawnText() stands on as the label
    // draws it, as wide as its text, in pixels of the label (left-aligned
    // captions). None past the text.
    std::optional<QRectF> lineOf(int pos) const;
    // Where characters `pos` to `pos + length` of drawnText() stand as the
    // label draws them, on the line of `pos`, in pixels of the label (any
    // alignment). None past the text.
    std::optional<QRectF> rangeOf(int pos, int length) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    int align_ = 0, backStyle_ = 1;
    bool wrap_ = true, autoSize_ = false, mnemonic_ = false;
};

class Image : public Control {
public:
    Image(Form* f, QWidget* c, const QString& n, int i = -1);
    bool windowed() const override { return false; }
    QString picture() const { return picture_; }
    void setPicture(const QString& p);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    void setBorderStyle(int s) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
    QByteArray held_; // the bytes of a picture held in memory, kept while shown
    bool stretch_ = false;
};

class Shape : public Control {
public:
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    Shape(Form* f, QWidget* c, const QString& n, int i = -1);
    bool windowed() const override { return false; }
    int shape() const { return shape_; }
    void setShape(int s);
    quint32 borderColor() const { return borderColor_; }
    void setBorderColor(quint32 c);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    quint32 fillColor() const { return fillColor_; }
    void setFillColor(quint32 c);
    // 0 solid, 1 transparent.
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    int backStyle() const { return backStyle_; }
    void setBackStyle(int s);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int shape_ = 0, borderWidth_ = 1, fillStyle_ = 1, backStyle_ = 0;
    quint32 borderColor_ = 0, fillColor_ = 0;
};

class Line : public Control {
public:
    Line(Form* f, QWidget* c, const QString& n, int i = -1);
    bool windowed() const override { return false; }
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }
    void setPoints(int x1, int y1, int x2, int y2);
    quint32 borderColor() const { return color_; }
    void setBorderColor(quint32 c);
    int borderWidth() const { return bw_; }
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, bw_ = 1;
    quint32 color_ = 0;
};

// A container: frames and picture boxes hold controls of their own.
class Container : public Control {
public:
    using Control::Control;
    virtual QWidget* area() { return this; }
};

class Frame : public Container {
public:
    Frame(Form* f, QWidget* c, const QString& n, int i = -1);
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    QWidget* area() override { return area_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QString caption_;
    QWidget* area_;
};

class PictureBox : public Container {
public:
    PictureBox(Form* f, QWidget* c, const QString& n, int i = -1);
    QString picture() const { return picture_; }
    void setPicture(const QString& p);
    Canvas& canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString picture_;
    Canvas canvas_;
};

class CommandButton : public Control {
public:
    CommandButton(Form* f, QWidget* c, const QString& n, int i = -1);
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    // 0 standard, 1 graphical (picture, colour, possibly no caption).
    int style() const { return style_; }
    void setStyle(int s);
    QString picture() const { return picture_; }
    void setPicture(const QString& p);
    bool isDefault = false, isCancel = false;
    void setBackColor(quint32 c) override;
    void setForeColor(quint32 c) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void refresh();
    QPushButton* button_;
    QString caption_, picture_;
    int style_ = 0;
};

class TextBox : public Control {
public:
    TextBox(Form* f, QWidget* c, const QString& n, int i = -1, bool multiLine = false);
    QString text() const;
    // Fires Change at once when the text changes.
    void setText(const QString& s);
    bool multiLine() const { return multi_; }
    bool locked() const { return locked_; }
    void setLocked(bool on);
    int maxLength() const { return maxLength_; }
    void setMaxLength(int n);
    int selStart() const;
    void setSelStart(int i);
    int selLength() const;
    void setSelLength(int n);
    QString passwordChar() const { return password_; }
    void setPasswordChar(const QString& c);
    // 0 left, 1 right, 2 centre.
    void setAlignment(int a);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollBars(int s);
    // A multi-line box that lays its lines this many twips apart, whatever
    // the font (0: the font's own spacing).
    void setLineHeight(int twips);
    // Scrolls a multi-line box so that line n (from 0) is the first one shown.
    void scrollToLine(int line);
    // The line shown first (from 0).
    int firstShownLine() const;
    void setBorderStyle(int s) override;
    void userType(QChar c) override;
    bool userKey(int keyCode, int shift = 0) override;

protected:
    bool clicksOnInner() const override { return true; }

private:
    void changed();
    void insertText(const QString& s);
    bool multi_;
    bool locked_ = false;
    int maxLength_ = 0;
    QString password_;
    QLineEdit* line_ = nullptr;
    QTextEdit* edit_ = nullptr;
    bool settingText_ = false;
    QString last_;
    int lineHeight_ = 0;
    bool lineHeightUsed_ = false;
    void applyLineHeight();
};

class CheckBox : public Control {
public:
    CheckBox(Form* f, QWidget* c, const QString& n, int i = -1);
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    // 0 unchecked, 1 checked, 2 grayed. A change fires Click.
    int value() const { return value_; }
    void setValue(int v);
    void userClick() override;

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::FireOnly; }

private:
    QCheckBox* box_;
    QString caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form* f, QWidget* c, const QString& n, int i = -1);
    QString caption() const { return caption_; }
    void setCaption(const QString& s);
    bool value() const { return value_; }
    // True clears the other options of the container and fires Click;
    // False fires nothing.
    void setValue(bool on);
    void userClick() override;

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::FireOnly; }

private:
    QRadioButton* radio_;
    QString caption_;
    bool value_ = false;
};

class ListControl : public Control {
public:
    using Control::Control;
    virtual void addItem(const QString& s, int at = -1) = 0;
    virtual void removeItem(int i) = 0;
    virtual void clear() = 0;
    virtual int listCount() const = 0;
    virtual QString list(int i) const = 0;
    virtual int listIndex() const = 0;
    virtual void setListIndex(int i) = 0;
};

class ComboBox : public ListControl {
public:
    // 0 drop-down with text, 1 simple (list always shown), 2 drop-down list.
    ComboBox(Form* f, QWidget* c, const QString& n, int i = -1, int style = 0);
    int style() const { return style_; }
    QString text() const;
    void setText(const QString& s); // fires Change at once when it changes
    void addItem(const QString& s, int at = -1) override;
    void removeItem(int i) override;
    void clear() override;
    int listCount() const override;
    QString list(int i) const override;
    int listIndex() const override;
    void setListIndex(int i) override; // fires Click
    void userSelect(int i);
    void userType(QChar c) override;
    bool userKey(int keyCode, int shift = 0) override;

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::Own; }

private:
    void changed();
    int style_;
    QComboBox* combo_ = nullptr;
    QLineEdit* edit_ = nullptr;   // simple style
    QListWidget* list_ = nullptr; // simple style
    QString last_;
    bool quiet_ = false;
};

class ListBox : public ListControl {
public:
    ListBox(Form* f, QWidget* c, const QString& n, int i = -1);
    QString text() const;
    void addItem(const QString& s, int at = -1) override;
    void removeItem(int i) override;
    void clear() override;
    int listCount() const override;
    QString list(int i) const override;
    int listIndex() const override;
    void setListIndex(int i) override; // fires Click
    void setSorted(bool on);
    void userSelect(int i);

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::Own; }

private:
    QListWidget* list_;
    bool quiet_ = false;
};

class HScrollBar : public Control {
public:
    HScrollBar(Form* f, QWidget* c, const QString& n, int i = -1);
    int min() const;
    int max() const;
    void setRange(int min, int max);
    int value() const;
    void setValue(int v); // fires Change when it changes
    void setSmallChange(int v);
    void setLargeChange(int v);
    // Upright, its arrows at the top and the bottom.
    void setVertical(bool on);
    std::function<void()> onScroll;

private:
    QScrollBar* bar_;
    bool quiet_ = false;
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

} // namespace vt
