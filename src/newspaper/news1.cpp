/*
 * Sets the window's plain design when built and its mouse pointer on load.
 */
#include "news1.h"
#include "platform/services.h"

namespace vt::newspaper {

void News1::build()
{
    setPlainDesign(QStringLiteral(" Giornale"), 12000, 9000);
}

void News1::onLoad() { screen().setMousePointer(0); }

} // namespace vt::newspaper
