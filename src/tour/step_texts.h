#pragma once
// The song page a step takes whole from the disc-texts window, joined with the run's line break.
#include <QString>

namespace vt::tour {

// A song page as the disc-texts window writes it ("3"), with the supplied words when there are any.
QString songPage(const QString& track, const QString& lineBreak);

} // namespace vt::tour
