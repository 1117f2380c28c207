#pragma once
// Loading a module (see modules.h) on first use.
#include <QtGlobal>

namespace vt {

// A function of the module `name` (its target name, as "vitalora_sound"),
// loaded from the module folder beside the program's; null, with a message
// on standard error, when the module or the function is missing. The module
// stays loaded for the run.
QFunctionPointer moduleFunction(const char* name, const char* function);

} // namespace vt
