/*
 * Turns each content file into a record on the first call of its function and hands out a
 * reference to that same function-local static from then on. A file changed while the program runs
 * is not read again.
 */
#include "app_content.h"
#include "platform/content.h"

namespace vt::content {

const Start& start()
{
    static const Start record = [] {
        const Value f = Value::file(QStringLiteral("start"));
        return Start{f["augustine"].lines(), f["plato"].lines()};
    }();
    return record;
}

const Version& version()
{
    static const Version record = [] {
        const Value f = Value::file(QStringLiteral("version"));
        return Version{f["about"].lines(), f["webAddress"].text(), f["mailAddress"].text()};
    }();
    return record;
}

const Navigation& navigation()
{
    static const Navigation record = [] {
        const Value f = Value::file(QStringLiteral("navigation"));
        return Navigation{f["footwearBook"].lines()};
    }();
    return record;
}

const ArchiveSamples& archiveSamples()
{
    static const ArchiveSamples record = [] {
        const Value f = Value::file(QStringLiteral("archive_samples"));
        // The 12 has to agree with ArchiveSample, a std::array of twelve strings; another number
        // of boxes means changing both.
        return ArchiveSamples{f["agenda"].lines<12>(), f["discs"].lines<12>(), f["books"].lines<12>(),
                              f["videos"].lines<12>()};
    }();
    return record;
}

} // namespace vt::content
