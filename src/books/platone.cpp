#include "platone.h"

namespace vt::books {

void Platone::build()
{
    setPlainDesign(QStringLiteral("Platone"), 12000, 8925);
}

} // namespace vt::books
