#pragma once
// maxims.json: the side maxims of the section windows, by window and label.
#include <QString>
#include <QStringList>
#include <map>

namespace vt::content {

struct Maxims {
    // Window name -> label name -> the maxim's lines.
    std::map<QString, std::map<QString, QStringList>> windows;
    // The lines of one label; none where the file has no maxim for it.
    QStringList of(const QString& window, const QString& label) const;
};
const Maxims& maxims();

} // namespace vt::content
