#pragma once
// The newspaper reader: one article at a time out of the built-in stores,
// the title list, the category picture panel, the navigation strips, the
// command panel and the grid panel; the delayed start-up that shows the
// newest or the linked article, the stepping commands, the related-article
// link, the category display and the small timers of notices and prism.
#include "platform/form.h"
#include <QPointer>
#include <array>
#include <map>
#include <memory>

namespace vt::data {
class RecordSource;
class DataGrid;
}

namespace vt::newspaper {

class ArticleCollection;

class News1 : public Form {
public:
    News1() : Form(QStringLiteral("News1")) {}

    // The grid's edits not yet saved are asked about as New asks: Yes writes
    // them, No drops them; a refused write keeps the window with its edits.
    bool onSettleUnsavedInput() override;

    // Public procedures.
    void VersPic();
    void Arr();
    void GriAdodc();
    void ComVisn() {}
    void CloseNewspaper();
    void HideCategoryIcons();
    // The store timer of the number in Text9, by the range rule; none below 1.
    void EnableArticleStore();
    // Shows article `number`: the link box emptied, the number written, its
    // store and the category display started. False when no store holds it.
    bool LoadArticle(const QString& number);
    void ShowArticleCategory();
    void StoreCategoryCode();
    void RestartNoticeTimer();
    // The command panel and the reset of the reading view.
    void OpenCommandPanel();
    void CloseCommandPanel();
    void LeaveGridView();
    void RestartNewspaper();
    // Help page 2 to 8 in the command panel; the version window with the newspaper's about text.
    void ShowHelpPage(int page);
    void ShowVersionPage();
    // "Vai al numero": asks for a number, checks it and opens it.
    void GoToNumber();
    // The category panel, and its OK.
    void OpenCategoryPanel();
    void SelectCategory();
    // The title list of a list procedure ("Categal" ...): its lines and its count.
    void FillTitleList(const QString& procedure);
    // Ends a shown selection or search display.
    void EndSelection();
    void OpenSortPanel();
    // Layouts and display options.
    void switchVersion();
    void zoomArticle();
    void countBox();
    void bannerZoom();
    void clearTitleList();
    void showListing();
    void hideListing();
    void PreparePicturePanel();
    void togglePictures();
    void fontPicture();
    void ToggleContentsView();
    // The archive: the record source over Articoli and the commands on it.
    data::RecordSource& ArticleSource();
    void showCurrentRecord();
    void NewCommand();
    void QueryByCondition();
    void Renumber();
    void PrintArticlePage();
    void OpenPrintPrompt(bool byOrder);
    void OpenFilePrompt(bool save);
    void OpenArchiveCopy();
    void SaveArchiveCopy();
    void PrintArchive();
    // "Or&dina": the archive ordered by the field of the list; Rinnova, New
    // and the "Ordinato" marker put the stored order back (wholeArchive).
    void SortArchive();
    void wholeArchive();
    MenuItem* menuItem(const QString& name) const;
    // The searches: the panel, its search command, the search in the shown
    // article, the walk through all articles and the term search in a box.
    void OpenSearchPanel();
    void StartSearch();
    void SearchShownArticle();
    // Checks and normalises NewsSearchField; false (and NewsExitRequest "Esci") when refused.
    bool CheckSearchField();
    void StartWalk(const QString& term);
    void StopWalk();

    // The stepping commands.
    void previousArticle();
    void nextArticle();
    void backTen();
    void forwardTen();
    void firstArticle();
    void newestArticle();
    void relatedArticle();

