#pragma once
// The control panel: the hub from which every section opens. It asks the
// user's name and greets the user by it, leads through a short welcome
// questionnaire in its message frame, shows its help pages and maxims,
// animates its window icon, divides the screen into four windows and keeps
// itself loaded behind the sections it opens.
#include "panel/panel_rules.h"
#include "platform/data.h"
#include "ui/section_window.h"
#include <array>
#include <memory>

namespace vt::panel {

class Form2 : public ui::SectionWindow {
public:
    Form2() : SectionWindow(QStringLiteral("Form2")) {}

    // Name dialogue and heading.
    Label *Label1, *Label4, *Label5, *Label9, *Label10, *Label15, *Label29, *Label56, *Label57, *Label68;
    TextBox *Text1, *Text2, *Text3;
    // Hint lines, maxims, toolbar caption and the other labels.
    Label *Label2, *Label3, *Label8, *Label11, *Label12, *Label13, *Label14, *Label25, *Label31, *Label36;
    // Message frame.
    Frame* Frame3;
    Label *Label27, *Label28;
    CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10, *Command12;
    PictureBox *Picture1, *Picture7;
    Image *Image25, *Image44, *Image48;
    // Questions and the user's picture.
    PictureBox *Picture2, *Picture3, *Picture4;
    OptionButton *Option1, *Option2, *Option3;
    CheckBox *Check1, *Check2, *Check3;
    Image *Image13, *Image49, *Image60;
    Line* Line11;
    // Pictures and icons.
    Image *Image1, *Image2, *Image40, *Image41, *Image45, *Image46, *Image47;
    Image *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image12, *Image62;
    Image *Image14, *Image15, *Image16, *Image17, *Image18, *Image19, *Image20, *Image21, *Image22, *Image23,
        *Image24, *Image26, *Image27, *Image28, *Image29;
    std::array<Image*, 10> Prism{};     // Image50 to Image59
    std::array<Image*, 12> IconFrames{}; // the window icon's twelve steps
    Image* Image38;                      // the still window icon
    Timer *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer27, *Timer35;

    MenuItem *mnuFile, *mnuNew, *mnuApri, *mnuSalva, *MnuPrint, *mnuChiudi, *mnuExit;
    MenuItem *mnuVai, *mnuTabella, *mnuIni, *mnuCorpo, *mnuFit, *mnuMente, *mnuEse, *mnuAnima, *mnuPot;
    MenuItem *mnuOp, *mnuPlay, *mnuRelax, *MnuOrient, *mnuVita, *mnuIcona, *mnuSfondo, *MnuRiduci, *MnuDividi,
        *mnuEnglish, *mnuCarica, *mnuSavear, *mnuCerca, *MnuCorreggi, *mnuSeleziona, *mnuGriglia, *mnuTipo,
        *mnuGriglia1, *mnuGriglia2, *mnuCaratp, *mnuCaratm, *mnuCaratg, *mnuLinee, *mnuScheda;
    MenuItem *mnuArchivio, *mnuAgenda, *mnuLibri, *mnuDischi, *mnuVideo;
    MenuItem *mnuDisco, *mnuCopertina, *mnutesti;
    MenuItem *mnuHelp, *MnuF1, *mnuContenuti, *mnuInizc, *mnuComandi, *mnuObiettivi, *mnuSignificato, *mnuPremessa,
        *mnuBenessere, *mnuPassivita;

    // The panel's procedures.
    void ConfirmPanelMessage();
    void HidePanelQuestions();
    void PreparePanelLeave();
    void RestorePanel();
    void CommitName();
    void ShowMoodQuestion();
    void FillSideMaxims();
    void GoToMainPoint() override;
    // A page written into the frame has its OK, whatever question hid it before.
    void ResetMessageFrame() override
    {
        HidePanelQuestions();
        Command7->setVisible(true);
    }

    // The commands of the message frame and the questions.
    void okCommand();
    void interestAnswer();
    void moodAnswer();

    // Belongs to the window type: set at the first load, kept across loads.
    Variant PanelLoadedOnce;

    // The user archive: the cards of table Utente, the card grid showing the
    // current card and the data grid in which the cards are corrected.
    std::unique_ptr<data::RecordSource> Data1;
    data::CardGrid* CardGrid;
    data::DataGrid* CardDataGrid;
    Label *Label41, *Label55; // the current card's height; the picture mark
    PictureBox* Picture5;     // a still picture of the grid area
    Image* Image61;
    void GriAdodc();
    // The New command; the user's own New (its menu item, Ctrl+N, the sheet icon) asks the name anew.
    // False when a question kept what it asked about (Annulla, a refused save): nothing went on.
    bool NewCommand(bool askName = false);
    void GridCommand();
    void CorrectOnGrid();
    void PictureQuestion();
    void ArchiveLoadQuestion();
    void ArchiveSaveQuestion();
    void GoToCard();
    // Lives with one load: the save question's first text was shown.
    Variant SavePromptShown;
    // The run's card anew, when another window changed it: picture, number and heading.
    void showRunsCard();
    // The heading that greets the run's card, on every road that greets it.
    QString runsCardHeading() const;
    // The heading where the prompt closes without a name greeted: the run's card, or no card.
    QString promptClosedHeading() const;

