#pragma once
// The soul empowerment section: the opening picture, the soul exercise with
// its two questions, the meditation texts and the paged essay, the synoptic
// table of every section's results for the user on the card, the balance
// evaluation with its pie chart and verdict, the finale with the flying dove,
// and the user-card grids and archive commands.
#include "platform/data.h"
#include "ui/section_window.h"
#include <array>
#include <memory>

namespace vt::sections {

class Form10 : public ui::SectionWindow {
public:
    // The run's card anew in the card fields, when another window changed it.
    void showRunsCard();
    Form10() : SectionWindow(QStringLiteral("Form10")) {}

    // Leaves the window: the card-table mark, the help cycle back to 3, the hourglass, unload.
    void CloseSection() override;
    void MarkCardTableLeft();
    void ResetMessageFrame() override;
    void GoToMainPoint() override { ShowSynopticTable(); }

    // The synoptic table, and the way back to the opening picture.
    void ShowSynopticTable();
    // The table's heading and values, as the run holds them.
    void showSynopticValues();
    void ResetToOpeningView();
    // The balance evaluation (Timer21's run).
    void EvaluateBalance();
    // Greets the user in the control panel and gives it the default photo.
    void Cfoto();
    // The reading frame's pages and the book chooser.
    void ShowQuotationPage();
    void NeoPlato();
    void Cristo();
    void Benedetto();
    void ShowUniversalMeditation();
    // The message frame's OK (also a double click on its text).
    void messageOk();
    // Has no effect in this window.
    void GriAdodc() {}

    // Before any way out: a number typed in the card-number box is written
    // as leaving the box writes it, and the data grid's edits are asked about
    // as "Nuovo" asks.
    bool onSettleUnsavedInput() override;
    // The questionnaire's answers are the card's user's.
    void forgetRunsCard() override;

    // Toolbar and title.
    Image *Image21, *Image3, *Image5, *Image7, *Image4, *Image12, *Image6, *Image8, *Image9, *Image35, *Image1,
        *Image17;
    Label *Label30, *Label24;
    Line *Line1, *Line12, *Line11;
    // Side quotations and the prism.
    Label *Label4, *Label36, *Label33, *Label5;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    // Opening view.
    PictureBox* Picture2;
    Image *Image13, *Image20, *Image19;
    // Soul exercise.
    Label *Label2, *Label3;
    PictureBox *Picture6, *Picture7;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    Image *Image29, *Image30;
    // Message frame.
    Frame* Frame5;
    Label *Label41, *Label39, *Label40;
    Line* Line10;
    CommandButton *Command9, *Command10, *Command11, *Command12;
    PictureBox* Picture1;
    Image *Image14, *Image23;
    CommandButton *Command1, *Command2, *Command3, *Command17, *Command24, *Command28, *Command23;
    CommandButton *Command4, *Command5, *Command6, *Command7, *Command13, *Command14, *Command15, *Command16,
        *Command18, *Command19;
    // Reading frame.
    Frame* Frame1;
    Label *Label7, *Label42, *Label6, *Label8;
    // Synoptic table: entered data, results, chart strip, chart captions.
    PictureBox *Picture3, *Picture4, *Picture5;
    Image *Image31, *Image32, *Image34, *Image15;
    Label *Label17, *Label11, *Label10, *Label13, *Label15, *Label27, *Label32;
    TextBox *Text1, *Text2, *Text4, *Text3;
    Label *Label19, *Label21, *Label29, *Label23, *Label25, *Label26, *Label62, *ResultsHeading;
    Image *Image2, *Image10, *Image22, *Image24, *Image25;
    Label *Label28, *Label1, *Label9, *Label14, *Label16, *Label18;
    Label *Label22, *Label55, *Label37, *Label38, *Label47, *Label48;
    CommandButton* Command22;
    Image *Image18, *Image33;
    // Finale.
    Label* Label20;
    Image *Image36, *Image26, *Image27, *Image28;
    // Dove and its wing pictures.
    Image *Image11, *Colomba, *Colomba2, *Colomba3, *Colomba4, *Colomba5, *Colomba6;
    // User-card grid.
    PictureBox* Picture8;
    Image *Image61, *Image45;
    Label* Label50;
    data::CardGrid* BaseGrid;
    data::DataGrid* DataGrid;

