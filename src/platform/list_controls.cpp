/*
 * Puts Qt's list widgets behind the ListControl interface: a combo box, as a drop-down or as an
 * edit line over a list that stays open, and a plain list box. What the user does arrives as Qt
 * signals or filtered keys and goes through dispatch to methods that update the widget and fire
 * the handlers. Methods that move the row or the text from code hold quiet_ meanwhile, so the
 * list's signals are not taken for a user's choice. A combo box has either edit_ with list_, or
 * combo_, and its methods choose by testing which is there.
 */
#include "text_controls.h"
#include "form.h"
#include "services.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace vt {

// --- ComboBox ---

ComboBox::ComboBox(Form* f, QWidget* c, const QString& n, int i, int style) : ListControl(f, c, n, i), style_(style)
{
    if (style_ == 1) {
        // The edit line on top, the list that stays open filling the rest below it.
        auto* box = new QWidget(this);
        edit_ = new QLineEdit(box);
        list_ = new QListWidget(box);
        auto* parts = new QVBoxLayout(box);
        parts->setContentsMargins(0, 0, 0, 0);
        parts->setSpacing(0);
        parts->addWidget(edit_);
        parts->addWidget(list_, 1);
        // The keys stay in the edit line, also after a click on the list.
        box->setFocusProxy(edit_);
        list_->setFocusPolicy(Qt::NoFocus);
        forwardMouse(box);
        watch(edit_); // the keys arrive in the edit line
        QObject::connect(edit_, &QLineEdit::textEdited, this, [this] {
            dispatch([this] {
                followTyping();
                changed();
            });
        });
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            // Without this test, an arrow key's userSelect would move the row in setListIndex,
            // come back here and fire onClick twice.
            if (quiet_)
                return;
            dispatch([this, row] { userSelect(row); });
        });
        // Pressing the entry that is already highlighted puts it back into the
        // edit line too, so a double click then opens the entry clicked.
        QObject::connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* item) {
            const int row = list_->row(item);
            // When the press also moved the row, the slot above has already set the text, so the
            // comparison keeps onClick from firing a second time.
            if (quiet_ || row < 0 || edit_->text() == item->text())
                return;
            dispatch([this, row] { userSelect(row); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, [this] { dispatch([this] { fire(onDblClick); }); });
    } else {
        combo_ = new QComboBox(this);
        // Only style 0 can be typed into; the other drop-downs have no line edit, so the
        // connection below is skipped for them.
        combo_->setEditable(style_ == 0);
        forwardMouse(combo_);
        if (combo_->lineEdit())
            QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                             [this] { dispatch([this] { changed(); }); });
        // Qt sends activated only for a choice by the user, so this slot needs no quiet_ test.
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
    // Setting the text it already has fires no onChange.
    if (s == text())
        return;
    quiet_ = true;
    if (edit_)
        edit_->setText(s);
    else if (combo_->isEditable())
        combo_->setEditText(s);
    else {
        // A drop-down without typing can show only its own entries, so the text must match one
        // exactly, case included. quiet_ is released before the throw, or the control would stay
        // quiet.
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
        // Qt selects the first entry added to an empty combo box, which would overwrite what was
        // typed. The text is saved, the choice dropped, and the text put back, because index -1
        // empties the line.
        const QString keep = combo_->isEditable() ? combo_->currentText() : QString();
        at < 0 ? combo_->addItem(s) : combo_->insertItem(at, s);
        if (combo_->isEditable()) {
            combo_->setCurrentIndex(-1);
            combo_->setEditText(keep);
        } else if (combo_->count() == 1) {
            // Undoes Qt's own selection of the first entry: nothing is chosen until the user or
            // the program chooses.
            combo_->setCurrentIndex(-1);
        }
    }
    quiet_ = false;
}
void ComboBox::removeItem(int i)
{
    quiet_ = true;
    // takeItem hands the entry over to the caller, so it must be deleted here. An index out of
    // range gives null, which delete ignores.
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
    // A bad index reads as an empty text here, while setListIndex throws for it.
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
// Accepts -1 for no choice, which also empties the edit line of the open list and fires no
// onClick. Any other valid index fires it, even the one already current.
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
int ComboBox::firstBeginning(const QString& t) const
{
    // Every text begins with the empty one, so without this test an empty edit line would match
    // the first entry. Case counts: with Roma, Rovigo and Torino, "Ro" gives 0, "Rov" gives 1 and
    // "ro" gives -1.
    if (!list_ || t.isEmpty())
        return -1;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->text().startsWith(t))
            return i;
    return -1;
}