    // Form variables: they live for the run, across loads.
    struct Variables {
        QString SmallLayout, SmallLayoutAtStart, NewsExitRequest, NewsSelection, NewsSearchField, NewsSearchTerm,
            NewsSearchText, SearchHitFound, SearchQuestionDone, NewsLastDirection, LatestListShown,
            FullTextSmallFont, KeyEntryStarted, MarkValue, MarkState, StartSizeChecked, AutoSmallVersion;
        int SearchHitTitle = 0, SearchHitText = 0, SearchHitDate = 0, SearchHitCategory = 0;
        int NewsHelpPage = 0, TitleListCount = 0, AnimationStep = 0;
        bool TitleListCountSet = false; // the count box shows "" until the list display sets it
        std::array<int, 8> PrintPieceLengths{};
        int FirstArticleHits = 0, BackTenHits = 0, FirstCommandHits = 0, ForwardTenHits = 0, NewestCommandHits = 0,
            NextArticleHits = 0;
        bool CategoryListFilled = false;
        // The article shown before the date label followed its link.
        QString BeforeLink;
        // "Vai al numero" asks for the start of the listing.
        QString ListFromNumber;
        // The article the walk examined last, so none is examined twice.
        QString LastExamined;
        // "Si" while the archive grid holds edits not yet saved.
        QString GridChanged;
    };
    Variables v;

    // Article fields.
    TextBox *Text9, *Text1, *Text10, *Text11, *Text12, *Text7, *Text2, *Text3;
    CheckBox* Check2;
    // Field labels and information icons.
    Label *Label16, *Label1, *Label5, *Label14, *Label10, *Label26, *Label27, *Label3, *Label4, *Label15, *Label13;
    Image *Image10, *Image2, *Image9, *Image4, *Image19, *Image8, *Image1;
    // Title list, count and status.
    ListBox* List1;
    ComboBox* Combo2;
    Label *Label21, *Label40, *Label7;
    TextBox *Text4, *Text5, *Text14;
    Label *Label22, *Label24;
    // Navigation strips.
    Image *Image40, *Image12, *Image43, *Image15;
    Label *Label8, *Label9, *Label12, *Label17, *Label18, *Label19, *Label20, *Label23, *Label28, *Label29, *Label30,
        *Label31, *Label32;
    // Toolbar and banner.
    Image *Image29, *Image99, *Image18, *Image16, *Image14, *Image17, *Image24, *Image28, *Image13, *Image21, *Image5,
        *Image25, *Image7;
    Label* Label11;
    PictureBox* Picture12;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    // Picture panel.
    PictureBox *Picture2, *Picture4;
    Image *Image6, *Image46;
    Image *Image20, *Image23, *Image26, *Image27, *Image30, *Image31, *Image32, *Image33, *Image34, *Image35, *Image36,
        *Image37, *Image38, *Image39, *Image41, *Image42;
    CheckBox* Check1;
    Label *Label41, *Label42, *Label43, *Label44;
    CommandButton *Command1, *Command2, *Command3;
    // Command panel.
    Frame* Frame4;
    Label *Label35, *Label33, *Label34, *Label36, *Label37, *Label38, *Label39, *Label25;
    Line* Line15;
    Image* Image22;
    CommandButton *Command14, *Command4, *Command15, *Command16, *Command17, *Command18, *Command19, *Command20,
        *Command21, *Command22, *Command5;
    ComboBox *Combo1, *Combo3;
    TextBox* Text13;
    PictureBox* Picture1;
    Frame* Frame1;
    // Grid panel.
    PictureBox* Picture3;
    Image *Image45, *Image47, *Image48;
    // The records of ArticleSource, one row a record; edits wait for New's question.
    data::DataGrid* ArticleGrid;
    // Strips and rules.
    Image *Image3, *Image11, *Image49, *Image60, *Image44;
    Label* Label2;
    Line *Line11, *Line18, *Line16, *Line2, *Line10, *Line8, *Line4, *Line5, *Line6, *Line7, *Line9;
    // Timers.
    std::vector<Timer*> Stores; // in the order of the store table
    Timer *Timer3, *Timer33, *Timer5, *Timer14, *Timer4, *Timer1, *Timer7, *Timer12, *Timer15, *Timer16, *Timer13,
        *Timer19, *Timer6, *Timer2, *Timer9, *Timer24, *Timer50, *Timer17, *Timer25;
    Timer* store(const QString& name) const;

