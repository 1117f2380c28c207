#pragma once
// The texts Qt draws itself (context menus, the print and file dialogs, the
// buttons of its boxes) in Italian, as the rest of the work.

namespace vt {

// Loads Qt's Italian catalogue into the application; false when it is not
// installed (the texts then stay as Qt writes them).
bool installQtItalian();

} // namespace vt
