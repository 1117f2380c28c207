#pragma once
// The introduction: an opening picture, three short questions that lead to
// the idea of body, mind and soul exercised together, the ideal-number
// dialogue, the help pages F3 to F9 and the step on to the body section.
#include "ui/section_window.h"
#include <array>
#include <vector>

namespace vt::panel {

class Form3 : public ui::SectionWindow {
public:
    Form3() : SectionWindow(QStringLiteral("Form3")) {}

    // Puts the page back to its opening picture.
    void StartIntroPage();
    // Opens the number dialogue in the message frame.
    void AskIdealNumber();
    // The main point: the text on the three components with the second question.
    void ShowThreeComponents();
    void GoToMainPoint() override { ShowThreeComponents(); }
    // Closes the second question and announces the body section.
    void ShowContinueHint();
    // Append to the frame's text.
    void AppendPatienceQuote();
    void AppendMaximsHint();

    // The frame's OK (also a double click on its text).
    void MessageOk();

    // Frame and toolbar.
    Image *Image1, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8, *Image9, *Image11, *Image23;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    // The picture animation's frames in the order it shows them.
    std::vector<Image*> PictureFrames;
    Label *Label3, *Label4, *Label21, *Label6;
    Timer* Timer20;

    // The page.
    PictureBox* Picture2;
    Image *Image12, *Image22, *Image42, *Image44, *Image45;
    Label *Label1, *Label5, *Label9, *Label10, *Label11, *Label14, *Label20;

    // The message frame.
    Frame* Frame4;
    Label *Label2, *Label15, *Label16, *Label17, *Label18, *Label19;
    Line* Line10;
    Image *Image13, *Image43;
    PictureBox* Picture1;
    TextBox* Text1;
    CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8, *Command9,
        *Command10, *Command11, *Command12, *Command13, *Command14, *Command15, *Command18;

    // The three questions.
    PictureBox *Picture3, *Picture4, *Picture5;
    OptionButton *Option1, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8, *Option9;
    Image *Image10, *Image46, *Image47;

    MenuItem *mnuApri, *mnuSfondo;

protected:
    void build() override;
    void applyOwnDisplayOptions() override;
    void animationsSwitched(bool on) override;
    void stopOwnAnimations() override;

private:
    void buildToolbar();
    void buildPage();
    void buildMessageFrame();
    void buildQuestions();
    void buildMenus();

    void startImage();
    void firstQuestion();
    void secondQuestion();
    void thirdQuestion();
    void numberOk();
    void numberClose();
    void numberExplain();
    void numberKey(int& ascii);
    void pictureQuestion();
    void replaceOpeningPicture();
    void helpPage(const QString& item) override;

    void startPictureAnimation();
    void pictureTick();
    void focusOn(Control* c);
    void setLink(const QString& tooltip);
    QString lineBreak() const;
    // Lines of the introduction's content joined with the line break.
    QString text(const QStringList& lines) const;
};

} // namespace vt::panel
