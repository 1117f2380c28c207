#pragma once
// The biorhythm window: the chart of the physical, intellectual and emotional
// cycles (and a fourth on request) over a strip of days, the moon strip, the
// saint of the day, the comment box, the user's data card, the toolbar with
// the exploration and birth dates, a side panel and the menus.
#include "biorhythm_model.h"
#include "moon.h"
#include "strip_model.h"
#include "platform/form.h"
#include "platform/values.h"
#include <array>
#include <memory>

namespace vt::data {
class RecordSource;
class DataGrid;
}
namespace vt {
class Chart3D;
}

namespace vt::biorhythm {

class Bio1 : public Form {
public:
    Bio1();
    ~Bio1() override;

    // Before any way out: the grid's corrections and a shifted setting that
    // waits, each asked about once (Yes saves, No drops, Annulla or a refused
    // save keeps the window open).
    bool onSettleUnsavedInput() override;

    // The one recompute: days lived, positions, moon, saint, percentages,
    // commentary, and the curve timers of the checked cycles.
    void ComputeBiorhythms();
    // The moon strip and the saint of the day for Label37.
    void ShowMoonPhaseAndSaint();
    // Removes every wave and whatever else was drawn on the window.
    void clearDrawing();
    // The persistent-drawing switch of the window surface.
    void setPersistentDrawing(bool on);
    bool persistentDrawing();

    // Commands other parts of the window and other windows run.
    void fullView();  // Image1.Click
    void newChart();  // mnuNuovo.Click
    void exactAge();  // Picture1.Click
    void legend(int cycle); // Label150/160/170.Click: 0 physical, 1 emotional, 2 intellectual
    void cycleItem(MenuItem* item); // mnuFisico/mnuIntellettivo/mnuEmozionale.Click
    void overallView(); // mnuVista.Click
    void highlight();   // Image9.Click
    void reduceOrRestore(); // Image11.DblClick
    void offerMainWindow(); // Image14.Click
    void printChart();      // mnuPrint.Click
    // The calendar strip for the exploration date, at once (Timer4 does it
    // after a change, then its closing steps); the holiday tick (Timer6).
    Strip fillStrip();
    void stripRefresh();
    void holidayTick();
    void enableDateArrows(bool on);

    // The side panel: prepared for every page, its help pages by place in the
    // cycle or by title, the setting page and the two date wizards.
    void OpenSidePanel();
    void openHelpPage(int index);
    void openHelpPage(const QString& title);
    void openSettings();       // mnuSettaggio.Click
    void openWizard(bool birth); // Label90.Click, Label78.Click
    void endDateWizard();        // a typed date takes the place of the wizard's steps
    void panelBack();    // Command2.Click
    void panelClose();   // Command3.Click
    void panelForward(); // Command4.Click
    void panelAction();  // Command1.Click
    void articleLink();  // Image43.Click
    void ShowToday();
    void ClearIconBorders();

    // The date arrows and the typed dates.
    void dayForward();   // Image21.Click
    void dayBack();      // Image23.Click
    void monthForward(); // Image24.Click
    void monthBack();    // Image22.Click
    void yearStep(int by); // Image26.Click (+1), Image20.Click (-1)
    void typeExploreDate(); // Label78.DblClick
    void typeBirthDate();   // Label90.DblClick

    // The data card: the card data control over the user archive, the card
    // shown in the labels, the card-field command and the card-number box.
    std::unique_ptr<data::RecordSource> Adodc1;
    void openCard();
    void showCard();
    // The labels as the load fills them: the run's own values, the placeholders where it has none.
    void copyRunsValues();
    void takeCardSetting(); // the shifts of Label110's setting
    // The run's card anew, when another window changed it.
    void showRunsCard();
    // The card shown as stored, after another window stored the grid's corrections or gave them up.
    void showStoredCard();
    quint64 shownCardChanges_ = 0; // the run's card as the chart last took it
    quint64 shownCardTurns_ = 0;   // the turns of the run to another card, as the chart last followed them
    void cardFieldCommand(); // Label77.Click and the other card fields
    void cardNumberKey(int& key); // Text6.KeyPress

