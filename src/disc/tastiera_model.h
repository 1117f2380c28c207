#pragma once
// The on-screen keyboard's calculations: the 48 keys with their octave, pitch
// class, places in both layouts, menu entry and shortcut; the light colours;
// and whether a key answers the note on the staff. No widgets.
#include <QString>
#include <QtGlobal>
#include <array>

namespace vt::disc::board {

inline constexpr int KeyCount = 48;

// Pitch classes in the keyboard's own order: seven white keys, then five black.
enum Class { Do = 1, Re, Mi, Fa, Sol, La, Si, DoSharp, ReSharp, FaSharp, SolSharp, LaSharp };

int octaveOf(int key);    // 1 to 4
Class classOf(int key);   // key 1 to 48
bool isWhite(int key);

struct Place {
    int left, bigLeft, lightLeft, bigLightLeft;
    const char* shortcut;
};
const Place& placeOf(int key);

// The menu entry of a key: its name and caption ("Do", "Do diesis 2", ...).
QString menuName(int key);
QString menuCaption(int key);

struct LightColours {
    quint32 back, border;
};
LightColours lightOf(int key);

// The disc window's octave marker for a key's octave.
int markerLeft(int octave);

// The note-head places that make a key right, in order; 0 where there is none.
std::array<int, 2> positionsOf(int key);
int flatPositionOf(int key); // 0: the key answers no flat

// The answer check: the key pressed, the head's Top, the sharp flag ("Si")
// and whether the flat sign is shown.
bool isRight(int key, double top, bool sharp, bool flat);

} // namespace vt::disc::board
