#pragma once
// soul_empowerment.json: the texts of the soul-empowerment window, read once.
// Lines are joined with the run's line break where they are shown.
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace vt::content {

struct SoulEmpowerment {
    // The exercise text with its first question, written at load, and the second question.
    QStringList exercise, secondQuestion;
    // The side quotations and the reading frame's quotation page, by label.
    std::map<QString, QStringList> maxims, quotationPage;
    // The explanation pages of the synoptic table, of the section (F3) and of the chart.
    QStringList tablePage, sectionPage, chartPage;
    // The answers to the two questions, by Si, No, Poco; the advice after the
    // first, the end of the path after the second "Si", and St Benedict.
    struct Answers {
        QStringList si, no, poco;
    } answers1, answers2;
    QStringList practiceAdvice, pathEnd;
    QString benedetto;
    // The sanctity page: Label7's pieces and its appended close, Label8's pieces.
    struct Sanctity {
        QStringList first;
        QString last;
        QStringList master;
    } sanctity;
    // The book chooser's paragraphs, the finale's quotation, the four essay
    // pages, the closing page, the two quotation boxes, the picture-change
    // message, the print page and the biorhythm question's notes.
    QStringList neoplatonism, finaleQuotation;
    std::vector<QStringList> essay;
    QStringList closing, spinoza, harmony, pictureChange, printPage;
    QString biorhythmNote, biorhythmWhy;
    // The help pages by menu item: title, text, further-reading buttons (a
    // negative place keeps the design's; words to stand after, where the
    // button stands at the end of the line that holds them), the link's tool
    // tip and place.
    struct Reading {
        QString button;
        int top, left;
        QString tooltip;
        QString after;
    };
    struct HelpPage {
        QString title, link;
        int linkLeft;
        std::vector<Reading> readings;
        QStringList lines;
    };
    std::map<QString, HelpPage> help;
    // The article link: frame titles, trailing blanks included, and their articles.
    std::vector<std::pair<QString, int>> articles;
};
const SoulEmpowerment& soulEmpowerment();

} // namespace vt::content
