#include "platone.h"

namespace vt::books {

void Platone::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Platone");
    d.width = 12000, d.height = 8925;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

} // namespace vt::books
