#include "platform/language.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The same hashing in every run, so that a run replays (the monkey's seeds).
    if (!qEnvironmentVariableIsSet("QT_HASH_SEED"))
        qputenv("QT_HASH_SEED", "0");
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own texts as the program shows them.
    vt::installQtItalian();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
