#pragma once
// The saint of the day: the calendar of 366 days with the year variants of
// the movable feasts (saints.json), the line that opens the comment box
// Text10, and the whole day update of the moon strip and the saint.
#include "moon.h"
#include <QString>
#include <optional>
#include <vector>

namespace vt::content {

// A text that replaces the day's text in the years listed (in the order they
// stand, not sorted).
struct YearVariant {
    std::vector<int> years;
    QString text;
};
struct SaintRow {
    int day = 0, month = 0;
    QString text;
    // Tested in this order; the last one that lists the year wins.
    std::vector<YearVariant> variants;
};
struct SaintCalendar {
    // Every day of a leap year, 1 January to 31 December.
    std::vector<SaintRow> rows;
    // The row of a day, none for a date that no leap year has.
    const SaintRow* find(int day, int month) const;
};
// saints.json, read once.
const SaintCalendar& saintCalendar();

} // namespace vt::content

namespace vt::biorhythm {

// What the box shows in fast mode instead of the saint.
inline const QString FastModeNote = QStringLiteral("Velocizza ON  (Ctrl+B per disattivare)");

// The saint or feast of a day: the day's text, or the text of the last
// variant that lists the year. None for a day without a row.
std::optional<QString> saintOfTheDay(int day, int month, int year);

// The saint lookup for the exploration date "dd/mm/yyyy" of Label37: with
// FastMode "Si" the note, else the saint of the day, its day, month and year
// read as numbers ("07" is 7). None means Text10 is left as it stands.
std::optional<QString> SaintLookup(const QString& label37, const QString& fastMode);

// The day update: the moon strip, then the saint.
struct MoonAndSaint {
    MoonStrip moon;
    // Off fast mode the date arrows wait for the holiday marking to enable them.
    bool disableDateArrows = false;
    std::optional<QString> text10;
};
MoonAndSaint ShowMoonPhaseAndSaint(const QString& label37, const QString& fastMode, int moonYear, int exploreYear,
                                   MoonMemory& memory);

} // namespace vt::biorhythm
