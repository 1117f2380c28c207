#include "panel/form2/shared.h"
#include "panel/card_archive.h"
#include "app/grid_edits.h"
#include "app/user_card.h"
#include "platform/pictures.h"
#include <algorithm>

namespace vt::panel {

// --- user archive ---

namespace {

const QString ArchiveTitle = QStringLiteral("Archivio dati");

// The card grid's header titles, column by column.
const QStringList& gridTitles()
{
    static const QStringList titles = {
        QStringLiteral("N°"),          QStringLiteral("Nome"),          QStringLiteral("Cognome"),
        QStringLiteral("Corpo"),       QStringLiteral("Mente"),         QStringLiteral("Anima"),
        QStringLiteral("Riposo"),      QStringLiteral("Aggiornamento"), QStringLiteral("Sesso"),
        QStringLiteral("Altezza"),     QStringLiteral("Corporatura"),   QStringLiteral("Peso"),
        QStringLiteral("Ideale"),      QStringLiteral("B.m.i."),        QStringLiteral("Vegetariano"),
        QStringLiteral("Allenamento"), QStringLiteral("Sedute"),        QStringLiteral("Cardiofit."),
        QStringLiteral("Puls. Max"),   QStringLiteral("Data di nascita"), QStringLiteral("Stress"),
        QStringLiteral("Mem. sec."),   QStringLiteral("Crescita")};
    return titles;
}

QString nameOrMark(const QString& t) { return t.isEmpty() || t == " " ? QStringLiteral("?") : t; }

// What the user's picture shows while the card has none of its own: the design's picture.
const QString NoPicture = Pictures + "user.svg";

CardArchive userArchive() { return {data::databasePath(QStringLiteral("Dati")), files().dataFolder()}; }

// Whichever window changed the run's card, the panel shows it once the event is over.
const bool showsTheRunsCard = app::showsRunsCardIn<Form2>();

} // namespace

void Form2::buildArchive()
{
    Data1 = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
    CardGrid = make<data::CardGrid>("CardGrid", 0, 525, 11880, 7340);
    CardGrid->setCols(int(gridTitles().size()));
    CardGrid->setVisible(false);
    CardDataGrid = make<data::DataGrid>("CardDataGrid", 0, 525, 11880, 7340);
    CardDataGrid->bind(Data1.get());
    CardDataGrid->setVisible(false);
    app::holdToCardRules(*CardDataGrid);
    app::asksAboutEdits(
        *CardDataGrid, {}, [this] { showStoredCards(); }, [this](const Failure&) { archiveFailure(); });
    Picture5 = make<PictureBox>("Picture5", 0, 520, 12000, 7380);
    Image61 = makePicture("Image61", 0, 0, 12000, 7380, StartPictures + "strip.svg", Picture5);
    Picture5->setVisible(false);
    Label41 = make<Label>("Label41", 10680, 6600, 375, 285);
    Label41->setVisible(false);
    Label55 = make<Label>("Label55", 10680, 6960, 375, 285);
    Label55->setVisible(false);
}

void Form2::loadArchive()
{
    SavePromptShown = Variant();
    judgedName_ = {};
    // A picture chosen and not saved goes with the window, unless the panel only reloads.
    if (!keepPicture_)
        pendingPicture_.clear();
    Data1->setRecordSource(QStringLiteral("Utente"));
    Data1->refresh();
    takeOverPictureFiles(files().dataFolder(), *Data1);
    showCurrentCard();
}

bool Form2::standOnRunsCard() { return app::standOnRunsCard(*Data1); }

void Form2::showCurrentCard()
{
    // The panel shows the run's card, or none: never another card than the one its results go to.
    const bool card = standOnRunsCard();
    const QString picture = card ? pictureFromData(Data1->bytes(app::CardPictureColumn)) : QString();
    // A picture chosen and not yet saved stays in sight until it is saved or dropped.
    if (pendingPicture_.isEmpty())
        Image13->setPicture(picture.isEmpty() ? NoPicture : picture);
    Text3->setText(card ? Data1->field(QStringLiteral("Numero")).toText() : QStringLiteral("Text3"));
    Label41->setCaption(card ? Data1->field(QStringLiteral("Altezza")).toText() : QString());
    Label55->setCaption(picture.isEmpty() ? QString() : QStringLiteral("Foto"));
    shownCardChanges_ = app::runsCardChanges();
}

void Form2::freshCards()
{
    Data1->refresh();
    showCurrentCard();
}

void Form2::showRunsCard()
{
    if (shownCardChanges_ == app::runsCardChanges())
        return;
    Trap quiet;
    quiet([&] { freshCards(); });
    shownCardChanges_ = app::runsCardChanges();
    greetRunsCard();
}

void Form2::copyRunsName()
{
    SharedState& s = state();
    Label1->setCaption(text(s.UserName));
    Label5->setCaption(text(s.Surname));
}

QString Form2::runsCardHeading() const
{
    // The card by its name and surname as stored. Without a card the run has no surname to greet:
    // only a name it holds of its own.
    const SharedState& s = state();
    return cardHeading(text(s.UserName), app::runHasCard() ? text(s.Surname) : QString());
}

QString Form2::promptClosedHeading() const { return app::runHasCard() ? runsCardHeading() : PlainHeading; }

void Form2::leaveRunsCard()
{
    // As after a deletion: no result of the next user lands in the card held before. What the run
    // worked out with no card at all stays, for the card the next name makes.
    if (app::runHasCard())
        app::dropRunsCard();
    pendingPicture_.clear();
    showCurrentCard();
    copyRunsName();
}

void Form2::greetRunsCard()
{
    copyRunsName();
    // The heading greets the run's card by what it holds now; a welcome for another card goes with it.
    if (Label9->visible())
        Label9->setCaption(runsCardHeading());
    if (Label15->visible() && Label15->caption().startsWith(QStringLiteral("Benvenuto ")))
        Label15->setVisible(false);
}

bool Form2::storeCard()
{
    // A name given at the prompt begins a card of its own, whatever card the run held: no card
    // taken by number, found or made before takes another user's name.
    Trap onArchive([this] { archiveFailure(); });
    return onArchive([&] {
        freshCards();
        QVariantMap values{{QStringLiteral("Nome utente"), nameOrMark(Text1->text())},
                           {QStringLiteral("Cognome"), nameOrMark(Text2->text())},
                           {QStringLiteral("Data"), Variant(clock().today()).toText()}};
        std::vector<Variant> numbers;
        for (Data1->moveFirst(); !Data1->eof(); Data1->moveNext())
            numbers.push_back(Data1->field(QStringLiteral("Numero")));
        // The card starts with what the run has worked out so far without a card;
        // another user's card lends it nothing.
        const bool ofTheRun = !app::runHasCard();
        const QVariantMap computed = ofTheRun ? app::cardValuesOfTheRun() : QVariantMap();
        for (auto it = computed.begin(); it != computed.end(); ++it)
            if (!values.contains(it.key()))
                values.insert(it.key(), it.value());
        values.insert(QStringLiteral("Numero"), nextCardNumber(numbers));
        values.insert(QStringLiteral("Settaggio"), QStringLiteral("505050"));
        Data1->addNew(values);
        app::takeRunsCard(*Data1, ofTheRun ? app::CardTaken::MadeOfTheRun : app::CardTaken::Stored);
        showCurrentCard();
    });
}

void Form2::GriAdodc()
{
    // The refresh stands on the first record; the current card stays current.
    freshCards();
    CardDataGrid->reload();
}

void Form2::reloadPanel()
{
    // The reload is the panel's own: a picture chosen and not yet saved stays chosen.
    const QString picture = pendingPicture_;
    keepPicture_ = true;
    {
        // A panel the user keeps stops the reload here: its later ways out ask about the picture again.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{keepPicture_};
        unload();
        show();
    }
    pendingPicture_ = picture;
    if (!picture.isEmpty())
        Image13->setPicture(picture);
}

void Form2::archiveFailure()
{
    Label15->setVisible(true);
    Label15->setCaption(QStringLiteral("Errore nell'archivio dati"));
    msgBox(QStringLiteral("Errore, non riesco a fare operazioni con l'archivio Dati per problemi con il file "
                          "Dati.mdb; se hai salvato una copia di riserva del file, prova a caricarla con "
                          "l'apposita funzione nel menu Opzioni (oppure esci e rilancia il programma "
                          "eventualmente riavviando il computer, se ancora non dovesse funzionare prova ad "
                          "utilizzare la funzione Ripara Database nell'Help)."),
           48, ArchiveTitle);
}

void Form2::slideBar(int left)
{
    // The bar runs on its strip: what passes the strip's end (or the window's
    // edge, when the window is narrower) is cut off there, so a bar slid out
    // shows nothing, however wide the window.
    const int end = std::min(Image45->left() + Image45->width(), scaleWidth());
    Label11->setLeft(left);
    Label11->setWidth(std::clamp(end - left, 0, BarWidth));
}

void Form2::putAwayGrids()
{
    CardGrid->setVisible(false);
    CardDataGrid->setVisible(false);
    Image45->setVisible(false);
    Label11->setVisible(false);
    Image62->setVisible(false);
    for (MenuItem* m : {mnuGriglia, mnuGriglia1, mnuGriglia2, MnuCorreggi})
        m->setChecked(false);
}

void Form2::GridCommand()
{
    SharedState& s = state();
    Trap skip;
    skip([&] {
        if (Label9->visible() && !CardDataGrid->visible())
            Picture2->setVisible(true);
    });
    // Edits waiting on a grid, here or in another window, are asked about first.
    if (app::gridEditsWait()) {
        NewCommand();
        return;
    }
    if (mnuGriglia1->checked() && mnuGriglia2->checked()) {
        Label25->setCaption(QStringLiteral("Inizio"));
        putAwayGrids();
        Label15->setVisible(!Label9->visible());
        Image13->setVisible(true);
        Picture2->setVisible(true);
        return;
    }
    if (s.PanelReloadMark == "S") {
        skip([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    skip([&] {
        if (CardDataGrid->visible()) {
            CardDataGrid->setHeight(2340);
            CardDataGrid->setTop(5520);
            GriAdodc();
            CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 5000);
        } else {
            CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 7340);
        }
    });
    skip([&] {
        if (Frame3->visible())
            okCommand();
    });
    if (mnuGriglia->checked()) {
        NewCommand();
        for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuGriglia})
            m->setChecked(false);
        for (Control* c : std::initializer_list<Control*>{CardGrid, Image45, Label11, Image62})
            c->setVisible(false);
        Label25->setCaption(Label10->visible() ? QStringLiteral("Rilassamento") : QStringLiteral("Inizio"));
        return;
    }
    skip([&] {
        if (Label15->caption() == SearchPrompt || Label15->caption() == CorrectPrompt)
            return;
        if ((Text1->visible() && !Text1->text().isEmpty()) || (Text2->visible() && !Text2->text().isEmpty())) {
            if (!Label55->caption().contains(QLatin1Char('F')))
                Image13->setPicture({});
            CommitName();
        }
    });
    skip([&] {
        if (!Text1->visible())
            return;
        Label15->setVisible(false);
        Label9->setCaption(runsCardHeading());
        Label9->setVisible(true);
        hideNameBoxes();
        Label10->setVisible(false);
        Label4->setVisible(false);
        Image2->setVisible(true);
    });
    screen().setMousePointer(11);
    if (s.PanelReloadMark == "S") {
        skip([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    mnuGriglia->setChecked(true);
    mnuGriglia1->setChecked(true);
    for (Label* l : {Label12, Label13, Label14})
        l->setVisible(false);
    Image45->setVisible(true);
    Label11->setVisible(true);
    slideBar(100);
    Picture2->setVisible(false);
    Label25->setCaption(QStringLiteral("Archivio Dati"));
    CardGrid->setVisible(true);
    CardGrid->giveFocus();
    Image62->setVisible(true);
    CardGrid->setBackColor(0xE0FFFF);
    const QStringList& titles = gridTitles();
    for (int c = 0; c < int(titles.size()); ++c)
        skip([&] {
            CardGrid->setCol(c);
            CardGrid->setRow(0);
            CardGrid->setFixedAlignment(c, 2);
            CardGrid->setText(titles[c]);
        });
    // The sections write the card behind this source: read it anew, on the same card.
    skip([&] { freshCards(); });
    skip([&] {
        CardGrid->setRows(2);
        writeCardRow();
        // The card shown stays current: the mark brings it back after the move.
        s.UserGridBookmark = Data1->bookmark();
        Data1->moveNext();
    });
    skip([&] {
        const double number = s.CardNumberText.toNumber();
        // A card number typed past any width moves the label off the window, not past int.
        slideBar(Label11->left() + (number < 100 ? 3800 : int(std::min(number / 200, 1e6))));
    });
    if (CardGrid->rows() < 33)
        CardGrid->setRows(33);
    skip([&] { Data1->setBookmark(s.UserGridBookmark); });
    Timer9->setEnabled(true);
    screen().setMousePointer(0);
}

void Form2::CorrectOnGrid()
{
    SharedState& s = state();
    Trap onArchive([this] { archiveFailure(); });
    if (CardDataGrid->visible()) {
        if (!NewCommand())
            return; // a save question was cancelled: the edits stay on their grid
        CardDataGrid->setVisible(false);
        if (Label9->visible()) {
            hideNameBoxes();
            Label9->setCaption(promptClosedHeading());
            Label9->setVisible(true);
            Label4->setVisible(false);
            Image2->setVisible(true);
        }
        if (Frame3->visible())
            okCommand();
        mnuGriglia1->setChecked(false);
        mnuGriglia2->setChecked(false);
        return;
    }
    screen().setMousePointer(11);
    // A question of the welcome questionnaire gives way to the grid.
    if (Picture3->visible() || Picture4->visible()) {
        // Edits another window's grid keeps (Annulla) stop the command here.
        if (!NewCommand()) {
            screen().setMousePointer(0);
            return;
        }
        Picture2->setVisible(false);
    }
    if (s.PanelReloadMark == "S" || s.PanelReloadMark == "N") {
        onArchive([&] { reloadPanel(); });
        s.PanelReloadMark = "";
    }
    Label15->setVisible(false);
    Image62->setVisible(true);
    CardDataGrid->setVisible(true);
    mnuGriglia2->setChecked(true);
    MnuCorreggi->setChecked(true);
    Picture2->setVisible(false);
    Image45->setVisible(true);
    Label11->setVisible(true);
    slideBar(600);
    onArchive([&] { GriAdodc(); });
    if (CardGrid->visible()) {
        CardDataGrid->move(CardDataGrid->left(), 5520, CardDataGrid->width(), 2340);
        Picture2->setVisible(false);
        onArchive([&] { GriAdodc(); });
        CardGrid->move(CardGrid->left(), 525, CardGrid->width(), 5000);
    } else {
        CardDataGrid->move(CardDataGrid->left(), 525, CardDataGrid->width(), 7340);
    }
    slideBar(12000);
    Timer9->setEnabled(true);
    screen().setMousePointer(0);
}

bool Form2::NewCommand(bool askName)
{
    // The edits waiting on the grids of other windows are asked about first, each grid by its window,
    // and a picture chosen for the run's card is settled before another card can begin (after the
    // grids' questions, when they come).
    const bool gridsWait = app::gridEditsWait();
    if (askName && !gridsWait && !settlePicture())
        return false;
    if (!app::settleGridEditsBeyond(*this))
        return false;
    Frame3->setVisible(false);
    Image1->setVisible(false);
    Picture5->setVisible(false);
    Label68->setCaption(QStringLiteral("?"));
    Label68->setForeColor(0xC0FFFF);
    Label68->setBackColor(0x808080);
    Label68->setTooltip(QStringLiteral("Informazioni sull'archivio"));
    // The user's own New begins with no card: the next user's results go to a card of their own.
    auto home = [&] {
        Picture2->setVisible(true);
        // The home state shows no grid.
        putAwayGrids();
        Label29->setCaption({});
        if (askName)
            leaveRunsCard();
        restoreHome(askName);
    };
    if (!CardDataGrid->dirty()) {
        if (gridsWait && askName && !settlePicture())
            return false;
        home();
        return true;
    }
    const int answer = askGridSave();
    if (answer == Yes) {
        Trap onArchive([this] { archiveFailure(); });
        // A save the archive refuses keeps the edits on the grid.
        if (!onArchive([&] { CardDataGrid->confirm(); }))
            return false;
        Data1->setRecordSource(QStringLiteral("Close"));
        reloadPanel();
        Label25->setCaption(QStringLiteral("Inizio"));
        CardDataGrid->setVisible(false);
        for (MenuItem* m : {MnuCorreggi, mnuGriglia1, mnuGriglia2})
            m->setChecked(false);
        if (Label9->visible()) {
            Picture2->setVisible(true);
            Label15->setVisible(false);
        } else {
            Label15->setVisible(true);
        }
        Image13->setVisible(true);
        CardGrid->setVisible(false);
        for (Control* c : std::initializer_list<Control*>{Image45, Label11, Image62})
            c->setVisible(false);
        mnuGriglia->setChecked(false);
    } else if (answer == No) {
        CardDataGrid->discard();
        Label25->setCaption(QStringLiteral("Inizio"));
        putAwayGrids();
        Picture2->setVisible(true);
        Image13->setVisible(true);
    } else {
        return false;
    }
    if (!askName)
        return true;
    // The user asked for a new start: once the grid is settled it goes on as with nothing pending,
    // to the prompt, which the reload's own step does not close again.
    Timer27->setEnabled(false);
    if (!settlePicture())
        return false;
    home();
    return true;
}

int Form2::askGridSave()
{
    const QString lb = lineBreak();
    QString question = QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?") + lb + lb;
    if (SavePromptShown != true) {
        SavePromptShown = true;
        question += QStringLiteral("(Premendo Si, l'archivio sarà temporaneamente chiuso e riconfigurato, "
                                   "l'operazione richiederà qualche secondo; si prega di attendere).");
    } else {
        question += QStringLiteral("(N.B. Per rendere effettive le modifiche del primo record spostare il puntatore "
                                   "del mouse sul secondo o terzo.. Premendo Si l'archivio sarà temporaneamente "
                                   "chiuso e riconfigurato, l'operazione richiederà qualche secondo, si prega di "
                                   "attendere).");
    }
    return msgBox(app::gridEditsQuestion(*CardDataGrid, question), 35, QStringLiteral("Griglia Archivio"));
}

bool Form2::searching() const { return Label15->caption() == SearchPrompt; }

bool Form2::nameWaiting() const
{
    if (!Text1->visible() || searching())
        return false;
    if (Text1->text().isEmpty() && Text2->text().isEmpty())
        return false;
    return judgedName_ != std::pair{Text1->text(), Text2->text()};
}

bool Form2::onSettleUnsavedInput()
{
    if (nameWaiting()) {
        CommitName();
        if (Text1->visible())
            return false; // a name past its length stays in its box to be shortened
    }
    if (CardDataGrid->dirty()) {
        const int answer = askGridSave();
        if (answer == Yes) {
            Trap onArchive([this] { archiveFailure(); });
            if (!onArchive([&] { CardDataGrid->confirm(); }))
                return false;
        } else if (answer == No) {
            CardDataGrid->discard();
        } else {
            return false;
        }
    }
    return settlePicture();
}

bool Form2::settlePicture()
{
    if (pendingPicture_.isEmpty() || keepPicture_)
        return true;
    const int answer =
        msgBox(QStringLiteral("Vuoi salvare le modifiche apportate alla scheda?"), 35, QStringLiteral("Salva"));
    if (answer == Yes)
        return saveCard();
    if (answer != No)
        return false;
    pendingPicture_.clear();
    showCurrentCard();
    return true;
}

void Form2::archiveInformation()
{
    SharedState& s = state();
    ResetMessageFrame();
    const QString lb = lineBreak();
    if (Label68->caption() == "?") {
        Label28->setCaption(
            QStringLiteral("Le schede di ogni utente saranno archiviate e numerate in ordine sequenziale, per "
                           "visualizzare i dati dell'archivio bisognerà utilizzare la Griglia nel menu Opzioni "
                           "(oppure premere F12), poi per andare su una scheda specifica basterà premere Ctrl+F12 "
                           "(Vai alla scheda) e digitare il relativo numero, o utilizzare la funzione di ricerca "
                           "del nome o cognome.") +
            lb +
            QStringLiteral("Per inserire una nuova scheda bisognerà utilizzare Nuovo nel menu File (Ctrl+N o la "
                           "relativa icona con il foglio) fino a quando sarà visualizzato il quadro di immissione.") +
            lb +
            QStringLiteral("Digitando il nome e il cognome negli appositi spazi e premendo Invio, sarà creata una "
                           "nuova scheda utente nell'archivio Dati, che memorizza tutti i dati immessi e i "
                           "risultati emersi durante lo svolgimento dell'applicazione.") +
            lb +
            QStringLiteral("E' anche possibile correggere il nome, il cognome ed i relativi dati personali con "
                           "l'apposito comando nel menu Opzioni o F9, che richiamerà la griglia attiva su cui "
                           "apportare le modifiche (per eliminare una scheda, basterà agire dalla tabella del "
                           "paragrafo Anima potenziamento)."));
        Label27->setCaption(ArchiveTitle);
        Frame3->setVisible(true);
        return;
    }
    Image2->setVisible(true);
    Picture2->setVisible(true);
    if (Label15->caption() != SearchPrompt) {
        CommitName();
        Label9->setCaption(promptClosedHeading());
        Label9->setVisible(true);
        Label9->setWidth(4815);
        return;
    }
    Label57->setVisible(false);
    Text2->setVisible(false);
    findCard(Text1->text());
    // The search step: Label1 holds the name found, empty when none was.
    Picture2->setVisible(true);
    if (Label1->caption().isEmpty()) {
        msgBox(QStringLiteral("Non è stato individuato il nome richiesto nell'archivio."), 48,
               QStringLiteral("Dati personali"));
        // The hidden copies carried the search's answer: they show the run's card again.
        copyRunsName();
        Label57->setVisible(true);
        Text2->setVisible(true);
        return;
    }
    for (Control* c : std::initializer_list<Control*>{Text1, Text2, Label56, Label57, Label68, Label4})
        c->setVisible(false);
    Label9->setVisible(true);
    Image2->setVisible(true);
    Label15->setVisible(false);
    Label9->setCaption(runsCardHeading());
}

void Form2::PictureQuestion()
{
    ResetMessageFrame();
    if (Image1->visible())
        Image5->fire(Image5->onClick);
    if (Text1->visible() && !searching())
        CommitName();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Apri"));
    Label28->setCaption(
        lb +
        QStringLiteral("Questa funzione permette di visualizzare l'immagine dell'utente, tramite una scansione o foto "
                       "digitalizzata in formato bmp, gif o jpg (poi basterà premere Salva, nel menu File, perché "
                       "sia memorizzata nell'Archivio Dati).") +
        lb + lb + QStringLiteral("Vuoi caricare il file di una foto o un'immagine ?"));
    Picture2->setVisible(false);
    Frame3->setVisible(true);
    Command2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command6, Command8, Command9, Picture1})
        c->setVisible(true);
}

void Form2::ArchiveLoadQuestion()
{
    // Edits the user keeps on a grid (Annulla) keep the archive as it is.
    if (!NewCommand())
        return;
    ResetMessageFrame();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Carica l'archivio dati"));
    Label28->setCaption(lb + lb + QStringLiteral("Vuoi sostituire l'archivio con una copia salvata in precedenza?") +
                        lb + lb + QStringLiteral("(Prima di procedere con questa operazione") + lb +
                        QStringLiteral("assicurati di disporre di una copia di sicurezza") + lb +
                        QStringLiteral("dell'archivio; perché, il file sarà sostituito ed") + lb +
                        QStringLiteral("in pratica cancellato)."));
    Command7->setVisible(false);
    Command2->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command1, Command8, Command9, Picture7, Frame3})
        c->setVisible(true);
}

