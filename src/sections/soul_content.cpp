/*
 * Loads the "soul" content file into one constant record on first use and puts together the full
 * advice text for a row of the growth table. The loader checks that each row names a known formula
 * and that the number of rows is right, so adviceLines can work by plain lookup.
 */
#include "soul_content.h"
#include "platform/content.h"
#include "sections/soul_model.h"

namespace vt::content {

QStringList Soul::adviceLines(int row) const
{
    // A row outside the table gives an empty list. The negative test comes first because the cast
    // to size_t would turn -1 into a huge number.
    if (row < 0 || size_t(row) >= advice.size())
        return {};
    const AdviceRow& r = advice[size_t(row)];
    // The order is the row's lines, the lead-in, the optional empty line, then the formula; `gap`
    // thus separates the formula from the lead-in.
    QStringList out = r.lines + relaxLeadIn;
    if (r.gap)
        out << QString();
    const auto f = formulas.find(r.formula);
    if (f != formulas.end())
        out += f->second;
    return out;
}

const Soul& soul()
{
    static const Soul record = [] {
        const Value f = Value::file(QStringLiteral("soul"));
        Soul s;
        s.introduction = f["introduction"].lines();
        s.question2 = f["question2"].lines();
        const Value a1 = f["answers1"];
        s.answers1 = {a1["Si"].lines(), a1["No"].lines(), a1["Poco"].lines(), a1["common"].lines()};
        const Value a2 = f["answers2"];
        s.answers2 = {a2["Si"].lines(),     a2["No"].lines(),         a2["Poco"].lines(),
                      a2["advice"].lines(), a2["toTheTable"].lines(), a2["evening"].lines()};
        const Value g = f["growth"];
        s.relaxLeadIn = g["relaxLeadIn"].lines();
        const Value formulas = g["formulas"];
        // The formulas are read before the advice rows, since each row's formula name is looked up
        // among them.
        for (const QString& name : formulas.keys())
            s.formulas[name] = formulas[name].lines();
        for (const Value& row : g["advice"].items()) {
            const QString formula = row["formula"].text();
            // Uses count because operator[] would insert an empty formula under the unknown name
            // and hide the mistake.
            if (!s.formulas.count(formula))
                row["formula"].fail(QStringLiteral("no formula ") + formula);
            // The gap is set only by the number 1 in the file; any other number means no empty
            // line.
            s.advice.push_back({row["lines"].lines(), formula, row["gap"].number() == 1});
        }
        if (s.advice.size() != size_t(soul::AdviceRows))
            g["advice"].fail(QStringLiteral("not %1 rows").arg(soul::AdviceRows));
        const Value chants = g["chants"];
        s.chantDefault = chants["default"].lines();
        s.chantFrame7 = chants["frame7"].lines();
        s.chantFrame8 = chants["frame8"].lines();
        s.tableInfo = f["tableInfo"].lines();
        s.waterAndSilence = f["waterAndSilence"].lines();
        s.guidance = f["exercise"]["guidance"].lines();
        s.exerciseNotes = f["exercise"]["notes"].lines();
        ui::readSectionTexts(f, s);
        return s;
    }();
    return record;
}

} // namespace vt::content
