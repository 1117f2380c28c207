// The guided questionnaire (the level question with its sample programme,
// the weight-training question with its advice), the two views the window
// switches between without leaving (its opening view and the training table
// refilled from the last calculation) and the message frame's OK.
#include "sections/form6.h"
#include "form6_parts.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "sections/fitness_content.h"
#include "platform/trap.h"

namespace vt::sections {

using app::state;
using namespace form6;

namespace {

// What the table worked out beside the card is the card's user's: the age goes, and the mark of four
// or five sessions a week (which the summary weighs) is read again from the training the card holds.
const bool answersGoWithTheCard = app::forgetsWithRunsCard([] {
    app::SharedState& s = state();
    s.FitnessAge = Variant();
    const fitness::Refill r = fitness::refillFrom(s.Training.toText(), s.Sessions.toText());
    s.SessionsFlag = r.perWeek && *r.perWeek >= 4 ? QStringLiteral("Si") : QString();
});

const QString LevelTitle = QStringLiteral("Allenamento ");    // one trailing blank
const QString TrainingTitle = QStringLiteral("Allenamento  "); // two: the link tells them apart

} // namespace

void Form6::buildQuestions()
{
    // The training question lies over the level question, as it was made first.
    answerPanel({{&Picture4, "Picture4"}, 3360, 6840, {&Image81, "Image81"}, BodyPictures + "risposta.svg",
                 {{{&Option6, "Option6"}, {&Option15, "Option15"}, {&Option16, "Option16"}}},
                 [this] { trainingAnswer(); }});
    answerPanel({{&Picture3, "Picture3"}, 3360, 3680, {&Image80, "Image80"}, BodyPictures + "risposta.svg",
                 {{{&Option1, "Option1"}, {&Option2, "Option2"}, {&Option3, "Option3"}}},
                 [this] { levelAnswer(); }});
    Picture3->setVisible(true);
}

void Form6::startQuestions()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Image77, Image78, Command9, Command10, Picture1, Frame12})
        c->setVisible(false);
    Label2->setVisible(true);
    Picture3->setVisible(true);
}

void Form6::levelAnswer()
{
    for (OptionButton* o : {Option6, Option15, Option16})
        o->setValue(false);
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta ( a, b, c )."));
    if (answer < 0)
        return;
    const content::Fitness& f = content::fitness();
    const QString level = QString(QChar('a' + answer));
    Label35->setCaption(joined(QStringList{QStringLiteral("Esempio:")} + f.samples.at(level)));
    AskWeightTraining();
    showReading(Command6);
    for (Control* c : std::initializer_list<Control*>{Option1, Option2, Option3, Picture3})
        c->setEnabled(false);
    Label35->setCaption(Label35->caption() + lineBreak() + lineBreak() + joined(f.sampleClosing));
    Label34->setCaption(LevelTitle);
    Image68->setTooltip(QStringLiteral("Vedi anche n°1220 -> Dieta ed allenamento cominciando da giovani"));
    Image68->setVisible(true);
    ShowExerciseFrames();
}

void Form6::AskWeightTraining()
{
    Frame12->setVisible(true);
    Label2->setEnabled(false);
    Picture3->setEnabled(false);
    Picture3->setVisible(false);
    Picture4->setVisible(true);
    Label3->setVisible(true);
    Label3->setCaption(joined(content::fitness().weightQuestion));
}

void Form6::showExerciseColumns(bool on)
{
    // The exercise columns stand where the side maxims stand: one or the other shows.
    Frame9->setVisible(on);
    Frame10->setVisible(on);
    for (Label* m : {Label5, Label6, Label28})
        m->setVisible(!on && mnuMax->checked());
}

void Form6::ShowExerciseFrames()
{
    mnuMax->setCaption(QStringLiteral("Mass&ime\\Esercizi"));
    Image77->setVisible(false);
    Image78->setVisible(false);
    showExerciseColumns(true);
    Frame12->setVisible(true);
}

void Form6::trainingAnswer()
{
    const int answer = ChoiceQuestion(Option6, Option15, Option16, QStringLiteral("Fai una scelta (Si, No o Poco)."));
    if (answer < 0)
        return;
    const content::Fitness& f = content::fitness();
    const char* answers[] = {"Si", "No", "Poco"};
    Label35->setCaption(joined(f.advice.at(QString::fromLatin1(answers[answer]))) + lineBreak() + lineBreak() +
                        joined(f.adviceClosing));
    state().SkipHints = false;
    RestoreTrainingTable();
    Label34->setCaption(TrainingTitle);
    Image68->setTooltip(QStringLiteral("Vedi anche n°919 -> Allenamento fisico a tutte le età"));
    Image68->setVisible(true);
    Frame12->setVisible(true);
    showReading(Command12);
    focusOn(Command8);
}

void Form6::ShowFitnessHome()
{
    if (mnuMax->checked())
        for (Label* m : {Label5, Label6, Label28})
            m->setVisible(true);
    mnuMax->setCaption(QStringLiteral("Mass&ime"));
    Label10->setCaption(QStringLiteral("Corpo"));
    Label10->setVisible(true);
    for (Control* c : std::initializer_list<Control*>{Label2, Option1, Option2, Option3, Picture2, Picture3})
        c->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{Frame9, Frame10, Frame12})
        c->setVisible(false);
    for (OptionButton* o : {Option1, Option2, Option3, Option4, Option5, Option6})
        o->setValue(false);
    Label1->setVisible(false);
    Label1->setCaption(QStringLiteral("Fitness e allenamento"));
    for (Control* c : std::initializer_list<Control*>{Label3, Picture4, Frame3, Label7, Label8, Label9, Command14,
                                                      Command6, Command9, Command10, Image79, Picture1, Label2, Picture3})
        c->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Picture2, Image77, Image78, Prism[3], Image66})
        c->setVisible(true);
    Image5->setTooltip(QStringLiteral("Vai alla tabella di immissione dati"));
    if (state().AnimationsOff == "")
        prismTimer->setEnabled(true);
}