void Form2::ArchiveSaveQuestion()
{
    // Edits the user keeps on a grid (Annulla) keep the archive as it is.
    if (!NewCommand())
        return;
    ResetMessageFrame();
    const QString lb = lineBreak();
    Label27->setCaption(QStringLiteral("Salva l'archivio dati"));
    Label28->setCaption(lb + lb + QStringLiteral("Vuoi fare una copia di sicurezza dell'archivio ?") + lb + lb +
                        QStringLiteral("Ad esempio su disco; il file se è già presente sarà aggiornato, poi il "
                                       "database ripartirà. Bisognerà prestare attenzione, utilizzando questo "
                                       "comando; perché aggiornando un file esistente sarà sostituito ed in pratica "
                                       "cancellato."));
    Command1->setVisible(false);
    for (Control* c : std::initializer_list<Control*>{Command2, Command8, Command9, Picture7, Frame3})
        c->setVisible(true);
}

QString Form2::archiveCopyName(const QString& title)
{
    const QString name =
        inputBox(QStringLiteral("Digita il nome del file della copia dell'archivio (nella cartella dei dati)."), title)
            .trimmed();
    if (name.isEmpty())
        return {};
    const QString path = userArchive().copyPath(name);
    if (path.isEmpty())
        msgBox(QStringLiteral("Il nome non è valido: digita solo il nome di un file, senza cartelle."), 48, title);
    return path;
}

