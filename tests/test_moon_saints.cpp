// The moon of the biorhythm chart (reference year, month numbers, strip
// frame) and the saint of the day with its calendar.
#include "biorhythm/easter.h"
#include "biorhythm/moon.h"
#include "biorhythm/saints.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace vt;
using namespace vt::biorhythm;

namespace {

// Zero padding keeps day, month and year at fixed places in the text: 7, 3, 2024 becomes
// "07/03/2024".
QString label37(int day, int month, int year) { return QString::asprintf("%02d/%02d/%04d", day, month, year); }

// The frame the strip shows for a date, with the memory of the run.
int frameOn(int day, int month, int year, MoonMemory& memory)
{
    // The strip moves up behind its window, so its top is zero or negative and one frame is 250
    // high. A top of -7250 is frame 29.
    const int top = ShowMoonPhase(label37(day, month, year), year, year, memory).imageTop;
    // The integer division below would round a top that lies between two frames and hide the
    // error, so the remainder is checked first.
    EXPECT_EQ(top % MoonFrameStep, 0) << day << "/" << month << "/" << year;
    return -top / MoonFrameStep;
}

int frameOn(int day, int month, int year)
{
    // Empty memory makes the result depend on the date alone. With shared memory, a year that has
    // no reference year would show numbers left by an earlier call.
    MoonMemory fresh;
    return frameOn(day, month, year, fresh);
}

// The years of the Easter branch whose Easter day number stands in no row.
const std::set<int> yearsWithoutReference = {
    1591, 1596, 1598, 1666, 1675, 1686, 1693, 1734, 1743, 1748, 1754, 1761, 1805, 1811,
    1816, 1818, 1886, 1895, 2115, 2120, 2126, 2190, 2199, 2258, 2267, 2278, 2285, 2326,
    2335, 2340, 2346, 2353, 2410, 2419, 2430, 2437, 2505, 2571, 2573, 2582, 2593};

const content::SaintRow& row(int day, int month)
{
    // The result is a reference and cannot say "no such day", so callers must pass a day that has
    // a row. For other dates use find, which gives null.
    const content::SaintRow* r = content::saintCalendar().find(day, month);
    EXPECT_NE(r, nullptr) << day << "/" << month;
    return *r;
}

} // namespace

// ---- Reference year ----

TEST(LunaCalc, ReferenceYearsOfTheCycleAndTheEasterBranch)
{
    // In the cycle, the reference is the year from 2000 to 2018 that lies a multiple of 19 away:
    // 1905 + 5 * 19 = 2000, and 2113 - 5 * 19 = 2018. Outside 1905 to 2113 the date of Easter
    // chooses it instead.
    const std::pair<int, int> cases[] = {
        // the 19-year cycle
        {1905, 2000}, {1923, 2018}, {1999, 2018}, {2000, 2000}, {2019, 2000}, {2113, 2018}, {1981, 2000},
        {2095, 2000}, {1942, 2018}, {2094, 2018}, {2010, 2010}, {1991, 2010},
        // through Easter: 3 April, 30 March, 15 April, 22 April, 7 April, 10 April, 2 April
        {1904, 2010}, {1902, 2002}, {1900, 2017}, {2114, 2014}, {2599, 2007}, {1583, 2004}, {1600, 2018},
        // Easter on 14 April, 22 March and 25 April: no row, the year stays
        {2115, 2115}, {1818, 1818}, {1886, 1886},
        // no Easter before 1583, none above 2599
        {1582, 1582}, {1000, 1000}, {0, 0}, {-44, -44}, {2600, 2600}, {9999, 9999},
    };
    for (const auto& [year, reference] : cases) {
        const LunaResult r = LunaCalc(year, year);
        EXPECT_EQ(r.moonYear, reference) << year;
        // The picture is hidden just above 2599. Years before 1583 have no reference year either,
        // but keep their picture.
        EXPECT_EQ(r.hidePicture2, year > 2599) << year;
    }
}

