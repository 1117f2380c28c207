#pragma once
// The archive's file work without widgets: whether a database file holds an
// archive's table with its fields, and the printed line of a record.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vt::archive {

// The records of a table that has the twelve archive fields, read from a
// database file opened read only; none when the file is no database or
// lacks that table or one of its fields.
std::optional<long long> archiveTableRecords(const QString& path, const QString& table);

// One printed line: each value followed by blanks up to its column's width
// and two more; a longer value stays whole. No blanks at the end.
QString printLine(const QStringList& values, const std::vector<int>& widths);

} // namespace vt::archive
