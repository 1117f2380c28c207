#pragma once
// The fitness section: a start picture, the level and weight-training
// questions with their sample programme and advice, the training table whose
// OK computes the training and maximum pulses and chooses the training card,
// the exercise animations of the two side columns, the help pages F3 to F9,
// the menus, the toolbar and the newspaper link of its messages.
#include "fitness_model.h"
#include "ui/section_window.h"
#include <array>
#include <optional>

namespace vt::sections {

class Form6 : public ui::SectionWindow {
public:
    Form6() : SectionWindow(QStringLiteral("Form6")) {}

    // Leaves the section: the card-table mark, the hourglass, unload; no other shared value changes.
    void CloseSection() override;
    // Views of the window.
    void ShowFitnessHome();
    void RestoreTrainingTable();
    void GoToMainPoint() override { RestoreTrainingTable(); }
    void forgetRunsCard() override;
    void ResetMessageFrame() override;
    // The guided questionnaire.
    void AskWeightTraining();
    void ShowExerciseFrames();
    // The table's OK (also Enter in either box), the date wizard's button and the message frame's OK.
    void tableOk();
    void wizardClick();
    void messageOk();

    // Toolbar and title area.
    Image *Image67, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image12;
    Image *Image1, *Image66;
    std::array<Image*, 10> Prism{}; // Image76, Image75, Image2, Image10, Image74 ... Image69
    Label *Label10, *Label1;
    // Side maxims, question texts, card and notes, summary holders.
    Label *Label5, *Label6, *Label28;
    Label *Label2, *Label3, *Label7, *Label8, *Label9;
    Label *Label4, *Label21, *Label25, *Label26, *Label27;
    Image *Image77, *Image78, *Image79;

    // The message frame.
    Frame* Frame12;
    Label *Label36, *Label34, *Label35;
    Line* Line1;
    Image *Image33, *Image68;
    CommandButton *Command8, *Command14, *Command9, *Command10;
    CommandButton *Command2, *Command4, *Command5, *Command6, *Command11, *Command12, *Command13;
    PictureBox* Picture1;

    // Start picture and question panels.
    PictureBox *Picture2, *Picture3, *Picture4;
    Image *Image32, *Image80, *Image81;
    OptionButton *Option1, *Option2, *Option3, *Option6, *Option15, *Option16;

    // The training table.
    Frame *Frame3, *Frame4, *Frame1, *Frame6, *Frame8, *Frame5, *Frame7, *Frame11, *Frame2;
    OptionButton *Option7, *Option8, *Option9, *Option10, *Option4, *Option5, *Option11, *Option12, *Option13,
        *Option14;
    CheckBox *Check1, *Check2, *Check3, *Check4;
    TextBox *Text1, *Text2;
    Label *Label29, *Label22;
    HScrollBar *HScroll1, *HScroll2;
    CommandButton *Command7, *Command1, *Command3;
    Image* Image65;
    Timer *Timer6, *Timer7;

    // The exercise frames: captions, and the pictures by their design number.
    Frame *Frame9, *Frame10;
    Label *Label24, *Label12, *Label13, *Label11, *Label14, *Label15;
    Label *Label16, *Label17, *Label23, *Label18, *Label19, *Label20;
    std::array<Image*, 65> Exercise{}; // Exercise[n] is Image<n>, for the exercise pictures
    Timer *Timer1, *Timer2, *Timer3, *Timer18, *Timer19, *Timer20, *Timer23, *Timer24, *Timer25, *Timer26;

    MenuItem *mnuNew, *mnuApri, *mnuMax, *mnuCont;

protected:
    void build() override;
    void loadContent() override;
    void stopOwnAnimations() override;
    void animationsSwitched(bool on) override;

private:
    void buildMessageFrame();
    void buildStart();
    void buildTable();
    void buildQuestions();
    void buildToolbar();
    void buildLabels();
    void buildExercises();
    void buildMenus();


    // The questionnaire.
    void startQuestions();
    void levelAnswer();
    void trainingAnswer();

    // The table.
    fitness::Entries entries() const;
    void equipmentClick(int box);
    void dateKey(int& ascii);
    void pulseKey(int& ascii);
    void dateByInputBox();
    void wizardTick();
    void wizardChange();
    void offerBiorhythms();
    void writeCard(const fitness::Entries& e);
    void printCard();

    // The animations.
    struct PairTimer {
        Timer* timer;
        std::vector<std::pair<int, int>> pairs;
        std::vector<int> hideFirst; // the other Tricipiti pair
        bool toggle = false;
    };
    std::vector<PairTimer> pairTimers_;
    bool tricepsToggle_ = false;
    void pairTick(PairTimer& p);
    void maleSelected();
    void femaleSelected();
    void setTimers(std::initializer_list<Timer*> timers, bool on);

    // Menus and pages.
    void helpPage(const QString& item) override;
    void pictureOffer();
    void replaceStartPicture();
    void maximsToggle();
    void showExerciseColumns(bool on);

    // These outlive the window: the equipment boxes' first-click flags, and
    // whether the birth date's length warning was shown.
    std::array<bool, 4> equipmentClicked_{};
    bool birthDateTooLongWarned_ = false;
};

} // namespace vt::sections
