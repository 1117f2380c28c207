#include "text_controls.h"
#include "form.h"
#include "services.h"
#include <QAbstractScrollArea>
#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace vt {

// --- Label ---

Label::Label(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    setBackColor(SysColor::ButtonFace);
    setForeColor(SysColor::WindowText);
}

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
void Label::setShrinkToFit(bool on)
{
    shrink_ = on;
    update();
}

namespace {
// How much wider than its label a line may come out in our face and still be
// drawn on one line (a little tighter) rather than broken again.
constexpr double HandLineSlack = 0.06;

// A line width no label reaches: the line is laid out whole.
constexpr double LayoutWidthUnbounded = 0x01000000;

// Draws as a painter draws a text in a box: clipped to the box only when
// the text, `used` wide and high from the box's top left, overflows it.
template <class Draw>
void drawInBox(QPainter& p, const QRectF& box, QSizeF used, Draw draw)
{
    const bool clip = !box.contains(QRectF(box.topLeft(), used));
    if (clip) {
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
    }
    draw();
    if (clip)
        p.restore();
}

// A line wrapped at the box's width and drawn as a painter draws a wrapped
// text in a box, from one shaping: each line below the last one's leading,
// on a whole pixel, and no more lines once the box is full. Returns the
// height the whole line takes.
double drawWrapped(QPainter& p, const QString& line, const QFont& font, const QWidget* device, const QRectF& box)
{
    QTextLayout wrapped(line, font, device);
    wrapped.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    wrapped.setTextOption(option);
    const double leading = QFontMetricsF(font).leading();
    double height = -leading, shownHeight = 0, widest = 0;
    int shown = 0;
    wrapped.beginLayout();
    for (QTextLine l = wrapped.createLine(); l.isValid(); l = wrapped.createLine()) {
        l.setLineWidth(box.width());
        height = std::ceil(height + leading);
        l.setPosition(QPointF(0, height));
        height += l.ascent() + l.descent();
        if (shown == 0 || shownHeight < box.height()) {
            ++shown;
            shownHeight = height;
            widest = std::max(widest, l.naturalTextWidth());
        }
    }
    wrapped.endLayout();
    drawInBox(p, box, QSizeF(widest, shownHeight), [&] {
        for (int i = 0; i < shown; ++i)
            wrapped.lineAt(i).draw(&p, box.topLeft());
    });
    return height;
}

QString trimmedRight(QString s)
{
    while (s.endsWith(' '))
        s.chop(1); // trailing blanks never break a line
    return s;
}
} // namespace

