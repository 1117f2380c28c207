#include "euro1.h"

namespace vt::archive {

void Euro1::build()
{
    FormDesign d;
    d.caption = QStringLiteral("Convertitore Lire/Euro");
    d.width = 5000, d.height = 4000;
    d.startUpPosition = 2;
    d.backColor = 0xFFFFFF;
    setDesign(d);
    setIcon(QStringLiteral(":/icons/vitalora.svg"));
}

} // namespace vt::archive
