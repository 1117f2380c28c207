/*
 * Draws a question from random fractions and works out what it shows and sounds, from one fixed
 * table of staff places and one of key colours. drawQuestion gives a row number and an accidental,
 * noteOf turns them into a note, and the ledger functions turn the note's codes into lines.
 * Results depend on the arguments and the fractions alone.
 */
#include "note_questions.h"
#include <cmath>

namespace vt::disc::notes {

using namespace keys;

namespace {

constexpr Key N = KeyCount;

// Row numbers start at 1 and follow no order of pitch or height. Some notes have two places: Mi 3
// is row 2 at 4920 and row 17 at 5220. Where a flat is given, its sign stands 100 above the head's
// Top, as 4400 for 4500.
constexpr std::array<Row, RowCount> Table = {{
    {4860, Fa, 0, 0, FaSharp, N, 0},        // 1 Fa 3
    {4920, Mi, 0, 0, N, N, 0},              // 2 Mi 3
    {4380, Sol, 0, 0, SolSharp, N, 0},      // 3 Sol 4
    {4440, Fa, 0, 0, FaSharp, N, 0},        // 4 Fa 4
    {4500, Mi, 0, 0, N, ReSharp, 4400},     // 5 Mi 4
    {4560, Re, 0, 0, ReSharp, N, 0},        // 6 Re 4
    {4620, Do, 0, 0, DoSharp, N, 0},        // 7 Do 4
    {4680, Si, 0, 0, N, N, 0},              // 8 Si 3
    {4740, La, 0, 0, LaSharp, SolSharp, 4640}, // 9 La 3
    {4800, Sol, 0, 0, SolSharp, N, 0},      // 10 Sol 3
    {4260, Si, 1, 0, N, N, 0},              // 11 Si 4
    {4320, La, 1, 0, LaSharp, N, 0},        // 12 La 4
    {4980, Re, 0, 0, ReSharp, N, 0},        // 13 Re 3
    {5040, Do, 2, 0, DoSharp, N, 0},        // 14 Do 3
    {5100, Si, 2, 0, N, N, 0},              // 15 Si 2
    {5160, La, 2, 5, LaSharp, N, 0},        // 16 La 2
    {5220, Mi, 4, 7, N, N, 0},              // 17 Mi 3
    {6060, Mi, 3, 0, N, N, 0},              // 18 Mi 1
    {5280, Re, 4, 0, ReSharp, N, 0},        // 19 Re 3
    {5340, Do, 4, 0, DoSharp, N, 0},        // 20 Do 3
    {5400, Si, 0, 0, N, N, 0},              // 21 Si 2
    {5460, La, 0, 0, LaSharp, N, 0},        // 22 La 2
    {5520, Sol, 0, 0, SolSharp, FaSharp, 5420}, // 23 Sol 2
    {5580, Fa, 0, 0, FaSharp, N, 0},        // 24 Fa 2
    {5640, Mi, 0, 0, N, ReSharp, 5540},     // 25 Mi 2
    {5700, Re, 0, 0, ReSharp, N, 0},        // 26 Re 2
    {5760, Do, 0, 0, DoSharp, N, 0},        // 27 Do 2
    {5820, Si, 0, 0, N, N, 0},              // 28 Si 1
    {5880, La, 0, 0, LaSharp, SolSharp, 5780}, // 29 La 1
    {5940, Sol, 0, 0, SolSharp, N, 0},      // 30 Sol 1
    {6000, Fa, 0, 0, FaSharp, N, 0},        // 31 Fa 1
    {6120, Re, 3, 0, ReSharp, N, 0},        // 32 Re 1
    {6180, Do, 3, 6, DoSharp, N, 0},        // 33 Do 1
}};

// Fill and border of the twelve keys; the head at level 0 and the lights use them.
constexpr std::array<Colours, KeyCount> Palette = {{
    {0xFF, 0xFF},         // Do
    {0x8080FF, 0x8080FF}, // Do#
    {0x80FF, 0x80FF},     // Re
    {0xC0E0FF, 0xA0D0FF}, // Re#
    {0xFFFF, 0xE0E0},     // Mi
    {0xC0FFC0, 0xFF00},   // Fa
    {0xFF00, 0xFF00},     // Fa#
    {0xC000, 0xC000},     // Sol
    {0x8000, 0x8000},     // Sol#
    {0xC0C000, 0xC0C000}, // La
    {0x808000, 0x808000}, // La#
    {0xC00000, 0x800000}, // Si
}};

} // namespace

const std::array<Row, RowCount>& rows() { return Table; }

// Table.at throws std::out_of_range outside 1 to 33; row 0 wraps to a huge index and is refused as
// well.
const Row& row(int n) { return Table.at(size_t(n - 1)); }

bool hasLedger(int n)
{
    const Row& r = row(n);
    return r.low != 0 || r.high != 0;
}

Colours colours(Key k) { return Palette.at(size_t(k)); }

int drawOf(double fraction, int n)
{
    // With n = 33, a fraction of 0 gives 1, 0.5 gives floor(17.5) = 17 and 0.999 gives 33.
    const int d = int(std::floor(fraction * n + 1));
    return d < 1 ? 1 : d > n ? n : d; // a double never quite reaching 1 stays in range
}

Draw drawQuestion(int level, const std::function<double()>& next)
{
    Draw d;
    if (level == 0 || level == 1) {
        // Eleven of the 33 rows have ledger lines and are drawn again. Each rejected row also uses
        // up an accidental fraction, and next must vary: a constant 0.5 gives row 17 every time
        // and the loop would not end.
        do {
            d.row = drawOf(next(), RowCount);
            d.accidental = drawOf(next(), 3);
        } while (hasLedger(d.row));
        return d;
    }
    if (level == 4)
        d.duration = drawOf(next(), RowCount);
    d.row = drawOf(next(), RowCount);
    d.accidental = drawOf(next(), 3);
    return d;
}

Note noteOf(int rowNumber, int accidental, int level)
{
    const Row& r = row(rowNumber);
    Note n;
    n.top = r.top;
    n.low = r.low;
    n.high = r.high;
    n.coloured = r.low == 0 && r.high == 0;
    n.colour = colours(r.key);
    n.sounds.push_back(r.key);
    // Row 3 with accidental 1 sounds Sol, then SolSharp, and takes the sharp's colour. Row 2 has
    // no sharp and stays a plain Mi. The KeyCount test also keeps colours from being asked for a
    // key outside the palette.
    if (accidental == 1 && r.sharp != KeyCount) {
        if (n.coloured)
            n.colour = colours(r.sharp);
        n.sounds.push_back(r.sharp);
        n.sharp = true;
    }
    if (accidental == 2 && level == 4 && r.flat != KeyCount) {
        n.sounds.push_back(r.flat);
        n.flatTop = r.flatTop;
    }
    return n;
}

Ledgers byCode(int low, int high)
{
    Ledgers l;
    l.line27 = low == 1, l.line26 = low == 2, l.line28 = low == 3, l.line29 = low == 4;
    l.line11 = high == 5, l.line23 = high == 6, l.line14 = high == 7;
    return l;
}

// The four lines behind codes 3, 4, 6 and 7, the same codes needsBass tests.
Ledgers bassGroup()
{
    Ledgers l;
    l.line14 = l.line23 = l.line28 = l.line29 = true;
    return l;
}

Ledgers trebleGroup()
{
    Ledgers l;
    l.line11 = l.line26 = l.line27 = true;
    return l;
}

bool needsBass(int low, int high) { return low == 3 || low == 4 || high == 6 || high == 7; }
bool needsTreble(int low, int high) { return low == 1 || low == 2 || high == 5; }

} // namespace vt::disc::notes
