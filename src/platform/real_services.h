#pragma once
#include <QString>
#include <functional>
#include <memory>
class QInputDialog;
class QMessageBox;
class QWidget;
namespace vt {
// Installs the real services and the real timer scheduler (needs a QApplication).
void installRealPlatform();
// Off in tests: the window system's own events (close box, activation,
// maximise, drag) do not reach the forms; the test kit plays the user.
void setWindowSystemEvents(bool on);
// The real outside-program starter alone (it reads the program folder and
// the settings from the installed services).
std::shared_ptr<class Programs> makeRealPrograms();
// The real printer alone: the default printer, or, on a machine without one,
// a new PDF file in the user's documents folder, named in a box. Tests give
// whether there is a printer and the documents folder.
std::shared_ptr<class Printer> makeRealPrinter(std::function<bool()> hasPrinter = {},
                                               std::function<QString()> documents = {});
// The real player of the disc's recordings alone.
std::shared_ptr<class Audio> makeRealAudio();
// A box's text as the box shows it: line breaks as LF, a question or
// exclamation mark written after a blank kept on the line of its word, and
// a day and its month ("31 Marzo") kept on one line.
QString boxShownText(const QString& text);
// The width a window needs to show its whole title in the window manager's
// title bar: the title in the title-bar font, and room for the bar's icon,
// buttons and margins (at least TitleBarButtonsPx). Every box is that wide.
constexpr int TitleBarButtonsPx = 130;
int titleBarWidthPx(const QString& title);
// The real input box, ready to run: its prompt wraps at the box's own width,
// so a long prompt makes the box taller, never wider than PromptWidthPx.
constexpr int PromptWidthPx = 380;
std::unique_ptr<QInputDialog> makeInputDialog(const QString& prompt, const QString& title, const QString& def,
                                              QWidget* parent = nullptr);
// The real message box, ready to run, for a text, a design code (icon,
// buttons, default button) and a title; each button holds its answer in its
// "answer" property. It is as wide as its longest line up to
// MessageLineWidthPx, so such a line is never broken. A box with Annulla
// gives Annulla to Esc, to its close button and to the window manager's
// close request, an OK box OK; a Yes/No box and an Abort/Retry/Ignore box
// have no close button and take none of these.
constexpr int MessageLineWidthPx = 640;
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, int code, const QString& title,
                                            QWidget* parent = nullptr);
// What a message box answered (OK, Cancel, Yes ...).
int messageBoxAnswer(const QMessageBox& box);
// The window a box stands over the middle of: a shown window whose unsaved
// input is being asked about (Form::settlingInput); else the innermost shown
// window whose handler or timer tick is running (Form::running); else the
// active window the window system names (`active`); while it names none, as
// right after a box has closed, the program's window that has the focus,
// else one of its windows on the screen; null when none shows.
QWidget* boxOwner(QWidget* active);
} // namespace vt
