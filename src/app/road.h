#pragma once
// A road scripted through the real program, for the tests that run the built
// program as a child process. The variable VITALORA_ROAD holds steps
// separated by ";", each taken from the event loop 300 ms after the one
// before, as the user takes it:
//   click Window.Control    a click on the control
//   pick Window.menuItem    the menu item picked
//   close Window            the window's close box
//   type Window.Control text  the text typed into the control, key by key
//   key Window.Control code   one key (13 is Enter) pressed in the control
// The steps tick on the program's own timers, so none is taken while a
// message box is open. A step that finds its window not loaded or its control
// missing ends the program at once with exit code 3 and says why on the error
// output. Without the variable the program runs as ever.
#include <QString>

namespace vt::app {

void followRoad(const QString& road);

} // namespace vt::app
