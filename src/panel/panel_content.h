#pragma once
// The records of the control panel's and the introduction's texts, each file
// read once. Lines are joined with the run's line break where they are shown.
#include "ui/section_window.h"
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <vector>

namespace vt::content {

// panel.json
struct Panel {
    // The help pages, by the title each shows.
    struct Help {
        QStringList inizio, comandi, finalita, significato, premessa, benessere, passivita;
    } help;
    QStringList welcome;
    // The zoom information: its first paragraphs, then the end of the third and the last line.
    struct Zoom {
        QStringList first;
        std::array<QString, 2> rest;
    } zoom;
    // The interest question's pages, by the answer: Si, No, Poco.
    std::array<QStringList, 3> interest;
    // The visualisation texts the mood answer writes into the side labels Label2 and Label3.
    struct Visualisation {
        QStringList label2, label3;
    } visualisation;
    // Three lines of advice by the mood's key ("a", "bc" ...).
    std::map<QString, std::array<QString, 3>> mood;
};
const Panel& panel();

// intro.json
struct Intro {
    struct HelpPage {
        QString item;  // the menu item that opens it
        QString title;
        QString more;  // the further-reading button it shows, "" for none
        QString link;  // the article link's tooltip
        QStringList lines;
    };
    std::vector<HelpPage> help;
    // The article link's table.
    std::vector<ui::ArticleRow> articles;
    // The message frame's pages of the questions and the picture dialogue.
    QStringList apri, numberHint, prism, components, continuation, patience, maximsHint;
    QStringList secondSi, secondNo, secondPoco, thirdSi, thirdNo, thirdPoco;
};
const Intro& intro();

} // namespace vt::content
