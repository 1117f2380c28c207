// Opening every window: each one as its opener opens it, from the start
// window or the control panel, timed from the opener's call through the
// window's load to its first painted frame. Offscreen, the real services,
// fresh data and settings folders; boxes are answered at once and counted.
//
//   bench_open_windows [runs] [window]   (20 runs, every window by default)
//
// First every window is opened once, one after the other with the others
// left open: that pass gives the cold figure (content read for the first
// time) and the peak memory with every window opened once. Then each window
// is opened `runs` times, each time from a fresh start of its opener's window.
#include "app/form1.h"
#include "app/form18.h"
#include "app/openers.h"
#include "app/program.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "archive/euro1.h"
#include "archive/form11.h"
#include "biorhythm/bio1.h"
#include "books/calz.h"
#include "books/platone.h"
#include "books/vang.h"
#include "disc/form14.h"
#include "disc/form15.h"
#include "disc/tastiera.h"
#include "encyclopedia/form5.h"
#include "newspaper/news1.h"
#include "panel/form2.h"
#include "panel/form3.h"
#include "platform/scheduler.h"
#include "sections/form10.h"
#include "sections/form4.h"
#include "sections/form6.h"
#include "sections/form7.h"
#include "sections/form8.h"
#include "sections/form9.h"
#include "tour/mdiform1.h"
#include "windows.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <ctime>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace vt;

namespace {

constexpr double FrameMs = 16.0;
constexpr int WaitForFrameMs = 10000;

// Answers every box at once, as a user would dismiss it: No where it asks,
// else OK; an input box is cancelled.
class QuickDialogs : public Dialogs {
public:
    int shown = 0;
    int msgBox(const QString&, int code, const QString&) override
    {
        ++shown;
        const int buttons = code & 7;
        return buttons == 3 || buttons == 4 ? No : buttons == 1 || buttons == 5 ? Cancel : OK;
    }
    QString inputBox(const QString&, const QString&, const QString&) override
    {
        ++shown;
        return {};
    }
};

// Whether a window has painted since it was last asked.
class FrameWatch : public QObject {
public:
    QWidget* target = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && target)
            if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == target)
                painted = true;
        return false;
    }
};

enum class From { Nothing, StartWindow, ControlPanel, Disc };

struct Opening {
    const char* window;
    const char* opener; // as the table shows it
    From from;
    std::function<Form&()> open;
};

template <class F>
Form& shown()
{
    form<F>().show();
    return form<F>();
}

const std::vector<Opening>& openings()
{
    using namespace app;
    static const std::vector<Opening> list = {
        {"Form1", "start", From::Nothing, [] { start(); return std::ref<Form>(form<Form1>()); }},
        {"Form2", "OpenMainWindow", From::StartWindow, [] { OpenMainWindow(); return std::ref<Form>(form<panel::Form2>()); }},
        {"Form3", "OpenIntroduction", From::ControlPanel, [] { OpenIntroduction(); return std::ref<Form>(form<panel::Form3>()); }},
        {"Form4", "OpenBody", From::ControlPanel, [] { OpenBody(); return std::ref<Form>(form<sections::Form4>()); }},
        {"Form5", "OpenContents", From::ControlPanel, [] { OpenContents(); return std::ref<Form>(form<encyclopedia::Form5>()); }},
        {"Form6", "OpenFitness", From::ControlPanel, [] { OpenFitness(); return std::ref<Form>(form<sections::Form6>()); }},
        {"Form7", "OpenMind", From::ControlPanel, [] { OpenMind(); return std::ref<Form>(form<sections::Form7>()); }},
        {"Form8", "OpenMindExercise", From::ControlPanel, [] { OpenMindExercise(); return std::ref<Form>(form<sections::Form8>()); }},
        {"Form9", "OpenSoul", From::ControlPanel, [] { OpenSoul(); return std::ref<Form>(form<sections::Form9>()); }},
        {"Form10", "OpenSoulEmpowerment", From::ControlPanel, [] { OpenSoulEmpowerment(); return std::ref<Form>(form<sections::Form10>()); }},
        {"Form11", "OpenAgenda", From::ControlPanel, [] { OpenAgenda(); return std::ref<Form>(form<archive::Form11>()); }},
        {"Form14", "OpenDiscTexts", From::ControlPanel, [] { OpenDiscTexts(); return std::ref<Form>(form<disc::Form14>()); }},
        {"Form15", "OpenDisc", From::ControlPanel, [] { OpenDisc(); return std::ref<Form>(form<disc::Form15>()); }},
        {"Form18", "show (tour's end)", From::ControlPanel, [] { return std::ref(shown<app::Form18>()); }},
        // The start window enables the tour's timer; its tick opens the bar.
        // The wait for the tick is not work, so the tick is called at once.
        {"MDIForm1", "Timer3 tick", From::StartWindow, [] {
             form<tour::MDIForm1>().Timer3->onTimer();
             return std::ref<Form>(form<tour::MDIForm1>());
         }},
        {"Bio1", "show", From::StartWindow, [] { return std::ref(shown<biorhythm::Bio1>()); }},
        {"News1", "show", From::StartWindow, [] { return std::ref(shown<newspaper::News1>()); }},
        {"Calz", "show", From::StartWindow, [] { return std::ref(shown<books::Calz>()); }},
        {"Vang", "show", From::ControlPanel, [] { return std::ref(shown<books::Vang>()); }},
        {"Platone", "show", From::ControlPanel, [] { return std::ref(shown<books::Platone>()); }},
        {"Tastiera", "show (disc)", From::Disc, [] { return std::ref(shown<disc::Tastiera>()); }},
        {"Euro1", "OpenEuroConverter", From::ControlPanel, [] { OpenEuroConverter(); return std::ref<Form>(form<archive::Euro1>()); }},
        {"Ver", "ShowVersionWindow", From::StartWindow, [] { ShowVersionWindow(); return std::ref<Form>(form<app::Ver>()); }},
    };
    return list;
}

