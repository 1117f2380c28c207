// The data grid, where the archive's records are corrected, its menu items,
// and the rows of the grid views beyond the design's two.
#include "form11.h"
#include "app/grid_edits.h"
#include "app/shared_state.h"
#include "platform/values.h"
#include <QRegularExpression>
#include <cmath>

namespace vt::archive {

using app::state;

namespace {

// The design's cells of the first two rows: the number, then columns 1 to 5.
const int DesignCells[2][6] = {{44, 31, 32, 41, 30, 46}, {45, 47, 0, 0, 48, 0}};
const int CellLefts[6] = {40, 960, 4035, 6915, 8895, 10005};
const int CellWidths[6] = {800, 2940, 2775, 1935, 1000, 1695};
// Rows follow each other 300 twips apart; the whole window's grid holds 23,
// the small one above its bottom edge 11.
constexpr int RowPitch = 300, FirstRowTop = 330, MaxRows = 23, SmallRows = 11;

} // namespace

void Form11::buildCorrectItem(MenuItem* options)
{
    MnuCorreggi = makeMenu(QStringLiteral("MnuCorreggi"), QStringLiteral("&Correggi i dati sulla griglia"), options);
    MnuCorreggi->onClick = [this] { CorrectOnGrid(); };
}

void Form11::buildGridTypeItems(MenuItem* type)
{
    makeMenu(QStringLiteral("mnuTg2"), QStringLiteral("-"), type);
    mnuSeleziona = makeMenu(QStringLiteral("mnuSeleziona"), QStringLiteral("&Finestra griglia dati"), type);
    mnuSeleziona->onClick = [this] { ShowDataGridWindow(); };
    mnuDati = makeMenu(QStringLiteral("mnuDati"), QStringLiteral("Griglia &dati       (F11) "), type);
    mnuDati->onClick = [this] { ShowDataGrid(); };
    mnuLinee = makeMenu(QStringLiteral("mnuLinee"), QStringLiteral("&Linee griglia"), type);
    mnuLinee->onClick = [this] { SwitchGridLines(); };
    mnuLinee->setChecked(true);
}

void Form11::buildDataGrid()
{
    // The rows beyond the design's, dressed as the design's first row.
    for (int r = 0; r < MaxRows; ++r)
        for (int c = 0; c < 6; ++c) {
            if (r < 2 && DesignCells[r][c])
                continue;
            Label* like = label(DesignCells[0][c]);
            Label* x = makeAt(gridCells_, QStringLiteral("GridCell"), r * 6 + c, CellLefts[c],
                              FirstRowTop + r * RowPitch, CellWidths[c], 220, Picture3);
            x->setBackStyle(0);
            x->setFont(like->font());
            x->setForeColor(like->foreColor());
            x->setAlignment(c == 0 ? 2 : like->alignment());
        }
    VScroll1 = make<HScrollBar>(QStringLiteral("VScroll1"), 11720, FirstRowTop, 240, 6900, Picture3);
    VScroll1->setVertical(true);
    VScroll1->setVisible(false);
    VScroll1->onChange = [this] { scrollGrid(); };
    VScroll1->onScroll = [this] { scrollGrid(); };

    DataGrid1 = make<data::DataGrid>(QStringLiteral("DataGrid1"), 5930, 2430, 6020, 4020);
    DataGrid1->setVisible(false);
    DataGrid1->setBorderStyle(1);
    QStringList columns;
    for (const ArchiveField& f : archiveFields())
        columns << QString::fromLatin1(f.column);
    DataGrid1->setColumns(columns); // the record's picture stays out of the grid
    DataGrid1->headingOf = [this](const QString& column) { return cardName(column); };
    // Another window's question names the archive by its title ("Archivio Libri"); once it has
    // stored the corrections or given them up, the card and the grid views show the records so.
    app::asksAboutEdits(
        *DataGrid1, [this] { return label(20)->caption().trimmed(); }, [this] { showStoredRecords(); },
        [](const Failure& e) {
            msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
                   QStringLiteral("Errore"));
        });
    // A number field keeps numbers: the grid writes them with a point, the
    // card with a comma; an empty cell is no value.
    DataGrid1->valueOf = [this](const QString& column, const QString& typed) -> QVariant {
        const ArchiveField* f = fieldByColumn(column);
        if (!f || !f->numeric)
            return typed;
        const QString t = typed.trimmed();
        if (t.isEmpty())
            return QVariant();
        if (kind_ && isPostcode(*kind_, column))
            return t; // its digits as typed

        bool ok = false;
        const double point = t.contains(',') ? 0 : t.toDouble(&ok);
        if (ok && std::isfinite(point))
            return point;
        if (std::optional<double> comma = readCardNumber(t))
            return *comma;
        return typed;
    };
    // A number field takes numbers here as on the card: a text stored there
    // would leave the record out of every number search and sort.
    auto ruleOf = [this](const QString& column) {
            data::FieldRule rule;
            rule.maxLength = kind_ ? fieldLimit(*kind_, column) : 0;
            rule.name = cardName(column);
            const ArchiveField* f = fieldByColumn(column);
            if (!f || !f->numeric)
                return rule;
            rule.kind = data::FieldRule::Number;
            if (kind_ && isPostcode(*kind_, column)) {
                rule.readsNumber = [](const QString& t) { return allDigits(t); };
            } else {
                // A number its field cannot hold (a price past ten digits, an exponent's) is none.
                rule.readsNumber = [this, column](const QString& t) {
                    bool ok = false;
                    const double point = t.contains(',') ? 0 : t.toDouble(&ok);
                    const std::optional<double> n = ok && std::isfinite(point) ? point : readCardNumber(t);
                    return n && kind_ && fitsField(*kind_, column, *n);
                };
            }
            return rule;
        };
    data::holdToRecord(*DataGrid1, ruleOf, QStringLiteral("Errore"));
    // As on the card, a field takes no more characters than it holds.
    DataGrid1->maxLengthOf = [ruleOf](const QString& column) { return ruleOf(column).maxLength; };
    // Where windowed controls overlap, the one made first lies on top: the
    // panel, the data grid and the grid picture go before the card's boxes.
    Picture3->lower();
    DataGrid1->lower();
    messageFrame()->lower();
    // The panel's command buttons cover "OK", which lies beneath them.
    Command14->raise();
    // The row numbers stand centred, as the rows below them.
    label(44)->setAlignment(2);
    label(45)->setAlignment(2);
    image(16)->onDblClick = [this] {
        if (DataGrid1->visible())
            ShowGridView1();
    };
}

