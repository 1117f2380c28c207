/*
 * Walks a JSON tree by value: each step down, by key or by index, returns a new Value carrying the
 * file name and the path walked so far. The readers check the kind before handing a value out,
 * since Qt's conversions would quietly give an empty or zero default. Once the file is open,
 * refusals go through fail, which puts that path into the message.
 */
#include "content.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace vt::content {

Value::Value(QString file, QString key, QJsonValue v) : file_(std::move(file)), key_(std::move(key)), v_(std::move(v))
{
}

Value Value::file(const QString& name)
{
    QFile f(":/content/" + name + ".json");
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(("missing content " + name + ".json").toStdString());
    return parse(name, f.readAll());
}

Value Value::parse(const QString& name, const QByteArray& json)
{
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    // Made ahead of the checks so that fail can name the file; for broken input doc.object() is
    // merely empty.
    const Value top(name + ".json", {}, doc.object());
    if (err.error != QJsonParseError::NoError)
        top.fail("broken: " + err.errorString());
    if (!doc.isObject())
        top.fail(QStringLiteral("not an object"));
    return top;
}

void Value::fail(const QString& what) const
{
    QString where = "content " + file_;
    if (!key_.isEmpty())
        where += ", key " + key_;
    throw Failure((where + ": " + what).toStdString());
}

Value Value::operator[](const QString& key) const
{
    if (!v_.isObject())
        fail(QStringLiteral("not an object"));
    const QJsonObject o = v_.toObject();
    // Steps add up: "rows", then item 2, then "name" reads "rows[2]/name".
    const QString path = key_.isEmpty() ? key : key_ + '/' + key;
    const auto it = o.constFind(key);
    // A throwaway Value holds the absent key's path, so the message names that key and not its
    // parent.
    if (it == o.constEnd())
        Value(file_, path, {}).fail(QStringLiteral("missing"));
    return Value(file_, path, *it);
}

QStringList Value::keys() const
{
    if (!v_.isObject())
        fail(QStringLiteral("not an object"));
    return v_.toObject().keys();
}

std::vector<Value> Value::items() const
{
    if (!v_.isArray())
        fail(QStringLiteral("not a list"));
    std::vector<Value> out;
    const QJsonArray a = v_.toArray();
    for (qsizetype i = 0; i < a.size(); ++i)
        out.push_back(Value(file_, key_ + QStringLiteral("[%1]").arg(i), a.at(i)));
    return out;
}

QString Value::text() const
{
    if (!v_.isString())
        fail(QStringLiteral("not a text"));
    return v_.toString();
}

int Value::number() const
{
    const double d = v_.toDouble();
    // The range is tested before the cast, as converting a double outside int is undefined; 3.0
    // passes as 3, 3.5 is refused.
    if (!v_.isDouble() || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        fail(QStringLiteral("not a whole number"));
    return int(d);
}

double Value::real() const
{
    if (!v_.isDouble())
        fail(QStringLiteral("not a number"));
    return v_.toDouble();
}

QStringList Value::lines() const
{
    QStringList out;
    for (const Value& v : items()) {
        // Fails on the list itself, so the message gives its path without the element's index.
        if (!v.v_.isString())
            fail(QStringLiteral("not a list of texts"));
        out << v.v_.toString();
    }
    return out;
}

} // namespace vt::content