TEST(LunaCalc, EasterBranchFollowsTheLastRowThatHoldsTheDayNumber)
{
    // The Easter table with its overrides resolved: 19 stays 2003, 18 stays
    // 2006, 20 and 21 go to 2014, 16 and 17 to 2017; -9, 14 and 25 in no row.
    const std::map<int, int> byDay = {
        {-8, 2008}, {-7, 2008}, {-6, 2008}, {-5, 2005}, {-4, 2005}, {-3, 2005}, {-2, 2002}, {-1, 2002},
        {0, 2002},  {1, 2018},  {2, 2018},  {3, 2010},  {4, 2010},  {5, 2015},  {6, 2015},  {7, 2007},
        {8, 2007},  {9, 2007},  {10, 2004}, {11, 2004}, {12, 2009}, {13, 2009}, {15, 2017}, {16, 2017},
        {17, 2017}, {18, 2006}, {19, 2003}, {20, 2014}, {21, 2014}, {22, 2014}, {23, 2011}, {24, 2011},
    };
    for (int y = 1583; y <= 2599; ++y) {
        // Years 1905 to 2113 go by the 19-year cycle and not by Easter, so the loop jumps over
        // them. It tests 1583 to 1904 and then 2114 to 2599.
        if (y == 1905)
            y = 2114;
        // The day number counts in days of April, with 31 March as 0: 3 April is 3, 30 March is -1
        // and 22 March is -9. The dereference relies on the loop staying within 1583 to 2599,
        // where Easter has a value.
        const int d = *EasterDate(y);
        const auto it = byDay.find(d);
        // A day number without a row leaves the year as it was, so the expected value falls back
        // to y itself.
        EXPECT_EQ(LunaCalc(y, y).moonYear, it == byDay.end() ? y : it->second) << y << " Easter " << d;
        // Exactly the 41 years named have no reference year.
        EXPECT_EQ(it == byDay.end(), yearsWithoutReference.count(y) == 1) << y;
    }
}

TEST(LunaCalc, ASecondCallChangesNothing)
{
    for (int y = 1000; y <= 2700; ++y) {
        // The first argument may already be a reference year, while the second stays the true
        // year. 1904 gives 2010, and 2010 passed back with 1904 must give 2010 again. The whole
        // result is compared, so the picture flag must hold too.
        const LunaResult first = LunaCalc(y, y);
        EXPECT_EQ(LunaCalc(first.moonYear, y), first) << y;
    }
}

// ---- Month numbers ----

TEST(MoonMonth, NumbersOfTheReferenceYearForTheMonth)
{
    // The years outside 2000 to 2018 show that the numbers are read from the reference year: 1981
    // and 2019 both lead to 2000, so January gives 22/20 for all three.
    struct Case {
        int year, month;
        MoonNumbers numbers;
    } const cases[] = {
        {1981, 1, {22, 20}}, {2019, 1, {22, 20}}, {2001, 12, {31, 29}}, {2008, 2, {23, 21}},
        {2004, 8, {32, 28}}, {2017, 4, {12, 0}},  {2016, 11, {15, 23}}, {2010, 2, {30, 28}},
        {1583, 8, {32, 28}}, // 1583 goes to 2004 through Easter
        // A diagonal through the table: each reference year in another month.
        {2000, 1, {22, 20}}, {2001, 2, {10, 7}},  {2002, 3, {29, 27}},  {2003, 4, {18, 15}},
        {2004, 5, {6, 3}},   {2005, 6, {22, 20}}, {2006, 7, {12, 13}},  {2007, 8, {27, 25}},
        {2008, 9, {16, 13}}, {2009, 10, {5, 3}},  {2010, 11, {22, 20}}, {2011, 12, {11, 9}},
        {2012, 1, {10, 8}},  {2013, 2, {26, 24}}, {2014, 3, {17, 15}},  {2015, 4, {5, 3}},
        {2016, 5, {21, 19}}, {2017, 6, {10, 9}},  {2018, 7, {28, 28}},  {2018, 12, {23, 21}},
    };
    for (const Case& c : cases) {
        // Memory is new for each case. If it were shared, a lookup that found nothing could pass
        // on the numbers of the case before.
        MoonMemory memory;
        MoonMonth(c.month, c.year, c.year, memory);
        EXPECT_EQ(memory.numbers, c.numbers) << c.month << "/" << c.year;
    }
}

