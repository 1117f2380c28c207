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
    struct Run {
        std::uint32_t seed = 1;
        int events = 1000;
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
        std::map<QString, int> kinds;   // events run, by kind
        std::map<QString, int> windows; // by the window they went to ("(none)": time, opening)
        QString summary() const;
    };

    // VITALORA_MONKEY_SEED, or a fresh seed.
    static std::uint32_t seedFromEnvironment();
    // VITALORA_MONKEY_EVENTS, or the given count.
    static int eventsFromEnvironment(int fallback);

protected:
    Outcome monkey(const Run& run);

private:
    struct Target;
    void newWorld(const Run& run);
    QString oneEvent(int index); // runs one event; its kind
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
