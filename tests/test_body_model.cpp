// The body section's calculations, with their worked examples and
// their tables: the checks of the data table, ideal weight and body mass
// index, weight and specialist advice, the diet-sheet rules, desirable
// weights and metabolism; and the 70 diet sheets built from their wordings.
#include "sections/body_model.h"
#include "sections/diet_sheets.h"
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <cmath>
#include <map>
#include <set>

using namespace vt;
using namespace vt::sections::body;

namespace {

// These short names keep the tables narrow. The age bands are also used as table indices through
// int(), so the tables below rely on A14, A16, A18 and A41 converting to 0, 1, 2 and 3, and on S,
// Me and R converting to 0, 1 and 2.
constexpr AgeBand A14 = AgeBand::From14To15, A16 = AgeBand::From16To17, A18 = AgeBand::From18To40,
                  A41 = AgeBand::From41To90;
constexpr Sex M = Sex::Male, F = Sex::Female;
constexpr Build S = Build::Small, Me = Build::Medium, R = Build::Robust;

// Labels a profile in failure messages, since a bare struct would say little about which row
// failed. {A18, F, Me} gives "18-40 F " followed by the caption of the medium build.
std::string name(const Profile& p)
{
    // Indexed by the numeric value of the age band. A band added or moved in the enum has to be
    // added or moved here too, or the label is wrong or the read runs past the array.
    const char* ages[] = {"14-15", "16-17", "18-40", "41-90"};
    return std::string(ages[int(p.age)]) + (p.sex == M ? " M " : " F ") + buildCaption(p.build).toStdString();
}

// Builds the 4 x 2 x 3 = 24 combinations of age, sex and build, so that a test looping over them
// leaves no profile out.
std::vector<Profile> everyProfile()
{
    std::vector<Profile> all;
    for (AgeBand a : {A14, A16, A18, A41})
        for (Sex s : {M, F})
            for (Build b : {S, Me, R})
                all.push_back({a, s, b});
    return all;
}

// The break between the pieces of a sheet and between the lines of the metabolism text. The tests
// both join and split with it, so the expected texts depend on these two characters.
const QString CRLF = QStringLiteral("\r\n");

} // namespace

TEST(BodyChecks, TheFirstFailingCheckInTheTablesOrder)
{
    // Weight and height are text, as typed into the boxes, because the checks must tell an empty
    // box from an unusable one. An empty optional, written {}, stands for a choice not yet made.
    struct Case {
        const char *weight, *height;
        std::optional<AgeBand> age;
        std::optional<Sex> sex;
        std::optional<Build> build;
        Check expected;
    } const cases[] = {
        {"", "", {}, {}, {}, Check::HeightMissing}, // only the height is reported
        {"", "170", A18, M, Me, Check::WeightMissing},
        {"70", "139", A18, M, Me, Check::HeightRange},
        {"70", "221", A18, M, Me, Check::HeightRange},
        {"29", "170", A18, M, Me, Check::WeightRange},
        {"121", "170", A18, M, Me, Check::WeightRange},
        {"70", "170", {}, {}, {}, Check::AgeMissing},
        {"70", "170", A18, {}, {}, Check::SexMissing},
        {"70", "170", A18, M, {}, Check::BuildMissing},
        {"30", "140", A18, M, Me, Check::Passed}, // both bounds belong to the range
        {"120", "220", A18, M, Me, Check::Passed},
        {"070", "0170", A18, M, Me, Check::Passed},
        {"0", "0", A18, M, Me, Check::HeightRange}, // what a failed check leaves in the box
        // Pasted text that is not a whole number counts as out of range.
        {"70", "1,70", A18, M, Me, Check::HeightRange},
        {"70", "17O", A18, M, Me, Check::HeightRange},
        {"70", "   ", A18, M, Me, Check::HeightRange},
        {"70", "-170", A18, M, Me, Check::HeightRange},
        {"70", "1.7e2", A18, M, Me, Check::HeightRange},
        {"70", "99999999999999999999999999999999", A18, M, Me, Check::HeightRange},
        {"7 0", "170", A18, M, Me, Check::WeightRange},
        {"settanta", "170", A18, M, Me, Check::WeightRange},
    };
    // Where a row breaks several rules, the expected value shows which one wins. "0" and "0" are
    // both out of range, yet HeightRange is expected, and with both boxes empty HeightMissing
    // comes before the weight, age, sex and build.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " / " + c.height);
        EXPECT_EQ(firstFailingCheck({c.weight, c.height, c.age, c.sex, c.build}), c.expected);
    }
    // Blanks around the number and a leading zero are accepted, but a blank inside it is not, as
    // the row with "7 0" shows.
    EXPECT_EQ(measure(" 070 "), 70.0);
    // Only an empty text is tested here as having no value. Three blanks count as out of range in
    // the table above, not as missing, so trimming before the emptiness check would change the
    // reported failure.
    EXPECT_EQ(measure(""), std::nullopt);
}

TEST(BodyIdealWeight, BaseAdjustmentAndHeightCorrections)
{
    // Each row gives the base, which depends on height alone, and the ideal weight, which also
    // depends on the profile. Keeping both shows which of the two steps went wrong.
    struct Case {
        Profile p;
        double height;
        int base, ideal;
    } const cases[] = {
        {{A18, M, Me}, 170, 65, 66},
        {{A18, F, Me}, 165, 61, 56},
        {{A14, M, Me}, 155, 53, 47},
        {{A41, F, S}, 156, 54, 47},
        {{A41, F, S}, 157, 55, 47},
        {{A16, M, R}, 175, 68, 71},
        {{A16, M, R}, 185, 76, 80},
        {{A16, M, R}, 158, 56, 59},
        {{A16, M, R}, 150, 50, 54},
        {{A18, M, Me}, 140, 42, 43},
        {{A18, M, Me}, 220, 102, 103},
        // The corrections' other terms.
        {{A18, F, S}, 155, 53, 44},
        {{A18, F, S}, 156, 54, 44},
        {{A14, F, R}, 170, 65, 61},
        {{A16, F, R}, 171, 65, 65},
        {{A16, F, R}, 170, 65, 64},
        {{A41, M, S}, 156, 54, 54},
    };
    // The bases fit height - 100 - (height - 150) / 4 with the fraction dropped: 170 gives 70 - 5
    // = 65 and 165 gives 65 - 3.75 = 61.25, so 61.
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.p) + " " + std::to_string(int(c.height)));
        EXPECT_EQ(idealWeightBase(c.height), c.base);
        // The difference from the base is not fixed for a profile. For {A41, F, S} the base rises
        // from 54 to 55 between 156 and 157 cm while the ideal weight stays at 47, and {A16, M, R}
        // gains 4 at 150 cm, 3 at 158 and 175, and 4 again at 185. The rows on neighbouring
        // heights hold those steps in place.
        EXPECT_EQ(idealWeight(c.p, c.height), c.ideal);
    }
}

