#pragma once
// The design the book windows share: a page surface over an index surface,
// one page button per page in a chain of back and forward buttons, a header,
// a title, two text blocks, the page items each page shows, the page refresh
// and the other timers, the icons of both surfaces and go to page. A book
// window makes its controls and hands its data to the design as BookTraits;
// its pages come from its content file.
#include "app/shared_state.h"
#include "books/book_content.h"
#include "platform/form.h"
#include <map>
#include <vector>

namespace vt::books {

// What differs from one book to another.
struct BookTraits {
    // The page records.
    const content::Book& (*pages)() = nullptr;
    // Button K shows page K - pageOffset.
    int pageOffset = 2;
    // The button that shows the last page, and the close button beside it.
    int lastButton = 78;
    int closeButton = 79;
    // The cover.
    QString coverTitle, coverHeader;
    QStringList coverItems;            // hidden by the first page, shown again by the return to the cover
    int coverReturnTop = 240;          // the title after the back button of the first page
    int coverIconTop = 420;            // the title after the cover icons
    QString coverTooltip;              // the header's tooltip on the return to the cover; empty keeps it
    // ClearPageItems: what it hides, in order, and where it puts the title.
    QStringList clearHides;
    int clearTitleTop = 260;
    // The text blocks whose point size a page may set (BookPage::textSize),
    // and their own size, which every other page gives back.
    QStringList sizedBlocks;
    double blockSize = 9.75;
    // A sentence that runs on from the upper block into the lower one reads
    // on: the lower block then starts on the line after the upper one's text.
    bool joinRunOn = false;
    // Labels that the page refresh hides except on the pages of their titles.
    struct Keyword {
        QString label;
        QStringList titles;
        int target = 0; // the page button it jumps to
    };
    std::vector<Keyword> keywords;
    // Chapter index entries of the index surface.
    struct Chapter {
        QString label, caption;
        int button = 0;
        quint32 atLoad = 0, highlight = 0, rest = 0;
        int left = 0, top = 0, width = 0;
    };
    std::vector<Chapter> chapters;
    // Go to page.
    QString goToTitle, goToPrompt, goToErrorTitle, goToTooHigh;
    int goToLast = 76;
    // The exit question.
    QString exitTitle;
    QStringList exitLines;
    // Article links: the page titles, tested in order, and their articles.
    struct Article {
        QString title;
        int number = 0;
    };
    std::vector<Article> articles;
    // Term search: the labels searched and where each hit's place is kept,
    // the prompt's first line and the end messages' closing words.
    struct Searched {
        QString label;
        Variant app::SharedState::*hit = nullptr;
    };
    std::vector<Searched> searched = {{QStringLiteral("Label2"), &app::SharedState::SearchHitPage},
                                      {QStringLiteral("Label3"), &app::SharedState::SearchHit},
                                      {QStringLiteral("Label5"), &app::SharedState::SearchHitCapital}};
    QString searchPrompt = QStringLiteral("Digita il termine da cercare nel libro:");
    QString notFound = QStringLiteral(" non trovato nel libro.");
    QString noMoreFound = QStringLiteral(" non trovati nel libro.");
    // A check that finds nothing on page 0 ends the walk (the reader paged back).
    bool searchEndsOnFirstPage = false;
    // The icon of the "not found" box at the end of the walk on the last page.
    int notFoundOnLastPageCode = 48;
};

class BookWindow : public Form {
public:
    BookWindow(const QString& name, const BookTraits& traits);

    const BookTraits& traits() const { return traits_; }
    const content::Book& book() const { return traits_.pages(); }

    // The page button K (it shows page K-2), and the close buttons.
    CommandButton* button(int k) const;

    // The chain's resets and the jump.
    void ClearPageItems();
    void MarkButtonsBack();
    void ResetButtonsForward();
    virtual void JumpToPage(int k);
    // The page handler of button K; a book whose chain ends otherwise overrides it.
    virtual void showPage(int k);

    // Tools of both surfaces.
    void showIndexSurface();
    void showPageSurface();
    void showCover();
    void exitBook();
    void aboutBook();
    void contentsPage();
    void goToPage();
    void hoverReset();
    // Keywords and the return.
    void followKeyword(Label* keyword, int target);
    void returnToLinkedPage();
    // Where the keyword jump and the search come back to; a book that keeps
    // its page number elsewhere than in the header overrides both.
    virtual void rememberPage();
    virtual void ShowRememberedPage();
    // The term search.
    void startSearch();
    // The newspaper article of the page shown.
    void articleLink();

    // A page's number by its exact title; -1 for none.
    int pageOfTitle(const QString& title) const;

    // The surfaces and page controls every book has.
    PictureBox *Picture1 = nullptr, *Picture2 = nullptr;
    Image* Image22 = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr, *Timer11 = nullptr, *Timer19 = nullptr;
    Timer *Timer3 = nullptr, *Timer4 = nullptr, *Timer5 = nullptr;
    Image* Image5 = nullptr; // the return icon
    // The toolbar every book has: the index picture with its label, the search icon and the newspaper link.
    Image *Image1 = nullptr, *Image4 = nullptr, *Image81 = nullptr;
    Label* Label24 = nullptr;

protected:
    void beforeBuild() override;
    void onLoad() override;
    // Makes the toolbar's icons and the return icon; the books differ in these few looks.
    struct ToolbarLook {
        QString indexTip;
        int indexColour;
        int returnLeft;
        bool newsHand; // the newspaper link shows the hand pointer
    };
    void buildToolbar(const ToolbarLook& look, Container* in);
    // The page buttons, made last to first so that a higher number lies above.
    void buildButtons(int top, Container* in);
    // After the window's controls: wires the chain, timers and hover colours.
    void finishBuild(std::vector<Image*> prism);
    // The back button of the first page (Command1) clicked.
    virtual void closeOrCover();

    // A page item by the name the page records give; null when the window has none.
    Control* item(const QString& name);
    // The chain step of button K and the page record's settings, without the refresh.
    void chainStep(int k);
    void fillPage(int page);
    virtual QString lineBreak() const;
    // Where the page's lower blocks stand once its texts are set (BookTraits::joinRunOn).
    virtual void joinRunOn();

private:
    void placeOver(Label* word, Label* block);
    void toForward(CommandButton* b);
    void toBack(CommandButton* b);
    void refreshTick();
    void prismTick();
    bool checkPage();
    QString quotedTerm() const;
    bool onBackCover() const;
    void searchStep();
    void searchCheck();
    void searchEnd(int notFoundCode = 48);

    const BookTraits& traits_;
    std::map<int, CommandButton*> buttons_;
    std::vector<Image*> prism_;
    int label5Top_ = 0; // the lower block's place in the design
    std::map<QString, Control*> items_;
};

} // namespace vt::books
