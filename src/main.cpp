#include "app/program.h"
#include "windows.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vitalora"));
    QApplication::setOrganizationName(QStringLiteral("vitalora"));
    // No display name: the window system would append it to every title.
    // Closing the last window is no way out: the program ends only when asked.
    QApplication::setQuitOnLastWindowClosed(false);
    vt::app::installRealServices();
    vt::registerAllWindows();
    vt::app::start();
    return QApplication::exec();
}
