// The archive's grid views over the records of the view, their ticks, the
// view label and the grid's lettering.
#include "form11.h"
#include "app/shared_state.h"
#include <algorithm>

namespace vt::archive {

using app::state;

namespace {
// The fifteen labels of the grid: headings, row numbers and row values.
const int GridLabels[] = {26, 27, 28, 29, 30, 31, 32, 41, 42, 43, 44, 45, 46, 47, 48};
} // namespace

void Form11::placeGrid(bool small)
{
    gridTop_ = 0;
    if (small)
        Picture3->move(5930, 2400, 6000, 4000);
    else
        Picture3->move(0, 520, 11980, 7340);
    image(47)->setVisible(small);
    image(48)->setVisible(small);
    Picture3->setVisible(true);
    image(49)->setVisible(true);
    label(11)->setCaption(QStringLiteral("Griglia"));
}

// The record rows: the columns each view names, from the row the scroll bar
// stands on. View 3 lists the records by their numbers, the others the
// view's records in its order.
void Form11::fillGridRows(int view)
{
    if (!view_)
        return;
    gridView_ = view;
    // Each column shows the field its heading names, in this archive's words
    // ("Via" is the address book's Sottotitolo).
    QString columns[6] = {QStringLiteral("Numero")};
    const int headings[6] = {43, 26, 27, 28, 29, 42};
    for (int c = 1; c < 6; ++c)
        columns[c] = columnOfDisplayName(label(headings[c])->caption().trimmed());
    data::RecordSource rows(archiveDatabase(*kind_));
    if (view == 3) {
        rows.setRecordSource(viewSql({}, QStringLiteral("\"Numero\"")));
        rows.refresh();
    }
    data::RecordSource* from = view == 3 ? &rows : view_.get();
    const int shown = gridRowsShown(), count = from->recordCount();
    gridTop_ = std::clamp(gridTop_, 0, std::max(0, count - shown));
    const Variant mark = from->bookmark();
    from->moveFirst();
    for (int i = 0; i < gridTop_; ++i)
        from->moveNext();
    for (int r = 0;; ++r) {
        if (!gridCell(r, 0))
            break;
        const bool has = r < shown && !from->eof();
        for (int c = 0; c < 6; ++c) {
            Label* cell = gridCell(r, c);
            if (!cell)
                continue;
            const Variant v = has && fieldByColumn(columns[c]) ? from->field(columns[c]) : Variant();
            cell->setCaption(c == 0 ? v.toText() : v.isNumber() ? cardNumber(v.toNumber()) : v.toText());
            cell->setVisible(r < shown);
        }
        if (has)
            from->moveNext();
    }
    from->setBookmark(mark);
    // More records than rows: the bar scrolls them.
    gridFilling_ = true;
    if (view == 3)
        VScroll1->move(5480, 330, 240, 3400);
    else
        VScroll1->move(11720, 330, 240, 6900);
    VScroll1->setRange(0, std::max(0, count - shown));
    VScroll1->setLargeChange(shown);
    VScroll1->setValue(gridTop_);
    VScroll1->setVisible(count > shown);
    gridFilling_ = false;
}

void Form11::ShowGridView1()
{
    messageFrame()->setVisible(false);
    // The grid toggle also takes the data grid away; its edits wait for New.
    if (hideDataGrid() && !Picture3->visible()) {
        image(49)->setVisible(false);
        label(24)->setVisible(false);
        return;
    }
    if (Picture3->visible()) {
        for (Control* c : std::initializer_list<Control*>{Picture3, image(45), label(21), image(49), label(24)})
            c->setVisible(false);
        for (MenuItem* m : {mnuGri, mnuGri1, mnuGri2, mnuGri3})
            m->setChecked(false);
        label(11)->setCaption(QStringLiteral("Archivi"));
        return;
    }
    label(24)->setCaption(QStringLiteral("G"));
    label(24)->setVisible(true);
    placeGrid(false);
    mnuGri->setChecked(true);
    image(45)->setVisible(true);
    label(21)->setVisible(true);
    Timer4->setEnabled(true);
    slideGridLine(11000);
    if (kind_ == ArchiveKind::Agenda) {
        label(26)->setCaption(QStringLiteral("Nome"));
        label(27)->setCaption(QStringLiteral("Cognome"));
        label(28)->setCaption(QStringLiteral("Via"));
        label(29)->setCaption(QStringLiteral("Cap"));
    } else {
        label(27)->setCaption(QStringLiteral("Autore"));
        label(29)->setCaption(QStringLiteral("Anno"));
    }
    try {
        fillGridRows(1);
    } catch (const Failure&) {
    }
}

void Form11::ShowGridView1ByMenu()
{
    ShowGridView1();
    if (Picture3->visible()) {
        mnuGri1->setChecked(true);
        label(24)->setVisible(true);
        label(24)->setCaption(QStringLiteral("1"));
    }
}

void Form11::ShowGridView2()
{
    screen().setMousePointer(11);
    messageFrame()->setVisible(false);
    if (!mnuGri->checked()) {
        state().AbortAction = "";
        CheckPendingEdits();
        if (state().AbortAction == "Esci" || state().AbortAction == "End") {
            screen().setMousePointer(0);
            return;
        }
    }
    mnuGri2->setChecked(true);
    placeGrid(false);
    mnuGri1->setChecked(false);
    mnuGri3->setChecked(false);
    label(24)->setVisible(true);
    label(24)->setCaption(QStringLiteral("2"));
    image(45)->setVisible(true);
    label(21)->setVisible(true);
    Timer4->setEnabled(true);
    slideGridLine(11000);
    if (kind_ == ArchiveKind::Books) {
        label(27)->setCaption(QStringLiteral("Sottotitolo"));
        label(29)->setCaption(QStringLiteral("Prezzo"));
    }
    try {
        fillGridRows(2);
    } catch (const Failure&) {
    }
    screen().setMousePointer(0);
}

void Form11::ShowGridView3()
{
    screen().setMousePointer(11);
    messageFrame()->setVisible(false);
    if (!mnuGri->checked()) {
        state().AbortAction = "";
        CheckPendingEdits();
        if (state().AbortAction == "Esci" || state().AbortAction == "End") {
            screen().setMousePointer(0);
            return;
        }
    }
    mnuGri->setChecked(true);
    placeGrid(true);
    image(45)->setVisible(false);
    label(21)->setVisible(false);
    mnuGri3->setChecked(true);
    mnuGri1->setChecked(false);
    mnuGri2->setChecked(false);
    label(24)->setVisible(true);
    label(24)->setCaption(QStringLiteral("3"));
    if (kind_ == ArchiveKind::Books) {
        label(27)->setCaption(QStringLiteral("Autore        "));
        label(29)->setCaption(QStringLiteral("Prezzo"));
    }
    try {
        fillGridRows(3);
    } catch (const Failure&) {
    }
    screen().setMousePointer(0);
}

void Form11::closeGridViews()
{
    for (MenuItem* m : {mnuGri, mnuGri1, mnuGri2, mnuGri3})
        m->setChecked(false);
    for (Control* c : std::initializer_list<Control*>{Picture3, image(45), label(21), label(24), image(49)})
        c->setVisible(false);
    SetGridLettering(10);
    label(11)->setCaption(QStringLiteral("Archivi"));
    gridView_ = 0;
    gridTop_ = 0;
}

void Form11::SetGridLettering(int points)
{
    mnuCaratp->setChecked(points == 8);
    mnuCaratm->setChecked(points == 10);
    mnuCaratg->setChecked(points == 12);
    for (int n : GridLabels)
        label(n)->setFontSize(points);
    for (const auto& [index, cell] : gridCells_)
        cell->setFontSize(points);
    if (DataGrid1)
        DataGrid1->setFontSize(points);
}

void Form11::CycleGridLettering()
{
    SetGridLettering(mnuCaratm->checked() ? 12 : mnuCaratg->checked() ? 8 : 10);
}

} // namespace vt::archive
