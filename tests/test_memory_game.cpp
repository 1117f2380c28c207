// The memory game's rules: the draw from a fixed sequence, the rows of the
// layouts and of the reduced boards, the hint captions, the elapsed seconds,
// the check of each kind of cell and the result line at every level.
#include "sections/memory_game.h"
#include <gtest/gtest.h>
#include <deque>
#include <set>

using namespace vt;
using namespace vt::sections::memory;

namespace {

// Builds a moment from a day count, so seconds are divided by the 86400 in a day. Near this base a
// double steps by a little under a microsecond of time, so at(25) minus at(10) need not be exactly
// 15 seconds.
Date at(double seconds) { return Date{46372.5 + seconds / 86400.0}; }

// Fills the cells from the front in list order. A shorter list leaves the remaining cells empty,
// while a longer one would write past the array, because the index is not checked.
std::array<QString, CellCount> texts(std::initializer_list<const char*> l)
{
    std::array<QString, CellCount> out;
    size_t i = 0;
    for (const char* t : l)
        out[i++] = QString::fromUtf8(t);
    return out;
}

// The right answers in the check's order: cells 0 to 2 are terms, 3 to 5 numbers and 6 to 9
// various.
const std::array<QString, CellCount> Items =
    texts({"Pippo", "Mattone", "Luna", "71", "23", "11", "Viola", "Mela", "Viviza", "Rapido"});

} // namespace

TEST(MemoryDraw, TakesTheCellsInTheGamesOrderThenTheLayout)
{
    // Eleven fractions in the order of the draw: Label6, Label7, Label15,
    // Label16, Label17, Label12, Label18, Label8, Label13, Label21, layout.
    std::deque<double> fractions = {0.0, 1.0 / 33, 2.0 / 33, 0.5, 0.999999, 0.1, 0.2, 0.3, 0.4, 0.6, 0.74};
    // The generator hands out one fraction per call, so the order of the calls alone decides which
    // cell gets which entry. For example 0.5 is the fourth call, for Label16, and gives 0.5 * 33 =
    // 16.5, hence entry 17.
    const Draw d = draw([&] {
        const double f = fractions.front();
        fractions.pop_front();
        return f;
    });
    // An empty queue proves that the draw asked for all eleven fractions. A missing call would
    // shift nothing in the queue's favour but leave one behind here.
    EXPECT_TRUE(fractions.empty());
    // By cell in the check's order: Label6, Label12, Label13, Label7, Label15, Label16, Label8, Label17, Label18, Label21.
    const std::array<int, CellCount> expected = {1, 4, 14, 2, 3, 17, 10, 33, 7, 20};
    EXPECT_EQ(d.entries, expected);
    // The last fraction picks among four layouts: 0.74 * 4 = 2.96, hence the third.
    EXPECT_EQ(d.layout, 3);
}

TEST(MemoryDraw, EveryFractionGivesAnEntryFromOneTo33)
{
    // An entry is one more than the whole part of fraction times count, so zero gives the first
    // entry.
    EXPECT_EQ(pick(0.0, 33), 1);
    EXPECT_EQ(pick(0.99999999, 33), 33);
    EXPECT_EQ(pick(1.0, 33), 33); // never 34, even from a generator at its very edge
    EXPECT_EQ(pick(0.0, 4), 1);
    // A fraction exactly on a boundary belongs to the upper entry: 0.75 * 4 = 3, hence 4.
    EXPECT_EQ(pick(0.75, 4), 4);
    std::set<int> seen;
    // The even steps put about a hundred fractions on each entry. Thirty-three different integers
    // with 1 as the lowest and 33 as the highest leave room for no gap.
    for (int i = 0; i < 3300; ++i)
        seen.insert(pick(i / 3300.0, 33));
    EXPECT_EQ(seen.size(), 33u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 33);
}

