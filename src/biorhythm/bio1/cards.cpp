// The card archive seen from the chart: the four card arrows of the card
// panel, the card picture and its command, the wide strip that takes the
// picture's place, and the go-to-card command.
#include "app/shared_state.h"
#include "app/grid_edits.h"
#include "app/user_card.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/pictures.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

const QString Waiting = QStringLiteral(
    "L'applicazione è in fase di impostazione premere Salva per rendere effettive le modifiche o Rinnova per "
    "annullarle (oppure agire sul comando Nuovo nel menu File o Ctrl+N)");

const QString Archive = QStringLiteral("Archivio");

// What the load writes into an empty card label: never a date to store.
bool placeholder(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("-") || t == QLatin1String("?");
}

} // namespace

void Bio1::buildCardArchive()
{
    struct Arrow {
        CommandButton* Bio1::*button;
        const char *name, *caption, *tip;
    };
    const Arrow arrows[] = {{&Bio1::CardFirst, "CardFirst", "|<", "Prima scheda"},
                            {&Bio1::CardPrevious, "CardPrevious", "<", "Scheda precedente"},
                            {&Bio1::CardNext, "CardNext", ">", "Scheda successiva"},
                            {&Bio1::CardLast, "CardLast", ">|", "Ultima scheda"}};
    // Under the card number, one row across the panel.
    int left = 240;
    for (const Arrow& a : arrows) {
        CommandButton* b = make<CommandButton>(QString::fromLatin1(a.name), left, 6640, 480, 285, Picture4);
        b->setCaption(QString::fromUtf8(a.caption));
        b->setTooltip(QString::fromUtf8(a.tip));
        b->setFont(sans(8.25));
        this->*a.button = b;
        left += 540;
    }

    // The grid view inside the grid panel.
    GridFrame = make<Shape>("GridFrame", 60, 60, 11760, 5740, Picture6);
    GridFrame->setBorderColor(Grey);
    GridIcon = make<Image>("GridIcon", 180, 150, 420, 285, Picture6);
    GridIcon->setStretch(true);
    GridIcon->setPicture(Pictures + "grid.svg");
    GridTitle = make<Label>("GridTitle", 720, 150, 6000, 300, Picture6);
    GridTitle->setFont(sans(9.75));
    GridTitle->setBackStyle(0);
    GridTitle->setForeColor(Navy);
    GridTitle->setCaption(QStringLiteral("Archivio delle schede"));
    GridHint = make<Label>("GridHint", 6840, 180, 5000, 270, Picture6);
    GridHint->setFont(sans(8.25, false));
    GridHint->setBackStyle(0);
    GridHint->setAlignment(1);
    GridHint->setCaption(QStringLiteral("Per salvare le correzioni premere F12"));
    GridLine = makeLine("GridLine", 180, 510, 11820, 510, Grey, Picture6);
    DataGrid1 = make<data::DataGrid>("DataGrid1", 180, 600, 11640, 5080, Picture6);
    if (!Adodc1)
        Adodc1 = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
    DataGrid1->bind(Adodc1.get());
    // The grid edits the cards themselves: it holds to their rules, as the panel's grids do.
    app::holdToCardRules(*DataGrid1);
    app::asksAboutEdits(
        *DataGrid1, {}, [this] { showStoredCard(); },
        [](const Failure&) { msgBox(SaveFailed, 48, QStringLiteral("Archivio")); });
}

void Bio1::wireCardArchive()
{
    // The count starts over with every load.
    CardEdgeHits = Variant();
    CardBirthRead.clear();
    CardFirst->onClick = [this] { moveCard(CardMove::First); };
    CardPrevious->onClick = [this] { moveCard(CardMove::Previous); };
    CardNext->onClick = [this] { moveCard(CardMove::Next); };
    CardLast->onClick = [this] { moveCard(CardMove::Last); };
    Picture2->onDblClick = [this] { wideStrip(); };
    MnuImmagine->onClick = [this] { pictureCommand(); };
    mnuGriglia->onClick = [this] { gridCommand(); };
    Image5->onClick = [this] { gridCommand(); };
    mnuCorreggi->onClick = [this] { correctOnGrid(); };
    mnuNumero->onClick = [this] { goToCardNumber(); };
    Picture6->onMouseMove = [this](int, int, int, int) { ClearIconBorders(); };
}

