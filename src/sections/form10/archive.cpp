// The user-card archive of the soul-empowerment window: the base grid and the
// data grid, "Nuovo" with its save question, the grid options, the selection
// of the current card, the move to a card by number, the print page, and the
// search, deletion and renewal of the cards.
#include "sections/form10.h"
#include "form10_parts.h"
#include "panel/form2.h"
#include "sections/card_query.h"
#include "app/grid_edits.h"
#include "app/user_card.h"
#include "sections/soul_empowerment_content.h"
#include "platform/pictures.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::sections {

using app::SharedState;
using app::state;
using namespace form10;

namespace {

const QString ArchiveTitle = QStringLiteral("Archivio dati");

void correctionFailure()
{
    msgBox(QStringLiteral("Errore, non riesco a fare operazioni con l'archivio Dati per problemi con il file "
                          "Dati.mdb; se hai salvato una copia di riserva del file, prova a caricarla con "
                          "l'apposita funzione nel menu Opzioni (oppure prova ad utilizzare la funzione Ripara "
                          "Database nell'Help)."),
           48, ArchiveTitle);
}

// Whichever window changed the run's card, the table's card fields show it once the event is over.
const bool showsTheRunsCard = app::showsRunsCardIn<Form10>();

} // namespace

void Form10::buildArchive()
{
    mnuNew->onClick = [this] { newCommand(); };
    mnuGriglia->onClick = [this] { gridCommand(); };
    mnuGriglia1->onClick = [this] { gridCommand(); };
    mnuCorreggi->onClick = [this] { correctionCommand(); };
    mnuLinee->onClick = [this] {
        mnuLinee->setChecked(!mnuLinee->checked());
        BaseGrid->setBorderStyle(mnuLinee->checked() ? 1 : 0);
        DataGrid->setBorderStyle(mnuLinee->checked() ? 1 : 0);
    };
    mnuSeleziona->onClick = [this] { selectCurrentCard(); };
    mnuTipo->onClick = [this] { goToCard(); };
    MnuPrint->onClick = [this] { printPage(); };
    Command1->onClick = [this] { printArchive(1); };
    Command2->onClick = [this] { printArchive(2); };
    mnuStgri->onClick = [this] { printShownCard(); };
    for (MenuItem* m : {mnuCaratp, mnuCaratm, mnuCaratg})
        m->onClick = [this, m] { fontItem(m); };
    MnuCerca->onClick = [this] { searchCommand(); };
    mnuElimina->onClick = [this] { deleteCard(); };
    mnuRinnova->onClick = [this] { renewArchive(); };
    Image3->onClick = [this] { newCommand(); };
    Image7->onClick = [this] { gridIcon(); };
    Image35->onClick = [this] { cycleGridFont(mnuCaratg, mnuCaratp, mnuCaratm); };
    Text1->onClick = [this] {
        Text1->setVisible(false);
        Label17->setCaption(QStringLiteral("Dati immessi"));
        Label17->setForeColor(Black);
    };
    Command11->onClick = [this] { newCommand(); };
}

void Form10::openCardSource()
{
    Data1 = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
    GridSource = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
    GridSource->setRecordSource(cards::allCards());
    DataGrid->bind(Data1.get());
    dataGridFilter_ = Variant();
    numberTyped_ = false;
    app::holdToCardRules(*DataGrid);
    app::asksAboutEdits(
        *DataGrid, {}, [this] { showStoredCards(); }, [](const Failure&) { correctionFailure(); });
    Data1->setRecordSource(QStringLiteral("Utente"));
    Data1->refresh();
    standOnRunsCard();
    showBoundFields();
    // With the archive open its commands can act on it.
    for (MenuItem* m : {mnuRinnova, mnuElimina, MnuCerca, mnuCorreggi, mnuSeleziona})
        m->setEnabled(true);
}

void Form10::showRunsCard()
{
    if (shownCardChanges_ == app::runsCardChanges())
        return;
    Trap quiet;
    quiet([this] { freshCards(); });
    shownCardChanges_ = app::runsCardChanges();
    // The synoptic table on screen is the run's card's, whatever changed it (another card taken, none,
    // a card made of the run's work, a correction): its rows, its heading, then its verdict and its pie.
    if (Picture3->visible())
        quiet([this] {
            showSynopticValues();
            EvaluateBalance();
        });
}

