#pragma once
// mind_exercise.json: the item tables of the memory game and the texts of
// the mind-exercise window, read once. Lines are joined with the run's line
// break where they are shown.
#include "memory_game.h"
#include "ui/section_texts.h"
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace vt::content {

struct MindExercise : ui::SectionTexts {
    // The 33 entries of each cell's table, by cell (the order of memory::cells).
    std::array<QStringList, sections::memory::CellCount> items;
    // The first questionnaire's text, the exercise information page, and the memory advice with its question.
    QStringList byHeartQuestion, information, memoryAdvice;
    // The advice after Stop: the opening, the first-time and the repeat paragraphs, the remark on a short time.
    struct StopAdvice {
        QString opening;
        QStringList first, repeat, shortTime;
    } stopAdvice;
    QStringList timeOut;
    // The explanations of the levels: of the "?" of the information page and of the level caption.
    QStringList levels, allLevels;
    // The pages of the first questionnaire by answer ("S,a", "S,b", "S,a,b", "P,a", "P,b", "P,a,b", "N"),
    // of the second by answer ("a", "b", "c") with their common closing, and the two continuation pages.
    std::map<QString, QStringList> byHeartPages, recallPages;
    QStringList recallClosing, continuation1, continuation2;
    // The readings.
    struct Readings {
        QStringList heraclitus, eveningPoem, infinito, petrarca, dante, pirandello;
        QString infinitoRemark, plato;
    } readings;
};
const MindExercise& mindExercise();

} // namespace vt::content
