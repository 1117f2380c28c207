/*
 * Turns typed text into a Variant and compares it with three, leaving numeric text unconverted.
 */
#include "ideal_number.h"
#include "platform/values.h"

namespace vt::panel {

Variant idealNumberValue(const QString& typed)
{
    const Variant v(typed);
    if (typed.isEmpty() || !isNumeric(v))
        return Variant(4);
    return v;
}

bool isIdealThree(const Variant& value) { return value == Variant(3); }

} // namespace vt::panel
