// The soul section's calculations: the growth score over every selection of
// the table and for the cases that show each rule, the letter code and its
// refill, the advice and chant choice, the exercise's steps.
#include "sections/soul_model.h"
#include <gtest/gtest.h>
#include <map>

using namespace vt::soul;

namespace {

// A selection from the options chosen (7 to 21) and the check boxes (1, 2).
Selection pick(std::initializer_list<int> options, std::initializer_list<int> checks = {})
{
    Selection s;
    for (int n : options) {
        if (n <= 11)
            s.frame4 = n - 6;
        else if (n <= 17)
            s.frame6 = n - 11;
        else if (n <= 19)
            s.frame7 = n - 17;
        else
            s.frame8 = n - 19;
    }
    for (int c : checks)
        (c == 1 ? s.check1 : s.check2) = true;
    return s;
}

template <class F>
void everySelection(F f)
{
    for (int a = 0; a <= 5; ++a)
        for (int c1 = 0; c1 <= 1; ++c1)
            for (int c2 = 0; c2 <= 1; ++c2)
                for (int b = 0; b <= 6; ++b)
                    for (int c = 0; c <= 2; ++c)
                        for (int d = 0; d <= 2; ++d)
                            f(Selection{a, c1 == 1, c2 == 1, b, c, d});
}

} // namespace

TEST(GrowthScore, CountsOverAllSelections)
{
    std::map<int, int> count;
    int total = 0, capped = 0;
    std::vector<Selection> sixes;
    everySelection([&](const Selection& s) {
        const Growth g = growthScore(s);
        ++count[g.score];
        ++total;
        capped += g.allGroups;
        if (g.score == 6)
            sixes.push_back(s);
        if (g.score == 5)
            EXPECT_TRUE(s.empty());
    });
    EXPECT_EQ(total, 1512);
    EXPECT_EQ(count, (std::map<int, int>{{5, 1}, {6, 8}, {7, 136}, {8, 426}, {9, 640}, {10, 301}}));
    EXPECT_EQ(capped, 5 * 6 * 2 * 2); // every group chosen
    // Each six is one choice alone.
    std::vector<Selection> alone;
    for (int n : {8, 9, 11, 12, 13, 16, 17, 20})
        alone.push_back(pick({n}));
    EXPECT_EQ(sixes.size(), alone.size());
    for (const Selection& s : alone)
        EXPECT_NE(std::find(sixes.begin(), sixes.end(), s), sixes.end());
}

TEST(GrowthScore, RulesInTheirOrder)
{
    struct Case {
        Selection s;
        int score;
        const char* code;
        bool allGroups;
    } const cases[] = {
        {{}, 5, "XXXXX", false},
        {pick({}, {1}), 8, "XXHXX", false},             // 6, then 8
        {pick({}, {1, 2}), 9, "XXWXX", false},          // 7, 8, 9
        {pick({20}), 6, "XXXXR", false},                 // the drawing alone stays at 6
        {pick({20}, {1}), 7, "XXHXR", false},            // 7, 8, then one down
        {pick({7, 14, 18, 21}, {1}), 9, "AFHNS", false}, // 10, lowered to 9 by the music, background, gymnastics rule
        {pick({10, 14, 19, 21}, {1}), 10, "DGHNS", false}, // lowered to 9, raised to 10 again
        {pick({10, 14, 19, 21}, {2}), 10, "DGINS", false},
        {pick({18, 21}), 7, "XFXXS", false},
        {pick({10}), 9, "DXXXX", false},
        {pick({8}), 6, "BXXXX", false},
        {pick({7}), 7, "AXXXX", false},
        {pick({15}), 7, "XXXOX", false},
        {pick({14}), 8, "XXXNX", false},
        {pick({7, 18, 12, 20}, {1, 2}), 9, "AFWLR", true}, // all six: 11, capped to 10, one down for the drawing
        {pick({9, 19, 13, 21}, {1, 2}), 10, "CGWMS", true},
        {pick({14, 21}, {1, 2}), 10, "XXWNS", false},  // 9 by rule 6, 10 by rule 7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Growth g = growthScore(c.s);
        EXPECT_EQ(g.score, c.score);
        EXPECT_EQ(g.allGroups, c.allGroups);
        EXPECT_EQ(growthCode(c.s), QString(c.code));
    }
}

TEST(GrowthScore, ACodeRefillsTheSelectionItCameFrom)
{
    everySelection([](const Selection& s) {
        Selection back;
        applyCode(growthCode(s), back);
        ASSERT_EQ(back, s) << growthCode(s).toStdString();
    });
}

TEST(GrowthScore, RefillSetsOnlyWhatTheCodeNames)
{
    // Choices made by hand stay where the code has X, and a ticked box stays beside the one named.
    Selection s = pick({8, 12, 20}, {2});
    applyCode("DXHXX", s);
    EXPECT_EQ(s, pick({10, 12, 20}, {1, 2}));
    // The first letter found counts, wherever it stands; lower case and unknown letters set nothing.
    Selection t;
    applyCode("zQSae", t);
    EXPECT_EQ(t, pick({17, 21}));
    Selection u;
    applyCode("", u);
    EXPECT_TRUE(u.empty());
}

TEST(GrowthScore, TheLastAdviceRowThatHoldsDecides)
{
    struct Case {
        Selection s;
        Advice row;
    } const cases[] = {
        {pick({}, {1, 2}), Advice::Good},
        {pick({8}), Advice::Culture},
        {pick({7}), Advice::Attention},
        {pick({}, {1}), Advice::Language},
        {pick({18}), Advice::Present7},
        {pick({19, 12}), Advice::Concentration7},
        {pick({18, 12}, {1}), Advice::Present8},
        {pick({19}, {2}), Advice::Concentration8},
        {pick({20}), Advice::BodyCare6},
        {pick({18, 21}), Advice::BodyCare7}, // after the attention row
        {pick({20}, {1}), Advice::Horizons},
    };
    for (const Case& c : cases) {
        const int score = growthScore(c.s).score;
        EXPECT_EQ(adviceRow(c.s, score), int(c.row)) << growthCode(c.s).toStdString();
    }
    EXPECT_EQ(adviceRow({}, 5), -1);
    // Every score from 6 to 10 has advice.
    everySelection([](const Selection& s) {
        if (!s.empty())
            ASSERT_GE(adviceRow(s, growthScore(s).score), 0);
    });
}

TEST(GrowthScore, ChantVariantByFrame)
{
    EXPECT_EQ(chantVariant(pick({7})), 0);
    EXPECT_EQ(chantVariant(pick({19})), 7);
    EXPECT_EQ(chantVariant(pick({21})), 8);
    EXPECT_EQ(chantVariant(pick({18, 20})), 8);
}

TEST(MentalExercise, StepsRunOneToEightAndUnknownValuesStartAtOne)
{
    EXPECT_EQ(nextExerciseStep(0), 1); // before the first tick
    for (int s = 1; s < 8; ++s)
        EXPECT_EQ(nextExerciseStep(s), s + 1);
    EXPECT_EQ(nextExerciseStep(8), 1);
    EXPECT_EQ(nextExerciseStep(-3), 1);
    EXPECT_EQ(nextExerciseStep(42), 1);
    const int pictures[] = {17, 18, 16, 20, 19, 21, 15, 14};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(exerciseStep(s).picture, pictures[s - 1]);
    EXPECT_EQ(exerciseStep(1).left, 0x80C0FFu);  // light orange
    EXPECT_EQ(exerciseStep(1).right, 0xFFFF00u); // cyan
    EXPECT_EQ(exerciseStep(8).right, 0xC00000u); // dark blue
}
