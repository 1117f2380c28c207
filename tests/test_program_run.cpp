// The built program itself, run headless as a child process along a scripted
// road (VITALORA_ROAD): every way out of the control panel ends the run with
// exit code 0, and the panel's first opening asks nothing, on a large and on
// a smaller screen. The child gets a home and data folders of its own.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct ChildRun {
    int exitCode = -1;
    bool crashed = false, finished = false;
    QString errors;
};

// The child's home with its folders and a screen of the given size.
QProcessEnvironment childEnvironment(const QString& h, const QString& road, int screenWidth, int screenHeight)
{
    for (const char* d : {"data", "config", "cache", "runtime"})
        QDir(h).mkpath(d);
    QFile::setPermissions(h + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile screen(h + "/screen.json");
    screen.open(QIODevice::WriteOnly);
    screen.write(QStringLiteral("{\"screens\": [{\"name\": \"s\", \"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, "
                                "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                     .arg(screenWidth)
                     .arg(screenHeight)
                     .toUtf8());
    screen.close();

    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", h);
    env.insert("XDG_DATA_HOME", h + "/data");
    env.insert("XDG_CONFIG_HOME", h + "/config");
    env.insert("XDG_CACHE_HOME", h + "/cache");
    env.insert("XDG_RUNTIME_DIR", h + "/runtime");
    env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName());
    env.insert("VITALORA_ROAD", road);
    return env;
}

ChildRun runProgram(const QString& road, int screenWidth, int screenHeight)
{
    QTemporaryDir home;
    QProcess p;
    p.setProcessEnvironment(childEnvironment(home.path(), road, screenWidth, screenHeight));
    p.setWorkingDirectory(home.path());
    p.start(QStringLiteral(VITALORA_PROGRAM), {});
    ChildRun r;
    r.finished = p.waitForStarted(10000) && p.waitForFinished(30000);
    if (!r.finished)
        p.kill(), p.waitForFinished(5000);
    r.crashed = p.exitStatus() == QProcess::CrashExit;
    r.exitCode = p.exitCode();
    r.errors = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(ProgramRun, EveryWayOutOfTheControlPanelEndsTheRunCleanly)
{
    const QString toPanel = QStringLiteral("click Form1.Image22; ");
    const struct {
        const char* way;
        QString road;
    } ways[] = {
        {"close box", toPanel + "close Form2"},
        {"C&hiudi", toPanel + "pick Form2.mnuChiudi"},
        {"&Esci", toPanel + "pick Form2.mnuExit"},
        {"C&hiudi after a section and its close box", toPanel + "click Form2.Image16; close Form4; pick Form2.mnuChiudi"},
    };
    // A screen taller than the fit's limit when maximised, and one that is not.
    const std::pair<int, int> screens[] = {{1280, 1024}, {800, 600}};
    for (const auto& [w, h] : screens)
        for (const auto& way : ways) {
            SCOPED_TRACE(QStringLiteral("%1 on %2x%3").arg(way.way).arg(w).arg(h).toStdString());
            const ChildRun r = runProgram(way.road, w, h);
            ASSERT_TRUE(r.finished) << "the program did not end:\n" << r.errors.toStdString();
            EXPECT_FALSE(r.crashed) << r.errors.toStdString();
            EXPECT_EQ(r.exitCode, 0) << r.errors.toStdString(); // 3: a step missed its target
        }
}

// The body section's OK writes the card at once: the program killed right
// after it (no exit, nothing saved on the way out) keeps what the OK reported.
TEST(ProgramRun, AKillRightAfterTheBodyOkLosesNothingItReported)
{
    QTemporaryDir home;
    const QString road = QStringLiteral(
        "click Form1.Image22; type Form2.Text1 Anna; type Form2.Text2 Rossi; key Form2.Text2 13; click Form2.Image16; "
        "click Form4.Image5; click Form4.Option2; click Form4.Option5; click Form4.Option7; "
        "key Form4.Text1 8; type Form4.Text1 60; key Form4.Text2 8; type Form4.Text2 165; click Form4.Command2");
    QProcess p;
    p.setProcessEnvironment(childEnvironment(home.path(), road, 1280, 1024));
    p.setWorkingDirectory(home.path());
    p.start(QStringLiteral(VITALORA_PROGRAM), {});
    ASSERT_TRUE(p.waitForStarted(10000));

    const QString archive = home.path() + "/data/vitalora/vitalora/Dati.sqlite";
    // The card's body columns, read as another program would, empty until the OK.
    auto card = [&] {
        QStringList out;
        if (!QFile::exists(archive))
            return out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "child-card");
            db.setDatabaseName(archive);
            db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=1000");
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec("SELECT \"Nome utente\", \"Sesso\", \"Altezza\", \"Corporatura\", \"Peso\", "
                           "\"Peso ideale\", \"Bmi\", \"Vegetariano\" FROM \"Utente\" WHERE \"Numero\" = 1") &&
                    q.next())
                    for (int i = 0; i < 8; ++i)
                        out << q.value(i).toString();
            }
        }
        QSqlDatabase::removeDatabase("child-card");
        return out;
    };
    const QStringList reported = {"Anna", "F", "165", "Media", "60", "56", "22", "Si"};
    for (int waited = 0; waited < 30000 && card() != reported && p.state() == QProcess::Running; waited += 100)
        QThread::msleep(100);
    EXPECT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished(5000);
    EXPECT_EQ(card(), reported);
}

// The program copied where no module lies beside it: the first database it
// opens fails as a file that cannot be opened does (its message box waits),
// and the program goes on; nothing is written.
TEST(ProgramRun, WithoutTheSqlModuleOpeningADatabaseFailsWithoutACrash)
{
    QTemporaryDir tree, home;
    ASSERT_TRUE(QDir(tree.path()).mkpath("bin"));
    const QString program = tree.path() + "/bin/vitalora";
    ASSERT_TRUE(QFile::copy(QStringLiteral(VITALORA_PROGRAM), program));
    QProcess p;
    p.setProcessEnvironment(childEnvironment(home.path(), "click Form1.Image22", 1280, 1024));
    p.setWorkingDirectory(home.path());
    p.start(program, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    QString errors;
    for (int waited = 0; waited < 20000 && !errors.contains("libvitalora_sql") && p.state() == QProcess::Running;
         waited += 100) {
        p.waitForReadyRead(100);
        errors += QString::fromUtf8(p.readAllStandardError());
    }
    EXPECT_TRUE(errors.contains("libvitalora_sql")) << errors.toStdString();
    QThread::msleep(1000);
    EXPECT_EQ(p.state(), QProcess::Running) << (errors + p.readAllStandardError()).toStdString();
    EXPECT_FALSE(QFile::exists(home.path() + "/data/vitalora/vitalora/Dati.sqlite"));
    p.kill();
    p.waitForFinished(5000);
}
