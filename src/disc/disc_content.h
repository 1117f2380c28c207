#pragma once
// disc.json: the texts of the disc window, read once. Lines are joined with
// the run's line break where they are shown.
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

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
    // "Note e colori": its paragraphs, the last one's beginning only (the window completes it).
    QStringList notesAndColours;

    // The newspaper link: by the panel's exact title, the article, its title and the link's Left.
    struct Link {
        QString title;
        int article = 0;
        QString articleTitle;
        int left = 3380;
        QString tooltip() const;
    };
    std::vector<Link> links; // in the order the link compares them
    std::optional<Link> linkOf(const QString& title) const;

    // The music information pages of the Help menu, by the item that opens them.
    struct Shown {
        QString control;
        std::optional<int> left, top;
        QString tooltip; // none where empty
    };
    struct Page {
        QString item, title;
        QStringList lines; // a line "{massima}" stands for the drawing's maxim
        int article = 0;
        QString articleTitle;
        int left = 3380;
        std::vector<Shown> show;
        QString label3; // the page title label's caption, shown; none where empty
        bool image38 = false, avvia = false;
    };
    std::vector<Page> pages;
    const Page* page(const QString& item) const;
    // The drawing's maxim and its signature (empty: the maxim ends with its closing quotation mark).
    QString drawingMaxim, drawingSignature;
    // The page's lines as shown, the maxim written in.
    QStringList pageLines(const Page& p) const;
};
const Disc& disc();

} // namespace vt::content
