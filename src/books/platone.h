#pragma once
// The Apology of Socrates as a book: the cover, 22 pages in seven chapters
// and the closing page on Plato, on the book design, with its index, go to
// page, newspaper and Gospel links, keywords and the "^" jump and return.
#include "books/book_window.h"

namespace vt::books {

class Platone : public BookWindow {
public:
    Platone();

    void showPage(int k) override;
    void JumpToPage(int k) override;
    void rememberPage() override;
    void ShowRememberedPage() override;

    // The jump reset without showing the second and third blocks.
    void shortJump(int k);
    void offerArticle(int number);
    void pageArticle();
    void gospelLink();
    void missionJump();
    void returnFromMission();
    void aboutPlato();
    void webSite();

    // The third text block and the cover picture.
    Label* Label7 = nullptr;
    Image* Image3 = nullptr;
    // The rule over our closing note on the last page, which sets it apart from Plato's words.
    Line* Line10 = nullptr;
    // The index surface's links to the closing page and its picture of Plato.
    Image *Image12 = nullptr, *Image13 = nullptr, *Image80 = nullptr;

    // The term search, in the window's own variables.
    void searchPrompt();
    void HidePageButtons();

    // The page to come back to after the "^" jump or the search: its header's page key.
    QString ReturnHeaderTail, ReturnPage, KeywordReturn;
    QString TypedTerm, BookSearchActive;
    int TitleHit = 0, Text1Hit = 0, Text2Hit = 0, Text3Hit = 0;
    Timer* Timer36 = nullptr;

protected:
    void build() override;
    void closeOrCover() override;
    // The book's own line break, set when it loads.
    QString lineBreak() const override { return QStringLiteral("\r\n"); }

private:
    void showClosingPage();
    void placeNoteRule();
    bool testPage();
    bool askAtHit();
    void searchStepTick();
    void searchTestTick();
    void searchReturnTick();
    void returnToKept();
};

const BookTraits& platoTraits();

} // namespace vt::books
