#pragma once
// body.json: the texts of the body section, read once. Lines are joined with
// the run's line break where they are shown.
#include "ui/section_texts.h"
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace vt::content {

struct Body : ui::SectionTexts {
    // The two food questions (the second as its preformatted lines) and the answers, by Si, No, Poco.
    QStringList question1, question2;
    struct Answers {
        QStringList si, no, poco;
    } answers1, answers2;
    // The information of the data table, of the blood groups ("0", "A", "B", "AB") and on meat and omega 3-6.
    QStringList tableInfo, dietThoughts, components;
    std::map<QString, QStringList> bloodGroups;
    // The weight advice.
    QStringList loseWeight, gainWeight;
    struct Specialist {
        QString first, last, adult, youngOverweight, youngUnderweight;
    } specialist;
};
const Body& body();

} // namespace vt::content
