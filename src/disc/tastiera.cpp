#include "tastiera.h"

namespace vt::disc {

void Tastiera::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Tastiera");
    d.width = 12000, d.height = 1950;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

} // namespace vt::disc
