#pragma once
// contents.json: the longer texts the contents window writes when it loads
// and the subjects of its index, read once.
#include <QStringList>

namespace vt::content {

struct ContentsTexts {
    QStringList purpose;    // the program's purpose, 25 lines
    QStringList livingWell; // the living-well text, 27 lines
    QStringList subjects;   // the index's 282 subjects, in the index's order
};
const ContentsTexts& contentsTexts();

} // namespace vt::content
