#pragma once
// The mind section: a relaxation question and a guided relaxation exercise,
// then the stress table of twenty life events whose OK adds up an indicative
// score, answers with relaxation advice and an autosuggestion formula and
// stores the score on the user's card; item notes, the table information,
// the positive-thinking card, the help pages F3 to F9 and the newspaper link
// of its messages.
#include "mind_model.h"
#include "ui/section_window.h"
#include <array>

namespace vt::sections {

class Form7 : public ui::SectionWindow {
public:
    Form7() : SectionWindow(QStringLiteral("Form7")) {}

    void ResetMessageFrame() override;
    // Back to the opening picture; the stress table shown (refilled from the
    // last evaluation, or emptied when already on screen).
    void ResetMindPage();
    void ShowStressTable();
    void GoToMainPoint() override { ShowStressTable(); }
    void forgetRunsCard() override;
    void AddStressLimitAdvice();
    void ShowRelaxationExercise();

    // The table's OK, the two questions' answers and the message frame's OK.
    void evaluateTable();
    void firstAnswer();
    void secondAnswer();
    void messageOk();

    // Toolbar, title area and side maxims.
    Image *Image16, *Image3, *Image5, *Image7, *Image4, *Image12, *Image6, *Image8, *Image9, *Image1, *Image15;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    Label *Label1, *Label7, *Label4, *Label10, *Label5, *Label11;
    // The three views: the opening picture, the relaxation questions, the stress table.
    PictureBox *Picture2, *Picture3, *Picture4;
    Image *Image11, *Image19, *Image20;
    Label *Label2, *Label3;
    OptionButton *Option2, *Option3, *Option4, *Option5, *Option6, *Option26;
    // Buttons and results of the work area.
    Image *Image10, *Image2, *Image17, *Image14;
    Label *Label6, *Label8, *Label9, *Label14, *Label21;

    // The stress table.
    Frame *Frame3, *Frame6, *Frame5, *Frame8, *Frame7, *Frame4, *Frame1;
    OptionButton *Option13, *Option14, *Option22, *Option15, *Option10, *Option1, *Option11, *Option18, *Option23,
        *Option12, *Option24, *Option21, *Option16, *Option17, *Option19, *Option25, *Option9, *Option7, *Option8,
        *Option20;
    Label* Label12;
    CommandButton *Command1, *Command3;
    // The table's items in the order of their letters (A to V).
    std::array<OptionButton*, 20> Items{};

    // The message frame.
    Frame* Frame12;
    Label *Label36, *Label17, *Label18;
    Image *Image13, *Image18;
    CommandButton *Command7, *Command8, *Command9, *Command10;
    PictureBox* Picture1;
    CommandButton *Command2, *Command4, *Command5, *Command6, *Command11, *Command12;

    MenuItem *mnuApri, *mnuMax, *mnuSfondo, *mnuContenuti;

protected:
    void build() override;
    void loadContent() override;

private:
    void buildToolbar();
    void buildViews();
    void buildTable();
    void buildMessageFrame();
    void buildMenus();


    // The table.
    QString tickedLetters() const;
    void untickTable();
    void itemNote(const QString& item);
    void printTable();
    // The frame's texts.
    void relaxationQuestion();
    void tableInformation();
    void positiveCard();
    void helpPage(const QString& item) override;
    void pictureQuestion();
    void replaceStartPicture();
};

} // namespace vt::sections
