/*
 * Reads the JSON content named soul_empowerment into one record of plain Qt strings, lists and
 * numbers. The record is built by a lambda on the first call and shared by later callers as a
 * const reference. Labelled groups go through two small helpers, while help pages and articles are
 * built row by row. An essay that does not have four pages is reported through the failing Value,
 * so the error points at its place in the content.
 */
#include "soul_empowerment_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

// The caller's labels decide what is read: a label in the content but not in the list is left out,
// and each listed one becomes a key of the map.
std::map<QString, QStringList> byLabel(const Value& v, std::initializer_list<const char*> labels)
{
    std::map<QString, QStringList> out;
    for (const char* l : labels)
        out[QString::fromLatin1(l)] = v[QString::fromLatin1(l)].lines();
    return out;
}

// The braces fill Answers by position, so this order has to match si, no, poco in the struct.
SoulEmpowerment::Answers answers(const Value& v) { return {v["Si"].lines(), v["No"].lines(), v["Poco"].lines()}; }

} // namespace

const SoulEmpowerment& soulEmpowerment()
{
    // A static local is initialised once, even with several threads. If reading throws, nothing is
    // kept and the next call reads again.
    static const SoulEmpowerment record = [] {
        const Value f = Value::file(QStringLiteral("soul_empowerment"));
        SoulEmpowerment s;
        s.exercise = f["exercise"].lines();
        s.secondQuestion = f["secondQuestion"].lines();
        s.maxims = byLabel(f["maxims"], {"Label33", "Label36", "Label5", "Label4"});
        s.quotationPage = byLabel(f["quotationPage"], {"Label7", "Label42", "Label6", "Label8"});
        s.tablePage = f["tablePage"].lines();
        s.sectionPage = f["sectionPage"].lines();
        s.chartPage = f["chartPage"].lines();
        s.answers1 = answers(f["answers1"]);
        s.answers2 = answers(f["answers2"]);
        s.practiceAdvice = f["practiceAdvice"].lines();
        s.pathEnd = f["pathEnd"].lines();
        s.benedetto = f["benedetto"].text();
        const Value sanctity = f["sanctity"];
        s.sanctity = {sanctity["first"].lines(), sanctity["last"].text(), sanctity["master"].lines()};
        s.neoplatonism = f["neoplatonism"].lines();
        s.finaleQuotation = f["finaleQuotation"].lines();
        for (const Value& page : f["essay"].items())
            s.essay.push_back(page.lines());
        // The check follows the loop because the pages are counted as they were actually read.
        if (s.essay.size() != 4)
            f["essay"].fail(QStringLiteral("not 4 pages"));
        s.closing = f["closing"].lines();
        s.spinoza = f["spinoza"].lines();
        s.harmony = f["harmony"].lines();
        s.pictureChange = f["pictureChange"].lines();
        s.printPage = f["printPage"].lines();
        s.biorhythmNote = f["biorhythmNote"].text();
        s.biorhythmWhy = f["biorhythmWhy"].text();
        const Value help = f["help"];
        for (const QString& item : help.keys()) {
            const Value page = help[item];
            SoulEmpowerment::HelpPage h{page["title"].text(), page["link"].text(), page["linkLeft"].number(), {},
                                        page["lines"].lines()};
            // The key "after" is optional: without it the reading gets a null QString, which
            // callers can test as empty.
            for (const Value& r : page["readings"].items())
                h.readings.push_back({r["button"].text(), r["top"].number(), r["left"].number(), r["tooltip"].text(),
                                      r.keys().contains(QStringLiteral("after")) ? r["after"].text() : QString()});
            s.help[item] = h;
        }
        for (const Value& row : f["articles"].items())
            s.articles.emplace_back(row["title"].text(), row["article"].number());
        return s;
    }();
    return record;
}

} // namespace vt::content
