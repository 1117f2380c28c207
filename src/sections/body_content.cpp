#include "body_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

Body::Answers answers(const Value& v) { return {v["Si"].lines(), v["No"].lines(), v["Poco"].lines()}; }

} // namespace

const Body& body()
{
    static const Body record = [] {
        const Value f = Value::file(QStringLiteral("body"));
        Body b;
        b.question1 = f["question1"].lines();
        b.question2 = f["question2"].lines();
        b.answers1 = answers(f["answers1"]);
        b.answers2 = answers(f["answers2"]);
        b.tableInfo = f["tableInfo"].lines();
        b.dietThoughts = f["dietThoughts"].lines();
        b.components = f["components"].lines();
        for (const char* group : {"0", "A", "B", "AB"})
            b.bloodGroups[QString::fromLatin1(group)] = f["bloodGroups"][QString::fromLatin1(group)].lines();
        b.loseWeight = f["loseWeight"].lines();
        b.gainWeight = f["gainWeight"].lines();
        const Value s = f["specialist"];
        b.specialist = {s["first"].text(), s["last"].text(), s["adult"].text(), s["youngOverweight"].text(),
                        s["youngUnderweight"].text()};
        ui::readSectionTexts(f, b);
        return b;
    }();
    return record;
}

} // namespace vt::content
