#pragma once
// Program start: the real machine services, then the start window.
namespace vt::app {

// Installs the real implementation of every machine service. Needs a
// QApplication.
void installRealServices();

// Loads and shows the start window, the only window created at start.
void start();

// After the event loop has ended, while the application still lives: every
// window with its data sources, then the services and the timers.
void finish();

} // namespace vt::app