void Form10::showStoredCards()
{
    // The run follows its card as stored, and the table, its heading and its pie follow the run.
    app::followRunsCard();
    showRunsCard();
    // The card grid lists the cards as stored.
    if (BaseGrid->visible()) {
        Trap quiet;
        quiet([this] { fillBaseGrid(); });
    }
}

void Form10::forgetRunsCard()
{
    // An answer of the questionnaire chosen or given is the last user's: the window goes back to its
    // opening picture. The synoptic table follows the run's card instead (showRunsCard); a cell held on
    // a grid keeps the view as it is.
    if (answeredOn({Option1, Option2, Option3, Option4, Option5, Option6}, {Picture6, Picture7}) &&
        !DataGrid->holdsRefusedCell() && !Picture3->visible())
        ResetToOpeningView();
}

bool Form10::standOnRunsCard() { return Data1 && app::standOnRunsCard(*Data1); }

void Form10::showBoundFields()
{
    if (!Data1 || !Data1->isOpen())
        return;
    shownCardChanges_ = app::runsCardChanges();
    // The table shows the run's card, or none: never a card its results do not go to.
    const bool card = app::isRunsCard(*Data1);
    auto field = [&](const char* column) { return card ? Data1->field(QString::fromUtf8(column)).toText() : QString(); };
    Text3->setText(field("Numero"));
    numberTyped_ = false;
    Text2->setText(field("Cognome"));
    Text4->setText(field("Nome utente"));
    Label22->setCaption(field("Sesso"));
}

void Form10::freshCards()
{
    if (!Data1)
        return;
    Data1->refresh();
    standOnRunsCard();
    showBoundFields();
}

bool Form10::takeTypedNumber()
{
    // Only what the user typed is taken: the box also shows numbers other windows gave the card.
    if (!Data1 || !loaded() || !numberTyped_)
        return true;
    numberTyped_ = false;
    const QString typed = Text3->text();
    if (!standOnRunsCard()) {
        // No card to write it into: the box stays empty, as the card it shows.
        if (!typed.isEmpty())
            msgBox(QStringLiteral("Non c'è una scheda corrente a cui dare il numero: digita prima il nome e il "
                                  "cognome nel pannello di controllo."),
                   64, ArchiveTitle);
        showBoundFields();
        return true;
    }
    const Variant stored = Data1->field(QStringLiteral("Numero"));
    if (typed == stored.toText())
        return true;
    const Variant current = Data1->bookmark();
    // Another card of the archive as it is now.
    auto heldElsewhere = [&](qint64 n) { return app::cardNumberOf(stored) != n && app::storedCardHolds(n); };
    QString refusal;
    Trap failed([] { correctionFailure(); });
    const bool judged =
        failed([&] { refusal = app::cardRefusal(QStringLiteral("Numero"), typed, heldElsewhere); });
    if (judged && !refusal.isEmpty())
        app::tellCardRefusal(refusal);
    const std::optional<qint64> n = app::cardNumberOf(typed);
    if (!judged || !refusal.isEmpty() || !n ||
        !failed([&] { Data1->update({{QStringLiteral("Numero"), qlonglong(*n)}}); })) {
        // Nothing refused is written: the box shows the card's number again.
        Text3->setText(stored.toText());
        return false;
    }
    Data1->setBookmark(current);
    // The run's card keeps its record under its new number.
    app::followRunsCard();
    Text3->setText(QString::number(*n));
    return true;
}