void Form6::forgetRunsCard()
{
    // On screen or not, the table holds the last user's choices.
    for (OptionButton* o :
         {Option4, Option5, Option7, Option8, Option9, Option10, Option11, Option12, Option13, Option14})
        o->setValue(false);
    for (CheckBox* c : {Check1, Check2, Check3, Check4})
        c->setValue(0);
    Text1->setText(QString());
    Text2->setText(QString());
    // An answer chosen, the advice it brought, the table or the card on screen are the last user's:
    // the window goes back to its opening view.
    if (answeredOn({Option1, Option2, Option3, Option6, Option15, Option16},
                   {Label2, Picture3, Label3, Picture4, Frame3, Label7}))
        ShowFitnessHome();
}

void Form6::RestoreTrainingTable()
{
    app::SharedState& s = state();
    const bool open = Frame3->visible();
    Trap skip; // a failing step is passed over
    // Refill from the last calculation; it only selects and ticks.
    skip([&] {
        Label26->setCaption(s.Training.toText());
        Label21->setCaption(s.Sessions.toText());
    });
    skip([&] { Text1->setText(s.BirthDate.toText()); });
    skip([&] {
        if (s.Sex == "M")
            Option4->setValue(true);
        if (s.Sex == "F")
            Option5->setValue(true);
    });
    skip([&] {
        const fitness::Refill r = fitness::refillFrom(Label26->caption(), Label21->caption());
        OptionButton* perWeek[] = {Option7, Option8, Option9, Option10};
        if (r.perWeek)
            perWeek[*r.perWeek - 2]->setValue(true);
        if (r.ticks.none)
            Check1->setValue(1);
        if (r.ticks.dumbbells)
            Check2->setValue(1);
        if (r.ticks.barbell)
            Check3->setValue(1);
        if (r.ticks.gym)
            Check4->setValue(1);
        if (r.level)
            (*r.level == fitness::Level::Amateur ? Option11 : Option12)->setValue(true);
        if (r.programme)
            (*r.programme == fitness::Programme::Body ? Option13 : Option14)->setValue(true);
    });
    if (open) {
        // A second call empties the table.
        skip([&] {
            for (OptionButton* o : {Option4, Option5, Option7, Option8, Option9, Option10, Option11, Option12, Option13,
                                    Option14})
                o->setValue(false);
            for (CheckBox* c : {Check1, Check2, Check3, Check4})
                c->setValue(0);
            Text1->setText(QString());
            Text2->setText(QString());
            s.PulseScrollLive = "False";
            Timer7->setEnabled(false);
            Command7->setCaption(QStringLiteral("Bioritmi"));
            Label29->setCaption(QStringLiteral("gg/mm/aaaa"));
        });
    }
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    skip([&] {
        HScroll1->setEnabled(true);
        for (Control* c : std::initializer_list<Control*>{Frame12, Label2, Label3, Command6, Label7, Label8, Label9})
            c->setVisible(false);
        for (Control* c : std::initializer_list<Control*>{Image1, Label1, Frame3})
            c->setVisible(true);
        Label1->setBackColor(0xB0FFFF);
        Label1->setCaption(QStringLiteral("Tabella esercizi"));
        Image5->setTooltip(QStringLiteral("Rinnova la tabella di immissione dati"));
        mnuMax->setCaption(QStringLiteral("Mass&ime\\Esercizi"));
        showExerciseColumns(true);
        Image66->setVisible(false);
        Picture2->setVisible(false);
    });
}

void Form6::messageOk()
{
    app::SharedState& s = state();
    if (Label2->visible()) {
        Picture3->setVisible(true);
        Frame12->setVisible(false);
        return;
    }
    if (Label3->visible()) {
        Picture2->setVisible(false);
        Picture4->setVisible(true);
        Frame12->setVisible(false);
        return;
    }
    if (Image77->visible() && !Picture2->visible()) {
        mnuNew->click();
        return;
    }
    if (!Frame3->visible() && !Frame12->visible() && !Label2->visible() && !Label3->visible() && !Label7->visible()) {
        mnuNew->click();
        return;
    }
    if (Label7->visible())
        Image79->setVisible(true);
    if (Command8->caption() == QLatin1String("&OK")) {
        if (Picture4->visible()) {
            showExerciseColumns(false);
            Image77->setVisible(true);
            Image78->setVisible(true);
        }
        if (!Image32->visible() && !Label7->visible()) {
            Picture3->setVisible(true);
            Label2->setVisible(true);
        }
        Frame12->setVisible(false);
        return;
    }
    // The design's "&Si", as when the tour showed the frame.
    ShowFitnessHome();
    Frame12->setVisible(false);
    Image77->setVisible(true);
    Image78->setVisible(true);
    Trap ignored; // the program's folder may be unknown yet: the current one stays
    if (!s.ProgramFolder.toText().isEmpty()) {
        ignored([&] {
            if (!s.ProgramDrive.toText().isEmpty())
                files().setCurrentDrive(s.ProgramDrive.toText());
            files().setCurrentFolder(s.ProgramFolder.toText());
        });
    }
}

} // namespace vt::sections
