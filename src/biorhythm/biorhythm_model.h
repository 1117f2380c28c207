#pragma once
// The biorhythm chart's numbers and words for one exploration date, apart
// from the window: days lived, the cycle positions, the day values with their
// phrases, the advice and the notices that fill the comment box.
#include <QString>
#include <cstdint>
#include <optional>

namespace vt::biorhythm {

inline constexpr int PhysicalLength = 23, IntellectualLength = 33, EmotionalLength = 28, FourthLength = 37;

// Label90's caption while no birth date is known, and while the start takes
// the card's birth date over.
inline const QString NoBirthDatePrompt = QStringLiteral("Immettere la data");
inline const QString TakingOverBirthDate = QStringLiteral("Attendere..");

bool isLeapYear(std::int64_t year);

struct BirthParts {
    int day = 0, month = 0, year = 0;
    bool operator==(const BirthParts&) const = default;
};

// The birth date as the chart reads it: the leading numbers of characters
// 1-2 and 4-5 of the birth-date box and of the last four characters of the
// long birth date; 0 where a piece starts with no digit.
BirthParts ReadBirthDate(const QString& text5, const QString& label90);

// Gregorian days from the birth date to the exploration date, negative before
// birth. The parts count as they are: a month or day 0 adds nothing, so a
// missing birth date (0, 0, 0) counts from the start of year 0.
std::int64_t daysLived(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear);

// L x Int(d / L) - d plus the shift: 0 on a cycle's first day, then -1 ...
// down to -(L-1).
int cyclePosition(std::int64_t days, int length, int shift);
// The emotional position: a -28 is stored as 0.
int emotionalPosition(std::int64_t days, int shift);

// "Si" on 29 February of a leap year, "No" on any other day.
QString chartMark(int day, int month, int year);

enum class Cycle { Physical, Intellectual, Emotional };

// The table row a stored position reads: the position itself from -(L-1) to
// 0, and the bands that a phase shift reaches folded back by L; none outside.
std::optional<int> lookupPosition(Cycle cycle, int stored);

struct DayValue {
    QString caption, phrase;
};
// The caption and phrase of a stored position, none without an entry. The zero
// rows read the cycle before: PhysicalDay for the intellectual cycle,
// IntellectualDay for the emotional one (unused for the physical).
std::optional<DayValue> dayValue(Cycle cycle, int stored, int storedBefore = 1);

// The stored positions of one day.
struct Positions {
    int physical = 0, intellectual = 0, emotional = 0, fourth = 0;
    bool operator==(const Positions&) const = default;
};

// The three percentage captions: physical (Label97), intellectual (Label100)
// and emotional (Label98).
struct Captions {
    QString label97, label100, label98;
    bool operator==(const Captions&) const = default;
};

// The advice row (1 to 7) chosen from the captions and the positions; 0 for none.
int adviceRow(const Captions& captions, const Positions& positions);
// The day's notice row (1 to 30); 0 for none. Row 1 replaces the comment, the others append.
int noticeRow(const Captions& captions, const Positions& positions);
// The fourth cycle's line for its position.
QString fourthCycleLine(int fourthDay);

// What the window holds when it recomputes.
struct ChartInput {
    QString text5;   // birth date "dd/mm/yyyy", " " when none
    QString label90; // birth date in words, or the prompt
    QString label37; // exploration date "dd/mm/yyyy"
    QString text3;   // exploration year as text
    int exploreDay = 0, exploreMonth = 0, exploreYear = 0;
    int physicalShift = 0, intellectualShift = 0, emotionalShift = 0;
    QString fourthCycleOn; // "Si" while the fourth cycle is shown
    QString saintSearch;   // not empty while the saint search runs
    QString saintLine;     // what the saint of the day wrote into Text10
    // What the last recompute left: a cycle without entry keeps its caption,
    // and a saint search leaves the positions after the physical one alone.
    Positions positions;
    Captions captions;
};

// What the recompute writes.
struct ChartResult {
    // False when the exploration parts form no date: then only moonYear and
    // birth are set, and the window takes its failure path.
    bool explorationIsDate = true;
    // True when a saint search stopped the run after the Easter test: only
    // label95, chartMark, the physical position and text10 are new.
    bool stoppedForSaintSearch = false;
    QString moonYear;
    BirthParts birth;
    std::int64_t daysLived = 0;
    QString label95; // days lived, or "?"
    QString chartMark;
    Positions positions;
    Captions captions;
    QString text10;
};

ChartResult computeBiorhythms(const ChartInput& in);

} // namespace vt::biorhythm
