#pragma once
// The edits a data grid holds until they are stored belong to that grid.
// The commands that start a window anew ask first about the edits waiting on
// the grids of the cards and of the archive, whichever window holds them:
// every question names the grid's window, Yes stores what that grid shows,
// No gives its edits up there, and a grid settled so asks nothing more.
// Either way the grid's window then shows the records as stored, in every
// view of it, so that nothing it saves later writes an older copy back.
#include <QString>
#include <functional>

namespace vt {
class Form;
struct Failure;
}
namespace vt::data {
class DataGrid;
}

namespace vt::app {

// A grid the other windows' commands ask about. `windowName` is how the
// question names its window (unset: as its title bar reads); `reread` shows
// the records as stored in every view of the window (its card, heading,
// chart and other grids), once another window's question has stored the
// grid's edits or given them up; `storeFailed` tells the user that the
// archive did not take its edits (they stay on the grid).
void asksAboutEdits(data::DataGrid& grid, std::function<QString()> windowName, std::function<void()> reread,
                    std::function<void(const Failure&)> storeFailed);
// A grid only its own window's commands ask about (its edits are no other
// window's business), named in them as above.
void namesItsWindow(data::DataGrid& grid, std::function<QString()> windowName);

// Whether any such grid holds edits not yet stored (a cell being typed
// included).
bool gridEditsWait();

// Asks about the edits waiting on each grid of another window than `asker`,
// one question a grid (Yes/No/Cancel), before the asker's command changes
// anything. False when the user keeps them (Cancel) or the archive does not
// take them (told): the command stops there.
bool settleGridEditsBeyond(const Form& asker);
// The same for the grids `which` chooses, the asker's own among them.
bool settleGridEdits(const std::function<bool(const data::DataGrid&)>& which);

// A question about the grid's edits as its window words it: when the user's
// event began in another window, it names the grid's window too.
QString gridEditsQuestion(const data::DataGrid& grid, const QString& question);

} // namespace vt::app