    // The phase setting while "Salva" shows: a day more or less per cycle
    // (0 physical, 1 intellectual, 2 emotional), the save and the discard.
    std::array<CommandButton*, 6> ShiftButtons{};
    void shiftCycle(int cycle, int by);
    void saveSetting();    // Label95.Click
    void discardSetting(); // Image15.Click
    // The one end of a setting that waits, which New and the way out run and
    // every command that would change the window under it runs first: a
    // shifted setting is asked about (Sì stores it, No drops it), one without
    // a shift just ends. False, with everything as it was, on Annulla or a
    // refused store: the command that asked then stops.
    bool endWaitingSetting();
    // A date typed or stepped while a setting waits: New first, which ends
    // the setting and brings today back. False when the setting still waits
    // (its Annulla, or New stopped at its question on the grid's corrections).
    bool endSettingForDate();
    void newFromMenu(); // mnuNuovo.Click: drops a waiting setting without a question
    // "Salva" shows and the save is not running; and a cycle is shifted.
    bool settingWaits() const;
    bool settingShifted() const;
    int askKeepSetting(); // Yes, No or Cancel
    bool storeSetting();  // the setting into the card; false, after its warning, when refused
    void ToggleFastMode();  // mnuVelocizza.Click, Ctrl+B

    // The alarm: the entry (Image17/Image18.Click), the check of every
    // Timer10 tick and the ring a second after it fired (Timer8).
    void alarmEntry();
    void alarmCheck();
    void alarmRing();
    // Label37.Click: today's date typed and set as the system date, or the
    // exploration-date wizard while another date is shown.
    void systemDate();
    // mnuSfondo.Click: the light scheme of the design or the dark one, by the
    // window's background colour.
    void switchScheme();

    // Chart surface and its marks.
    Line *Line2, *Line1, *Line63, *Line83, *Line3;
    Label *Label99, *Label148, *Label149;
    Label *Label105, *Label106, *Label107, *Label108;
    // The calendar strip, column 1 to 52 at index 0 to 51: day numbers and weekday letters.
    std::array<Label*, 52> StripDay{}, StripLetter{};
    Label *Label19, *Label20, *Label21, *Label60, *Label61;

    // Below the chart.
    Label *Label150, *Label97, *Label170, *Label100, *Label160, *Label98;
    Image *Image2, *Image4, *Image3;
    Image *Image20, *Image22, *Image23, *Image21, *Image24, *Image26;
    TextBox* Text10;
    PictureBox* Picture1;
    Label* Label95;
    Image *Image28, *Image9, *Image7, *Image10, *Image19;

    // Toolbar.
    PictureBox* Picture5;
    Image *Image16, *Image1, *Image5, *Image6, *Image13, *Image14, *Image15;
    Label *Label37, *Label90;

    // Moon strip.
    PictureBox* Picture3;
    Image* Image33;

    // Data card.
    PictureBox *Picture4, *Picture20;
    Image *Image11, *Image12, *Image17, *Image18;
    Label *Label38, *Label39, *Label103, *Label80, *Label81, *Label82, *Label83, *Label84, *Label85, *Label86;
    Label *Label77, *Label102, *Label40, *Label87, *Label88, *Label92, *Label89, *Label78, *Label79;

    // Side panel and hidden panels.
    Frame* Frame3;
    Label *Label96, *Label94;
    CommandButton *Command1, *Command2, *Command3, *Command4;
    HScrollBar* HScroll1;
    Image *Image25, *Image43;
    PictureBox *Picture6, *Picture2;
    Image *Image27, *Image8;
    Label* Label104;

    // Value holders.
    Label *Label93, *Label110, *Label91;
    TextBox *Text2, *Text3, *Text5, *Text6;

    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer10;

