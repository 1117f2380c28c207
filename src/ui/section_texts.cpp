#include "ui/section_texts.h"
#include "platform/content.h"

namespace vt::ui {

void readSectionTexts(const content::Value& f, SectionTexts& into)
{
    for (const content::Value& page : f["help"].items())
        into.help.push_back({page["item"].text(), page["title"].text(), page["link"].text(), page["lines"].lines()});
    into.apri = f["apri"].lines();
    for (const content::Value& row : f["articles"].items())
        into.articles.push_back({row["titles"].lines(), row["article"].number()});
}

} // namespace vt::ui
