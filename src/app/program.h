#pragma once
// Program start: the real machine services, then the start window.
namespace vt::app {

// Installs the real implementation of every machine service. Needs a
// QApplication.
void installRealServices();

// Loads and shows the start window, the only window created at start.
void start();

} // namespace vt::app
