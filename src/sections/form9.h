#pragma once
// The soul section: an opening picture, two suggestion questions, the growth
// table whose OK turns the choices into the growth score of the user's card
// with advice and a chant, the one-minute mental-dynamics exercise of
// rotating pictures and colour panels, the help pages F3 to F9 and the
// newspaper link of its messages.
#include "sections/soul_model.h"
#include "ui/section_window.h"
#include <array>

namespace vt::sections {

class Form9 : public ui::SectionWindow {
public:
    Form9() : SectionWindow(QStringLiteral("Form9")) {}

    void ResetMessageFrame() override;
    void ResetToOpeningView();
    void FillSideMaxims();
    void MarkCardTableLeft();
    void RenewGrowthTable();
    void GoToMainPoint() override { RenewGrowthTable(); }
    void forgetRunsCard() override;
    void ShowSecondQuestion();

    // The growth table's OK, the message frame's OK, the exercise's button.
    void tableOk();
    void messageOk();
    void exerciseButton();

    // The exercise's step and colour pause: the window's own, kept from one run to the next.
    int exerciseStep() const { return exerciseStep_; }
    bool coloursPaused() const { return coloursPaused_; }

    // Toolbar and title area.
    Image *Image23, *Image3, *Image5, *Image7, *Image4, *Image12, *Image6, *Image8, *Image9, *Image1, *Image22;
    Label* Label8;
    Line *Line1, *Line11, *Line12;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    // Side maxims, also the exercise's colour panels.
    Label *Label4, *Label5, *Label9, *Label13;
    // Opening view and questions.
    PictureBox *Picture2, *Picture3, *Picture4;
    Image *Image11, *Image2, *Image10, *Image25, *Image26, *Image27;
    Label *Label2, *Label3;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    // The growth table and its answer.
    Frame *Frame3, *Frame2, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8;
    std::array<OptionButton*, 15> Options{}; // Option7 to Option21
    CheckBox *Check1, *Check2;
    CommandButton *Command1, *Command3;
    Label *Label11, *Label12, *Label6, *Label7, *Label10, *Label1;
    // The exercise.
    std::array<Image*, 8> Pictures{}; // Image14 to Image21
    Image* Image28;
    CommandButton *Command15, *Command16;
    Timer *Timer2, *Timer19, *Timer20;
    // The message frame.
    Frame* Frame9;
    Label *Label19, *Label17, *Label18;
    Line* Line10;
    Image *Image13, *Image24;
    CommandButton *Command7, *Command8, *Command9, *Command10;
    PictureBox* Picture1;
    CommandButton *Command2, *Command4, *Command5, *Command6, *Command11, *Command12, *Command13, *Command14;

    OptionButton* option(int n) const { return Options[size_t(n - 7)]; }

    MenuItem *mnuApri, *mnuMax;

protected:
    void build() override;
    void loadContent() override;

private:
    void buildToolbar();
    void buildMaxims();
    void buildOpeningView();
    void buildQuestions();
    void buildTable();
    void buildExercise();
    void buildMessageFrame();
    void buildMenus();


    // The questions.
    void showIntroduction();
    void firstAnswer();
    void secondAnswer();
    void appendSuggestionAdvice();

    // The table.
    soul::Selection selection() const;
    void choose(const soul::Selection& s);
    void clearTable();

    // The exercise.
    void exerciseItem();
    void zoom();
    void exerciseTick();
    void exerciseMinute();
    void exerciseNotes();
    void layOut(bool enlarged);
    void colourPanelClick(Label* panel, const std::function<void()>& page);

    // Menus and pages.
    void maximsItem();
    void helpPage(const QString& item) override;
    void tableInformation();
    void pictureOffer();
    void replaceOpeningPicture();

    bool allGroupsNoticeShown_ = false;
    int exerciseStep_ = 0;
    bool coloursPaused_ = false;
};

} // namespace vt::sections
