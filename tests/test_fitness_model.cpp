// The fitness section's calculations: the table's checks in their order, the
// age, the training and maximum pulses with the lines that show them, the
// card key, the load advice, the summary codes and the refill they give
// back, and the steps of the women's glutes slot.
#include "sections/fitness_model.h"
#include "platform/values.h"
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::sections;
using namespace vt::sections::fitness;

namespace {

Entries complete()
{
    Entries e;
    e.perWeek = 3;
    e.sex = Sex::Male;
    e.level = Level::Amateur;
    e.programme = Programme::Body;
    e.equipment.gym = true;
    e.birthDate = QStringLiteral("12/05/1960");
    return e;
}

Equipment boxes(const char* ticked)
{
    const QString t = QString::fromLatin1(ticked);
    return {t.contains('N'), t.contains('M'), t.contains('B'), t.contains('P')};
}

} // namespace

TEST(FitnessChecks, TheFirstFailingCheckInTheTablesOrder)
{
    EXPECT_EQ(firstFailingCheck(Entries{}), Check::SessionsMissing); // nothing chosen: only the sessions
    Entries e = complete();
    EXPECT_EQ(firstFailingCheck(e), Check::None);
    e.birthDate = QStringLiteral("1/2/190"); // seven characters
    EXPECT_EQ(firstFailingCheck(e), Check::DateShort);
    e.equipment = {};
    EXPECT_EQ(firstFailingCheck(e), Check::EquipmentRefused);
    e.programme.reset();
    EXPECT_EQ(firstFailingCheck(e), Check::ProgrammeMissing);
    e.level.reset();
    EXPECT_EQ(firstFailingCheck(e), Check::LevelMissing);
    e.sex.reset();
    EXPECT_EQ(firstFailingCheck(e), Check::SexMissing);
}

TEST(FitnessChecks, OnlyOneBoxAloneOrDumbbellsWithBarbellAreAccepted)
{
    // All sixteen sets of the four boxes.
    for (int mask = 0; mask < 16; ++mask) {
        const Equipment e{bool(mask & 1), bool(mask & 2), bool(mask & 4), bool(mask & 8)};
        const bool expected = mask == 1 || mask == 2 || mask == 4 || mask == 8 || mask == (2 | 4);
        EXPECT_EQ(equipmentAccepted(e), expected) << mask;
    }
}

TEST(FitnessCard, TheKeyTheEntriesSpell)
{
    struct Case {
        Programme p;
        Level l;
        Sex s;
        int perWeek;
        const char* boxes;
        const char* name;
    } const cases[] = {
        {Programme::Body, Level::Expert, Sex::Male, 2, "P", "FitnessCardBodyExpM2Palestra"},
        {Programme::Fit, Level::Amateur, Sex::Female, 5, "MB", "FitnessCardFitAmatF5ManBil"},
        {Programme::Body, Level::Amateur, Sex::Male, 3, "MB", "FitnessCardBodyAmatM3ManBil"},
        {Programme::Fit, Level::Expert, Sex::Female, 4, "N", "FitnessCardFitExpF4Nessuno"},
        {Programme::Body, Level::Amateur, Sex::Female, 2, "M", "FitnessCardBodyAmatF2Manubri"},
        {Programme::Fit, Level::Expert, Sex::Male, 5, "B", "FitnessCardFitExpM5Bilancere"},
    };
    for (const Case& c : cases) {
        Entries e = complete();
        e.programme = c.p, e.level = c.l, e.sex = c.s, e.perWeek = c.perWeek, e.equipment = boxes(c.boxes);
        EXPECT_EQ(fitnessCardName(cardKey(e)), QString::fromLatin1(c.name));
    }
}

