#include "archive/euro_content.h"
#include "platform/content.h"

namespace vt::content {

const Euro& euro()
{
    static const Euro record = [] {
        const Value f = Value::file(QStringLiteral("euro"));
        const Value a = f["about"];
        const QStringList information = f["information"].lines();
        if (information.size() != 6)
            f["information"].fail(QStringLiteral("not 6 texts"));
        return Euro{f["tooSmall"].lines(), information,
                    {a["presentation"].text(), a["millennium"].text(), a["advice"].text(), a["protection"].text(),
                     a["moreInformation"].text()}};
    }();
    return record;
}

} // namespace vt::content
