// The introduction and the two suggestion questions: each answer writes its
// page into the message frame; the first poses the second, and a "Si" or
// "Poco" to the second leads on to the growth table.
#include "sections/form9.h"
#include "form9_parts.h"
#include "sections/soul_content.h"

namespace vt::sections {

using app::state;
using namespace form9;

namespace {

const QString FirstTitle = QStringLiteral("Suggestione");
const QString SecondTitle = QStringLiteral("Suggestione "); // one trailing blank: the link tells them apart

} // namespace

// Builds both question panels hidden. showIntroduction reveals the first question, and
// ShowSecondQuestion reveals the text of the second once the first is answered.
void Form9::buildQuestions()
{
    // Both question texts share this look and start invisible, so they can be created with the
    // form and shown only when their question is posed.
    auto text = [this](const char* name, int l, int t, int w, int h) {
        Label* x = make<Label>(QString::fromLatin1(name), l, t, w, h);
        x->setFont(bold(9.75));
        x->setForeColor(DarkGrey);
        x->setBackStyle(0);
        x->setVisible(false);
        return x;
    };
    Label2 = text("Label2", 2160, 1440, 7935, 2175);
    Label3 = text("Label3", 2040, 4920, 8055, 1695);

    struct Place {
        int left, width;
    };
    // Builds one question with its three options. The options come as addresses of the form's
    // pointers, so the loop can fill Option1 to Option3 on one call and Option4 to Option6 on the
    // other; `first` numbers the control names to match, so first = 4 and i = 2 gives "Option6".
    auto panel = [this](const char* name, int left, int top, const char* image, std::array<OptionButton**, 3> options,
                        std::array<Place, 3> places, int first, void (Form9::*answer)()) {
        PictureBox* p = make<PictureBox>(QString::fromLatin1(name), left, top, 5175, 975);
        p->setBorderStyle(0);
        p->setVisible(false);
        const char* captions[] = {"Si", "No", "Poco"};
        for (int i = 0; i < 3; ++i) {
            OptionButton* o = make<OptionButton>(QStringLiteral("Option%1").arg(first + i), places[size_t(i)].left,
                                                 240, places[size_t(i)].width, 375, p);
            o->setCaption(QString::fromLatin1(captions[i]));
            o->setFont(bold(9.75));
            o->setBackColor(White);
            // A double click on an option answers at once, with the same handler as a click on the
            // panel. No handler is attached here to a single click on an option.
            o->onDblClick = [this, answer] { (this->*answer)(); };
            *options[size_t(i)] = o;
        }
        // Made after the options, so that it lies beneath them.
        Image* drawing = picture(QString::fromLatin1(image), 0, 0, 5100, 885,
                                 QStringLiteral(":/pictures/body/risposta.svg"), p);
        // The drawing covers most of the panel, so both get the handler: a click on the picture
        // and one on the uncovered margin each submit the answer.
        p->onClick = [this, answer] { (this->*answer)(); };
        drawing->onClick = [this, answer] { (this->*answer)(); };
        return std::make_pair(p, drawing);
    };
    std::tie(Picture3, Image26) = panel("Picture3", 3480, 3840, "Image26", {&Option1, &Option2, &Option3},
                                        {{{360, 1215}, {1560, 1095}, {2640, 855}}}, 1, &Form9::firstAnswer);
    std::tie(Picture4, Image27) = panel("Picture4", 3360, 6840, "Image27", {&Option4, &Option5, &Option6},
                                        {{{360, 1215}, {1560, 975}, {2520, 855}}}, 4, &Form9::secondAnswer);
}

// Clears the controls of the other pages before the first question appears, the message frame
// among them; firstAnswer brings that frame back by way of ShowSecondQuestion.
void Form9::showIntroduction()
{
    for (Control* c : std::initializer_list<Control*>{Image2, Image10, Picture2, Command8, Command9, Command10,
                                                      Picture1, Frame9})
        c->setVisible(false);
    Label2->setVisible(true);
    Picture3->setVisible(true);
}

void Form9::firstAnswer()
{
    // The options are passed in the order Si, No, Poco, and the index that comes back picks the
    // text: 0 is `si`, 1 is `no`, and anything above is `poco`. A negative result leaves before
    // any control is changed, so the question stays open.
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta ( Si, No, A volte )."));
    if (answer < 0)
        return;
    const content::Soul::FirstAnswers& a = content::soul().answers1;
    Command6->setTop(4090);
    Command6->setVisible(true);
    const QString lb = lineBreak();
    // The chosen answer's lines come first. The two line breaks around the empty string then set
    // them apart from the lines common to all three answers.
    QString text = joined(answer == 0 ? a.si : answer == 1 ? a.no : a.poco);
    text += lb + QString() + lb + joined(a.common);
    Label18->setCaption(text);
    ShowSecondQuestion();
    Image24->setTooltip(QStringLiteral("Vedi anche n°726 -> Meditazione sotto grandi alberi"));
    Image24->setVisible(true);
}

// Turns the page from the first question to the second. The first question's controls are
// disabled, not hidden: the question stays readable but its answer can no longer be changed.
void Form9::ShowSecondQuestion()
{
    Label17->setCaption(FirstTitle);
    Frame9->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3, Label2})
        c->setEnabled(false);
    Label3->setVisible(true);
    Label3->setCaption(joined(content::soul().question2));
    Picture2->setVisible(false);
}

// Adds to whatever Label18 already shows, so secondAnswer must put the answer's own text there
// first. QStringList::value gives an empty string for an index the list lacks, so a shorter advice
// list leaves blank lines instead of failing.
void Form9::appendSuggestionAdvice()
{
    const QString lb = lineBreak();
    const QStringList& advice = content::soul().answers2.advice;
    Label18->setCaption(Label18->caption() + advice.value(0) + lb + advice.value(1) + lb + QString());
}

void Form9::secondAnswer()
{
    const int answer = ChoiceQuestion(Option4, Option5, Option6, QStringLiteral("Fai una scelta (Si, No o Poco)."));
    if (answer < 0)
        return;
    const content::Soul::SecondAnswers& a = content::soul().answers2;
    const QString lb = lineBreak();
    // No is handled apart because it does not lead to the growth table: it shows the advice and
    // then the evening text, and returns before the table is renewed or the title changed.
    if (answer == 1) {
        Label18->setCaption(a.no.value(0) + lb + QString());
        appendSuggestionAdvice();
        Frame9->setVisible(true);
        focusOn(Command7);
        Label18->setCaption(Label18->caption() + lb + joined(a.evening));
        return; // the title stays the last message's; the frame's OK asks about leaving
    }
    if (answer == 0)
        Label18->setCaption(a.si.value(0) + lb + QString() + lb + QString());
    else
        Label18->setCaption(a.poco.value(0) + lb + a.poco.value(1) + lb + QString() + lb + QString());
    appendSuggestionAdvice();
    Label18->setCaption(Label18->caption() + joined(a.toTheTable));
    // SkipHints belongs to the shared application state, so clearing it outlasts this answer. It
    // is cleared before RenewGrowthTable runs, and that order should be kept.
    state().SkipHints = false;
    RenewGrowthTable(); // the table comes up behind the advice
    Label17->setCaption(SecondTitle);
    Frame9->setVisible(true);
    showReading(Command11);
    focusOn(Command7);
    Image24->setTooltip(QStringLiteral("Vedi anche n°790 -> Immagini religiose per diminuire il dolore"));
    Image24->setVisible(true);
}

} // namespace vt::sections
