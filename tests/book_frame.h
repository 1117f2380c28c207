#pragma once
// The room a book page's painted text leaves inside the frame that the page's
// background draws round it, measured on the pixels of the page surface.
#include <QColor>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace vt::test {

// The frame's line runs down the whole height of the text, which the
// softened edges of its letters never do; where the frame runs beyond the
// page's edge, the edge bounds the text. Rows `top` to `bottom` are the text's.
inline void expectTextClearOfFrame(const QImage& page, int top, int bottom, int margin)
{
    const QImage img = page.convertToFormat(QImage::Format_RGB32);
    auto frameish = [](QColor c) {
        return std::abs(c.red() - 0xe4) + std::abs(c.green() - 0xd8) + std::abs(c.blue() - 0xc0) < 40;
    };
    auto ink = [](QColor c) {
        return std::max({c.red(), c.green(), c.blue()}) < 150 && std::abs(c.red() - c.blue()) < 40;
    };
    auto frameColumn = [&](int x) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            n += frameish(img.pixelColor(x, y));
        return n * 10 >= (bottom - top + 1) * 9;
    };
    int frameLeft = -1, frameRight = img.width();
    for (int x = 0; x < 30; ++x)
        if (frameColumn(x))
            frameLeft = x;
    for (int x = img.width() - 1; x >= img.width() - 30; --x)
        if (frameColumn(x))
            frameRight = x;
    ASSERT_GE(frameLeft, 0) << "no frame on the left";
    int left = img.width(), right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (ink(img.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0) << "no text painted";
    EXPECT_GE(left - frameLeft - 1, margin) << "text at x " << left << ", frame at " << frameLeft;
    EXPECT_GE(frameRight - right - 1, margin) << "text to x " << right << ", frame or edge at " << frameRight;
}

} // namespace vt::test
