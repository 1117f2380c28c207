#pragma once
// A book's pages and texts (footwear_book.json): one record per page, read
// once, as the book window's page handlers show them.
#include <QString>
#include <QStringList>
#include <vector>

namespace vt::content {

struct BookPage {
    int number = 0;
    QString header, title; // exact, blanks included
    // The two text blocks as their lines; the window joins them with LineBreak.
    QStringList label3, label5;
    QString label4;             // the second heading's caption, where the page shows one
    QStringList shown, hidden;  // page items the handler shows and hides
    // Items the page places and recaptions each time (shared between pages).
    struct Setting {
        QString control, caption;
        int left = -1, top = -1;
    };
    std::vector<Setting> settings;
    // Word labels laid over their own word in a text block: label, block.
    std::vector<std::pair<QString, QString>> over;
    int titleTop = -1; // where the page moves the title, -1 where it does not
};

struct Book {
    QString author;
    struct About {
        QString presentation, millennium, advice, protection, moreInformation;
    } about;
    std::vector<BookPage> pages; // in page order, from page 0
};

// The footwear book.
const Book& footwearBook();
// A book file by name ("footwear_book"); Failure when it breaks its shape.
Book loadBook(const QString& file);

} // namespace vt::content
