#include "contents_texts.h"
#include "platform/content.h"

namespace vt::content {

const ContentsTexts& contentsTexts()
{
    static const ContentsTexts record = [] {
        const Value f = Value::file(QStringLiteral("contents"));
        auto counted = [](const Value& v, int n) {
            const QStringList lines = v.lines();
            if (lines.size() != n)
                v.fail(QStringLiteral("not %1 texts").arg(n));
            return lines;
        };
        return ContentsTexts{counted(f["purpose"], 25), counted(f["livingWell"], 27), counted(f["subjects"], 282)};
    }();
    return record;
}

} // namespace vt::content