void Form2::archiveSaveYes()
{
    const QString title = QStringLiteral("Salva l'archivio dati");
    const QString target = archiveCopyName(title);
    if (target.isEmpty())
        return;
    Data1->close();
    const bool copied = userArchive().saveCopy(target);
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] { freshCards(); });
    if (!copied)
        msgBox(QStringLiteral("Non è stato possibile salvare la copia dell'archivio."), 48, title);
    noCommand();
}

void Form2::archiveLoadYes()
{
    const QString title = QStringLiteral("Carica l'archivio dati");
    const QString source = archiveCopyName(title);
    if (source.isEmpty())
        return;
    if (!files().fileExists(source)) {
        msgBox(QStringLiteral("Il file indicato non si trova nella cartella dei dati."), 48, title);
        return;
    }
    Data1->close();
    const CardArchive::Restore r = userArchive().restore(source, [this] {
        Trap unreadable;
        if (unreadable([&] { Data1->refresh(); }))
            return true;
        Data1->close();
        return false;
    });
    if (r != CardArchive::Restore::Restored)
        msgBox(QStringLiteral("Il file indicato non è una copia valida dell'archivio."), 48, title);
    Trap onArchive([this] { archiveFailure(); });
    // Another archive: the run's card is the copy's card of the same number, whole, or none.
    if (r == CardArchive::Restore::Restored)
        app::retakeRunsCard();
    onArchive([&] {
        Data1->refresh();
        showCurrentCard();
        greetRunsCard();
    });
    noCommand();
}

