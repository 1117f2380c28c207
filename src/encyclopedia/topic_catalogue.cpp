#include "topic_catalogue.h"
#include "platform/content.h"

namespace vt::content {

const TopicCatalogue& topicCatalogue()
{
    static const TopicCatalogue record = [] {
        const Value f = Value::file(QStringLiteral("topics"));
        TopicCatalogue c;
        for (const QString& title : f.keys())
            c.pages[title] = {f[title]["text"].lines()};
        return c;
    }();
    return record;
}

const TopicPage* TopicCatalogue::find(const QString& title) const
{
    const auto it = pages.find(title);
    return it == pages.end() ? nullptr : &it->second;
}

} // namespace vt::content
