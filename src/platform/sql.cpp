#include "sql.h"
#include "module_loader.h"
#include "modules.h"

namespace vt {

namespace {

// What stands for a database when the module cannot be loaded: it never opens.
const char* const MissingModule = "impossibile caricare il modulo dei database (vitalora_sql)";

class MissingQuery : public SqlQuery {
public:
    void setForwardOnly(bool) override {}
    bool prepare(const QString&) override { return false; }
    void addBindValue(const QVariant&) override {}
    bool exec() override { return false; }
    bool exec(const QString&) override { return false; }
    bool next() override { return false; }
    QVariant value(int) const override { return {}; }
    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    QVariant lastInsertId() const override { return {}; }
    void finish() override {}
    QString errorText() const override { return QString::fromUtf8(MissingModule); }
};

class MissingDatabase : public SqlDatabase {
public:
    bool isOpen() const override { return false; }
    QString errorText() const override { return QString::fromUtf8(MissingModule); }
    bool transaction() override { return false; }
    bool commit() override { return false; }
    bool rollback() override { return false; }
    std::unique_ptr<SqlQuery> query() override { return std::make_unique<MissingQuery>(); }
};

} // namespace

std::unique_ptr<SqlDatabase> openSqlDatabase(const QString& connection, const QString& path, SqlOpen mode)
{
    static const auto open =
        reinterpret_cast<OpenSqlDatabase>(moduleFunction("vitalora_sql", "vitalora_open_sql_database"));
    if (SqlDatabase* db = open ? open(connection, path, mode == SqlOpen::ReadOnly) : nullptr)
        return std::unique_ptr<SqlDatabase>(db);
    return std::make_unique<MissingDatabase>();
}

} // namespace vt
