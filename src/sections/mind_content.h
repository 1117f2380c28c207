#pragma once
// mind.json: the texts of the mind section, read once. Lines are joined with
// the run's line break where they are shown.
#include "ui/section_texts.h"
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vt::content {

struct Mind : ui::SectionTexts {
    // The relaxation question's introduction and the exercise that follows a Si or Poco.
    QStringList introduction, exercise;
    // The answers to the two questions; after Si or Poco of the first, its closing lines.
    struct Answers {
        QStringList si, no, poco;
    } answers1, answers2;
    QStringList closing1;
    // The advice on stress above 100 that goes with the table.
    QStringList stressLimit;
    // The table's information (its last piece ends mid-sentence) and the positive-thinking card.
    QStringList tableInfo, positiveCard;
    // The notes of the items that carry one, by option button.
    struct Note {
        QString item, title;
        QStringList paragraphs;
    };
    std::vector<Note> notes;
    // The nine advice texts and the three formulas, as display lines.
    std::array<QStringList, 9> advice;
    std::array<QStringList, 3> formulas;
};
const Mind& mind();

} // namespace vt::content
