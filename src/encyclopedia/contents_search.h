#pragma once
// What the contents window's data search looks for in a page: the term in
// two forms, and the walk over the subjects' pages from one row to the last.
// Knows no window.
#include <QString>
#include <QStringList>

namespace vt::content {
struct PageText;
}

namespace vt::encyclopedia {

class SubjectTable;

struct SearchForms {
    QString term;    // lower-cased when its second letter (its only one) is a capital A to Z
    QString capital; // its first character upper-cased
    bool lowered = false;
};
SearchForms searchForms(const QString& term);

// 1-based positions of each form in the text, 0 where absent; exact, no word bounds.
struct SearchHits {
    int term = 0, capital = 0;
    bool any() const { return term > 0 || capital > 0; }
};
SearchHits findForms(const QString& text, const SearchForms& forms);

// The page text a row's page writes into the pane (the grid variant while
// the grid picture shows); empty for rows without a page.
QString pageText(const content::PageText* page);

// The titles of the pages that hold the term, from `fromRow` on in
// browsing order to the last subject, as a whole data search lists them.
QStringList searchWalk(const SubjectTable& table, int fromRow, const QString& term, bool grid);

} // namespace vt::encyclopedia
