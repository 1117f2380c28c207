#include "panel/form2/shared.h"

namespace vt::panel {

// --- load ---

void Form2::applyOwnDisplayOptions()
{
    state().LineBreak = CRLF;
    // The panel shows itself at once, whatever the options, and closes the start window.
    show();
    unloadForm<app::Form1>();
}

void Form2::stopOwnAnimations()
{
    Timer3->setEnabled(false);
    mnuIcona->setChecked(false);
    setIcon(Image38->picture());
}

void Form2::loadContent()
{
    SharedState& s = state();
    Trap skip;
    // Only the exact "stp" ticks the item here.
    skip([&] { mnuStop->setChecked(s.MusicState == "stp"); });
    skip([&] { s.SearchResult = 1; });
    skip([&] { s.HelpCycle = helpCycleDraw(random().next()); });
    skip([&] { s.LayoutStep = "3"; });
    skip([&] {
        if (PanelLoadedOnce.isEmpty()) {
            PanelLoadedOnce = true;
            Label15->setVisible(false);
            hideNameBoxes();
            Label9->setVisible(true);
            Label10->setVisible(false);
            Label4->setVisible(false);
            Image2->setVisible(true);
            Timer27->setEnabled(false);
            Label9->setCaption(runsCardHeading());
        } else {
            Label15->setVisible(true);
        }
    });
    skip([&] {
        // The name prompt, at every load.
        Image2->setVisible(false);
        Label9->setVisible(false);
        for (Label* l : {Label56, Label57, Label68, Label15})
            l->setVisible(true);
        Label15->setCaption(NamePrompt);
        Label4->setVisible(true);
        Text1->setText({});
        Text2->setText({});
        Text1->setVisible(true);
        Text2->setVisible(true);
        Text1->giveFocus();
    });
    // The panel's own maxims step: colours and heights as well as the texts.
    skip([&] { FillSideMaxims(); });
    // Last, untrapped: an archive that cannot be read fails the load.
    loadArchive();
    // The soul empowerment reads the hidden copies: they hold the run's card from the load on.
    if (app::runHasCard())
        copyRunsName();
}

// --- name dialogue ---

void Form2::hideNameBoxes()
{
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Label56, Label57, Label68})
        c->setVisible(false);
}

void Form2::showGreetingHeading()
{
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setCaption(promptClosedHeading());
    Label9->setVisible(true);
    Image2->setVisible(true);
    Picture3->setVisible(false);
}

void Form2::nameKey(bool surnameBox, int& ascii)
{
    // Every key is taken; while typing, the archive button becomes "Continua".
    continueFace();
    if (ascii != Key::Return)
        return;
    // While searching, Enter looks the text up instead of making a card of it.
    if (Label15->caption() == SearchPrompt) {
        archiveInformation();
        return;
    }
    judgedName_ = {Text1->text(), Text2->text()};
    // A name too long for the card is told at once and stays in its box to be shortened:
    // neither box is taken until both fit.
    if (nameTooLong(Text1->text().size() > MaxNameLength     ? Commit::NameTooLong
                    : Text2->text().size() > MaxSurnameLength ? Commit::SurnameTooLong
                                                              : Commit::Welcome))
        return;
    SharedState& s = state();
    const QString first = Text1->text(), surname = Text2->text();
    showGreetingHeading();
    const bool welcome = welcomeAfterEnter(surnameBox, first);
    // A name begins a new card, which the run takes whole; boxes that hold no name begin none.
    const bool named = welcome && !(isNoName(first) && isNoName(surname));
    if (!named) {
        // The run's card takes a name only whole: without a card the run keeps what was typed.
        if (!app::runHasCard()) {
            s.UserName = first;
            if (surnameBox)
                s.Surname = surname;
        }
        if (welcome) {
            Label15->setCaption(Tervaldo);
            Label15->setVisible(true);
        }
        return; // no name: the prompt line stays, or the welcome without a name
    }
    Label15->setCaption(Tervaldo);
    if (surnameBox && isNoName(first))
        Label15->setVisible(true);
    // The heading greets the card as stored, whichever box Enter was pressed in.
    storeCard();
    copyRunsName();
    Label9->setCaption(runsCardHeading());
}