bool Form10::onSettleUnsavedInput()
{
    if (!takeTypedNumber())
        return false;
    if (!DataGrid->dirty())
        return true;
    const int answer =
        msgBox(app::gridEditsQuestion(*DataGrid, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")),
               36, QStringLiteral("Griglia Archivio"));
    if (answer == Yes) {
        Trap failed([] { correctionFailure(); });
        if (!failed([this] { DataGrid->confirm(); }))
            return false;
    } else if (answer == No) {
        DataGrid->discard();
    } else {
        return false;
    }
    return true;
}

void Form10::takeCurrentCard()
{
    app::takeRunsCard(*Data1);
    showBoundFields();
}

bool Form10::gridShown() const { return BaseGrid->visible() || DataGrid->visible(); }

void Form10::gridIcon()
{
    // Edits waiting on a grid, here or in another window, are asked about first.
    if (app::gridEditsWait())
        newCommand();
    else
        gridCommand();
}

void Form10::putAwayGrids()
{
    for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuCorreggi, mnuGriglia})
        m->setChecked(false);
    for (Control* c : std::initializer_list<Control*>{Picture8, BaseGrid, DataGrid, Image35, Image45, Label50, Image11})
        c->setVisible(false);
}

void Form10::fillBaseGrid()
{
    const QStringList& columns = data::userCardColumns();
    BaseGrid->setCols(int(columns.size()));
    BaseGrid->setRows(1);
    BaseGrid->setRow(0);
    for (int c = 0; c < int(columns.size()); ++c) {
        BaseGrid->setCol(c);
        BaseGrid->setFixedAlignment(c, 2);
        BaseGrid->setText(columns[c]);
    }
    GridSource->refresh();
    BaseGrid->setRows(GridSource->recordCount() + 1);
    int r = 1;
    for (GridSource->moveFirst(); !GridSource->eof(); GridSource->moveNext(), ++r) {
        BaseGrid->setRow(r);
        for (int c = 0; c < int(columns.size()); ++c) {
            BaseGrid->setCol(c);
            BaseGrid->setText(GridSource->field(columns[c]).toText());
        }
    }
}

void Form10::gridCommand()
{
    SharedState& s = state();
    Trap skip; // a failing step is passed over
    if (mnuGriglia1->checked() && mnuGriglia2->checked()) {
        putAwayGrids();
        ShowSynopticTable();
        return;
    }
    if (app::gridEditsWait()) {
        newCommand();
        return;
    }
    if (!Picture3->visible())
        ShowSynopticTable();
    Frame5->setVisible(false);
    if (mnuGriglia->checked()) {
        for (MenuItem* m : {mnuGriglia1, mnuGriglia2, mnuGriglia})
            m->setChecked(false);
        for (Control* c : std::initializer_list<Control*>{Picture8, BaseGrid, Image45, Label50, Image35})
            c->setVisible(false);
        Label30->setCaption(QStringLiteral("Vista complessiva"));
        Image11->setVisible(false);
        return;
    }
    screen().setMousePointer(11);
    s.GridKind = "3";
    mnuGriglia1->setChecked(true);
    mnuGriglia->setChecked(true);
    Timer2->setEnabled(false);
    Image45->setVisible(true);
    Label50->setVisible(true);
    Label30->setCaption(QStringLiteral("Archivio Dati"));
    s.MeditationStep = "Si";
    Picture8->setVisible(true);
    BaseGrid->move(0, 525, BaseGrid->width(), DataGrid->visible() ? 5000 : 7340);
    // With both grids up the data grid takes the lower part, as the correction command lays them out.
    if (DataGrid->visible())
        DataGrid->move(0, 5520, DataGrid->width(), 2340);
    BaseGrid->setVisible(true);
    Image35->setVisible(true);
    skip([this] { fillBaseGrid(); });
    Label50->setLeft(12000);
    Label50->setVisible(false); // parked until the exit delay slides it in
    exitDelayEnd->setEnabled(true);
    screen().setMousePointer(0);
}

