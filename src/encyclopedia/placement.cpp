#include "placement.h"
#include "platform/values.h"

namespace vt::encyclopedia {

QPoint contentsPlacement(int screenWidth, int screenHeight, int width, int height, PlacementFlags flags)
{
    const double sw = screenWidth, sh = screenHeight, w = width, h = height;
    double left = 6100, top = 0;
    if (flags.windowed) {
        top = sh * 0.85 / 2 - h / 2.3;
        left = sw / 1.002 - w;
    }
    if (flags.backdropWide) {
        top = sh * 0.98 / 3 - h / 2.3;
        left = sw / 1.002 - w;
    }
    if (flags.backdropWider) {
        top = sh * 1.135 / 2 - h / 2.1;
        left = sw - w;
    }
    return {int(roundHalfEven(left)), int(roundHalfEven(top))};
}

} // namespace vt::encyclopedia
