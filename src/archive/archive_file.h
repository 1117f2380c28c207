#pragma once
// The archive's file work without widgets: whether a database file holds an
// archive's table with its fields, replacing a file without ever leaving it
// half written, and the printed line of a record.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vt::archive {

// The records of a table that has the twelve archive fields, read from a
// database file opened read only; none when the file is no database or
// lacks that table or one of its fields.
std::optional<long long> archiveTableRecords(const QString& path, const QString& table);

// Puts a copy of `from` at `to`: copied beside it, then renamed over it, so
// `to` is either the old file or the whole copy. False when it failed.
bool replaceByCopy(const QString& from, const QString& to);

// One printed line: each value followed by blanks up to its column's width
// and two more; a longer value stays whole. No blanks at the end.
QString printLine(const QStringList& values, const std::vector<int>& widths);

} // namespace vt::archive