void Form10::correctionCommand()
{
    SharedState& s = state();
    Trap failed([] { correctionFailure(); });
    if (!DataGrid->visible())
        failed([this] { ShowSynopticTable(); });
    if (DataGrid->visible()) {
        newCommand();
        for (MenuItem* m : {mnuGriglia, mnuCorreggi, mnuGriglia1, mnuGriglia2})
            m->setChecked(false);
        return;
    }
    screen().setMousePointer(11);
    s.GridKind = "3";
    for (Control* c : std::initializer_list<Control*>{Image26, Command22, Picture6, Picture7, Label24, Picture5, Frame1,
                                                      Image19, Image20, Picture2})
        c->setVisible(false);
    s.MeditationStep = "Si";
    DataGrid->setVisible(true);
    mnuGriglia2->setChecked(true);
    mnuCorreggi->setChecked(true);
    Image45->setVisible(true);
    Label50->setVisible(true);
    Image35->setVisible(true);
    failed([this] {
        dataGridFilter_ = Variant();
        DataGrid->setRowFilter({}, {});
        DataGrid->reload();
    });
    if (BaseGrid->visible()) {
        DataGrid->move(0, 5520, DataGrid->width(), 2340);
        BaseGrid->move(0, 525, BaseGrid->width(), 5000);
    } else {
        DataGrid->move(0, 525, DataGrid->width(), 7340);
    }
    Label50->setLeft(12000);
    Label50->setVisible(false); // parked until the exit delay slides it in
    exitDelayEnd->setEnabled(true);
    screen().setMousePointer(0);
}

void Form10::newCommand()
{
    // Whoever runs it (a timer, the tour), a cell held on the grid keeps the view as it is.
    data::keepHeldCellsInSight(*this);
    // The edits waiting on the grids of other windows are asked about first, each grid by its window.
    if (!app::settleGridEditsBeyond(*this))
        return;
    Picture8->setVisible(false);
    if (!DataGrid->dirty()) {
        ResetToOpeningView();
        return;
    }
    DataGrid->move(0, 525, DataGrid->width(), 7340);
    const int answer =
        msgBox(app::gridEditsQuestion(*DataGrid, QStringLiteral("Vuoi salvare le modifiche apportate alla griglia?")),
               36, QStringLiteral("Griglia Archivio"));
    if (answer == Yes) {
        Trap failed([] { correctionFailure(); });
        // A save the archive refuses keeps the edits on the grid.
        if (!failed([this] { DataGrid->confirm(); }))
            return;
        // The window starts afresh on the archive as saved.
        unload();
        show();
    } else {
        DataGrid->discard();
    }
    putAwayGrids();
    ShowSynopticTable();
}

void Form10::selectCurrentCard()
{
    screen().setMousePointer(11);
    if (!mnuCorreggi->checked())
        correctionCommand();
    Trap skip;
    skip([this] {
        const Variant number = state().CardNumber;
        if (number.isEmpty())
            throw Failure("no current card");
        GridSource->setRecordSource(cards::cardsNumbered(), {number.toText()});
        GridSource->refresh();
        if (BaseGrid->visible())
            fillBaseGrid();
        // The data grid shows that card alone; its edits still go to the card table.
        dataGridFilter_ = number;
        DataGrid->setRowFilter(QStringLiteral("Numero"), number);
        DataGrid->reload();
    });
    screen().setMousePointer(0);
}

void Form10::goToCard()
{
    Frame5->setVisible(false);
    const QString typed = askCardNumber();
    if (typed.isEmpty())
        return;
    const std::optional<qint64> n = app::isCardNumber(typed) ? app::cardNumberOf(typed) : std::nullopt;
    Trap failed([] { correctionFailure(); });
    bool found = false;
    failed([&] {
        // The archive as it is now: other windows make, renumber and correct cards.
        freshCards();
        found = n && Data1->find(QStringLiteral("Numero"), *n);
    });
    if (!found) {
        msgBox(QStringLiteral("Nell'archivio non c'è la scheda n° ") + typed + QStringLiteral("."), 64, ArchiveTitle);
        return;
    }
    takeCurrentCard();
    ShowSynopticTable();
}

void Form10::fontItem(MenuItem* item)
{
    for (MenuItem* m : {mnuCaratp, mnuCaratm, mnuCaratg})
        m->setChecked(m == item);
    const double size = item == mnuCaratp ? 8 : item == mnuCaratm ? 10 : 12;
    BaseGrid->setFontSize(size);
    DataGrid->setFontSize(size);
}

// --- printing ---

void Form10::printPage()
{
    screen().setMousePointer(11);
    ResetMessageFrame();
    ResetMessageFrame();
    Label39->setCaption(QStringLiteral("Stampa"));
    Label40->setCaption(joined(content::soulEmpowerment().printPage));
    for (Control* c : std::initializer_list<Control*>{Frame5, Command1, Command2, Command11})
        c->setVisible(true);
    // "&No" closes the page: the OK would stand over "&Stampa2".
    Command9->setVisible(false);
    focusOn(Command1);
    screen().setMousePointer(0);
}

