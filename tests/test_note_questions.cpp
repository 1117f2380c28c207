// The note-reading questions: the note table, the draws per level and what a
// drawn row puts on the staff and sounds.
#include "disc/note_questions.h"
#include <gtest/gtest.h>
#include <deque>
#include <set>

using namespace vt::disc;
using namespace vt::disc::notes;
using keys::Key;

namespace {

// Fractions handed out in order, as the scripted random numbers are.
struct Script {
    // Must hold at least as many fractions as the code under test draws: front() on an empty deque
    // is undefined behaviour.
    std::deque<double> left;
    int taken = 0;
    // The returned function captures this, so it uses up this object's own queue and count. The
    // Script must therefore outlive it and stay where it is; a test can then read taken
    // afterwards.
    std::function<double()> source()
    {
        return [this] {
            ++taken;
            const double f = left.front();
            left.pop_front();
            return f;
        };
    }
};

// The fraction that draws n of 1..m.
double pick(int n, int m) { return (n - 0.5) / m; }

} // namespace

TEST(NoteQuestions, TheTablesPlacesLedgersAndSigns)
{
    struct Case {
        int row, top;
        Key key;
        // Ledger codes, 0 for none. Row 16 has 2 and 5, the pair the ledger test passes to byCode.
        int low, high;
        // KeyCount stands for "no sharp".
        Key sharp;
    };
    const Case cases[] = {
        {1, 4860, keys::Fa, 0, 0, keys::FaSharp},   {3, 4380, keys::Sol, 0, 0, keys::SolSharp},
        {8, 4680, keys::Si, 0, 0, keys::KeyCount},  {11, 4260, keys::Si, 1, 0, keys::KeyCount},
        {16, 5160, keys::La, 2, 5, keys::LaSharp},  {17, 5220, keys::Mi, 4, 7, keys::KeyCount},
        {18, 6060, keys::Mi, 3, 0, keys::KeyCount}, {20, 5340, keys::Do, 4, 0, keys::DoSharp},
        {33, 6180, keys::Do, 3, 6, keys::DoSharp},
    };
    for (const Case& c : cases) {
        const Row& r = row(c.row);
        EXPECT_EQ(r.top, c.top) << c.row;
        EXPECT_EQ(r.key, c.key) << c.row;
        EXPECT_EQ(r.low, c.low) << c.row;
        EXPECT_EQ(r.high, c.high) << c.row;
        EXPECT_EQ(r.sharp, c.sharp) << c.row;
    }
    std::set<int> ledgered;
    for (int n = 1; n <= RowCount; ++n)
        if (hasLedger(n))
            ledgered.insert(n);
    // Agrees with the codes above: rows 1, 3 and 8 have 0 for both and are absent.
    EXPECT_EQ(ledgered, (std::set<int>{11, 12, 14, 15, 16, 17, 18, 19, 20, 32, 33}));
    // Mi and Si rows have no sharp.
    for (int n : {2, 5, 8, 11, 15, 17, 18, 21, 25, 28})
        EXPECT_EQ(row(n).sharp, keys::KeyCount) << n;
    // Rows count from 1, so 0 is as much out of range as 34.
    EXPECT_THROW(row(0), std::out_of_range);
    EXPECT_THROW(row(34), std::out_of_range);
}

TEST(NoteQuestions, DrawOfMapsFractionsOntoOneToN)
{
    EXPECT_EQ(drawOf(0.0, 33), 1);
    EXPECT_EQ(drawOf(0.999999, 33), 33);
    // A fraction on a boundary belongs to the upper number: 2/33 of 33 is 2, which gives 3. pick()
    // aims at the middle of each step, so rounding cannot move a scripted draw to its neighbour.
    EXPECT_EQ(drawOf(2.0 / 33, 33), 3);
    EXPECT_EQ(drawOf(0.5, 3), 2);
}

TEST(NoteQuestions, LowLevelsDrawAgainUntilARowWithoutLedgerLines)
{
    for (int level : {0, 1}) {
        // Three rounds of row then accidental. Rows 11 and 33 have ledger lines and are refused,
        // row 3 is kept, so all six fractions are used and none goes to a duration.
        Script s{{pick(11, 33), pick(1, 3), pick(33, 33), pick(2, 3), pick(3, 33), pick(1, 3)}};
        const Draw d = drawQuestion(level, s.source());
        EXPECT_EQ(d.row, 3);
        EXPECT_EQ(d.accidental, 1); // drawn again with the row
        EXPECT_EQ(d.duration, 0);
        EXPECT_EQ(s.taken, 6);
    }
    // The other levels take the first row, and level 4 draws the duration first.
    Script high{{pick(11, 33), pick(2, 3)}};
    EXPECT_EQ(drawQuestion(3, high.source()).row, 11);
    // The order is duration, row, accidental. Row 12 has ledger lines and is kept all the same.
    Script four{{pick(2, 33), pick(12, 33), pick(3, 3)}};
    const Draw d = drawQuestion(4, four.source());
    EXPECT_EQ(d.duration, 2);
    EXPECT_EQ(d.row, 12);
    EXPECT_EQ(d.accidental, 3);
}

