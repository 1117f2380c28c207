#include "data.h"
#include "form.h"
#include "services.h"
#include "sql.h"
#include "trap.h"
#include "values.h"
#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <cmath>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <map>

namespace vt::data {

namespace {

QString quoted(const QString& name)
{
    QString n = name;
    n.replace('"', QLatin1String("\"\""));
    return '"' + n + '"';
}

// The tables a database gets on first use: column names and SQL types.
struct Column {
    QString name, type;
};
const std::map<QString, std::vector<Column>>& knownTables()
{
    static const std::map<QString, std::vector<Column>> tables = [] {
        std::vector<Column> card;
        for (const QString& c : userCardColumns())
            card.push_back({c, c == "Numero" ? QStringLiteral("INTEGER") : QStringLiteral("TEXT")});
        card.push_back({QStringLiteral("Settaggio"), QStringLiteral("TEXT")});
        // The card's picture, the data itself.
        card.push_back({QStringLiteral("Immagine"), QStringLiteral("BLOB")});
        // The four archives share the twelve fields and the record's picture.
        std::vector<Column> archive;
        for (const char* c : {"Numero", "Titolo", "Sottotitolo", "Anno", "Paese", "Autore", "Indirizzo", "Editore",
                              "Commento", "Data", "Aggiornamento", "Prezzo"}) {
            const QString n = QString::fromLatin1(c);
            archive.push_back({n, n == "Numero" || n == "Anno" ? QStringLiteral("INTEGER")
                                  : n == "Prezzo"               ? QStringLiteral("REAL")
                                                                : QStringLiteral("TEXT")});
        }
        archive.push_back({QStringLiteral("Immagine"), QStringLiteral("BLOB")});
        // The address book keeps its postcode in Anno, as text: "00100" stays "00100".
        std::vector<Column> agenda = archive;
        for (Column& c : agenda)
            if (c.name == QLatin1String("Anno"))
                c.type = QStringLiteral("TEXT");
        return std::map<QString, std::vector<Column>>{{QStringLiteral("Utente"), card},
                                                      {QStringLiteral("Testi"), archive},
                                                      {QStringLiteral("Dischi"), archive},
                                                      {QStringLiteral("Agenda"), agenda},
                                                      {QStringLiteral("Video"), archive}};
    }();
    return tables;
}

[[noreturn]] void fail(const QString& what, const QString& error)
{
    throw Failure((what + ": " + error).toStdString());
}

Variant toVariant(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QByteArray:
        return {};
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return Variant(v.toLongLong());
    case QMetaType::Double:
        return Variant(v.toDouble());
    default:
        return Variant(v.toString());
    }
}

// One statement as one transaction; returns the id of an inserted row.
qint64 write(SqlDatabase& db, const QString& sql, const QVariantList& binds)
{
    if (!db.transaction())
        fail(QStringLiteral("transazione"), db.errorText());
    qint64 id = 0;
    {
        const auto q = db.query();
        if (!q->prepare(sql)) {
            const QString e = q->errorText();
            db.rollback();
            fail(sql, e);
        }
        for (const QVariant& b : binds)
            q->addBindValue(b);
        if (!q->exec()) {
            const QString e = q->errorText();
            db.rollback();
            fail(sql, e);
        }
        id = q->lastInsertId().toLongLong();
    }
    if (!db.commit()) {
        const QString e = db.errorText();
        db.rollback();
        fail(QStringLiteral("commit"), e);
    }
    return id;
}

int connectionCount = 0;

std::map<QString, quint64>& writes()
{
    static std::map<QString, quint64> counts;
    return counts;
}

} // namespace

quint64 writeCount(const QString& database) { return writes()[database]; }
void noteWritten(const QString& database) { ++writes()[database]; }

QString databasePath(const QString& database)
{
    const QString folder = files().dataFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(database + ".sqlite");
}

const QStringList& userCardColumns()
{
    static const QStringList columns = {
        "Numero",      "Nome utente", "Cognome",     "Corpo",        "Mente",         "Anima",
        "Riposo",      "Data",        "Sesso",       "Altezza",      "Corporatura",   "Peso",
        "Peso ideale", "Bmi",         "Vegetariano", "Allenamento",  "Sedute",        "Cardiofitness",
        "Pulsazioni",  "Nascita",     "Stress",      "Memoria",      "Crescita"};
    return columns;
}

// --- record source ---

RecordSource::RecordSource(const QString& database)
    : database_(database), connection_(QStringLiteral("vt-data-%1").arg(++connectionCount))
{
}

RecordSource::~RecordSource() { close(); }

void RecordSource::setDatabase(const QString& name)
{
    close();
    database_ = name;
}

