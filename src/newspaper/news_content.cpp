#include "newspaper/news_content.h"
#include "platform/content.h"

namespace vt::content {

const NewsHelp& newsHelp()
{
    static const NewsHelp record = [] {
        const Value f = Value::file(QStringLiteral("news_help"));
        NewsHelp h;
        auto page = [](const Value& v) { return NewsPage{v["title"].text(), v["text"].lines()}; };
        for (int n = 2; n <= 8; ++n)
            h.pages[n] = page(f["pages"][QString::number(n)]);
        const Value o = f["overlay"];
        for (const QString& k : o.keys())
            h.overlay[k] = page(o[k]);
        h.about = f["about"].lines();
        const Value t = f["texts"];
        h.sort = t["sort"].lines();
        h.goTo = t["goTo"].lines();
        h.listFrom = t["listFrom"].lines();
        h.searchActive = t["searchActive"].lines();
        h.category = t["category"].lines();
        return h;
    }();
    return record;
}

} // namespace vt::content
