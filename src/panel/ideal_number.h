#pragma once
// The introduction's ideal-number rule, apart from the window.
#include "platform/variant.h"
#include <QString>

namespace vt::panel {

// What the number box leaves in IdealNumber: the text as typed, or the whole
// number 4 when the box is empty or holds no number.
Variant idealNumberValue(const QString& typed);

// Whether that value is three, compared as a number ("3", "03").
bool isIdealThree(const Variant& value);

} // namespace vt::panel
