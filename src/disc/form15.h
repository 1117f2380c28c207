#pragma once
// The disc window: a portrait drawing with four composer quotations, two
// Si/No/Poco questions on music and well-being, the drawing-and-meditation
// page, the information panel with its topic buttons and newspaper link, and
// the keyboard frame that is the stage of the note-reading exercise.
#include "ui/section_window.h"
#include <array>

namespace vt::disc {

class Form15 : public ui::SectionWindow {
public:
    Form15() : SectionWindow(QStringLiteral("Form15")) {}

    // Leaves the window: counters and the help cycle back, the on-screen keyboard and this window unloaded.
    void CloseSection() override;
    void ResetMessageFrame() override;

    // Handlers other windows and the tour run.
    void mnuNuovoClick();  // back to a fresh portrait page
    void Image5Click();    // the end of the meditation page
    void Image13Click();   // the keyboard frame
    void Image44Click();   // the end of the exercise
    void Image43Click();   // a new question
    void MnuRitrattiClick();
    void okClick();        // the panel's "&OK"
    void startMeditation(); // "&Avvia"

    // Toolbar.
    Image *Image37, *Image15, *Image13, *Image10, *Image14, *Image12, *Image11, *Image8, *Image7;
    Line *Line1, *Line16, *Line13;
    Label* Label25;
    // Portrait page.
    PictureBox* Picture3;
    Image *Image1, *Image2, *Image42, *Image41, *Image36;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    Label *Label2, *Label19, *Label10, *Label9, *Label3;
    // Music-and-well-being pages.
    Label *Label1, *Label18;
    PictureBox *Picture1, *Picture2;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6;
    Image *Image45, *Image46;
    // Meditation page.
    Image *Image5, *Image9, *Image38;
    Shape *Shape1, *Shape2;
    Line *Line2, *Line3, *Line4, *Line5;
    CommandButton* Command3;
    // Information panel.
    Frame* Frame3;
    Label *Label5, *Label6, *Label8;
    Line* Line10;
    Image *Image25, *Image39;
    CommandButton *Command7, *Command1, *Command2, *Command5, *Command6, *Command8, *Command9, *Command10, *Command11,
        *Command12, *Command13;
    // Keyboard frame: colour strip, table, keyboard, keys, lights, tastes, octave labels.
    Frame* Frame1;
    std::array<Label*, 14> Strip{}; // Label17, Label35, Label21, Label36, Label23, Label37, Label26, Label38,
                                    // Label39, Label28, Label30, Label40, Label33, Label41
    Label *Label59, *Label22, *Label13, *Label12;
    Image *Image3, *Image4, *Image40, *Image23, *Image24, *Image31, *Image32, *Image16;
    std::array<Label*, 12> Keys{};    // Do, Do#, Re, Re#, Mi, Fa, Fa#, Sol, Sol#, La, La#, Si
    std::array<Shape*, 12> Lights{};  // Shape15 to Shape26
    std::array<Label*, 7> Tastes{};   // Label74, Label76, Label62, Label63, Label67, Label71, Label70
    Label *Label14, *Label15, *Label20, *Label16, *Label24;
    CommandButton *Command4, *Command14, *Command15;
    // Exercise area.
    Shape* Shape27;
    Image *Image6, *Image17, *Image18, *Image19, *Image20, *Image21, *Image22, *Image26, *Image27, *Image28, *Image29,
        *Image30, *Image33, *Image34, *Image35, *Image43, *Image44;
    Line *Line11, *Line14, *Line22, *Line23, *Line26, *Line27, *Line28, *Line29, *Line30;
    Label *Label4, *Label11, *Label42, *Label44, *Label45, *Label46, *Label78;
    TextBox* Text1;
    Timer *Timer3, *Timer4, *Timer5, *Timer6, *Timer7, *Timer8, *Timer9, *Timer13, *Timer19;

    MenuItem *MnuMax, *mnuMusici, *mnuProverbi, *MnuRitratti;

protected:
    void build() override;
    void loadContent() override;

private:
    void buildToolbar();
    void buildPortrait();
    void buildQuestions();
    void buildMeditation();
    void buildPanel();
    void buildKeyboard();
    void buildExercise();
    void buildTimers();
    void buildMenus();

    Image* picture(const QString& name, int l, int t, int w, int h, const QString& file, Container* in = nullptr);
    CommandButton* topicButton(const char* name, int l, int t, const char* tip, bool closingTour,
                               const char* topic);
    void go(void (*opener)());
    QString lineBreak() const;
    QString joined(const QStringList& lines) const;
    void focusOn(Control* c);
    // The newspaper link with the tooltip and place of the page of that title.
    void showLinkFor(const QString& title);
    // Shows a further-reading button just after the words of the panel's text
    // it leads from (a text of the work whose lines fall where our fonts put them).
    void standAfter(Control* button, const QString& words);
    // A music information page of the Help menu, by its item.
    void helpPage(const QString& item) override;
    void ShowProverbs();

    // Pages and questions.
    void Image41Click();
    void firstAnswer();
    void secondAnswer();
    void lifePhilosophy();
    void geometryPage();
    void durationExample();
    void meditationTick();

    // The keyboard frame.
    void wireKeyboard();
    void keyPress(int key);       // a key's click: sound, light, answer
    void whiteKeyHover(int key);  // moves the octave bars between the key groups
    void activateNotes();         // the picture below the keyboard: octave bars
    void stripsLeft();            // the idle octave labels over the picture
    void stripsRight();           // and beside it
    void barHover(int octave);
    // The octave strips leave the feedback text to the box: where it stands they take no hand.
    void stripsClearOfFeedback();
    QString stripsLaidFor_; // the text and places the strips were last cleared for
    void applyOctave(int octave, bool selector);
    void octaveDown();
    void octaveUp();
    void tableToggle();
    void notesAndColours();
    void activeOctave();
    void timer4Tick();
    void setWhiteKeyHeights(const std::array<int, 7>& heights);
    // The note-reading exercise.
    enum class Entry { Command, Banner, Musica }; // Image43, Image36, Label3
    void wireExercise();
    void askQuestion(Entry entry);
    void showFigure(int figure);
    void NoteAnswerRight();
    void NoteAnswerWrong();
    void AskNoteDuration();
    void levelArrow(bool up, bool dbl);
    void Image26Click(); // hide the note
    void Image28Click(); // show it
    void Image34Click(); // play it again
    void durationAnswer(Image* figure, const char* fraction);
    void Image6Click();  // a wrong place on the staff
    void Label45Click(); // the right one
    void Label46Click(); // the level help
    void noteColumnClick(int key);
};

} // namespace vt::disc
