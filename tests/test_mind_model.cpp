// The mind section's stress table: the group scores, the nine advice rules and
// the three formulas by their thresholds, the rejected tables and the letter
// code that fills the table in again.
#include "sections/mind_model.h"
#include <gtest/gtest.h>
#include <set>

using namespace vt::sections::mind;
using Outcome = Evaluation::Outcome;

TEST(StressTable, TwentyItemsInFiveGroupsLetteredAToVWithoutJAndK)
{
    // Collecting the letters in table order means the comparison below fails on a swapped pair as
    // well as on a missing or doubled letter.
    QString letters;
    std::set<QString> controls;
    for (const Item& i : items()) {
        letters += QLatin1Char(i.letter);
        controls.insert(QString::fromLatin1(i.control));
        // The group number of an item is also its index into groups(), so reordering the groups
        // without renumbering the items breaks this lookup.
        EXPECT_NE(QString::fromLatin1(groups()[size_t(i.group)].letters).indexOf(QLatin1Char(i.letter)), -1)
            << i.letter;
    }
    EXPECT_EQ(letters, "ABCDEFGHILMNOPQRSTUV");
    // A set drops duplicates, so a size of 20 proves that no two items share a control name.
    EXPECT_EQ(controls.size(), 20u);
    int all = 0;
    for (const Group& g : groups())
        all += g.score;
    // One tick in each group reaches the limit exactly: 20 + 100 + 55 + 35 + 45 = 255. Changing
    // one group score means changing OutOfNorm with it.
    EXPECT_EQ(all, OutOfNorm);
    // A letter outside the table gives a null pointer, so a caller must test the result before
    // reading the item.
    EXPECT_EQ(itemOf('J'), nullptr);
    EXPECT_STREQ(itemOf('P')->caption, "Dormire poco o male");
}

TEST(StressTable, EvaluationOfTables)
{
    // The ticks may come in any order, but the code comes out in letter order: "TE" gives "ET".
    // Scores add up by group, so "AITP" is 20 + 55 + 45 + 35 = 155. The 10 of an empty table with
    // hints skipped is no base for the others: "A" alone scores 20, not 30.
    struct Case {
        const char* ticked;
        bool skipHints;
        Outcome outcome;
        int score, advice, formula;
        bool card;
        const char* code;
    } const cases[] = {
        // Empty tables.
        {"", false, Outcome::Forgotten, 0, 0, 0, false, ""},
        {"", true, Outcome::Accepted, 10, 1, 3, false, ""},
        // Single groups.
        {"A", false, Outcome::Accepted, 20, 1, 3, false, "A"},
        {"N", false, Outcome::Accepted, 35, 1, 3, false, "N"},
        {"T", false, Outcome::Accepted, 45, 9, 3, false, "T"}, // rule 9 replaces rule 2
        {"S", false, Outcome::Accepted, 45, 2, 3, false, "S"},
        {"U", false, Outcome::Accepted, 45, 3, 3, false, "U"},
        {"L", false, Outcome::Accepted, 55, 3, 3, false, "L"},
        {"I", false, Outcome::Accepted, 55, 2, 3, false, "I"},
        {"F", false, Outcome::Accepted, 100, 5, 2, false, "F"},
        {"E", false, Outcome::Accepted, 100, 9, 2, false, "E"},
        {"G", false, Outcome::Accepted, 100, 7, 2, true, "G"},
        {"H", false, Outcome::Accepted, 100, 5, 2, false, "H"},
        // Two groups and more.
        {"AT", false, Outcome::Accepted, 65, 2, 1, false, "AT"},
        {"LA", false, Outcome::Accepted, 75, 3, 1, false, "AL"},
        {"AE", false, Outcome::Accepted, 120, 6, 2, false, "AE"},
        {"AG", false, Outcome::Accepted, 120, 8, 2, true, "AG"},
        {"FN", false, Outcome::Accepted, 135, 5, 2, false, "FN"}, // 135 is not above 135
        {"HS", false, Outcome::Accepted, 145, 5, 2, true, "HS"},
        {"TE", false, Outcome::Accepted, 145, 6, 2, true, "ET"},
        {"AITP", false, Outcome::Accepted, 155, 4, 2, true, "AIPT"},
        {"AGLP", false, Outcome::Accepted, 210, 8, 2, true, "AGLP"},
        {"EMOU", false, Outcome::Accepted, 235, 6, 2, true, "EMOU"},
        {"AGM", false, Outcome::Accepted, 175, 8, 2, true, "AGM"},
        {"DT", false, Outcome::Accepted, 65, 2, 1, false, "DT"},
        {"CPT", false, Outcome::Accepted, 100, 2, 2, false, "CPT"},
        // Every group: out of norm, whatever SkipHints says.
        {"AEIPS", false, Outcome::Rejected, 255, 0, 0, false, "AEIPS"},
        {"DHMRV", true, Outcome::Rejected, 255, 0, 0, false, "DHMRV"},
    };
    for (const Case& c : cases) {
        // The trace names the failing row, since the checks below report just a value and not the
        // letters it came from.
        SCOPED_TRACE(std::string(c.ticked) + (c.skipHints ? " skipping hints" : ""));
        const Evaluation e = evaluate(QString::fromLatin1(c.ticked), c.skipHints);
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.score, c.score);
        EXPECT_EQ(e.advice, c.advice);
        EXPECT_EQ(e.formula, c.formula);
        EXPECT_EQ(e.positiveCard, c.card);
        EXPECT_EQ(e.code, QString::fromLatin1(c.code));
    }
}