bool Form2::nameTooLong(Commit c)
{
    // The dialogue's own wording of the card's limits.
    if (c == Commit::NameTooLong)
        msgBox(QStringLiteral("Hai immesso un nome troppo lungo (il massimo è %1 caratteri).").arg(MaxNameLength), 64,
               QStringLiteral("Inizio"));
    else if (c == Commit::SurnameTooLong)
        msgBox(QStringLiteral("Hai immesso un Cognome troppo lungo (il massimo è %1 caratteri).").arg(MaxSurnameLength),
               64, QStringLiteral("Inizio"));
    else
        return false;
    return true;
}

void Form2::continueFace()
{
    Label68->setCaption(QStringLiteral(" >"));
    Label68->setForeColor(0x0000FF);
    Label68->setBackColor(0xC0C0C0);
    Label68->setTooltip(QStringLiteral("Continua"));
}

void Form2::CommitName()
{
    SharedState& s = state();
    judgedName_ = {Text1->text(), Text2->text()};
    const CommitResult r = commitName(Text1->text(), Text2->text(), s.NameCopied == true, s.CardNumber);
    // The run's card takes a name only whole, when a welcome stores the card; a name too long for a
    // card is not taken at all, so the run never holds a name no card holds.
    const bool fits = r.outcome != Commit::NameTooLong && r.outcome != Commit::SurnameTooLong;
    if (!app::runHasCard() && fits) {
        s.UserName = r.userName;
        s.Surname = r.surname;
    }
    auto closeBoxes = [this] {
        hideNameBoxes();
        Label4->setVisible(false);
        Label9->setCaption(promptClosedHeading());
        Label9->setVisible(true);
    };
    switch (r.outcome) {
    case Commit::QuietClose:
        Label15->setVisible(false);
        closeBoxes();
        Label10->setVisible(false);
        Image2->setVisible(true);
        break;
    case Commit::NameTooLong:
    case Commit::SurnameTooLong:
        nameTooLong(r.outcome);
        break;
    case Commit::NoName:
        closeBoxes();
        Label15->setVisible(true);
        Label15->setCaption(Tervaldo);
        break;
    case Commit::WelcomeTervaldo:
        if (!storeCard())
            break;
        copyRunsName();
        Label15->setVisible(true);
        Label15->setCaption(Tervaldo + " " + text(s.UserName));
        closeBoxes();
        Label9->setWidth(4815);
        Label9->setCaption(runsCardHeading());
        Image2->setVisible(true);
        break;
    case Commit::Welcome:
        if (!storeCard())
            break;
        copyRunsName();
        closeBoxes();
        Label15->setVisible(true);
        Label15->setBackColor(LightYellow);
        Label15->setCaption(QStringLiteral("Benvenuto ") + text(s.UserName));
        Label9->setWidth(5815);
        Label9->setCaption(runsCardHeading());
        break;
    }
}

void Form2::reloadStep()
{
    SharedState& s = state();
    s.NameCopied = true;
    // The run's card stays the run's through a reload: the panel greets it.
    if (app::runHasCard())
        greetRunsCard();
    else
        s.UserName = Text1->text();
    if (Label1->caption() == "?" && Label5->caption() == "?")
        s.NameMissing = true;
    if (Text1->text() == "?" && Label5->caption() == "?") {
        Text1->setText({});
        Text2->setText({});
    } else {
        Label15->setVisible(false);
        Label9->setCaption(runsCardHeading());
        hideNameBoxes();
        Label4->setVisible(false);
        Label10->setVisible(false);
        Label9->setVisible(true);
        Image2->setVisible(true);
    }
    Timer27->setEnabled(false);
}

// --- main point and questionnaire ---

void Form2::GoToMainPoint()
{
    FillSideMaxims();
    ShowMoodQuestion();
}

