#pragma once
// The moon of the biorhythm chart: the reference year of the moon calendar,
// the two numbers of each month of the 19 reference years (moon.json), and
// the Top of the moon strip Image33 for a day.
#include <QString>
#include <array>
#include <optional>

namespace vt::biorhythm {

// The moon calendar knows these 19 years, one whole lunar cycle.
inline constexpr int FirstReferenceYear = 2000, LastReferenceYear = 2018;

struct LunaResult {
    // The reference year, or the year as it came when none is found.
    int moonYear = 0;
    // Above 2599 the window hides its picture panel Picture2.
    bool hidePicture2 = false;
    bool operator==(const LunaResult&) const = default;
};

// MoonYear brought to its reference year: 1905 to 2113 by the place in the
// 19-year cycle, other years up to 2599 through the Easter Sunday of
// exploreYear (the same year as MoonYear on the first call). A reference
// year gives itself, so a second call changes nothing. Before 1583 Easter has
// no value, and 41 years have an Easter day that leads to no reference year:
// those keep their year, as does every year above 2599.
LunaResult LunaCalc(int moonYear, int exploreYear);

// One month of a reference year: MoonDay is one more than the day of the
// strip's full moon; MoonCountEnd bounds the count of the days before it.
struct MoonNumbers {
    int moonDay = 0, moonCountEnd = 0;
    bool operator==(const MoonNumbers&) const = default;
};

// What the window keeps of the moon for the whole run: the numbers the month
// lookup found last. A date whose year has no reference year is shown with
// them (frame 0 while there are none). Only MoonMonth writes it.
struct MoonMemory {
    std::optional<MoonNumbers> numbers;
};

// The month lookup (month 1 to 12): LunaCalc, then the reference year's
// numbers for the month into memory; without reference year memory stays.
LunaResult MoonMonth(int month, int moonYear, int exploreYear, MoonMemory& memory);

// Frames of the strip, 250 twips apart: frame k is shown at Top -250 x k.
inline constexpr int MoonFrameStep = 250, LastMoonFrame = 30;

// The Top of Image33 on day d of a month: from the full-moon day on, frame
// d - (MoonDay - 1); before it, the month's start frame less
// max(0, MoonCountEnd - d + 1); below -7400 the last frame. Always one of the
// frames 0 to 30: frame 0 without numbers or month.
int moonStripTop(int day, int month, const std::optional<MoonNumbers>& numbers);

// The moon half of the window's day update, from the exploration date
// "dd/mm/yyyy" of Label37.
struct MoonStrip {
    QString exploreDayText;     // the first two characters
    int exploreMonthNumber = 0; // characters 4 and 5 read as a number
    LunaResult luna;            // MoonYear after the month lookup, and Picture2
    int imageTop = 0;           // Top of Image33
};
MoonStrip ShowMoonPhase(const QString& label37, int moonYear, int exploreYear, MoonMemory& memory);

} // namespace vt::biorhythm

namespace vt::content {

// moon.json: the numbers of every month of the reference years, read once.
struct MoonCalendar {
    // [year - 2000][month - 1]
    std::array<std::array<biorhythm::MoonNumbers, 12>, 19> months;
};
const MoonCalendar& moonCalendar();

} // namespace vt::content
