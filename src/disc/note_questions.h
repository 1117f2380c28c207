#pragma once
// The note-reading exercise's questions: the 33 staff places a note can be
// asked at, with the key that sounds it, its ledger lines, sharp and flat
// and its colours; the draw of a new question for a level; and what a drawn
// question puts on the staff. No widgets: the disc window applies the result.
#include "disc/keyboard_model.h"
#include <QtGlobal>
#include <array>
#include <functional>
#include <vector>

namespace vt::disc::notes {

// One place of the note table. Ledger codes: 1 Line27, 2 Line26, 3 Line28,
// 4 Line29 (low); 5 Line11, 6 Line23, 7 Line14 (high); 0 none.
struct Row {
    int top;
    keys::Key key;
    int low, high;
    keys::Key sharp;   // KeyCount: none
    keys::Key flat;    // KeyCount: none; the black key below, sounded at level 4
    int flatTop;       // the flat sign's Top
};
inline constexpr int RowCount = 33;
const std::array<Row, RowCount>& rows();
const Row& row(int n); // 1 to 33
// Rows with ledger lines never come up at levels 0 and 1.
bool hasLedger(int n);

// The colours of a pitch class (fill and border, blue-green-red).
struct Colours {
    quint32 fill, border;
};
Colours colours(keys::Key k);

// The draws of a new question; 0 where a level draws nothing of that kind.
struct Draw {
    int duration = 0;   // level 4: 1 to 33, of which 1 to 3 are the duration figures
    int row = 0;        // 1 to 33
    int accidental = 0; // 1 sharp, 2 flat at level 4, 3 natural
};
// The whole number 1..n a fraction in [0, 1) stands for.
int drawOf(double fraction, int n);
// A new question at `level` (0 to 6, -1 for an unknown caption), the fractions
// taken from `next` in the draw order.
Draw drawQuestion(int level, const std::function<double()>& next);

// What the row of a draw shows and sounds.
struct Note {
    int top = 0;
    std::vector<keys::Key> sounds; // in order: the last one is heard
    int low = 0, high = 0;         // ledger codes, 0 = leave as stored
    bool coloured = false;         // rows without ledger lines colour the head
    Colours colour{};
    bool sharp = false;
    int flatTop = 0;               // 0: no flat sign
};
Note noteOf(int row, int accidental, int level);

// The ledger lines to show for the stored codes: by code at levels 2 to 4,
// by staff group at level 6.
struct Ledgers {
    bool line27 = false, line26 = false, line28 = false, line29 = false, line11 = false, line23 = false,
         line14 = false;
    bool operator==(const Ledgers&) const = default;
};
Ledgers byCode(int low, int high);
Ledgers bassGroup();
Ledgers trebleGroup();
bool needsBass(int low, int high);
bool needsTreble(int low, int high);

} // namespace vt::disc::notes
