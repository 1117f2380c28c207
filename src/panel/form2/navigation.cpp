#include "panel/form2/shared.h"

namespace vt::panel {

// --- home state and leaving ---

void Form2::ConfirmPanelMessage()
{
    if (Frame3->visible())
        okCommand();
}

void Form2::HidePanelQuestions()
{
    for (Control* c : std::initializer_list<Control*>{Picture2, Picture3, Picture4, Command12, Command4, Command1,
                                                      Command2, Command3, Image48, Command5, Command6, Command8,
                                                      Command9, Command10, Picture1, Picture7, Image44})
        c->setVisible(false);
}

void Form2::RestorePanel() { restoreHome(false); }

void Form2::askTheName()
{
    SharedState& s = state();
    Label15->setVisible(true);
    Label15->setCaption(NamePrompt);
    Label4->setBorderStyle(1);
    Label4->setBackColor(Grey);
    Label9->setVisible(false);
    Label10->setVisible(false);
    Label4->setVisible(true);
    Text1->setVisible(true);
    Text2->setVisible(true);
    Text1->giveFocus();
    for (Label* l : {Label56, Label57, Label68})
        l->setVisible(true);
    s.NameMissing = s.NameCopied == true && Text1->text() == "?" && Text2->text() == "?";
    Text1->setText({});
    Text2->setText({});
    Label4->setCaption({});
    Image2->setVisible(false);
}

void Form2::restoreHome(bool askName)
{
    SharedState& s = state();
    s.NameBoxHover = false;
    Label2->setHeight(6360);
    Label3->setHeight(6000);
    Image40->setVisible(true);
    Label29->setCaption({});
    Label15->setBackColor(LightYellow);
    Label15->setCaption(QStringLiteral("Tervaldo"));
    Label68->setTooltip(QStringLiteral("Informazioni sull'archivio dati"));
    Frame3->setVisible(false);
    Image45->setVisible(false);
    Label11->setVisible(false);
    mnuGriglia->setChecked(false);
    mnuGriglia1->setChecked(false);
    Image62->setVisible(false);

    if (s.AbortAction != "Lsp" && askName) {
        askTheName();
    } else if (s.AbortAction != "Lsp") {
        if (Image47->visible() || Picture2->visible())
            Picture4->setVisible(true);
        if (Label15->caption() == NamePrompt && Text1->visible()) {
            // The prompt is dismissed and nothing more is done.
            Label15->setVisible(false);
            Label4->setVisible(false);
            Label9->setWidth(4815);
            Label1->setCaption(text(s.UserName));
            Label5->setCaption(text(s.Surname));
            hideNameBoxes();
            Label9->setCaption(promptClosedHeading());
            Label9->setVisible(true);
            Image2->setVisible(true);
            Picture2->setVisible(true);
            return;
        }
        if (Picture4->visible()) {
            Label9->setCaption(runsCardHeading());
            Text1->setVisible(false);
            Text2->setVisible(false);
            Label1->setCaption(text(s.UserName));
            Label5->setCaption(text(s.Surname));
            for (Control* c : std::initializer_list<Control*>{Label56, Label57, Label68, Label4, Label10})
                c->setVisible(false);
            Label9->setVisible(true);
            Image2->setVisible(true);
        } else {
            askTheName();
        }
    }

    s.AbortAction = "";
    Label25->setCaption(QStringLiteral("Inizio"));
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Command9, Frame3, Line11, Picture3, Picture4,
                                                      Image46, Image47, Image1, Image48})
        c->setVisible(false);
    if (s.AnimationsOff == "")
        prismTimer->setEnabled(true);
    Prism[6]->setVisible(true);
    const bool maximsOn = mnuMassime->checked();
    if (maximsOn) {
        Label2->setVisible(true);
        Label3->setVisible(true);
    }
    for (Label* l : {Label12, Label13, Label14, Label29, Label10})
        l->setVisible(false);
    for (OptionButton* o : {Option1, Option2, Option3})
        o->setValue(false);
    for (CheckBox* c : {Check1, Check2, Check3})
        c->setValue(0);
    Label36->setVisible(true);
    if (Label9->visible())
        Label15->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Image29, Picture2, Image14, Image15, Image16, Image17, Image18,
                                                      Image19, Image20, Image21, Image22, Image23, Image24, Image26,
                                                      Image27, Image28})
        c->setVisible(true);
    FillSideMaxims();
}