void Form2::ShowMoodQuestion()
{
    SharedState& s = state();
    if (Label15->caption() == NamePrompt || Label10->visible())
        RestorePanel();
    Image40->setVisible(false);
    MnuCorreggi->setChecked(false);
    // A text typed to look up is no name: it begins no card.
    if (!searching() &&
        ((Text1->visible() && !Text1->text().isEmpty()) || (Text2->visible() && !Text2->text().isEmpty())))
        CommitName();
    screen().setMousePointer(11);
    Prism[0]->setVisible(true);
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    for (Control* c : std::initializer_list<Control*>{Image2, Picture2, Picture3, Frame3, Image1, Image46, Image47,
                                                      Label15})
        c->setVisible(false);
    Option2->setValue(false);
    for (Control* c : std::initializer_list<Control*>{Image14, Image15, Image16, Image17, Image18, Image19, Image20,
                                                      Image21, Image22, Image23, Image24, Image26, Image27, Label36,
                                                      Image28, Image29})
        c->setVisible(false);
    Label29->setCaption(MoodPrompt);
    Label29->setVisible(true);
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setVisible(false);
    Label10->setCaption(QStringLiteral("  Sei Triste (a)    Solo (b)    Stanco (c)?"));
    Label10->setVisible(true);
    const QString hints[3] = {QStringLiteral(" Puoi scegliere una o più caselle."),
                              QStringLiteral("(Nel caso tu ti senta già in forma,"),
                              QStringLiteral("   premi il pulsante Continua ->)")};
    Label* lines[3] = {Label12, Label13, Label14};
    for (int i = 0; i < 3; ++i) {
        lines[i]->setVisible(true);
        lines[i]->setLeft(3880);
        lines[i]->setCaption(hints[i]);
    }
    Picture4->setVisible(true);
    Label25->setCaption(QStringLiteral("Rilassamento"));
    Line11->setVisible(true);
    Image46->setVisible(true);
    Image1->move(80, 3120, 6380, 4700);
    for (CheckBox* c : {Check1, Check2, Check3})
        c->setValue(0);
    if (mnuMassime->checked()) {
        Label2->setVisible(true);
        Label3->setVisible(true);
    }
    screen().setMousePointer(0);
}

void Form2::okCommand()
{
    SharedState& s = state();
    if (Label29->caption() == MoodPrompt) {
        Frame3->setVisible(false);
        return;
    }
    if (Label15->visible())
        Picture2->setVisible(true);
    if (Option2->value()) {
        Picture2->setVisible(false);
        Option2->setValue(false);
        app::AskExit();
        okCommand(); // the user stays: the interest question comes back
        return;
    }
    Label10->setCaption(QStringLiteral("Ti interessa il benessere?"));
    Picture3->setVisible(true);
    if (Label27->caption() == WelcomeTitle || Label10->visible()) {
        Image40->setVisible(false);
        Picture2->setVisible(false);
        Label15->setVisible(false);
        Line11->setVisible(true);
        Label29->setVisible(true);
        if (Label29->caption() == Unconvinced) {
            // The contents window explains the program while the panel asks the mood question.
            screen().setMousePointer(11);
            auto& contents = form<encyclopedia::Form5>();
            contents.show();
            contents.setWindowState(0);
            contents.frame(1)->setVisible(false);
            contents.Text1->setVisible(false);
            contents.frame(9)->setVisible(false);
            contents.frame(7)->setVisible(true);
            s.SkipHints = false;
            ShowMoodQuestion();
            contents.setFocus();
        }
        Label29->setCaption(goodStatus(text(s.UserName)));
    }
    if (Label27->caption() == AdviceYes) {
        s.SkipHints = false;
        ShowMoodQuestion();
    }
    if (Label15->caption() == NamePrompt && Label4->visible())
        Picture3->setVisible(false);
    if (!Label15->visible() && Image40->visible()) {
        Picture2->setVisible(true);
        Image13->setVisible(true);
    }
    Frame3->setVisible(false);
}

void Form2::interestAnswer()
{
    SharedState& s = state();
    const int answer = ChoiceQuestion(Option1, Option2, Option3, QStringLiteral("Fai una scelta (Si, No o Poco)."));
    if (answer < 0)
        return;
    Image44->setTooltip(QStringLiteral("Vedi anche n°1157 -> Aromi dei cibi e sensazione di pienezza"));
    Image44->setVisible(true);
    static const char* const titles[3] = {"Benessere  ", "Benessere ", "Benessere ?"};
    Label28->setCaption(texts().interest[size_t(answer)].join(lineBreak()));
    Label27->setCaption(QString::fromLatin1(titles[answer]));
    const QString name = text(s.UserName);
    Label29->setCaption(answer == 0 ? goodStatus(name) : answer == 1 ? badStatus(name) : Unconvinced);
    if (answer != 1)
        showReading(Command5);
    Picture3->setVisible(false);
    Picture4->setVisible(true);
    Command7->setVisible(true);
    Frame3->setVisible(true);
}