FrameWatch* watch = nullptr;

// Runs the event loop until `w` has painted a frame, or the wait is over.
bool untilPainted(QWidget* w)
{
    QElapsedTimer waited;
    waited.start();
    watch->target = w;
    while (!watch->painted && waited.elapsed() < WaitForFrameMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch->target = nullptr;
    const bool ok = watch->painted;
    watch->painted = false;
    return ok;
}

// Lets what the last step left (the origin's frames and the pictures it
// renders after them) run out before the clock starts.
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The program as it stands when the opener is called.
void startFrom(From from)
{
    switch (from) {
    case From::Nothing: break;
    case From::StartWindow: app::start(); break;
    case From::ControlPanel:
        app::start();
        app::OpenMainWindow();
        break;
    case From::Disc:
        app::start();
        app::OpenMainWindow();
        app::OpenDisc();
        break;
    }
    settle();
}

void startOver()
{
    Forms::destroyAll();
    scheduler().clear();
    app::resetState();
    settle();
}

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Milliseconds from the opener's call to the window's first frame, on the
// wall clock and in this thread's processor time (what a busy machine does
// not stretch); negative when no frame came.
struct Timing {
    double wall = -1, cpu = -1;
};
Timing timedOpening(const Opening& o)
{
    using Clock = std::chrono::steady_clock;
    const double cpu = threadCpuMs();
    const auto t = Clock::now();
    Form& f = o.open();
    const bool painted = untilPainted(f.window());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    if (!painted)
        return {};
    return {ms, threadCpuMs() - cpu};
}

// The offscreen platform says what a window asked of it and it cannot do.
QtMessageHandler standardMessages = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standardMessages)
        standardMessages(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

double peakMemoryMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Fresh folders for the user's data and settings: the databases the
    // windows open are made on their first use, as on a new machine.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardMessages = qInstallMessageHandler(quietPlatform);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vitalora"));
    QApplication::setOrganizationName(QStringLiteral("vitalora"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // One window alone, to profile its opening.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    app::installRealServices();
    auto boxes = std::make_shared<QuickDialogs>();
    sys().dialogs = boxes;
    registerAllWindows();
    watch = new FrameWatch;
    qtApp.installEventFilter(watch);

    std::vector<Opening> list;
    for (const Opening& o : openings())
        if (only.isEmpty() || only == o.window)
            list.push_back(o);
    bool complete = !list.empty();
    for (const QString& name : only.isEmpty() ? Forms::registeredNames() : std::vector<QString>{})
        if (std::none_of(list.begin(), list.end(), [&](const Opening& o) { return name == o.window; })) {
            std::printf("no opening for the window %s\n", qPrintable(name));
            complete = false;
        }
    std::vector<Timing> first(list.size());
    std::vector<int> firstBoxes(list.size());
    // Every window once, the others left open.
    startOver();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int before = boxes->shown;
        first[i] = timedOpening(list[i]);
        firstBoxes[i] = boxes->shown - before;
        settle();
    }
    const double peak = peakMemoryMb();

    std::printf("%-9s %-20s %8s %8s %8s %8s %8s   (ms, %d runs; cpu: this thread's processor time)\n", "window",
                "opener", "first", "median", "worst", "cpu med", "cpu max", runs);
    bool allPainted = true;
    std::vector<const char*> over;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Opening& o = list[i];
        std::vector<double> wall, cpu;
        int boxesShown = firstBoxes[i];
        bool painted = first[i].wall >= 0;
        for (int r = 0; r < runs; ++r) {
            startOver();
            startFrom(o.from);
            const int before = boxes->shown;
            const Timing t = timedOpening(o);
            boxesShown += boxes->shown - before;
            painted = painted && t.wall >= 0;
            wall.push_back(t.wall);
            cpu.push_back(t.cpu);
        }
        allPainted = allPainted && painted;
        const double m = median(wall), c = median(cpu);
        if (c > FrameMs)
            over.push_back(o.window);
        std::printf("%-9s %-20s %8.1f %8.1f %8.1f %8.1f %8.1f%s%s\n", o.window, o.opener, first[i].wall, m,
                    *std::max_element(wall.begin(), wall.end()), c, *std::max_element(cpu.begin(), cpu.end()),
                    painted ? "" : "   no frame came", boxesShown ? "   (a box was shown)" : "");
        std::fflush(stdout);
    }
    startOver();
    std::printf("peak memory with every window opened once: %.1f MB\n", peak);
    if (over.empty()) {
        std::printf("target: every window opening within one frame of work (median processor time under %.0f ms): holds\n", FrameMs);
    } else {
        std::printf("target: every window opening within one frame of work (median processor time under %.0f ms): over for", FrameMs);
        for (const char* w : over)
            std::printf(" %s", w);
        std::printf("\n");
    }
    app::finish();
    // A window left out or never painted is a fault; a slow one is a figure.
    return complete && allPainted ? 0 : 1;
}
