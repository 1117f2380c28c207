#include "soul_empowerment_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

std::map<QString, QStringList> byLabel(const Value& v, std::initializer_list<const char*> labels)
{
    std::map<QString, QStringList> out;
    for (const char* l : labels)
        out[QString::fromLatin1(l)] = v[QString::fromLatin1(l)].lines();
    return out;
}

} // namespace

const SoulEmpowerment& soulEmpowerment()
{
    static const SoulEmpowerment record = [] {
        const Value f = Value::file(QStringLiteral("soul_empowerment"));
        SoulEmpowerment s;
        s.exercise = f["exercise"].lines();
        s.maxims = byLabel(f["maxims"], {"Label33", "Label36", "Label5", "Label4"});
        s.quotationPage = byLabel(f["quotationPage"], {"Label7", "Label42", "Label6", "Label8"});
        s.tablePage = f["tablePage"].lines();
        s.sectionPage = f["sectionPage"].lines();
        s.chartPage = f["chartPage"].lines();
        return s;
    }();
    return record;
}

} // namespace vt::content