QString Form11::cardName(const QString& column)
{
    // The label beside each card box, by the box's number.
    static const std::pair<int, int> labelOfBox[] = {{1, 1}, {2, 2}, {3, 3},  {4, 4},   {5, 5},   {6, 7},
                                                     {7, 8}, {8, 9}, {9, 10}, {10, 12}, {11, 15}, {12, 16}};
    const ArchiveField* f = fieldByColumn(column);
    if (!f)
        return column;
    // "N." stands for the number.
    if (f->box == 9)
        return QStringLiteral("Numero");
    for (const auto& [box, n] : labelOfBox)
        if (box == f->box) {
            QString name = label(n)->caption().simplified();
            while (name.endsWith(':') || name.endsWith('.'))
                name.chop(1);
            name = name.trimmed();
            return name.isEmpty() ? column : name;
        }
    return column;
}

Label* Form11::gridCell(int row, int col)
{
    if (row < 0 || row >= MaxRows || col < 0 || col > 5)
        return nullptr;
    if (row < 2 && DesignCells[row][col])
        return label(DesignCells[row][col]);
    return gridCells_(row * 6 + col);
}

int Form11::gridRowsShown() const { return gridView_ == 3 ? SmallRows : MaxRows; }

void Form11::scrollGrid()
{
    if (gridFilling_ || !Picture3->visible() || !gridView_)
        return;
    gridTop_ = VScroll1->value();
    try {
        fillGridRows(gridView_);
    } catch (const Failure&) {
    }
}

void Form11::openGridSource()
{
    if (!kind_ || (gridSource_ && DataGrid1->dirty()))
        return; // pending edits are kept until New asks for them
    gridSource_ = std::make_unique<data::RecordSource>(archiveDatabase(*kind_));
    gridSource_->setRecordSource(archiveTable(*kind_));
    gridSource_->refresh();
    DataGrid1->bind(gridSource_.get());
    DataGrid1->reload();
}