TEST(BodyMassIndex, WholePartAndReferenceValue)
{
    // 1.7 squared need not equal the double 2.89 to the last bit, so this comparison allows the
    // few units of rounding that EXPECT_DOUBLE_EQ permits.
    EXPECT_DOUBLE_EQ(bodyMassIndex(70, 170), 70 / 2.89);
    EXPECT_EQ(std::floor(bodyMassIndex(70, 170)), 24);
    EXPECT_EQ(std::floor(bodyMassIndex(60, 165)), 22);
    // Least weight with greatest height, and on the next line the reverse, give the extremes of
    // the accepted data: 30 / 4.84 is about 6.2 and 120 / 1.96 about 61.2. The sweep over the diet
    // sheets later runs from 6 to 62 to cover them.
    EXPECT_EQ(std::floor(bodyMassIndex(30, 220)), 6);
    EXPECT_EQ(std::floor(bodyMassIndex(120, 140)), 61);
    // At 200 cm the divisor is exactly 4, so 98 / 4 = 24.5 has no rounding error and can be
    // compared with EXPECT_EQ. The later tests need this to stand exactly on a threshold.
    EXPECT_EQ(bodyMassIndex(98, 200), 24.5);
    EXPECT_EQ(bodyMassIndex(86, 200), 21.5);

    // Read as [age band][0 for male, 1 for female][build]. The sex index comes from a comparison
    // and not from the enum's value, so the order of the Sex enumerators does not matter here.
    const int reference[4][2][3] = {{{18, 19, 21}, {17, 19, 21}},
                                    {{19, 21, 23}, {18, 20, 22}},
                                    {{20, 22, 24}, {18, 20, 22}},
                                    {{21, 23, 24}, {19, 21, 23}}};
    for (const Profile& p : everyProfile())
        EXPECT_EQ(referenceBmi(p), reference[int(p.age)][p.sex == M ? 0 : 1][int(p.build)]) << name(p);
}

TEST(BodyWeightAdvice, StrictlyBeyondTheProfilesLimits)
{
    // Lose limit, then gain limit, by age band, sex and build.
    const double limits[4][2][3][2] = {
        {{{20.5, 16.5}, {21.5, 17.5}, {23.5, 19.5}}, {{20.5, 15.5}, {21.5, 17.5}, {23.5, 19.5}}},
        {{{21.5, 17.5}, {23.5, 19.5}, {25.5, 21.5}}, {{20.5, 16.5}, {22.5, 18.5}, {24.5, 20.5}}},
        {{{22.5, 18.5}, {24.5, 20.5}, {26.5, 22.5}}, {{20.5, 16.5}, {22.5, 18.5}, {24.5, 20.5}}},
        {{{23.5, 19.5}, {25.5, 21.5}, {26.5, 22.5}}, {{21.5, 17.5}, {23.5, 19.5}, {25.5, 21.5}}},
    };
    // Five indices are tried per profile: just above the upper limit, on it, midway, on the lower
    // limit and just below it. Both limits belong to the band without advice, so a >= in place of
    // > would fail here. The limits are halves, which a double holds exactly, so the checks on the
    // limits themselves are reliable.
    for (const Profile& p : everyProfile()) {
        SCOPED_TRACE(name(p));
        const auto& l = limits[int(p.age)][p.sex == M ? 0 : 1][int(p.build)];
        EXPECT_EQ(weightAdvice(p, l[0] + 0.01), WeightAdvice::Lose);
        EXPECT_EQ(weightAdvice(p, l[0]), WeightAdvice::None);
        EXPECT_EQ(weightAdvice(p, (l[0] + l[1]) / 2), WeightAdvice::None);
        EXPECT_EQ(weightAdvice(p, l[1]), WeightAdvice::None);
        EXPECT_EQ(weightAdvice(p, l[1] - 0.01), WeightAdvice::Gain);
    }
    // The exact index decides, not its whole part.
    EXPECT_EQ(weightAdvice({A18, M, Me}, bodyMassIndex(98, 200)), WeightAdvice::None);
    // 82 / 4 = 20.5 is exactly the gain limit of this profile, so no advice is due.
    EXPECT_EQ(weightAdvice({A18, M, Me}, bodyMassIndex(82, 200)), WeightAdvice::None);
    // 80 / 3.24 is about 24.69, above the limit of 24.5. Cut to its whole part, 24, it would
    // wrongly give no advice, so this row guards against rounding the index too early.
    EXPECT_EQ(weightAdvice({A18, M, Me}, bodyMassIndex(80, 180)), WeightAdvice::Lose);
    // The same index of 16 gives different advice by sex: the gain limit is 16.5 for the boy and
    // 15.5 for the girl on the next line.
    EXPECT_EQ(weightAdvice({A14, M, S}, 16), WeightAdvice::Gain);
    EXPECT_EQ(weightAdvice({A14, F, S}, 16), WeightAdvice::None);
    EXPECT_EQ(weightAdvice({A41, M, R}, 26.8), WeightAdvice::Lose);
    EXPECT_EQ(weightAdvice({A18, M, R}, 26.8), WeightAdvice::Lose);
}

