#pragma once
namespace vt {
// Registers every window of the work under its design name, for the test kit
// and the guided tour, which drive controls by "Window.Control".
void registerAllWindows();
} // namespace vt
