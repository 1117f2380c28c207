#pragma once
// The databases: SQLite files reached through the SQL module (see modules.h),
// loaded on the first open, so that the program links no SQL library. Each
// call is the one of the module's connection or query of the same name.
#include <QString>
#include <QVariant>
#include <memory>

namespace vt {

class SqlQuery {
public:
    virtual ~SqlQuery() = default;
    // Rows read only forwards: a large result is not kept whole.
    virtual void setForwardOnly(bool forward) = 0;
    virtual bool prepare(const QString& statement) = 0;
    // The next "?" of the prepared statement; exec() starts again from the first.
    virtual void addBindValue(const QVariant& value) = 0;
    // The prepared statement with its bound values.
    virtual bool exec() = 0;
    // One statement without values.
    virtual bool exec(const QString& statement) = 0;
    virtual bool next() = 0;
    // The current row's value of a column; invalid when there is none.
    virtual QVariant value(int column) const = 0;
    // The result's columns, known once it is executed.
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant lastInsertId() const = 0;
    // Ends a reading whose rows are not all read.
    virtual void finish() = 0;
    // The last error, as the driver words it.
    virtual QString errorText() const = 0;
};

class SqlDatabase {
public:
    // Closes the connection and frees its name; its queries must be gone.
    virtual ~SqlDatabase() = default;
    virtual bool isOpen() const = 0;
    // Why it did not open, or why the last transaction call failed.
    virtual QString errorText() const = 0;
    virtual bool transaction() = 0;
    virtual bool commit() = 0;
    virtual bool rollback() = 0;
    virtual std::unique_ptr<SqlQuery> query() = 0;
};

enum class SqlOpen { ReadWrite, ReadOnly };

// The SQLite file at `path`, opened under the connection name `connection`
// (one name per open connection). Never null: when it did not open, isOpen()
// is false and errorText() says why, also when the module is missing.
std::unique_ptr<SqlDatabase> openSqlDatabase(const QString& connection, const QString& path,
                                             SqlOpen mode = SqlOpen::ReadWrite);

} // namespace vt
