#pragma once
// The data components: a record source over a table of a database file in
// the user's data folder, a card grid with a fixed header row, and a data
// grid bound to a record source in which the user edits the records.
// Databases are SQLite files named after the database ("Dati" ->
// Dati.sqlite); a known table is created with its columns on first use.
// Every write is a transaction; values reach SQL only as bound parameters.
#include "controls.h"
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QTableWidget;

namespace vt {
class SqlDatabase;
}

namespace vt::data {

// The file of a database in the data folder (the folder is made when missing).
QString databasePath(const QString& database);

// The columns of the user-card table, in their order.
const QStringList& userCardColumns();

// How many writes a database has taken in this run, by any record source or
// grid, or by replacing its file (noteWritten): whoever keeps a copy of a
// record knows by it whether to read the record again.
quint64 writeCount(const QString& database);
void noteWritten(const QString& database);

class RecordSource {
public:
    explicit RecordSource(const QString& database = QStringLiteral("Dati"));
    ~RecordSource();
    RecordSource(const RecordSource&) = delete;
    RecordSource& operator=(const RecordSource&) = delete;

    QString database() const { return database_; }
    void setDatabase(const QString& name);
    // A table name or a SELECT statement whose "?" are bound to `params` in order.
    QString recordSource() const { return source_; }
    void setRecordSource(const QString& source, const QVariantList& params = {});
    // Reads the records anew and stands on the first; throws Failure when the
    // database or the source cannot be read.
    void refresh();
    void close();
    bool isOpen() const { return db_ != nullptr; }

    int recordCount() const { return int(rows_.size()); }
    bool eof() const { return pos_ >= int(rows_.size()); }
    bool bof() const { return pos_ < 0 || rows_.empty(); }
    int position() const { return pos_; }
    void moveFirst() { pos_ = 0; }
    void moveNext();
    void movePrevious();
    void moveLast() { pos_ = rows_.empty() ? 0 : int(rows_.size()) - 1; }
    // Moves to the first record whose column equals the value; false when none does.
    bool find(const QString& column, const Variant& value);

    QStringList columns() const { return columns_; }
    // The current record's value of a column; empty at the end of the records.
    // Binary data (a picture) is no value: it reads as empty here, see bytes().
    Variant field(const QString& column) const;
    // The current record's binary data of a column (a picture); empty when it holds none.
    QByteArray bytes(const QString& column) const;
    // Whether the table declares the column binary (BLOB).
    bool binary(const QString& column) const;

    // The current record's position mark: its row id for a table, its place
    // for a SELECT. Restoring an empty or unknown mark changes nothing.
    Variant bookmark() const;
    void setBookmark(const Variant& mark);

    // Writes (table sources only): each is one transaction, and the records
    // read back afterwards.
    void addNew(const QVariantMap& values); // the new record becomes current
    void update(const QVariantMap& values); // fields of the current record
    void deleteCurrent();                   // the next record becomes current
    // Fields of several records, each named by its bookmark, in one
    // transaction: all are written or none, and a record that is gone fails
    // the write. The current record stays.
    void updateRecords(const std::vector<std::pair<Variant, QVariantMap>>& records);
    // Whether the source is a table (its records can be written), not a query.
    bool isTable() const;

private:
    struct Row {
        qint64 rowid = 0;
        QVariantList values;
    };
    void ensureOpen();
    void requireTable() const;
    void reread(qint64 standOn);

