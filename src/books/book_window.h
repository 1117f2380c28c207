#pragma once
// The design the book windows share: a page surface over an index surface,
// one page button per page in a chain of back and forward buttons, a header,
// a title, two text blocks, the page items each page shows, the page refresh
// and the other timers, the icons of both surfaces and go to page. A book
// window states how it looks as a BookDesign and hands its data to the design
// as BookTraits; its pages come from its content file.
#include "app/shared_state.h"
#include "books/book_content.h"
#include "platform/form.h"
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vt::books {

// The names prefix + first to prefix + last, as the lists of page items name them.
QStringList numbered(const QString& prefix, int first, int last);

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
        QString tip = {};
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

// How a book window looks where it differs from the other books: the
// design made from it (BookWindow::buildBook) is the same for all three, in
// the same order, so that what lies over what is the same too.
struct BookDesign {
    struct Box {
        int left = 0, top = 0, width = 0, height = 0;
    };
    // A picture of the book's folder; its member where the book keeps one.
    struct Picture {
        Image** member;
        const char* name;
        Box place;
        const char* file;
        const char* tooltip = nullptr;
        bool hand = false; // clicked like a button
        bool shown = true;
    };
    // The text blocks' font, which the keyword labels share.
    static FontSpec body() { return {QStringLiteral("MS Sans Serif"), 9.75, false}; }

    QString caption;
    // The page surface, in the order it is made, over its background picture:
    // the cover rule (Line9), what the book makes after it, and the pictures
    // beneath the text blocks (the cover picture, the page pictures).
    std::array<int, 4> rule = {};
    std::function<void()> afterRule = {};
    std::vector<Picture> pictures;
    // The text blocks: Label3, Label5 and a third where the book has one.
    // Each keeps within the pages' text room: the background draws the page's
    // frame near the surface's left edge and runs past its right one, and a
    // full line (the dense pages are full to the edge) must touch neither.
    static constexpr int TextLeft = 200, TextRight = 11735;
    struct Block {
        Label** member;
        const char* name;
        Box place;
        bool shown;
    };
    std::vector<Block> blocks;
    // Label4 where it is no text block: the second heading some pages show,
    // or, not styled, a label that no page of the book uses.
    struct Heading {
        Box place;
        bool styled = true;
    };
    std::optional<Heading> heading;
    // The title (Label2, with the cover title), its picture on the cover
    // (Image6) and the page header (Label6, with the cover header), on its
    // own background where the book gives one.
    Box title;
    Box titlePicture;
    const char* titleFile = nullptr;
    int headerLeft = 0, headerTop = 0;
    std::optional<quint32> headerPaper = {};
    // The cover's two labels (Label31 bold, Label32); linked ones show the
    // hand and the tooltip "Info".
    struct CoverLabel {
        Box place;
        QString caption;
        quint32 colour = 0;
    };
    CoverLabel author, subject;
    bool coverLabelsLinked = true;
    // Labels laid over words of the text, hidden until a page shows them;
    // transparent where they have no paper of their own.
    struct Word {
        QString name, caption;
        Box place;
        FontSpec font;
        quint32 colour;
        std::optional<quint32> paper;
        bool hand;
        QString tooltip = {};
    };
    std::vector<Word> words;
    // The about icon of the page surface (Image3), where the cover picture is not it.
    std::optional<Picture> about = {};
    // The toolbar's looks.
    QString indexTip;
    quint32 indexColour = 0x004000;
    int returnLeft = 3240;
    bool newsHand = false; // the newspaper link shows the hand
    // Page buttons whose caption at load is not their role's.
    std::vector<std::pair<int, QString>> buttonCaptions = {};
    // The index surface: the chapter entries' height and the icons.
    int chapterHeight = 360;
    std::vector<Picture> icons;
    // Timers of the book's own, each made after the shared one it names.
    struct OwnTimer {
        Timer** member;
        const char* name;
        int interval;
        bool enabled;
        const char* after;
    };
    std::vector<OwnTimer> timers = {};
    // The prism on the index surface: turning from the load, made but still
    // and hidden, or none.
    enum class Prism { Turning, Still, None } prism = Prism::Turning;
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
    // The cover's title picture, rule and labels.
    Image* Image6 = nullptr;
    Line* Line9 = nullptr;
    Label *Label31 = nullptr, *Label32 = nullptr;
    // The icons every index surface has: the cover, about, go to page, the
    // web site, exit, the book's own link and the way back to the pages.
    Image *Image9 = nullptr, *Image35 = nullptr, *Image78 = nullptr, *Image7 = nullptr, *Image8 = nullptr,
          *Image11 = nullptr, *Image10 = nullptr, *Image77 = nullptr;

protected:
    void beforeBuild() override;
    void onLoad() override;
    void onShownAgain() override;
    // The window from its design: both surfaces, the timers and the prism,
    // wired to the chain and the tools. The icons do what the books share
    // (the surfaces, the cover, go to page, the search, exit, the site, the
    // article link, about); a book sets its own clicks after it.
    void buildBook(const BookDesign& d);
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
    void buildPageSurface(const BookDesign& d);
    void buildCoverItems(const BookDesign& d);
    void buildToolbar(const BookDesign& d);
    // The page buttons, made last to first so that a higher number lies above.
    void buildButtons(const BookDesign& d);
    void buildIndexSurface(const BookDesign& d);
    void buildTimers(const BookDesign& d);
    Image* picture(const BookDesign::Picture& p, Container* in);
    // After the window's controls: wires the chain, timers, hover colours and the shared clicks.
    void wire();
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