TEST(BodySpecialist, AdjustedWholeIndexForTheBandsThatUseItExactIndexForTheOthers)
{
    // The 14-15 and 18-40 rows fit a whole index shifted by build, 2 up for small and 2 down for
    // robust, with advice above 27 or below 17. {A18, M, R} at 30.0 becomes 28 and is sent on,
    // while 29.9 becomes 27 and is not. The other two bands compare the exact index with the same
    // bounds: {A41, F, S} at 26.5 gets no advice, though the shifted value would be 28. The two
    // younger bands have their own results, which also tell underweight from overweight.
    struct Case {
        Profile p;
        double bmi;
        Specialist expected;
    } const cases[] = {
        {{A18, M, Me}, 27.9, Specialist::None},
        {{A18, M, Me}, 28.0, Specialist::Adult},
        {{A18, F, Me}, 16.9, Specialist::Adult},
        {{A18, F, Me}, 17.0, Specialist::None},
        {{A18, M, R}, 29.9, Specialist::None},
        {{A18, M, R}, 30.0, Specialist::Adult},
        {{A18, M, R}, 18.9, Specialist::Adult},
        {{A18, M, R}, 19.0, Specialist::None},
        {{A18, F, S}, 25.9, Specialist::None},
        {{A18, F, S}, 26.0, Specialist::Adult},
        {{A18, F, S}, 14.9, Specialist::Adult},
        {{A18, F, S}, 15.0, Specialist::None},
        {{A41, M, R}, 27.1, Specialist::Adult},
        {{A41, F, S}, 26.5, Specialist::None},
        {{A41, F, R}, 27.0, Specialist::None},
        {{A41, M, R}, 16.9, Specialist::Adult},
        {{A16, M, Me}, 16.9, Specialist::YoungUnderweight},
        {{A16, F, R}, 27.1, Specialist::YoungOverweight},
        {{A16, M, S}, 26.5, Specialist::None},
        {{A14, F, S}, 26.0, Specialist::YoungOverweight},
        {{A14, M, R}, 18.9, Specialist::YoungUnderweight},
        {{A14, M, Me}, 27.9, Specialist::None},
    };
    // The profile and index are streamed into the message because neighbouring rows often differ
    // by only 0.1 in the index.
    for (const Case& c : cases)
        EXPECT_EQ(specialistAdvice(c.p, c.bmi), c.expected) << name(c.p) << " " << c.bmi;
}

namespace {

// Sheet numbers for the two kinds of diet, chosen together because each rule names one sheet of
// each kind.
struct Pair {
    int vegetarian, lowFat;
};
// One profile's rule: the general sheets, then a threshold with the sheets used below it, then a
// threshold with the sheets used above it. The initialisers are positional, so the two thresholds
// and the pairs must keep this order.
struct Rule {
    Profile p;
    Pair general;
    double below;
    Pair belowSheets;
    double above;
    Pair aboveSheets;
};
// One row for each of the 24 profiles, with three pairs in each, which makes the 72 rules. Several
// profiles share a sheet; sheet 1, for instance, serves four of them on the upper side.
const Rule rules[] = {
    {{A14, M, S}, {65, 52}, 17.5, {27, 15}, 19.5, {41, 7}},  {{A14, M, Me}, {66, 54}, 18.5, {28, 17}, 20.5, {42, 43}},
    {{A14, M, R}, {67, 58}, 20.5, {29, 30}, 22.5, {44, 45}}, {{A14, F, S}, {70, 45}, 16.5, {37, 56}, 18.5, {47, 49}},
    {{A14, F, Me}, {65, 52}, 18.5, {38, 58}, 20.5, {40, 5}}, {{A14, F, R}, {68, 60}, 20.5, {39, 60}, 22.5, {41, 7}},
    {{A16, M, S}, {66, 54}, 18.5, {31, 32}, 20.5, {42, 43}}, {{A16, M, Me}, {67, 58}, 20.5, {33, 34}, 22.5, {44, 45}},
    {{A16, M, R}, {68, 60}, 22.5, {35, 19}, 24.5, {46, 61}}, {{A16, F, S}, {70, 45}, 17.5, {36, 54}, 19.5, {47, 49}},
    {{A16, F, Me}, {64, 61}, 19.5, {37, 56}, 21.5, {48, 8}}, {{A16, F, R}, {67, 58}, 21.5, {38, 58}, 23.5, {40, 5}},
    {{A18, M, S}, {55, 56}, 19.5, {14, 15}, 21.5, {1, 3}},   {{A18, M, Me}, {57, 58}, 21.5, {16, 17}, 23.5, {4, 5}},
    {{A18, M, R}, {59, 60}, 23.5, {18, 19}, 25.5, {6, 7}},   {{A18, F, S}, {63, 45}, 17.5, {22, 23}, 19.5, {9, 10}},
    {{A18, F, Me}, {50, 61}, 19.5, {24, 25}, 21.5, {1, 8}},  {{A18, F, R}, {51, 52}, 21.5, {11, 20}, 23.5, {4, 3}},
    {{A41, M, S}, {53, 54}, 20.5, {12, 13}, 22.5, {1, 8}},   {{A41, M, Me}, {55, 56}, 22.5, {14, 15}, 24.5, {2, 3}},
    {{A41, M, R}, {57, 58}, 23.5, {16, 17}, 25.5, {4, 5}},   {{A41, F, S}, {62, 45}, 18.5, {21, 26}, 20.5, {9, 10}},
    {{A41, F, Me}, {63, 45}, 20.5, {22, 23}, 22.5, {1, 8}},  {{A41, F, R}, {50, 61}, 22.5, {24, 25}, 24.5, {4, 3}},
};

} // namespace

