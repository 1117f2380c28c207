#pragma once
// What the content file of a section window holds beside its own texts: the
// help pages, the picture question's lines and the article link's table.
#include "ui/section_window.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace vt::content {
class Value;
}

namespace vt::ui {

struct SectionTexts {
    // The help pages F3 to F9, in the menu's order, by the item that opens each.
    struct HelpPage {
        QString item, title, link;
        QStringList lines;
    };
    std::vector<HelpPage> help;
    QStringList apri;
    // The article link's table.
    std::vector<ArticleRow> articles;
};

// From the file's "help", "apri" and "articles".
void readSectionTexts(const content::Value& file, SectionTexts& into);

} // namespace vt::ui
