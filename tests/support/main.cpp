#include "platform/language.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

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
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform);
    // The offscreen screen has the kit's screen size (1024 x 768), so that a
    // maximised window is as large as the program takes it to be. It is given
    // on the command line, so that a child process (a death test) makes its own.
    QString config;
    QByteArray platformArgument;
    std::vector<char*> args(argv, argv + argc);
    if (platform == "offscreen") {
        config = QDir::temp().filePath(QStringLiteral("vitalora-offscreen-%1.json").arg(getpid()));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(R"({"screens": [{"name": "kit", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                    R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            f.close();
            platformArgument = "offscreen:configfile=" + QFile::encodeName(config);
            static char platformFlag[] = "-platform";
            args.insert(args.begin() + 1, {platformFlag, platformArgument.data()});
        }
    }
    int appArgc = int(args.size());
    args.push_back(nullptr);
    QApplication app(appArgc, args.data());
    if (!config.isEmpty())
        QFile::remove(config); // read when the platform started
    qtDefault = qInstallMessageHandler(quietOffscreen);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts as the program shows them.
    vt::installQtItalian();
    ::testing::InitGoogleTest(&appArgc, args.data());
    return RUN_ALL_TESTS();
}
