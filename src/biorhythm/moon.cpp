#include "moon.h"
#include "easter.h"
#include "platform/content.h"
#include "platform/values.h"

#include <algorithm>

namespace vt::biorhythm {

namespace {

int residue(int y, int k)
{
    const int r = y % k;
    return r < 0 ? r + k : r;
}

// The Easter day numbers that lead to a reference year. Every row is tried
// and a later row wins, so 20 and 21 end on 2014, 16 and 17 on 2017.
struct EasterRow {
    int referenceYear;
    int count;
    int days[3];
};
constexpr EasterRow easterRows[] = {
    {2002, 3, {0, -1, -2}}, {2003, 3, {20, 19, 21}}, {2004, 2, {11, 10}},    {2005, 3, {-4, -3, -5}},
    {2006, 3, {16, 17, 18}}, {2007, 3, {8, 9, 7}},   {2008, 3, {-8, -7, -6}}, {2009, 2, {12, 13}},
    {2010, 2, {4, 3}},       {2011, 2, {24, 23}},    {2014, 3, {20, 21, 22}}, {2015, 2, {5, 6}},
    {2017, 3, {16, 15, 17}}, {2018, 2, {1, 2}},
};

// The Top from which each month counts the days before its full moon; June
// and July start beyond the last frame, which the final clamp brings back.
int startTop(int month)
{
    switch (month) {
    case 6: return -8000;
    case 7: return -8250;
    case 8: return -7000;
    default: return -7250;
    }
}

} // namespace

LunaResult LunaCalc(int moonYear, int exploreYear)
{
    if (moonYear > 2599)
        return {moonYear, true};
    if (moonYear < 1905 || moonYear > 2113) {
        int found = moonYear;
        if (const std::optional<int> d = EasterDate(exploreYear))
            for (const EasterRow& row : easterRows)
                if (std::find(row.days, row.days + row.count, *d) != row.days + row.count)
                    found = row.referenceYear;
        return {found, false};
    }
    return {FirstReferenceYear + residue(moonYear - FirstReferenceYear, 19), false};
}

LunaResult MoonMonth(int month, int moonYear, int exploreYear, MoonMemory& memory)
{
    const LunaResult luna = LunaCalc(moonYear, exploreYear);
    if (month >= 1 && month <= 12 && luna.moonYear >= FirstReferenceYear && luna.moonYear <= LastReferenceYear)
        memory.numbers = content::moonCalendar().months[std::size_t(luna.moonYear - FirstReferenceYear)]
                                                       [std::size_t(month - 1)];
    return luna;
}

int moonStripTop(int day, int month, const std::optional<MoonNumbers>& numbers)
{
    if (!numbers || month < 1 || month > 12)
        return 0;
    // Wide enough for any pair of ints, so that no input overflows.
    const long long d = day, fullMoon = numbers->moonDay - 1LL;
    long long top = fullMoon > d ? startTop(month) + MoonFrameStep * std::max(0LL, numbers->moonCountEnd - d + 1)
                                 : -MoonFrameStep * (d - fullMoon);
    if (top < -7400)
        top = -MoonFrameStep * LastMoonFrame;
    // Numbers kept from another month can count beyond frame 0 upwards; the
    // strip has nothing above it.
    return int(std::min(top, 0LL));
}

MoonStrip ShowMoonPhase(const QString& label37, int moonYear, int exploreYear, MoonMemory& memory)
{
    MoonStrip s;
    s.exploreDayText = left(label37, 2);
    s.exploreMonthNumber = int(val(mid(label37, 4, 2)));
    s.luna = {moonYear, false};
    if (s.exploreMonthNumber >= 1 && s.exploreMonthNumber <= 12) {
        s.luna = MoonMonth(s.exploreMonthNumber, moonYear, exploreYear, memory);
        s.imageTop = moonStripTop(int(val(s.exploreDayText)), s.exploreMonthNumber, memory.numbers);
    }
    return s;
}

} // namespace vt::biorhythm

namespace vt::content {

const MoonCalendar& moonCalendar()
{
    static const MoonCalendar record = [] {
        const Value f = Value::file(QStringLiteral("moon"));
        const std::vector<Value> years = f["referenceYears"].items();
        if (years.size() != 19)
            f["referenceYears"].fail(QStringLiteral("not 19 reference years"));
        MoonCalendar c;
        for (std::size_t y = 0; y < years.size(); ++y) {
            if (years[y]["year"].number() != biorhythm::FirstReferenceYear + int(y))
                years[y]["year"].fail(QStringLiteral("not %1").arg(biorhythm::FirstReferenceYear + int(y)));
            const Value monthList = years[y]["months"];
            const std::vector<Value> months = monthList.items();
            if (months.size() != 12)
                monthList.fail(QStringLiteral("not 12 months"));
            for (std::size_t m = 0; m < 12; ++m) {
                const std::vector<Value> pair = months[m].items();
                if (pair.size() != 2)
                    months[m].fail(QStringLiteral("not MoonDay and MoonCountEnd"));
                const int moonDay = pair[0].number(), countEnd = pair[1].number();
                // One past the month's last day at most: the full moon on the 31st.
                if (moonDay < 2 || moonDay > 32)
                    pair[0].fail(QStringLiteral("MoonDay out of range"));
                if (countEnd < 0 || countEnd > 32)
                    pair[1].fail(QStringLiteral("MoonCountEnd out of range"));
                c.months[y][m] = {moonDay, countEnd};
            }
        }
        return c;
    }();
    return record;
}

} // namespace vt::content
