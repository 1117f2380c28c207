// The start panel and the two food questions, the information of the data
// table (diet kinds, blood groups, meat and omega 3-6) and the box of
// protective food components.
#include "sections/form4.h"
#include "form4_parts.h"
#include "sections/body_content.h"

namespace vt::sections {

using app::state;
using namespace form4;

namespace {

const QString ChoiceNotice = QStringLiteral("Fai una scelta (Si, No o Poco).");
// The trailing blanks carry meaning: trimming either title would make the two equal.
const QString FirstTitle = QStringLiteral("Alimentazione ");   // one trailing blank
const QString SecondTitle = QStringLiteral("Alimentazione  "); // two: the link tells them apart

} // namespace

// furtherReading is used without a null check, so the caller must pass a button that exists.
// linkLeft becomes the left edge of Image16, in the same units as the fixed 5200 in bloodGroup.
void Form4::information(const QString& title, const QStringList& text, CommandButton* furtherReading,
                        const QString& linkTooltip, int linkLeft)
{
    ResetMessageFrame();
    Label21->setCaption(joined(text));
    Label20->setCaption(title);
    furtherReading->setVisible(true);
    Frame9->setVisible(true);
    Image16->setTooltip(linkTooltip);
    Image16->setLeft(linkLeft);
    Image16->setVisible(true);
    focusOn(Command7);
}

// group serves twice, as the key to the body text and as the end of the title, so it must be
// spelled exactly as the content spells it.
void Form4::bloodGroup(const QString& group, const QString& tag, int left, int top)
{
    ResetMessageFrame();
    Label21->setCaption(joined(content::body().bloodGroups.at(group)));
    Label20->setCaption(QStringLiteral("Gruppo sanguigno di tipo ") + group);
    // The tag outlives this message: tableOk appends it to "Si" or "No" for the card, and
    // printTable appends it to the diet line. Neither adds a separator, so a blank between the two
    // has to be part of the tag.
    Label25->setCaption(tag);
    Command21->move(left, top);
    Command21->setVisible(true);
    Frame9->setVisible(true);
    Image16->setTooltip(QStringLiteral("Vedi anche n°375 -> Test genetici e nutrigenomica"));
    Image16->setLeft(5200);
    Image16->setVisible(true);
    focusOn(Command7);
}

void Form4::componentsBox()
{
    msgBox(joined(content::body().components), 64, QStringLiteral("Componenti chimiche alimenti"));
}

void Form4::showFirstQuestion()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Image10, Image17, Image2})
        c->setVisible(false);
    Label2->setVisible(true);
    Picture3->setVisible(true);
}

// ChoiceQuestion gives the place of the chosen option: 0 is Si, 1 is No, and the remaining one is
// Poco. A negative result ends the method before it changes a control.
void Form4::firstAnswer()
{
    const int answer = ChoiceQuestion(Option9, Option10, Option11, ChoiceNotice);
    if (answer < 0)
        return;
    const content::Body::Answers& a = content::body().answers1;
    if (answer == 1) {
        Label21->setCaption(joined(a.no));
        Label20->setCaption(FirstTitle);
        Frame9->setVisible(true);
        focusOn(Command7);
        return; // "No" stays chosen: the frame's OK offers to end the program
    }
    if (answer == 0) {
        Label21->setCaption(joined(a.si));
        Command18->move(4560, 1960);
    } else {
        Label21->setCaption(joined(a.poco));
        Command18->move(4500, 1480);
    }
    Label20->setCaption(FirstTitle);
    ShowSecondQuestion();
    Command18->setVisible(true);
    // Locks the first answer once the second question is up. ResetDataTable enables these controls
    // again; showFirstQuestion would not, as it changes visibility alone.
    for (Control* c : std::initializer_list<Control*>{Option9, Option10, Option11, Picture3})
        c->setEnabled(false);
    Picture1->setVisible(false);
    Picture2->setVisible(false);
    Command22->setVisible(true);
    Image16->setTooltip(QStringLiteral("Vedi anche n°982 -> Zuppa di vegetali dietetica"));
    Image16->setVisible(true);
}

// Picture3 is disabled yet kept visible, so the first question stays in view while the second is
// put.
void Form4::ShowSecondQuestion()
{
    Frame9->setVisible(true);
    Label2->setEnabled(false);
    Picture3->setEnabled(false);
    Label5->setVisible(true);
    Label5->setCaption(joined(content::body().question2));
    Picture3->setVisible(true);
}

void Form4::secondAnswer()
{
    const int answer = ChoiceQuestion(Option12, Option13, Option14, ChoiceNotice);
    if (answer < 0)
        return;
    const content::Body::Answers& a = content::body().answers2;
    if (answer == 1) {
        Label21->setCaption(joined(a.no));
        ResetMessageFrame();
        Frame9->setVisible(true);
        focusOn(Command7);
        return; // the title stays the first question's
    }
    // Has to run before the lines below, because it hides Frame9 and Command17 and moves the focus
    // to Text2. Called after them, it would take the advice off the screen again.
    RenewDataTable(); // the table comes up behind the advice
    Label21->setCaption(joined(answer == 0 ? a.si : a.poco));
    Command17->setVisible(true);
    Label20->setCaption(SecondTitle);
    Image16->setTooltip(QStringLiteral("Vedi anche n°1238 -> Poco cioccolato protettivo per il cuore"));
    Image16->setVisible(true);
    Frame9->setVisible(true);
    focusOn(Command7);
}

} // namespace vt::sections