void RecordSource::setRecordSource(const QString& source, const QVariantList& params)
{
    source_ = source.trimmed();
    params_ = params;
}

bool RecordSource::isTable() const { return !source_.startsWith(QLatin1String("select"), Qt::CaseInsensitive); }

void RecordSource::requireTable() const
{
    if (!isTable())
        throw Failure("the record source is not a table");
}

void RecordSource::ensureOpen()
{
    if (db_)
        return;
    auto db = openSqlDatabase(connection_, databasePath(database_));
    if (!db->isOpen()) {
        const QString e = db->errorText();
        db.reset();
        fail(database_, e);
    }
    db_ = std::move(db);
}

void RecordSource::close()
{
    rows_.clear();
    columns_.clear();
    pos_ = 0;
    // Closes the connection and frees its name.
    db_.reset();
}

void RecordSource::refresh() { reread(-1); }

void RecordSource::reread(qint64 standOn)
{
    ensureOpen();
    SqlDatabase& db = *db_;
    rows_.clear();
    columns_.clear();
    pos_ = 0;
    if (source_.isEmpty())
        throw Failure("no record source");
    const bool table = isTable();
    if (table) {
        auto known = knownTables().find(source_);
        if (known != knownTables().end()) {
            QStringList defs;
            for (const Column& c : known->second)
                defs << quoted(c.name) + ' ' + c.type;
            write(db, "CREATE TABLE IF NOT EXISTS " + quoted(source_) + " (" + defs.join(", ") + ")", {});
            // A table made by an earlier version gains the columns added since.
            QStringList have;
            {
                const auto info = db.query();
                if (!info->exec("PRAGMA table_info(" + quoted(source_) + ")"))
                    fail(source_, info->errorText());
                while (info->next())
                    have << info->value(1).toString();
            }
            for (const Column& c : known->second)
                if (!have.contains(c.name))
                    write(db, "ALTER TABLE " + quoted(source_) + " ADD COLUMN " + quoted(c.name) + ' ' + c.type, {});
        }
    }
    const auto q = db.query();
    q->setForwardOnly(true);
    const QString sql = table ? "SELECT rowid, * FROM " + quoted(source_) + " ORDER BY rowid" : source_;
    if (!q->prepare(sql))
        fail(sql, q->errorText());
    if (!table)
        for (const QVariant& p : params_)
            q->addBindValue(p);
    if (!q->exec())
        fail(sql, q->errorText());
    const int count = q->columnCount();
    const int first = table ? 1 : 0;
    for (int i = first; i < count; ++i)
        columns_ << q->columnName(i);
    qint64 place = 0;
    while (q->next()) {
        Row r;
        r.rowid = table ? q->value(0).toLongLong() : ++place;
        for (int i = first; i < count; ++i)
            r.values << q->value(i);
        rows_.push_back(std::move(r));
    }
    if (standOn >= 0)
        for (size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].rowid == standOn)
                pos_ = int(i);
}

void RecordSource::moveNext()
{
    if (pos_ < int(rows_.size()))
        ++pos_;
}

void RecordSource::movePrevious()
{
    if (pos_ >= 0)
        --pos_;
}

bool RecordSource::find(const QString& column, const Variant& value)
{
    const int c = int(columns_.indexOf(column));
    if (c < 0)
        throw Failure(("no field " + column).toStdString());
    for (size_t i = 0; i < rows_.size(); ++i)
        if (toVariant(rows_[i].values[c]) == value) {
            pos_ = int(i);
            return true;
        }
    return false;
}

Variant RecordSource::field(const QString& column) const
{
    const int c = int(columns_.indexOf(column));
    if (c < 0)
        throw Failure(("no field " + column).toStdString());
    if (bof() || eof())
        return {};
    return toVariant(rows_[pos_].values[c]);
}

QByteArray RecordSource::bytes(const QString& column) const
{
    const int c = int(columns_.indexOf(column));
    if (c < 0)
        throw Failure(("no field " + column).toStdString());
    if (bof() || eof())
        return {};
    const QVariant& v = rows_[pos_].values[c];
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

bool RecordSource::binary(const QString& column) const
{
    auto known = knownTables().find(source_);
    if (known == knownTables().end())
        return false;
    for (const Column& c : known->second)
        if (c.name == column)
            return c.type == QLatin1String("BLOB");
    return false;
}

Variant RecordSource::bookmark() const
{
    if (bof() || eof())
        return {};
    return Variant(static_cast<long long>(rows_[pos_].rowid));
}

void RecordSource::setBookmark(const Variant& mark)
{
    if (mark.isEmpty())
        return;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].rowid == mark.toLong()) {
            pos_ = int(i);
            return;
        }
}

