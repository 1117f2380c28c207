#include "windows.h"
#include "app/program.h"
#include "panel/windows.h"

namespace vt {

void registerAllWindows()
{
    // Later registrations replace the stand-ins of the same name.
    app::registerWindows();
    panel::registerWindows();
}

} // namespace vt
