#include "news1.h"
#include "platform/services.h"

namespace vt::newspaper {

void News1::build()
{
    FormDesign d;
    d.caption = QStringLiteral(" Giornale");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}


void News1::onLoad() { screen().setMousePointer(0); }

} // namespace vt::newspaper
