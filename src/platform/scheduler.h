#pragma once
// One scheduler drives every timer of the program, from a real clock or from
// a manual one in tests. Its rules:
//  - a timer ticks only from the event loop (pump), never inside the handler
//    that enabled it;
//  - while a modal dialog is open nothing ticks; a timer that fell due
//    meanwhile ticks once after the dialog has closed;
//  - due ticks run in time order, ties in the order the timers were created,
//    each handler to completion;
//  - timers enabled in one handler count their interval from the same moment,
//    the moment that event began, so with equal intervals they fall due
//    together in the real clock as in the manual one.
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class QElapsedTimer;

namespace vt {

class Timer;
class Form;

class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual std::int64_t nowMs() const = 0;

    void arm(Timer* t);     // due = now + interval
    void disarm(Timer* t);
    bool isArmed(const Timer* t) const;

    // Fires every timer that is due now (each at most once per due time).
    void pump();

    void modalBegin() { ++modalDepth_; }
    void modalEnd();
    int modalDepth() const { return modalDepth_; }

    // Forget every timer (tests, between cases).
    void clear();

protected:
    struct Entry {
        Timer* timer;
        std::int64_t due;
        std::uint64_t seq;
    };
    // The earliest armed entry due at or before `limit`, or nullptr.
    Entry* nextDue(std::int64_t limit);
    void fire(Entry* e);
    virtual void scheduleChanged() {}
    virtual void beforeFire(std::int64_t /*due*/) {}
    // The moment the running event began: what intervals count from.
    virtual std::int64_t eventTime() { return nowMs(); }
    virtual void eventBoundary() {}

    std::vector<Entry> entries_;
    int modalDepth_ = 0;
    bool firing_ = false;
};

Scheduler& scheduler();
void installScheduler(std::unique_ptr<Scheduler> s);

// The real scheduler: a single Qt timer wakes the event loop at the next due
// time. Its clock is the monotonic time since it was made, or the one given.
class RealScheduler : public QObject, public Scheduler {
public:
    explicit RealScheduler(std::function<std::int64_t()> clock = {});
    ~RealScheduler() override;
    std::int64_t nowMs() const override;

protected:
    void scheduleChanged() override;
    std::int64_t eventTime() override;
    void eventBoundary() override { eventTime_ = -1; }

private:
    QTimer* wake_;
    QElapsedTimer* elapsed_;
    std::function<std::int64_t()> clock_;
    std::int64_t eventTime_ = -1; // taken at the first need in an event, dropped when the event returns
};

// The test double: time moves only by advance().
class ManualScheduler : public Scheduler {
public:
    std::int64_t nowMs() const override { return now_; }
    // Moves time forward by ms, firing every due tick in time order. While a
    // modal dialog is open, time passes and nothing fires.
    void advance(std::int64_t ms);

protected:
    void beforeFire(std::int64_t due) override { if (due > now_) now_ = due; }

private:
    std::int64_t now_ = 0;
};

// The timer control. Enabling an enabled timer changes nothing; disabling
// and enabling restarts its interval; an interval of 0 never ticks.
class Timer : public QObject {
public:
    Timer(QObject* owner, const QString& name, int intervalMs, bool enabled);
    ~Timer() override;

    const QString& name() const { return name_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    int interval() const { return interval_; }
    void setInterval(int ms); // restarts the count when enabled
    // Suspends the timer without changing Enabled (its window unloaded).
    void suspend();

    std::function<void()> onTimer;
    // The window whose timer it is (its ticks are that window's handler), if any.
    Form* form() const { return form_; }
    void setForm(Form* f) { form_ = f; }
    // Where the windows shown or chosen were counted when the timer last
    // started (timerStartTurn).
    std::uint64_t startedAt() const { return startedAt_; }
    // The user's event in which it started (timerStartEvent).
    std::uint64_t startedIn() const { return startedIn_; }

private:
    friend class Scheduler;
    Form* form_ = nullptr;
    QString name_;
    int interval_;
    bool enabled_;
    bool suspended_ = false;
    std::uint64_t seq_;
    std::uint64_t startedAt_ = 0;
    std::uint64_t startedIn_ = 0;
};

} // namespace vt
