#pragma once
// The monkey: seeded random events over every window the registry knows, as
// a user would do them, with a random answer to every box. It stops at the
// first failure that escapes a handler, handler that runs inside itself or
// failure of the test kit, and reports the seed, the event and the last
// events, so the run replays. See README.md beside this file.
#include "kit.h"
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace vt::test {

class MonkeyTest : public VitaloraTest {
public:
    struct Budget {
        int events = 0;     // 0: no count
        double seconds = 0; // 0: no limit of time
    };
    struct Run {
        std::uint32_t seed = 1;
        // At most this many events; 0: no count, the time alone ends it.
        int events = 1000;
        // Seconds the run may take; once they are spent it stops after the
        // event in hand. 0: no limit of time.
        double seconds = 0;
        // The clock those seconds are read on; default: the steady wall
        // clock. A test gives its own so that it need not wait.
        std::function<double()> clock;
        void take(const Budget& b) { events = b.events, seconds = b.seconds; }
        // The windows it may open by name; empty: every registered window.
        std::vector<QString> windows;
        // Starts the program, at the beginning and after each end; default:
        // the start window.
        std::function<void()> start;
    };
    struct Outcome {
        bool failed = false;
        QString report;            // on failure: what, seed, event, replay, last events
        int events = 0;            // events run
        int worlds = 0;            // program starts
        bool timeSpent = false;    // it stopped because its seconds were spent
        QString last;              // the last event run
        std::map<QString, int> kinds;   // events run, by kind
        std::map<QString, int> windows; // by the window they went to ("(none)": time, opening)
        QString summary() const;
    };

    // VITALORA_MONKEY_SEED, or a fresh seed.
    static std::uint32_t seedFromEnvironment();
    // VITALORA_MONKEY_EVENTS, or the given count.
    static int eventsFromEnvironment(int fallback);
    // The count and the time of a monkey test, from VITALORA_MONKEY_EVENTS and
    // VITALORA_MONKEY_SECONDS: a count alone runs exactly that many events (a
    // replay), seconds alone run until they are spent, both until the first
    // is reached; neither, the given seconds. The seconds are the whole
    // test's, shared out equally over its `shares` runs (seeds, windows).
    static Budget budgetFromEnvironment(double fallbackSeconds, int shares = 1);

protected:
    Outcome monkey(const Run& run);

private:
    struct Target;
    void newWorld(const Run& run);
    QString oneEvent(int index); // runs one event; its kind
    // A click, double click or mouse move at a point of a window's client area.
    std::function<void()> byPoint(Form* f, QPoint p, int kind, QString& what);
    void note(const QString& line);
    QString lastEvents() const;

    std::mt19937 rng_;
    std::vector<std::string> log_; // ring of the last lines
    std::size_t logNext_ = 0;
    std::vector<QString> names_;
    int worldEvents_ = 0;
    QString window_; // the window of the running event
};

} // namespace vt::test