void RecordSource::addNew(const QVariantMap& values)
{
    requireTable();
    ensureOpen();
    QStringList names, marks;
    QVariantList binds;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << quoted(it.key());
        marks << QStringLiteral("?");
        binds << it.value();
    }
    const QString sql = names.isEmpty()
                            ? "INSERT INTO " + quoted(source_) + " DEFAULT VALUES"
                            : "INSERT INTO " + quoted(source_) + " (" + names.join(", ") + ") VALUES (" +
                                  marks.join(", ") + ")";
    const qint64 id = write(*db_, sql, binds);
    noteWritten(database_);
    reread(id);
}

void RecordSource::update(const QVariantMap& values)
{
    requireTable();
    if (bof() || eof())
        throw Failure("no current record");
    if (values.isEmpty())
        return;
    const qint64 id = rows_[pos_].rowid;
    QStringList sets;
    QVariantList binds;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << quoted(it.key()) + " = ?";
        binds << it.value();
    }
    binds << id;
    write(*db_, "UPDATE " + quoted(source_) + " SET " + sets.join(", ") + " WHERE rowid = ?", binds);
    noteWritten(database_);
    reread(id);
}

void RecordSource::updateRecords(const std::vector<std::pair<Variant, QVariantMap>>& records)
{
    requireTable();
    ensureOpen();
    SqlDatabase& db = *db_;
    const qint64 standOn = bof() || eof() ? -1 : rows_[pos_].rowid;
    if (!db.transaction())
        fail(QStringLiteral("transazione"), db.errorText());
    for (const auto& [mark, values] : records) {
        if (values.isEmpty())
            continue;
        QStringList sets;
        const auto q = db.query();
        for (auto it = values.begin(); it != values.end(); ++it)
            sets << quoted(it.key()) + " = ?";
        const QString sql = "UPDATE " + quoted(source_) + " SET " + sets.join(", ") + " WHERE rowid = ?";
        bool ok = q->prepare(sql);
        if (ok) {
            for (auto it = values.begin(); it != values.end(); ++it)
                q->addBindValue(it.value());
            q->addBindValue(static_cast<qint64>(mark.toLong()));
            ok = q->exec();
        }
        if (!ok) {
            const QString e = q->errorText();
            q->finish();
            db.rollback();
            fail(sql, e);
        }
        q->finish();
        // A record deleted meanwhile takes no edit: nothing is written then.
        const auto changed = db.query();
        if (!changed->exec(QStringLiteral("SELECT changes()")) || !changed->next() || changed->value(0).toInt() != 1) {
            changed->finish();
            db.rollback();
            fail(source_, QStringLiteral("il record %1 non c'è più").arg(mark.toLong()));
        }
        changed->finish();
    }
    if (!db.commit()) {
        const QString e = db.errorText();
        db.rollback();
        fail(QStringLiteral("commit"), e);
    }
    noteWritten(database_);
    reread(standOn);
}

void RecordSource::deleteCurrent()
{
    requireTable();
    if (bof() || eof())
        throw Failure("no current record");
    const int at = pos_;
    write(*db_, "DELETE FROM " + quoted(source_) + " WHERE rowid = ?", {rows_[pos_].rowid});
    noteWritten(database_);
    reread(-1);
    pos_ = std::min(at, int(rows_.size()));
}

// --- card grid ---

