/*
 * Reads the "mind" content file into one Mind record on the first call of mind() and hands every
 * caller a reference to that same constant object. The helpers turn the repeated shapes, an answer
 * triple and a fixed-size list of texts, into the record's types.
 */
#include "mind_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

Mind::Answers answers(const Value& v) { return {v["si"].lines(), v["no"].lines(), v["poco"].lines()}; }

template <size_t N>
std::array<QStringList, N> texts(const Value& list)
{
    // The count is checked before the loop indexes `all`, since a shorter list would be read past
    // its end.
    const std::vector<Value> all = list.items();
    if (all.size() != N)
        list.fail(QStringLiteral("not %1 lists of texts").arg(N));
    std::array<QStringList, N> out;
    for (size_t i = 0; i < N; ++i)
        out[i] = all[i].lines();
    return out;
}

} // namespace

const Mind& mind()
{
    // A local static is initialised once even with several threads; if the loading throws, the
    // next call tries again.
    static const Mind record = [] {
        const Value f = Value::file(QStringLiteral("mind"));
        Mind m;
        m.introduction = f["introduction"].lines();
        m.exercise = f["exercise"].lines();
        m.answers1 = answers(f["answers1"]);
        m.closing1 = f["answers1"]["closing"].lines();
        m.answers2 = answers(f["answers2"]);
        m.stressLimit = f["stressLimit"].lines();
        m.tableInfo = f["tableInfo"].lines();
        m.positiveCard = f["positiveCard"].lines();
        for (const Value& n : f["notes"].items())
            m.notes.push_back({n["item"].text(), n["title"].text(), n["paragraphs"].lines()});
        m.advice = texts<9>(f["advice"]);
        m.formulas = texts<3>(f["formulas"]);
        ui::readSectionTexts(f, m);
        return m;
    }();
    return record;
}

} // namespace vt::content
