#pragma once
// The prism emblem's animation: ten frames run forward and back in 18 steps.
namespace vt::app {

// The frame (0 to 9) shown at a step (1 to 18).
inline int prismFrameAt(int step)
{
    if (step <= 1)
        return 0;
    if (step == 2 || step == 18)
        return 1;
    if (step <= 10)
        return step - 1; // frames 2 .. 9 forward
    return 19 - step;    // 8 .. 2 back
}

// The step that follows (19 wraps to 1) and the one before it.
inline int prismPreviousStep(int step) { return step == 1 ? 18 : step - 1; }

} // namespace vt::app