TEST(FitnessCard, EveryCombinationHasItsOwnName)
{
    QSet<QString> names;
    for (Programme p : {Programme::Body, Programme::Fit})
        for (Level l : {Level::Amateur, Level::Expert})
            for (Sex s : {Sex::Male, Sex::Female})
                for (int n = 2; n <= 5; ++n)
                    for (const char* b : {"N", "M", "B", "MB", "P"}) {
                        Entries e = complete();
                        e.programme = p, e.level = l, e.sex = s, e.perWeek = n, e.equipment = boxes(b);
                        names.insert(fitnessCardName(cardKey(e)));
                    }
    EXPECT_EQ(names.size(), 160);
}

TEST(FitnessAge, TheAgeReachedInTheYearBeforeTodaysWhateverTheBirthday)
{
    // Today 19/12/2026: (2026 - 1) - birth year, before, on and after today's day and month.
    struct Case {
        int by, bm, bd, age;
    } const cases[] = {
        {1980, 5, 12, 45},  {1980, 12, 18, 45}, {1980, 12, 19, 45}, {1980, 12, 20, 45},
        {1980, 1, 1, 45},   {1980, 12, 31, 45}, {2000, 2, 29, 25},  {2027, 1, 1, -2}, // a birth year to come
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainingAge(dateSerial(c.by, c.bm, c.bd), dateSerial(2026, 12, 19)), c.age)
            << c.by << "-" << c.bm << "-" << c.bd;
}

TEST(FitnessPulses, TrainingAndMaximumPulseByRestingPulse)
{
    struct Case {
        int age;
        std::optional<double> resting;
        double pulse;
        int max;
    } const cases[] = {
        {29, std::nullopt, 143, 151}, // 75% of 191, rounded down
        {29, 60, 145, 151},           // 0.65 x (191 - 60) + 60 = 145.15
        {29, 69, 148, 151},
        {29, 70, 148, 147},           // from 70 up the maximum is 176 - age
        {29, 75, 150, 147},
        {46, std::nullopt, 130, 134},
        {46, 60, 134, 134},
        {-1, std::nullopt, 165, 181}, // a negative age: the formulas as they stand
        // Pulses past int's range, in double precision as the formula says.
        {46, 3000000000.0, 1050000113, 130},
        {46, 99999999999999.0, 35000000000112, 130},
        {46, 2147483648.0, 751619389, 130},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trainingPulse(c.age, c.resting), c.pulse) << c.age << " " << c.resting.value_or(0);
        EXPECT_EQ(maxPulse(c.age, c.resting), c.max) << c.age << " " << c.resting.value_or(0);
    }
    EXPECT_EQ(restingPulse(""), std::nullopt);
    EXPECT_EQ(restingPulse("60"), 60);
    EXPECT_EQ(restingPulse("3000000000"), 3000000000.0) << "read whole, not cut to int";
}

// What the table refuses: anything the key filter would not let in, and digits past any number.
TEST(FitnessPulses, ARestingPulseNoKeyCouldTypeOrPastAnyNumberIsRefused)
{
    for (const QString& taken : {QString(), QString("60"), QString("0"), QString(300, '9')})
        EXPECT_FALSE(restingPulseRefused(taken)) << taken.left(10).toStdString();
    for (const QString& refused : {QString(400, '9'), QString("-75"), QString("+75"), QString("7 5"),
                                   QString("75,5"), QString("abc"), QString(" "), QString("1e3")})
        EXPECT_TRUE(restingPulseRefused(refused)) << refused.left(10).toStdString();
}

TEST(FitnessPulses, LargePulsesShowInPlainDigits)
{
    const struct {
        const char* typed;
        const char *body, *fit;
    } rows[] = {
        {"3000000000", "Pulsazioni in allenamento: 1050000073", "Pulsazioni cardiofitness: 1050000113"},
        {"99999999999999", "Pulsazioni in allenamento: 35000000000072", "Pulsazioni cardiofitness: 35000000000112"},
    };
    for (const auto& r : rows) {
        const double pulse = trainingPulse(46, restingPulse(r.typed));
        EXPECT_EQ(trainingPulseLine(Programme::Body, pulse), r.body);
        EXPECT_EQ(trainingPulseLine(Programme::Fit, pulse), r.fit);
        EXPECT_EQ(maxPulseLine(Programme::Body, maxPulse(46, restingPulse(r.typed))),
                  "Massimo circa 130 battiti cardiaci al minuto");
    }
}

