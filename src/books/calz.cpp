#include "calz.h"
#include "platform/services.h"

namespace vt::books {

void Calz::build()
{
    FormDesign d;
    d.caption = QStringLiteral("La Calzatura");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}


void Calz::onLoad() { screen().setMousePointer(0); }

} // namespace vt::books