std::array<Control*, 6> Bio1::gridView() const
{
    return {GridFrame, GridIcon, GridTitle, GridHint, GridLine, DataGrid1};
}

void Bio1::readCardExtras()
{
    // The picture and the birth date as the current card holds them.
    if (!Adodc1 || Adodc1->eof() || Adodc1->bof()) {
        Image8->setPicture({});
        showCardPicture(PictureShown);
        return;
    }
    Image8->setPicture(pictureFromData(Adodc1->bytes(QStringLiteral("Immagine"))));
    showCardPicture(PictureShown);
    CardBirthRead = Adodc1->field(QStringLiteral("Nascita")).toText();
}

bool Bio1::birthDateChanged() const
{
    const QString shown = Label93->caption();
    // With no card shown there is nothing to store it into.
    if (placeholder(shown) || !Adodc1 || Adodc1->eof() || Adodc1->bof())
        return false;
    // What the card holds now, not a copy taken before a correction.
    QString stored = CardBirthRead;
    Trap unreadable;
    unreadable([&] {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        cards.setBookmark(Adodc1->bookmark());
        if (cards.bookmark() == Adodc1->bookmark())
            stored = cards.field(QStringLiteral("Nascita")).toText();
    });
    const std::optional<Date> a = parseDate(shown), b = parseDate(stored);
    if (a && b)
        return !(*a == *b);
    return shown != stored;
}

void Bio1::takeCardBirthDate()
{
    // The chart is the shown card's: its birth date is the one the start timer takes.
    if (!Adodc1 || Adodc1->eof() || Adodc1->bof())
        return;
    state().BirthDate = CardBirthRead;
    Label93->setCaption(CardBirthRead);
}

void Bio1::moveCard(CardMove how, const Variant& number)
{
    screen().setMousePointer(11);
    const bool toNumber = how == CardMove::Number;
    Trap failed([toNumber] {
        if (toNumber)
            msgBox(QStringLiteral("Si è verificato un errore, durante l'esecuzione del comando."), 48, Archive);
        else
            msgBox(QStringLiteral("Si è verificato un errore nella gestione dell'archivio."), 16, {});
    });
    bool storeBirth = false;
    if (birthDateChanged()) {
        if (msgBox(QStringLiteral("La data di nascita è stata cambiata. Vuoi salvare la nuova data?"), 36, {}) == Yes)
            storeBirth = true;
        else
            Label93->setCaption(Label91->caption());
    }
    if (Label95->caption() == QLatin1String("Salva")) {
        const bool withoutStop = how == CardMove::Previous || how == CardMove::Last;
        msgBox(withoutStop ? Waiting : Waiting + QLatin1Char('.'), 48, Archive);
        screen().setMousePointer(0);
        return;
    }
    if (storeBirth)
        // The card being left keeps the new birth date, and nothing else changes in it.
        failed([this] {
            if (!Adodc1 || Adodc1->eof() || Adodc1->bof())
                throw Failure("no card to store");
            Adodc1->update({{QStringLiteral("Nascita"), Label93->caption()}});
        });
    bool edge = false, missing = false;
    failed([&] {
        if (!Adodc1)
            throw Failure("no card archive");
        data::RecordSource& cards = *Adodc1;
        switch (how) {
        case CardMove::First:
            cards.moveFirst();
            break;
        case CardMove::Last:
            cards.moveLast();
            break;
        case CardMove::Previous:
            cards.movePrevious();
            if (cards.bof()) {
                edge = true;
                cards.refresh();
                cards.moveFirst();
            }
            break;
        case CardMove::Next:
            cards.moveNext();
            if (cards.eof()) {
                edge = true;
                cards.refresh();
                cards.moveLast();
            }
            break;
        case CardMove::Number: {
            const Variant mark = cards.bookmark();
            if (!cards.find(QStringLiteral("Numero"), Variant(number.toNumber()))) {
                cards.setBookmark(mark);
                missing = true;
            }
            break;
        }
        }
    });
    if (missing) {
        // The card shown stays, and so does its chart.
        screen().setMousePointer(0);
        msgBox(QStringLiteral("Nell'archivio non esiste la scheda numero ") + number.toText().trimmed() +
                   QStringLiteral("."),
               48, Archive);
        return;
    }
    if (edge)
        CardEdgeHits += Variant(1);
    if ((how == CardMove::Previous || how == CardMove::Next) && CardEdgeHits.toNumber() >= 3)
        failed([this, how] {
            msgBox(QStringLiteral("Non vi sono altri dati nell'archivio  (è l'ultima scheda, premere eventualmente "
                                  "sulla freccetta opposta)."),
                   48, QStringLiteral("Archivio dati"));
            CardEdgeHits = 0;
            Adodc1->refresh();
            if (how == CardMove::Previous)
                Adodc1->moveFirst();
            else
                Adodc1->moveLast();
        });
    // The card now shown is the run's, whole, and the bound labels show it.
    failed([this] {
        if (app::takeRunsCard(*Adodc1)) {
            shownCardChanges_ = app::runsCardChanges();
            shownCardTurns_ = app::runsCardTurns();
        }
        showCard();
        readCardExtras();
        takeCardBirthDate();
    });
    failed([this] { newChart(); });
    Timer5->setEnabled(true);
    failed([this] { ShowToday(); });
}