    // Before any way out: a name typed in the prompt is committed as leaving
    // the panel commits it, the grid's edits and a picture not yet saved are
    // asked about as the panel's own commands ask.
    bool onSettleUnsavedInput() override;

protected:
    void build() override;
    void loadContent() override;
    void applyOwnDisplayOptions() override;
    void stopOwnAnimations() override;
    void afterFitRestore() override;
    void afterFitPlacement() override;
    void onMouseMove(int, int, int, int) override;
    void onResize() override;

private:
    void buildNameDialogue();
    void buildMessageFrame();
    void buildQuestions();
    void buildIcons();
    void buildMenus();
    void buildTimers();

    void nameKey(bool surnameBox, int& ascii);
    void askTheName(); // the prompt put up anew, its boxes empty
    void restoreHome(bool askName);
    bool searching() const; // the name box holds a text to look up, not a name
    bool nameTooLong(Commit c); // the notice of a name past its length; false when it fits
    void continueFace(); // Label68 as the "Continua" button
    void hideNameBoxes(); // Text1, Text2, Label56, Label57, Label68
    void showGreetingHeading(); // the boxes and their panel away, the heading and the welcome icon up
    void helpPage(const QString& title, const QStringList& page, Control* furtherReading, const QString& linkTooltip);

    // The three ways of leaving for another window.
    void iconPath(void (*opener)());
    void menuPath(void (*opener)());
    void archiveMenuPath(void (*opener)());

    void welcomePage();
    void zoomInformation();
    void avantiHover();
    void gridFontCycle();
    void fontItem(MenuItem* item);
    void smallScreenEdition();
    void splitScreen();
    void contentsCommand();
    void iconAnimationItem();
    void maximsOption();
    void helpQuestion();
    void noCommand();
    void gospelCommand();
    void contentsOnTopic(void (*topic)());

    void reloadStep();
    void deferredLeave();
    void iconStep();
    void splitScreenLayout();

    bool nameTyped_ = false; // a name box's text changed since the load

    // The user archive.
    void buildArchive();
    void loadArchive();
    void reloadPanel(); // unloaded, loaded and shown again
    void archiveInformation();
    void putAwayGrids();
    // The thin bar on the grid strip, from Left 100 to near the strip's end.
    static constexpr int BarWidth = 11820;
    void slideBar(int left); // Label11 to `left`, cut where its strip ends
    bool storeCard();                     // a new card of the typed name, taken whole; false when none was made
    bool standOnRunsCard();               // Data1 on the run's card; false when the run has none
    void showCurrentCard();               // the run's card: its number in Text3, its picture, Label41
    void takeCurrentCard();               // the current record becomes the run's card
    void greetRunsCard(); // the hidden name copies and the heading by the run's card
    void greetInPromptsPlace(); // a card just taken: the prompt put away, the heading greets it
    void leaveRunsCard(); // the user's New: the run holds no card until a name makes one or one is taken
    void copyRunsName();  // the hidden name copies of the run's card
    quint64 shownCardChanges_ = 0;        // the run's card as showCurrentCard last showed it
    void searchCommand();
    void findCard(const QString& typed); // by first name or surname; Label1 = the name found, empty when none
    void archiveFailure();
    void pictureYes();
    void archiveLoadYes();
    void archiveSaveYes();
    bool saveCard(); // false when nothing was saved
    void printCard();
    // The cards read anew, since other windows write the same table, standing on the same card.
    void freshCards();
    // The run's card as stored in the heading and the card grid, after another window stored the
    // data grid's corrections or gave them up.
    void showStoredCards();
    void writeCardRow(); // the card grid's row 1: the current card's fields
    int askGridSave(); // the save question of the data grid's edits, answered
    bool nameWaiting() const; // a name typed in the prompt and not yet committed
    bool settlePicture();     // a picture chosen and not saved asked about; false when the user keeps it
    void deleteCard();
    QString archiveCopyName(const QString& prompt); // a plain file name in the data folder, or empty
    QString pendingPicture_;              // chosen with "Apri", stored by "Salva"
    bool keepPicture_ = false;            // a reload of the panel keeps a picture not yet saved
    std::pair<QString, QString> judgedName_; // the boxes' texts when a name was last committed
};

} // namespace vt::panel
