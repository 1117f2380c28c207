#include "article_links.h"
#include "platform/content.h"

namespace vt::content {

ArticleLinks readArticleLinks(const Value& f)
{
    const Value titles = f["articleTitles"];
    std::map<int, QString> articleTitle;
    for (const QString& key : titles.keys()) {
        bool ok = false;
        const int n = key.toInt(&ok);
        if (!ok || n < 0 || n > 3653)
            titles[key].fail(QStringLiteral("not an article number"));
        articleTitle[n] = titles[key].text();
    }
    const Value tooltips = f["tooltips"];
    ArticleLinks out;
    for (const Value& v : f["links"].items()) {
        ArticleLink l;
        l.title = v["title"].text();
        l.article = v["article"].number();
        const QStringList keys = v.keys();
        l.click = keys.contains(QStringLiteral("click")) ? v["click"].number() : l.article;
        for (int n : {l.article, l.click})
            if (n < 0 || n > 3653)
                v["article"].fail(QStringLiteral("not an article number"));
        if (keys.contains(QStringLiteral("left")))
            l.left = v["left"].number();
        l.guarded = keys.contains(QStringLiteral("guarded")) && v["guarded"].number() == 1;
        // Every guarded link places the icon.
        if (l.guarded && !l.left)
            v["left"].fail(QStringLiteral("missing on a guarded link"));
        if (tooltips.keys().contains(l.title)) {
            l.tooltip = tooltips[l.title].text();
        } else {
            l.tooltip = QStringLiteral("Vedi anche n°%1").arg(l.article);
            const auto t = articleTitle.find(l.article);
            if (t != articleTitle.end())
                l.tooltip += " -> " + t->second;
        }
        if (!out.byTitle.emplace(l.title, l).second)
            v["title"].fail(QStringLiteral("twice in the table"));
    }
    return out;
}

const ArticleLinks& articleLinks()
{
    static const ArticleLinks record = readArticleLinks(Value::file(QStringLiteral("article_links")));
    return record;
}

const ArticleLink* ArticleLinks::find(const QString& title) const
{
    const auto it = byTitle.find(title);
    return it == byTitle.end() ? nullptr : &it->second;
}

} // namespace vt::content
