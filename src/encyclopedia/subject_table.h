#pragma once
// The index's table of subjects: each of its 297 rows with the text the
// index shows, the title its page writes and what choosing it does. The
// index finds a row by its text, the arrows and the result list by the
// title on the page. Every comparison is exact. Knows no window.
#include <QString>
#include <QHash>
#include <QStringList>
#include <vector>

namespace vt::content {
struct TopicCatalogue;
struct PageText;
}

namespace vt::encyclopedia {

struct SubjectRow {
    enum class Action { SearchStep, Topic, OpenPlato, None };
    QString entry;      // as the index shows it
    QString title;      // the title its page writes; empty for the Plato row and the blanks
    QString gridTitle;  // the archive icon's page, written while the grid picture shows; else empty
    QString procedure;  // the topic procedure ("TopicAcqua")
    Action action = Action::None;
    // The page texts as the pane shows them, for the search (null where none).
    const content::PageText* page = nullptr;
    const content::PageText* gridPage = nullptr;
};

class SubjectTable {
public:
    // From the 282 subjects in index order; the catalogue gives the texts.
    SubjectTable(const QStringList& subjects, const content::TopicCatalogue& catalogue);

    static constexpr int Rows = 297;
    const std::vector<SubjectRow>& rows() const { return rows_; }
    const SubjectRow& operator[](int row) const { return rows_[size_t(row)]; }

    // The first row that carries the text in the index; -1 when none.
    int findByEntry(const QString& text) const;
    // The subject row whose page writes that title; -1 when none.
    int findByTitle(const QString& title) const;
    // The subject before and after in browsing order; -1 at the first and
    // the last subject and for rows that are no subject. Both pass over the
    // Plato book, which writes no page to step on from.
    int previous(int row) const;
    int next(int row) const;

    int first() const { return 1; }
    int last() const { return 282; }

private:
    std::vector<SubjectRow> rows_;
    QHash<QString, int> byTitle_;
};

// The table of the index, built once.
const SubjectTable& subjectTable();

// The topic procedure the index names after a title: its words, each
// capitalised, accents dropped ("Criteri dell'opera" -> "TopicCriteriDellOpera").
QString procedureFor(const QString& title);

} // namespace vt::encyclopedia
