#include "road.h"
#include "platform/form.h"
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace vt::app {

namespace {

constexpr int StepMs = 300;

[[noreturn]] void leaveRoad(const QString& step, const char* why)
{
    std::fprintf(stderr, "vitalora: road step \"%s\": %s\n", qPrintable(step), why);
    std::fflush(nullptr);
    ::_exit(3);
}

Form* loadedWindow(const QString& name)
{
    Form* f = Forms::byName(name);
    return f && f->loaded() ? f : nullptr;
}

void take(const QString& step)
{
    if (scheduler().modalDepth() > 0)
        leaveRoad(step, "a message box is open");
    const QString verb = step.section(' ', 0, 0), target = step.section(' ', 1).trimmed();
    const QString window = target.section('.', 0, 0);
    Form* f = loadedWindow(window);
    if (!f)
        leaveRoad(step, "the window is not loaded");
    if (verb == QLatin1String("close")) {
        f->window()->close(); // the close box's own way
        return;
    }
    QObject* c = f->findControl(target.section('.', 1));
    if (verb == QLatin1String("click") && dynamic_cast<Control*>(c))
        dispatch([c] { static_cast<Control*>(c)->userClick(); });
    else if (verb == QLatin1String("pick") && dynamic_cast<MenuItem*>(c))
        dispatch([c] { static_cast<MenuItem*>(c)->userPick(); });
    else
        leaveRoad(step, "no such step or control");
}

void next(QStringList steps)
{
    if (steps.isEmpty())
        return;
    QTimer::singleShot(StepMs, [steps]() mutable {
        const QString step = steps.takeFirst();
        next(steps); // due also while this step waits in a box
        take(step);
    });
}

} // namespace

void followRoad(const QString& road)
{
    QStringList steps;
    for (const QString& s : road.split(';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            steps << s.trimmed();
    next(steps);
}

} // namespace vt::app