void Form10::printArchive(int mode)
{
    const QStringList fields =
        mode == 1 ? QStringList{"Numero", "Nome utente", "Cognome", "Corpo", "Mente", "Anima", "Riposo",
                                "Cardiofitness", "Stress", "Peso ideale", "Data"}
                  : QStringList{"Numero", "Nome utente", "Cognome", "Altezza", "Peso", "Peso ideale", "Bmi",
                                "Allenamento", "Sedute", "Cardiofitness", "Stress", "Crescita"};
    Trap failed([] { correctionFailure(); });
    failed([&] {
        GridSource->refresh();
        QStringList lines{QStringLiteral("Archivio dati"), fields.join(QStringLiteral(" | "))};
        for (GridSource->moveFirst(); !GridSource->eof(); GridSource->moveNext()) {
            QStringList row;
            for (const QString& f : fields)
                row << GridSource->field(f).toText();
            lines << row.join(QStringLiteral(" | "));
        }
        if (!printer().printText(lines.join('\n'), QFont(QStringLiteral("Arial"), 9)))
            msgBox(QStringLiteral("Non è stato possibile stampare l'archivio."), 48, QStringLiteral("Stampa"));
    });
}

void Form10::printShownCard()
{
    if (!takeTypedNumber())
        return;
    Trap failed([] { correctionFailure(); });
    failed([&] {
        // The card as stored now.
        freshCards();
        if (!Data1->find(QStringLiteral("Numero"), Text3->text())) {
            msgBox(QStringLiteral("Non c'è una scheda corrente da stampare."), 64, QStringLiteral("Stampa"));
            return;
        }
        QStringList lines{QStringLiteral("Scheda dell'utente")};
        for (const QString& c : data::userCardColumns())
            lines << c + ": " + Data1->field(c).toText();
        if (!printer().printText(lines.join('\n'), QFont(QStringLiteral("Arial"), 11)))
            msgBox(QStringLiteral("Non è stato possibile stampare la scheda."), 48, QStringLiteral("Stampa"));
    });
}

// --- search, deletion, renewal ---

void Form10::searchCommand()
{
    if (gridShown())
        gridIcon();
    const QString lb = lineBreak();
    const QString typed =
        inputBox(QStringList{QStringLiteral("Digitare la query SQL oppure cliccare su Dati immessi per cercare un "
                                            "nome (e premendo enter un cognome)."),
                             QStringLiteral("Es. [Peso] = 60 order by [Altezza]."),
                             QStringLiteral("Con questa query saranno selezionati tutti gli utenti con peso di 60 kg "
                                            "ordinati in base all'altezza)."),
                             QStringLiteral("Per uscire dalla ricerca basterà utilizzare Rinnova.")}
                     .join(lb),
                 QStringLiteral("Cerca - query SQL"));
    if (typed.isEmpty())
        return;
    Label17->setCaption(QStringLiteral("Ricerca"));
    Label17->setForeColor(DarkRed);
    Label17->setVisible(true);
    SavedBookmark = "";
    Trap failed([&] {
        msgBox(QStringLiteral("Controlla se hai digitato correttamente il comando SQL:") + lb + typed + lb +
                   QStringLiteral("Si è verificato un errore durante l'esecuzione dell'istruzione.") + lb +
                   QStringLiteral("(Per maggiori informazioni basterà cercare questo comando nell'Help)."),
               48, QStringLiteral("Errore"));
        SavedBookmark = "";
    });
    bool searched = false, found = false;
    failed([&] {
        const std::optional<cards::Query> q = cards::parseCondition(typed, data::userCardColumns());
        if (!q)
            throw Failure("not a condition");
        GridSource->setRecordSource(q->statement, q->params);
        GridSource->refresh();
        searched = true;
        if (GridSource->eof())
            return;
        freshCards();
        found = Data1->find(QStringLiteral("Numero"), GridSource->field(QStringLiteral("Numero")));
    });
    if (!searched)
        return;
    if (found) {
        takeCurrentCard();
        ShowSynopticTable();
        return;
    }
    for (Label* l : {Label10, Label11, Label13, Label15, Label19, Label21, Label23, Label25, Label27})
        l->setCaption({});
    screen().setMousePointer(0);
    msgBox(QStringLiteral("Nell'archivio nessun utente contiene i dati selezionati."), 64, ArchiveTitle);
}

