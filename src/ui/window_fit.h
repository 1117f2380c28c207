#pragma once
// Where the window-fit chains put a window they make normal-sized: centred
// across the screen, its top a little above the middle by the window's own
// factor. Twips in, twips out; halves round to even, as twips assignments do.

namespace vt::ui {

struct Placement {
    int left = 0, top = 0;
    bool operator==(const Placement&) const = default;
};

// Top = screen height x factor / 2 - height / 2.45; Left = screen width / 2 - width / 2.
Placement fitPlacement(int screenWidth, int screenHeight, int width, int height, double topFactor);

} // namespace vt::ui
