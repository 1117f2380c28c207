#include "biorhythm_model.h"
#include "biorhythm_content.h"
#include "easter.h"
#include "platform/values.h"

namespace vt::biorhythm {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - b * floorDiv(a, b); }

// Days before 1 January of a year, counted from 1 January of year 0, on the
// Gregorian rule carried back.
std::int64_t daysBeforeYear(std::int64_t y)
{
    return 365 * y + floorDiv(y + 3, 4) - floorDiv(y + 99, 100) + floorDiv(y + 399, 400);
}

// A day number on that count; months past 12 carry into the years, a month
// of 0 or below and a day of 0 add nothing.
std::int64_t dayNumber(std::int64_t y, std::int64_t m, std::int64_t d)
{
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    if (m > 12) {
        y += (m - 1) / 12;
        m = (m - 1) % 12 + 1;
    }
    std::int64_t n = daysBeforeYear(y) + d;
    if (m >= 1)
        n += before[m - 1] + (m > 2 && isLeapYear(y) ? 1 : 0);
    return n;
}

struct Band {
    int low, high;
};
struct CycleBands {
    int length;
    Band lower, upper;
};

const CycleBands& bandsOf(Cycle cycle)
{
    static constexpr CycleBands physical{PhysicalLength, {-44, -23}, {1, 21}};
    static constexpr CycleBands intellectual{IntellectualLength, {-45, -33}, {1, 16}};
    static constexpr CycleBands emotional{EmotionalLength, {-41, -29}, {1, 14}};
    switch (cycle) {
    case Cycle::Physical:
        return physical;
    case Cycle::Intellectual:
        return intellectual;
    case Cycle::Emotional:
        break;
    }
    return emotional;
}

const std::vector<content::Biorhythm::DayRow>& tableOf(Cycle cycle)
{
    const content::Biorhythm& t = content::biorhythm();
    switch (cycle) {
    case Cycle::Physical:
        return t.physical;
    case Cycle::Intellectual:
        return t.intellectual;
    case Cycle::Emotional:
        break;
    }
    return t.emotional;
}

struct Percentages {
    double p, i, e;
};

Percentages percentagesOf(const Captions& c) { return {val(c.label97), val(c.label100), val(c.label98)}; }

} // namespace

bool isLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

BirthParts ReadBirthDate(const QString& text5, const QString& label90)
{
    return {int(val(left(text5, 2))), int(val(mid(text5, 4, 2))), int(val(right(label90, 4)))};
}

std::int64_t daysLived(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear)
{
    return dayNumber(exploreYear, exploreMonth, exploreDay) - dayNumber(birth.year, birth.month, birth.day);
}

int cyclePosition(std::int64_t days, int length, int shift) { return -int(floorMod(days, length)) + shift; }

int emotionalPosition(std::int64_t days, int shift)
{
    const int p = cyclePosition(days, EmotionalLength, shift);
    return p == -EmotionalLength ? 0 : p;
}

QString chartMark(int day, int month, int year)
{
    return day == 29 && month == 2 && isLeapYear(year) ? QStringLiteral("Si") : QStringLiteral("No");
}

std::optional<int> lookupPosition(Cycle cycle, int stored)
{
    const CycleBands& b = bandsOf(cycle);
    if (stored <= 0 && stored > -b.length)
        return stored;
    if (stored >= b.lower.low && stored <= b.lower.high)
        return stored + b.length;
    if (stored >= b.upper.low && stored <= b.upper.high)
        return stored - b.length;
    return std::nullopt;
}

std::optional<DayValue> dayValue(Cycle cycle, int stored, int storedBefore)
{
    const std::optional<int> at = lookupPosition(cycle, stored);
    if (!at)
        return std::nullopt;
    const content::Biorhythm::DayRow& row = tableOf(cycle).at(std::size_t(-*at));
    DayValue v{row.caption, row.phrase};
    const content::Biorhythm& t = content::biorhythm();
    if (cycle == Cycle::Intellectual && *at == 0 && storedBefore == 0)
        v.phrase = t.intellectualZeroWhenPhysicalZero;
    if (cycle == Cycle::Emotional && (*at == 0 || *at == -14) && storedBefore == 0)
        v.phrase = t.emotionalZeroWhenIntellectualZero;
    return v;
}

int adviceRow(const Captions& captions, const Positions& s)
{
    const auto [p, i, e] = percentagesOf(captions);
    if (p > 50 && e > 46 && i > 42)
        return 1;
    if (p > 50 && i < p && e < p)
        return 2;
    if (i > 42 && e < i && p < i)
        return 3;
    if (e > 46)
        return 4;
    if (s.physical == 0 || s.intellectual == 0 || s.emotional == 0)
        return 5;
    if (p < 50 && e < 46 && i < 42)
        return 6;
    const int em = s.emotional;
    if (s.physical == -1 || s.physical == -22 || s.intellectual == -1 || s.intellectual == -32 || em == -1 ||
        em == -13 || em == -14 || em == -15 || em == -27)
        return 7;
    return 0;
}

