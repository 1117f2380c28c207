/*
 * Holds the rules of the memory game as functions of their arguments, with no state kept between
 * calls. A game starts with draw, whose layout number and the level then go to inPlay for the
 * cells and rows to show; after Stop, elapsedSeconds, check and result turn times and answers into
 * the closing line. What ties them together is the cell index 0 to 9, which addresses the cell
 * table, the drawn entries, the rows, the hints and the answers alike.
 */
#include "memory_game.h"
#include <algorithm>
#include <cmath>

namespace vt::sections::memory {

// The position in this table is the cell number used everywhere else: 0 to 2 are Terms, 3 to 5
// Numbers, 6 to 9 Various. The index tables below rely on it, so moving a line here means
// renumbering DrawOrder, Layouts, Reduced and hints.
const std::array<Cell, CellCount> cells = {{
    {"Label6", "Text1", Group::Terms},
    {"Label12", "Text2", Group::Terms},
    {"Label13", "Text3", Group::Terms},
    {"Label7", "Text4", Group::Numbers},
    {"Label15", "Text5", Group::Numbers},
    {"Label16", "Text6", Group::Numbers},
    {"Label8", "Text7", Group::Various},
    {"Label17", "Text8", Group::Various},
    {"Label18", "Text9", Group::Various},
    {"Label21", "Text10", Group::Various},
}};

namespace {

// Label6, Label7, Label15, Label16, Label17, Label12, Label18, Label8, Label13, Label21.
constexpr std::array<int, CellCount> DrawOrder = {0, 3, 4, 5, 7, 1, 8, 6, 2, 9};

// Each line is one layout, indexed by cell. Within a line, every group uses each of its rows once
// (480, 1080, 1680 for the groups of three; 380, 900, 1400, 1900 for the last), so no two cells of
// a group overlap.
constexpr std::array<Tops, 4> Layouts = {{
    {480, 1080, 1680, 480, 1080, 1680, 380, 900, 1400, 1900},
    {1680, 480, 1080, 1680, 480, 1080, 900, 380, 1900, 1400},
    {1080, 1680, 480, 1080, 1680, 480, 1900, 1400, 900, 380},
    {1080, 480, 1680, 480, 1680, 1080, 1400, 1900, 380, 900},
}};

// The reduced boards: by level 0 and 1, then by layout order.
const std::vector<InPlay> Reduced[2][4] = {
    {
        {{1, 1080}, {4, 1080}, {7, 1100}},
        {{0, 1080}, {3, 1080}, {6, 1100}},
        {{2, 1080}, {5, 1080}, {9, 1100}},
        {{1, 1080}, {5, 1080}, {8, 1100}},
    },
    {
        {{0, 580}, {2, 1580}, {3, 580}, {5, 1580}, {6, 620}, {8, 1560}},
        {{1, 580}, {2, 1580}, {4, 580}, {5, 1580}, {6, 620}, {9, 1560}},
        {{0, 580}, {1, 1580}, {4, 580}, {5, 1580}, {6, 620}, {7, 1560}},
        {{2, 580}, {1, 1580}, {4, 580}, {5, 1580}, {6, 620}, {7, 1560}},
    },
};

} // namespace

int levelOf(const QString& caption)
{
    // Level 2 is not tried because it is also the fallback: "Liv. 2" and an unknown caption both
    // end there.
    for (int level : {0, 1, 3})
        if (caption == levelCaption(level))
            return level;
    return 2;
}

QString levelCaption(int level) { return QStringLiteral("Liv. %1").arg(level); }

// With n = 33, a fraction of 0.5 gives floor(16.5) + 1 = 17. The clamp catches a fraction of
// exactly 1, which would otherwise give 34, past the table's end.
int pick(double fraction, int n) { return std::clamp(int(std::floor(fraction * n)) + 1, 1, n); }

Draw draw(const std::function<double()>& next)
{
    Draw d;
    // Takes eleven values from `next`, ten for the cells and the last for the layout. The order of
    // the calls decides which cell gets which value, so a repeatable sequence gives the same board
    // only while this order stands.
    for (int cell : DrawOrder)
        d.entries[size_t(cell)] = pick(next(), TableSize);
    d.layout = pick(next(), 4);
    return d;
}

std::optional<Tops> layoutTops(int layout)
{
    if (layout < 1 || layout > 4)
        return std::nullopt;
    return Layouts[size_t(layout - 1)];
}

std::optional<Tops> reshuffleTops(int layout)
{
    // Order 4 places the first three cells at 480, 1680, 1080 here instead of 1080, 480, 1680; its
    // other seven rows are unchanged.
    std::optional<Tops> t = layoutTops(layout);
    if (t && layout == 4) {
        (*t)[0] = 480;
        (*t)[1] = 1680;
        (*t)[2] = 1080;
    }
    return t;
}

Tops homeTops() { return Layouts[0]; }

std::vector<InPlay> inPlay(int level, int layout)
{
    // Unlike layoutTops, an order outside 1 to 4 is not refused but pulled to the nearest valid
    // one, so 0 plays as 1 and 9 as 4, and the table index below stays in range.
    const int order = std::clamp(layout, 1, 4);
    if (level == 0 || level == 1)
        return Reduced[level][order - 1];
    std::vector<InPlay> all;
    const Tops tops = Layouts[size_t(order - 1)];
    for (int c = 0; c < CellCount; ++c)
        all.push_back({c, tops[size_t(c)]});
    return all;
}

bool isInPlay(int level, int layout, int cell)
{
    const std::vector<InPlay> p = inPlay(level, layout);
    return std::any_of(p.begin(), p.end(), [cell](const InPlay& i) { return i.cell == cell; });
}

// Cells 1, 4 and 7 carry the counts, the rest only dots. `forReset` matters at level 1 alone,
// where it swaps the short and long dots of cells 3 and 5.
std::array<QString, CellCount> hints(int level, bool forReset)
{
    const QString d13 = QStringLiteral("............."), d10 = QStringLiteral(".........."),
                  d3 = QStringLiteral("...");
    switch (level) {
    case 0:
        return {d3, QStringLiteral("1 parola"), d3, d3, QStringLiteral("1 numero"), d3,
                d3, QStringLiteral("1 termine"), d3, d3};
    case 1:
        return {d10, QStringLiteral("2 parole"), d3, forReset ? d3 : d10, QStringLiteral("2 numeri"),
                forReset ? d10 : d3, d3, QStringLiteral("2 termini"), d10, d3};
    default:
        return {d13, QStringLiteral("3 parole"), d13, d10, QStringLiteral("3 numeri"), d10,
                d13, QStringLiteral("4 termini"), d13, d13};
    }
}

int elapsedSeconds(Date start, Date stop)
{
    // Through whole milliseconds, so that a day's fraction does not round a second away.
    const long long ms = std::llround((stop.serial - start.serial) * 86400000.0);
    // Whole seconds are cut, not rounded, then limited: 400 ms counts as 1, 2900 ms as 2, and 75
    // seconds as 59. A stop before the start also gives 1.
    return int(std::clamp(ms / 1000, 1LL, 59LL));
}

bool answerIsRight(Group group, const QString& answer, const QString& item)
{
    if (group == Group::Numbers)
        return answer == item;
    return answer.toLower() == item.toLower();
}

// Compares all ten cells whatever the level, so a cell out of play whose answer differs from its
// item counts as wrong too. result relies on this when it subtracts the idle cells.
Check check(const std::array<QString, CellCount>& answers, const std::array<QString, CellCount>& items)
{
    Check c;
    for (int i = 0; i < CellCount; ++i) {
        const Group g = cells[size_t(i)].group;
        c.right[size_t(i)] = answerIsRight(g, answers[size_t(i)], items[size_t(i)]);
        if (!c.right[size_t(i)]) {
            ++c.counter;
            if (g == Group::Numbers)
                ++c.numberCounter;
        }
    }
    return c;
}

Result result(int level, int counter, int score)
{
    const QString n = QString::number(score);
    // `one` is the counter value that means a single error at the level. At level 0 seven cells
    // are idle, so the counter stands at 1 + 7 = 8 before any error and at 9 for one; at level 1,
    // with four idle, the values are 5 and 6.
    auto errors = [&](int wrong, int one) {
        return counter == one ? QStringLiteral("Hai fatto un errore in ") + n + QStringLiteral(" Sec.")
                              : QStringLiteral("Hai fatto %1 errori in  ").arg(wrong) + n + QStringLiteral(" Sec.");
    };
    Result r{QStringLiteral("Tempo impiegato ") + n + QStringLiteral(" Secondi"), 0x000080, false};
    if (counter != 1) {
        r.color = 0x0000E0;
        r.line = errors(counter - 1, 2);
    }
    if (level == 0)
        r.line = errors(counter - 8, 9);
    if (level == 1)
        r.line = errors(counter - 5, 6);
    // Tested last so that it replaces any line set above: 11 is 1 + 10, every cell wrong,
    // whichever level was played.
    if (counter == 11) {
        r.line = QStringLiteral("Esercizio non valido");
        r.invalid = true;
    }
    return r;
}

// Both counters start at 1: below 4 means at most two wrong cells, above 2 at least two wrong
// numbers. Together they leave just the case 3 and 3.
bool numbersAdviceDue(const Check& c) { return c.counter < 4 && c.numberCounter > 2; }

} // namespace vt::sections::memory
