// The SQL module (see modules.h): the SQLite driver behind sql.h.
#include "modules.h"
#include "sql.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

class Query : public vt::SqlQuery {
public:
    explicit Query(const QSqlDatabase& db) : q_(db) {}
    void setForwardOnly(bool forward) override { q_.setForwardOnly(forward); }
    bool prepare(const QString& statement) override { return q_.prepare(statement); }
    void addBindValue(const QVariant& value) override { q_.addBindValue(value); }
    bool exec() override { return q_.exec(); }
    bool exec(const QString& statement) override { return q_.exec(statement); }
    bool next() override { return q_.next(); }
    QVariant value(int column) const override { return q_.value(column); }
    int columnCount() const override { return q_.record().count(); }
    QString columnName(int column) const override { return q_.record().fieldName(column); }
    QVariant lastInsertId() const override { return q_.lastInsertId(); }
    void finish() override { q_.finish(); }
    QString errorText() const override { return q_.lastError().text(); }

private:
    QSqlQuery q_;
};

class Database : public vt::SqlDatabase {
public:
    Database(const QString& connection, const QString& path, bool readOnly) : name_(connection)
    {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db_.setDatabaseName(path);
        if (readOnly)
            db_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        open_ = db_.open();
    }
    ~Database() override
    {
        db_.close();
        db_ = {};
        QSqlDatabase::removeDatabase(name_);
    }
    bool isOpen() const override { return open_; }
    QString errorText() const override { return db_.lastError().text(); }
    bool transaction() override { return db_.transaction(); }
    bool commit() override { return db_.commit(); }
    bool rollback() override { return db_.rollback(); }
    std::unique_ptr<vt::SqlQuery> query() override { return std::make_unique<Query>(db_); }

private:
    QString name_;
    QSqlDatabase db_;
    bool open_ = false;
};

} // namespace

extern "C" Q_DECL_EXPORT vt::SqlDatabase* vitalora_open_sql_database(const QString& connection, const QString& path,
                                                                      bool readOnly)
{
    return new Database(connection, path, readOnly);
}