void Form2::pictureYes()
{
    const QString title = QStringLiteral("Apri");
    const QString file =
        inputBox(QStringLiteral("Digita il percorso del file della foto o dell'immagine (bmp, gif o jpg)."), title)
            .trimmed();
    if (file.isEmpty())
        return;
    const QString kind = QFileInfo(file).suffix().toLower();
    const bool named = QFileInfo(file).isFile() && QStringList{"bmp", "gif", "jpg", "jpeg"}.contains(kind);
    if (named && QFileInfo(file).size() > app::LargestCardPicture) {
        msgBox(QStringLiteral("L'immagine %1 è troppo grande: si possono caricare immagini fino a 16 MB.")
                   .arg(QFileInfo(file).fileName()),
               48, title);
        return;
    }
    const std::optional<QByteArray> bytes = named ? files().readFile(file, app::LargestCardPicture) : std::nullopt;
    if (!bytes || pictureFromData(*bytes).isEmpty()) {
        msgBox(QStringLiteral("Il file indicato non è un'immagine bmp, gif o jpg."), 48, title);
        return;
    }
    Image13->setPicture(file);
    pendingPicture_ = file;
    noCommand();
}

bool Form2::saveCard()
{
    SharedState& s = state();
    const QString title = QStringLiteral("Salva");
    Trap onArchive([this] { archiveFailure(); });
    bool saved = false;
    onArchive([&] {
        freshCards();
        if (!standOnRunsCard()) {
            msgBox(QStringLiteral("Non c'è una scheda corrente: digita prima il nome e il cognome."), 64, title);
            return;
        }
        QVariantMap values{{QStringLiteral("Data"), Variant(clock().today()).toText()}};
        if (!pendingPicture_.isEmpty()) {
            // The picture goes into the card's own record, so that it follows the card.
            const std::optional<QByteArray> bytes = files().readFile(pendingPicture_, app::LargestCardPicture);
            if (!bytes || pictureFromData(*bytes).isEmpty())
                throw Failure("picture not stored");
            values.insert(app::CardPictureColumn, *bytes);
        }
        Data1->update(values);
        pendingPicture_.clear();
        showCurrentCard();
        saved = true;
        msgBox(QStringLiteral("La scheda è stata salvata nell'archivio dati."), 64, title);
    });
    return saved;
}

