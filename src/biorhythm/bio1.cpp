#include "bio1.h"
#include "platform/services.h"

namespace vt::biorhythm {

void Bio1::build()
{
    setPlainDesign(QStringLiteral("Bioritmi  Vitalora"), 12000, 9000);
}

void Bio1::onLoad() { screen().setMousePointer(0); }

} // namespace vt::biorhythm