TEST(MoonMonth, AYearWithoutReferenceYearKeepsTheNumbersFoundBefore)
{
    MoonMemory memory;
    // These are the three ways to have no reference year: above 2599, an Easter day without a row,
    // and before 1583. With nothing found earlier, the numbers stay unset instead of becoming
    // zeros.
    for (const int year : {2600, 1818, 1500}) {
        MoonMonth(3, year, year, memory);
        EXPECT_FALSE(memory.numbers.has_value()) << year;
    }
    // July 2007 puts 31/32 into the memory. The loop then asks for all twelve months, because the
    // kept pair must not change with the month asked for either.
    MoonMonth(7, 2007, 2007, memory);
    for (const int year : {2600, 1818, 1886, 1500})
        for (int month = 1; month <= 12; ++month) {
            const LunaResult r = MoonMonth(month, year, year, memory);
            EXPECT_EQ(r.moonYear, year);
            EXPECT_EQ(memory.numbers, (MoonNumbers{31, 32})) << month << "/" << year;
        }
}

TEST(MoonCalendar, EveryFullMoonDayLiesNearAFullMoonOfItsMonth)
{
    // A mean lunation from the full moon of 21 January 2000, 04:41 UTC; the
    // true full moon strays from it by less than a day, the table by two
    // more, June and July 2010 by four.
    const double synodic = 29.530588853;
    const QDateTime first(QDate(2000, 1, 21), QTime(4, 41), Qt::UTC);
    for (int y = FirstReferenceYear; y <= LastReferenceYear; ++y)
        for (int m = 1; m <= 12; ++m) {
            // The table is indexed from zero in both directions: year 2000 and January are both
            // entry 0.
            const MoonNumbers n = content::moonCalendar().months[std::size_t(y - 2000)][std::size_t(m - 1)];
            // The full moon falls on the day before moonDay, and addDays counts from the 1st,
            // hence the 2: 22 gives 21 January 2000. Going through addDays also lets a number run
            // past the month, as 30 in February 2010 becomes 1 March. Noon stands for the day as a
            // whole.
            const QDateTime fullMoonDay(QDate(y, m, 1).addDays(n.moonDay - 2), QTime(12, 0), Qt::UTC);
            const double lunations = first.secsTo(fullMoonDay) / 86400.0 / synodic;
            // Rounding to the nearest whole lunation measures the distance both ways, so a day
            // just before a full moon counts as near and not as almost a month late. For January
            // 2000, noon is 7 h 19 min after the first full moon, about 0.3 days.
            const double offDays = std::abs(lunations - std::round(lunations)) * synodic;
            EXPECT_LT(offDays, y == 2010 && (m == 6 || m == 7) ? 4.5 : 3.0) << m << "/" << y;
        }
}

// ---- Moon strip ----

TEST(MoonStrip, FrameOfEachDayAroundTheFullMoon)
{
    // The numbers are written first/second. The full moon, frame 0, is on the day before the
    // first, and later days add one frame each. Earlier days count towards the start frame: 1
    // January 2000 shows 29 - (20 - 1 + 1) = 9. Once the day has passed the second number the
    // start frame holds, as in April 2017, where days 1 to 10 all show 29.
    struct Case {
        int year, month;
        std::vector<std::pair<int, int>> dayFrame;
    } const cases[] = {
        // 22/20, start frame 29
        {2000, 1, {{21, 0}, {22, 1}, {31, 10}, {20, 28}, {1, 9}}},
        {1981, 1, {{21, 0}, {22, 1}, {31, 10}, {20, 28}, {1, 9}}},
        // 6/6, start frame 33
        {2001, 7, {{1, 27}, {4, 30}, {5, 0}, {31, 26}}},
        // 22/20, start frame 32: day 20 counts frame 31 and is clamped
        {2005, 6, {{19, 30}, {20, 30}, {21, 0}}},
        // 32/28, start frame 28: the full moon on the 31st
        {2004, 8, {{1, 0}, {28, 27}, {29, 28}, {30, 28}, {31, 0}}},
        // 12/0
        {2017, 4, {{1, 29}, {5, 29}, {10, 29}, {11, 0}, {30, 19}}},
        // 15/23
        {2016, 11, {{1, 6}, {13, 18}, {14, 0}}},
        // 30/28 in a February of 28 days
        {2010, 2, {{28, 28}, {1, 1}}},
    };
    for (const Case& c : cases)
        for (const auto& [day, frame] : c.dayFrame)
            EXPECT_EQ(frameOn(day, c.month, c.year), frame) << day << "/" << c.month << "/" << c.year;
    // February 2010: the strip never reaches the full moon.
    for (int day = 1; day <= 28; ++day)
        EXPECT_NE(frameOn(day, 2, 2010), 0) << day;
}