TEST(FitnessPulses, TheLinesOfEachProgramme)
{
    EXPECT_EQ(trainingPulseLine(Programme::Body, 145), "Pulsazioni in allenamento: 105");
    EXPECT_EQ(trainingPulseLine(Programme::Fit, 145), "Pulsazioni cardiofitness: 145");
    EXPECT_EQ(maxPulseLine(Programme::Body, 151), "Massimo circa 151 battiti cardiaci al minuto");
    EXPECT_EQ(maxPulseLine(Programme::Fit, 151), "Massimo circa 181 battiti cardiaci al minuto");
    EXPECT_EQ(loadAdvice(Programme::Fit, Level::Amateur), "Allenamento senza pause con pesi leggeri");
    EXPECT_EQ(loadAdvice(Programme::Fit, Level::Expert), "Allenamento senza pause con pesi medio-leggeri");
    EXPECT_EQ(loadAdvice(Programme::Body, Level::Amateur), "Usare pesi medio-leggeri (al 30% delle possibilità)");
    EXPECT_EQ(loadAdvice(Programme::Body, Level::Expert), "Usare pesi medio-pesanti (al 50% delle possibilità)");
}

TEST(FitnessSummary, CodesAndTheRefillTheyGiveBack)
{
    struct Case {
        int perWeek;
        const char* boxes;
        Programme p;
        Level l;
        const char *training, *sessions;
    } const cases[] = {
        {5, "P", Programme::Body, Level::Expert, "5   Palestra", "Body Exp."},
        {2, "MB", Programme::Fit, Level::Amateur, "2   Man+Bil.", "Fit. Amat."},
        {4, "N", Programme::Fit, Level::Expert, "4   No attr.", "Fit. Exp."},
        {3, "M", Programme::Body, Level::Amateur, "3   Man.", "Body Amat."},
        {3, "B", Programme::Body, Level::Amateur, "3   Bil.", "Body Amat."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trainingCode(c.perWeek, boxes(c.boxes)), QString::fromLatin1(c.training));
        EXPECT_EQ(sessionsCode(c.p, c.l), QString::fromLatin1(c.sessions));
        const Refill r = refillFrom(QString::fromLatin1(c.training), QString::fromLatin1(c.sessions));
        EXPECT_EQ(r.perWeek, c.perWeek) << c.training;
        EXPECT_EQ(r.ticks, boxes(c.boxes)) << c.training;
        EXPECT_EQ(r.programme, c.p);
        EXPECT_EQ(r.level, c.l);
    }
    // Before any calculation nothing is selected.
    const Refill none = refillFrom("", "");
    EXPECT_FALSE(none.perWeek || none.programme || none.level);
    EXPECT_EQ(none.ticks, Equipment{});
}

TEST(FitnessDates, TheWizardsYearRange)
{
    EXPECT_FALSE(isWizardYear("1900"));
    EXPECT_TRUE(isWizardYear("1901"));
    EXPECT_TRUE(isWizardYear("2014"));
    EXPECT_FALSE(isWizardYear("2015"));
    EXPECT_FALSE(isWizardYear("12/05/1960")); // reads as 12
}

TEST(FitnessGlutes, SeventeenStepsAndACounterLeftHigherStartsAgain)
{
    const int expected[] = {0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 2, 0, 2, 0, 2, 0, 2, 0};
    Variant step; // empty
    for (int i = 0; i < 18; ++i) {
        step = nextGluteiStep(step);
        EXPECT_EQ(gluteiPicture(int(step.toLong())), expected[i]) << i;
    }
    EXPECT_EQ(step, 1); // the eighteenth step is the first again
    EXPECT_EQ(nextGluteiStep(Variant(39)), 1); // left by the introduction
}
