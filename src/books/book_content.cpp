#include "books/book_content.h"
#include "platform/content.h"
#include <set>

namespace vt::content {

namespace {

int optionalNumber(const Value& object, const QString& key, int def)
{
    return object.keys().contains(key) ? object[key].number() : def;
}

} // namespace

Book loadBook(const QString& file)
{
    const Value f = Value::file(file);
    Book b;
    b.author = f["author"].text();
    const Value a = f["about"];
    b.about = {a["presentation"].text(), a["millennium"].text(), a["advice"].text(), a["protection"].text(),
               a["moreInformation"].text()};
    std::set<QString> titles;
    for (const Value& v : f["pages"].items()) {
        BookPage p;
        p.number = v["number"].number();
        if (p.number != int(b.pages.size()))
            v["number"].fail(QStringLiteral("pages out of order"));
        p.header = v["header"].text();
        p.title = v["title"].text();
        if (!titles.insert(p.title).second)
            v["title"].fail(QStringLiteral("a title used twice"));
        p.label3 = v["label3"].lines();
        p.label5 = v["label5"].lines();
        p.shown = v["shown"].lines();
        p.hidden = v["hidden"].lines();
        const QStringList keys = v.keys();
        if (keys.contains("label4"))
            p.label4 = v["label4"].text();
        if (keys.contains("set"))
            for (const Value& s : v["set"].items())
                p.settings.push_back({s["control"].text(), s["caption"].text(), optionalNumber(s, "left", -1),
                                      optionalNumber(s, "top", -1)});
        if (keys.contains("over"))
            for (const Value& o : v["over"].items()) {
                const auto pair = o.lines<2>();
                p.over.emplace_back(pair[0], pair[1]);
            }
        p.titleTop = optionalNumber(v, "titleTop", -1);
        b.pages.push_back(std::move(p));
    }
    if (b.pages.empty())
        f["pages"].fail(QStringLiteral("no pages"));
    return b;
}

const Book& footwearBook()
{
    static const Book record = loadBook(QStringLiteral("footwear_book"));
    return record;
}

} // namespace vt::content
