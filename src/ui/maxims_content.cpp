#include "maxims_content.h"
#include "platform/content.h"

namespace vt::content {

const Maxims& maxims()
{
    static const Maxims record = [] {
        const Value f = Value::file(QStringLiteral("maxims"));
        Maxims m;
        for (const QString& window : f.keys())
            for (const QString& label : f[window].keys())
                m.windows[window][label] = f[window][label].lines();
        return m;
    }();
    return record;
}

QStringList Maxims::of(const QString& window, const QString& label) const
{
    const auto w = windows.find(window);
    if (w == windows.end())
        return {};
    const auto l = w->second.find(label);
    return l == w->second.end() ? QStringList() : l->second;
}

} // namespace vt::content
