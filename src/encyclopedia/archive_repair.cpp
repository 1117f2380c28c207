#include "archive_repair.h"
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace vt::encyclopedia {

namespace {

// One connection of its own, closed and removed when it goes.
class Connection {
public:
    explicit Connection(const QString& path)
        : name_(QStringLiteral("repair-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        open_ = db.open();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    bool open() const { return open_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool open_ = false;
};

// "ok" when sound; empty when the file cannot be read as a database at all.
QString integrity(const QString& path)
{
    Connection c(path);
    if (!c.open())
        return {};
    QSqlQuery q(c.db());
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")) || !q.next())
        return {};
    return q.value(0).toString();
}

bool vacuum(const QString& path)
{
    Connection c(path);
    QSqlQuery q(c.db());
    return c.open() && q.exec(QStringLiteral("VACUUM"));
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
    Connection src(from), dst(to);
    if (!src.open() || !dst.open())
        return false;
    QSqlQuery tables(src.db());
    if (!tables.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                    "'sqlite_%'")))
        return false;
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery create(dst.db());
        if (!create.exec(tables.value(1).toString()))
            continue;
        QSqlQuery rows(src.db());
        rows.setForwardOnly(true);
        const QString quoted = '"' + QString(table).replace('"', QStringLiteral("\"\"")) + '"';
        if (!rows.exec("SELECT * FROM " + quoted))
            continue;
        dst.db().transaction();
        while (rows.next()) {
            const QSqlRecord r = rows.record();
            QStringList marks;
            for (int i = 0; i < r.count(); ++i)
                marks << QStringLiteral("?");
            QSqlQuery insert(dst.db());
            insert.prepare("INSERT INTO " + quoted + " VALUES (" + marks.join(',') + ")");
            for (int i = 0; i < r.count(); ++i)
                insert.addBindValue(r.value(i));
            insert.exec();
        }
        dst.db().commit();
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
