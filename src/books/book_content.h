#pragma once
// A book's pages and texts (footwear_book.json): one record per page, read
// once, as the book window's page handlers show them.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vt::content {

struct BookPage {
    int number = 0;
    QString header, title; // exact, blanks included
    std::optional<QString> tooltip; // the header's tooltip, where the page sets one
    // The two text blocks as their lines; the window joins them with LineBreak.
    QStringList label3, label5;
    bool setsLabel5 = true; // a page that leaves the lower block as it was has no label5
    QStringList label7;     // a third block, in the books that have one
    bool setsLabel7 = false;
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
    // The point size of the page's text blocks, where a long page needs a
    // smaller one than the book's own to stand whole in them; 0 elsewhere.
    double textSize = 0;
};

struct Book {
    QString author;
    struct About {
        QString presentation, millennium, advice, protection, moreInformation;
    } about;
    QStringList aboutBox; // the paragraphs of a book's own about box, where it has one
    std::vector<BookPage> pages; // in page order, from page 0
};

// The footwear book.
const Book& footwearBook();
// The Gospel book (gospel_book.json).
const Book& gospelBook();
// The Apology of Socrates (plato_book.json).
const Book& platoBook();
// A book file by name ("footwear_book"); Failure when it breaks its shape.
Book loadBook(const QString& file);

} // namespace vt::content