namespace {
Qt::Alignment qtAlignment(int a)
{
    switch (a) {
    case 1:
        return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
        return Qt::AlignCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

template <class Table = QTableWidget>
Table* makeTable(QWidget* parent)
{
    auto* t = new Table(parent);
    // Tab goes on to the next control, as from every control; the arrows walk the cells.
    t->setTabKeyNavigation(false);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(18);
    return t;
}
// A grid's table: letters walk none of its cells (a data grid opens the cell for them).
class CellTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void keyboardSearch(const QString&) override {}
};
} // namespace

CardGrid::CardGrid(Form* f, QWidget* c, const QString& n, int i)
    : Control(f, c, n, i), table_(makeTable<CellTable>(this))
{
    table_->horizontalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setRowCount(2);
    table_->setColumnCount(2);
    fixedAlign_.assign(2, 0);
    forwardMouse(table_);
    setBackColor(SysColor::WindowBackground);
}

int CardGrid::rows() const { return table_->rowCount(); }
void CardGrid::setRows(int n)
{
    // The header row always stays.
    table_->setRowCount(std::max(n, 1));
    if (row_ >= rows())
        row_ = rows() - 1;
}
int CardGrid::cols() const { return table_->columnCount(); }
void CardGrid::setCols(int n)
{
    table_->setColumnCount(std::max(n, 1));
    fixedAlign_.resize(size_t(cols()), 0);
    if (col_ >= cols())
        col_ = cols() - 1;
}

QString CardGrid::cell(int r, int c) const
{
    const QTableWidgetItem* it = table_->item(r, c);
    return it ? it->text() : QString();
}

QString CardGrid::text() const { return cell(row_, col_); }

void CardGrid::setText(const QString& s)
{
    if (row_ < 0 || row_ >= rows() || col_ < 0 || col_ >= cols())
        throw Failure("cell outside the grid");
    QTableWidgetItem* it = table_->item(row_, col_);
    if (!it) {
        it = new QTableWidgetItem;
        table_->setItem(row_, col_, it);
    }
    it->setText(s);
    if (row_ == 0) {
        it->setTextAlignment(qtAlignment(fixedAlign_[size_t(col_)]));
        it->setBackground(QColor(0xC0, 0xC0, 0xC0));
    }
}

int CardGrid::fixedAlignment(int c) const
{
    if (c < 0 || c >= cols())
        throw Failure("column outside the grid");
    return fixedAlign_[size_t(c)];
}

void CardGrid::setFixedAlignment(int c, int a)
{
    if (c < 0 || c >= cols())
        throw Failure("column outside the grid");
    fixedAlign_[size_t(c)] = a;
    if (QTableWidgetItem* it = table_->item(0, c))
        it->setTextAlignment(qtAlignment(a));
}

void CardGrid::setBackColor(quint32 c)
{
    Control::setBackColor(c);
    QPalette pal = table_->palette();
    pal.setColor(QPalette::Base, toQColor(c));
    table_->setPalette(pal);
}

// --- data grid ---

QString wholeNumberTakes(int digits)
{
    if (digits <= 0)
        return QStringLiteral("solo un numero intero senza segno");
    return QStringLiteral("solo un numero intero senza segno, di al massimo %1 cifre").arg(digits);
}

QString fieldRefusal(const QString& column, const FieldRule& rule, const QString& typed)
{
    const QString name = rule.name.isEmpty() ? column : rule.name;
    auto refusal = [&](const QString& takes) {
        return QStringLiteral("Il campo \"%1\" accetta %2: la modifica non è stata salvata.").arg(name, takes);
    };
    const QString t = typed.trimmed();
    // A whole number's limit is its digits: one message says both what it takes and how much.
    if (rule.kind == FieldRule::WholeNumber) {
        if (t.isEmpty() || (allDigits(t) && (rule.maxLength <= 0 || t.size() <= rule.maxLength)))
            return {};
        return refusal(wholeNumberTakes(rule.maxLength));
    }
    if (rule.maxLength > 0 && typed.size() > rule.maxLength)
        return refusal(QStringLiteral("al massimo %1 caratteri").arg(rule.maxLength));
    if (t.isEmpty())
        return {};
    switch (rule.kind) {
    case FieldRule::Text:
    case FieldRule::WholeNumber:
        return {};
    case FieldRule::Number: {
        bool ok = false;
        if (rule.readsNumber)
            ok = rule.readsNumber(t);
        else {
            const double d = QString(t).replace(',', '.').toDouble(&ok);
            ok = ok && std::isfinite(d) && !(t.contains(',') && t.contains('.'));
        }
        return ok ? QString() : refusal(QStringLiteral("solo numeri"));
    }
    case FieldRule::Date:
        return isCardDate(t) ? QString() : refusal(QStringLiteral("solo una data reale nella forma gg/mm/aaaa"));
    }
    return {};
}

bool isCardDate(const QString& typed)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(typed.trimmed());
    return m.hasMatch() && QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()).isValid();
}

void holdToRecord(DataGrid& grid, std::function<FieldRule(const QString&)> ruleOf, const QString& title,
                  std::function<QString(const QString&, const QString&)> more)
{
    grid.boxTitle = title;
    grid.fieldNameOf = [ruleOf](const QString& column) {
        const QString name = ruleOf(column).name;
        return name.isEmpty() ? column : name;
    };
    grid.acceptsEdit = [ruleOf, title, more](const QString& column, const QString& typed) {
        QString refusal = fieldRefusal(column, ruleOf(column), typed);
        if (refusal.isEmpty() && more)
            refusal = more(column, typed);
        if (refusal.isEmpty())
            return true;
        msgBox(refusal, 48, title);
        return false;
    };
    if (!grid.valueOf)
        grid.valueOf = [ruleOf](const QString& column, const QString& typed) -> QVariant {
            const QString t = typed.trimmed();
            if (ruleOf(column).kind == FieldRule::WholeNumber && !t.isEmpty() && allDigits(t) && t.size() <= 18)
                return qlonglong(t.toLongLong());
            return typed;
        };
}