    MenuItem *mnuFile, *mnuNuovo, *mnuPrint, *MnuEx, *mnuTrch, *mnuTrt, *mnuEsci;
    MenuItem *mnuOpzioni, *mnuFisico, *mnuIntellettivo, *mnuEmozionale, *mnuVista, *mnuTrb, *mnuSettaggio,
        *mnuCorreggi, *mnuGriglia, *mnuIm, *mnuNumero, *MnuImmagine, *mnuSfondo, *mnuData, *mnuEta, *mnuLuna,
        *mnuSanti, *mnuVelocizza;
    MenuItem *mnuHelp, *mnuProgramma, *mnuTeoria, *mnuSpiegazioni, *mnuBio, *mnuFunzione, *mnuScienza, *mnuRitmi,
        *mnuRit, *mnuAnalogie, *mnuCuriosita, *mnuTracciato;
    MenuItem *mnuHs, *MnuF1, *MnuTrve, *mnuVersione;

    // The window's variables.
    QString ExploreDateText, ExploreDay, ExploreMonth, ExploreYear;
    int PhysicalDay = 0, IntellectualDay = 0, EmotionalDay = 0, FourthDay = 0;
    int PhysicalShift = 0, IntellectualShift = 0, EmotionalShift = 0;
    int PhysicalSetting = 50, IntellectualSetting = 50, EmotionalSetting = 50;
    BirthParts Birth;
    QString ChartMark, MoonYear, PersistenceChosen, SaintSearch, FourthCycleOn;
    QString PendingStepMark, SaveInProgress, DayNoteA, DayNoteB;
    QString DateHelpA, DateHelpB, DateHelpC;
    QString PreviousDateText, DraftDateText;
    bool PenDown = false;
    MoonMemory Moon;
    int ExploreMonthNumber = 0;
    // Once the card-number box has had a key, the main window is not offered.
    bool LaunchedFromMain = false;
    // Set once the alarm has fired; cleared while the time of day is below the alarm.
    bool AlarmRung = false;

    // The saint search: the command of mnuSanti, the step each Timer10 tick
    // runs while SaintSearch is "No", the stops in Text10 and its sizes; the
    // version text, and the offline site and pages of the "&?" menu.
    MenuItem *mnuSitoOffline, *mnuPagineOffline;
    void searchSaint();          // mnuSanti.Click
    void Ser();                  // one day of a running search
    void driverTick();           // Timer10
    void commentClick();         // Text10.Click
    void commentKey(int& key);   // Text10.KeyPress
    void stopSearch();           // a search stopped, or a commentary key: a new chart
    void showVersion();          // mnuVersione.Click
    void OpenOfflineSite();      // mnuSitoOffline.Click
    void OpenOfflinePages();     // mnuPagineOffline.Click
    // The day and month the running search started from.
    QString SaintSearchStart;
    // A found question is open: no step runs until it is answered.
    bool SaintAsking = false;
    // Card archive: the four card arrows, the card picture, the grid of the
    // cards and the go-to-card command.
    CommandButton *CardFirst, *CardPrevious, *CardNext, *CardLast;
    enum class CardMove { First, Previous, Next, Last, Number };
    void moveCard(CardMove how, const Variant& number = {}); // the arrows, and "Vai al numero" to another card
    void readCardExtras();   // Image8 and the birth date of the current card
    void wideStrip();        // Picture2.DblClick
    bool WideLayout = false; // the wide strip is shown
    void showTicks();        // the day ticks, with the chart under the side panel or not
    void pictureCommand();   // MnuImmagine.Click
    void gridCommand();      // mnuGriglia.Click, Image5.Click
    void correctOnGrid();    // mnuCorreggi.Click
    void goToCardNumber();   // mnuNumero.Click
    // The grid view over the card archive in Picture6: the grid and the five that show with it.
    data::DataGrid* DataGrid1 = nullptr;
    Label *GridTitle = nullptr, *GridHint = nullptr;
    Image* GridIcon = nullptr;
    Line* GridLine = nullptr;
    Shape* GridFrame = nullptr;
    std::array<Control*, 6> gridView() const;
    // Previous and Next against an end of the archive, both ends together.
    Variant CardEdgeHits;
    // Nascita of the card as it was read, against which Label93 tells a changed birth date.
    QString CardBirthRead;
    bool birthDateChanged() const;
    void takeCardBirthDate();
    void cardMissingCheck(); // Text6.KeyPress, after every key
    // The three-dimensional chart over the curves: the icon Image19 steps
    // through the cycles chart, the two card charts and back to the curves;
    // the help icon explains the chart while one shows.
    Chart3D* Chart1 = nullptr;
    void nextChart(); // Image19.Click
    void chartHelp(); // Image6.Click
    // The memory-exercise result of the card shown (the card field Memoria).
    QString CardMemory;

protected:
    void build() override;
    void onLoad() override;
    void onShownAgain() override;
    void onMouseDown(int, int, int, int) override { penDown(); }
    void onMouseMove(int, int, int x, int y) override { penMove(x, y); }
    void onMouseUp(int, int, int, int) override { penUp(); }
    // Across the wide width the card picture box takes another role.
    void onResize() override { showCardPicture(PictureShown); }

private:
    void buildChart();
    void buildBelowChart();
    void buildToolbar();
    void buildComment();
    void buildCard();
    void buildPanels();
    void buildTimers();
    void buildMenus();
    void wire();

