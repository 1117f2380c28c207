#include "window_fit.h"
#include "platform/values.h"

namespace vt::ui {

Placement fitPlacement(int screenWidth, int screenHeight, int width, int height, double topFactor)
{
    Placement p;
    p.top = int(roundHalfEven(screenHeight * topFactor / 2 - height / 2.45));
    p.left = int(roundHalfEven(screenWidth / 2.0 - width / 2.0));
    return p;
}

} // namespace vt::ui