void Form2::PreparePanelLeave()
{
    SharedState& s = state();
    s.PanelReloadMark = "";
    Frame3->setVisible(false);
    hoverTimer->setEnabled(false);
    if (Text1->visible() && (searching() || (Text1->text().isEmpty() && Text2->text().isEmpty()))) {
        // The prompt only closes: the name stays as it was. A text typed to look up is no name either.
        Label15->setVisible(false);
        Label9->setCaption(promptClosedHeading());
        Label9->setVisible(true);
        hideNameBoxes();
        Label10->setVisible(false);
        Label4->setVisible(false);
        Image2->setVisible(true);
        if (s.PicturesOff == "Np")
            unload();
        return;
    }
    if (s.NameCopied == true && s.NameMissing == true) {
        if (Text1->text().isEmpty())
            Text1->setText(QStringLiteral("?"));
        if (Text2->text().isEmpty())
            Text2->setText(QStringLiteral("?"));
    }
    if (Text1->visible())
        CommitName();
    if (s.CardTableState == "Si")
        s.CardTableState = "Sc";
    screen().setMousePointer(11);
    s.AbortAction = "Lsp";
    RestorePanel();
    Label15->setVisible(false);
    hideNameBoxes();
    Label9->setVisible(true);
    Label4->setVisible(false);
    Label10->setVisible(false);
    Label9->setCaption(runsCardHeading());
    s.CardDeleteFlag = false;
    Image2->setVisible(true);
    if (s.PicturesOff == "Np")
        unload();
}

void Form2::iconPath(void (*opener)())
{
    PreparePanelLeave();
    opener();
}

void Form2::menuPath(void (*opener)())
{
    ConfirmPanelMessage();
    Timer27->setEnabled(false);
    Timer4->setEnabled(true);
    opener();
}

void Form2::archiveMenuPath(void (*opener)())
{
    if (mnuGriglia->checked()) {
        // The grid goes first; the panel is not prepared later.
        GridCommand();
        Timer27->setEnabled(false);
        opener();
        return;
    }
    menuPath(opener);
}

void Form2::deferredLeave()
{
    // A leave chosen from the menu waits while the welcome page runs.
    if (state().PanelReloadMark != "")
        return;
    PreparePanelLeave();
    screen().setMousePointer(0);
    Timer4->setEnabled(false);
}

// --- icons and options ---

void Form2::onMouseMove(int, int, int, int)
{
    // The background leaves the Avanti and zoom frames on.
    for (Image* i : {Image3, Image4, Image5, Image6, Image7, Image8, Image12, Image2})
        i->setBorderStyle(0);
    hoverTimer->setEnabled(false);
    hoverTimer->setEnabled(true);
}

void Form2::avantiHover()
{
    SharedState& s = state();
    // The boxes count as changed once their text has changed since the load.
    if (s.NameBoxHover == true && nameTyped_) {
        if (Text1->text().isEmpty())
            Text1->setText(text(s.UserName));
        if (Text2->text().isEmpty())
            Text2->setText(QStringLiteral("?"));
    }
    s.NameBoxHover = false;
    hoverIcon(Image9);
}

void Form2::welcomePage()
{
    HidePanelQuestions();
    state().PanelReloadMark = "N";
    for (Control* c : std::initializer_list<Control*>{Picture2, Image14, Image15, Image16, Image17, Image18, Image19,
                                                      Image20, Image21, Image22, Image23, Image24, Image26, Image27,
                                                      Label36, Label68, Image28, Image29})
        c->setVisible(false);
    Label28->setCaption(texts().welcome.join(lineBreak()));
    Label27->setCaption(WelcomeTitle);
    Image2->setVisible(false);
    Image44->setTooltip(QStringLiteral("Vedi anche n°1256 -> Abitudini salutiste che allungano la vita"));
    Image44->setVisible(true);
    Command7->setVisible(true);
    Frame3->setVisible(true);
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setVisible(false);
    Label10->setVisible(true);
    Picture2->setVisible(false);
    Label12->setVisible(true);
    Label13->setVisible(true);
    for (Label* l : {Label12, Label13, Label14}) {
        l->setLeft(3880);
        l->setForeColor(Navy);
    }
    Label12->setCaption(QStringLiteral("     Fai una scelta e premi OK"));
    Label13->setCaption(QStringLiteral("(oppure fai doppio click sulla scelta)"));
}

