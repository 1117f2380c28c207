// The data card beside the chart: its labels over the card data control,
// the card-field command that sends the user to the main application, and
// the card-number box.
#include "app/openers.h"
#include "app/shared_state.h"
#include "app/user_card.h"
#include "bio1_parts.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::biorhythm {

using app::state;
using namespace bio1;

namespace {

struct Bound {
    Label* Bio1::*label;
    const char* column;
    const char* placeholder;
};

const Bound boundLabels[] = {
    {&Bio1::Label38, "Nome utente", "?"}, {&Bio1::Label39, "Cognome", "?"},  {&Bio1::Label103, "Peso", "0"},
    {&Bio1::Label80, "Altezza", "0"},      {&Bio1::Label81, "Peso ideale", "0"}, {&Bio1::Label82, "Allenamento", "0"},
    {&Bio1::Label83, "Sedute", "0"},       {&Bio1::Label84, "Stress", "0"},   {&Bio1::Label85, "Crescita", "0"},
    {&Bio1::Label77, "Vegetariano", "-"},  {&Bio1::Label102, "Sesso", "-"},   {&Bio1::Label40, "Bmi", "0"},
    {&Bio1::Label87, "Corpo", "0"},        {&Bio1::Label88, "Anima", "0"},    {&Bio1::Label92, "Mente", "0"},
    {&Bio1::Label89, "Riposo", "0"},
};

} // namespace

Bio1::Bio1() : Form(QStringLiteral("Bio1")) {}

namespace {

// Whichever window changed the run's card, the chart follows it once the event is over.
const bool showsTheRunsCard = app::showsRunsCardIn<Bio1>();

} // namespace
Bio1::~Bio1() = default;

void Bio1::openCard()
{
    // The run's card, or none: the chart never shows one card while the run
    // holds another. An archive that cannot be read leaves the labels with
    // what the load copied.
    shownCardChanges_ = app::runsCardChanges();
    shownCardTurns_ = app::runsCardTurns();
    Trap quiet;
    quiet([this] {
        if (!Adodc1)
            Adodc1 = std::make_unique<data::RecordSource>(QStringLiteral("Dati"));
        Adodc1->setRecordSource(QStringLiteral("Utente"));
        Adodc1->refresh();
        if (app::standOnRunsCard(*Adodc1)) {
            // The run's card as it is stored now: another window may have
            // written it since the run's copy was taken. The birth date the
            // run holds stands: the fitness section hands one over before
            // it stores it.
            showCard();
            readCardExtras();
            if (state().BirthDate.toText().trimmed().isEmpty())
                takeCardBirthDate();
            return;
        }
        // No card: the arrows start from before the first, and the labels show
        // the run's own values, as the load does, under no card's name.
        Adodc1->moveFirst();
        Adodc1->movePrevious();
        copyRunsValues();
        readCardExtras();
    });
}

void Bio1::showRunsCard()
{
    // Another window changed the run's card: the chart follows it.
    if (shownCardChanges_ == app::runsCardChanges())
        return;
    if (settingWaits() && shownCardTurns_ != app::runsCardTurns()) {
        // The setting was being made for the card the run left: it goes, as
        // New drops it, and the chart follows the run.
        dropShifts();
        endSettingQuietly();
    }
    if (settingWaits()) {
        // The same card corrected: the setting that waits keeps it shown, to
        // be settled there first; only a birth date the user left alone
        // follows the card's.
        Trap quiet;
        quiet([this] {
            if (!Adodc1 || !app::isRunsCard(*Adodc1) || Label93->caption() != CardBirthRead)
                return;
            Adodc1->refresh();
            app::standOnRunsCard(*Adodc1);
            readCardExtras();
            takeCardBirthDate();
        });
        shownCardChanges_ = app::runsCardChanges();
        return;
    }
    openCard();
    if (app::runHasCard()) {
        takeCardBirthDate();
    } else {
        Label93->setCaption(state().BirthDate.toText());
        // No card, no setting of one.
        Label110->setCaption(QStringLiteral("505050"));
        takeCardSetting();
    }
    // The chart shows the card at once, where the user left it: the start's
    // full view would put away the grid, and ask about its corrections, a
    // second later over the window the user works in. A start yet to come
    // takes the card itself.
    if (!Timer5->enabled())
        chartTheBirthDate(false);
    // The caption tells the setting now in force, also where no birth date
    // is there to draw.
    Timer6->setEnabled(true);
}

void Bio1::showStoredCard()
{
    // The run follows its card as stored, and the chart follows the run.
    app::followRunsCard();
    if (shownCardChanges_ != app::runsCardChanges()) {
        showRunsCard();
        return;
    }
    // The run follows no phase setting: a corrected one is read from the card shown, unless one
    // being made waits there to be settled first.
    if (settingWaits())
        return;
    bool corrected = false;
    Trap quiet;
    quiet([&] {
        if (!Adodc1 || !app::isRunsCard(*Adodc1))
            return;
        Adodc1->refresh();
        app::standOnRunsCard(*Adodc1);
        const QString setting = Adodc1->field(QStringLiteral("Settaggio")).toText();
        corrected = (setting.isEmpty() ? QStringLiteral("505050") : setting) != Label110->caption();
        if (corrected)
            showCard();
    });
    if (corrected) {
        if (!Timer5->enabled())
            chartTheBirthDate(false);
        Timer6->setEnabled(true);
    }
}

