#pragma once
// The calendar strip under the biorhythm chart, apart from the window: the
// 52 days around the exploration date with their day numbers, weekday
// letters and red marks, and the holidays the refresh tick adds.
#include "platform/variant.h"
#include <QString>
#include <array>

namespace vt::biorhythm {

// The strip's 52 cells run from 19 days before the exploration date to 32
// days after it; cell index i stands at offset i - 19.
inline constexpr int StripCells = 52, CellsBefore = 19, CellsAfter = 32;

// The ten fixed holidays: a month and the day as a day label shows it.
struct FixedHoliday {
    int month;
    const char* day;
};
inline constexpr std::array<FixedHoliday, 10> FixedHolidays{{{1, "1"},
                                                              {1, "6"},
                                                              {4, "25"},
                                                              {5, "1"},
                                                              {6, "2"},
                                                              {8, "15"},
                                                              {11, "1"},
                                                              {12, "8"},
                                                              {12, "25"},
                                                              {12, "26"}}};

// The exploration month under which the cell at `offset` (-19 to 32) shows
// holiday `holiday` (index into FixedHolidays); 0 where the cell does not
// test it.
int HolidayMonthTable(int offset, int holiday);

// Whether the cell at `offset` is marked red: its letter "D", or a holiday it
// tests under the exploration month showing its day text.
bool stripCellMarked(int offset, const QString& dayText, const QString& letter, int exploreMonthNumber);

// The first letter of the weekday abbreviation: L M M G V S D.
QString weekdayLetter(Date d);

struct StripCell {
    QString day, letter;
    bool red = false;
    bool operator==(const StripCell&) const = default;
};

struct StripInput {
    Date exploration;        // the exploration date
    int exploreMonthNumber = 0; // characters 4 and 5 of Label37, as a number
    bool positiveDaysLived = false;
    bool saintSearch = false;
};

struct Strip {
    std::array<StripCell, StripCells> cells;
    // The centre letter's red, &HDF once the refresh finished; &HFF when the
    // strip was filled by counting (1 to 19 January), which does not finish.
    quint32 centreRed = 0xDF;
    // The refresh finished: it then enables the curve timers.
    bool finished = true;
    // The line appended to the comment box on a Sunday, empty on other days.
    QString sundayNote;
};

Strip calendarStrip(const StripInput& in);

// Whether a date is in the refresh tick's table of Easter Mondays.
bool inEasterMondayTable(Date d);

// The letters the refresh tick turns red, for cells 1 to 49 (cell k at index
// k - 1): the table's Easter Mondays, and past the exploration date Sundays
// and, from a December date, 1 and 6 January.
std::array<bool, 49> tickMarks(Date exploration, int exploreMonthNumber, const std::array<QString, 49>& days,
                               const std::array<QString, 49>& letters);

} // namespace vt::biorhythm
