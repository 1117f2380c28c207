/*
 * Turns a typed answer into a search term and finds the day it leads to, through a keyword table
 * or by its place in a day's text. saintTerm yields the lower-case term that keywordStart compares
 * whole with the table's words, which is why loading rejects words with capitals. capitalForm
 * derives a second spelling, and findSaintTerm looks for both in a text. The table is built on the
 * first call of saintKeywordTable and then shared by reference.
 */
#include "saint_search.h"
#include "platform/content.h"
#include "platform/values.h"
#include <QSet>

namespace vt::content {

namespace {

// seen is shared by the whole load, so a word is refused when it comes back in the same list, in
// the row's other list or in another row.
QStringList keywordList(const Value& v, QSet<QString>& seen)
{
    const QStringList words = v.lines();
    for (const QString& w : words) {
        if (w.isEmpty() || w != lcase(w))
            v.fail(QStringLiteral("\"%1\" is not a lower-case keyword").arg(w));
        if (seen.contains(w))
            v.fail(QStringLiteral("\"%1\" stands in two rows").arg(w));
        seen.insert(w);
    }
    return words;
}

} // namespace

const std::vector<SaintKeywordRow>& saintKeywordTable()
{
    static const std::vector<SaintKeywordRow> table = [] {
        const Value rows = Value::file(QStringLiteral("saint_keywords"))["rows"];
        std::vector<SaintKeywordRow> out;
        QSet<QString> seen;
        int before = 0;
        for (const Value& r : rows.items()) {
            SaintKeywordRow row;
            row.start = r["start"].text();
            const int day = row.start.left(2).toInt(), month = row.start.mid(3, 2).toInt();
            // A leap year has every day and month the table may name.
            if (row.start.size() != 6 || row.start[2] != QLatin1Char('/') || row.start[5] != QLatin1Char('/') ||
                !makeDate(2016, month, day))
                r["start"].fail(QStringLiteral("not a start \"dd/mm/\""));
            // 25 December becomes 1225 and 1 January 101, so comparing these numbers compares
            // dates, and equal ones fail too. Starting from 0 lets the first row pass.
            if (month * 100 + day <= before)
                r["start"].fail(QStringLiteral("not after the row before"));
            before = month * 100 + day;
            row.keywords = keywordList(r["keywords"], seen);
            if (r.keys().contains(QStringLiteral("onlyIn2015")))
                row.onlyIn2015 = keywordList(r["onlyIn2015"], seen);
            if (row.keywords.isEmpty() && row.onlyIn2015.isEmpty())
                r.fail(QStringLiteral("no keyword"));
            out.push_back(std::move(row));
        }
        return out;
    }();
    return table;
}

} // namespace vt::content

namespace vt::biorhythm {

bool isNumericAnswer(const QString& answer) { return isNumeric(Variant(answer)); }

QString saintTerm(const QString& answer)
{
    QString t = answer;
    for (const char* p : {"San.", "san.", "San ", "san "})
        if (t.startsWith(QLatin1String(p))) {
            t.remove(0, 4);
            break;
        }
    // The form with the space goes first: "S. Pietro" gives "Pietro", while the shorter test alone
    // would leave a space in front. The two tests are separate, so "S. S.Pietro" loses both
    // prefixes.
    if (t.startsWith(QLatin1String("S. ")) || t.startsWith(QLatin1String("s. ")))
        t.remove(0, 3);
    if (t.startsWith(QLatin1String("S.")) || t.startsWith(QLatin1String("s.")))
        t.remove(0, 2);
    return lcase(t);
}

QString keywordStart(const QString& term, const QString& exploreYear,
                     const std::vector<content::SaintKeywordRow>& table)
{
    QString start;
    // The scan does not stop at a match, so in a table passed in with repeated words the last
    // matching row wins.
    for (const content::SaintKeywordRow& row : table)
        if (row.keywords.contains(term) || (exploreYear == SaintJumpYear && row.onlyIn2015.contains(term)))
            start = row.start;
    return start;
}

QString capitalForm(const QString& term)
{
    if (term.isEmpty())
        return term;
    return ucase(term.left(1)) + term.mid(1);
}

SaintHit findSaintTerm(const QString& text, const QString& term, const QString& capital)
{
    // An empty form would stand at the start of any text.
    auto at = [&text](const QString& what) { return what.isEmpty() ? 0 : inStr(text, what); };
    // The two places are independent: for the term "pietro", a text with just "Pietro" sets
    // hitCapital and leaves hit at 0.
    return {at(term), at(capital)};
}

} // namespace vt::biorhythm