void Form2::moodAnswer()
{
    SharedState& s = state();
    if (!Check1->value() && !Check2->value() && !Check3->value()) {
        if (s.SkipHints != true) {
            msgBox(QStringLiteral("Fai una o più scelte (sulle caselle a, b, c).") + lineBreak() +
                       QStringLiteral("Nel caso in cui tu ti senta già perfettamente rilassato, puoi premere il "
                                      "pulsante Continua in basso a destra."),
                   64, QStringLiteral("Errore"));
            return;
        }
        // The guided presentation answers for the user.
        Check1->setValue(1);
        Check2->setValue(0);
        Check3->setValue(0);
    } else {
        HidePanelQuestions();
    }
    const quint32 colours[2] = {0xF8E3FF, 0xFBF5CC};
    Label* columns[2] = {Label2, Label3};
    const QStringList* visualisations[2] = {&texts().visualisation.label2, &texts().visualisation.label3};
    for (int i = 0; i < 2; ++i) {
        columns[i]->setEnabled(false);
        columns[i]->setCaption(visualisations[i]->join(lineBreak()));
        columns[i]->setHeight(2240);
        columns[i]->setBackColor(colours[i]);
    }
    const QString key = moodKey(Check1->value() == 1, Check2->value() == 1, Check3->value() == 1);
    const auto found = texts().mood.find(key);
    const std::array<QString, 3> advice = found != texts().mood.end() ? found->second : std::array<QString, 3>{};
    Label* lines[3] = {Label12, Label13, Label14};
    for (int i = 0; i < 3; ++i) {
        lines[i]->setVisible(true);
        lines[i]->setForeColor(0x006000);
        lines[i]->setLeft(6480);
        lines[i]->setCaption(advice[size_t(i)]);
    }
    if (key == QLatin1String("bc")) {
        // The cloud picture of the current folder, or the one built in.
        QString clouds;
        Trap missing;
        if (!missing([&] { clouds = loadPicture(QStringLiteral("Nubi@.bmp")); }))
            clouds = Pictures + "clouds.svg";
        Image1->setPicture(clouds);
    }
    Image1->move(80, 3120, 6380, 4700);
    Image1->setVisible(true);
    Image46->setVisible(true);
}

void Form2::helpQuestion()
{
    auto contentsOn = [](void (*topic)()) {
        Form& contents = form<encyclopedia::Form5>();
        contents.show();
        contents.setWindowState(0);
        contents.setFocus();
        topic();
    };
    if (Command1->visible())
        contentsOn(encyclopedia::TopicApriArchivi);
    else if (Command2->visible())
        contentsOn(encyclopedia::TopicSalvaCopia);
    else {
        app::OpenContentsGridHint();
        encyclopedia::TopicApriImmagini();
    }
}

void Form2::noCommand()
{
    if (Image20->visible()) {
        Image24->setVisible(true);
        Image27->setVisible(true);
    }
    Picture2->setVisible(true);
    // The question goes with every "Si" it showed.
    for (Control* c : std::initializer_list<Control*>{Command1, Command2, Command6, Command8, Command9, Picture1,
                                                      Picture7, Frame3})
        c->setVisible(false);
}

void Form2::contentsOnTopic(void (*topic)())
{
    app::OpenContentsClosingTour();
    topic();
}

void Form2::gospelCommand()
{
    SharedState& s = state();
    if (msgBox(QStringLiteral("Vuoi lanciare il Vangelo secondo S.Giovanni?"), 68, QStringLiteral("Vangelo")) != Yes)
        return;
    screen().setMousePointer(11);
    QString folder = files().currentFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    s.ProgramFolder = folder;
    // A page the browser cannot show is its own business: the panel goes on.
    Trap unshown;
    unshown([&] { browser().navigate(QStringLiteral("File://") + folder + QStringLiteral("Sito/SGiovang.htm"), true); });
    screen().setMousePointer(0);
}

} // namespace vt::panel