TEST(BodyDietSheet, EachOfTheSeventyTwoRules)
{
    // For each profile and each kind of diet, the whole list of calls is compared, not just the
    // final sheet, so an extra, missing or reordered call also fails.
    for (const Rule& r : rules) {
        SCOPED_TRACE(name(r.p));
        for (bool veg : {true, false}) {
            // Selects the member for the kind under test, so that the same expectations serve
            // both. It captures veg by value and is rebuilt on each pass.
            const auto pick = [veg](Pair p) { return veg ? p.vegetarian : p.lowFat; };
            const int general = pick(r.general);
            // Inside the band and on either threshold the general sheet stays.
            for (double bmi : {r.below, (r.below + r.above) / 2, r.above})
                EXPECT_EQ(dietSheetCalls(r.p, veg, bmi), std::vector<int>{general}) << bmi;
            // Beyond a threshold that side's sheet is written after it and stays.
            EXPECT_EQ(dietSheetCalls(r.p, veg, r.below - 0.01), (std::vector<int>{general, pick(r.belowSheets)}));
            // The general sheet comes first and the more specific one second. {A18, M, S},
            // vegetarian, at 21.51 gives 55 and then 1.
            EXPECT_EQ(dietSheetCalls(r.p, veg, r.above + 0.01), (std::vector<int>{general, pick(r.aboveSheets)}));
            // The last sheet in the list is the one that counts: with the calls {55, 1}, dietSheet
            // must return 1.
            EXPECT_EQ(dietSheet(r.p, veg, r.above + 0.01), pick(r.aboveSheets));
        }
        // Checks the table itself: the two thresholds of a row lie exactly 2 apart, so a mistyped
        // one shows up here.
        EXPECT_EQ(r.above, r.below + 2);
    }
}

TEST(BodyDietSheet, TheWorkedExampleAndWhichSheetsServeWhichKind)
{
    // At 200 cm the index is weight / 4, which puts the three weights on or around the thresholds
    // 19.5 and 21.5 of this profile: 86 kg gives 21.5, still general, 87 kg gives 21.75, above,
    // and 77 kg gives 19.25, below.
    const Profile p{A18, M, S};
    EXPECT_EQ(dietSheet(p, true, bodyMassIndex(86, 200)), 55);
    EXPECT_EQ(dietSheet(p, false, bodyMassIndex(86, 200)), 56);
    EXPECT_EQ(dietSheet(p, true, bodyMassIndex(87, 200)), 1);
    EXPECT_EQ(dietSheet(p, false, bodyMassIndex(87, 200)), 3);
    EXPECT_EQ(dietSheet(p, true, bodyMassIndex(77, 200)), 14);
    EXPECT_EQ(dietSheet(p, false, bodyMassIndex(77, 200)), 15);

    // Over every profile and index: 44 sheets only vegetarian, 25 only low in
    // saturated fats, none both, and sheet 69 never.
    std::set<int> vegetarian, lowFat;
    // The step of 0.25 is exact in binary, so the sweep lands on the half-point thresholds
    // themselves as well as on both sides of them. Collecting the list of calls records general
    // sheets as well as the final ones.
    for (const Profile& q : everyProfile())
        for (double bmi = 6; bmi < 62; bmi += 0.25)
            for (bool veg : {true, false})
                for (int sheet : dietSheetCalls(q, veg, bmi))
                    (veg ? vegetarian : lowFat).insert(sheet);
    EXPECT_EQ(vegetarian.size(), 44u);
    EXPECT_EQ(lowFat.size(), 25u);
    std::vector<int> both;
    // set_intersection needs both ranges sorted, which iterating a std::set guarantees.
    std::set_intersection(vegetarian.begin(), vegetarian.end(), lowFat.begin(), lowFat.end(), std::back_inserter(both));
    EXPECT_TRUE(both.empty());
    EXPECT_FALSE(vegetarian.count(69) || lowFat.count(69));
    // With nothing shared, 44 + 25 gives 69 distinct sheets. A change to a rule that drops a sheet
    // or moves it to the other kind alters one of these counts.
    EXPECT_EQ(vegetarian.size() + lowFat.size(), 69u);
}

TEST(BodyMetabolism, DesirableWeights)
{
    // Height, then the man's and the woman's weight. The figures fit height - 100 less a quarter
    // of (height - 150) for men and half of it for women, with the fraction dropped: 171 cm gives
    // 71 - 5.25 = 65 and 71 - 10.5 = 60.
    const int table[][3] = {{140, 42, 45}, {145, 46, 47}, {150, 50, 50}, {171, 65, 60}, {220, 102, 85}};
    for (const auto& row : table) {
        EXPECT_EQ(desirableWeightMale(row[0]), row[1]) << row[0];
        EXPECT_EQ(desirableWeightFemale(row[0]), row[2]) << row[0];
    }
    // Below 150 cm the term taken away turns negative and so adds weight, more for women than for
    // men. At 148 cm that is 49 against 48.5, which is cut to 48.
    for (int h = 140; h <= 148; ++h)
        EXPECT_GT(desirableWeightFemale(h), desirableWeightMale(h)) << h;
    // Around 150 cm the difference is less than a kilogram and vanishes when the fraction is
    // dropped: 149 cm gives 49.5 and 49.25, both 49.
    for (int h = 149; h <= 151; ++h)
        EXPECT_EQ(desirableWeightFemale(h), desirableWeightMale(h)) << h;
}

