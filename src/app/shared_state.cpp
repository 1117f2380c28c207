#include "app/shared_state.h"

namespace vt::app {

SharedState& state()
{
    static SharedState s;
    return s;
}

void resetState()
{
    state() = SharedState{};
}

} // namespace vt::app
