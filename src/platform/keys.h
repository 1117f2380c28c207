#pragma once
// Where the keys may be in a window: on what the user sees. Tab and Shift+Tab
// stop only there, keys left under a view that came over their box go to
// what shows, and a control its window marks (Control::keysUnderCover) keeps
// them under a cover. An active window never leaves them on no control while
// one of its controls shows: a view or a menu that closes gives them back
// where they were, and a control the program names that the user does not
// see leaves them on the one he pressed. The rule looks again only once the
// focus or what the windows show has changed.
class QWidget;

namespace vt {

class FormWindow;

// Whether the user sees the widget: its window shows, and its control's box
// lies in sight inside the window's client area (its middle, or most of it,
// on top).
bool showsToUser(QWidget* w);
// Whether the keys may stay on the widget once an event is over: its box is
// in sight, or its keys mean something under a cover (a control its window
// marks, a box of no size).
bool keysMayRestOn(QWidget* w);
// A window taking the keys with no box of its own holding them, or with one
// the user does not see, gives them to the first box of its tab order that
// shows; with none, it keeps them itself.
void keysToFirstBoxShown(FormWindow* win);
// The keys on `held` when the view holding it (`hidden`, a frame or panel
// around it) closes go back to where they were before the view, when the user
// sees it: null when they cannot, or when `hidden` is the control itself.
QWidget* keysBackFrom(QWidget* held, QWidget* hidden);
// An event begins: the keys are where the user pressed.
void eventBegins();
// What the windows show changed in a way no event tells (a control's
// shape): the rule looks again after the event.
void whatShowsChanged();

} // namespace vt
