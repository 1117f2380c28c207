#pragma once
// The body section's calculations: the checks of the data table, ideal
// weight, body mass index and its reference, the weight and specialist
// advice, the choice of the diet sheet, desirable weights and metabolism.
// Pure functions of the entered values; the window reads its controls and
// writes what these return.
#include <QString>
#include <optional>
#include <vector>

namespace vt::sections::body {

enum class AgeBand { From14To15, From16To17, From18To40, From41To90 };
enum class Sex { Male, Female };
enum class Build { Small, Medium, Robust }; // "Piccola", "Media", "Robusta"

struct Profile {
    AgeBand age;
    Sex sex;
    Build build;
};

// The build's caption, and the age band's code letter ("A" to "D").
QString buildCaption(Build b);
QString ageCode(AgeBand a);

// What the table holds when OK is pressed: the two boxes' texts and the
// option chosen in each group, if any.
struct Entries {
    QString weight, height;
    std::optional<AgeBand> age;
    std::optional<Sex> sex;
    std::optional<Build> build;
};

// The first check that fails, in the order the table checks them.
enum class Check {
    Passed,
    HeightMissing,
    WeightMissing,
    HeightRange,
    WeightRange,
    AgeMissing,
    SexMissing,
    BuildMissing
};
Check firstFailingCheck(const Entries& e);

// A box's number: a whole number in decimal digits (leading zeros and blanks
// around allowed); none for any other text, which the checks treat as out of range.
std::optional<double> measure(const QString& text);

// Ideal weight: the base from the height, the profile's adjustment and the
// height corrections, in kg.
int idealWeightBase(double height);
int idealWeight(const Profile& p, double height);

// Body mass index W / (H² / 10000), and the reference value ("valore medio") of the profile.
double bodyMassIndex(double weight, double height);
int referenceBmi(const Profile& p);

// The weight advice: above the lose limit, below the gain limit, or none.
struct AdviceLimits {
    double lose, gain;
};
AdviceLimits adviceLimits(const Profile& p);
enum class WeightAdvice { None, Lose, Gain };
WeightAdvice weightAdvice(const Profile& p, double bmi);

// The specialist warning when the index is far out for the age band.
enum class Specialist { None, Adult, YoungOverweight, YoungUnderweight };
Specialist specialistAdvice(const Profile& p, double bmi);

// The diet sheets one OK writes, in order: the profile's general sheet and,
// when the index lies beyond one of its thresholds, that side's sheet,
// which is the one left on display.
std::vector<int> dietSheetCalls(const Profile& p, bool vegetarian, double bmi);
int dietSheet(const Profile& p, bool vegetarian, double bmi);

// One rule of the choice, as the table of rules gives it.
struct DietRule {
    Profile profile;
    int vegetarian, lowFat; // the general sheets
    double below;           // the "below" side: index < below
    int vegetarianBelow, lowFatBelow;
    double above; // the "above" side: index > above
    int vegetarianAbove, lowFatAbove;
};
const std::vector<DietRule>& dietRules();

// Desirable weights by the men's and the women's form, and the energy needs.
int desirableWeightMale(double height);
int desirableWeightFemale(double height);
struct Metabolism {
    int basal, corrected, light, moderate, intense;
};
Metabolism metabolism(const Profile& p, double weight, double height, double idealWeight);
// The three-line text of the metabolism label.
QString metabolismText(const Metabolism& m, const QString& lineBreak);

} // namespace vt::sections::body
