/*
 * Reads the archive's help pages on the first call, checks their number and order, and hands out
 * the same stored list from then on.
 */
#include "archive/archive_help_content.h"
#include "platform/content.h"

namespace vt::content {

const std::vector<ArchiveHelpPage>& archiveHelp()
{
    static const std::vector<ArchiveHelpPage> pages = [] {
        const Value f = Value::file(QStringLiteral("archive_help"));
        static const char* const items[] = {"mnuFunzione", "mnuComandi", "mnuAggiungi", "mnuGest",
                                            "mnuUtil",     "mnuModi",    "mnuCalcoli"};
        const std::vector<Value> list = f["pages"].items();
        // The loop uses the page's position as index into items, so the count has to be checked
        // first: an eighth page would read past the seven names.
        if (list.size() != std::size(items))
            f["pages"].fail(QStringLiteral("not 7 pages"));
        std::vector<ArchiveHelpPage> out;
        for (size_t i = 0; i < list.size(); ++i) {
            const Value& v = list[i];
            ArchiveHelpPage p{v["item"].text(), v["title"].text(), v["paragraphs"].lines(), v["appended"].text(),
                              v["after"].lines()};
            // The order counts as well: the third page must name mnuAggiungi.
            if (p.item != QLatin1String(items[i]))
                v["item"].fail(QStringLiteral("not %1").arg(QLatin1String(items[i])));
            // The appended piece and the paragraphs after it may be empty.
            if (p.title.isEmpty() || p.paragraphs.isEmpty() || p.paragraphs.front().isEmpty())
                v["paragraphs"].fail(QStringLiteral("a page needs its title and first paragraph"));
            out.push_back(std::move(p));
        }
        return out;
    }();
    return pages;
}

} // namespace vt::content