TEST(MoonStrip, ClosedFormulaAndClamp)
{
    // The tops are given as sums to show their parts: start frame times -250, plus 250 for each
    // day still to count. For day 10 with 22/20 that is 20 - 10 + 1 = 11 steps, so -7250 + 2750 =
    // -4500. The days 0 and 99 show that the day itself is not checked, and that the clamp still
    // ends the result at the last frame.
    struct Case {
        int day, month;
        MoonNumbers numbers;
        int top;
    } const cases[] = {
        {10, 1, {22, 20}, -7250 + 250 * 11}, // before the full moon
        {21, 1, {22, 20}, 0},                // the full-moon day
        {25, 1, {22, 20}, -1000},            // after it
        {19, 7, {31, 20}, -7500},            // -8250 + 500 is below -7400
        {1, 8, {31, 32}, 0},                 // a July pair on an August start would count above frame 0
        {0, 5, {10, 8}, -7250 + 250 * 9},
        {99, 5, {10, 8}, -7500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moonStripTop(c.day, c.month, c.numbers), c.top) << c.day << "/" << c.month;
    // Without numbers the strip rests at frame 0, the same picture as on a full-moon day, so the
    // top alone does not tell the two apart.
    EXPECT_EQ(moonStripTop(15, 3, std::nullopt), 0);
    // A month outside the year also gives 0, even with usable numbers. In a real month, day 15
    // with 10/8 lies six days after the full moon on the 9th and would give -1500.
    EXPECT_EQ(moonStripTop(15, 13, MoonNumbers{10, 8}), 0);
}

TEST(MoonStrip, AYearWithoutReferenceYearShowsTheNumbersKeptFromTheRun)
{
    // No numbers yet: frame 0, and above 2599 the picture panel goes.
    MoonMemory memory;
    // The order of the calls in this test matters, because they share one memory: the first two
    // must run before January 2000 fills it.
    const MoonStrip first = ShowMoonPhase(QStringLiteral("15/01/2600"), 2600, 2600, memory);
    EXPECT_EQ(first.imageTop, 0);
    EXPECT_TRUE(first.luna.hidePicture2);
    EXPECT_EQ(first.luna.moonYear, 2600);
    EXPECT_EQ(frameOn(10, 1, 1818, memory), 0);

    // January 2000 (22/20) found, then January 1818 is shown with its numbers.
    frameOn(5, 1, 2000, memory);
    // The numbers 22/20 from January 2000 are still in force: day 10 counts 11 steps back from
    // frame 29, which is 18.
    EXPECT_EQ(frameOn(10, 1, 1818, memory), 18);
    // Day 25 lies four days after the full moon that 22/20 puts on the 21st, hence frame 4.
    EXPECT_EQ(frameOn(25, 1, 1500, memory), 4);
    // Kept numbers do not pass for a reference year: the result still names 1818 itself.
    const MoonStrip later = ShowMoonPhase(QStringLiteral("10/01/1818"), 1818, 1818, memory);
    EXPECT_FALSE(later.luna.hidePicture2);
    EXPECT_EQ(later.luna.moonYear, 1818);

    // Whatever the run found before, every date ends on a frame of the strip.
    for (QDate d(1500, 1, 1); d.year() < 2700; d = d.addDays(37)) {
        // A step of 37 days changes both day and month from one call to the next. Numbers kept
        // from one month are thus applied to others, as happens in the years without a reference
        // year, and the clamp has to catch pairs that do not fit.
        const int frame = frameOn(d.day(), d.month(), d.year(), memory);
        ASSERT_GE(frame, 0) << qPrintable(d.toString());
        ASSERT_LE(frame, LastMoonFrame) << qPrintable(d.toString());
    }
}

TEST(MoonStrip, CutsTheDateForTheSaintLookup)
{
    MoonMemory memory;
    const MoonStrip s = ShowMoonPhase(QStringLiteral("07/03/2024"), 2024, 2024, memory);
    // The day stays text with its leading zero, while the month becomes a number.
    EXPECT_EQ(s.exploreDayText, "07");
    EXPECT_EQ(s.exploreMonthNumber, 3);
    EXPECT_EQ(s.luna.moonYear, 2005);
}

// ---- Saint calendar ----

TEST(SaintCalendar, HoldsEveryDayWithItsVariantsAsListed)
{
    const content::SaintCalendar& c = content::saintCalendar();
    // There are 366 rows because 29 February has its own.
    ASSERT_EQ(c.rows.size(), 366u);
    int rowsWithVariants = 0, variants = 0;
    std::size_t most = 0;
    for (const content::SaintRow& r : c.rows) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(r.day).arg(r.month).toStdString());
        // The address is compared and not the text: if two rows had the same date, find could
        // return just one of them and the other would fail here.
        EXPECT_EQ(c.find(r.day, r.month), &r);
        EXPECT_GE(r.text.size(), 23);
        EXPECT_LE(r.text.size(), 42);
        // The comparison adds 1 for a row with variants and 0 for one without.
        rowsWithVariants += !r.variants.empty();
        variants += int(r.variants.size());
        most = std::max(most, r.variants.size());
        for (const content::YearVariant& v : r.variants) {
            EXPECT_GE(v.text.size(), 19);
            EXPECT_LE(v.text.size(), 41);
            for (const int y : v.years) {
                EXPECT_GE(y, 1950);
                EXPECT_LE(y, 2050);
            }
        }
    }
    EXPECT_EQ(rowsWithVariants, 141);
    EXPECT_EQ(variants, 258);
    EXPECT_EQ(most, 6u);
    // Impossible dates must give null and not a neighbouring row. 29 February is not among them,
    // because the calendar holds it whatever the year.
    for (const auto& [day, month] : {std::pair{30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}, {0, 1}, {1, 13}})
        EXPECT_EQ(c.find(day, month), nullptr) << day << "/" << month;
    // The years stand in the order of the table.
    EXPECT_EQ(row(10, 4).variants.at(0).years, (std::vector<int>{1966, 1955, 1977, 2039, 2050}));
    // The years are not sorted, 2005 standing before 1994, so a binary search over such a list
    // would miss some of them.
    EXPECT_EQ(row(20, 11).variants.at(0).years, (std::vector<int>{2005, 1994, 1988, 2011, 2016, 2022}));
    EXPECT_EQ(row(23, 11).variants.at(0).years, (std::vector<int>{2008, 2014, 2025, 2003}));
}