void Form11::ShowDataGridWindow()
{
    // A window opened by name has no archive: there is no table to show.
    if (!kind_)
        return;
    GriAdodc();
    for (MenuItem* m : {mnuGri, mnuGri1, mnuGri2, mnuGri3})
        m->setChecked(false);
    DataGrid1->move(5930, 2430, 6020, 4020);
    mnuDati->setChecked(true);
    MnuCorreggi->setChecked(true);
    DataGrid1->setReadOnly(false);
    try {
        openGridSource();
    } catch (const Failure& e) {
        msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
               QStringLiteral("Errore"));
        return;
    }
    DataGrid1->setVisible(true);
    image(49)->setVisible(true);
    label(24)->setCaption(QStringLiteral("D"));
}

// Over the whole window; the records are corrected only while the correction item is ticked.
void Form11::ShowDataGrid()
{
    if (!kind_)
        return;
    messageFrame()->setVisible(false);
    for (MenuItem* m : {mnuGri, mnuGri1, mnuGri2, mnuGri3})
        m->setChecked(false);
    DataGrid1->move(0, 520, 11980, 7340);
    mnuDati->setChecked(true);
    DataGrid1->setReadOnly(!MnuCorreggi->checked());
    try {
        openGridSource();
    } catch (const Failure& e) {
        msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
               QStringLiteral("Errore"));
        return;
    }
    DataGrid1->setVisible(true);
    image(49)->setVisible(true);
    label(24)->setCaption(QStringLiteral("D"));
}

void Form11::CorrectOnGrid()
{
    if (!DataGrid1->visible()) {
        ShowDataGridWindow();
        return;
    }
    MnuCorreggi->setChecked(!MnuCorreggi->checked());
    DataGrid1->setReadOnly(!MnuCorreggi->checked());
}

void Form11::showStoredRecords()
{
    if (!view_)
        return;
    // The view reads its records anew, standing on the record it stood on.
    const bool onRecord = !view_->eof() && !view_->bof();
    const Variant rid = onRecord ? view_->field(QStringLiteral("Rid")) : Variant();
    const int at = view_->position();
    view_->refresh();
    if (!onRecord || !view_->find(QStringLiteral("Rid"), rid)) {
        view_->moveFirst();
        for (int i = 0; i < at && !view_->eof(); ++i)
            view_->moveNext();
    }
    // A card being added shows no record yet.
    if (onRecord && !newCard_) {
        // Each box the user left as the record gave it shows the record as stored; one the user
        // typed in keeps what was typed, still to be saved or given up.
        QStringList stored = shown_;
        while (stored.size() < 12)
            stored << QString();
        const bool shows = !view_->eof() && !view_->bof();
        for (const ArchiveField& f : archiveFields()) {
            const Variant v = shows ? view_->field(QString::fromLatin1(f.column)) : Variant();
            const QString now = v.isNumber() ? cardNumber(v.toNumber()) : v.toText();
            TextBox* box = text(f.box);
            if (box->text() == stored[f.box - 1])
                box->setText(now);
            stored[f.box - 1] = now;
        }
        shown_ = stored;
    }
    if (Picture3->visible() && gridView_)
        fillGridRows(gridView_);
}

void Form11::SwitchGridLines()
{
    mnuLinee->setChecked(!mnuLinee->checked());
    DataGrid1->setBorderStyle(mnuLinee->checked() ? 1 : 0);
}

// The caller has asked for the grid's corrections (settleOrStop), or they
// go with the file a saved copy replaces. The grid forgets the rows it
// showed; its next showing reads the archive bound then.
bool Form11::releaseDataGrid()
{
    if (!DataGrid1)
        return false;
    DataGrid1->bind(nullptr);
    try {
        DataGrid1->discard();
    } catch (const Failure&) {
    }
    gridSource_.reset();
    return hideDataGrid();
}

bool Form11::hideDataGrid()
{
    if (!DataGrid1 || !DataGrid1->visible())
        return false;
    DataGrid1->setVisible(false);
    mnuDati->setChecked(false);
    MnuCorreggi->setChecked(false);
    return true;
}

} // namespace vt::archive
