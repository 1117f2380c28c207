#include "mdiform1.h"

namespace vt::tour {

void MDIForm1::build()
{
    setPlainDesign(QStringLiteral("Presentazione"), 12000, 9000);
    Timer3 = makeTimer(QStringLiteral("Timer3"), 300, false);
    Timer15 = makeTimer(QStringLiteral("Timer15"), 100, false);
    Timer17 = makeTimer(QStringLiteral("Timer17"), 100, false);
    Timer22 = makeTimer(QStringLiteral("Timer22"), 100, false);
}

} // namespace vt::tour