namespace {
// A cell's last text the grid took: a refused edit goes back to it.
constexpr int AcceptedText = Qt::UserRole + 1;

// The table of a data grid, with its open cell editor in reach.
class GridTable : public CellTable {
public:
    using CellTable::CellTable;
    // The cell whose editor is open, found by its own row and column: the
    // current cell may have gone elsewhere meanwhile (a click on a heading
    // selects a column and leaves the editor open).
    QModelIndex openCell() const
    {
        if (refused)
            if (const QModelIndex held = model()->index(refused->row, refused->col); lineAt(held))
                return held;
        if (editing_.isValid() && lineAt(editing_))
            return editing_;
        return {};
    }
    QLineEdit* openEditor() const
    {
        const QModelIndex at = openCell();
        return at.isValid() ? lineAt(at) : nullptr;
    }
    void commitEditor(QWidget* editor) { commitData(editor); }
    // Closes the open cell, a refused one too (the grid drops what it holds).
    void closeOpenEditor(QWidget* editor)
    {
        refused.reset();
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    // A value its field refused, and its cell: the cell stays open with it and
    // the caret in it, for the user to put it right, whichever way the typing
    // was left (Enter, Tab, a click elsewhere, another window, a command); Esc
    // gives it up. It is told once.
    struct Refused {
        int row = 0, col = 0;
        QString text;
    };
    std::optional<Refused> refused;
    bool told(int row, int col, const QString& text) const
    {
        return refused && refused->row == row && refused->col == col && refused->text == text;
    }
    void holdRefused(int row, int col, const QString& text)
    {
        refused = Refused{row, col, text};
        // The cell put back shows its stored text in its open editor too: the typed text goes back there.
        if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(model()->index(row, col))); editor && editor->text() != text)
            editor->setText(text);
        // Once the box that told it and the road that left the cell are over.
        QMetaObject::invokeMethod(this, [this] { keepEditing(); }, Qt::QueuedConnection);
    }
    void keepEditing()
    {
        if (!refused)
            return;
        auto* editor = qobject_cast<QLineEdit*>(indexWidget(model()->index(refused->row, refused->col)));
        if (!editor) {
            // The box's taking the focus closed it: open again, with what was typed.
            QTableWidgetItem* it = item(refused->row, refused->col);
            if (!it || !(it->flags() & Qt::ItemIsEditable) || editTriggers() == NoEditTriggers) {
                refused.reset();
                return;
            }
            setCurrentCell(refused->row, refused->col);
            editItem(it);
            editor = openEditor();
            if (!editor) {
                refused.reset();
                return;
            }
            editor->setText(refused->text);
        }
        if (editor->text() == refused->text)
            editor->setCursorPosition(int(refused->text.size()));
        // In its window, whichever window is in front now.
        editor->setFocus(Qt::OtherFocusReason);
    }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        const bool editing = QTableWidget::edit(index, trigger, event);
        if (editing && lineAt(index))
            editing_ = index;
        return editing;
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // An editor a box's taking the focus closed already may be gone by now.
        if (!editor || !viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).contains(editor))
            return;
        // Tab and Shift+Tab in an open cell hand it to the grid and go on to
        // the next control, as from the grid itself; a refused value holds them.
        if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
            closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
            if (!refused)
                QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
            return;
        }
        if (refused && editor == indexWidget(model()->index(refused->row, refused->col))) {
            const auto* line = qobject_cast<QLineEdit*>(editor);
            if (hint != QAbstractItemDelegate::RevertModelCache && line && line->text() == refused->text)
                return; // the refused cell stays open with what was typed
            refused.reset(); // Esc, or put right: the cell closes on what it holds
        }
        QTableWidget::closeEditor(editor, hint);
    }
    // While a refused cell is open, the hand stays there.
    bool holdsTheHand(const QPoint& at) const
    {
        return refused && indexAt(at) != model()->index(refused->row, refused->col);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (holdsTheHand(e->position().toPoint())) {
            keepEditing();
            return;
        }
        QTableWidget::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (holdsTheHand(e->position().toPoint())) {
            keepEditing();
            return;
        }
        QTableWidget::mouseDoubleClickEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (refused) {
            keepEditing(); // no move to another cell
            return;
        }
        QTableWidget::keyPressEvent(e);
    }

private:
    QLineEdit* lineAt(const QModelIndex& at) const { return qobject_cast<QLineEdit*>(indexWidget(at)); }
    QPersistentModelIndex editing_; // the cell last opened for typing
};