    // The articles the reader shows: the work's own, or a test's.
    static const ArticleCollection& articles();
    static void useArticles(const ArticleCollection* collection);

    // The sixteen category pictures.
    std::vector<Image*> categoryIcons() const;

protected:
    void build() override;
    void onLoad() override;
    void onShownAgain() override;
    void onMouseMove(int button, int shift, int x, int y) override;

private:
    void buildFields();
    void buildListAndStatus();
    void buildNavigation();
    void buildToolbar();
    void buildPicturePanel();
    void buildCommandPanel();
    // The article fields the command panel would cut in part go beneath it whole.
    void fieldsUnderPanel();
    bool comboUnderPanel_ = false;
    void buildGridPanel();
    void buildStrips();
    void buildTimers();
    void buildMenus();
    void wireCommands();
    void wireSearch();
    void walkTick();
    void termSearch(TextBox* box, const QString& title, const QString& prompt);
    void onDblClick() override;
    void wireLayouts();
    void wireArchive();
    // The grid views (grid.cpp) and the toolbar, command bar and field icons (toolbar.cpp).
    void buildArticleGrid();
    void wireGrid();
    void wireToolbar();
    // The grid panel or the listing, when one lies over the article view:
    // opened, it takes the keys; in front, no box it covers gets them (keys.cpp).
    void wireFrontViews();
    Control* frontView() const;
    bool underFrontView(QWidget* w) const;
    void frontViewTakesKeys(bool opened);
    // A view or the command panel gone with the keys gives them to the box
    // named, or to the title box, whichever the user sees.
    void keysBackFrom(Control* gone, TextBox* box);
    // Enabled, and some of it shows in the window.
    bool inSight(QWidget* w) const;
    // The keys held by a box that a panel has come over go to the title box, or to the window.
    void keysInSight();
    void keysToPromptButton();
    QPointer<QWidget> keysLeaving_; // what was being hidden with the keys in it
    void gridCommand();
    void gridIcon();
    void smallGrid();
    void grid1();
    void grid2();
    void grid3();
    void showArticleGrid();
    // Writes (keep) or drops the grid's edits; false when the write was
    // refused, which the user has been told and which leaves the edits pending.
    bool settleGridEdits(bool keep);
    bool gridEditsPending() const;
    void gridFont(const char* item, double size);
    // Why the grid refuses a typed article number: another article holds it (empty: it takes it).
    QString heldNumber(const QString& column, const QString& typed);
    void mainApplication();
    void titleZoom();
    std::shared_ptr<data::RecordSource> articleSource_; // opened on first use, lives for the run
    std::shared_ptr<data::RecordSource> gridSource_;    // the source the grid's rows and edits belong to
    void smallWatch();
    // Unloads and loads the window again and shows it at a state and size.
    void reloadAt(int state, int height, int width);
    void overlayHelp();
    void fieldListKey(int& ascii);
    void categoryListKey(int& ascii);
    // The title row in one of its places, for the layout shown.
    enum class TitleRow { AtLoad, BesideList, ForCategory, AfterClose, AtRestart };
    void placeTitleRow(TitleRow row);
    void clearSelection();
    void showArticleView();
    void setNavigationState(bool on);
    void articleBottom(int linesEnd, int rowTop, bool stepping);
    bool takeSearchField();
    bool searchTermAccepted(const QString& term);
    void searchFailed();
    bool articleBoxesEmpty() const;
    void nothingFound(const QString& text);
    std::map<QString, MenuItem*> menus_;
    void storeTick(int store);
    void startUp();
    void dateLabel();
    void listDoubleClick();
    void limitNotice(const QString& text);
    void pressAtLimit(int& hits, int tell, const QString& notice);
    double steppedNumber(int step, int& limitHits);
    void pressed(Label* l) { l->setBorderStyle(1); }
    Image* categoryIcon(const QString& name) const;
    double numberShown() const;
};

} // namespace vt::newspaper