    QString database_, source_, connection_;
    QVariantList params_;
    std::unique_ptr<SqlDatabase> db_; // null while closed
    QStringList columns_;
    std::vector<Row> rows_;
    int pos_ = 0;
};

// A grid of text cells with one fixed header row, addressed through the
// current cell (Row, Col) as the windows use it.
class CardGrid : public Control {
public:
    CardGrid(Form* f, QWidget* c, const QString& n, int i = -1);
    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int row() const { return row_; }
    void setRow(int r) { row_ = r; }
    int col() const { return col_; }
    void setCol(int c) { col_ = c; }
    // The text of the current cell.
    QString text() const;
    void setText(const QString& s);
    QString cell(int r, int c) const;
    // 0 left, 1 right, 2 centre: the header cell of a column.
    int fixedAlignment(int c) const;
    void setFixedAlignment(int c, int a);
    void setBackColor(quint32 c) override;

private:
    QTableWidget* table_;
    int row_ = 0, col_ = 0;
    std::vector<int> fixedAlign_;
};

// What a field of a record takes, as a grid judges a typed value.
struct FieldRule {
    enum Kind { Text, WholeNumber, Number, Date };
    Kind kind = Text;
    int maxLength = 0; // characters; 0: no limit
    QString name;      // how a message names the field; the column's name when empty
    // How the record reads a number (Number fields); unset: a point or a comma
    // before the decimals.
    std::function<bool(const QString& typed)> readsNumber;
};
// Why the field does not take `typed`, naming it and what it takes; empty when
// it takes it. An empty value is always taken: it is no value.
QString fieldRefusal(const QString& column, const FieldRule& rule, const QString& typed);
// What a whole-number field of at most `digits` digits takes, as a refusal words it (0: no limit).
QString wholeNumberTakes(int digits);
// A date as the cards and archives write it, dd/mm/yyyy, that is a real day.
bool isCardDate(const QString& typed);

class DataGrid;
// A road that would take the window's grid cells out of sight (a grid, its
// panel or its window hidden, the view put back): what is being typed is
// taken first, and a cell that holds a value its field refused stops the road
// before it has changed anything, told why over the window brought in front
// with the cell open (WindowKept), as a way out it stops does.
void keepHeldCellsInSight(Form& form);
// Holds a grid to its record's rules: an edit a rule refuses (a text past its
// field's length among them) is told (code 48, `title`) and keeps its cell. `more` adds what only this record asks (a number no other card
// holds): it returns the refusal, empty when it takes the value. A whole
// number is written as a number unless the grid writes values its own way.
void holdToRecord(DataGrid& grid, std::function<FieldRule(const QString& column)> ruleOf, const QString& title,
                  std::function<QString(const QString& column, const QString& typed)> more = {});

// An editable grid over a record source: one row a record, one column a
// field. Edits stay pending until confirmed; `onDirty` reports the first one.
// An edit belongs to its record (the table and the row's id), whatever the
// source shows later: a reload, a filter or a query over the same source keep
// it, and confirming writes it into that record.
class DataGrid : public Control {
public:
    DataGrid(Form* f, QWidget* c, const QString& n, int i = -1);
    void bind(RecordSource* source) { source_ = source; }
    // Shows the records of the bound source anew, with the pending edits on
    // the records they belong to, and a current cell for the keys (the one
    // before, where the grid still has it; else the first). A cell that holds
    // a value its field refused keeps the grid as it is: the user is told, and
    // the command stops there (WindowKept).
    void reload();
    // The current cell on the first record's `column` (the first column when
    // the grid shows no such column), the grid scrolled to its top left: a grid
    // opened afresh. A cell held for a refused value keeps its place.
    void toFirstRecord(const QString& column);
    // Whether the grid holds edits not yet written, the cell being typed
    // included: an open cell is first handed to the grid (settleEditor).
    bool dirty();
    // Hands an open cell's text to the grid as an edit. False when the
    // field refuses it: the user is told (once) and the cell stays open with
    // it, the caret in it, as it does when the user leaves it by Enter, Tab,
    // a click or another window.
    bool settleEditor();
    // The same for a command or a way out the user takes: a cell refused
    // before holds it, and says so over its window, brought in front with
    // the cell open.
    bool settleTyping() override;
    // Whether a cell holds a value its field refused, open for the user to
    // put right (asked quietly: nothing is settled or told).
    bool holdsRefusedCell() const;
    // Whether a cell's editor is open, the user typing there (asked quietly).
    bool editing() const;
    // While acceptsEdit judges an edit: the row id of the record it belongs to
    // (0 for none).
    qint64 judgedRecord() const { return judged_; }
    // The edits not yet written, each with the row id of its record.
    struct PendingEdit {
        qint64 record;
        QString column, value;
    };
    std::vector<PendingEdit> pendingEdits() const;
    // Writes the pending edits, each into its record, all or none; throws
    // when they cannot be written (a cell still holds a refused value, a
    // record is gone) and keeps them pending.
    void confirm();
    // Around a confirm that writes: before the pending edits are written,
    // and once they are (a failed write keeps them pending and gets no
    // onConfirmed).
    std::function<void()> onConfirming, onConfirmed;
    // Drops every pending edit, an open cell's text included, and reloads.
    void discard();
    // As the user types into a cell and leaves it (row 0 is the first
    // record): a cell being typed is left first, and a refused one keeps the
    // hand (nothing else is typed).
    void userEdit(int row, int col, const QString& text);
    QString cell(int row, int col) const;
    int rows() const;
    // A read-only grid shows its records and takes no edit; a held cell keeps
    // it open to edits, as reload does.
    void setReadOnly(bool on);
    bool readOnly() const { return readOnly_; }
    std::function<void()> onDirty;
    // The value a confirmed edit writes for a cell's text (the text itself
    // when unset).
    std::function<QVariant(const QString& column, const QString& text)> valueOf;
    // A column's greatest length (0: none): its cells take no more at entry.
    std::function<int(const QString& column)> maxLengthOf;
    // Asked of every edit as it is made: a refused edit (the function tells
    // the user why, over the grid's window) leaves nothing to confirm and
    // keeps its cell open with what was typed (Esc gives it up).
    std::function<bool(const QString& column, const QString& text)> acceptsEdit;
    // The title of the boxes the grid shows itself, as its refusals have it.
    QString boxTitle;
    // How the grid's own boxes name a column's field, as its refusals name it
    // (the column's heading when unset).
    std::function<QString(const QString& column)> fieldNameOf;
    // From the next reload on, only the records whose column equals the
    // value are shown (every record while the column is empty).
    void setRowFilter(const QString& column, const Variant& value)
    {
        filterColumn_ = column;
        filterValue_ = value;
    }
    // From the next reload on, only these columns of the source, in this
    // order (every column while the list is empty).
    void setColumns(const QStringList& columns) { shownColumns_ = columns; }
    // A column's heading from the next reload on (the column's name when unset).
    std::function<QString(const QString& column)> headingOf;

private:
    QStringList shownColumns() const;
    int limitOf(int col) const;
    QStringList shownColumns_;
    QString filterColumn_;
    Variant filterValue_;
    // The record an edit belongs to: its database, table and row id.
    struct Record {
        QString database, table;
        qint64 rowid = 0;
        bool operator==(const Record&) const = default;
    };
    struct Edit {
        Record record;
        QString column;
        QString value;
    };
    void edited(int row, int col, const QString& text);
    // `heldBefore`: set when a value refused and told before keeps the cell.
    bool settleEditor(bool* heldBefore);
    void tellHeld();
    QTableWidget* table_;
    RecordSource* source_ = nullptr;
    std::vector<Record> rowRecords_; // the record each row shows (no table: none)
    std::vector<Edit> pending_;
    bool filling_ = false;
    bool readOnly_ = false;
    qint64 judged_ = 0;
    int editTriggers_ = 0;     // the table's own, while read-only
};

} // namespace vt::data
