#include "calz.h"
#include "platform/services.h"

namespace vt::books {

void Calz::build()
{
    setPlainDesign(QStringLiteral("La Calzatura"), 12000, 9000);
}

void Calz::onLoad() { screen().setMousePointer(0); }

} // namespace vt::books