void Bio1::goToCardNumber()
{
    OpenSidePanel();
    Frame3->setVisible(false);
    const QString answer =
        inputBox(QStringLiteral("Digitare il numero della scheda dell'utente di cui si vuole visualizzare il "
                                "grafico di bioritmi.") +
                     lineBreak() + lineBreak() + QStringLiteral("(Per individuarlo, basterà utilizzare la Griglia)."),
                 QStringLiteral("Vai al numero"), {});
    if (answer.isEmpty())
        return;
    if (!isNumeric(answer)) {
        msgBox(QStringLiteral("Errore, devi digitare un valore numerico!"), 48, Archive);
        return;
    }
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore, durante l'esecuzione del comando."), 48, Archive);
    });
    if (answer == Label86->caption()) {
        Timer5->setEnabled(true);
        Timer4->setEnabled(true);
        failed([this] { ComputeBiorhythms(); });
        if (state().KeepGrid.isEmpty()) {
            mnuGriglia->setChecked(false);
            Picture6->setVisible(false);
        }
        mnuCorreggi->setChecked(false);
        return;
    }
    // The same number written otherwise (" 1" for "1") is the card shown: nothing to do.
    if (Variant(answer).toNumber() == Variant(Label86->caption()).toNumber())
        return;
    moveCard(CardMove::Number, Variant(answer));
}

void Bio1::pictureCommand()
{
    if (width() > 18200) {
        const bool shown = Image8->visible();
        MnuImmagine->setChecked(!shown);
        Image8->setVisible(!shown);
        return;
    }
    Picture2->setTop(6640);
    const bool shown = PictureShown;
    MnuImmagine->setChecked(!shown);
    showCardPicture(!shown);
}

void Bio1::wideStrip()
{
    if (width() <= 18200)
        return;
    Label148->setVisible(false);
    Image8->setVisible(false);
    Image9->setLeft(13590);
    Image7->setLeft(13590);
    // Columns 49 to 52, day and letter in turn.
    for (Label* l : {StripDay[48], StripLetter[48], StripLetter[49], StripDay[49], StripLetter[50], StripDay[50],
                     StripLetter[51], StripDay[51]})
        l->setVisible(true);
    Line3->setVisible(true);
    Line3->setPoints(9520, 5800, 14000, 5800);
    // The toolbar, the zero line and the day ticks run on across the wider window.
    const int right = scaleWidth();
    Picture5->setWidth(std::min(18000, right));
    Image16->setWidth(Picture5->width());
    Line2->setPoints(Line2->x1(), Line2->y1(), std::min(14760, right - Px), Line2->y2());
    for (Label* row : {Label105, Label106, Label107, Label108})
        row->setWidth(std::max(0, right - row->left()));
    WideLayout = true;
    showTicks();
    QString ticks = QString(6, QLatin1Char(' ')) + QLatin1Char('I');
    for (int mark = 2; mark <= 28; ++mark)
        ticks += QString(mark == 22 ? 9 : 10, QLatin1Char(' ')) + QLatin1Char('I');
    Label108->setCaption(ticks);
    // The road taken: a box with no picture leaves the card's labels in sight again.
    showCardPicture(PictureShown);
}

} // namespace vt::biorhythm