TEST(BodyMetabolism, TheWorkedExamplesAndTheirText)
{
    // The arguments are weight, height and ideal weight, in that order, and as plain numbers they
    // can be swapped without a warning. The expected basal value fits 14.7 x weight + 496 with the
    // fraction dropped: 61 kg gives 1392.7, so 1392. The corrected one is the same sum on the
    // ideal weight of 56: 1319.2, so 1319.
    const Metabolism woman = metabolism({A18, F, Me}, 61, 165, 56);
    // Checked alongside because the totals follow this weight. For this profile, heights of 158,
    // 165 and 170 cm give desirable weights of 54, 57 and 60, and light totals of 2012, 2080 and
    // 2149, almost equal steps.
    EXPECT_EQ(desirableWeightFemale(165), 57);
    EXPECT_EQ((std::array<int, 5>{woman.basal, woman.corrected, woman.light, woman.moderate, woman.intense}),
              (std::array<int, 5>{1392, 1319, 2080, 2187, 2609}));
    // Here the basal figures fit 11.6 x weight + 919: 81 kg gives 1858.6 and the ideal 76 kg gives
    // 1800.6, both cut to whole numbers and not rounded up.
    const Metabolism man = metabolism({A41, M, R}, 81, 176, 76);
    EXPECT_EQ(desirableWeightMale(176), 69);
    EXPECT_EQ((std::array<int, 5>{man.basal, man.corrected, man.light, man.moderate, man.intense}),
              (std::array<int, 5>{1858, 1800, 2826, 3254, 3742}));
    // Products that are whole in decimal arithmetic come out whole in double precision.
    EXPECT_EQ(metabolism({A18, F, Me}, 60, 165, 56).basal, 1378);
    // 11.6 x 80 is 928 and the sum 1847. As the fraction is dropped, a product a hair under 928
    // would lose a whole calorie and give 1846, so the order or form of the arithmetic cannot be
    // changed freely.
    EXPECT_EQ(metabolism({A41, M, R}, 80, 176, 76).basal, 1847);
    // With the actual weight equal to the ideal one there is nothing to correct, so the two values
    // must agree.
    const Metabolism same = metabolism({A16, F, S}, 50, 160, 50);
    EXPECT_EQ(same.basal, same.corrected);

    // The caller supplies the line break, and it goes between the three lines with none after the
    // last. The uneven spacing, such as the two blanks before "Cal 2080", is part of the expected
    // text.
    EXPECT_EQ(metabolismText(woman, CRLF), "Metabolismo basale: Cal 1392- (corretto, 1319)\r\n"
                                           "Metabolismo totale: (attività leggera)  Cal 2080\r\n"
                                           "(attività moderata) Cal 2187- (intensa) Cal 2609");
    // Joining the four codes checks their values and their age order in one comparison.
    EXPECT_EQ(ageCode(A14) + ageCode(A16) + ageCode(A18) + ageCode(A41), "ABCD");
}

TEST(BodyMetabolism, EveryRowOfTheTable)
{
    // Weight, height and ideal weight, then basal, corrected, light, moderate, intense.
    struct Case {
        // The first 24 rows take each profile at 70 kg and 170 cm, the next 24 at 52 kg and 158
        // cm. Two points per profile are needed to tell a wrong factor from a wrong constant:
        // {A14, M, S} goes from 1836 to 1521 over 18 kg, which fits 17.5 per kilogram.
        Profile p;
        int weight, height, ideal;
        std::array<int, 5> values;
    } const cases[] = {
        {{A14, M, S}, 70, 170, 54, {1836, 1556, 1969, 2361, 3021}},
        {{A14, M, Me}, 70, 170, 57, {1876, 1648, 2345, 2748, 3408}},
        {{A14, M, R}, 70, 170, 61, {1916, 1758, 2749, 3165, 3825}},
        {{A14, F, S}, 70, 170, 52, {1560, 1340, 1538, 2029, 2468}},
        {{A14, F, Me}, 70, 170, 56, {1600, 1429, 1886, 2224, 2816}},
        {{A14, F, R}, 70, 170, 61, {1650, 1540, 2234, 2576, 3164}},
        {{A16, M, S}, 70, 170, 56, {1836, 1591, 2053, 2533, 3333}},
        {{A16, M, Me}, 70, 170, 62, {1876, 1736, 2457, 2777, 3737}},
        {{A16, M, R}, 70, 170, 68, {1916, 1881, 2861, 3181, 4141}},
        {{A16, F, S}, 70, 170, 54, {1530, 1334, 1697, 2168, 2305}},
        {{A16, F, Me}, 70, 170, 59, {1570, 1435, 2038, 2358, 2646}},
        {{A16, F, R}, 70, 170, 64, {1610, 1536, 2380, 2701, 2988}},
        {{A18, M, S}, 70, 170, 60, {1710, 1557, 2212, 2746, 3101}},
        {{A18, M, Me}, 70, 170, 66, {1750, 1688, 2593, 2978, 3363}},
        {{A18, M, R}, 70, 170, 71, {1790, 1805, 3022, 3471, 3919}},
        {{A18, F, S}, 70, 170, 55, {1485, 1264, 1947, 2023, 2245}},
        {{A18, F, Me}, 70, 170, 60, {1525, 1378, 2149, 2259, 2689}},
        {{A18, F, R}, 70, 170, 65, {1565, 1491, 2553, 2684, 3160}},
        {{A41, M, S}, 70, 170, 64, {1651, 1581, 2010, 2482, 2854}},
        {{A41, M, Me}, 70, 170, 69, {1691, 1679, 2351, 2707, 3113}},
        {{A41, M, R}, 70, 170, 72, {1731, 1754, 2758, 3177, 3652}},
        {{A41, F, S}, 70, 170, 57, {1398, 1284, 1664, 2021, 2229}},
        {{A41, F, Me}, 70, 170, 62, {1438, 1368, 1999, 2229, 2458}},
        {{A41, F, R}, 70, 170, 68, {1478, 1460, 2346, 2616, 2886}},
        {{A14, M, S}, 52, 158, 46, {1521, 1416, 1717, 2101, 2761}},
        {{A14, M, Me}, 52, 158, 49, {1561, 1508, 2093, 2489, 3149}},
        {{A14, M, R}, 52, 158, 53, {1601, 1618, 2497, 2905, 3565}},
        {{A14, F, S}, 52, 158, 44, {1340, 1242, 1425, 1914, 2355}},
        {{A14, F, Me}, 52, 158, 48, {1380, 1331, 1772, 2109, 2702}},
        {{A14, F, R}, 52, 158, 53, {1430, 1442, 2120, 2462, 3050}},
        {{A16, M, S}, 52, 158, 48, {1521, 1451, 1801, 2281, 3081}},
        {{A16, M, Me}, 52, 158, 54, {1561, 1596, 2205, 2525, 3485}},
        {{A16, M, R}, 52, 158, 59, {1601, 1723, 2609, 2929, 3889}},
        {{A16, F, S}, 52, 158, 46, {1310, 1237, 1586, 2056, 2194}},
        {{A16, F, Me}, 52, 158, 51, {1350, 1338, 1927, 2246, 2535}},
        {{A16, F, R}, 52, 158, 56, {1390, 1439, 2268, 2589, 2876}},
        {{A18, M, S}, 52, 158, 51, {1434, 1419, 1999, 2501, 2824}},
        {{A18, M, Me}, 52, 158, 57, {1474, 1551, 2380, 2733, 3086}},
        {{A18, M, R}, 52, 158, 62, {1514, 1667, 2809, 3225, 3642}},
        {{A18, F, S}, 52, 158, 46, {1220, 1132, 1810, 1878, 2085}},
        {{A18, F, Me}, 52, 158, 51, {1260, 1245, 2012, 2115, 2529}},
        {{A18, F, R}, 52, 158, 56, {1300, 1359, 2415, 2539, 3000}},
        {{A41, M, S}, 52, 158, 55, {1442, 1477, 1859, 2308, 2653}},
        {{A41, M, Me}, 52, 158, 60, {1482, 1575, 2199, 2533, 2912}},
        {{A41, M, R}, 52, 158, 63, {1522, 1649, 2607, 3002, 3452}},
        {{A41, F, S}, 52, 158, 48, {1241, 1206, 1587, 1934, 2134}},
        {{A41, F, Me}, 52, 158, 53, {1281, 1290, 1922, 2143, 2363}},
        {{A41, F, R}, 52, 158, 59, {1321, 1382, 2269, 2530, 2791}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.p) + " " + std::to_string(c.weight) + " kg " + std::to_string(c.height) + " cm");
        // The ideal weight is checked first, and the metabolism below is then fed the table's
        // figure and not the computed one. A mistake in idealWeight therefore fails here alone and
        // does not spread to the five values.
        EXPECT_EQ(idealWeight(c.p, c.height), c.ideal);
        const Metabolism m = metabolism(c.p, c.weight, c.height, c.ideal);
        // Gathering the values in one array lets a single failure print all five, which shows at
        // once whether one activity level or the whole row is off.
        EXPECT_EQ((std::array<int, 5>{m.basal, m.corrected, m.light, m.moderate, m.intense}), c.values);
    }
}

