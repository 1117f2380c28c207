#pragma once
// The saint search's words: the keyword table that sends a known saint or
// feast to its day (saint_keywords.json), the way a typed answer becomes the
// term, and the test of a day's text. No window here.
#include <QString>
#include <QStringList>
#include <vector>

namespace vt::content {

struct SaintKeywordRow {
    // "dd/mm/", the day and month the keywords lead to.
    QString start;
    // Compared whole with the term, in every year.
    QStringList keywords;
    // The movable feasts of 2015: they match only while 2015 is explored.
    QStringList onlyIn2015;
};
// saint_keywords.json, read once; no keyword stands in two rows.
const std::vector<SaintKeywordRow>& saintKeywordTable();

} // namespace vt::content

namespace vt::biorhythm {

// The year every keyword jumps to.
inline const QString SaintJumpYear = QStringLiteral("2015");

// A number as a whole ("12", "2015", "-3"): no term to search for.
bool isNumericAnswer(const QString& answer);

// The answer as the term: one "San."/"san."/"San "/"san ", then one "S. "/"s. ",
// then one "S."/"s." taken off the front, exactly as written and nothing
// trimmed; then lower case, accents included.
QString saintTerm(const QString& answer);

// The start "dd/mm/" of the row whose keyword equals the term, or empty.
QString keywordStart(const QString& term, const QString& exploreYear,
                     const std::vector<content::SaintKeywordRow>& table = content::saintKeywordTable());

// The term with its first character in upper case, the rest as it is.
QString capitalForm(const QString& term);

// Where the term and its capital form stand in a day's text (1-based, 0 when
// absent), case and accents distinct.
struct SaintHit {
    int hit = 0, hitCapital = 0;
    bool found() const { return hit != 0 || hitCapital != 0; }
};
SaintHit findSaintTerm(const QString& text, const QString& term, const QString& capital);

} // namespace vt::biorhythm
