#pragma once
// Text and list controls: labels, text boxes, combo boxes and list boxes.
#include "control.h"
#include <optional>

class QLineEdit;
class QTextEdit;
class QComboBox;
class QListWidget;

namespace vt {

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
    // A caption whose lines never wrap: a line too wide is drawn smaller until it fits.
    bool shrinkToFit() const { return shrink_; }
    void setShrinkToFit(bool on);
    // Where the caption is drawn, in pixels of the label: all of it, or inside its border.
    QRect textArea() const;
    // The font a line of the caption is drawn in on one line: the label's
    // own, or a little tighter for a line a hair too wide for it (smaller,
    // when it shrinks to fit); none when the line is longer and wraps.
    std::optional<QFont> oneLineFont(const QString& line) const;
    // The same for a line already measured (blanks at its end and mnemonics taken off).
    std::optional<QFont> oneLineFont(const QString& measured, QFont base, double width) const;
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
    // A place in the label, in twips from its top left corner, that its text
    // flows around, as around a picture set in a line: the lines beside it
    // stop short of it and go on past it where there is room, the others run
    // the whole width; a place that only grazes a line (a quarter of its
    // height or less) leaves it whole. A label given a place (an empty one
    // too) lays its text out so, left-aligned and broken at blanks only, and
    // an empty place gives the whole width back to the text.
    //
    // Or, `breaksBefore`, as around a control standing over the text at the
    // end of a line: every line the place meets (sharing a pixel row with it)
    // ends a blank before it, and none goes on past it.
    QRect keptClear() const { return clear_.value_or(QRect()); }
    void setKeptClear(const QRect& twips, bool breaksBefore = false);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // One line of the text laid out around the kept place: characters
    // `start` to `start + length` of drawnText() standing at `at`, `width`
    // pixels wide; `span` runs on over the blanks after it, up to the next line.
    struct Piece {
        int start = 0, length = 0, span = 0;
        QPointF at;
        double width = 0;
    };
    std::vector<Piece> flowed() const;
    const Piece* pieceAt(const std::vector<Piece>& pieces, int pos) const;

    QString caption_;
    int align_ = 0, backStyle_ = 1;
    bool wrap_ = true, autoSize_ = false, mnemonic_ = false, shrink_ = false;
    std::optional<QRect> clear_;
    bool breaksBefore_ = false;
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
    // The selection as the design reads it: its start (the cursor when
    // nothing is selected), its length and its text, a line break counting
    // as its two characters. Setting the start places the cursor there with
    // nothing selected; setting the length selects that much from the start;
    // setting the text replaces the selection (and fires Change).
    int selStart() const;
    void setSelStart(int i);
    int selLength() const;
    void setSelLength(int n);
    QString selText() const;
    void setSelText(const QString& s);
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
    // What the user puts into a one-line box at once (a paste, a drop) keeps
    // only the characters this takes, as the box's key filter keeps the keys
    // it takes; the box beeps when it drops some. Unset, every one is kept.
    std::function<bool(QChar)> takesCharacter;

protected:
    bool clicksOnInner() const override { return true; }

private:
    void changed();
    // The user's edit with the characters the box does not take left out;
    // false when that leaves the text as it was before the edit.
    bool keepTakenCharacters();
    void insertText(const QString& s);
    // A one-line box's selection as last made: the widget drops its
    // selection when the focus leaves it, the design's box keeps it.
    void keepSelection();
    int keptStart_ = 0, keptLength_ = 0;
    int toTextPos(int widgetPos) const;
    int toWidgetPos(int textPos) const;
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
    // Simple style: the first entry that begins with the text (case counts),
    // the one typing brings to the top; -1 for none, and for an empty text.
    int firstBeginning(const QString& t) const;
    // Simple style: whether Enter first puts the entry at the top into the
    // edit line, before the key's handler reads the text (so by default).
    // Off, the handler reads the letters as typed.
    void setEnterTakesTop(bool on) { enterTakesTop_ = on; }

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::Own; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void changed();
    // Simple style: as the user types, the first entry that begins with the
    // typed text is highlighted and brought to the top of the list.
    void followTyping();
    // Simple style, on Enter: that entry stands in the edit line, as chosen.
    void takeHighlighted();
    int style_;
    QComboBox* combo_ = nullptr;
    QLineEdit* edit_ = nullptr;   // simple style
    QListWidget* list_ = nullptr; // simple style
    QString last_;
    bool quiet_ = false;
    bool enterTakesTop_ = true;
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
    // Scrolls the list so that entry i (from 0) is the first shown, as far as it goes.
    void setTopIndex(int i);
    void userSelect(int i);

protected:
    DblClickRoute dblClickRoute() const override { return DblClickRoute::Own; }

private:
    QListWidget* list_;
    bool quiet_ = false;
};

} // namespace vt
