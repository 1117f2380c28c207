#pragma once
// What the modules loaded on first use offer. Sound, printing and drawing
// SVG pictures live there so that the program links none of their libraries:
// the sound stack alone pulls in some twenty, and loading them would slow
// every start (no SVG is drawn before the first frame).
#include <QString>

class QByteArray;
class QFont;
class QImage;
class QPainter;
class QRectF;
class QSize;
class QUrl;

namespace vt {

class SqlDatabase;

// Plays one sound at a time; a new sound cuts the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QUrl& source) = 0;
    virtual void stop() {}
};

// Plays one recording at a time; a new one cuts the last.
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void play(const QUrl& source) = 0;
    virtual void stop() = 0;
    // Milliseconds played; -1 unless it is playing (or still opening) the recording.
    virtual long long positionMs() = 0;
    // Whether the player gave up on the recording started last.
    virtual bool failed() = 0;
};

} // namespace vt

extern "C" {
// vitalora_audio: null when the machine lacks what the player is made of.
using MakeAudioPlayer = vt::AudioPlayer* (*)();
vt::AudioPlayer* vitalora_make_audio_player();
// vitalora_sound
using MakeSoundPlayer = vt::SoundPlayer* (*)();
vt::SoundPlayer* vitalora_make_sound_player();
// vitalora_print: the text on the default printer, or to a PDF file when a
// path is given; false when nothing could be printed. With `wholeLines`, a
// page in columns whose lines are never wrapped (Printer::printLines). Every
// page keeps margins of at least 15 mm.
using PrintText = bool (*)(const QString& text, const QFont& font, const QString& pdfPath, bool wholeLines);
bool vitalora_print_text(const QString& text, const QFont& font, const QString& pdfPath, bool wholeLines);
// A picture fitted to one page, likewise.
using PrintPicture = bool (*)(const QImage& page, const QString& pdfPath);
bool vitalora_print_picture(const QImage& page, const QString& pdfPath);
// The print dialog over a printer the module keeps: false when cancelled;
// accepted, the next print of text or picture without a path goes there.
using PrintDialog = bool (*)();
bool vitalora_print_dialog();
// Whether the machine has a default printer.
using HasPrinter = bool (*)();
bool vitalora_has_printer();
// vitalora_sql: the SQLite file at the path under the connection name, read
// only when asked; never null, not open when it could not be (see sql.h).
using OpenSqlDatabase = vt::SqlDatabase* (*)(const QString& connection, const QString& path, bool readOnly);
vt::SqlDatabase* vitalora_open_sql_database(const QString& connection, const QString& path, bool readOnly);
// vitalora_svg: an SVG picture drawn into `target` of the painter, read from
// `bytes` when given (a picture held in memory), else from the file at
// `path`; nothing is drawn when it is no SVG.
using RenderSvg = void (*)(const QString& path, const QByteArray* bytes, QPainter& painter, const QRectF& target);
void vitalora_render_svg(const QString& path, const QByteArray* bytes, QPainter& painter, const QRectF& target);
// Its size as the whole document gives it, for a picture whose root declares
// none; empty when it is no SVG.
using SvgDefaultSize = QSize (*)(const QString& path, const QByteArray* bytes);
QSize vitalora_svg_default_size(const QString& path, const QByteArray* bytes);
}