TEST(StressTable, EachAdviceRuleAtItsThreshold)
{
    // Score and letters are passed separately, so a threshold can be tried with pairs that no real
    // table yields: T alone is worth 45, yet it is tried here at 40. The letters shift the result
    // at one score: at 90 no letter gives 5, T gives 2 and E gives 9.
    struct Case {
        int score;
        const char* ticked;
        int advice;
    } const cases[] = {
        {40, "", 1},   {44, "", 1},   {45, "", 2},    {40, "T", 9},
        {45, "E", 9},  {45, "G", 7},  {45, "U", 3},   {44, "U", 1},  {45, "L", 3},  {44, "L", 1},
        {135, "", 5},  {136, "", 5},  {136, "T", 4},  {89, "", 2},   {90, "", 5},   {90, "T", 2},
        {89, "E", 9},  {110, "E", 6}, {109, "E", 9},  {90, "E", 9},  {140, "E", 6}, {59, "T", 9},
        {60, "T", 2},  {100, "G", 7}, {110, "G", 7},  {111, "G", 8}, {140, "GT", 8}, {136, "U", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adviceFor(c.score, QString::fromLatin1(c.ticked)), c.advice) << c.score << " " << c.ticked;
}

TEST(StressTable, FormulaByScore)
{
    // The pairs sit on both sides of each change: 55 is the last score for formula 3, 56 to 75
    // take formula 1, and 76 upwards takes formula 2.
    const std::pair<int, int> cases[] = {{10, 3}, {55, 3}, {56, 1}, {75, 1}, {76, 2}, {255, 2}};
    for (const auto& [score, formula] : cases)
        EXPECT_EQ(formulaFor(score), formula) << score;
}

TEST(StressTable, RefillTakesTheFirstLetterOfEachGroupThatTheCodeHolds)
{
    // The result follows the order of the groups and not that of the code, so "PA" gives "AP".
    // Matching is case-sensitive: "ap" ticks nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},           {"AP", "AP"},       {"AGLP", "AGLP"},   {"PA", "AP"},
        {"BA", "A"}, // one a group: A is tried before B
        {"xyz", ""},        {"ap", ""},         {"VUTS", "S"},      {"EFGH", "E"},
    };
    for (const auto& [code, ticked] : cases)
        EXPECT_EQ(refill(QString::fromLatin1(code)), QString::fromLatin1(ticked)) << code;
}
