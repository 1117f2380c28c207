#pragma once
// Pictures: a resource (":/pictures/...") or a file path; empty = none. SVG
// and the raster formats alike. Rendered pictures are kept, so a repaint
// costs a copy; a window's first paint draws what is ready and the rest
// follows from the event loop at once, so a window shows without waiting
// for every picture.
#include <QByteArray>
#include <QCursor>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;
class QWidget;

namespace vt {

// A picture by the name the design gives: a bare name resolves against the
// current folder. Throws Failure when the file is missing or no picture.
QString loadPicture(const QString& name);
// A picture held in memory from its bytes (a record's picture, any format a
// file may have): the name to show it by; empty when the bytes are no picture.
// Only the latest few are held; an image showing one keeps its bytes.
QString pictureFromData(const QByteArray& bytes);
// The picture's own size in pixels (empty when it is no picture).
QSize pictureSizePx(const QString& picture);
// The same, read from the picture itself every time: a built-in picture's
// size otherwise comes from a table made when the program was built.
QSize readPictureSize(const QString& picture);
// Paints the picture into r: stretched to r, or at its own size from r's top left.
// With a widget, a picture not rendered yet is rendered from the event loop
// and the widget repainted; without one it is rendered here.
void paintPicture(QPainter& p, const QString& picture, const QRect& r, bool stretch, QWidget* widget = nullptr);
// The bytes of a picture pictureFromData named; empty for any other name.
QByteArray heldPictureData(const QString& name);
// Holds the bytes under their name again, after the memory let them go.
void holdPictureData(const QString& name, const QByteArray& bytes);
// A mouse pointer drawn from a picture.
QCursor pictureCursor(const QString& picture);
// Whether the pointer drawn from this picture is ready (made already).
bool pictureCursorReady(const QString& picture);
// Work a window's first frame goes without (its icon, pointers drawn from
// pictures): done from the event loop once the next frame is drawn, at once
// when the owner's window shows already; dropped with its owner.
void afterFrame(QWidget* owner, std::function<void()> job);

} // namespace vt
