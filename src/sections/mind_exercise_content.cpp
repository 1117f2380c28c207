/*
 * Loads the "mind_exercise" content file into a single constant record on first use. The memory
 * game's cell table drives the reading of the items, so the texts line up with the cell indexes
 * that draw and check work with.
 */
#include "mind_exercise_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

// Every key asked for gets an entry in the map. A page present in the file but not listed by the
// caller is not loaded, so a new answer combination has to be added to the list as well.
std::map<QString, QStringList> pages(const Value& v, std::initializer_list<const char*> keys)
{
    std::map<QString, QStringList> out;
    for (const char* k : keys)
        out[QString::fromLatin1(k)] = v[QString::fromLatin1(k)].lines();
    return out;
}

} // namespace

const MindExercise& mindExercise()
{
    static const MindExercise record = [] {
        const Value f = Value::file(QStringLiteral("mind_exercise"));
        MindExercise m;
        const Value items = f["items"];
        // The file names each table by its label, while the record stores it by cell index, so the
        // order of the keys in the file does not matter.
        for (size_t c = 0; c < sections::memory::cells.size(); ++c) {
            const QString label = QString::fromLatin1(sections::memory::cells[c].label);
            m.items[c] = items[label].lines();
            // draw picks entry numbers from 1 to TableSize for every cell, so a shorter table
            // would leave some draws without a text. The exception names the label at fault.
            if (m.items[c].size() != sections::memory::TableSize)
                throw Failure(("content mind_exercise.json, key items/" + label + ": not 33 texts").toStdString());
        }
        m.byHeartQuestion = f["byHeartQuestion"].lines();
        m.information = f["information"].lines();
        m.memoryAdvice = f["memoryAdvice"].lines();
        const Value s = f["stopAdvice"];
        // The braces fill StopAdvice by position, so these four must follow the order of its
        // members: opening, first, repeat, shortTime.
        m.stopAdvice = {s["opening"].text(), s["first"].lines(), s["repeat"].lines(), s["shortTime"].lines()};
        m.timeOut = f["timeOut"].lines();
        m.levels = f["levels"].lines();
        m.allLevels = f["allLevels"].lines();
        m.byHeartPages = pages(f["byHeartPages"], {"S,a", "S,b", "S,a,b", "P,a", "P,b", "P,a,b", "N"});
        m.recallPages = pages(f["recallPages"], {"a", "b", "c"});
        m.recallClosing = f["recallClosing"].lines();
        m.continuation1 = f["continuation1"].lines();
        m.continuation2 = f["continuation2"].lines();
        const Value r = f["readings"];
        m.readings.heraclitus = r["heraclitus"].lines();
        m.readings.eveningPoem = r["eveningPoem"].lines();
        m.readings.infinito = r["infinito"].lines();
        m.readings.petrarca = r["petrarca"].lines();
        m.readings.dante = r["dante"].lines();
        m.readings.pirandello = r["pirandello"].lines();
        m.readings.infinitoRemark = r["infinitoRemark"].text();
        m.readings.plato = r["plato"].text();
        ui::readSectionTexts(f, m);
        return m;
    }();
    return record;
}

} // namespace vt::content
