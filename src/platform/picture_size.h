#pragma once
// Reading a picture's size from its head, shared by the program and the
// build step that tables the sizes of the pictures built into it.
#include <QSize>
#include <span>

class QIODevice;

namespace vt {

// The size an SVG declares on its root element (width and height, else the
// view box), read without building the document; empty when it declares none
// or is no SVG. Only peeks at the device when the common head reads plainly.
QSize svgDeclaredSize(QIODevice& svg);

// A picture built into the program and its size, as its head declares it.
struct PictureSize {
    const char16_t* path; // ":/pictures/..."
    int width;
    int height;
};
// Every built-in picture whose head declares its size, sorted by path
// (made at build time from the pictures themselves).
std::span<const PictureSize> builtInPictureSizes();

} // namespace vt
