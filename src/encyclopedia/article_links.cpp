#include "article_links.h"
#include "newspaper/article_store.h"
#include "newspaper/news1.h"
#include "platform/content.h"

namespace vt::content {

ArticleLinks readArticleLinks(const Value& f)
{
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
        if (tooltips.keys().contains(l.title))
            l.fixedTooltip = tooltips[l.title].text();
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

QString ArticleLink::tooltip() const
{
    if (!fixedTooltip.isEmpty())
        return fixedTooltip;
    QString out = QStringLiteral("Vedi anche n°%1").arg(article);
    if (const vt::newspaper::ArticleRecord* r = vt::newspaper::News1::articles().find(QString::number(article))) {
        QString title = r->title;
        while (title.endsWith(' '))
            title.chop(1);
        if (!title.isEmpty())
            out += QStringLiteral(" -> ") + title;
    }
    return out;
}

const ArticleLink* ArticleLinks::find(const QString& title) const
{
    const auto it = byTitle.find(title);
    return it == byTitle.end() ? nullptr : &it->second;
}

} // namespace vt::content
