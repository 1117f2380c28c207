#include "euro1.h"

namespace vt::archive {

void Euro1::build()
{
    setPlainDesign(QStringLiteral("Convertitore Lire/Euro"), 5000, 4000);
}

} // namespace vt::archive