std::optional<QFont> Label::oneLineFont(const QString& line) const
{
    QString t = trimmedRight(line);
    if (mnemonic_)
        t = QString(t).replace(QLatin1String("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
    const QFont f = font().toQFont();
    return oneLineFont(t, f, QFontMetricsF(f).horizontalAdvance(t));
}

std::optional<QFont> Label::oneLineFont(const QString& t, QFont f, double w) const
{
    const double room = textArea().width();
    if (w <= room)
        return f;
    if (shrink_) {
        // A pixel at a time, down to a size still read.
        for (int size = f.pixelSize() - 1; size >= 8; --size) {
            f.setPixelSize(size);
            if (QFontMetricsF(f).horizontalAdvance(t) <= room)
                return f;
        }
        // Still too wide at the smallest size: a little closer together, still on one line.
        const double small = QFontMetricsF(f).horizontalAdvance(t);
        if (!t.isEmpty())
            f.setLetterSpacing(QFont::AbsoluteSpacing, -(small - room) / t.size() - 0.01);
        return f;
    }
    if (t.isEmpty() || w > room * (1 + HandLineSlack))
        return std::nullopt;
    // A line cut by hand for the design's face: a hair closer together.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -(w - room) / t.size() - 0.01);
    return f;
}

QString Label::drawnText() const
{
    QString t = caption_;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace('\r', '\n');
    return t;
}

void Label::setKeptClear(const QRect& twips, bool breaksBefore)
{
    clear_ = twips;
    breaksBefore_ = breaksBefore;
    update();
}

std::vector<Label::Piece> Label::flowed() const
{
    const QRect area = textArea();
    const QFont base = font().toQFont();
    const QRect place = keptClear();
    const QString key = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9|")
                            .arg(breaksBefore_)
                            .arg(area.width())
                            .arg(area.height())
                            .arg(area.left())
                            .arg(place.left())
                            .arg(place.top())
                            .arg(place.width())
                            .arg(place.height())
                            .arg(base.key()) +
                        caption_;
    // The last layout made is kept: the same text in the same place lays out the same.
    static QString lastKey;
    static std::vector<Piece> lastPieces;
    if (key == lastKey)
        return lastPieces;
    std::vector<Piece> pieces;
    const QFontMetricsF fm(base);
    const double lineHeight = fm.height() + std::max(0.0, fm.leading());
    // The kept place in pixels, a blank's width clear of the words beside it.
    const double gap = fm.horizontalAdvance(QLatin1Char(' '));
    const QRectF kept(px(place.left()) - gap, px(place.top()), px(place.width()) + 2 * gap, px(place.height()));
    // Room beside it narrower than this stays empty rather than hold a word or two.
    const double narrowest = area.width() / 8.0;
    const double right = area.left() + area.width();
    double y = area.top();
    int offset = 0;
    for (const QString& line : drawnText().split('\n')) {
        std::vector<std::pair<int, int>> words; // from, to
        for (int i = 0; i < line.size();) {
            int end = i;
            while (end < line.size() && line[end] != QLatin1Char(' '))
                ++end;
            if (end > i)
                words.emplace_back(i, end);
            i = std::max(end, i + 1);
        }
        const std::size_t first = pieces.size();
        std::size_t next = 0;
        do {
            // A place that only grazes a line, a quarter of its height or less, leaves it whole;
            // one the line breaks before takes it when they share a pixel row, more than half a
            // pixel of it (lines stand at fractions of a pixel).
            const double met = std::min(kept.bottom(), y + lineHeight) - std::max(kept.top(), y);
            const bool beside = !place.isEmpty() && met > (breaksBefore_ ? 0.5 : lineHeight / 4);
            std::vector<std::pair<double, double>> room;
            if (!beside)
                room.emplace_back(area.left(), right);
            else if (breaksBefore_)
                room.emplace_back(area.left(), kept.left());
            else {
                if (kept.left() - area.left() >= narrowest)
                    room.emplace_back(area.left(), kept.left());
                if (right - kept.right() >= narrowest)
                    room.emplace_back(kept.right(), right);
            }
            for (const auto& [x0, x1] : room) {
                if (next >= words.size())
                    break;
                // A paragraph's leading blanks stay with its first word.
                const int from = next == 0 ? 0 : words[next].first;
                auto widthTo = [&](std::size_t k) { return fm.horizontalAdvance(line.mid(from, words[k].second - from)); };
                if (beside && widthTo(next) > x1 - x0)
                    continue; // the word goes on past the place, or below it
                std::size_t last = next;
                while (last + 1 < words.size() && widthTo(last + 1) <= x1 - x0)
                    ++last;
                pieces.push_back({offset + from, words[last].second - from, 0, QPointF(x0, y), widthTo(last)});
                next = last + 1;
            }
            y += lineHeight;
        } while (next < words.size());
        for (std::size_t i = first; i < pieces.size(); ++i)
            pieces[i].span = (i + 1 < pieces.size() ? pieces[i + 1].start : offset + int(line.size())) - pieces[i].start;
        offset += int(line.size()) + 1;
    }
    lastKey = key;
    lastPieces = pieces;
    return pieces;
}

const Label::Piece* Label::pieceAt(const std::vector<Piece>& pieces, int pos) const
{
    for (const Piece& p : pieces)
        if (pos >= p.start && pos < p.start + p.span)
            return &p;
    return nullptr;
}

std::optional<QRectF> Label::lineOf(int pos) const
{
    if (clear_) {
        const std::vector<Piece> pieces = flowed();
        const Piece* p = pieceAt(pieces, pos);
        if (!p)
            return std::nullopt;
        const QFontMetricsF fm(font().toQFont());
        return QRectF(p->at, QSizeF(p->width, fm.height() + std::max(0.0, fm.leading())));
    }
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

std::optional<QRectF> Label::rangeOf(int pos, int length) const
{
    if (clear_) {
        const std::vector<Piece> pieces = flowed();
        const Piece* p = pieceAt(pieces, pos);
        if (!p)
            return std::nullopt;
        const QString t = drawnText();
        const QFontMetricsF fm(font().toQFont());
        const int end = std::min(p->start + p->span, pos + std::max(0, length));
        const double x1 = p->at.x() + fm.horizontalAdvance(t.mid(p->start, pos - p->start));
        const double x2 = p->at.x() + fm.horizontalAdvance(t.mid(p->start, end - p->start));
        return QRectF(x1, p->at.y(), x2 - x1, fm.height() + std::max(0.0, fm.leading()));
    }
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
                // Aligned with its trailing blanks, as the painter places the line.
                const double room = area.width(), used = m.horizontalAdvance(line);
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
    // No text, nothing more to draw: a hot spot loads no font of its own.
    if (caption_.isEmpty())
        return;
    p.setPen(drawnForeColor());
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
    if (clear_) {
        p.setClipRect(area);
        const double ascent = QFontMetricsF(base).ascent();
        for (const Piece& piece : flowed())
            p.drawText(QPointF(piece.at.x(), piece.at.y() + ascent), t.mid(piece.start, piece.length));
        return;
    }
    if (autoSize_ && !wrap_) {
        p.drawText(area, flags, t);
        return;
    }
    // Line by line: a line that fits stays whole, a longer one wraps.
    const QFontMetricsF fm(base);
    const double lineHeight = fm.height() + std::max(0.0, fm.leading());
    double y = area.top();
    // A plain line at the left is shaped once, to measure it and to draw it
    // when it fits, as most lines do.
    const bool plain = align_ == 0 && !mnemonic_ && !base.underline() && !base.strikeOut();
    for (const QString& line : t.split('\n')) {
        const QRectF rest(area.left(), y, area.width(), std::max(0.0, area.bottom() + 1 - y));
        std::optional<QFont> one;
        if (plain && !line.contains('\t')) {
            QTextLayout layout(line, base, this);
            layout.setCacheEnabled(true);
            layout.beginLayout();
            QTextLine whole = layout.createLine();
            whole.setLineWidth(LayoutWidthUnbounded);
            whole.setPosition(QPointF(0, 0));
            layout.endLayout();
            // Up to the last blank's start, as the line is measured everywhere else.
            const QString measured = trimmedRight(line);
            const double width = whole.cursorToX(int(measured.size()));
            if (width <= area.width()) {
                drawInBox(p, rest, QSizeF(whole.naturalTextWidth(), whole.ascent() + whole.descent()),
                          [&] { layout.draw(&p, rest.topLeft()); });
                y += lineHeight;
                continue;
            }
            one = oneLineFont(measured, base, width);
            if (!one) {
                // Longer: wrapped from one shaping (measuring and drawing it
                // apart shaped it twice more).
                y += std::max(lineHeight, drawWrapped(p, line, base, this, rest));
                continue;
            }
        } else {
            one = oneLineFont(line);
        }
        if (one) {
            p.setFont(*one);
            p.drawText(rest, flags, line);
            y += lineHeight;
            continue;
        }
        p.setFont(base);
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

// --- TextBox ---

namespace {
// The one-line widget, saying when its focus leaves: it then drops its
// selection, which the design's box keeps. Keys the program gives back find
// the selection again, unless something changed the box meanwhile; only the
// user's own Tab into the box selects its text.
class OneLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool leaving = false;

protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        leaving = true;
        const Caret before = caret();
        QLineEdit::focusOutEvent(e);
        leaving = false;
        left_ = Left{before, caret()};
    }
    void focusInEvent(QFocusEvent* e) override
    {
        const Qt::FocusReason r = e->reason();
        if (left_ && r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ShortcutFocusReason &&
            r != Qt::MouseFocusReason && caret() == left_->after)
            putBack(left_->before);
        left_.reset();
        QLineEdit::focusInEvent(e);
    }

private:
    struct Caret {
        QString text;
        int cursor = 0, start = -1, length = 0;
        bool operator==(const Caret&) const = default;
    };
    struct Left {
        Caret before, after;
    };
    std::optional<Left> left_;
    Caret caret() const
    {
        return {text(), cursorPosition(), selectionStart(), int(selectedText().size())};
    }
    void putBack(const Caret& c)
    {
        if (c.length <= 0)
            setCursorPosition(c.cursor);
        else if (c.cursor == c.start)
            setSelection(c.start + c.length, -c.length); // the caret at the selection's start
        else
            setSelection(c.start, c.length);
    }
};
// A box of many lines takes plain text alone from a paste, read as the
// one-line box reads it: the toolkit's own reading of what the clipboard
// offers falls over when no program owns the clipboard (Ctrl+V, Shift+Insert
// on an empty desktop).
class ManyLines : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Paste)) {
            if (!isReadOnly())
                insertPlainText(QGuiApplication::clipboard()->text());
            e->accept();
            return;
        }
        QTextEdit::keyPressEvent(e);
    }
    bool canInsertFromMimeData(const QMimeData* source) const override { return source && source->hasText(); }
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source && source->hasText() && !isReadOnly())
            insertPlainText(source->text());
    }
};
} // namespace

