#pragma once
// The body section: a start picture, two food questions, the personal data
// table whose OK computes ideal weight, body mass index, weight advice, an
// example diet sheet and the energy needs and fills the body fields of the
// user's card; information on diets and blood groups, the help pages F3 to
// F9 and the newspaper link of its messages.
#include "body_model.h"
#include "ui/section_window.h"
#include <array>
#include <optional>

namespace vt::sections {

class Form4 : public ui::SectionWindow {
public:
    Form4() : SectionWindow(QStringLiteral("Form4")) {}

    void ResetMessageFrame() override;
    // The start view back; the data table shown (refilled from the card, or emptied when already open).
    void ResetDataTable();
    void RenewDataTable();
    void GoToMainPoint() override { RenewDataTable(); }
    void forgetRunsCard() override;
    // Weight advice in the message frame, specialist warnings in boxes.
    void AdviseLosingWeight();
    void AdviseGainingWeight();
    void AdviseSpecialist();
    void AdviseSpecialistYoungOverweight();
    void AdviseSpecialistYoungUnderweight();
    // Writes one of the 70 example sheets into Label8.
    void DietSheet(int number);
    void ShowSecondQuestion();

    // The table's OK (also Enter in either number box), and the message frame's OK.
    void tableOk();
    void messageOk();

    // Toolbar, title area and side labels.
    Image *Image15, *Image3, *Image5, *Image7, *Image4, *Image12, *Image6, *Image8, *Image9, *Image1, *Image14;
    Line *Line1, *Line18, *Line11;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    Label *Label10, *Label1, *Label6, *Label7;
    // Questions and results.
    Label *Label2, *Label5, *Label8, *Label3, *Label4, *Label9;
    Label *Label13, *Label14, *Label15, *Label16, *Label24, *Label25;
    Image* Image2;
    PictureBox *Picture2, *Picture3, *Picture4;
    Image *Image11, *Image10, *Image17, *Image18, *Image19;
    OptionButton *Option9, *Option10, *Option11, *Option12, *Option13, *Option14;

    // The data table.
    Frame *Frame1, *Frame2, *Frame3, *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame10;
    OptionButton *Option1, *Option15, *Option2, *Option3, *Option4, *Option5, *Option6, *Option7, *Option8;
    TextBox *Text1, *Text2;
    HScrollBar *HScroll1, *HScroll2;
    CheckBox* Check1;
    CommandButton *Command1, *Command2, *Command4, *Command5, *Command6, *Command11, *Command13;
    Timer *Timer4, *Timer5;

    // The message frame.
    Frame* Frame9;
    Label *Label19, *Label20, *Label21;
    Line* Line10;
    Image *Image13, *Image16;
    CommandButton *Command7, *Command8, *Command9, *Command10;
    PictureBox* Picture1;
    CommandButton *Command3, *Command12, *Command14, *Command15, *Command16, *Command17, *Command18, *Command19,
        *Command20, *Command21, *Command22;

    MenuItem *mnuNew, *mnuApri, *mnuMax, *mnuContenuti;

protected:
    void build() override;
    void loadContent() override;

private:
    void buildToolbar();
    void buildResults();
    void buildTable();
    void buildMessageFrame();
    void buildQuestions();
    void buildMenus();


    // The table.
    std::optional<body::Profile> profile() const;
    body::Entries entries() const;
    void digitKey(int& ascii);
    void followBar(HScrollBar* bar, TextBox* box, int& last);
    int followed1_ = -1, followed2_ = -1; // the bar values last written into the boxes
    // The bars brought to the numbers the boxes show, writing nothing into them.
    void placeBars();
    bool placingBars_ = false;
    void printTable();

    // Information and questions.
    void information(const QString& title, const QStringList& text, CommandButton* furtherReading,
                     const QString& linkTooltip, int linkLeft);
    void bloodGroup(const QString& group, const QString& tag, int left, int top);
    void componentsBox();
    void showFirstQuestion();
    void firstAnswer();
    void secondAnswer();

    // Help pages and the picture offer.
    void helpPage(const QString& item) override;
    void pictureOffer();
    void replaceStartPicture();
    void specialistBox(const QString& paragraph);

    // The text of the message frame flows around the further-reading button
    // that stands at its fixed place over it.
    void keepReadingClear();
    std::array<CommandButton*, 7> buttonsOverText() const
    {
        return {Command16, Command17, Command18, Command19, Command20, Command21, Command22};
    }
};

} // namespace vt::sections