namespace {

// Group, kcal, blanks before "(kcal", pieces, breakfast milk, pasta, evening milk, grams of meat or fish.
struct SheetRow {
    // The quantities of one sheet. Nearly all the fields are ints filled by position, so a row
    // with two of them swapped still compiles. In meat, 0 means that the sheet must not mention
    // meat at all.
    int sheet;
    char group;
    int kcal, blanks, pieces, breakfastMilk, pasta, eveningMilk, meat;
};
// One row for each of the 70 sheets. The group mostly fixes the layout: A has 24 blanks and 9
// pieces, C has 23 and 7, E has 25 and 8. The exceptions must stay as they are, such as 59 with 26
// blanks, 61 with 5, 17 and 19 with 11 pieces, and 8 and 49 with 9.
const SheetRow sheetTable[] = {
    {1, 'A', 1700, 24, 9, 200, 80, 200, 0},    {2, 'A', 1750, 24, 9, 250, 80, 200, 0},
    {3, 'B', 1750, 15, 8, 250, 80, 200, 60},   {4, 'A', 1800, 24, 9, 250, 80, 200, 0},
    {5, 'B', 1800, 15, 8, 250, 80, 200, 60},   {6, 'A', 1900, 24, 9, 250, 80, 200, 0},
    {7, 'B', 2000, 15, 8, 250, 80, 250, 60},   {8, 'B', 1700, 15, 9, 250, 80, 200, 60},
    {9, 'A', 1600, 24, 9, 200, 70, 200, 0},    {10, 'B', 1600, 15, 8, 250, 70, 200, 60},
    {11, 'C', 2900, 23, 7, 300, 100, 250, 0},  {12, 'C', 3000, 23, 7, 300, 100, 300, 0},
    {13, 'D', 3000, 5, 10, 350, 100, 300, 70}, {14, 'C', 3100, 23, 7, 350, 100, 300, 0},
    {15, 'D', 3100, 5, 10, 350, 100, 350, 70}, {16, 'C', 3200, 23, 7, 350, 100, 300, 0},
    {17, 'D', 3200, 5, 11, 350, 100, 350, 70}, {18, 'C', 3600, 23, 7, 350, 100, 350, 0},
    {19, 'D', 3600, 5, 11, 400, 120, 350, 70}, {20, 'D', 2900, 5, 10, 300, 100, 300, 70},
    {21, 'C', 2400, 23, 7, 250, 80, 200, 0},   {22, 'C', 2500, 23, 7, 300, 80, 250, 0},
    {23, 'D', 2500, 5, 10, 300, 80, 250, 70},  {24, 'C', 2600, 23, 7, 300, 80, 250, 0},
    {25, 'D', 2600, 5, 10, 300, 80, 250, 70},  {26, 'D', 2400, 5, 10, 250, 80, 200, 70},
    {27, 'C', 3100, 23, 7, 300, 100, 250, 0},  {28, 'C', 3200, 23, 7, 350, 100, 250, 0},
    {29, 'C', 3300, 23, 7, 350, 100, 350, 0},  {30, 'D', 3300, 5, 10, 350, 100, 350, 70},
    {31, 'C', 3400, 23, 7, 350, 100, 300, 0},  {32, 'D', 3400, 5, 10, 350, 100, 350, 70},
    {33, 'C', 3500, 23, 7, 350, 100, 300, 0},  {34, 'D', 3500, 5, 10, 350, 100, 350, 70},
    {35, 'C', 3600, 23, 7, 400, 100, 350, 0},  {36, 'C', 2500, 23, 7, 300, 80, 200, 0},
    {37, 'C', 2600, 23, 7, 300, 80, 200, 0},   {38, 'C', 2700, 23, 7, 300, 80, 200, 0},
    {39, 'C', 2800, 23, 7, 350, 80, 250, 0},   {40, 'A', 1800, 24, 9, 250, 70, 250, 0},
    {41, 'A', 1900, 24, 9, 250, 80, 200, 0},   {42, 'A', 2000, 24, 9, 300, 80, 200, 0},
    {43, 'B', 2000, 15, 8, 300, 80, 250, 60},  {44, 'A', 2100, 24, 9, 300, 80, 200, 0},
    {45, 'B', 2100, 15, 8, 300, 80, 300, 70},  {46, 'A', 2300, 24, 9, 300, 80, 300, 0},
    {47, 'A', 1650, 24, 9, 250, 60, 250, 0},   {48, 'A', 1700, 24, 9, 250, 70, 250, 0},
    {49, 'B', 1650, 15, 9, 250, 60, 250, 60},  {50, 'E', 2300, 25, 8, 200, 80, 200, 0},
    {51, 'E', 2400, 25, 8, 250, 80, 200, 0},   {52, 'F', 2400, 4, 10, 250, 80, 200, 70},
    {53, 'E', 2500, 25, 8, 250, 80, 200, 0},   {54, 'F', 2500, 4, 10, 300, 80, 250, 70},
    {55, 'E', 2600, 25, 8, 250, 80, 250, 0},   {56, 'F', 2600, 4, 10, 300, 80, 250, 70},
    {57, 'E', 2700, 25, 8, 250, 80, 250, 0},   {58, 'F', 2700, 4, 10, 300, 80, 250, 70},
    {59, 'E', 2800, 26, 8, 300, 80, 200, 0},   {60, 'F', 2800, 4, 10, 300, 80, 300, 70},
    {61, 'F', 2300, 5, 10, 250, 80, 200, 70},  {62, 'E', 2100, 25, 8, 200, 80, 200, 0},
    {63, 'E', 2250, 25, 8, 200, 80, 200, 0},   {64, 'E', 2300, 25, 8, 300, 80, 200, 0},
    {65, 'E', 2400, 25, 8, 300, 80, 250, 0},   {66, 'E', 2500, 25, 8, 300, 80, 250, 0},
    {67, 'E', 2700, 25, 8, 350, 80, 200, 0},   {68, 'E', 2800, 25, 8, 350, 80, 300, 0},
    {69, 'E', 2150, 25, 8, 300, 80, 200, 0},   {70, 'E', 2250, 25, 8, 300, 80, 200, 0},
};

// Gives the whole text of sheet n. The tests split it again at the same break to get the pieces
// back, which works as long as no piece holds a break of its own.
QString sheet(int n) { return content::dietSheetPieces(content::dietSheets(), n).join(CRLF); }

} // namespace

