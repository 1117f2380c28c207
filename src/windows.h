#pragma once
namespace vt {
// Registers every window of the work under its name, so that the parts of
// the work can reach one another's windows by name.
void registerAllWindows();
} // namespace vt