    void startTick(); // Timer5
    // The chart for the birth date the run holds, now. The start and the
    // window's own commands take it in the full view; a card another window
    // changed is charted in the view the user left (grid, panel and cycles
    // as they stand).
    void chartTheBirthDate(bool fullViewFirst);
    // The cycles the user ticks drawn again, each by its own timer.
    void drawTickedCycles();
    void takeHandedBirthDate(const QString& handed, const Date& date);
    void recomputeFailed();
    QString lineBreak() const;
    Label* cardLabel(const QString& name, int l, int t, int w, Container* in, const QString& caption);

    // The waves (Timer1 to Timer3).
    void drawEmotional();
    void drawIntellectual();
    void drawPhysical();
    void sizeGuard(); // Timer9

    void redrawIfNotKept();
    bool settleGrid();
    void dropShifts(); // no shift on any cycle, "505050"
    void endSettingQuietly(); // the waiting look ends, the shifts as they stand
    void restSaveBox();       // Label95 back to the days-lived box
    void buildShiftButtons();
    void buildCardArchive();
    void wireCardArchive();
    void showShiftButtons(bool on);
    // The card picture box as the commands ask for it: it shows the card's
    // picture; while the card has none, only in a wide window until the
    // wide strip is on, as the road to it.
    void showCardPicture(bool on);
    // Beneath the grid panel while it is up: the controls it reaches over
    // but does not cover whole (the card-number box, the shift buttons, the
    // card picture box) are hidden, and come back as asked when it goes.
    void followGrid(); // Picture6's showing
    bool underGrid(Control* c);
    bool GridUp = false, NumberBoxCovered = false, ShiftsShown = false, PictureShown = false;
    void wizardStep();
    void finishExploreDate();
    void finishBirthDate();
    void setStep();
    void fourthCycleQuestion();
    void easterCalculator();
    void markOtherDay();
    bool showComposed(Label* dayLabel);
    void daySteps(int count, bool forward);
    void takeExploreDate(Date d);
    void cutExploreDate();
    void clearPhaseSetting();
    bool takeBirthDate(const QString& typed);
    void penDown();
    void penMove(int x, int y);
    void penUp();
    void dateEcho();  // Timer7
    void showSystemDate(); // the window redone for today's date, after the system date was (or was not) set
    bool systemDatePending_ = false; // the machine has not yet answered a change of its date

    // The saint search's parts.
    void wireSaintSearch();
    void normalCommentLayout();
    void nextSearchDay();
    bool saintDayFound();
    void askToGoOn();
    // The three-dimensional chart.
    void buildChart3D();
    void fillChart(const QString& rowTitle, const std::vector<std::pair<QString, Variant>>& columns);
    void fillCyclesChart();
    void fillCardChart(bool twelve);
};

} // namespace vt::biorhythm
