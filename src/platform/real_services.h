#pragma once
#include <memory>
namespace vt {
// Installs the real services and the real timer scheduler (needs a QApplication).
void installRealPlatform();
// Off in tests: the window system's own events (close box, activation,
// maximise, drag) do not reach the forms; the test kit plays the user.
void setWindowSystemEvents(bool on);
// The real outside-program starter alone (it reads the program folder and
// the settings from the installed services).
std::shared_ptr<class Programs> makeRealPrograms();
// The real printer alone (printing to a PDF file needs no printer).
std::shared_ptr<class Printer> makeRealPrinter();
} // namespace vt