void Form10::clearOnlyCard()
{
    SharedState& s = state();
    if (isLoaded<panel::Form2>()) {
        panel::Form2& p = form<panel::Form2>();
        Trap skip;
        skip([&] {
            p.setFocus();
            p.Text1->setText(QStringLiteral("?"));
            p.Text2->setText(QStringLiteral("?"));
            p.Label41->setCaption(QStringLiteral("0"));
            p.Text3->setText(QStringLiteral("1"));
            p.Label55->setCaption(QStringLiteral(" "));
            p.Image13->setPicture({});
        });
        s.SingleCard = true;
        skip([&] { p.Label9->setCaption(QStringLiteral("Pannello di controllo")); });
    } else {
        s.SingleCard = true;
    }
    Trap skip;
    skip([this] { setFocus(); });
    // The card keeps its place as card 1 with nothing entered, its birth date included.
    skip([&] {
        QVariantMap cleared{{QStringLiteral("Numero"), 1}};
        for (const QString& c : data::userCardColumns())
            if (c != QLatin1String("Numero"))
                cleared.insert(c, QVariant());
        cleared.insert(QStringLiteral("Nome utente"), QStringLiteral("?"));
        cleared.insert(QStringLiteral("Cognome"), QStringLiteral("?"));
        // The deleted user's picture goes with the rest.
        cleared.insert(app::CardPictureColumn, QVariant());
        Data1->update(cleared);
        // The run stays on the card, as it now stands: card 1 with nothing entered, for another user.
        app::takeRunsCard(*Data1, app::CardTaken::Emptied);
    });
    Text2->setText(QStringLiteral("?"));
    Text3->setText(QStringLiteral("1"));
    Text4->setText(QStringLiteral("?"));
    for (Control* c : std::initializer_list<Control*>{Label9, Label14, Label16, Label18, Image15, Label1})
        c->setVisible(true);
    Label1->setCaption(QStringLiteral("Esempio"));
    Label11->setCaption(QStringLiteral("?"));
    Label24->setCaption(QStringLiteral("Tavola sinottica"));
    for (Label* l : {Label10, Label13, Label15, Label19, Label21, Label29, Label23, Label25, Label27, Label32})
        l->setCaption(QStringLiteral("0"));
    Timer21->setEnabled(true);
}

