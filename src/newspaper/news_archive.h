#pragma once
// The newspaper's database: the table Articoli of Nuvrelo, made on first use
// and filled from the article collection; the typed query condition read
// into a field, an operator and a value that is bound, never pasted; the
// renumbering; and the printed page of one article. No widgets.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace vt::newspaper {

// The fields of Articoli, in their order.
const QStringList& archiveFields();

struct ArticleQuery {
    QString field, op; // a field of archiveFields(), one of = <> < > <= >= Like
    QVariant value;    // bound as a parameter
    QString orderBy;   // a field, or empty
    // The statement with one "?" for the value.
    QString sql() const;
};

// A condition as typed ("[Categoria] = 600 order by [Titolo]"), or a whole
// statement starting exactly with "Select * From Articoli where "; anything
// else is refused.
std::optional<ArticleQuery> parseArticleQuery(const QString& condition);

// Every article ordered by the field a field list entry names ("e-mail" for
// Email; any letter case), ties in stored order; none for any other text.
// The statement holds the field's own name, never the text given.
std::optional<QString> articlesOrderedBy(const QString& entry);

// The article page: 31 empty lines, the heading at column 28 and up to nine
// lines of 145 characters of the text at column 8.
QString articlePage(const QString& text);

class NewsArchive {
public:
    static constexpr const char* Database = "Nuvrelo";
    // Makes the table when missing and fills an empty one from the collection,
    // in one transaction; in a table made before an article file was supplied,
    // fills the records still without title and text from it. Throws Failure
    // when the database cannot be written.
    static void ensure();
    // Numbers every record 1, 2, 3 ... in stored order, in one transaction:
    // either all numbers change or none. False on failure.
    static bool renumber();
};

} // namespace vt::newspaper
