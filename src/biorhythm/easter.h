#pragma once
// Easter Sunday of a Gregorian year, by Gauss's method with its two corrections.
#include <optional>

namespace vt::biorhythm {

// The Easter day number counted from 31 March: 1 to 25 is that day of April,
// -9 to 0 the day 31 + D of March. Only years 1583 to 2599 have a value: the
// method's century table covers no others.
std::optional<int> EasterDate(int year);

struct DayOfYear {
    int day = 0, month = 0;
    bool operator==(const DayOfYear&) const = default;
};
// The same as day and month.
std::optional<DayOfYear> easterSunday(int year);

} // namespace vt::biorhythm
