#pragma once
namespace vt {
// Installs the real services and the real timer scheduler (needs a QApplication).
void installRealPlatform();
// Off in tests: the window system's own events (close box, activation,
// maximise, drag) do not reach the forms; the test kit plays the user.
void setWindowSystemEvents(bool on);
} // namespace vt