// The cell editor takes no more characters than its column's limit.
class LimitedCells : public QStyledItemDelegate {
public:
    LimitedCells(QObject* parent, std::function<int(int)> limit) : QStyledItemDelegate(parent), limit_(std::move(limit)) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(w))
            if (const int n = limit_(index.column()); n > 0)
                line->setMaxLength(n);
        return w;
    }

private:
    std::function<int(int)> limit_;
};
} // namespace

DataGrid::DataGrid(Form* f, QWidget* c, const QString& n, int i) : Control(f, c, n, i)
{
    table_ = makeTable<GridTable>(this);
    forwardMouse(table_);
    setBackColor(SysColor::WindowBackground);
    table_->setItemDelegate(new LimitedCells(table_, [this](int col) { return limitOf(col); }));
    QObject::connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (filling_)
            return;
        const int r = it->row(), c = it->column();
        const QString t = it->text();
        dispatch([this, r, c, t] { edited(r, c, t); });
    });
}

namespace {
// A held cell keeps its grid as it is: the road that was changing it stops
// there, once the grid has told why; outside a handler it only stays.
bool stopsForHeldCell(DataGrid& grid)
{
    if (grid.settleTyping())
        return false;
    if (handlerDepth() > 0)
        throw WindowKept{{}, grid.form().name()};
    return true;
}
} // namespace

void keepHeldCellsInSight(Form& form)
{
    if (!form.loaded() || settleTypingIn(form))
        return;
    Trap quietly;
    quietly([] { screen().setMousePointer(0); });
    throw WindowKept{{}, form.name()};
}

void DataGrid::reload()
{
    // What is being typed is taken first, to stay on its record.
    if (stopsForHeldCell(*this))
        return;
    if (auto* e = static_cast<GridTable*>(table_)->openEditor())
        static_cast<GridTable*>(table_)->closeOpenEditor(e);
    static_cast<GridTable*>(table_)->refused.reset();
    const QModelIndex current = table_->currentIndex();
    rowRecords_.clear();
    filling_ = true;
    table_->clear();
    table_->setRowCount(0);
    if (source_ && source_->isOpen()) {
        const QStringList cols = shownColumns();
        table_->setColumnCount(int(cols.size()));
        QStringList headings;
        for (const QString& c : cols)
            headings << (headingOf ? headingOf(c) : c);
        table_->setHorizontalHeaderLabels(headings);
        // A heading shows whole: its column is at least as wide as it needs.
        QHeaderView* top = table_->horizontalHeader();
        for (int c = 0; c < int(cols.size()); ++c)
            if (const int need = top->sectionSizeHint(c); top->sectionSize(c) < need)
                top->resizeSection(c, need);
        const Variant keep = source_->bookmark();
        // A source standing before its first record stays there.
        const bool beforeFirst = keep.isEmpty() && source_->bof() && source_->position() < 0;
        // Other windows write the same table: the grid shows what it holds now.
        try {
            source_->refresh();
        } catch (const Failure&) {
        }
        const bool table = source_->isTable();
        source_->moveFirst();
        while (!source_->eof()) {
            if (!filterColumn_.isEmpty() && source_->field(filterColumn_) != filterValue_) {
                source_->moveNext();
                continue;
            }
            const int r = table_->rowCount();
            table_->insertRow(r);
            const Record record{source_->database(), table ? source_->recordSource() : QString(),
                                table ? qint64(source_->bookmark().toLong()) : 0};
            rowRecords_.push_back(record);
            for (int c = 0; c < int(cols.size()); ++c) {
                QString shown = source_->field(cols[c]).toText();
                auto* item = new QTableWidgetItem(shown);
                item->setData(AcceptedText, shown);
                // A picture is not typed over; a query's rows are places, not records.
                if (source_->binary(cols[c]) || !table)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                table_->setItem(r, c, item);
            }
            // The edits not yet written stay on show on their records.
            if (table)
                for (const Edit& e : pending_)
                    if (e.record == record)
                        if (const int c = int(cols.indexOf(e.column)); c >= 0) {
                            table_->item(r, c)->setText(e.value);
                            table_->item(r, c)->setData(AcceptedText, e.value);
                        }
            source_->moveNext();
        }
        source_->moveFirst();
        source_->setBookmark(keep);
        if (beforeFirst)
            source_->movePrevious();
    }
    // A grid that has the keys has a cell for them: without one the first key
    // would go to the table's search, not into a cell.
    if (table_->rowCount() > 0 && table_->columnCount() > 0) {
        const int r = current.isValid() ? std::min(current.row(), table_->rowCount() - 1) : 0;
        const int c = current.isValid() ? std::min(current.column(), table_->columnCount() - 1) : 0;
        table_->setCurrentCell(r, c);
    }
    filling_ = false;
}

