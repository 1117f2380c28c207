#pragma once
// Where the contents window stands, from the screen's size and the flags
// the windowed mode and the backdrop leave. Twips.
#include <QPoint>

namespace vt::encyclopedia {

struct PlacementFlags {
    bool windowed = false;     // windows open normal-sized
    bool backdropWide = false; // the backdrop laid out for a window wider than 17000
    bool backdropWider = false; // ... wider than 19000
};

// The window's Left and Top: each flag that holds replaces what an earlier
// one gave, the widest backdrop last; with none, Left 6100 and Top 0.
QPoint contentsPlacement(int screenWidth, int screenHeight, int width, int height, PlacementFlags flags);

} // namespace vt::encyclopedia
