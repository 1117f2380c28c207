#pragma once
// The work's texts and tables, read from the JSON files compiled in under
// ":/content/".
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace vt::content {

// ":/content/<name>.json" as an object; throws Failure when it is missing or broken.
QJsonObject load(const QString& name);
// An array of texts of that object.
QStringList lines(const QJsonObject& o, const QString& key);
// The same, joined with CR LF.
QString paragraphs(const QJsonObject& o, const QString& key);

} // namespace vt::content
