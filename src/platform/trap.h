#pragma once
// Failure traps, the three forms the handlers use:
//  - Trap with an action: a step that fails runs the action, and the command
//    goes on with the next step;
//  - Trap without one: a failing step is skipped silently;
//  - no trap: the failure goes to the caller.
// Only Failure and the standard exceptions are caught; the end of the program
// always passes.
#include "services.h"
#include <functional>

namespace vt {

class Trap {
public:
    Trap() = default;
    explicit Trap(std::function<void()> onFailure) : onFailure_(std::move(onFailure)) {}

    // Runs one step; returns false when it failed.
    template <class Step>
    bool operator()(Step&& step)
    {
        try {
            step();
            return true;
        } catch (const std::exception&) {
            failed_ = true;
            if (onFailure_)
                onFailure_();
            return false;
        }
    }
    bool failed() const { return failed_; }

private:
    std::function<void()> onFailure_;
    bool failed_ = false;
};

} // namespace vt