TEST(SaintCalendar, EveryVariantFallsOnItsFeastInEveryYearItLists)
{
    // Days from Easter Sunday, by the words of the texts.
    const std::pair<const char*, int> fromEaster[] = {
        {"Le Ceneri", -46},       {"(^|[^I])I° Quaresima", -42}, {"(^|[^I])II° Quaresima", -35},
        {"III° Quaresima", -28},  {"IV° Quaresima", -21},         {"(^|[^I])V° Quaresima", -14},
        {"Palme", -7},            {"Ultima [Cc]ena", -3},         {"Passione e [Mm]orte", -2},
        {"[Ss]epolcro", -1},      {"Pasqua di Risurrezione", 0},  {"Lunedì dell'Angelo", 1},
        {"[Mm]isericordia", 7},   {"Ascensione", 42},             {"Pentecoste", 49},
        {"SS\\. Trinità", 56},    {"Corpus Domini", 63},          {"Cuore di Gesù", 68},
    };
    // Gives the first Sunday on or after the date. Qt numbers Sunday 7, and the outer remainder
    // turns its 7 - 7 into no move at all. Wednesday 27 November 2024 moves by 7 - 3 = 4 days to 1
    // December.
    auto sundayFrom = [](int year, int month, int day) {
        const QDate d(year, month, day);
        return d.addDays((7 - d.dayOfWeek()) % 7);
    };
    auto advent = [&](int year) { return sundayFrom(year, 11, 27); };
    // The functions refer to the helpers above by reference, so they must not outlive this test.
    // Santa famiglia needs its own case when Christmas is a Sunday, as in 2011: the next Sunday
    // would already be 1 January, so the feast goes to 26 December.
    const std::pair<const char*, std::function<QDate(int)>> fixed[] = {
        {"Battesimo di Gesù", [&](int y) { return sundayFrom(y, 1, 7); }},
        {"Lebbrosi", [&](int y) { return sundayFrom(y, 1, 25); }},
        {"della vita", [&](int y) { return sundayFrom(y, 2, 1); }},
        {"Festa della Mamma", [&](int y) { return sundayFrom(y, 5, 8); }},
        {"Cristo Re", [&](int y) { return sundayFrom(y, 11, 20); }},
        {"(^|[^I])I° d'Avvento", advent},
        {"(^|[^I])II° d'Avvento", [&](int y) { return advent(y).addDays(7); }},
        {"III° d'Avvento", [&](int y) { return advent(y).addDays(14); }},
        {"Santa famiglia", [&](int y) { return QDate(y, 12, 25).dayOfWeek() == 7 ? QDate(y, 12, 26)
                                                                                 : sundayFrom(y, 12, 26); }},
    };
    for (const content::SaintRow& r : content::saintCalendar().rows)
        for (const content::YearVariant& v : r.variants) {
            SCOPED_TRACE(v.text.toStdString());
            int feasts = 0;
            for (const auto& [words, days] : fromEaster)
                if (v.text.contains(QRegularExpression(QString::fromUtf8(words)))) {
                    ++feasts;
                    for (const int y : v.years) {
                        const DayOfYear e = *easterSunday(y);
                        // Easter 2020 was 12 April, and 46 days earlier is 26 February, the row in
                        // which Le Ceneri must list 2020.
                        EXPECT_EQ(QDate(y, e.month, e.day).addDays(days), QDate(y, r.month, r.day)) << y;
                    }
                }
            for (const auto& [words, date] : fixed)
                if (v.text.contains(QRegularExpression(QString::fromUtf8(words)))) {
                    ++feasts;
                    for (const int y : v.years)
                        EXPECT_EQ(date(y), QDate(y, r.month, r.day)) << y;
                }
            EXPECT_EQ(feasts, 1);
        }
}

