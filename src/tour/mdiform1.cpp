#include "mdiform1.h"

namespace vt::tour {

void MDIForm1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Presentazione");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
    Timer3 = makeTimer(QStringLiteral("Timer3"), 300, false);
    Timer15 = makeTimer(QStringLiteral("Timer15"), 100, false);
    Timer17 = makeTimer(QStringLiteral("Timer17"), 100, false);
    Timer22 = makeTimer(QStringLiteral("Timer22"), 100, false);
}

} // namespace vt::tour
