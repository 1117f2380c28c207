#pragma once
// disc.json: the texts of the disc window, read once. Lines are joined with
// the run's line break where they are shown.
#include <QString>
#include <QStringList>
#include <map>

namespace vt::content {

struct Disc {
    // The first question page, ending in the question.
    QStringList welcome;
    // The four quotations by label, attribution last.
    std::map<QString, QStringList> maxims;
    // "Filosofia di vita".
    QStringList lifePhilosophy;
    // The first answer: its first paragraph by Si, No, Poco, then the paragraphs all answers share.
    std::map<QString, QString> firstAnswer;
    QStringList firstCommon;
    // The second question page.
    QStringList secondQuestion;
    // The second answer: its beginning by choice, the sentence that completes it, the
    // paragraph on the common heritage with its two endings, and the lead to the table.
    std::map<QString, QString> secondAnswer;
    QString knowledge, heritage, heritageSi, heritageOther, table;
    // "Filosofia e geometria".
    QStringList geometry;
};
const Disc& disc();

} // namespace vt::content
