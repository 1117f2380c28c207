#include "archive_repair.h"
#include "platform/sql.h"
#include <QFile>
#include <QUuid>

namespace vt::encyclopedia {

namespace {

// A connection of its own, under a name of its own, closed and freed when it goes.
std::unique_ptr<SqlDatabase> connection(const QString& path)
{
    return openSqlDatabase(QStringLiteral("repair-") + QUuid::createUuid().toString(QUuid::WithoutBraces), path);
}

// "ok" when sound; empty when the file cannot be read as a database at all.
QString integrity(const QString& path)
{
    const auto c = connection(path);
    if (!c->isOpen())
        return {};
    const auto q = c->query();
    if (!q->exec(QStringLiteral("PRAGMA integrity_check")) || !q->next())
        return {};
    return q->value(0).toString();
}

bool vacuum(const QString& path)
{
    const auto c = connection(path);
    const auto q = c->query();
    return c->isOpen() && q->exec(QStringLiteral("VACUUM"));
}

QString freeName(const QString& base)
{
    QString name = base;
    for (int n = 2; QFile::exists(name); ++n)
        name = base + QString::number(n);
    return name;
}

// Copies every table and every row the damaged file still gives into a new file.
bool salvage(const QString& from, const QString& to)
{
    const auto src = connection(from), dst = connection(to);
    if (!src->isOpen() || !dst->isOpen())
        return false;
    const auto tables = src->query();
    if (!tables->exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                     "'sqlite_%'")))
        return false;
    while (tables->next()) {
        const QString table = tables->value(0).toString();
        const auto create = dst->query();
        if (!create->exec(tables->value(1).toString()))
            continue;
        const auto rows = src->query();
        rows->setForwardOnly(true);
        const QString quoted = '"' + QString(table).replace('"', QStringLiteral("\"\"")) + '"';
        if (!rows->exec("SELECT * FROM " + quoted))
            continue;
        dst->transaction();
        while (rows->next()) {
            const int count = rows->columnCount();
            QStringList marks;
            for (int i = 0; i < count; ++i)
                marks << QStringLiteral("?");
            const auto insert = dst->query();
            insert->prepare("INSERT INTO " + quoted + " VALUES (" + marks.join(',') + ")");
            for (int i = 0; i < count; ++i)
                insert->addBindValue(rows->value(i));
            insert->exec();
        }
        dst->commit();
    }
    return true;
}

} // namespace

QString archiveDatabase(const QString& name)
{
    // The agenda's cards are kept in the user-card database.
    static const struct {
        const char* name;
        const char* database;
    } archives[] = {{"DATI", "Dati"}, {"AGENDA", "Dati"}, {"LIBRI", "Libri"}, {"DISCHI", "Dischi"}, {"VIDEO", "Video"}};
    for (const auto& a : archives)
        if (name == QLatin1String(a.name))
            return QString::fromLatin1(a.database);
    return {};
}

bool repairDatabase(const QString& path)
{
    if (!QFile::exists(path))
        return true;
    const QString check = integrity(path);
    if (check.isEmpty())
        return false;
    if (check == QLatin1String("ok"))
        return vacuum(path);
    const QString rebuilt = freeName(path + ".repaired");
    if (!salvage(path, rebuilt)) {
        QFile::remove(rebuilt);
        return false;
    }
    const QString kept = freeName(path + ".damaged");
    if (!QFile::rename(path, kept)) {
        QFile::remove(rebuilt);
        return false;
    }
    if (!QFile::rename(rebuilt, path)) {
        QFile::rename(kept, path);
        return false;
    }
    return integrity(path) == QLatin1String("ok");
}

} // namespace vt::encyclopedia
