#include "road.h"
#include "platform/form.h"
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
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

void take(const QString& step)
{
    const QString verb = step.section(' ', 0, 0), target = step.section(' ', 1).trimmed();
    const QString window = target.section('.', 0, 0);
    // The road names its windows and controls as the test kit does.
    if (!isLoadedNamed(window))
        leaveRoad(step, "the window is not loaded");
    if (verb == QLatin1String("close")) {
        windowNamed(window).window()->close(); // the close box's own way
        return;
    }
    if (verb == QLatin1String("type") || verb == QLatin1String("key")) {
        // The control's name, then the text typed or the key code.
        const QString name = target.section(' ', 0, 0), what = target.section(' ', 1);
        QPointer<Control> box = dynamic_cast<Control*>(control(name));
        bool isCode = true;
        const int code = what.toInt(&isCode);
        if (!box || (verb == QLatin1String("key") && !isCode))
            leaveRoad(step, "no such step or control");
        if (verb == QLatin1String("key"))
            dispatch([box, code] { box->userKey(code); });
        else
            for (QChar ch : what)
                dispatch([box, ch] {
                    // A key may close the box's window: the rest reaches nothing.
                    if (box)
                        box->userType(ch);
                });
        return;
    }
    QObject* c = control(target);
    if (verb == QLatin1String("click") && dynamic_cast<Control*>(c))
        dispatch([c] { static_cast<Control*>(c)->userClick(); });
    else if (verb == QLatin1String("pick") && dynamic_cast<MenuItem*>(c))
        dispatch([c] { static_cast<MenuItem*>(c)->userPick(); });
    else
        leaveRoad(step, "no such step or control");
}

} // namespace

void followRoad(const QString& road)
{
    QStringList steps;
    for (const QString& s : road.split(';', Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            steps << s.trimmed();
    if (steps.isEmpty())
        return;
    // One step a tick; the application owns the timer, so it goes with it.
    auto* timer = new Timer(QCoreApplication::instance(), QStringLiteral("Road"), StepMs, true);
    timer->onTimer = [timer, steps]() mutable {
        const QString step = steps.takeFirst();
        if (steps.isEmpty())
            timer->setEnabled(false);
        take(step);
    };
}

} // namespace vt::app