TEST(DietSheets, TheModelSheetCharacterForCharacter)
{
    // Each list element is one piece, nine in all, matching the table's row for sheet 1. Literals
    // without a comma between them form a single piece, so a comma added after "ma-" or left out
    // elsewhere changes the count. Words split by a hyphen and double blanks belong to the
    // expected text.
    const QStringList model = {
        "Esempio di alimentazione:",
        "Colazione- 200 ml  di  latte (parzial. screm.)  con  30 g   di  corn-flakes  integrali, 125 g  di  yogurt  "
        "bianco  ma-",
        "gro, 1 fetta integrale con poca confettura.",
        "Spuntino- succo fresco di ananas o limoni.",
        "Pranzo- 80 g  di pasta o riso (con melanzane, pepero-",
        "ni, zucchine etc.), un cucchiaio di olio  extravergine di oliva di cui ¼ di lino, ~ un uovo, una mela.",
        "Pomeriggio- 200 ml  di latte, 1 frutto.",
        "Cena- insalata con un pomodoro (cicoria, mais etc.), poco olio e sale iodato, 40 g di grana oppure 60 g di "
        "formaggio magro (ricotta, crescenza), un frutto.",
        "Sera- 200 ml  di latte.                        (kcal 1700 circa).",
    };
    EXPECT_EQ(sheet(1), model.join(CRLF));
}

TEST(DietSheets, TheSheetsWhoseFormDiffers)
{
    // Sheet 8 writes its headings after breakfast without a hyphen. On this list, contains
    // compares whole pieces, so the wording must match from end to end; further down it is called
    // on the full text and finds a fragment anywhere.
    const QStringList s08 = sheet(8).split(CRLF);
    EXPECT_TRUE(s08[0] == "Esempio di alimentazione:" && s08[1].startsWith("Colazione- "));
    EXPECT_TRUE(s08.contains("Spuntino un frutto (mela, arancia)."));
    EXPECT_TRUE(s08.contains("Pomeriggio 200 ml di latte di soia; un frutto."));
    EXPECT_EQ(s08.last(), "Sera 200 ml  di latte di soia.               (kcal 1700 circa).");
    EXPECT_TRUE(std::any_of(s08.begin(), s08.end(), [](const QString& l) { return l.startsWith("Pranzo 80 g"); }));
    // Only the start of the piece is tested, which is enough to tell this sheet's wording from the
    // model's "ni, zucchine etc.)".
    EXPECT_TRUE(std::any_of(s08.begin(), s08.end(),
                            [](const QString& l) { return l.startsWith("ni o zucchine..) e un cucchiaio"); }));
    EXPECT_TRUE(std::any_of(s08.begin(), s08.end(),
                            [](const QString& l) { return l.startsWith("Cena insalata") && l.endsWith(';'); }));
    EXPECT_TRUE(sheet(59).endsWith(QString(26, ' ') + "(kcal 2800 circa)."));
    // Sheet 61 is in group F but ends like group D, with a comma and five blanks. Sheet 60 on the
    // next line shows the usual ending of F, a semicolon and four blanks.
    EXPECT_TRUE(sheet(61).endsWith(", frutta." + QString(5, ' ') + "(kcal 2300 circa)."));
    EXPECT_TRUE(sheet(60).endsWith("; frutta." + QString(4, ' ') + "(kcal 2800 circa)."));
    // The text is compared letter for letter, "sioia" included, so a change to the wording in the
    // sheets has to be made here as well.
    EXPECT_TRUE(sheet(7).contains("Pomeriggio- 250 ml  di latte di sioia, miele; 1 frutto."));
    EXPECT_TRUE(sheet(17).contains("Pomeriggio- 350 ml  di latte, miele; frutta."));
    EXPECT_TRUE(sheet(62).contains("Spuntino- un pacchetto di cracker integrali."));
    // The other sheets of group B have 60 g here, so this quantity cannot be derived from the
    // group.
    EXPECT_TRUE(sheet(45).contains("oppure 70 g  di carne bianca"));
    // The profile rules do not select this sheet, but it must still be built with its own figures.
    EXPECT_TRUE(sheet(69).endsWith("(kcal 2150 circa)."));
}