void Form10::deleteCard()
{
    SharedState& s = state();
    if (gridShown())
        gridIcon();
    if (!takeTypedNumber())
        return;
    const QString noCard = QStringLiteral("Non c'è una scheda corrente da eliminare.");
    // No card of the run in the archive as it is now: nothing to ask about.
    bool held = false;
    {
        Trap unreadable;
        unreadable([&] {
            freshCards();
            held = standOnRunsCard();
        });
    }
    if (!held) {
        msgBox(noCard, 64, ArchiveTitle);
        return;
    }
    // Corrections of the card waiting on a grid are asked about first: a deletion would leave them with no
    // card to go to.
    const Variant record = Data1->bookmark();
    if (!app::settleGridEdits([&](const data::DataGrid& g) { return app::gridEditsCard(g, record); }))
        return;
    if (!Picture3->visible()) {
        ShowSynopticTable();
        msgBox(QStringLiteral("Per effettuare operazioni sull'archivio è necessario che la tabella sia "
                              "visualizzata."),
               64, QStringLiteral("Archivio Dati"));
        return;
    }
    auto headingBack = [this] {
        ResultsHeading->setCaption(QStringLiteral("Risultati"));
        ResultsHeading->setForeColor(Black);
    };
    ResultsHeading->setCaption(QStringLiteral("Elimina"));
    ResultsHeading->setForeColor(DarkRed);
    const QString lb = lineBreak();
    if (msgBox(QStringLiteral("Vuoi eliminare i dati visualizzati nella tabella dall'archivio?") + lb +
                   QStringLiteral("(I dati saranno persi, ed il database si posizionerà sulla scheda successiva "
                                  "presente nell'archivio)."),
               52, QStringLiteral("Cancella")) != Yes) {
        headingBack();
        return;
    }
    Trap skip; // a failing step is passed over
    int n = 0;
    bool shown = false;
    skip([&] {
        // The archive as it is now: the count and the card are today's.
        freshCards();
        // The card on the table, the run's, is the one deleted.
        shown = standOnRunsCard();
        SavedBookmark = Data1->bookmark();
        n = Data1->recordCount();
    });
    if (!shown) {
        headingBack();
        msgBox(noCard, 64, ArchiveTitle);
        return;
    }
    if (n == 1) {
        if (msgBox(QStringLiteral("E' presente una sola scheda, dal momento che deve rimanere sempre almeno una "
                                  "scheda nell'archivio (basterà correggere il nome\\cognome e ripetere "
                                  "l'applicazione oppure agire sul pannello di controllo cliccando sull'apposita "
                                  "icona in basso o chiudendo il paragrafo).") +
                       lb + QStringLiteral("Vuoi procedere con la cancellazione?"),
                   52, QStringLiteral("Cancella la prima scheda")) != Yes) {
            headingBack();
            return;
        }
        clearOnlyCard();
        headingBack();
        return;
    }
    if (n == 0) {
        headingBack();
        return;
    }
    // The card that takes the deleted one's place: the next, by its number after the renumbering.
    QString next = Text3->text();
    skip([&] { Data1->deleteCurrent(); });
    skip([&] {
        if (KeepPanelPhoto->checked() || s.DefaultPhotoShown == true || !isLoaded<panel::Form2>())
            return;
        panel::Form2& p = form<panel::Form2>();
        Trap missing;
        missing([&] { p.Image13->setPicture(loadPicture(QStringLiteral("Uno@.bmp"))); });
        p.Label9->setCaption(QStringLiteral("Pannello di controllo"));
        s.DefaultPhotoShown = true;
    });
    if (n == 2)
        s.SingleCard = true;
    skip([&] {
        if (!Data1->eof())
            return;
        Data1->moveLast();
        msgBox(QStringLiteral("Non vi sono altri dati avanzando nell'archivio (il database si posizionerà sulla "
                              "prima scheda presente)."),
               64, ArchiveTitle);
        next = QStringLiteral("1");
    });
    // Renumbered 1, 2, 3 ... in archive order, each card once.
    skip([&] {
        int k = 1;
        for (Data1->moveFirst(); !Data1->eof(); Data1->moveNext())
            Data1->update({{QStringLiteral("Numero"), k++}});
    });
    skip([&] {
        Data1->refresh();
        while (!Data1->eof() && Data1->field(QStringLiteral("Numero")).toText() != next)
            Data1->moveNext();
        if (Data1->eof())
            Data1->moveFirst();
        // The table shows the next card, as the question said: it is the run's card now, whole.
        takeCurrentCard();
    });
    headingBack();
    ShowSynopticTable();
}

void Form10::renewArchive()
{
    SharedState& s = state();
    if (gridShown())
        gridIcon();
    screen().setMousePointer(0);
    if (msgBox(QStringLiteral("Vuoi far ripartire l'archivio?"), 52, QStringLiteral("Archivio")) != Yes)
        return;
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore durante il ripristino dell'archivio Dati.mdb (utilizzare "
                              "eventualmente la funzione Ripara Database nell'Help, oppure nel caso si disponga di "
                              "una copia di riserva del database, si potrà caricarla dal menu Opzioni nel paragrafo "
                              "iniziale)."),
               48, ArchiveTitle);
    });
    // Only the archive is read again: the run's results stay as the sections left them.
    failed([&] {
        GridSource->setRecordSource(cards::allCards());
        Data1->setRecordSource(QStringLiteral("Utente"));
        freshCards();
    });
    Label17->setCaption(QStringLiteral("Dati immessi"));
    Timer21->setEnabled(true);
    Label17->setCaption(QStringLiteral("Dati immessi"));
    Label17->setForeColor(Black);
}

} // namespace vt::sections