TextBox::TextBox(Form* f, QWidget* c, const QString& n, int i, bool multiLine) : Control(f, c, n, i), multi_(multiLine)
{
    if (multi_) {
        edit_ = new ManyLines(this);
        edit_->setAcceptRichText(false);
        // Tab goes on to the next control, as from every box of the work; it types no tab.
        edit_->setTabChangesFocus(true);
        forwardMouse(edit_);
        QObject::connect(edit_, &QTextEdit::textChanged, this, [this] {
            if (!settingText_)
                dispatch([this] { changed(); });
        });
    } else {
        line_ = new OneLine(this);
        forwardMouse(line_);
        QObject::connect(line_, &QLineEdit::textEdited, this, [this] {
            dispatch([this] {
                if (keepTakenCharacters())
                    changed();
            });
        });
        QObject::connect(line_, &QLineEdit::selectionChanged, this, [this] { keepSelection(); });
        QObject::connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { keepSelection(); });
    }
    setBackColor(SysColor::WindowBackground);
}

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
    if (t == text())
        return;
    settingText_ = true;
    if (multi_) {
        QString plain = t;
        plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        edit_->setPlainText(plain);
        applyLineHeight();
    } else {
        line_->setText(t);
    }
    settingText_ = false;
    changed();
}