TEST(DietSheets, EverySheetHasItsGroupsFormAndItsQuantities)
{
    const QStringList slotWords = {"Colazione", "Spuntino", "Pranzo", "Pomeriggio", "Cena", "Sera"};
    // Reads the last piece of a sheet. The groups capture the millilitres of milk, the soya
    // wording, the fruit ending, the run of blanks and the calories. The hyphen is optional
    // because of sheet 8, and the anchors make the pattern cover the whole piece, so stray text at
    // either end fails.
    static const QRegularExpression evening(QStringLiteral("^Sera-? (\\d+) ml  di latte( di soia)?(, frutta|; frutta)?"
                                                           "\\.( +)\\(kcal (\\d+) circa\\)\\.$"));
    const QString lowFatBreakfast[] = {"Colazione- ", "Colazione-  "};
    // Sheets with two blanks after "Colazione-" in place of one. They include all of group F but
    // only four of group B, so they have to be listed. count gives 0 or 1 for a set, which serves
    // as the index into the two openings above.
    const std::set<int> wideBreakfast = {3, 5, 7, 10, 52, 54, 56, 58, 60, 61};
    for (const SheetRow& r : sheetTable) {
        SCOPED_TRACE(r.sheet);
        const QString text = sheet(r.sheet);
        const QStringList pieces = text.split(CRLF);
        EXPECT_EQ(pieces.size(), r.pieces);
        // Both bounds on the length include the two characters of each break between pieces. A
        // wording made longer or shorter may need them adjusted.
        EXPECT_GE(text.size(), 636);
        EXPECT_LE(text.size(), 722);
        EXPECT_EQ(pieces.first(), "Esempio di alimentazione:");
        // The six slotWords, each once, in their order.
        int at = 0;
        // The title is skipped, and at holds the next heading expected. Continuation pieces such
        // as "gro, 1 fetta integrale" match no heading and leave it alone. The character after the
        // word must not be a letter, so a longer word that merely begins with "Sera" does not
        // count.
        for (const QString& piece : pieces.mid(1))
            for (int s = at; s < slotWords.size(); ++s)
                if (piece.startsWith(slotWords[s]) &&
                    (piece.size() > slotWords[s].size() && !piece[slotWords[s].size()].isLetter())) {
                    // Fails when a heading was skipped. If "Spuntino" were absent, "Pranzo" would
                    // match at 2 while 1 was expected; the search then goes on from 3, so one gap
                    // is reported once.
                    EXPECT_EQ(s, at) << qPrintable(piece);
                    at = s + 1;
                    break;
                }
        // Catches headings missing at the end, which no later piece would reveal: without "Sera"
        // the count would stop at 5.
        EXPECT_EQ(at, 6) << "all six slotWords";
        const QRegularExpressionMatch m = evening.match(pieces.last());
        // An ASSERT, because the captures read below mean nothing without a match. It ends the
        // whole test, so the sheets after a failing one are not checked in that run.
        ASSERT_TRUE(m.hasMatch()) << qPrintable(pieces.last());
        EXPECT_EQ(m.captured(1).toInt(), r.eveningMilk);
        // The three low-fat groups. This one flag decides that soya milk must appear and yogurt
        // must not, and the reverse for A, C and E.
        const bool lowFat = QString("BDF").contains(r.group);
        EXPECT_EQ(!m.captured(2).isEmpty(), lowFat);
        // Both fruit endings are compared as equalities of two conditions, so an ending that
        // appears in the wrong group fails just like one that is missing. Sheet 61 is named
        // because it takes the comma although it is in F.
        EXPECT_EQ(m.captured(3) == ", frutta", r.group == 'D' || r.sheet == 61);
        EXPECT_EQ(m.captured(3) == "; frutta", r.group == 'F' && r.sheet != 61);
        EXPECT_EQ(m.captured(4).size(), r.blanks);
        EXPECT_EQ(m.captured(5).toInt(), r.kcal);
        EXPECT_TRUE(pieces[1].startsWith(lowFatBreakfast[wideBreakfast.count(r.sheet)] +
                                         QString::number(r.breakfastMilk) + " ml"))
            << qPrintable(pieces[1]);
        EXPECT_TRUE(text.contains(QString::number(r.pasta) + " g  di pasta o riso"));
        EXPECT_TRUE(text.contains("¼ di lino") && text.contains("~ un uovo"));
        EXPECT_EQ(text.contains("latte di soia"), lowFat);
        EXPECT_EQ(text.contains("yogurt"), !lowFat);
        // Where meat is allowed, the quantity must stand as the alternative to the egg. Where it
        // is 0, the word itself must not occur anywhere in the sheet.
        if (r.meat)
            EXPECT_TRUE(text.contains("un uovo oppure " + QString::number(r.meat) + " g  di carne bianca"));
        else
            EXPECT_FALSE(text.contains("carne"));
    }
}
