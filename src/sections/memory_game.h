#pragma once
// The memory game's rules, without widgets: the ten cells and their rows,
// the draw, the cells in play by level, the hint captions, the elapsed
// seconds and the check with its result line.
#include "platform/variant.h"
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vt::sections::memory {

enum class Group { Terms, Numbers, Various };

// The ten cells in the order the check compares them (Text1 to Text10).
struct Cell {
    const char* label;
    const char* box;
    Group group;
};
inline constexpr int CellCount = 10;
inline constexpr int TableSize = 33;
extern const std::array<Cell, CellCount> cells;

// "Liv. 0" to "Liv. 3"; any other caption plays as level 2.
int levelOf(const QString& caption);
QString levelCaption(int level);

// One entry number from a fraction in [0, 1): 1 to n.
int pick(double fraction, int n);

// The draw: an entry of its table for every cell (1 to 33, by cell), and the layout order (1 to 4).
struct Draw {
    std::array<int, CellCount> entries{};
    int layout = 1;
};
// Draws the cells in the game's order (Label6, Label7, Label15, Label16,
// Label17, Label12, Label18, Label8, Label13, Label21), then the layout.
Draw draw(const std::function<double()>& next);

using Tops = std::array<int, CellCount>;
// The rows of the full board by layout order; none outside 1 to 4.
std::optional<Tops> layoutTops(int layout);
// The reshuffle's repeated step: as layoutTops, but its order 4 has its own "Termini:" rows.
std::optional<Tops> reshuffleTops(int layout);
// Every cell at home: layout order 1.
Tops homeTops();

// The cells in play and the Top the draw gives each: three at level 0, six
// at level 1 (by layout order), all ten at their layout rows at levels 2 and 3.
struct InPlay {
    int cell;
    int top;
};
std::vector<InPlay> inPlay(int level, int layout);
bool isInPlay(int level, int layout, int cell);

// The captions the item labels show while no game is under way. Level 1
// has one "Numeri:" variant for a level change and one for the board reset.
std::array<QString, CellCount> hints(int level, bool forReset);

// Whole seconds from "Via" to Stop, 1 to 59.
int elapsedSeconds(Date start, Date stop);

// A cell's answer against its item: words without regard to case, numbers exactly; nothing trimmed.
bool answerIsRight(Group group, const QString& answer, const QString& item);

struct Check {
    std::array<bool, CellCount> right{};
    int counter = 1;       // 1 + the wrong cells of the ten
    int numberCounter = 1; // 1 + the wrong "Numeri:" cells
};
Check check(const std::array<QString, CellCount>& answers, const std::array<QString, CellCount>& items);

// The result line for a check at a level with a score, and whether it
// declares the game void (every cell in play wrong: the score becomes 0).
struct Result {
    QString line;
    quint32 color;
    bool invalid;
};
Result result(int level, int counter, int score);
// The numbers advice comes when the only two wrong cells are two numbers.
bool numbersAdviceDue(const Check& c);

} // namespace vt::sections::memory
