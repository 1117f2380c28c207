#pragma once
// Repairing an archive's database: an integrity check, then a rebuild of the
// file; a damaged file is salvaged table by table into a new one, and the
// damaged file is kept beside it, so nothing the check can read is lost.
// Knows no window.
#include <QString>

namespace vt::encyclopedia {

// The database behind an archive name as the repair prompt takes it, upper
// case ("LIBRI" -> "Libri"); empty for any other text. The name is never a path.
QString archiveDatabase(const QString& name);

// Checks and rebuilds the database file; true when it is sound afterwards.
// A missing file is sound: it is made on first use.
bool repairDatabase(const QString& path);

} // namespace vt::encyclopedia
