#include "panel/form2/shared.h"

namespace vt::panel {

// --- timers ---

// The fit brings the panel up once more, normal-sized now; a window opened
// over it meanwhile (a tour step's archive) stays over it.
void Form2::afterFitRestore()
{
    const KeepsItsPlace under(*this);
    app::OpenMainWindow();
}

void Form2::afterFitPlacement()
{
    const KeepsItsPlace under(*this);
    setFocus();
}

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
