#pragma once
// The mind exercise: a start picture, the timed memory game in four levels
// (draw, fade-in, reshuffle, stop, glimpse, recall, check, review), two
// memory questionnaires with their readings, the help pages F3 to F9, the
// menus and the newspaper link of its messages.
#include "memory_game.h"
#include "ui/section_window.h"
#include <array>

namespace vt::sections {

class Form8 : public ui::SectionWindow {
public:
    Form8() : SectionWindow(QStringLiteral("Form8")) {}

    void ResetMessageFrame() override;
    void GoToMainPoint() override { ResetMemoryTable(); }
    // A game in play was begun for the user before: the board is ready again, with no score.
    void forgetRunsCard() override;
    // The start picture back, the game and the questionnaires renewed.
    void ShowExerciseStartPage();
    // The board ready for a game, with the hints of the level.
    void ResetMemoryTable();
    void ResetMemoryTableIfShown();
    void ApplyMemoryLayout();
    // Appends the Heraclitus reading to the message text.
    void Eracl();

    // The game's steps, as the user and the timers drive them.
    void draw();          // "Via"
    void stop();          // Stop
    void recall();        // the end of the glimpse
    void checkAnswers();  // the check image
    void reviewToggle();  // a tick after "^"
    void timeOut();
    void changeLevel(int step);
    void messageOk();

    // Toolbar, title area and side labels.
    Image *Image18, *Image17, *Image3, *Image5, *Image7, *Image4, *Image12, *Image6, *Image8, *Image9;
    Image *Image1, *Image14, *Image15, *Image10, *Image2;
    Label *Label23, *Label10, *Label4, *Label1, *Label5, *Label11, *Label14;
    Line *Line1, *Line11, *Line13;
    std::array<Image*, 10> Prism{}; // Image50 to Image59

    // Start picture and questionnaires.
    PictureBox *Picture2, *Picture3, *Picture4;
    Image *Image11, *Image25, *Image26;
    Label *Label2, *Label3;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    CheckBox *Check1, *Check2;
    Line *Line2, *Line3;

    // The memory board.
    Frame *Frame4, *Frame1, *Frame6, *Frame7, *Frame2;
    std::array<Label*, memory::CellCount> items{};  // Label6, Label12, Label13, Label7 ... Label21
    std::array<TextBox*, memory::CellCount> boxes{}; // Text1 to Text10
    Image *Image16, *Image20, *Image21, *Image22, *Image23, *Image24, *Image29, *Image30;
    Label *Label9, *Label22, *Label44;
    CommandButton* Command1;
    Timer *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer10, *Timer11, *Timer12, *Timer13;

    // The message frame.
    Frame* Frame12;
    Label *Label36, *Label19, *Label20;
    Line *Line10, *Line16, *Line17, *Line18, *Line19;
    Image *Image13, *Image19;
    CommandButton *Command10, *Command11, *Command12, *Command13;
    PictureBox* Picture1;
    CommandButton *Command2, *Command3, *Command4, *Command5, *Command6, *Command14, *Command15, *Command16,
        *Command17, *Command18, *Command19, *Command20;

    MenuItem *mnuNew, *mnuApri, *mnuMax, *mnuCont;

protected:
    void build() override;
    void loadContent() override;

private:
    void buildToolbar();
    void buildStart();
    void buildBoard();
    void buildMessageFrame();
    void buildMenus();

    void append(const QStringList& lines); // to the message text, joined with line breaks
    int level() const;

    // The game.
    void itemColors(quint32 color);
    void groupColors();
    void writeHints(const std::array<QString, memory::CellCount>& captions);
    void placeCells(const memory::Tops& tops);
    void cellsHome();
    void showBoard(); // "Vai all'esercizio"; "Riprova" ends with it
    void reshuffle(bool repeated);
    void hintBlink();
    void levelNotice();
    void explainLevels(bool all);
    void informationPage();

    // The questionnaires and readings.
    void showFirstQuestionnaire();
    void guardBox(CheckBox* box);
    void guardNo();
    void confirmByHeart();
    void confirmRecall();
    void ShowMemoryAdvice();
    void AddEveningPoem();
    void AddInfinitoPoem();
    void AddPlatoPassage();
    void marks(const QStringList& reading, std::array<QString, 3> words, std::array<std::pair<int, int>, 3> xs);
    void placeReadings(); // the further-reading buttons shown, at the end of the line that names them
    void continuation(bool second);

    // Help pages and the picture question.
    void helpPage(const QString& item) override;
    void pictureQuestion();
    void replaceStartPicture();

    bool guarding_ = false; // a box or an option changed by code: the guards stay still
    // The window's variables: they outlive an unload.
    bool numberAdviceShown_ = false; // the numbers advice comes once a run
    bool hintBlinkPhase_ = false;
};

} // namespace vt::sections