TEST(MemoryLayout, RowsOfTheFourOrdersAndOfTheReshuffle)
{
    // One row per order, one column per cell, in the same cell order as the answers. Orders count
    // from 1, so order n is at index n - 1.
    const std::array<Tops, 4> rows = {{
        {480, 1080, 1680, 480, 1080, 1680, 380, 900, 1400, 1900},
        {1680, 480, 1080, 1680, 480, 1080, 900, 380, 1900, 1400},
        {1080, 1680, 480, 1080, 1680, 480, 1900, 1400, 900, 380},
        {1080, 480, 1680, 480, 1680, 1080, 1400, 1900, 380, 900},
    }};
    for (int order = 1; order <= 4; ++order) {
        SCOPED_TRACE(order);
        // The function returns an optional, and an empty one compares unequal to any row, so a
        // missing layout fails here without being dereferenced.
        EXPECT_EQ(layoutTops(order), rows[size_t(order - 1)]);
        // Every frame keeps one cell on each of its rows.
        std::multiset<int> terms, numbers, various;
        for (int c = 0; c < CellCount; ++c)
            (c < 3 ? terms : c < 6 ? numbers : various).insert(rows[size_t(order - 1)][size_t(c)]);
        EXPECT_EQ(terms, (std::multiset<int>{480, 1080, 1680}));
        EXPECT_EQ(numbers, (std::multiset<int>{480, 1080, 1680}));
        EXPECT_EQ(various, (std::multiset<int>{380, 900, 1400, 1900}));
    }
    EXPECT_EQ(homeTops(), rows[0]);
    for (int order : {1, 2, 3})
        EXPECT_EQ(reshuffleTops(order), rows[size_t(order - 1)]);
    // Order 4 is the one where the reshuffle differs from the layout, and only in the terms: 480,
    // 1680, 1080 here against 1080, 480, 1680 there.
    EXPECT_EQ(reshuffleTops(4), (Tops{480, 1680, 1080, 480, 1680, 1080, 1400, 1900, 380, 900}));
    // Orders run from 1 to 4, and the values just outside on both sides must give an empty
    // optional.
    for (int outside : {0, 5, -1}) {
        EXPECT_FALSE(layoutTops(outside));
        EXPECT_FALSE(reshuffleTops(outside));
    }
}

