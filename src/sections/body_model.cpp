#include "body_model.h"
#include <array>
#include <cmath>

namespace vt::sections::body {

namespace {

int band(AgeBand a) { return int(a); }
int sexIndex(Sex s) { return s == Sex::Male ? 0 : 1; }
int buildIndex(Build b) { return int(b); }

// Int: the largest whole number not greater than x.
int whole(double x) { return int(std::floor(x)); }

// kg added to the base, by age band, sex and build.
constexpr int Adjustments[4][2][3] = {
    {{-10, -7, -3}, {-12, -8, -3}},
    {{-8, -2, 4}, {-10, -5, 0}},
    {{-5, 1, 6}, {-10, -5, 0}},
    {{-1, 4, 7}, {-8, -3, 3}},
};

constexpr int ReferenceBmi[4][2][3] = {
    {{18, 19, 21}, {17, 19, 21}},
    {{19, 21, 23}, {18, 20, 22}},
    {{20, 22, 24}, {18, 20, 22}},
    {{21, 23, 24}, {19, 21, 23}},
};

constexpr AdviceLimits Limits[4][2][3] = {
    {{{20.5, 16.5}, {21.5, 17.5}, {23.5, 19.5}}, {{20.5, 15.5}, {21.5, 17.5}, {23.5, 19.5}}},
    {{{21.5, 17.5}, {23.5, 19.5}, {25.5, 21.5}}, {{20.5, 16.5}, {22.5, 18.5}, {24.5, 20.5}}},
    {{{22.5, 18.5}, {24.5, 20.5}, {26.5, 22.5}}, {{20.5, 16.5}, {22.5, 18.5}, {24.5, 20.5}}},
    {{{23.5, 19.5}, {25.5, 21.5}, {26.5, 22.5}}, {{21.5, 17.5}, {23.5, 19.5}, {25.5, 21.5}}},
};

// One row of the metabolism table: the basal slope and intercept, and for
// the light, moderate and intense levels the weight shift, the addend and the factor.
struct Level {
    int shift, addend;
    double factor;
};
struct MetabolismRow {
    double slope, intercept;
    Level light, moderate, intense;
};
const MetabolismRow MetabolismTable[4][2][3] = {
    {{{17.5, 611, {-9, 251, 1.6}, {-9, 451, 1.65}, {-9, 851, 1.65}},
      {17.5, 651, {-7, 451, 1.6}, {-7, 651, 1.65}, {-7, 1051, 1.65}},
      {17.5, 691, {-4, 651, 1.6}, {-4, 851, 1.65}, {-4, 1251, 1.65}}},
     {{12.2, 706, {-7, 346, 1.55}, {-7, 646, 1.57}, {-7, 946, 1.55}},
      {12.2, 746, {-5, 546, 1.55}, {-5, 746, 1.57}, {-5, 1146, 1.55}},
      {12.2, 796, {-3, 746, 1.55}, {-3, 946, 1.57}, {-3, 1346, 1.55}}}},
    {{{17.5, 611, {-6, 251, 1.6}, {-6, 551, 1.6}, {-6, 1051, 1.6}},
      {17.5, 651, {-3, 451, 1.6}, {-3, 651, 1.6}, {-3, 1251, 1.6}},
      {17.5, 691, {0, 651, 1.6}, {0, 851, 1.6}, {0, 1451, 1.6}}},
     {{12.2, 676, {-5, 446, 1.52}, {-5, 746, 1.53}, {-5, 846, 1.52}},
      {12.2, 716, {-3, 646, 1.52}, {-3, 846, 1.53}, {-3, 1046, 1.52}},
      {12.2, 756, {-1, 846, 1.52}, {-1, 1046, 1.53}, {-1, 1246, 1.52}}}},
    {{{15.3, 639, {-3, 479, 1.55}, {-2, 579, 1.78}, {-2, 579, 2.01}},
      {15.3, 679, {0, 679, 1.55}, {0, 679, 1.78}, {0, 679, 2.01}},
      {15.3, 719, {5, 879, 1.55}, {5, 879, 1.78}, {5, 879, 2.01}}},
     {{14.7, 456, {-2, 396, 1.56}, {-3, 396, 1.64}, {-3, 396, 1.82}},
      {14.7, 496, {0, 496, 1.56}, {0, 496, 1.64}, {0, 596, 1.82}},
      {14.7, 536, {4, 696, 1.56}, {4, 696, 1.64}, {4, 796, 1.82}}}},
    {{{11.6, 839, {-4, 679, 1.45}, {-4, 779, 1.67}, {-4, 779, 1.92}},
      {11.6, 879, {-1, 879, 1.45}, {-1, 879, 1.67}, {-1, 879, 1.92}},
      {11.6, 919, {6, 1079, 1.45}, {6, 1079, 1.67}, {6, 1079, 1.92}}},
     {{8.7, 789, {-3, 629, 1.48}, {-3, 729, 1.65}, {-3, 729, 1.82}},
      {8.7, 829, {0, 829, 1.48}, {0, 829, 1.65}, {0, 829, 1.82}},
      {8.7, 869, {4, 1029, 1.48}, {4, 1029, 1.65}, {4, 1029, 1.82}}}},
};

template <class T> const T& cell(const T (&table)[4][2][3], const Profile& p)
{
    return table[band(p.age)][sexIndex(p.sex)][buildIndex(p.build)];
}

constexpr AgeBand A14 = AgeBand::From14To15, A16 = AgeBand::From16To17, A18 = AgeBand::From18To40,
                  A41 = AgeBand::From41To90;
constexpr Sex M = Sex::Male, F = Sex::Female;
constexpr Build S = Build::Small, Me = Build::Medium, R = Build::Robust;

} // namespace

QString buildCaption(Build b)
{
    switch (b) {
    case Build::Small:
        return QStringLiteral("Piccola");
    case Build::Medium:
        return QStringLiteral("Media");
    case Build::Robust:
        break;
    }
    return QStringLiteral("Robusta");
}

QString ageCode(AgeBand a) { return QString(QChar('A' + band(a))); }

std::optional<double> measure(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toDouble();
}

Check firstFailingCheck(const Entries& e)
{
    if (e.height.isEmpty())
        return Check::HeightMissing;
    if (e.weight.isEmpty())
        return Check::WeightMissing;
    const std::optional<double> h = measure(e.height);
    if (!h || *h < 140 || *h > 220)
        return Check::HeightRange;
    const std::optional<double> w = measure(e.weight);
    if (!w || *w < 30 || *w > 120)
        return Check::WeightRange;
    if (!e.age)
        return Check::AgeMissing;
    if (!e.sex)
        return Check::SexMissing;
    if (!e.build)
        return Check::BuildMissing;
    return Check::Passed;
}

int idealWeightBase(double height) { return whole((height - 150) * 0.75 + 50); }

int idealWeight(const Profile& p, double h)
{
    int ideal = idealWeightBase(h) + cell(Adjustments, p);
    const AgeBand a = p.age;
    if ((a == A14 && h < 156) || (a == A16 && h < 156) || (a == A18 && p.sex == F && p.build == S && h < 156) ||
        (a == A41 && p.build == S && h < 157))
        ideal += 1;
    if ((a == A14 && h > 169) || (a == A16 && h > 169) || (a == A16 && p.sex == M && p.build == R && h < 160))
        ideal -= 1;
    if ((a == A16 && p.sex == M && p.build == R && h > 180) || (a == A16 && p.sex == F && p.build == R && h > 170))
        ideal += 1;
    return ideal;
}

double bodyMassIndex(double weight, double height) { return weight / (height * height / 10000); }

int referenceBmi(const Profile& p) { return cell(ReferenceBmi, p); }

AdviceLimits adviceLimits(const Profile& p) { return cell(Limits, p); }

WeightAdvice weightAdvice(const Profile& p, double bmi)
{
    const AdviceLimits l = adviceLimits(p);
    if (bmi > l.lose)
        return WeightAdvice::Lose;
    if (bmi < l.gain)
        return WeightAdvice::Gain;
    return WeightAdvice::None;
}

Specialist specialistAdvice(const Profile& p, double bmi)
{
    int adjusted = whole(bmi);
    if (p.build == R)
        adjusted -= 2;
    if (p.build == S)
        adjusted += 2;
    const AgeBand a = p.age;
    if ((a == A18 && adjusted > 27) || (a == A41 && bmi > 27))
        return Specialist::Adult;
    if ((a == A18 && adjusted < 17) || (a == A41 && bmi < 17))
        return Specialist::Adult;
    if ((a == A14 && adjusted > 27) || (a == A16 && bmi > 27))
        return Specialist::YoungOverweight;
    if ((a == A14 && adjusted < 17) || (a == A16 && bmi < 17))
        return Specialist::YoungUnderweight;
    return Specialist::None;
}

const std::vector<DietRule>& dietRules()
{
    static const std::vector<DietRule> rules = {
        {{A14, M, S}, 65, 52, 17.5, 27, 15, 19.5, 41, 7},  {{A14, M, Me}, 66, 54, 18.5, 28, 17, 20.5, 42, 43},
        {{A14, M, R}, 67, 58, 20.5, 29, 30, 22.5, 44, 45}, {{A14, F, S}, 70, 45, 16.5, 37, 56, 18.5, 47, 49},
        {{A14, F, Me}, 65, 52, 18.5, 38, 58, 20.5, 40, 5}, {{A14, F, R}, 68, 60, 20.5, 39, 60, 22.5, 41, 7},
        {{A16, M, S}, 66, 54, 18.5, 31, 32, 20.5, 42, 43}, {{A16, M, Me}, 67, 58, 20.5, 33, 34, 22.5, 44, 45},
        {{A16, M, R}, 68, 60, 22.5, 35, 19, 24.5, 46, 61}, {{A16, F, S}, 70, 45, 17.5, 36, 54, 19.5, 47, 49},
        {{A16, F, Me}, 64, 61, 19.5, 37, 56, 21.5, 48, 8}, {{A16, F, R}, 67, 58, 21.5, 38, 58, 23.5, 40, 5},
        {{A18, M, S}, 55, 56, 19.5, 14, 15, 21.5, 1, 3},   {{A18, M, Me}, 57, 58, 21.5, 16, 17, 23.5, 4, 5},
        {{A18, M, R}, 59, 60, 23.5, 18, 19, 25.5, 6, 7},   {{A18, F, S}, 63, 45, 17.5, 22, 23, 19.5, 9, 10},
        {{A18, F, Me}, 50, 61, 19.5, 24, 25, 21.5, 1, 8},  {{A18, F, R}, 51, 52, 21.5, 11, 20, 23.5, 4, 3},
        {{A41, M, S}, 53, 54, 20.5, 12, 13, 22.5, 1, 8},   {{A41, M, Me}, 55, 56, 22.5, 14, 15, 24.5, 2, 3},
        {{A41, M, R}, 57, 58, 23.5, 16, 17, 25.5, 4, 5},   {{A41, F, S}, 62, 45, 18.5, 21, 26, 20.5, 9, 10},
        {{A41, F, Me}, 63, 45, 20.5, 22, 23, 22.5, 1, 8},  {{A41, F, R}, 50, 61, 22.5, 24, 25, 24.5, 4, 3},
    };
    return rules;
}

std::vector<int> dietSheetCalls(const Profile& p, bool vegetarian, double bmi)
{
    for (const DietRule& r : dietRules()) {
        if (r.profile.age != p.age || r.profile.sex != p.sex || r.profile.build != p.build)
            continue;
        std::vector<int> calls{vegetarian ? r.vegetarian : r.lowFat};
        if (bmi < r.below)
            calls.push_back(vegetarian ? r.vegetarianBelow : r.lowFatBelow);
        if (bmi > r.above)
            calls.push_back(vegetarian ? r.vegetarianAbove : r.lowFatAbove);
        return calls;
    }
    return {};
}

int dietSheet(const Profile& p, bool vegetarian, double bmi)
{
    const std::vector<int> calls = dietSheetCalls(p, vegetarian, bmi);
    return calls.empty() ? 0 : calls.back();
}

int desirableWeightMale(double h) { return whole((h - 100) - (h - 150) / 4); }
int desirableWeightFemale(double h) { return whole((h - 100) - (h - 150) / 2); }

Metabolism metabolism(const Profile& p, double weight, double height, double ideal)
{
    const MetabolismRow& row = cell(MetabolismTable, p);
    const double reference = p.sex == M ? desirableWeightMale(height) : desirableWeightFemale(height);
    const auto total = [&](const Level& l) {
        const double basal = row.slope * (reference + l.shift) + l.addend;
        return whole(l.factor * basal);
    };
    Metabolism m;
    m.basal = whole(row.slope * weight + row.intercept);
    m.corrected = whole(row.slope * ideal + row.intercept);
    m.light = total(row.light);
    m.moderate = total(row.moderate);
    m.intense = total(row.intense);
    return m;
}

QString metabolismText(const Metabolism& m, const QString& lb)
{
    return QStringLiteral("Metabolismo basale: Cal ") + QString::number(m.basal) + QStringLiteral("- (corretto, ") +
           QString::number(m.corrected) + QStringLiteral(")") + lb +
           QStringLiteral("Metabolismo totale: (attività leggera)  Cal ") + QString::number(m.light) + lb +
           QStringLiteral("(attività moderata) Cal ") + QString::number(m.moderate) +
           QStringLiteral("- (intensa) Cal ") + QString::number(m.intense);
}

} // namespace vt::sections::body
