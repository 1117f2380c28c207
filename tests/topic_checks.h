#pragma once
// What the tests of the topic catalogues share: a page by its procedure name
// and a page's shape, the paragraphs with text and the paragraphs an empty
// line stands before (one number for each empty line).
#include "encyclopedia/topic_catalogue.h"
#include "platform/values.h"
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace vt::test {

struct PageShape {
    int paragraphs = 0;
    std::vector<int> emptyBefore;
    bool operator==(const PageShape&) const = default;
};

inline PageShape shapeOf(const QStringList& text)
{
    PageShape s;
    int pending = 0;
    for (const QString& p : text) {
        if (p.isEmpty()) {
            ++pending;
            continue;
        }
        ++s.paragraphs;
        for (; pending; --pending)
            s.emptyBefore.push_back(s.paragraphs);
    }
    return s;
}

inline std::ostream& operator<<(std::ostream& o, const PageShape& s)
{
    o << s.paragraphs << " paragraphs, empty before";
    for (int n : s.emptyBefore)
        o << ' ' << n;
    return o;
}

inline const content::TopicPage& pageOf(const char* procedure)
{
    const content::TopicPage* p = content::topicCatalogue().find(QString::fromLatin1(procedure));
    if (!p)
        throw Failure(std::string("no page ") + procedure);
    return *p;
}

} // namespace vt::test
