#pragma once
// A cell of a data grid corrected as a hand corrects it: a double click on the
// cell opens its editor, End and Shift+Home take the old text, the new text is
// typed over it and Enter hands it to the grid (or the editor stays open);
// a refused value keeps its cell open until Esc gives it up.
#include "kit.h"
#include "platform/data.h"
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

namespace vt::test {

class GridHandTest : public VitaloraTest {
protected:
    void editCell(const QString& grid, int row, int col, const QString& typed,
                  std::source_location at = std::source_location::current())
    {
        typeInCell(grid, row, col, typed, at);
        key(grid, Key::Return, 0, at);
    }
    // The same, with the cell's editor left open: no Enter.
    void typeInCell(const QString& grid, int row, int col, const QString& typed,
                    std::source_location at = std::source_location::current())
    {
        auto* g = as<data::DataGrid>(grid);
        auto* table = g ? g->findChild<QTableWidget*>() : nullptr;
        QTableWidgetItem* item = table ? table->item(row, col) : nullptr;
        if (!item) {
            ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no cell " << row << ", " << col;
            return;
        }
        act([&] { table->scrollToItem(item); }); // the hand scrolls it into view first
        const QPoint centre = table->viewport()->mapTo(g->form().client(), table->visualItemRect(item).center());
        handAt(g->form(), centre, true);
        key(grid, Key::End, 0, at);
        key(grid, Key::Home, ShiftKey, at);
        type(grid, typed, at);
    }
    // The column a hand finds by its heading.
    int column(const QString& grid, const QString& heading,
               std::source_location at = std::source_location::current())
    {
        auto* g = as<data::DataGrid>(grid);
        const QTableWidget* table = g ? g->findChild<QTableWidget*>() : nullptr;
        for (int c = 0; table && c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c) && table->horizontalHeaderItem(c)->text() == heading)
                return c;
        ADD_FAILURE_AT(at.file_name(), int(at.line()))
            << "no column " << heading.toStdString() << " in " << grid.toStdString();
        return -1;
    }
    // The row that shows this card number.
    int cardRow(const QString& grid, const QString& number)
    {
        const data::DataGrid* g = as<data::DataGrid>(grid);
        const int c = column(grid, "Numero");
        for (int r = 0; g && r < g->rows(); ++r)
            if (g->cell(r, c) == number)
                return r;
        return -1;
    }
    // A value the grid refused: its cell stays open with what was typed, the
    // caret at its end and the keys going there; Esc gives it up, and the
    // cell shows what it holds again.
    void giveUpRefused(const QString& grid, const QString& typed,
                       std::source_location at = std::source_location::current())
    {
        auto* g = as<data::DataGrid>(grid);
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!g || !open || !g->isAncestorOf(open)) {
            ADD_FAILURE_AT(at.file_name(), int(at.line())) << "no cell of " << grid.toStdString() << " open for the keys";
            return;
        }
        EXPECT_EQ(open->text(), typed) << "at line " << at.line();
        EXPECT_EQ(open->cursorPosition(), typed.size()) << "at line " << at.line();
        key(grid, Key::Escape, 0, at);
    }
};

} // namespace vt::test
