#include "vang.h"

namespace vt::books {

void Vang::build()
{
    setPlainDesign(QStringLiteral("Vangelo di S.Giovanni"), 12000, 9000);
}

} // namespace vt::books
