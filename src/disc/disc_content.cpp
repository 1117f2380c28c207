#include "disc_content.h"
#include "platform/content.h"

namespace vt::content {

const Disc& disc()
{
    static const Disc record = [] {
        const Value f = Value::file(QStringLiteral("disc"));
        Disc d;
        d.welcome = f["welcome"].lines();
        const Value m = f["maxims"];
        for (const char* label : {"Label2", "Label19", "Label10", "Label9"})
            d.maxims[QString::fromLatin1(label)] = m[QString::fromLatin1(label)].lines();
        d.lifePhilosophy = f["lifePhilosophy"].lines();
        const Value a1 = f["firstAnswer"];
        const Value a2 = f["secondAnswer"];
        for (const char* choice : {"Si", "No", "Poco"}) {
            const QString c = QString::fromLatin1(choice);
            d.firstAnswer[c] = a1[c].text();
            d.secondAnswer[c] = a2[c].text();
        }
        d.firstCommon = a1["common"].lines();
        d.secondQuestion = f["secondQuestion"].lines();
        d.knowledge = a2["knowledge"].text();
        d.heritage = a2["heritage"].text();
        d.heritageSi = a2["heritageSi"].text();
        d.heritageOther = a2["heritageOther"].text();
        d.table = a2["table"].text();
        d.geometry = f["geometry"].lines();
        return d;
    }();
    return record;
}

} // namespace vt::content
