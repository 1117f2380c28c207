#include "app/program.h"
#include "app/road.h"
#include "platform/language.h"
#include "windows.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vitalora"));
    QApplication::setOrganizationName(QStringLiteral("vitalora"));
    // No display name: the window system would append it to every title.
    // The run ends when its last window is unloaded, not when Qt closes its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    vt::installQtItalian();
    vt::app::installRealServices();
    vt::registerAllWindows();
    vt::app::start();
    vt::app::followRoad(qEnvironmentVariable("VITALORA_ROAD"));
    const int code = QApplication::exec();
    // The windows and their databases go while the application still lives.
    vt::app::finish();
    return code;
}