void DataGrid::toFirstRecord(const QString& column)
{
    if (holdsRefusedCell() || table_->rowCount() == 0 || table_->columnCount() == 0)
        return;
    const int c = std::max(0, int(shownColumns().indexOf(column)));
    // One marked cell, the current one: a modifier still held (the Ctrl of the
    // shortcut that opened the grid) adds no cell to what was marked before.
    table_->setCurrentCell(0, c, QItemSelectionModel::ClearAndSelect);
    table_->verticalScrollBar()->setValue(table_->verticalScrollBar()->minimum());
    table_->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->minimum());
    table_->scrollTo(table_->model()->index(0, c));
}

int DataGrid::rows() const { return table_->rowCount(); }

QString DataGrid::cell(int row, int col) const
{
    const QTableWidgetItem* it = table_->item(row, col);
    return it ? it->text() : QString();
}

void DataGrid::setReadOnly(bool on)
{
    if (on == readOnly_)
        return;
    if (on) {
        // What is being typed is taken first; a read-only grid has no open cell.
        if (stopsForHeldCell(*this))
            return;
        if (auto* e = static_cast<GridTable*>(table_)->openEditor())
            static_cast<GridTable*>(table_)->closeOpenEditor(e);
        static_cast<GridTable*>(table_)->refused.reset();
        editTriggers_ = int(table_->editTriggers());
    }
    readOnly_ = on;
    table_->setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                               : QAbstractItemView::EditTriggers::fromInt(editTriggers_));
}

void DataGrid::userEdit(int row, int col, const QString& text)
{
    if (readOnly_)
        return;
    if (row < 0 || row >= rows() || col < 0 || col >= table_->columnCount())
        return;
    if (!(table_->item(row, col)->flags() & Qt::ItemIsEditable))
        return;
    const int limit = limitOf(col);
    const QString kept = limit > 0 ? text.left(limit) : text;
    // The hand leaves the cell it is typing in first; a refused one holds it there.
    auto* t = static_cast<GridTable*>(table_);
    if (QLineEdit* open = t->openEditor()) {
        if (const QModelIndex at = t->openCell(); at.row() == row && at.column() == col) {
            open->setText(kept);
            settleEditor();
            return;
        }
        if (!settleEditor())
            return;
    }
    if (t->refused && (t->refused->row != row || t->refused->col != col))
        return;
    filling_ = true;
    table_->item(row, col)->setText(kept);
    filling_ = false;
    edited(row, col, kept);
}

int DataGrid::limitOf(int col) const { return maxLengthOf ? maxLengthOf(shownColumns().value(col)) : 0; }

void DataGrid::edited(int row, int col, const QString& text)
{
    if (row < 0 || row >= int(rowRecords_.size()) || !source_)
        return;
    const Record& record = rowRecords_[size_t(row)];
    QTableWidgetItem* it = table_->item(row, col);
    auto putBack = [&] {
        if (it) {
            filling_ = true;
            it->setText(it->data(AcceptedText).toString());
            filling_ = false;
        }
    };
    if (record.table.isEmpty()) {
        putBack();
        return;
    }
    auto* t = static_cast<GridTable*>(table_);
    const QString column = shownColumns().value(col);
    // A refused value comes again as the cell is left once more: told already.
    if (t->told(row, col, text)) {
        putBack();
        t->holdRefused(row, col, text);
        return;
    }
    bool accepted = true;
    if (acceptsEdit) {
        // Its box stands over the grid's window, wherever the focus went.
        const FormRun run(&form());
        judged_ = record.rowid;
        struct Judged {
            qint64& r;
            ~Judged() { r = 0; }
        } judged{judged_};
        accepted = acceptsEdit(column, text);
    }
    if (!accepted) {
        // Nothing to confirm; the cell keeps what was typed, to be put right.
        putBack();
        t->holdRefused(row, col, text);
        return;
    }
    if (t->refused && t->refused->row == row && t->refused->col == col)
        t->refused.reset();
    if (it) {
        filling_ = true;
        it->setData(AcceptedText, text);
        filling_ = false;
    }
    const bool first = pending_.empty();
    pending_.push_back({record, column, text});
    if (first)
        fire(onDirty);
}

bool DataGrid::settleEditor() { return settleEditor(nullptr); }

bool DataGrid::settleEditor(bool* heldBefore)
{
    auto* t = static_cast<GridTable*>(table_);
    const QModelIndex at = t->openCell();
    QLineEdit* editor = t->openEditor();
    if (!editor) {
        t->refused.reset();
        return true;
    }
    // A refused value already told stays as it is, untold again.
    if (t->told(at.row(), at.column(), editor->text())) {
        t->keepEditing();
        if (heldBefore)
            *heldBefore = true;
        return false;
    }
    const QString typed = editor->text();
    t->commitEditor(editor);
    if (t->told(at.row(), at.column(), typed)) {
        t->keepEditing(); // refused: the cell stays open with what the user typed
        return false;
    }
    t->closeOpenEditor(editor);
    return true;
}