TEST(SaintCalendar, EasterAndEasterMondayListedInEveryYearButThreeUpTo25April)
{
    for (int y = 1950; y <= 2050; ++y) {
        const DayOfYear e = *easterSunday(y);
        // Adding a day to the date carries it over the end of the month: Easter on 31 March 2013
        // has its Monday on 1 April.
        const QDate monday = QDate(y, e.month, e.day).addDays(1);
        // In these three years both days must show something other than the feast, so the checks
        // below also fail if one of the years is added to the table.
        const bool unlisted = y == 1961 || y == 1972 || y == 1995;
        if (e.month == 3 || e.day <= 25)
            EXPECT_EQ(saintOfTheDay(e.day, e.month, y)->startsWith("Pasqua di Risurrezione"), !unlisted) << y;
        if (monday.month() == 3 || monday.day() <= 26)
            EXPECT_EQ(saintOfTheDay(monday.day(), monday.month(), y)->startsWith("Lunedì dell'Angelo"), !unlisted)
                << y;
    }
}

// ---- Saint lookup ----

TEST(SaintLookup, DayTextOrTheLastVariantThatListsTheYear)
{
    // Most dates come in groups that show one day with and without its variant: 7 January names
    // the Battesimo in 2024 and gives the plain text in 2025.
    const std::pair<const char*, const char*> cases[] = {
        {"29/02/2024", "S. Bisanzio, S. Leonzio, S. Isacco"},
        {"29/02/2004", "S. Bisanzio, S. Leonzio, S. Isacco"},
        {"07/01/2024", "Battesimo di Gesù, S. Raimondo"},
        {"07/01/2025", "S. Luciano m., S.Raimondo, S.Santino"},
        {"12/01/2025", "S. Bernardo da Corleone fr., S.Cesira"},
        {"01/04/2013", "Lunedì dell'Angelo, S. Ugo v."},
        {"01/04/2024", "Lunedì dell'Angelo, S.Ugo v."},
        {"25/02/2020", "S. Cesario di Nazaret, S. Adelmo"},
        {"26/02/2020", "Le Ceneri in. Quaresima, S.Nestore m."},
        {"18/02/2048", "S. Simeone v., S.Leonzio, S.Costanza"},
        {"19/02/2048", "S. Mansueto v. di Milano, S.Asia"},
        {"22/02/2048", "S. Margherita da Cortona, Catt. S.Pietro"},
        {"22/02/2037", "S. Margherita da Cortona, I° Quaresima"},
        {"02/03/2022", "S. Giovino m., S.Eraclio, S.Gennara"},
        {"09/03/2022", "S. Francesca Romana, S.Domenico Sa."},
        {"09/03/2011", "Le Ceneri in. Quaresima, S.Domenico S."},
        {"28/01/2012", "S. Tommaso d'Aquino v. dott, S.Valerio"},
        {"29/01/2012", "S. Costanzo v.patr.Perugia, G. Lebbrosi"},
        {"05/02/2012", "S. Agata v.m., Giornata della vita"},
        // the six variants of 30 March
        {"30/03/2018", "Passione e morte di Gesù, S.Decio"},
        {"30/03/2013", "Gesù posto nel Sepolcro, S.Decio m."},
        {"30/03/1986", "Pasqua di Risurrezione, S.Decio"},
        {"30/03/2043", "Lunedì dell'Angelo, S.Decio"},
        {"30/03/2008", "S. Decio, D.Divina Misericordia"},
        {"30/03/2014", "S. Decio m., IV° Quaresima"},
        {"30/03/2020", "S. Decio m., S.Tola, S.Quirino m."},
        {"14/02/2018", "Le Ceneri inizio Quaresima"},
        {"06/03/2019", "Le Ceneri inizio Quaresima"},
        {"25/03/1951", "Pasqua di Risurrezione"},
        {"26/03/1951", "Lunedì dell'Angelo, S.Emanuele m."},
        {"29/03/2048", "Domenica delle Palme, S. Longino"},
        {"28/03/2013", "Ultima cena di Gesù, Ss.Castore e Te."},
        {"29/03/2018", "Ultima Cena di Gesù, S.Longino"},
        {"05/04/2048", "Pasqua di Risurrezione, S.Geraldo"},
        {"06/04/2048", "Lunedì dell'Angelo, S.Ciriaca"},
        {"07/04/2048", "S. Ermanno, S.Giovanni B. de la Salle"},
        {"17/04/2022", "Pasqua di Risurrezione, S.Annusa v."},
        {"24/04/2022", "S. Fedele da Sig. m. fr., S.Onorio"},
        {"24/04/2011", "Pasqua di Risurrezione, S.Fedele m."},
        {"07/04/1996", "Pasqua di Risurrezione, S.Ermanno"},
        {"16/04/1996", "S. Bernadette v., S.Leonida, S.Vasio"},
        {"09/04/1950", "Pasqua di Risurrezione, S.Maria di Cl."},
        {"10/04/2050", "Pasqua di Risurrezione, S.Ezechiele"},
        {"11/04/2050", "Lunedì dell'Angelo, S.Stanislao v."},
        {"02/04/1961", "S. Francesco di Paola er., S.Dosia"},
        {"02/04/1972", "S. Francesco di Paola er., S.Dosia"},
        {"25/04/2038", "Pasqua di Risurrezione, S.Marco Ev."},
        {"26/04/2038", "Lunedì dell'Angelo, S.Marcellino"},
        {"30/05/2008", "S. Cuore di Gesù, S.Giovanna d'Arco"},
        {"30/05/2010", "SS. Trinità, S.Giovanna d'Arco"},
        {"30/05/2021", "SS. Trinità, S.Giovanna d'Arco"},
        {"30/05/2009", "S. Ferdinando re v., S.Giovanna d'Arco"},
        {"01/06/2014", "Ascensione di N.S.G.C, S. Giustino m."},
        {"01/06/2015", "S. Giustino m., S.Annibale M.di Francia"},
        {"11/06/2006", "SS. Trinità, S.Barnaba ap."},
        {"11/06/2010", "Sacro Cuore di Gesù, S.Barnaba Ap."},
        {"11/06/2021", "Sacro Cuore di Gesù, S.Barnaba Ap."},
        {"11/06/2007", "S. Barnaba Ap., S.Parisio, S.Amabile"},
        {"05/06/2011", "Ascensione N.S.G.C., S. Apollonio"},
        {"12/06/2011", "Pentecoste, Ss. Cirillo e Nabore m."},
        {"19/06/2011", "SS. Trinità, S. Romualdo ab."},
        {"05/06/2022", "S. Bonifacio v.m.ap.Germ., S.Apollonio"},
        {"12/06/2022", "Ss. Cirino e Nabore m, S.Bernardo d'Ao."},
        {"19/06/2022", "S. Romualdo ab., S Silverio v."},
        {"21/11/1999", "Cristo Re, Presentaz. B.V.M. al tempio"},
        {"22/11/1999", "S. Cecilia v.m., S.Ulberto, S.Appia"},
        {"20/11/1988", "Cristo Re  (sul trono della croce)"},
        {"22/11/2020", "Cristo Re  (sul trono della croce)"},
        {"23/11/2025", "Cristo Re (sul trono della croce)"},
        {"24/11/2019", "Cristo Re (sul trono della croce)"},
        {"24/11/2024", "S. Firmina v.m., S.Andrea Dung-Lac m."},
        {"15/08/2000", "Assunzione B.V.M., F. di Ferragosto"},
        {"26/12/2011", "Santa famiglia di Nazaret, S.Stefano m."},
        {"26/12/2016", "Santa famiglia di Nazaret, S.Stefano m."},
        {"30/12/2011", "S. Baldovino ab., S.Anisio, S.Eugenio"},
        {"31/12/2024", "S. Silvestro P., S.Donata, S.Melania"},
    };
    for (const auto& [date, text] : cases)
        EXPECT_EQ(SaintLookup(QString::fromUtf8(date), QString()), QString::fromUtf8(text)) << date;
}

