// Where the fit chains place a window they make normal-sized.
#include "ui/window_fit.h"
#include <gtest/gtest.h>

using vt::ui::fitPlacement;
using vt::ui::Placement;

TEST(WindowFit, PlacementCentresAcrossAndRaisesByTheFactor)
{
    struct Case {
        int screenWidth, screenHeight, width, height;
        double factor;
        Placement expected;
    };
    const Case cases[] = {
        // The control panel on a 1024 x 768 screen: 4665.6 - 3655.10 = 1010.49.
        {15360, 11520, 12000, 8955, 0.81, {1680, 1010}},
        // The start window: 4780.8 - 4081.63.
        {15360, 11520, 12000, 10000, 0.83, {1680, 699}},
        // An 800 x 600 screen, the window a little wider than it.
        {12000, 9000, 12100, 8800, 0.8, {-50, 8}},
        // Taller than the screen: the top goes above it.
        {12000, 9000, 12100, 11520, 0.795, {-50, -1125}},
        // Halves go to the even neighbour.
        {15361, 11520, 12000, 8955, 0.81, {1680, 1010}},
        {15363, 11520, 12000, 8955, 0.81, {1682, 1010}},
        {15360, 11520, 11999, 8955, 0.81, {1680, 1010}},
    };
    for (const Case& c : cases) {
        const Placement p = fitPlacement(c.screenWidth, c.screenHeight, c.width, c.height, c.factor);
        EXPECT_EQ(p.left, c.expected.left) << c.screenWidth << "x" << c.screenHeight << " " << c.width;
        EXPECT_EQ(p.top, c.expected.top) << c.screenWidth << "x" << c.screenHeight << " " << c.height;
    }
}