void Form2::printCard()
{
    const QString title = QStringLiteral("Stampa");
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        // The card as stored now: the sections write it behind this source.
        freshCards();
        if (!standOnRunsCard()) {
            msgBox(QStringLiteral("Non c'è una scheda corrente da stampare."), 64, title);
            return;
        }
        QStringList lines{QStringLiteral("Scheda dell'utente")};
        const QStringList& columns = data::userCardColumns();
        for (int c = 0; c < int(columns.size()); ++c)
            lines << gridTitles()[c] + ": " + Data1->field(columns[c]).toText();
        if (!printer().printText(lines.join('\n'), QFont(QStringLiteral("Arial"), 11)))
            msgBox(QStringLiteral("Non è stato possibile stampare la scheda."), 48, title);
    });
}

void Form2::deleteCard()
{
    Trap onArchive([this] { archiveFailure(); });
    onArchive([&] {
        freshCards();
        // The card the panel shows is the run's: it is the one deleted.
        if (!standOnRunsCard()) {
            msgBox(QStringLiteral("Non c'è una scheda corrente da eliminare."), 64, ArchiveTitle);
            return;
        }
        // Corrections of the card waiting on a grid are asked about first: a deletion would leave
        // them with no card to go to.
        const Variant record = Data1->bookmark();
        if (!app::settleGridEdits([&](const data::DataGrid& g) { return app::gridEditsCard(g, record); }))
            return;
        freshCards();
        if (!standOnRunsCard())
            return;
        const Variant number = Data1->field(QStringLiteral("Numero"));
        if (msgBox(QStringLiteral("Vuoi eliminare la scheda n° ") + number.toText() +
                       QStringLiteral(" dall'archivio?"),
                   292, ArchiveTitle) != Yes)
            return;
        // The card's picture goes with its record. The run holds no card until a name is
        // given or a card is taken: no result lands in a card the user did not take.
        Data1->deleteCurrent();
        app::dropRunsCard();
        pendingPicture_.clear();
        showCurrentCard();
        greetRunsCard();
        if (CardDataGrid->visible())
            CardDataGrid->reload();
    });
}

