#pragma once
// biorhythm.json: the day values, phrases, advice and notices of the biorhythm
// chart and the exact-age sentences, read once.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace vt::content {

struct Biorhythm {
    // One row per position of a cycle, the row of position p at index -p.
    struct DayRow {
        QString caption, phrase;
    };
    std::vector<DayRow> physical, intellectual, emotional;
    // The zero rows' phrase when the cycle before is at its zero as well.
    QString intellectualZeroWhenPhysicalZero, emotionalZeroWhenIntellectualZero;
    // The fourth cycle's line of position p at index -p.
    std::array<QString, 37> fourth;
    // Advice sentences and day notices by row, row n at index n - 1.
    std::array<QString, 7> advice;
    std::array<QString, 30> notices;
    QString easter, birthday, firstYears, beforeBirth, incompatible;
    // The exact-age sentences by row; {date}, {Y}, {M} and {D} stand for the
    // exploration date and the years, months and days.
    struct ExactAge {
        std::array<QString, 8> equalDays;
        // The first two rows when the month before the exploration month has 30 days.
        std::array<QString, 2> equalDaysAfterMonthOf30;
        std::array<QString, 18> differentDays;
    } exactAge;
};
const Biorhythm& biorhythm();

// biorhythm_help.json: the side panel's help pages in the order of their cycle.
struct BiorhythmHelpPage {
    QString title;
    QStringList paragraphs;
    // The page's action button; none when tooltip is empty.
    QString actionTooltip;
    int actionLeft = 0, actionTop = 0;
    // The newspaper link: the line the icon shows and the article it opens (0: none).
    QString link;
    int article = 0;
};
const std::vector<BiorhythmHelpPage>& biorhythmHelp();

// biorhythm_about.json: the sentences of the window's version text.
struct BiorhythmAbout {
    QString presentation, millennium, advice, protection, moreInformation;
};
const BiorhythmAbout& biorhythmAbout();

} // namespace vt::content
