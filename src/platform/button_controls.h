#pragma once
// Buttons and frames: command, check and option buttons, frames, and the
// scroll bar.
#include "control.h"
#include <initializer_list>

class QPushButton;
class QScrollBar;
class QCheckBox;
class QRadioButton;

namespace vt {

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
    // Return and Space on the focused button click it, as its widget does.
    bool userKey(int keyCode, int shift = 0) override;

protected:
    void paintEvent(QPaintEvent*) override;
    DblClickRoute dblClickRoute() const override { return DblClickRoute::Press; }

private:
    void refresh();
    QPushButton* button_;
    QString caption_, picture_;
    int style_ = 0;
};

// A panel's "OK" took the keys, then a page changed what shows there: hidden, it passes them to
// `whenHidden`; beneath a page's own button laid over it, to the first of `over` that shows, the
// button the user sees there. Keys the page gave elsewhere (a list, a box) stay where they are.
void passKeysOfCovered(CommandButton* covered, CommandButton* whenHidden, std::initializer_list<CommandButton*> over);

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

} // namespace vt