int noticeRow(const Captions& captions, const Positions& s)
{
    const int ph = s.physical, in = s.intellectual, em = s.emotional;
    if (ph == 0 && in == 0 && em == 0)
        return 1;
    if (em == 0 && (in == 0 || in == -25))
        return 2;
    if (ph == 0 && (in == 0 || in == -25))
        return 3;
    if (ph == 0)
        return 4;
    if (in == 0)
        return 5;
    if (em == 0 || em == -14)
        return 6;
    if (ph == -22)
        return 7;
    if (ph == -1)
        return 8;
    if (in == -32)
        return 9;
    if (in == -1)
        return 10;
    if (em == -13 || em == -27)
        return 11;
    if (em == -15 || em == -1)
        return 12;

    const auto [p, i, e] = percentagesOf(captions);
    if (p > 80 && e > 80 && i > 80)
        return 13;
    if (p > 50 && e > 50 && i > 50)
        return 14;
    if (p > 1 && e > 1 && i > 1)
        return 15;
    if (p < -80 && e < -80 && i < -80)
        return 16;
    if (p < -50 && e < -50 && i < -50)
        return 17;
    if (p < -1 && e < -1 && i < -1)
        return 18;
    if (p > 90 && e > 1 && i > 1)
        return 19;
    if (p < -90)
        return 20;
    if (i > 90 && e > 1 && p > 1)
        return 21;
    if (i < -90)
        return 22;
    if (e > 90 && i > 1 && p > 1)
        return 23;
    if (e < -90)
        return 24;
    if (p > 1 && e < -1 && i < -1)
        return 25;
    if (i > 1 && p < -1 && e < -1)
        return 26;
    if (e > 1 && p < -1 && i < -1)
        return 27;
    if (p < -1 && e > 1 && i > 1)
        return 28;
    if (i < -1 && p > 1 && e > 1)
        return 29;
    if (e < -1 && p > 1 && i > 1)
        return 30;
    return 0;
}

QString fourthCycleLine(int fourthDay)
{
    const auto& lines = content::biorhythm().fourth;
    if (fourthDay > 0 || -fourthDay >= int(lines.size()))
        return {};
    return lines[std::size_t(-fourthDay)];
}

ChartResult computeBiorhythms(const ChartInput& in)
{
    const content::Biorhythm& t = content::biorhythm();
    ChartResult r;
    r.moonYear = in.text3;
    r.birth = ReadBirthDate(in.text5, in.label90);
    r.positions = in.positions;
    r.captions = in.captions;
    if (!makeDate(in.exploreYear, in.exploreMonth, in.exploreDay)) {
        r.explorationIsDate = false;
        return r;
    }

    const std::int64_t d = daysLived(r.birth, in.exploreDay, in.exploreMonth, in.exploreYear);
    r.daysLived = d;
    r.label95 = QString::number(d);
    r.chartMark = chartMark(in.exploreDay, in.exploreMonth, in.exploreYear);
    Positions& s = r.positions;
    s.physical = cyclePosition(d, PhysicalLength, in.physicalShift);

    r.text10 = in.saintLine;
    // The saint calendar names Easter itself from 1905 to 2113.
    const std::optional<DayOfYear> easter = easterSunday(in.exploreYear);
    if (easter && *easter == DayOfYear{in.exploreDay, in.exploreMonth} &&
        (in.exploreYear < 1905 || in.exploreYear > 2113))
        r.text10 = t.easter;
    if (!in.saintSearch.isEmpty()) {
        r.stoppedForSaintSearch = true;
        return r;
    }

    if (const auto v = dayValue(Cycle::Physical, s.physical)) {
        r.captions.label97 = v->caption;
        r.text10 += CRLF + v->phrase;
    }
    s.intellectual = cyclePosition(d, IntellectualLength, in.intellectualShift);
    if (const auto v = dayValue(Cycle::Intellectual, s.intellectual, s.physical)) {
        r.captions.label100 = v->caption;
        r.text10 += v->phrase;
    }
    s.emotional = emotionalPosition(d, in.emotionalShift);
    if (const auto v = dayValue(Cycle::Emotional, s.emotional, s.intellectual)) {
        r.captions.label98 = v->caption;
        r.text10 += v->phrase;
    }
    s.fourth = cyclePosition(d, FourthLength, 0);

    if (const int row = adviceRow(r.captions, s))
        r.text10 += t.advice[std::size_t(row - 1)];
    if (const int row = noticeRow(r.captions, s)) {
        const QString& notice = t.notices[std::size_t(row - 1)];
        r.text10 = row == 1 ? notice : r.text10 + CRLF + notice;
    }
    if (in.fourthCycleOn == QStringLiteral("Si"))
        r.text10 += CRLF + fourthCycleLine(s.fourth);
    if (left(in.text5, 5) == left(in.label37, 5) && d > 0)
        r.text10 += CRLF + t.birthday;
    if (d > 0 && d < 1000)
        r.text10 += CRLF + t.firstYears;
    if (d < 0) {
        r.label95 = QStringLiteral("?");
        r.text10 = t.beforeBirth;
        r.captions = {QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
    }
    if (d > 400000) {
        r.label95 = QStringLiteral("?");
        if (in.label90 != NoBirthDatePrompt)
            r.text10 = t.incompatible;
    }
    return r;
}

} // namespace vt::biorhythm