    Timer *Timer5, *Timer4, *Timer6, *Timer8, *Timer2, *Timer21;

    MenuItem *mnuNew, *mnuApri, *MnuPrint, *mnuStgri, *mnumax;
    MenuItem *mnuRinnova, *mnuElimina, *MnuCerca, *mnuCorreggi, *mnuSeleziona, *mnuGriglia, *mnuGriglia1, *mnuGriglia2,
        *mnuCaratp, *mnuCaratm, *mnuCaratg, *mnuLinee, *mnuTipo, *KeepPanelPhoto;
    MenuItem *mnuCopertina, *mnuContenuti;
    MenuItem *mnuAnimapot, *mnuMeditaz, *mnuFelicita, *mnuLiberta, *mnuPace, *mnuFortuna, *mnuDestino, *mnuVirtu,
        *mnuRiposo, *mnuAnimaesi, *MnuVangelo, *mnuPlatone, *mnuFinale, *mnuAutore;

    // Belong to the window type, kept across loads: the dove's wing step (1 to 4,
    // empty at start) and the card source's position kept before a count.
    Variant DoveFrame, SavedBookmark;

    // The card source: its current record is the current card.
    std::unique_ptr<data::RecordSource> Data1;
    // The records the grids show.
    std::unique_ptr<data::RecordSource> GridSource;
    // The number the data grid shows the cards of; empty while it shows every card.
    Variant dataGridFilter_;
    // A key went to the card-number box since it last showed the card's number.
    bool numberTyped_ = false;

protected:
    void build() override;
    void loadContent() override;
    void onMouseMove(int, int, int, int) override;
    bool exitDelayEnds() override;
    void afterGuardResize() override;

private:
    void buildToolbar();
    void buildOpening();
    void buildExercise();
    void buildMessageFrame();
    void buildReadingFrame();
    void buildTable();
    void buildFinale();
    void buildGrid();
    void buildMenus();
    void buildTimers();
    void buildArchive();
    void buildReadings();
    void buildLinks();

    void explanationPage(const QString& title, const QStringList& text);

    // The card on the card source into the bound fields, and into the run's card.
    void openCardSource();
    bool standOnRunsCard(); // Data1 on the run's card; false when the run has none
    void showBoundFields();
    quint64 shownCardChanges_ = 0; // the run's card as the bound fields last showed it
    void takeCurrentCard();
    // The cards read anew, since other windows write the same table, standing on the run's card.
    void freshCards();
    // The card-number box's typed number into the current card, held to the
    // card's rules; false when it was refused (the box shows the card's number again).
    bool takeTypedNumber();
    void prismAt(int left, int top);
    void doveTick();
    void doveLeaves();

    // Results panel, finale, links.
    void resultsPanelClick();
    void replayFinale();
    void biorhythmLink();

    // Grids and archive.
    bool gridShown() const;
    void gridIcon();
    void putAwayGrids();
    void fillBaseGrid();
    // Every view of the cards as stored, after another window stored the data grid's corrections or
    // gave them up.
    void showStoredCards();
    void gridCommand();
    void correctionCommand();
    void newCommand();
    void selectCurrentCard();
    void goToCard();
    void fontItem(MenuItem* item);
    void printPage();
    void printArchive(int mode);
    void printShownCard();
    void searchCommand();
    void clearOnlyCard();
    void deleteCard();
    void renewArchive();

    // Questionnaire, essay, help pages.
    void firstAnswer();
    void secondAnswer();
    void ShowSecondSoulQuestion();
    void AppendSoulPracticeAdvice();
    void essayPage2();
    void essayPage3();
    void essayPage4();
    void essayBack();
    void openEssay();
    void closingPage();
    void closeEssay();
    void furtherReading13();
    void helpPage(const QString& item);
    // Shows a further-reading button at the end of the text line that holds `words`.
    void standAfter(CommandButton* b, const QString& words);
    void finaleItem();
    void authorItem();
    void pictureChange();
    void replaceOpeningPicture();
};

} // namespace vt::sections
