#include "content.h"
#include "services.h"
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace vt::content {

QJsonObject load(const QString& name)
{
    static QHash<QString, QJsonObject> cache;
    if (auto it = cache.find(name); it != cache.end())
        return *it;
    QFile f(":/content/" + name + ".json");
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(("missing content " + name).toStdString());
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        throw Failure(("broken content " + name + ": " + err.errorString()).toStdString());
    return cache[name] = doc.object();
}

QStringList lines(const QJsonObject& o, const QString& key)
{
    QStringList out;
    for (const auto& v : o.value(key).toArray())
        out << v.toString();
    return out;
}

QString paragraphs(const QJsonObject& o, const QString& key) { return lines(o, key).join(QStringLiteral("\r\n")); }

} // namespace vt::content