TEST(SaintLookup, OutsideTheListedYearsEveryDayShowsItsText)
{
    // 1949 and 2051 lie directly outside the listed years. 1948, 2052 and 1600 are leap years, so
    // the row of 29 February is read as well.
    for (const int year : {1948, 1949, 2051, 2052, 1600, 2600})
        for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1))
            ASSERT_EQ(saintOfTheDay(d.day(), d.month(), year), row(d.day(), d.month()).text)
                << qPrintable(d.toString());
}

TEST(SaintLookup, FastModeNoteAndDatesWithoutRow)
{
    // In fast mode the note comes whatever the date says, even for 31 February or an empty text.
    for (const char* date : {"07/01/2024", "31/02/2024", "01/04/2013", "nessuna", ""})
        EXPECT_EQ(SaintLookup(QString::fromUtf8(date), QStringLiteral("Si")), "Velocizza ON  (Ctrl+B per disattivare)")
            << date;
    // Off fast mode (empty, or never set) a date without row writes nothing.
    for (const char* date : {"30/02/2024", "31/04/2020", "31/06/2020", "31/09/2020", "31/11/2020", "00/01/2020",
                             "01/13/2020", "ab/cd/efgh", ""})
        EXPECT_EQ(SaintLookup(QString::fromUtf8(date), QString()), std::nullopt) << date;
    // Day, month and year are read as numbers.
    EXPECT_EQ(SaintLookup(QStringLiteral(" 7/ 1/2024"), QString()), "Battesimo di Gesù, S. Raimondo");
}

TEST(ShowMoonPhaseAndSaint, MoonStripThenSaintOrNote)
{
    MoonMemory memory;
    // April 2017 has the numbers 12/0, so on day 1 there is nothing left to count and the strip
    // stands at its start frame, 29. The year is no feast year for this day, so the plain text
    // appears.
    const MoonAndSaint off = ShowMoonPhaseAndSaint(QStringLiteral("01/04/2017"), QString(), 2017, 2017, memory);
    EXPECT_TRUE(off.disableDateArrows);
    EXPECT_EQ(off.moon.imageTop, -250 * 29);
    EXPECT_EQ(off.text10, "S. Ugo v., S. Macario, S. Dino");

    const MoonAndSaint fast = ShowMoonPhaseAndSaint(QStringLiteral("11/04/2017"), QStringLiteral("Si"), 2017, 2017,
                                                    memory);
    // Fast mode replaces the saint but not the moon: the strip still goes to frame 0 for the full
    // moon on the 11th. The date arrows are disabled just when the saint is looked up.
    EXPECT_FALSE(fast.disableDateArrows);
    EXPECT_EQ(fast.moon.imageTop, 0);
    EXPECT_EQ(fast.text10, FastModeNote);
}
