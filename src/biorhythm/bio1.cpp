#include "bio1.h"
#include "platform/services.h"

namespace vt::biorhythm {

void Bio1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Bioritmi  Vitalora");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}


void Bio1::onLoad() { screen().setMousePointer(0); }

} // namespace vt::biorhythm
