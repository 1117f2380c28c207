#include "panel/form2/shared.h"

namespace vt::panel {

// --- timers ---

void Form2::afterFitRestore()
{
    // The opener brings the panel up once more, normal-sized now.
    app::OpenMainWindow();
}

void Form2::afterFitPlacement() { setFocus(); }

void Form2::iconStep()
{
    SharedState& s = state();
    const int step = nextIconStep(int(s.PanelIconStep.toLong()));
    s.PanelIconStep = step;
    setIcon(IconFrames[size_t(step - 1)]->picture());
    s.IconAnimating = step == 1 ? "True" : "False";
    if (step == 12 && windowState() == 0)
        s.MainMinimised = "False";
}

} // namespace vt::panel