void Form2::GoToCard()
{
    Frame3->setVisible(false);
    // A name typed and not yet given is given first, as on the panel's other roads from the prompt.
    if (nameWaiting()) {
        CommitName();
        if (Text1->visible())
            return; // a name past its length stays in its box to be shortened
    }
    const QString typed = askCardNumber();
    if (typed.isEmpty())
        return;
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore, durante l'esecuzione del comando."), 48, ArchiveTitle);
    });
    failed([&] {
        const std::optional<qint64> n = app::isCardNumber(typed) ? app::cardNumberOf(typed) : std::nullopt;
        freshCards();
        if (!n || !Data1->find(QStringLiteral("Numero"), *n))
            throw Failure("no such card");
        takeCurrentCard();
        greetInPromptsPlace();
    });
}

void Form2::greetInPromptsPlace()
{
    // The card taken is greeted where a prompt stood: a name typed there next would begin another
    // card, unknown to the user who has just chosen one.
    if (!Text1->visible())
        return;
    Label15->setVisible(false);
    hideNameBoxes();
    Label4->setVisible(false);
    Label9->setCaption(runsCardHeading());
    Label9->setVisible(true);
    Image2->setVisible(true);
}

void Form2::takeCurrentCard()
{
    // The card is taken to be shown and filled, never renamed: a name given next begins a card of its own.
    app::takeRunsCard(*Data1);
    showCurrentCard();
    greetRunsCard();
}

