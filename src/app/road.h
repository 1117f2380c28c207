#pragma once
// A road scripted through the real program, for the tests that run the built
// program as a child process. The variable VITALORA_ROAD holds steps
// separated by ";", each taken from the event loop 300 ms after the one
// before, as the user takes it:
//   click Window.Control    a click on the control
//   dblclick Window.Control a double click on it
//   pick Window.menuItem    the menu item picked
//   close Window            the window's close box
//   type Window.Control text  the text typed into the control, key by key
//   key Window.Control code   one key (13 is Enter) pressed in the control
//   wait                    writes "road: wait" on the standard output and
//                           goes on at the next line on the standard input
//   next N                  right after a step: the step that follows comes
//                           N ms after it instead of 300
// Three steps only tell, on the standard output, and the next step follows at
// once: "print Window.Control" writes "road: Window.Control = " and the
// caption or text (line breaks as \r and \n, a backslash doubled); "focus"
// writes "road: focus ", the control that has the keys, "(hidden)" when it
// does not show, and what it holds; or the active window's name, or "none";
// "pointer" writes "road: pointer = " and what the program shows over all its
// windows: "hourglass", "arrow" (none of its own), or the shape's number.
// The steps tick on the program's own timers, so none is taken while a
// message box is open: the road goes on once it is answered. A step that
// finds its window not loaded or its control missing ends the program at
// once with exit code 3 and says why on the error output. Without the
// variable the program runs as ever.
#include <QString>

namespace vt::app {

void followRoad(const QString& road);

} // namespace vt::app
