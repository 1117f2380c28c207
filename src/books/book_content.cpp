/*
 * Builds a Book from a content file and checks it on the way. loadBook reads the author, the
 * optional about parts and then the pages in order; keys that a page may omit are looked for
 * before they are read. The three accessors at the end each load their own file once, on first
 * use, and afterwards return a reference to the same Book.
 */
#include "books/book_content.h"
#include "platform/content.h"
#include <set>

namespace vt::content {

namespace {

// The key is looked for first, so a missing one gives def without reading a value; the positions
// below use -1 for that.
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
    if (f.keys().contains("about")) {
        const Value a = f["about"];
        b.about = {a["presentation"].text(), a["millennium"].text(), a["advice"].text(), a["protection"].text(),
                   a["moreInformation"].text()};
    }
    if (f.keys().contains("aboutBox"))
        b.aboutBox = f["aboutBox"].lines();
    std::set<QString> titles;
    for (const Value& v : f["pages"].items()) {
        BookPage p;
        p.number = v["number"].number();
        // A page's number must equal its place counted from 0: with two pages stored, the next has
        // to be 2.
        if (p.number != int(b.pages.size()))
            v["number"].fail(QStringLiteral("pages out of order"));
        p.header = v["header"].text();
        p.title = v["title"].text();
        if (!titles.insert(p.title).second)
            v["title"].fail(QStringLiteral("a title used twice"));
        p.label3 = v["label3"].lines();
        // A missing label5 is recorded in a flag, so it stays distinct from a list that is there
        // but empty. label7 works the other way round: its flag is raised when the key is present.
        const QStringList keys = v.keys();
        if (keys.contains("label5"))
            p.label5 = v["label5"].lines();
        else
            p.setsLabel5 = false;
        if (keys.contains("label7")) {
            p.label7 = v["label7"].lines();
            p.setsLabel7 = true;
        }
        if (keys.contains("tooltip"))
            p.tooltip = v["tooltip"].text();
        p.shown = v["shown"].lines();
        p.hidden = v["hidden"].lines();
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
        // The range applies to a size the file gives; without the key the default of BookPage
        // stays as it is.
        if (keys.contains("textSize")) {
            p.textSize = v["textSize"].real();
            if (p.textSize < 6 || p.textSize > 24)
                v["textSize"].fail(QStringLiteral("not a text size"));
        }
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

const Book& platoBook()
{
    static const Book record = loadBook(QStringLiteral("plato_book"));
    return record;
}

const Book& gospelBook()
{
    static const Book record = loadBook(QStringLiteral("gospel_book"));
    return record;
}

} // namespace vt::content
