/*
 * Checks whether a file is an SQLite database with a complete archive table, and formats a record
 * as one line of print. The check goes on only while each step succeeds: file, header, open,
 * columns, count.
 */
#include "archive_file.h"
#include "archive_model.h"
#include "platform/services.h"
#include "platform/sql.h"

namespace vt::archive {

std::optional<long long> archiveTableRecords(const QString& path, const QString& table)
{
    if (!files().fileExists(path))
        return std::nullopt;
    const auto head = files().readFile(path, 1LL << 40);
    if (!head || !head->startsWith("SQLite format 3"))
        return std::nullopt;
    // A quote within the name is doubled so that it cannot end the quoted SQL name early.
    QString name = table;
    name.replace('"', QLatin1String("\"\""));
    std::optional<long long> count;
    const auto db = openSqlDatabase(QStringLiteral("vt-archive-candidate"), path, SqlOpen::ReadOnly);
    if (db->isOpen()) {
        // The table's own column list: a quoted name that is no column
        // would pass in a SELECT as a text.
        const auto q = db->query();
        QStringList have;
        if (q->exec("PRAGMA table_info(\"" + name + "\")"))
            while (q->next())
                have << q->value(1).toString();
        // An absent table yields no rows, so an empty list has to count as a failure.
        bool all = !have.isEmpty();
        for (const ArchiveField& f : archiveFields())
            all = all && have.contains(QString::fromLatin1(f.column), Qt::CaseInsensitive);
        if (all && q->exec("SELECT COUNT(*) FROM \"" + name + '"') && q->next())
            count = q->value(0).toLongLong();
    }
    return count;
}

QString printLine(const QStringList& values, const std::vector<int>& widths)
{
    QString line;
    for (int i = 0; i < values.size(); ++i) {
        const QString v = QString(values[i]).replace('\r', ' ').replace('\n', ' ');
        const int width = i < int(widths.size()) ? widths[size_t(i)] : 0;
        // With widths {4, 10}, "12" and "Roma" give "12", four blanks (4 - 2 + 2) and "Roma"; a
        // value without a width gets two blanks.
        line += v + QString(std::max<qsizetype>(0, width - v.size()) + 2, ' ');
    }
    while (line.endsWith(' '))
        line.chop(1);
    return line;
}

} // namespace vt::archive
