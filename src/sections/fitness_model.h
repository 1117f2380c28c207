#pragma once
// The fitness section's calculations: the checks of the training table, the
// age, the training and maximum pulses with the lines that show them, the
// training card's key, the load advice, the summary codes that outlive the
// window and the refill they give back, and the steps of the timed pictures.
// No widgets here: the window reads its controls and writes the results.
#include "sections/training_cards.h"
#include "platform/variant.h"
#include <QString>
#include <optional>

namespace vt::sections::fitness {

enum class Programme { Body, Fit }; // "Potenziamento", "Fitness"
enum class Level { Amateur, Expert };
enum class Sex { Male, Female };

// The four equipment boxes: "Nessuno", "Manubri", "Bilancere", "Palestra".
struct Equipment {
    bool none = false, dumbbells = false, barbell = false, gym = false;
    bool operator==(const Equipment&) const = default;
};

struct Entries {
    std::optional<int> perWeek; // 2 to 5
    std::optional<Sex> sex;
    std::optional<Level> level;
    std::optional<Programme> programme;
    Equipment equipment;
    QString birthDate; // as typed
};

// The table's checks, in the order the OK makes them.
enum class Check { None, SessionsMissing, SexMissing, LevelMissing, ProgrammeMissing, EquipmentRefused, DateShort };
Check firstFailingCheck(const Entries& e);

// One box alone, or dumbbells with barbell.
bool equipmentAccepted(const Equipment& e);
// The card name part of an accepted set: "Palestra", "Nessuno", "Manubri", "Bilancere" or "ManBil".
QString equipmentPart(const Equipment& e);
// The card of entries that passed every check.
FitnessCardKey cardKey(const Entries& e);

// A bare year typed while the date wizard waits for it: its leading number above 1900, at most 2014.
bool isWizardYear(const QString& text);

// The age the pulses are worked from: the one reached in the year before
// today's, whatever the day and month of birth (negative for a birth year to come).
int trainingAge(Date birth, Date today);
// The resting pulse as typed, its leading number: none for an empty box.
// Any length of digits reads (a number past double's range is infinite).
std::optional<double> restingPulse(const QString& text);
// A resting pulse the table cannot take: anything but digits (all the box
// takes, typed or pasted), or digits past double's range.
bool restingPulseRefused(const QString& text);
// 75% of (220 - age), or 65% of the reserve above the resting pulse, rounded
// down, in double precision: a whole number, however large the pulse typed.
double trainingPulse(int age, std::optional<double> resting);
// 180 - age; 176 - age from a resting pulse of 70 up.
int maxPulse(int age, std::optional<double> resting);
// A whole number in plain decimal digits, without exponent ("1050000113").
QString wholeText(double v);
// The lines above the card and under it.
QString trainingPulseLine(Programme p, double pulse);
QString maxPulseLine(Programme p, int max);
QString loadAdvice(Programme p, Level l);

// The codes the summary labels keep: "Body Amat." ... and "3   Man+Bil." ...
QString sessionsCode(Programme p, Level l);
QString trainingCode(int perWeek, const Equipment& e);

// What the table selects again from the kept codes. Every test stands alone,
// as in the table's refill: a later one that holds overrides an option.
struct Refill {
    std::optional<int> perWeek;
    Equipment ticks;
    std::optional<Programme> programme;
    std::optional<Level> level;
};
Refill refillFrom(const QString& training, const QString& sessions);

// The women's "Glutei" slot: the next step of its 17 (a counter above them
// starts again), and the picture of a step: 0 Image52, 1 Image53, 2 Image62.
int nextGluteiStep(const Variant& step);
int gluteiPicture(int step);

} // namespace vt::sections::fitness
