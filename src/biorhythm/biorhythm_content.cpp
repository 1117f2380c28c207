#include "biorhythm_content.h"
#include "platform/content.h"

namespace vt::content {

namespace {

// Rows that name the positions (or row numbers) they hold: every slot from
// first down to first - size + 1 (or up, for rows) must be named exactly once.
template <typename Slot, typename Read>
void fillSlots(const Value& list, const QString& key, int first, int step, std::size_t size, std::vector<Slot>& out,
               Read read)
{
    out.assign(size, Slot{});
    std::vector<bool> named(size, false);
    for (const Value& row : list.items()) {
        const Slot value = read(row);
        for (const Value& at : row[key].items()) {
            const int slot = (at.number() - first) * step;
            if (slot < 0 || std::size_t(slot) >= size)
                at.fail(QStringLiteral("out of range"));
            if (named[std::size_t(slot)])
                at.fail(QStringLiteral("named twice"));
            named[std::size_t(slot)] = true;
            out[std::size_t(slot)] = value;
        }
    }
    for (std::size_t i = 0; i < size; ++i)
        if (!named[i])
            list.fail(QStringLiteral("no row for %1").arg(first + int(i) * step));
}

std::vector<Biorhythm::DayRow> dayRows(const Value& list, std::size_t length)
{
    std::vector<Biorhythm::DayRow> out;
    fillSlots(list, QStringLiteral("at"), 0, -1, length, out,
              [](const Value& row) { return Biorhythm::DayRow{row["caption"].text(), row["phrase"].text()}; });
    return out;
}

template <std::size_t N>
std::array<QString, N> texts(const Value& list, const QString& key, int first, int step, const QString& textKey)
{
    std::vector<QString> found;
    fillSlots(list, key, first, step, N, found, [&](const Value& row) { return row[textKey].text(); });
    std::array<QString, N> out;
    std::copy(found.begin(), found.end(), out.begin());
    return out;
}

} // namespace

const Biorhythm& biorhythm()
{
    static const Biorhythm record = [] {
        const Value f = Value::file(QStringLiteral("biorhythm"));
        Biorhythm b;
        b.physical = dayRows(f["physical"], 23);
        b.intellectual = dayRows(f["intellectual"], 33);
        b.emotional = dayRows(f["emotional"], 28);
        b.intellectualZeroWhenPhysicalZero = f["intellectualZeroWhenPhysicalZero"].text();
        b.emotionalZeroWhenIntellectualZero = f["emotionalZeroWhenIntellectualZero"].text();
        b.fourth = texts<37>(f["fourth"], QStringLiteral("at"), 0, -1, QStringLiteral("line"));
        b.advice = texts<7>(f["advice"], QStringLiteral("rows"), 1, 1, QStringLiteral("sentence"));
        b.notices = texts<30>(f["notices"], QStringLiteral("rows"), 1, 1, QStringLiteral("text"));
        b.easter = f["easter"].text();
        b.birthday = f["birthday"].text();
        b.firstYears = f["firstYears"].text();
        b.beforeBirth = f["beforeBirth"].text();
        b.incompatible = f["incompatible"].text();
        const Value age = f["exactAge"];
        b.exactAge = {age["equalDays"].lines<8>(), age["equalDaysAfterMonthOf30"].lines<2>(),
                      age["differentDays"].lines<18>()};
        return b;
    }();
    return record;
}

const std::vector<BiorhythmHelpPage>& biorhythmHelp()
{
    static const std::vector<BiorhythmHelpPage> pages = [] {
        const Value f = Value::file(QStringLiteral("biorhythm_help"));
        std::vector<BiorhythmHelpPage> out;
        for (const Value& v : f["pages"].items()) {
            BiorhythmHelpPage p;
            p.title = v["title"].text();
            p.paragraphs = v["paragraphs"].lines();
            const QStringList keys = v.keys();
            if (keys.contains(QStringLiteral("action"))) {
                const Value a = v["action"];
                p.actionTooltip = a["tooltip"].text();
                p.actionLeft = a["left"].number();
                p.actionTop = a["top"].number();
            }
            if (keys.contains(QStringLiteral("link"))) {
                p.link = v["link"].text();
                p.article = v["article"].number();
            }
            out.push_back(p);
        }
        if (out.size() != 12)
            f.fail(QStringLiteral("not 12 pages"));
        return out;
    }();
    return pages;
}

const BiorhythmAbout& biorhythmAbout()
{
    static const BiorhythmAbout about = [] {
        const Value a = Value::file(QStringLiteral("biorhythm_about"))["about"];
        BiorhythmAbout out{a["presentation"].text(), a["millennium"].text(), a["advice"].text(),
                           a["protection"].text(), a["moreInformation"].text()};
        for (const QString& line : {out.presentation, out.millennium, out.advice, out.protection, out.moreInformation})
            if (line.isEmpty() || line.contains(QLatin1Char('\n')))
                a.fail(QStringLiteral("not one line of text each"));
        return out;
    }();
    return about;
}

} // namespace vt::content
