#include "windows.h"

namespace vt::panel {

void registerWindows()
{
}

} // namespace vt::panel
