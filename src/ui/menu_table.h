#pragma once
// The menu bar the section windows share, as a table of rows, and the edits
// by which a window states where its own bar differs: an item it lacks,
// names or keys otherwise, or adds. Rows only: the window makes the items
// (SectionWindow::buildMenuBar) and gives them their actions.
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vt::ui {

struct MenuRow {
    QString name, caption, key;
    // Inserted rows: levels below the row they are inserted at (1: an item of the submenu just above).
    int sub = 0;
    bool checked = false;
    // What the item does unless the window says otherwise: the shared table's
    // name of the item; empty for a window's own item.
    QString role;
    // A help page: opens through the window's helpPage and takes its step of the browse cycle.
    bool page = false;
    // Set by the table: 0 a menu of the bar, 1 its item, 2 an item of a submenu.
    int depth = 0;
};

// A separator.
MenuRow rule(const char* name);
// The window's main page (GoToMainPoint), on Ctrl+B.
MenuRow mainPoint(const char* caption, const char* name = "mnuTabella");
// "&Velocizza", which ticks or unticks the speed-up flag.
MenuRow speedUp();
// Ticked rows: the items the window makes ticked.
MenuRow ticked(MenuRow row);

class MenuTable {
public:
    // File, "Vai a..", Options, Archive, Disc and Help with its guide and contents.
    static MenuTable sections();

    // Each edit names the row by its role (the shared table's name), or by
    // the name of a row the window inserted.
    MenuTable& rename(const char* role, const char* name);
    MenuTable& rename(std::initializer_list<std::pair<const char*, const char*>> roleAndName);
    MenuTable& caption(const char* role, const char* caption);
    MenuTable& key(const char* role, const char* key);
    // Drops rows, each with its submenu.
    MenuTable& drop(std::initializer_list<const char*> roles);
    // In place of a row (and its submenu), at its level.
    MenuTable& replace(const char* role, std::vector<MenuRow> rows);
    // After a row and its submenu, at its level.
    MenuTable& after(const char* role, std::vector<MenuRow> rows);
    MenuTable& before(const char* role, std::vector<MenuRow> rows);
    // Help pages at the end of the Help menu; separators among them are no pages.
    MenuTable& pages(std::vector<MenuRow> rows);

    const std::vector<MenuRow>& rows() const { return rows_; }

private:
    std::size_t at(const char* role) const;
    std::size_t end(std::size_t at) const; // past the row's submenu
    void insert(std::size_t where, int depth, std::vector<MenuRow> rows);
    std::vector<MenuRow> rows_;
};

} // namespace vt::ui
