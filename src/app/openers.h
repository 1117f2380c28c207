#pragma once
// The shared commands that open, close and switch the windows.
namespace vt::app {

// Control panel, disc and contents openers. Until their windows exist they
// only give the pointer back, as an opener does at its end.
void OpenMainWindow();
void OpenDisc();
void OpenContents();

// The encyclopedia page "S. Agostino" (in the contents window once it exists).
void TopicSAgostino();

// Prepares and shows the version window.
void ShowVersionWindow();

} // namespace vt::app
