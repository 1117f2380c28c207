#pragma once
namespace vt::panel {
// Registers the control panel and the introduction by name.
void registerWindows();
} // namespace vt::panel
