#include "scheduler.h"
#include "form.h"
#include "services.h"
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace vt {

namespace {
std::unique_ptr<Scheduler>& slot()
{
    static std::unique_ptr<Scheduler> s;
    return s;
}
std::uint64_t nextSeq = 0;
} // namespace

Scheduler& scheduler()
{
    if (!slot())
        slot() = std::make_unique<ManualScheduler>();
    return *slot();
}

void installScheduler(std::unique_ptr<Scheduler> s) { slot() = std::move(s); }

void Scheduler::arm(Timer* t)
{
    disarm(t);
    if (t->interval_ <= 0)
        return;
    t->startedIn_ = timerStartEvent();
    t->startedAt_ = timerStartTurn();
    entries_.push_back({t, eventTime() + t->interval_, t->seq_});
    scheduleChanged();
}

void Scheduler::disarm(Timer* t)
{
    auto it = std::remove_if(entries_.begin(), entries_.end(), [t](const Entry& e) { return e.timer == t; });
    if (it != entries_.end()) {
        entries_.erase(it, entries_.end());
        scheduleChanged();
    }
}

bool Scheduler::isArmed(const Timer* t) const
{
    return std::any_of(entries_.begin(), entries_.end(), [t](const Entry& e) { return e.timer == t; });
}

Scheduler::Entry* Scheduler::nextDue(std::int64_t limit)
{
    Entry* best = nullptr;
    for (auto& e : entries_) {
        if (e.due > limit)
            continue;
        if (!best || e.due < best->due || (e.due == best->due && e.seq < best->seq))
            best = &e;
    }
    return best;
}

void Scheduler::fire(Entry* e)
{
    Timer* t = e->timer;
    beforeFire(e->due);
    e->due = eventTime() + t->interval_; // rescheduled first: the handler may disable or restart it
    firing_ = true;
    if (t->onTimer) {
        const FormRun run(t->form());
        const TimerTick tick(*t);
        dispatch(t->onTimer);
    }
    firing_ = false;
}

void Scheduler::pump()
{
    if (firing_ || modalDepth_ > 0 || handlerDepth() > 0 || programHasEnded())
        return;
    eventBoundary(); // the ticks of this pump are one event
    const auto now = eventTime();
    // Each timer due now ticks once; a timer rescheduled by its tick is due later.
    while (Entry* e = nextDue(now)) {
        fire(e);
        if (modalDepth_ > 0 || programHasEnded())
            break;
    }
    scheduleChanged();
}

void Scheduler::modalEnd()
{
    if (modalDepth_ > 0)
        --modalDepth_;
    eventBoundary(); // time went on while the box was open
    scheduleChanged();
}

void Scheduler::clear()
{
    entries_.clear();
    modalDepth_ = 0;
    firing_ = false;
}

// --- real ---

RealScheduler::RealScheduler(std::function<std::int64_t()> clock)
    : wake_(new QTimer(this)), elapsed_(new QElapsedTimer), clock_(std::move(clock))
{
    elapsed_->start();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wake_, &QTimer::timeout, this, [this] { pump(); });
}

RealScheduler::~RealScheduler() { delete elapsed_; }

std::int64_t RealScheduler::nowMs() const { return clock_ ? clock_() : elapsed_->elapsed(); }

std::int64_t RealScheduler::eventTime()
{
    if (eventTime_ < 0) {
        eventTime_ = nowMs();
        // Dropped once the running event has returned to the event loop.
        QMetaObject::invokeMethod(this, [this] { eventTime_ = -1; }, Qt::QueuedConnection);
    }
    return eventTime_;
}

void RealScheduler::scheduleChanged()
{
    if (modalDepth_ > 0 || firing_) {
        if (!firing_)
            wake_->stop();
        return;
    }
    std::int64_t next = -1;
    for (auto& e : entries_)
        if (next < 0 || e.due < next)
            next = e.due;
    if (next < 0) {
        wake_->stop();
        return;
    }
    wake_->start(int(std::max<std::int64_t>(0, next - nowMs())));
}

// --- manual ---

void ManualScheduler::advance(std::int64_t ms)
{
    const auto target = now_ + ms;
    pump();
    while (!programHasEnded() && modalDepth_ == 0 && !firing_ && handlerDepth() == 0) {
        Entry* e = nextDue(target);
        if (!e)
            break;
        fire(e);
    }
    if (now_ < target)
        now_ = target;
}

// --- timer ---

Timer::Timer(QObject* owner, const QString& name, int intervalMs, bool enabled)
    : QObject(owner), name_(name), interval_(intervalMs), enabled_(false), seq_(nextSeq++)
{
    setObjectName(name);
    if (enabled)
        setEnabled(true);
}

Timer::~Timer()
{
    if (slot())
        slot()->disarm(this);
}

void Timer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (suspended_)
        return;
    if (on)
        scheduler().arm(this);
    else
        scheduler().disarm(this);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (enabled_ && !suspended_)
        scheduler().arm(this);
}

void Timer::suspend()
{
    suspended_ = true;
    scheduler().disarm(this);
}

} // namespace vt