void TextBox::setLineHeight(int twips)
{
    lineHeight_ = twips;
    applyLineHeight();
}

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

bool TextBox::keepTakenCharacters()
{
    if (!takesCharacter || !line_)
        return true;
    const QString edited = line_->text();
    const int caret = line_->cursorPosition();
    QString kept;
    int keptBeforeCaret = 0;
    for (int i = 0; i < edited.size(); ++i)
        if (takesCharacter(edited[i])) {
            kept += edited[i];
            keptBeforeCaret += i < caret;
        }
    if (kept.size() == edited.size())
        return true;
    {
        const QSignalBlocker quiet(line_);
        line_->setText(kept);
        line_->setCursorPosition(keptBeforeCaret);
    }
    sound().beep();
    return kept != last_;
}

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
    if (line_)
        line_->setMaxLength(n > 0 ? n : 32767);
}
// A multi-line box's text counts a line break as CR LF, two characters; its
// widget counts one. Every position read or set goes through these two, so
// SelStart, SelLength and SelText agree with InStr over Text.
int TextBox::toTextPos(int widgetPos) const
{
    const QString plain = edit_->toPlainText();
    const int w = std::clamp(widgetPos, 0, int(plain.size()));
    return w + int(QStringView(plain).left(w).count(QLatin1Char('\n')));
}
int TextBox::toWidgetPos(int textPos) const
{
    const QString t = text();
    const int end = std::clamp(textPos, 0, int(t.size()));
    int w = 0;
    for (int i = 0; i < end; ++i)
        if (!(t[i] == QLatin1Char('\r') && i + 1 < t.size() && t[i + 1] == QLatin1Char('\n')))
            ++w; // the CR of a CR LF is no character of the widget; a position between the two stands before the break
    return w;
}

void TextBox::keepSelection()
{
    // The focus leaving takes the widget's selection away: the design's is kept.
    if (static_cast<const OneLine*>(line_)->leaving)
        return;
    keptStart_ = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    keptLength_ = int(line_->selectedText().size());
}

int TextBox::selStart() const
{
    if (line_)
        return std::clamp(keptStart_, 0, int(line_->text().size()));
    return toTextPos(edit_->textCursor().selectionStart());
}
void TextBox::setSelStart(int i)
{
    if (line_) {
        line_->deselect();
        line_->setCursorPosition(std::clamp(i, 0, int(line_->text().size())));
        keepSelection();
        return;
    }
    auto c = edit_->textCursor();
    c.setPosition(toWidgetPos(i));
    edit_->setTextCursor(c);
}
int TextBox::selLength() const
{
    if (line_)
        return std::clamp(keptLength_, 0, int(line_->text().size()) - selStart());
    const QTextCursor c = edit_->textCursor();
    return toTextPos(c.selectionEnd()) - toTextPos(c.selectionStart());
}
void TextBox::setSelLength(int n)
{
    if (line_) {
        const int start = selStart();
        const int length = std::clamp(n, 0, int(line_->text().size()) - start);
        line_->deselect();
        if (length > 0)
            line_->setSelection(start, length);
        else
            line_->setCursorPosition(start);
        // The selection stands from its start (the widget's cursor goes to its end).
        keptStart_ = start;
        keptLength_ = length;
        return;
    }
    auto c = edit_->textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(toWidgetPos(toTextPos(start) + std::max(n, 0)), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}
QString TextBox::selText() const { return text().mid(selStart(), selLength()); }
void TextBox::setSelText(const QString& s)
{
    if (line_) {
        const QString before = line_->text();
        const int start = selStart(), length = selLength();
        {
            const QSignalBlocker quiet(line_); // Change is fired here, once
            line_->setSelection(start, length);
            line_->insert(s);
        }
        keptStart_ = start + int(s.size());
        keptLength_ = 0;
        line_->setCursorPosition(keptStart_);
        if (line_->text() != before)
            changed();
        return;
    }
    QString plain = s;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    edit_->textCursor().insertText(plain);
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

} // namespace vt
