#include "newspaper/categories.h"
#include "platform/content.h"
#include <algorithm>
#include <set>

namespace vt::newspaper {

using content::Value;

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
            if (c.list == QLatin1String("built in")) {
                for (const Value& n : v["leftOut"].items())
                    c.leftOut.push_back(n.number());
                for (const Value& n : v["added"].items())
                    c.added.push_back(n.number());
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
    if (d.size() != 10 || d[2] != '/' || d[5] != '/')
        return 0;
    return d.mid(6, 4).toInt() * 10000 + d.mid(3, 2).toInt() * 100 + d.left(2).toInt();
}

} // namespace

QStringList builtInTitleList(const Category& c, const ArticleCollection& articles, int newestOnFrontPage)
{
    std::set<int> chosen;
    const std::set<int> leftOut(c.leftOut.begin(), c.leftOut.end());
    for (int s = 0; s < int(articles.stores().size()); ++s)
        for (const ArticleRecord& r : articles.records(s))
            if (r.category == c.code && !leftOut.count(r.number.toInt()))
                chosen.insert(r.number.toInt());
    for (int n : c.added)
        chosen.insert(n);
    if (c.code == QLatin1String("50")) {
        // The front page: the newest articles, whatever their code.
        int highest = 0;
        for (const ArticleStore& st : articles.stores())
            highest = std::max(highest, st.last);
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
        const ArticleRecord* r = articles.find(QString::number(n));
        if (!r)
            continue;
        QString title = r->title;
        while (title.endsWith(' '))
            title.chop(1);
        entries.push_back({dateKey(r->date), n, QString::number(n) + QStringLiteral("  ") + title});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.date != b.date ? a.date > b.date : a.number > b.number;
    });
    QStringList out;
    for (const Entry& e : entries)
        out << e.line;
    return out;
}

} // namespace vt::newspaper