TEST(MemoryLayout, CellsInPlayByLevelAndOrder)
{
    // The cells are listed in the order the function returns them, which is not ascending
    // everywhere: level 1 with order 4 gives cell 2 before cell 1.
    struct Case {
        int level, order;
        std::vector<std::pair<int, int>> cells; // cell, top
    } const cases[] = {
        {0, 1, {{1, 1080}, {4, 1080}, {7, 1100}}},
        {0, 2, {{0, 1080}, {3, 1080}, {6, 1100}}},
        {0, 3, {{2, 1080}, {5, 1080}, {9, 1100}}},
        {0, 4, {{1, 1080}, {5, 1080}, {8, 1100}}},
        {1, 1, {{0, 580}, {2, 1580}, {3, 580}, {5, 1580}, {6, 620}, {8, 1560}}},
        {1, 2, {{1, 580}, {2, 1580}, {4, 580}, {5, 1580}, {6, 620}, {9, 1560}}},
        {1, 3, {{0, 580}, {1, 1580}, {4, 580}, {5, 1580}, {6, 620}, {7, 1560}}},
        {1, 4, {{2, 580}, {1, 1580}, {4, 580}, {5, 1580}, {6, 620}, {7, 1560}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " order " << c.order);
        std::vector<std::pair<int, int>> got;
        for (const InPlay& p : inPlay(c.level, c.order))
            got.emplace_back(p.cell, p.top);
        // Comparing the vectors checks the cells, their tops, their number and their order at
        // once.
        EXPECT_EQ(got, c.cells);
        // One cell or two in each frame.
        for (int cell = 0; cell < CellCount; ++cell)
            EXPECT_EQ(isInPlay(c.level, c.order, cell),
                      std::any_of(c.cells.begin(), c.cells.end(), [cell](auto p) { return p.first == cell; }));
    }
    for (int level : {2, 3})
        for (int order = 1; order <= 4; ++order) {
            const std::vector<InPlay> all = inPlay(level, order);
            // Stops the test before the loop below indexes a list that is too short. At these
            // levels the index in the list is the cell itself.
            ASSERT_EQ(all.size(), 10u);
            for (int c = 0; c < CellCount; ++c)
                EXPECT_EQ(all[size_t(c)].top, (*layoutTops(order))[size_t(c)]);
        }
}

TEST(MemoryLevels, CaptionsAndHints)
{
    EXPECT_EQ(levelOf("Liv. 0"), 0);
    EXPECT_EQ(levelOf("Liv. 1"), 1);
    EXPECT_EQ(levelOf("Liv. 3"), 3);
    // Only an exact caption counts: another case, a missing blank, an unknown number or an empty
    // text all fall back to level 2.
    for (const char* other : {"Liv. 2", "", "liv. 3", "Liv. 4", "Liv.3"})
        EXPECT_EQ(levelOf(other), 2) << other;
    // The captions with words sit at cells 1, 4 and 7, the middle of each group, and the count in
    // them follows the level: one of each here.
    EXPECT_EQ(hints(0, false), texts({"...", "1 parola", "...", "...", "1 numero", "...", "...", "1 termine", "...", "..."}));
    EXPECT_EQ(hints(1, false), texts({"..........", "2 parole", "...", "..........", "2 numeri", "...", "...",
                                      "2 termini", "..........", "..."}));
    // The board reset writes the other "Numeri:" variant.
    EXPECT_EQ(hints(1, true), texts({"..........", "2 parole", "...", "...", "2 numeri", "..........", "...",
                                     "2 termini", "..........", "..."}));
    // At levels 2 and 3 the reset flag makes no difference, so one set of captions serves all four
    // calls below.
    const auto full = texts({".............", "3 parole", ".............", "..........", "3 numeri", "..........",
                             ".............", "4 termini", ".............", "............."});
    for (bool reset : {false, true}) {
        EXPECT_EQ(hints(2, reset), full);
        EXPECT_EQ(hints(3, reset), full);
    }
}

TEST(MemorySeconds, TheRealTimeFromViaToStop)
{
    struct Case {
        double start, stop;
        int seconds;
    } const cases[] = {
        {10, 25, 15},
        {50, 65, 15},     // across the minute
        {30, 30.6, 1},    // within the first second
        {0, 59, 59},
        {10.9, 70.3, 59}, // the second of the minute is the same at both ends: still 59, not 1
        {10, 69.5, 59},   // the time-out's moment
        {3599, 3609, 10}, // across the hour
        {20, 10, 1},      // a clock set back: never less than 1
        {0, 600, 59},     // never more than the game's minute
    };
    // The expected values stay within 1 and 59. A difference such as 59.4 drops to 59, yet a whole
    // 15 must survive the tiny rounding that the day count brings in.
    for (const Case& c : cases)
        EXPECT_EQ(elapsedSeconds(at(c.start), at(c.stop)), c.seconds) << c.start << " -> " << c.stop;
}

TEST(MemoryCheck, WordsWithoutRegardToCaseNumbersExactly)
{
    // Words ignore case, accented letters included, but not blanks. Numbers are compared as text
    // and not by value, so "071" and "71.0" are wrong for "71", and an empty answer does not pass
    // for "0".
    struct Case {
        Group group;
        const char *answer, *item;
        bool right;
    } const cases[] = {
        {Group::Various, "mela", "Mela", true},
        {Group::Various, "MELA", "Mela", true},
        {Group::Various, "mela ", "Mela", false},
        {Group::Terms, " Luna", "Luna", false},
        {Group::Terms, "", "Luna", false},
        {Group::Terms, "dignità", "Dignità", true},
        {Group::Terms, "DIGNITÀ", "Dignità", true},
        {Group::Numbers, "71", "71", true},
        {Group::Numbers, "071", "71", false},
        {Group::Numbers, " 71", "71", false},
        {Group::Numbers, "71.0", "71", false},
        {Group::Numbers, "", "0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerIsRight(c.group, c.answer, c.item), c.right) << c.answer << " / " << c.item;
}

TEST(MemoryCheck, CountsTheWrongCellsAndTheWrongNumbers)
{
    // Both counters start at 1, not 0. With cells 0, 2, 4 and 7 wrong, the counter is 1 + 4 = 5,
    // and the number counter is 1 + 1 = 2, since only cell 4 is a number.
    struct Case {
        std::array<QString, CellCount> answers;
        int counter, numberCounter;
        std::vector<int> wrong;
    } const cases[] = {
        {texts({"pippo", "MATTONE", "luna", "71", "23", "11", "viola", "mela", "viviza", "rapido"}), 1, 1, {}},
        {texts({"pippo", "mattone", "luna", "71", "23", "11", "viola", "mela", "viviza", "rapid"}), 2, 1, {9}},
        {texts({"pippo", "mattone", "luna", "17", "23", "011", "viola", "mela", "viviza", "rapido"}), 3, 3, {3, 5}},
        {texts({"", "mattone", "", "71", "", "11", "viola", "", "viviza", "rapido"}), 5, 2, {0, 2, 4, 7}},
        {texts({"", "", "", "", "", "", "", "", "", ""}), 11, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        const Check r = check(c.answers, Items);
        EXPECT_EQ(r.counter, c.counter);
        EXPECT_EQ(r.numberCounter, c.numberCounter);
        // Checks every cell both ways: a cell is right exactly when it is absent from the list of
        // wrong ones.
        for (int cell = 0; cell < CellCount; ++cell)
            EXPECT_EQ(r.right[size_t(cell)],
                      std::find(c.wrong.begin(), c.wrong.end(), cell) == c.wrong.end()) << cell;
    }
}

TEST(MemoryCheck, TheResultLineAtEveryLevel)
{
    // The colours hold red in the lowest byte, so they must not be read as the usual RRGGBB.
    const quint32 DarkRed = 0x000080, Red = 0x0000E0;
    struct Case {
        int level, counter, score;
        const char* line;
        quint32 color;
        bool invalid;
    } const cases[] = {
        // Ten cells in play.
        {2, 1, 15, "Tempo impiegato 15 Secondi", DarkRed, false},
        {3, 1, 59, "Tempo impiegato 59 Secondi", DarkRed, false},
        {2, 2, 15, "Hai fatto un errore in 15 Sec.", Red, false},
        {2, 3, 7, "Hai fatto 2 errori in  7 Sec.", Red, false},
        {3, 10, 30, "Hai fatto 9 errori in  30 Sec.", Red, false},
        {2, 11, 30, "Esercizio non valido", Red, true},
        // Six cells in play: four out of play always count as wrong.
        {1, 5, 12, "Hai fatto 0 errori in  12 Sec.", Red, false},
        {1, 6, 12, "Hai fatto un errore in 12 Sec.", Red, false},
        {1, 8, 12, "Hai fatto 3 errori in  12 Sec.", Red, false},
        {1, 10, 12, "Hai fatto 5 errori in  12 Sec.", Red, false},
        {1, 11, 12, "Esercizio non valido", Red, true},
        // Three cells in play: seven out of play.
        {0, 8, 4, "Hai fatto 0 errori in  4 Sec.", Red, false},
        {0, 9, 4, "Hai fatto un errore in 4 Sec.", Red, false},
        {0, 10, 4, "Hai fatto 2 errori in  4 Sec.", Red, false},
        {0, 11, 4, "Esercizio non valido", Red, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The errors in the line are the counter less 1 and less the cells out of play: level 1
        // with counter 8 gives 8 - 1 - 4 = 3. Counter 11 means that all ten cells are wrong, which
        // makes the exercise invalid at every level.
        const Result r = result(c.level, c.counter, c.score);
        EXPECT_EQ(r.line, QString::fromUtf8(c.line));
        EXPECT_EQ(r.color, c.color);
        EXPECT_EQ(r.invalid, c.invalid);
    }
}

TEST(MemoryCheck, TheNumbersAdviceComesWhenTheOnlyTwoErrorsAreNumbers)
{
    // Runs the real check first, so the advice is tested on counters as the game produces them.
    auto due = [](std::initializer_list<const char*> answers) {
        return numbersAdviceDue(check(texts(answers), Items));
    };
    // Two wrong numbers and nothing else bring both counters to 3, the one case that gives the
    // advice.
    EXPECT_TRUE(due({"pippo", "mattone", "luna", "17", "32", "11", "viola", "mela", "viviza", "rapido"}));
    EXPECT_FALSE(due({"pippo", "mattone", "luna", "17", "23", "11", "viola", "mela", "viviza", "rapido"}));
    EXPECT_FALSE(due({"pippo", "mattone", "luna", "17", "32", "11", "viola", "mela", "viviza", "rapid"}));
    // Two errors again, but in words: the counter is 3 while the number counter stays at 1.
    EXPECT_FALSE(due({"pippo", "mattone", "lun", "71", "23", "11", "viola", "mel", "viviza", "rapido"}));
    // Three wrong numbers bring both counters to 4, so equal counters alone are not enough.
    EXPECT_FALSE(due({"pippo", "mattone", "luna", "17", "32", "1", "viola", "mela", "viviza", "rapido"}));
}
