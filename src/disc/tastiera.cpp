#include "tastiera.h"

namespace vt::disc {

void Tastiera::build()
{
    setPlainDesign(QStringLiteral("Tastiera"), 12000, 1950);
}

} // namespace vt::disc