void Form2::searchCommand()
{
    // The prompt and its box lie where the grids stand: the grids go first, as at a new start,
    // so that what is typed reaches the box the user sees and never a grid's cell.
    if (CardGrid->visible() || CardDataGrid->visible()) {
        // Kept up (the save question cancelled, or a save refused): no prompt beneath them.
        if (!NewCommand() || CardGrid->visible() || CardDataGrid->visible())
            return;
        // A save reloads the panel: its reload step goes first, so that it puts away nothing of the search.
        if (Timer27->enabled())
            reloadStep();
    }
    Frame3->setVisible(false);
    Label9->setVisible(false);
    Label15->setCaption(SearchPrompt);
    Label15->setVisible(true);
    Label4->setVisible(true);
    Text1->setText({});
    for (Control* c : std::initializer_list<Control*>{Text1, Label56, Label68})
        c->setVisible(true);
    // The search takes one text: the surname box waits for a failed search.
    Text2->setVisible(false);
    Label57->setVisible(false);
    continueFace();
    Text1->giveFocus();
}

void Form2::findCard(const QString& typed)
{
    Label1->setCaption({});
    if (typed.isEmpty())
        return;
    Trap notFound;
    notFound([&] {
        data::RecordSource lookup(Data1->database());
        lookup.setRecordSource(QStringLiteral("SELECT \"Numero\" FROM \"Utente\" WHERE \"Nome utente\" = ? OR "
                                              "\"Cognome\" = ? ORDER BY \"Numero\""),
                               {typed, typed});
        lookup.refresh();
        if (lookup.eof())
            return;
        freshCards();
        if (!Data1->find(QStringLiteral("Numero"), lookup.field(QStringLiteral("Numero"))))
            return;
        takeCurrentCard();
        // The heading greets the card found, whether its name or its surname was typed.
        Text1->setText(text(state().UserName));
    });
}

} // namespace vt::panel