TEST(NoteQuestions, SharpsColourAndSoundTheBlackKeyAfterTheNatural)
{
    const Note sol = noteOf(3, 1, 0);
    EXPECT_EQ(sol.top, 4380);
    // Order matters: the natural first, then its black key.
    EXPECT_EQ(sol.sounds, (std::vector<Key>{keys::Sol, keys::SolSharp}));
    EXPECT_TRUE(sol.sharp);
    EXPECT_TRUE(sol.coloured);
    EXPECT_EQ(sol.colour.fill, 0x8000u);
    EXPECT_EQ(sol.colour.border, 0x8000u);

    const Note re = noteOf(6, 1, 0);
    EXPECT_EQ(re.colour.fill, 0xC0E0FFu);
    EXPECT_EQ(re.colour.border, 0xA0D0FFu);

    const Note mi = noteOf(2, 1, 0); // no Mi sharp: the natural stays
    EXPECT_FALSE(mi.sharp);
    EXPECT_EQ(mi.sounds, std::vector<Key>{keys::Mi});
    EXPECT_EQ(mi.colour.fill, 0xFFFFu);
    EXPECT_EQ(mi.colour.border, 0xE0E0u);

    const Note la2 = noteOf(16, 1, 2); // ledger rows keep the head's colours
    EXPECT_FALSE(la2.coloured);
    EXPECT_TRUE(la2.sharp);
    EXPECT_EQ(la2.low, 2);
    EXPECT_EQ(la2.high, 5);
}

TEST(NoteQuestions, FlatsOnlyOnTheirFiveRowsAndOnlyAtLevelFour)
{
    struct Case {
        // Where the flat sign stands; 0 when the note has none.
        int row, flatTop;
        // A flat is heard as the sharp of the note below: Mi flat on row 5 sounds ReSharp.
        Key heard;
    };
    const Case flats[] = {{5, 4400, keys::ReSharp}, {9, 4640, keys::SolSharp}, {23, 5420, keys::FaSharp},
                          {25, 5540, keys::ReSharp}, {29, 5780, keys::SolSharp}};
    for (const Case& c : flats) {
        // Accidental 2 asks for the flat, as 1 asks for the sharp.
        const Note n = noteOf(c.row, 2, 4);
        EXPECT_EQ(n.flatTop, c.flatTop) << c.row;
        // The sign's top is 100 less than the head's: 4400 on row 5, whose head is at 4500.
        EXPECT_EQ(n.flatTop, n.top - 100) << c.row;
        EXPECT_EQ(n.sounds.back(), c.heard) << c.row;
        EXPECT_EQ(n.sounds.size(), 2u) << c.row;
        EXPECT_FALSE(n.sharp) << c.row;
        EXPECT_EQ(n.colour.fill, colours(row(c.row).key).fill) << c.row; // a flat changes no colour
        EXPECT_EQ(noteOf(c.row, 2, 3).flatTop, 0) << c.row;
    }
    int flatRows = 0;
    // Each row with a flat adds 1, so a flat on a sixth row would fail the count.
    for (int n = 1; n <= RowCount; ++n)
        flatRows += noteOf(n, 2, 4).flatTop != 0;
    EXPECT_EQ(flatRows, 5);
}

TEST(NoteQuestions, LedgerLinesByCodeAndByStaff)
{
    Ledgers twoFive;
    // Code 2 and code 5 together give these two lines and no other.
    twoFive.line26 = twoFive.line11 = true;
    EXPECT_EQ(byCode(2, 5), twoFive);
    EXPECT_EQ(byCode(0, 0), Ledgers{});
    // Either code can call for the bass: 4 as the low one, 7 as the high one, with the other 0.
    EXPECT_TRUE(needsBass(3, 6));
    EXPECT_TRUE(needsBass(4, 0));
    EXPECT_TRUE(needsBass(0, 7));
    EXPECT_FALSE(needsBass(2, 5));
    EXPECT_TRUE(needsTreble(2, 5));
    EXPECT_TRUE(needsTreble(1, 0));
    EXPECT_FALSE(needsTreble(0, 0));
    EXPECT_TRUE(bassGroup().line14 && bassGroup().line23 && bassGroup().line28 && bassGroup().line29);
    // line11 comes with the pair (2, 5), which needs the treble and not the bass.
    EXPECT_FALSE(bassGroup().line11);
}
