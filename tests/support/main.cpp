#include "platform/language.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
QtMessageHandler qtDefault = nullptr;

// The offscreen platform says, on every window it shows, that it cannot do
// what only a window manager does; that says nothing of the test.
void quietOffscreen(QtMsgType type, const QMessageLogContext& where, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtDefault(type, where, text);
}
} // namespace

int main(int argc, char** argv)
{
    // The same hashing in every run, so that a run replays (the monkey's seeds).
    if (!qEnvironmentVariableIsSet("QT_HASH_SEED"))
        qputenv("QT_HASH_SEED", "0");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    qtDefault = qInstallMessageHandler(quietOffscreen);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts as the program shows them.
    vt::installQtItalian();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
