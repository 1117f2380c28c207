// The two relaxation questions and their answers, the guided exercise, the
// table information and the positive-thinking card.
#include "sections/form7.h"
#include "form7_parts.h"
#include "sections/mind_content.h"

namespace vt::sections {

using app::state;
using namespace form7;

namespace {

const QString ChoiceNotice = QStringLiteral("Fai una scelta (Si, No o Poco).");
// The link tells the two answers' pages apart by the trailing blank.
const QString FirstTitle = QStringLiteral("Rilassamento");
const QString SecondTitle = QStringLiteral("Rilassamento ");

} // namespace

// ChoiceQuestion gives 0 for Si, 1 for No, another positive number for Poco and a negative one for
// no choice. "No" only shows its text; the other two go on to the guided exercise. The second
// question's options are cleared even if no choice follows.
void Form7::firstAnswer()
{
    for (OptionButton* o : {Option5, Option6, Option26})
        o->setValue(false);
    const int answer = ChoiceQuestion(Option2, Option3, Option4, ChoiceNotice);
    if (answer < 0)
        return;
    const content::Mind& m = content::mind();
    if (answer == 1) {
        Label18->setCaption(joined(m.answers1.no));
        Label17->setCaption(FirstTitle);
        Frame12->setVisible(true);
        focusOn(Command7);
        return;
    }
    if (answer == 0) {
        Label18->setCaption(joined(m.answers1.si));
        Command6->setLeft(4800);
    } else {
        // The "Poco" text is followed by the first two entries of the "Si" text; mid takes fewer
        // if there are fewer.
        Label18->setCaption(joined(m.answers1.poco + m.answers1.si.mid(0, 2)));
        // Both branches set the button's place, so none is left over from an earlier answer.
        Command6->setLeft(6860);
    }
    // Comes before showReading because it makes the frame visible. It leaves Label18 alone, so the
    // closing lines can be added to the answer already there.
    ShowRelaxationExercise();
    Label18->setCaption(Label18->caption() + lineBreak() + joined(m.closing1));
    showReading(Command6);
    Image18->setTooltip(QStringLiteral("Vedi anche n°1292 -> Obesità causata da problematiche domestiche"));
    Image18->setVisible(true);
}

// The first question is locked while its exercise is on screen; ResetMindPage unlocks it.
void Form7::ShowRelaxationExercise()
{
    Label17->setCaption(FirstTitle);
    Frame12->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Option2, Option3, Option4, Picture3, Label2})
        c->setEnabled(false);
    Label3->setVisible(true);
    Label3->setCaption(joined(content::mind().exercise));
}

void Form7::secondAnswer()
{
    const int answer = ChoiceQuestion(Option5, Option6, Option26, ChoiceNotice);
    if (answer < 0)
        return;
    const content::Mind& m = content::mind();
    if (answer == 1) {
        Label18->setCaption(joined(m.answers2.no));
    } else {
        // Must come before the message is shown, since it hides Frame12 along with the rest. The
        // table then waits behind the message.
        ShowStressTable();
        Frame12->setVisible(true); // over the table; shown first, so that the further reading finds its line
        Label18->setCaption(joined(answer == 0 ? m.answers2.si : m.answers2.poco));
        AddStressLimitAdvice();
    }
    Image18->setTooltip(QStringLiteral("Vedi anche n°893 -> Invecchiamento da stress"));
    Image18->setVisible(true);
    Label17->setCaption(SecondTitle);
    // Needed for the "No" answer, which has not shown the frame yet; after the other two it
    // changes nothing.
    Frame12->setVisible(true);
    focusOn(Command7);
}

void Form7::tableInformation()
{
    ResetMessageFrame();
    Label18->setCaption(joined(content::mind().tableInfo));
    // Starts in the middle of a sentence and is joined without a line break: the text from the
    // content has to end where this one goes on.
    Label18->setCaption(Label18->caption() +
                        QStringLiteral("i dati immessi, sarà sufficiente cliccare due volte sull'icona con la freccia "
                                       "obliqua o Ctrl+B."));
    Label17->setCaption(QStringLiteral("Informazioni sulla tabella"));
    Frame12->setVisible(true); // shown first: the button finds its line as the frame lays it out
    showReading(Command11);
    Image18->setTooltip(QStringLiteral("Vedi anche n°90 -> Centenari a migliaia"));
    Image18->setLeft(5200);
    Image18->setVisible(true);
    focusOn(Command7);
}

void Form7::positiveCard() { msgBox(joined(content::mind().positiveCard), 64, QStringLiteral("Sempre positivi")); }

} // namespace vt::sections
