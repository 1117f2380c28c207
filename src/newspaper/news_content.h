#pragma once
// news_help.json: the newspaper's help pages, the help of each command-panel
// mode, its about text and its longer prompts.
#include <QStringList>
#include <map>

namespace vt::content {

struct NewsPage {
    QString title;
    QStringList text; // paragraphs, joined by the line break
};
struct NewsHelp {
    std::map<int, NewsPage> pages;          // 2 to 8
    std::map<QString, NewsPage> overlay;    // by the panel title it reads
    QStringList about;
    QStringList sort, goTo, listFrom, searchActive, category;
};
const NewsHelp& newsHelp();

} // namespace vt::content
