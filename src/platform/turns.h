#pragma once
// The order in which the user and the program's timers chose windows and
// boxes: shared by the window base (form.cpp) and the timers' focus rule
// (timer_focus.cpp). Internal to the platform.
#include <cstdint>

namespace vt {
class Form;

namespace turns {
// Counts the windows shown or chosen, the timers started, the views shown
// and the user's events, in turn (FormWindow::turns_, Timer::startedAt).
inline std::uint64_t choices = 0;
// The ticks of windows' timers running now; the innermost one's window, the
// count of choices when it started counting, and the user's event it began in.
inline int timerTicks = 0;
inline Form* tickForm = nullptr;
inline std::uint64_t tickStart = 0;
inline std::uint64_t tickEvent = 0;
// The user's event running now, by the count of choices when it began.
inline std::uint64_t userEvent = 0;

// The event that what the program does now belongs to: inside a tick the one
// that started the timer; a step outside any handler is an event of its own.
std::uint64_t eventNow();
// Starts watching where the user puts the keys and which views he opens
// (timerFocusGivesWay reads them); once for the application.
void watchKeysPut();
} // namespace turns
} // namespace vt
