// The mental-dynamics exercise: a prism of eight pictures turning every
// 400 ms for one minute while the two long side panels change colour with
// it; the zoom, the notes and the start and stop.
#include "sections/form9.h"
#include "form9_parts.h"
#include "sections/soul_content.h"

namespace vt::sections {

using app::state;
using namespace form9;

namespace {

// Position and size of one prism picture, in the units that move() takes. Entry i of both tables
// belongs to Image(14 + i), so the two must keep the same order.
struct Place {
    int left, top, width, height;
};
// Image14 to Image21, normal and enlarged.
const Place Normal[8] = {{4200, 1520, 3000, 2790}, {4600, 1600, 2790, 3000}, {4020, 1620, 2790, 3000},
                         {4190, 2040, 3000, 2790}, {4590, 1640, 2790, 3000}, {4640, 1660, 2790, 3000},
                         {4180, 1940, 3000, 2840}, {4000, 1620, 2790, 3000}};
// The first height, 5580, has to stay equal to Enlarged, because zoom() reads the state of the
// whole prism from it. The widest reach is 3620 + 5580 = 9200, which stays clear of Image28 at
// 9390 and Command15 at 9360.
const Place Big[8] = {{2820, 1500, 6000, 5580}, {3620, 1700, 5580, 6000}, {2440, 1700, 5580, 6000},
                      {2780, 2420, 6000, 5580}, {3600, 1580, 5580, 6000}, {3620, 1760, 5580, 6000},
                      {2800, 2240, 6000, 5580}, {2420, 1700, 5580, 6000}};

const QString Warning =
    QStringLiteral("Esercizio sconsigliato a chi soffre di fotofobia e ai neuropatici (epilettici..)");

} // namespace

void Form9::buildExercise()
{
    Label1 = make<Label>(QStringLiteral("Label1"), 3240, 615, 5295, 615);
    Label1->setCaption(QStringLiteral("Esercizio dell'anima e suggestione"));
    Label1->setAlignment(2);
    Label1->setBackColor(HeadingYellow);
    Label1->setForeColor(TitleBlue);
    Label1->setFont(bold(13.5));
    Label1->setVisible(false);

    // Slot i holds Image(14 + i) and shows prisma(i + 1): i = 0 is Image14 with prisma1.svg, i = 7
    // is Image21 with prisma8.svg.
    for (int i = 0; i < 8; ++i) {
        const Place& p = Normal[i];
        Image* picture = this->picture(QStringLiteral("Image%1").arg(14 + i), p.left, p.top, p.width, p.height,
                                       SoulPictures + QStringLiteral("prisma%1.svg").arg(i + 1));
        picture->setVisible(false);
        Pictures[size_t(i)] = picture;
    }
    Image28 = picture(QStringLiteral("Image28"), 9390, 3180, 390, 315, QStringLiteral(":/pictures/panel/zoom.svg"));
    Image28->setTooltip(QStringLiteral("Zoom"));
    Image28->setMousePointer(10);
    Image28->setVisible(false);

    // The caption is also the state of the exercise: exerciseButton() starts it unless it reads
    // "Suggestione", and then it stops it.
    Command16 = make<CommandButton>(QStringLiteral("Command16"), 8880, 4440, 1215, 320);
    Command16->setCaption(Regressione);
    Command16->setFont(bold(8.25));
    Command16->setVisible(false);
    Command15 = make<CommandButton>(QStringLiteral("Command15"), 9360, 1920, 375, 300);
    Command15->setCaption(QStringLiteral("?"));
    Command15->setFont(bold(9.75));
    Command15->setVisible(false);

    // Both wait for exerciseButton(). Timer20 turns the prism and Timer19 ends the turning, after
    // about 60000 / 400 = 150 steps.
    Timer20 = makeTimer(QStringLiteral("Timer20"), 400, false);
    Timer19 = makeTimer(QStringLiteral("Timer19"), 60000, false);

    Command16->onClick = [this] { exerciseButton(); };
    Command15->onClick = [this] { exerciseNotes(); };
    Image28->onClick = [this] { zoom(); };
    Timer20->onTimer = [this] { exerciseTick(); };
    Timer19->onTimer = [this] { exerciseMinute(); };
}

// Moves the hidden pictures too, so the one that the next tick shows already has the right size.
// Visibility is left alone.
void Form9::layOut(bool enlarged)
{
    for (int i = 0; i < 8; ++i) {
        const Place& p = (enlarged ? Big : Normal)[i];
        Pictures[size_t(i)]->move(p.left, p.top, p.width, p.height);
    }
}

// Switches between the two layouts. No flag is kept: the height of Pictures[0] tells which one is
// in force, so a caller can choose the outcome by setting that height first.
void Form9::zoom()
{
    // Turns the prism again even after exerciseMinute() has stopped it; a caller that wants it
    // still must disable the timer afterwards.
    Timer20->setEnabled(true);
    if (Pictures[0]->height() == Enlarged) {
        Label1->setCaption(ExerciseHeading);
        layOut(false);
        Label7->setVisible(true);
        // Green is the heading of an answer from tableOk(). Started from the menu, the exercise
        // has the yellow heading of RenewGrowthTable() and the button stays hidden.
        if (Label1->backColor() == AnswerGreen)
            Command16->setVisible(true);
    } else {
        Label1->setCaption(QStringLiteral("Esercizio di regressione ipnotica"));
        // These lie where the big pictures go: Image15 reaches 9200, past the left edge of
        // Command16 at 8880.
        for (Control* c : std::initializer_list<Control*>{Command16, Label6, Label7, Label10})
            c->setVisible(false);
        layOut(true);
    }
}

void Form9::exerciseButton()
{
    // Makes zoom() take its reducing branch whatever the real size, so both starting and stopping
    // leave the prism in its normal places.
    Pictures[0]->setHeight(Enlarged);
    zoom();
    if (Command16->caption() != Suggestione) {
        Command16->setCaption(Suggestione);
        Label4->setEnabled(true);
        Label5->setEnabled(true);
        Label6->setVisible(false);
        Label9->setVisible(false);
        Label13->setVisible(false);
        Label4->setHeight(PanelTall);
        Label5->setHeight(PanelTall);
        Label7->setVisible(true);
        Label10->setCaption(Warning);
        Label1->setCaption(ExerciseHeading);
        Label7->setCaption(joined(content::soul().guidance));
        Timer19->setEnabled(true);
        Timer20->setEnabled(true);
        // Image14 appears at once, since the first tick comes only after 400 ms.
        for (Control* c : std::initializer_list<Control*>{Pictures[0], Image25, Command15, Image28})
            c->setVisible(true);
        return;
    }
    Command16->setCaption(Regressione);
    Timer19->setEnabled(false);
    // Has to follow zoom(), which has just enabled this timer.
    Timer20->setEnabled(false);
    for (Image* p : Pictures)
        p->setVisible(false);
    Image28->setVisible(false);
    Command15->setVisible(false);
    tableOk(); // the answer again, from the choices the hidden table holds
}

// During the minute it only cancels the end. Otherwise it renews the table, which also loads the
// last choices, then hides it and starts the exercise.
void Form9::exerciseItem()
{
    if (Timer19->enabled()) {
        Timer19->setEnabled(false); // the animation goes on without its end
        return;
    }
    // Must come before exerciseButton(): it sets the caption to "Regressione", which selects the
    // starting branch. The lines after it undo what the exercise does not want, such as the
    // visible table and the maxims in the panels.
    RenewGrowthTable();
    mnuMax->setCaption(Colori);
    Frame3->setVisible(false);
    for (Label* l : {Label4, Label5}) {
        l->setHeight(PanelTall);
        l->setCaption(QString());
    }
    Label9->setVisible(false);
    Label13->setVisible(false);
    exerciseButton(); // starts: the caption is "Regressione"
    Label10->setVisible(true);
    Label1->setCaption(ExerciseHeading);
    Label8->setCaption(Suggestione);
    Label10->setCaption(Warning);
}

void Form9::exerciseTick()
{
    Label4->setBorderStyle(0);
    Label5->setBorderStyle(0);
    if (Frame9->visible())
        return; // a message holds the prism still
    for (Image* p : Pictures)
        p->setVisible(false);
    // The step advances only past the Frame9 check, so a closed message lets the prism go on from
    // where it stood.
    exerciseStep_ = soul::nextExerciseStep(exerciseStep_);
    const soul::ExerciseStep& step = soul::exerciseStep(exerciseStep_);
    // The step gives the number in the control's name, 14 to 21, hence 14 becomes slot 0.
    Pictures[size_t(step.picture - 14)]->setVisible(true);
    // Text and background get the same colour, so no caption shows in the panels. While the
    // colours are paused the pictures go on turning.
    if (!coloursPaused_) {
        Label4->setForeColor(step.left);
        Label4->setBackColor(step.left);
        Label5->setForeColor(step.right);
        Label5->setBackColor(step.right);
    }
}

void Form9::exerciseMinute()
{
    Timer20->setEnabled(false);
    for (int i = 1; i < 8; ++i)
        Pictures[size_t(i)]->setVisible(false);
    // Restores the normal height as well, so the next zoom() enlarges, whichever size the minute
    // ended in.
    Pictures[0]->move(Normal[0].left, Normal[0].top, Normal[0].width, Normal[0].height);
    Pictures[0]->setVisible(true);
    Label7->setVisible(true);
}

void Form9::exerciseNotes()
{
    ResetMessageFrame();
    // Brings the prism to normal size through zoom(). That also enables Timer20, but the ticks
    // change no picture while Frame9 is visible.
    Pictures[0]->setHeight(Enlarged);
    zoom();
    Label18->setCaption(joined(content::soul().exerciseNotes));
    Label17->setCaption(QStringLiteral("Regressione ipnotica"));
    Command15->setVisible(false);
    Frame9->setVisible(true);
    showReading(Command12);
    focusOn(Command7);
}

} // namespace vt::sections