void Form2::zoomInformation()
{
    HidePanelQuestions();
    const content::Panel::Zoom& zoom = texts().zoom;
    // Written in two steps: the last words of the third paragraph follow what the label already holds.
    Label28->setCaption(zoom.first.join(lineBreak()));
    Label28->setCaption(Label28->caption() + zoom.rest[0] + lineBreak() + zoom.rest[1]);
    Label27->setCaption(QStringLiteral("Ingrandisci"));
    Command7->setVisible(true);
    Frame3->setVisible(true);
}

void Form2::fontItem(MenuItem* item)
{
    for (MenuItem* font : {mnuCaratp, mnuCaratm, mnuCaratg})
        font->setChecked(font == item);
}

void Form2::gridFontCycle() { cycleGridFont(mnuCaratg, mnuCaratp, mnuCaratm); }

void Form2::smallScreenEdition()
{
    const QString lb = lineBreak();
    const QString question =
        QStringLiteral("Vuoi lanciare (se presente) la versione del programma di risoluzione minore?") + lb + lb +
        QStringLiteral("Si tratta di una versione a 16 bit (adatta a Win XP e precedenti).");
    if (msgBox(question, 52, QStringLiteral("Riduci")) != Yes)
        return;
    Trap trap = app::BeginSmallScreenEditionStart();
    trap([] { programs().start(QStringLiteral("Trellin16.exe"), 1); });
    trap([this] { editionWait->setEnabled(true); });
    trap([] { screen().setMousePointer(0); });
}

void Form2::splitScreen()
{
    const QString lb = lineBreak();
    const QString question =
        QStringLiteral("Vuoi proseguire mantenendo più finestre aperte sullo schermo?") + lb + lb +
        QStringLiteral("(Attendere qualche secondo poi sarà anche possibile spostare i vari paragrafi nella posizione "
                       "desiderata).");
    if (msgBox(question, 36, QStringLiteral("Dividi lo schermo in quattro parti")) != Yes)
        return;
    Trap trap([] {
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Non sono riuscito a caricare i file dell'applicazione."), 48, QStringLiteral("Dividi"));
    });
    auto open = [&](auto& window) {
        trap([&] { window(); });
        trap([&] { window().show(); });
        trap([&] { window().setWindowState(0); });
    };
    open(form<sections::Form4>);
    open(form<sections::Form7>);
    open(form<sections::Form9>);
    Timer35->setEnabled(true);
}

void Form2::splitScreenLayout()
{
    move(0, 0);
    Form& body = form<sections::Form4>();
    body.setTop(0);
    body.setLeft(12100);
    Form& mind = form<sections::Form7>();
    mind.setLeft(0);
    mind.setTop(8800);
    Form& soul = form<sections::Form9>();
    soul.setLeft(12100);
    soul.setTop(8800);
    Timer35->setEnabled(false);
}

void Form2::contentsCommand()
{
    screen().setMousePointer(11);
    unloadForm<tour::MDIForm1>();
    app::OpenContentsGridHint();
}

void Form2::iconAnimationItem()
{
    mnuIcona->setChecked(!mnuIcona->checked());
    const bool on = mnuIcona->checked();
    Timer3->setEnabled(on);
    state().AnimationsOff = on ? Variant("") : Variant("st");
    if (!on)
        setIcon(Image38->picture());
}

void Form2::maximsOption()
{
    maximsItem();
    if (mnuMassime->checked()) {
        for (Control* c : std::initializer_list<Control*>{Label12, Label13, Label14, Image1})
            c->setVisible(false);
    }
}

} // namespace vt::panel