bool DataGrid::settleTyping()
{
    bool held = false;
    if (settleEditor(&held))
        return true;
    if (held)
        tellHeld();
    return false;
}

bool DataGrid::editing() const { return static_cast<const GridTable*>(table_)->openEditor() != nullptr; }

std::vector<DataGrid::PendingEdit> DataGrid::pendingEdits() const
{
    std::vector<PendingEdit> edits;
    for (const Edit& e : pending_)
        edits.push_back({e.record.rowid, e.column, e.value});
    return edits;
}

bool DataGrid::holdsRefusedCell() const
{
    const auto* t = static_cast<const GridTable*>(table_);
    return t->refused && t->openEditor();
}

void DataGrid::tellHeld()
{
    auto* t = static_cast<GridTable*>(table_);
    if (!t->refused)
        return;
    const int col = t->refused->col;
    // The field as its refusal named it, the name the user was told.
    const QTableWidgetItem* heading = table_->horizontalHeaderItem(col);
    const QString column = shownColumns().value(col);
    const QString field = fieldNameOf ? fieldNameOf(column) : heading ? heading->text() : column;
    // Its window in front, the cell in view in its editor, the box over it.
    Form& f = form();
    Trap quietly;
    quietly([&] {
        if (f.windowState() == 1)
            f.setWindowState(0);
        if (f.visible())
            f.setFocus();
        else
            f.show();
    });
    t->scrollTo(t->model()->index(t->refused->row, col));
    t->keepEditing();
    const FormRun run(&f);
    msgBox(QStringLiteral("La cella \"%1\" contiene un valore che il campo non accetta: correggilo, oppure premi "
                          "Esc per rinunciare alla modifica, poi riprova.")
               .arg(field),
           48, boxTitle);
    t->keepEditing();
}

bool DataGrid::dirty()
{
    if (!settleEditor())
        return true;
    return !pending_.empty();
}

void DataGrid::confirm()
{
    if (!settleEditor())
        throw Failure("a cell holds a value its field does not take");
    if (!source_ || pending_.empty())
        return;
    if (onConfirming)
        onConfirming();
    auto value = [this](const Edit& e) { return valueOf ? valueOf(e.column, e.value) : QVariant(e.value); };
    // The edits of each table in one transaction: a failure writes none of
    // them and keeps them all pending.
    std::vector<std::pair<Record, std::vector<std::pair<Variant, QVariantMap>>>> tables;
    for (const Edit& e : pending_) {
        auto t = std::find_if(tables.begin(), tables.end(), [&](const auto& g) {
            return g.first.database == e.record.database && g.first.table == e.record.table;
        });
        if (t == tables.end()) {
            tables.push_back({e.record, {}});
            t = std::prev(tables.end());
        }
        auto& records = t->second;
        const Variant mark(static_cast<long long>(e.record.rowid));
        auto r = std::find_if(records.begin(), records.end(), [&](const auto& x) { return x.first == mark; });
        if (r == records.end())
            records.push_back({mark, {{e.column, value(e)}}});
        else
            r->second[e.column] = value(e);
    }
    for (const auto& [where, records] : tables) {
        if (source_->isTable() && where.database == source_->database() && where.table == source_->recordSource()) {
            source_->updateRecords(records);
        } else {
            // The source shows something else now (a query): the edits go to their own table.
            RecordSource own(where.database);
            own.setRecordSource(where.table);
            own.refresh();
            own.updateRecords(records);
            if (source_->isOpen()) {
                const Variant keep = source_->bookmark();
                source_->refresh();
                source_->setBookmark(keep);
            }
        }
        std::erase_if(pending_, [&](const Edit& e) {
            return e.record.database == where.database && e.record.table == where.table;
        });
    }
    if (onConfirmed)
        onConfirmed();
}

void DataGrid::discard()
{
    if (auto* e = static_cast<GridTable*>(table_)->openEditor())
        static_cast<GridTable*>(table_)->closeOpenEditor(e);
    static_cast<GridTable*>(table_)->refused.reset();
    pending_.clear();
    reload();
}

QStringList DataGrid::shownColumns() const
{
    if (!source_)
        return {};
    if (shownColumns_.isEmpty())
        return source_->columns();
    QStringList cols;
    for (const QString& c : shownColumns_)
        if (source_->columns().contains(c))
            cols << c;
    return cols;
}

} // namespace vt::data
