// Start-up benchmark: time to the first exposed window and peak memory, for
// the program's start window against a bare QMainWindow. Each case runs in a
// fresh child process so neither warms the other's caches or heap.
#include "app/program.h"
#include "windows.h"
#include "platform/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr double kMaxRatio = 1.5;
constexpr double kMaxPeakMb = 80.0;

struct Sample {
    double ms = 0;
    double mb = 0;
};

double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0; // kilobytes on Linux
}

// Child: start up, wait for the window to be exposed, report, leave at once.
int measure(int argc, char** argv, bool program, const QElapsedTimer& clock)
{
    QApplication app(argc, argv);
    QMainWindow* window = nullptr;
    std::optional<QMainWindow> bare;
    if (program) {
        // Same identity as the program, so it finds the same data folder.
        QApplication::setApplicationName(QStringLiteral("vitalora"));
        QApplication::setApplicationDisplayName(QStringLiteral("Vitalora"));
        QApplication::setOrganizationName(QStringLiteral("vitalora"));
        vt::app::installRealServices();
        vt::registerAllWindows();
        vt::app::start();
        if (vt::Form* f = vt::Forms::byName(QStringLiteral("Form1")))
            window = f->window();
    } else {
        bare.emplace();
        bare->show();
        window = &*bare;
    }
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "%s: window not exposed\n", program ? "program" : "bare");
        return 1;
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    std::printf("%-8s %8.1f ms %8.1f MB\n", program ? "program" : "bare", ms, peakMb());
    std::fflush(stdout);
    // The measurement is taken; the program's windows are not meant to be
    // torn down by leaving main(), so skip the teardown altogether.
    std::_Exit(0);
}

std::optional<Sample> runChild(const QString& mode, QString& line)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "%s: child failed\n", qPrintable(mode));
        return std::nullopt;
    }
    line = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    static const QRegularExpression re(QStringLiteral(R"(([\d.]+) ms\s+([\d.]+) MB)"));
    const auto m = re.match(line);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "%s: unreadable output: %s\n", qPrintable(mode), qPrintable(line));
        return std::nullopt;
    }
    return Sample{m.captured(1).toDouble(), m.captured(2).toDouble()};
}

int compare(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString bareLine, programLine;
    const auto bare = runChild(QStringLiteral("--bare"), bareLine);
    const auto program = runChild(QStringLiteral("--program"), programLine);
    if (!bare || !program)
        return 1;

    std::printf("%s\n%s\n", qPrintable(bareLine), qPrintable(programLine));
    const double ratio = bare->ms > 0 ? program->ms / bare->ms : 0;
    std::printf("ratio    %8.2f x\n", ratio);
    std::printf("time:    %s (program within %.1fx the bare window)\n",
                ratio <= kMaxRatio ? "held" : "NOT held", kMaxRatio);
    std::printf("memory:  %s (program under %.0f MB)\n",
                program->mb < kMaxPeakMb ? "held" : "NOT held", kMaxPeakMb);
    return 0; // a measurement, not a gate
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0)
        return measure(argc, argv, false, clock);
    if (argc > 1 && std::strcmp(argv[1], "--program") == 0)
        return measure(argc, argv, true, clock);
    return compare(argc, argv);
}