// Moves only the highlight. Going through setListIndex would replace the letters typed so far with
// the whole entry and fire onClick. With no match the row becomes -1.
void ComboBox::followTyping()
{
    if (!list_)
        return;
    const int row = firstBeginning(edit_->text());
    quiet_ = true;
    list_->clearSelection();
    list_->setCurrentRow(row);
    quiet_ = false;
    if (row >= 0)
        list_->scrollToItem(list_->item(row), QAbstractItemView::PositionAtTop);
}

void ComboBox::takeHighlighted()
{
    // A drop-down passes an empty text and gets -1, so list_ is not touched below. With Rovigo in
    // the list, "Rov" becomes "Rovigo"; a text already complete fires nothing.
    const int row = firstBeginning(list_ ? edit_->text() : QString());
    if (row >= 0 && list_->item(row)->text() != edit_->text())
        userSelect(row);
}

void ComboBox::userSelect(int i)
{
    if (i < 0 || i >= listCount())
        return;
    // Read before the row moves, to tell whether the text really changes: choosing another entry
    // with the same text fires onClick but no onChange.
    const QString before = text();
    setListIndex(i);
    if (text() != before)
        fire(onChange);
}
void ComboBox::userType(QChar c)
{
    int ascii = c.unicode();
    // Done before onKeyPress, so its handler already finds the completed text.
    if (ascii == Key::Return && enterTakesTop_)
        takeHighlighted();
    if (onKeyPress) {
        onKeyPress(ascii);
        // The handler can change the code, or set it to 0 to drop the key.
        if (ascii == 0)
            return;
    }
    QLineEdit* le = edit_ ? edit_ : combo_->lineEdit();
    if (!le || ascii == Key::Return)
        return;
    {
        // Keeps the textEdited slot from running as well; the calls after this block do its work
        // once.
        const QSignalBlocker quiet(le);
        if (ascii == Key::Back)
            le->backspace();
        else
            le->insert(QString(QChar(ascii)));
    }
    followTyping();
    changed();
}
bool ComboBox::eventFilter(QObject* o, QEvent* e)
{
    // A key the edit line leaves (Enter) travels on to the box around it: it was handled already.
    if (list_ && o != edit_ && e->type() == QEvent::KeyPress)
        return false;
    // Up and Down in the edit line of the open list step through its entries.
    if (list_ && o == edit_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // Enter takes the entry the typed letters brought to the top, before the key's events.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && enterTakesTop_) {
            // A handler run by dispatch may destroy this control. The key then counts as handled
            // and no member is touched.
            QPointer<ComboBox> alive(this);
            dispatch([this] { takeHighlighted(); });
            if (!alive)
                return true;
        }
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            QPointer<ComboBox> alive(this);
            // The common key handling comes first; if it takes the arrow, the row stays.
            const bool taken = Control::eventFilter(o, e);
            if (!taken && alive && list_->count() > 0) {
                // With three entries, Down goes from -1 to 0 and stays at 2 on the last; Up from 0
                // stays at 0.
                const int row = std::clamp(list_->currentRow() + (k == Qt::Key_Down ? 1 : -1), 0, list_->count() - 1);
                dispatch([this, row] { userSelect(row); });
                list_->scrollToItem(list_->item(row));
            }
            return true;
        }
    }
    return Control::eventFilter(o, e);
}

// Returns false when onKeyDown cancels the key by setting it to 0. Of the others, only Return and
// Back go on to userType; the rest change no text here.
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
// After a click the row has already moved, so setCurrentRow changes nothing and onClick comes from
// the explicit call below.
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
// While sorting is on, Qt puts each new entry in its sorted place, whatever position addItem is
// given.
void ListBox::setSorted(bool on) { list_->setSortingEnabled(on); }
// Only scrolls: the chosen row stays and no handler fires. Near the end of the list the entry may
// stop below the top.
void ListBox::setTopIndex(int i)
{
    if (i < 0 || i >= listCount())
        throw Failure("Indice dell'elenco non valido.");
    list_->scrollToItem(list_->item(i), QAbstractItemView::PositionAtTop);
}
void ListBox::userSelect(int i)
{
    // Drops the -1 that Qt sends when no row is current, and a row that is gone, instead of
    // throwing.
    if (i >= 0 && i < listCount())
        setListIndex(i);
}

} // namespace vt
