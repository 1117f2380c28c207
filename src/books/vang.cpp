#include "vang.h"

namespace vt::books {

void Vang::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Vangelo di S.Giovanni");
    d.width = 12000, d.height = 9000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

} // namespace vt::books
