#pragma once
// euro.json: the converter's longer texts.
#include <QStringList>

namespace vt::content {

struct Euro {
    QStringList tooSmall;    // the reminder of the smallest amounts
    QStringList information; // the information panel's six pieces
    struct About {
        QString presentation, millennium, advice, protection, moreInformation;
    } about;
};
const Euro& euro();

} // namespace vt::content