void Bio1::showCard()
{
    if (!Adodc1 || Adodc1->eof() || Adodc1->bof())
        return;
    for (const Bound& b : boundLabels) {
        const QString v = Adodc1->field(QString::fromUtf8(b.column)).toText();
        (this->*b.label)->setCaption(v.isEmpty() ? QString::fromUtf8(b.placeholder) : v);
    }
    Label86->setCaption(Adodc1->field(QStringLiteral("Numero")).toText());
    CardMemory = Adodc1->field(QStringLiteral("Memoria")).toText();
    const QString setting = Adodc1->field(QStringLiteral("Settaggio")).toText();
    Label110->setCaption(setting.isEmpty() ? QStringLiteral("505050") : setting);
    takeCardSetting();
}

void Bio1::takeCardSetting()
{
    // The shifts in force are the card's from the moment it shows: the start
    // timer takes them again with a birth date, but a card without one would
    // keep those of the card shown before.
    const QString setting = Label110->caption();
    PhysicalShift = whole(vt::left(setting, 2)) - 50;
    IntellectualShift = whole(mid(setting, 3, 2)) - 50;
    EmotionalShift = whole(right(setting, 2)) - 50;
    PhysicalSetting = 50 + PhysicalShift;
    IntellectualSetting = 50 + IntellectualShift;
    EmotionalSetting = 50 + EmotionalShift;
}

void Bio1::cardFieldCommand()
{
    if (LaunchedFromMain) {
        msgBox(QStringLiteral("Per modificare i dati della scheda, completare tutte le tabelle comprese nei "
                              "paragrafi del programma  Vitalora  (il programma Bioritmi è stato lanciato "
                              "dall'applicazione sul vitalora, la schermata d'avvio è ridotta ad icona in basso)."),
               64, QStringLiteral("Vitalora"));
        return;
    }
    Trap failed([] {
        msgBox(QStringLiteral("Si verificato un errore durante il lancio del file relativo all'applicazione Vitalora."),
               48, QStringLiteral("Bioritmi"));
    });
    const QString lb = lineBreak();
    const QString question = QStringLiteral("Per modificare i dati della scheda, completare tutte le tabelle comprese "
                                            "nei paragrafi del programma  Tervaldo Vitalora.") +
                             lb + lb + QStringLiteral("Vuoi visualizzare l'applicazione sul Vitalora?");
    // No is the default button, so an Enter answers No.
    int answer = No;
    failed([&] { answer = msgBox(question, 68 + 256, {}); });
    if (answer == Yes)
        failed([] { app::OpenMainWindow(); });
}

void Bio1::cardNumberKey(int& key)
{
    if (key == 13) {
        const QString typed = Text6->text();
        if (typed == QLatin1String("D") || typed == QLatin1String("d")) {
            setHeight(7140);
            setWidth(9630);
            setLeft(9600);
            return;
        }
        if (typed.isEmpty())
            return;
        const qint64 number = qint64(std::clamp(val(typed), -1e15, 1e15));
        LaunchedFromMain = true;
        bool found = false;
        Variant target;
        Trap quiet;
        quiet([&] {
            if (!Adodc1)
                openCard();
            if (Adodc1 && Adodc1->isOpen()) {
                data::RecordSource& cards = *Adodc1;
                const Variant mark = cards.bookmark();
                const int at = cards.position();
                found = cards.find(QStringLiteral("Numero"), Variant(number));
                target = cards.bookmark();
                // A waiting setting belongs to the card shown: it is settled there,
                // and with no card shown nothing is stored into the one found.
                if (!mark.isEmpty()) {
                    cards.setBookmark(mark);
                } else if (at < 0) {
                    cards.moveFirst();
                    cards.movePrevious();
                } else {
                    cards.moveLast();
                    cards.moveNext();
                }
            }
        });
        if (!found) {
            // The card shown stays.
            msgBox(QStringLiteral("Si è verificato un errore aprendo l'archivio dei dati (la scheda n° ") +
                       QString::number(number) + QStringLiteral("  non esiste)."),
                   48, QStringLiteral("Errore"));
            return;
        }
        if (!endWaitingSetting())
            return;
        quiet([&] { Adodc1->setBookmark(target); });
        // The card the chart shows is the run's, whole.
        app::takeRunsCard(*Adodc1);
        shownCardChanges_ = app::runsCardChanges();
        shownCardTurns_ = app::runsCardTurns();
        showCard();
        readCardExtras();
        takeCardBirthDate();
        newChart();
        Timer5->setEnabled(true);
        Text6->setVisible(false);
        cardMissingCheck();
        return;
    }
    LaunchedFromMain = true;
    cardMissingCheck();
}

void Bio1::cardMissingCheck()
{
    // Empty card labels mean the data control found no card at all.
    if (!Label86->caption().isEmpty() || !Label38->caption().isEmpty() || !Label39->caption().isEmpty())
        return;
    msgBox(QStringLiteral("Si è verificato un errore aprendo l'archivio dei dati (la scheda n° ") +
               state().CardNumber.toText() + QStringLiteral("  non esiste)."),
           48, QStringLiteral("Errore"));
    Trap failed([] {
        msgBox(QStringLiteral("Si è verificato un errore aprendo l'archivio dei dati (controllare il file Dati.mdb "
                              "sia presente nella directory Vitalora)."),
               48, QStringLiteral("Errore"));
    });
    failed([this] {
        if (!Adodc1)
            throw Failure("no card archive");
        Adodc1->refresh();
        app::standOnRunsCard(*Adodc1);
        showCard();
        readCardExtras();
    });
}

} // namespace vt::biorhythm
