/*
 * Computes the day numbers, weekday letters and red marks of a strip of cells around an
 * exploration date. calendarStrip dates each cell by its offset from the centre and picks one of
 * two marking rules: stripCellMarked with the holiday table, or countMarked for 1 to 19 January.
 * tickMarks is a separate pass that works from label texts and a list of Easter Mondays and
 * returns its marks without changing a Strip. The functions keep no state between calls.
 */
#include "strip_model.h"
#include "platform/values.h"

namespace vt::biorhythm {

namespace {

// The months of HolidayMonthTable by bands of offsets, holidays in the order
// of FixedHolidays; 0 where the cell does not test the holiday.
struct Band {
    int from, to;
    std::array<int, 10> months;
};
// Both ends of a band are included, and the bands cover -19 to 32 without overlap. A month changes
// where the holiday is first reached from the next one: 25 December lies 6 days before 31
// December, so -6 has 12, but 7 days before 1 January, so -7 has 1.
constexpr std::array<Band, 13> Bands{{
    {-19, -17, {1, 1, 5, 5, 6, 9, 11, 12, 1, 1}},
    {-16, -7, {1, 1, 5, 5, 6, 8, 11, 12, 1, 1}},
    {-6, -6, {1, 1, 5, 5, 6, 8, 11, 12, 12, 1}},
    {-5, -1, {1, 1, 4, 5, 6, 8, 11, 12, 12, 12}},
    {0, 0, {1, 1, 4, 5, 6, 8, 11, 12, 12, 12}},
    {1, 1, {0, 0, 4, 4, 6, 8, 10, 12, 12, 12}},
    {2, 7, {0, 0, 4, 4, 5, 8, 10, 12, 12, 12}},
    {8, 14, {0, 0, 4, 4, 5, 8, 10, 11, 12, 12}},
    {15, 24, {0, 0, 4, 4, 5, 7, 10, 11, 12, 12}},
    {25, 25, {0, 0, 3, 4, 5, 7, 10, 11, 11, 12}},
    {26, 30, {0, 0, 3, 4, 5, 7, 10, 11, 11, 11}},
    {31, 31, {0, 0, 3, 3, 5, 7, 10, 11, 11, 11}},
    {32, 32, {0, 0, 3, 3, 5, 7, 9, 11, 11, 11}},
}};

// Easter Mondays of the refresh tick; 2011's is 25 April, a fixed holiday.
struct DayMonthYear {
    int day, month, year;
};
constexpr std::array<DayMonthYear, 12> EasterMondays{{{21, 4, 2003},
                                                      {12, 4, 2004},
                                                      {28, 3, 2005},
                                                      {17, 4, 2006},
                                                      {9, 4, 2007},
                                                      {24, 3, 2008},
                                                      {13, 4, 2009},
                                                      {5, 4, 2010},
                                                      {9, 4, 2012},
                                                      {1, 4, 2013},
                                                      {21, 4, 2014},
                                                      {6, 4, 2015}}};

// The marks of the fill by counting, which read the day without a month:
// in January's first 19 days the strip holds only December and January and
// the start of February.
bool countMarked(int offset, const QString& day, const QString& letter)
{
    if (letter == QLatin1String("D"))
        return true;
    auto any = [&day](std::initializer_list<const char*> days) {
        for (const char* d : days)
            if (day == QLatin1String(d))
                return true;
        return false;
    };
    if (offset >= -4 && offset <= -1)
        return any({"6", "1"});
    if (offset <= -5)
        return any({"26", "25", "6", "1"});
    // From 19 January an offset of 8 reaches 27 January; a limit of 13 or more would also mark 1
    // February.
    if (offset >= 1 && offset <= 8)
        return any({"6", "1"});
    return false;
}

Date plusDays(Date d, int days) { return Date{dateOnly(d).serial + days}; }

} // namespace

int HolidayMonthTable(int offset, int holiday)
{
    if (holiday < 0 || holiday >= int(FixedHolidays.size()))
        return 0;
    for (const Band& b : Bands)
        if (offset >= b.from && offset <= b.to)
            return b.months[std::size_t(holiday)];
    return 0;
}

bool stripCellMarked(int offset, const QString& dayText, const QString& letter, int exploreMonthNumber)
{
    if (letter == QLatin1String("D"))
        return true;
    for (int h = 0; h < int(FixedHolidays.size()); ++h) {
        // 0 has to be excluded by itself, because an exploration month of 0, the default in
        // StripInput, would otherwise match cells that do not test the holiday.
        const int month = HolidayMonthTable(offset, h);
        if (month != 0 && month == exploreMonthNumber && dayText == QLatin1String(FixedHolidays[std::size_t(h)].day))
            return true;
    }
    return false;
}

QString weekdayLetter(Date d)
{
    // weekday(): 1 Sunday ... 7 Saturday.
    static const char* const letters[] = {"D", "L", "M", "M", "G", "V", "S"};
    // Sunday is 1 and gives 7 % 7 = 0, Saturday is 7 and gives 13 % 7 = 6. Tuesday and Wednesday
    // share the letter M.
    return QLatin1String(letters[(weekday(d) + 6) % 7]);
}

Strip calendarStrip(const StripInput& in)
{
    Strip s;
    const Date centre = dateOnly(in.exploration);
    // From 1 to 19 January the days before reach into the year before, which
    // the refresh cannot date: it fills the strip by counting, without its finish.
    const bool counted = month(centre) == 1 && day(centre) <= CellsBefore;
    for (int i = 0; i < StripCells; ++i) {
        const int offset = i - CellsBefore;
        const Date d = plusDays(centre, offset);
        StripCell& c = s.cells[std::size_t(i)];
        c.day = QString::number(day(d));
        c.letter = weekdayLetter(d);
        if (offset != 0)
            c.red = counted ? countMarked(offset, c.day, c.letter)
                            : stripCellMarked(offset, c.day, c.letter, in.exploreMonthNumber);
    }
    // The centre uses the holiday table even in the counted case, because countMarked knows only
    // Sundays at offset 0 and would miss 1 and 6 January.
    StripCell& c = s.cells[CellsBefore];
    const bool sunday = c.letter == QLatin1String("D");
    c.red = sunday || stripCellMarked(0, c.day, c.letter, in.exploreMonthNumber);
    s.finished = !counted;
    s.centreRed = counted ? 0xFF : 0xDF;
    if (sunday && in.positiveDaysLived)
        s.sundayNote = in.saintSearch
                           ? QStringLiteral("Ricerca..  attendere")
                           : QStringLiteral("[La domenica è consigliabile dedicare un po' di tempo alla meditazione].");
    return s;
}

bool inEasterMondayTable(Date d)
{
    for (const DayMonthYear& e : EasterMondays)
        if (day(d) == e.day && month(d) == e.month && year(d) == e.year)
            return true;
    return false;
}

std::array<bool, 49> tickMarks(Date exploration, int exploreMonthNumber, const std::array<QString, 49>& days,
                               const std::array<QString, 49>& letters)
{
    std::array<bool, 49> red{};
    for (int k = 1; k <= 49; ++k) {
        const std::size_t i = std::size_t(k - 1);
        // Cell k stands at offset k - 20, so cell 20 is the exploration date. The Easter test
        // covers cells on both sides of it.
        bool mark = inEasterMondayTable(plusDays(exploration, k - 20));
        if (k >= 21) {
            mark = mark || letters[i] == QLatin1String("D");
            mark = mark || (exploreMonthNumber == 12 && days[i] == QLatin1String("1"));
        }
        // Before offset 6 a day 6 may be 6 December, as 1 December + 5; from cell 26 on, a
        // December date can only reach 6 January.
        if (k >= 26)
            mark = mark || (exploreMonthNumber == 12 && days[i] == QLatin1String("6"));
        red[i] = mark;
    }
    return red;
}

} // namespace vt::biorhythm
