#pragma once
// soul.json: the texts of the soul section, read once. Lines are joined with
// the run's line break where they are shown.
#include "ui/section_texts.h"
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace vt::content {

struct Soul : ui::SectionTexts {
    // The introduction ending in the first question, and the second question.
    QStringList introduction, question2;
    // The first question's answers by Si, No, Poco, and what follows each of them.
    struct FirstAnswers {
        QStringList si, no, poco, common;
    } answers1;
    // The second question's answers, the suggestion advice appended to them,
    // the lead to the table after Si and Poco, and the evening after No.
    struct SecondAnswers {
        QStringList si, no, poco, advice, toTheTable, evening;
    } answers2;
    // The growth table's answer: each advice row's lines, the relaxing lead-in
    // and formula that follow them (after an empty line where `gap`), and the chants.
    struct AdviceRow {
        QStringList lines;
        QString formula;
        bool gap = false;
    };
    QStringList relaxLeadIn;
    std::map<QString, QStringList> formulas;
    std::vector<AdviceRow> advice; // in the rows' order
    QStringList chantDefault, chantFrame7, chantFrame8;
    // The whole advice of a row, lead-in and formula included.
    QStringList adviceLines(int row) const;
    // Information, the water box, the exercise.
    QStringList tableInfo, waterAndSilence, guidance, exerciseNotes;
};
const Soul& soul();

} // namespace vt::content
