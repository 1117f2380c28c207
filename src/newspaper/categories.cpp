/*
 * Loads the category table once and makes the title list of a category from an article collection.
 * A list starts as a set of numbers, chosen by code and adjusted by the table's differences; each
 * number is then looked up again for its title and date, and the entries are sorted into lines.
 */
#include "newspaper/categories.h"
#include "platform/content.h"
#include <algorithm>
#include <set>

namespace vt::newspaper {

using content::Value;

// The pointer leads into rows, so it holds only while the vector is left unchanged.
const Category* CategoryTable::byCode(const QString& code) const
{
    for (const Category& c : rows)
        if (c.code == code)
            return &c;
    return nullptr;
}

const Category* CategoryTable::byName(const QString& name) const
{
    for (const Category& c : rows)
        if (c.name == name)
            return &c;
    return nullptr;
}

const CategoryTable& categories()
{
    static const CategoryTable table = [] {
        const Value f = Value::file(QStringLiteral("news_categories"));
        CategoryTable t;
        t.newestOnFrontPage = f["newestOnFrontPage"].number();
        for (const Value& v : f["categories"].items()) {
            Category c;
            c.code = v["code"].text();
            c.name = v["name"].text();
            c.icon = v["icon"].text();
            c.start = v["start"].text();
            c.store = v["store"].text();
            c.list = v["list"].text();
            c.items = v["items"].number();
            c.count = v["count"].text();
            c.inCategoryField = v["inCategoryField"].text() == QLatin1String("yes");
            c.inSelectionList = v["inSelectionList"].text() == QLatin1String("yes");
            // Only built-in lists read these differences; for other categories the three vectors
            // stay empty. The key oldestLast may be absent, leftOut and added are read without a
            // test.
            if (c.list == QLatin1String("built in")) {
                for (const Value& n : v["leftOut"].items())
                    c.leftOut.push_back(n.number());
                for (const Value& n : v["added"].items())
                    c.added.push_back(n.number());
                if (v.keys().contains("oldestLast"))
                    for (const Value& n : v["oldestLast"].items())
                        c.oldestLast.push_back(n.number());
            }
            t.rows.push_back(c);
        }
        return t;
    }();
    return table;
}

namespace {

// "dd/mm/yyyy" as a sortable yyyymmdd; 0 for anything else.
int dateKey(const QString& d)
{
    // Only the length and the slashes are tested: "05/03/2004" gives 20040305, and a part that is
    // not a number counts as 0.
    if (d.size() != 10 || d[2] != '/' || d[5] != '/')
        return 0;
    return d.mid(6, 4).toInt() * 10000 + d.mid(3, 2).toInt() * 100 + d.left(2).toInt();
}

} // namespace

QStringList builtInTitleList(const Category& c, const ArticleCollection& articles, int newestOnFrontPage)
{
    // A set, so a number held twice, or both added and matched by code, is listed once.
    std::set<int> chosen;
    const std::set<int> leftOut(c.leftOut.begin(), c.leftOut.end());
    for (int s = 0; s < int(articles.stores().size()); ++s)
        for (const ArticleRecord& r : articles.records(s))
            if (r.category == c.code && !leftOut.count(r.number.toInt()))
                chosen.insert(r.number.toInt());
    // Added after the filter, so a number named in both leftOut and added is listed.
    for (int n : c.added)
        chosen.insert(n);
    if (c.code == QLatin1String("50")) {
        // The front page: the newest articles, whatever their code.
        int highest = 0;
        for (const ArticleStore& st : articles.stores())
            highest = std::max(highest, st.last);
        // Counts numbers, not records: with a highest of 100 and 12 wanted it tries 100 to 89, and
        // each one without a record shortens the list.
        for (int n = highest; n > highest - newestOnFrontPage; --n)
            if (articles.find(QString::number(n)))
                chosen.insert(n);
    }
    struct Entry {
        int date, number;
        QString line;
    };
    std::vector<Entry> entries;
    for (int n : chosen) {
        // An added number that no store holds is dropped here.
        const ArticleRecord* r = articles.find(QString::number(n));
        if (!r)
            continue;
        QString title = r->title;
        while (title.endsWith(' '))
            title.chop(1);
        entries.push_back({dateKey(r->date), n, QString::number(n) + QStringLiteral("  ") + title});
    }
    // Undated articles that the list is known to end with come last, in that order.
    auto tail = [&c](const Entry& e) -> int {
        // Only undated entries can rank above 0. With oldestLast 7, 3 an undated 7 ranks 1 and an
        // undated 3 ranks 2; undated ones not named stay at 0 and, with date 0, follow the dated
        // ones.
        if (e.date != 0)
            return 0;
        const auto it = std::find(c.oldestLast.begin(), c.oldestLast.end(), e.number);
        return it == c.oldestLast.end() ? 0 : int(it - c.oldestLast.begin()) + 1;
    };
    std::sort(entries.begin(), entries.end(), [&tail](const Entry& a, const Entry& b) {
        if (tail(a) != tail(b))
            return tail(a) < tail(b);
        // Equal dates put the higher number first; numbers are unique here, so the order is fully
        // determined.
        return a.date != b.date ? a.date > b.date : a.number > b.number;
    });
    QStringList out;
    for (const Entry& e : entries)
        out << e.line;
    return out;
}

} // namespace vt::newspaper
