// The timer scheduler in the real clock and in the manual one: the same
// events give the same ticks in the same order. Timers enabled in one
// handler count from the moment that event began, so equal intervals fall
// due together even when the handler takes time, and ties go by the order
// the timers were created, whichever was enabled first.
#include "platform/scheduler.h"
#include <QCoreApplication>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace vt;

namespace {

std::string ticksOf(bool real)
{
    std::int64_t now = 1000;
    RealScheduler* realClock = nullptr;
    ManualScheduler* manualClock = nullptr;
    if (real) {
        auto s = std::make_unique<RealScheduler>([&now] { return now; });
        realClock = s.get();
        installScheduler(std::move(s));
    } else {
        auto s = std::make_unique<ManualScheduler>();
        manualClock = s.get();
        installScheduler(std::move(s));
        manualClock->advance(now);
    }
    // The event loop returns between events; time runs on to `until`.
    auto endOfEvent = [&] {
        if (real)
            QCoreApplication::sendPostedEvents(realClock, QEvent::MetaCall);
    };
    auto runTo = [&](std::int64_t until) {
        if (real)
            while (now < until)
                ++now, realClock->pump();
        else
            manualClock->advance(until - manualClock->nowMs());
    };

    QStringList log;
    {
        QObject owner;
        auto make = [&](const char* name, int interval) {
            auto* t = new Timer(&owner, QString::fromLatin1(name), interval, false);
            t->onTimer = [&log, t] {
                log.push_back(t->name() + "@" + QString::number(scheduler().nowMs()));
                t->setEnabled(false);
            };
            return t;
        };
        Timer* slow = make("slow", 25);
        Timer* fit = make("fit", 20); // made before the guard, as a window makes them
        Timer* guard = make("guard", 20);
        Timer* late = make("late", 10);

        // One handler that takes 7 ms: the guard is enabled first, the fit last.
        slow->setEnabled(true);
        guard->setEnabled(true);
        if (real)
            now += 7;
        fit->setEnabled(true);
        endOfEvent();
        // A later event counts from its own moment.
        runTo(1012);
        late->setEnabled(true);
        endOfEvent();
        runTo(1030);
    }
    installScheduler(std::make_unique<ManualScheduler>());
    return log.join(' ').toStdString();
}

} // namespace

TEST(Scheduler, TheRealClockTicksAsTheManualOneTiesInCreationOrder)
{
    const std::string expected = "fit@1020 guard@1020 late@1022 slow@1025";
    EXPECT_EQ(ticksOf(false), expected) << "manual clock";
    EXPECT_EQ(ticksOf(true), expected) << "real clock";
}
