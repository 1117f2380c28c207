// The archive's data commands: the SQL query (parsed, never pasted), the
// renumbering, go to number, and the currency commands; each write is one
// transaction over the records the view holds.
#include "form11.h"
#include "app/shared_state.h"
#include "euro_numbers.h"

namespace vt::archive {

using app::state;

namespace {
QString lineBreak() { return state().LineBreak.toText(); }
// Rid is what finds a record again after a walk or a refresh. Numero cannot serve for that, since
// Renumber rewrites it.
Variant rid(data::RecordSource& v) { return v.field(QStringLiteral("Rid")); }

// A price the command would leave outside its field: the walk stops before
// anything is written.
struct PriceRefused {
    QString number; // the card's Numero
    // Picks the message: true tells the user to correct that card first, false that the command's
    // own result would not fit.
    bool already;   // its stored price is none a price field holds
};
} // namespace

// Has three outcomes: no value passes the record over, a map holding only Prezzo asks for a write,
// and PriceRefused ends the whole walk. With 2 added, a price of 12.5 gives {Prezzo: 14.5}. It
// reads kind_ unchecked, so an archive must be bound.
std::optional<QVariantMap> Form11::changedPrice(data::RecordSource& v,
                                                const std::function<std::optional<double>(double)>& change)
{
    const QString column = QStringLiteral("Prezzo");
    const Variant p = v.field(column);
    if (!p.isNumber())
        return std::nullopt; // a record without a price is passed over
    const QString number = v.field(QStringLiteral("Numero")).toText();
    // Tested before the change runs, so that change only ever receives a price its field can hold,
    // and a bad stored price is not blamed on the command.
    if (!fitsField(*kind_, column, p.toNumber()))
        throw PriceRefused{number, true};
    const std::optional<double> to = change(p.toNumber());
    // A change that yields no number is refused like one that yields too large a number; the order
    // of the test keeps an empty result from being read.
    if (!to || !fitsField(*kind_, column, *to))
        throw PriceRefused{number, false};
    return QVariantMap{{column, *to}};
}

// Works in two passes: the first calls change once on each record, in the view's order, and only
// gathers values; the second writes them together. Renumber's counter relies on that order and on
// the single call. The callback must not move the view, which the walk itself is stepping.
void Form11::writeView(const std::function<std::optional<QVariantMap>(data::RecordSource&)>& change,
                       const QString& title)
{
    if (!view_)
        return;
    // Cleared first, because an "Esci" left from an earlier question would stop this command too;
    // after CheckPendingEdits the same word means that this one is to stop.
    state().AbortAction = "";
    CheckPendingEdits();
    if (state().AbortAction == "Esci")
        return;
    try {
        // Stays empty when the view stands on no record; both searches for the old record below
        // are then skipped.
        const Variant current = view_->eof() || view_->bof() ? Variant() : rid(*view_);
        std::vector<std::pair<Variant, QVariantMap>> records;
        try {
            for (view_->moveFirst(); !view_->eof(); view_->moveNext())
                if (std::optional<QVariantMap> values = change(*view_))
                    records.emplace_back(rid(*view_), *values);
        } catch (const PriceRefused& r) {
            // The walk stopped on the refused record while the card still shows the earlier one,
            // so the view goes back to it and the two agree again.
            if (!current.isEmpty())
                view_->find(QStringLiteral("Rid"), current);
            msgBox((r.already ? QStringLiteral("Il prezzo della scheda numero %1 non è un numero valido: correggilo "
                                               "prima di utilizzare questo comando (nessun prezzo è stato cambiato).")
                              : QStringLiteral("Il prezzo della scheda numero %1 supererebbe le 10 cifre prima della "
                                               "virgola: il comando non è stato eseguito e nessun prezzo è stato "
                                               "cambiato."))
                       .arg(r.number),
                   48, title);
            return;
        }
        store_->refresh();
        store_->updateRecords(records);
        view_->refresh();
        // Found by Rid and not by position: in a view sorted by price, the new values can move the
        // record to another row.
        if (!current.isEmpty())
            view_->find(QStringLiteral("Rid"), current);
        showRecord();
    } catch (const Failure& e) {
        msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
               QStringLiteral("Errore"));
    }
}

void Form11::SqlQuery()
{
    if (!view_)
        return;
    messageFrame()->setVisible(false);
    const QString table = archiveTable(*kind_);
    const QString typed = inputBox(
        QStringLiteral("Digita la condizione della query, ad esempio:") + lineBreak() + "Select * From " + table +
            " where [Numero] = 3" + lineBreak() + QStringLiteral("oppure [Paese] = 'Italia' order by [Titolo]"),
        QStringLiteral("Query SQL"), {});
    if (typed.trimmed().isEmpty())
        return;
    const std::optional<ArchiveQuery> q = parseArchiveQuery(typed, table);
    if (!q) {
        msgBox(QStringLiteral("La query non è valida: si possono usare solo una condizione su un campo fra parentesi "
                              "quadre (<, = o >) con un numero o un testo fra apici, ed eventualmente order by e un "
                              "campo fra parentesi quadre."),
               48, QStringLiteral("Errore"));
        return;
    }
    try {
        // The query runs first on a source of its own. One that finds nothing or fails therefore
        // leaves the view and the card as they were; only a query with records reaches setView.
        data::RecordSource probe(archiveDatabase(*kind_));
        probe.setRecordSource(viewSql(q->where, q->order), {q->value});
        probe.refresh();
        if (probe.recordCount() == 0) {
            msgBox(QStringLiteral("Nessuna scheda corrisponde alla query: l'archivio resta completo."), 64,
                   QStringLiteral("Archivio"));
            return;
        }
        setView(viewSql(q->where, q->order), {q->value}, QStringLiteral("Ricerca"));
    } catch (const Failure& e) {
        msgBox(QStringLiteral("Si è verificato un errore nell'archivio: ") + QString::fromStdString(e.what()), 48,
               QStringLiteral("Errore"));
    }
}

void Form11::Renumber()
{
    if (!view_)
        return;
    if (msgBox(QStringLiteral("Vuoi numerare di nuovo le schede dell'archivio (1, 2, 3 ...) nell'ordine in cui "
                              "sono mostrate?"),
               36, QStringLiteral("Rinumera")) != 6)
        return;
    int n = 0;
    // The counter is captured by reference and so runs on from record to record: in a view sorted
    // by title, the first title gets 1, the second 2. Every record returns a value, so none is
    // passed over.
    writeView([&](data::RecordSource&) { return QVariantMap{{QStringLiteral("Numero"), ++n}}; });
}

void Form11::GoToNumber()
{
    if (!view_)
        return;
    messageFrame()->setVisible(false);
    // Finding another record redraws the card, which would replace what is typed in its boxes; the
    // gate asks about that before the number is asked for.
    if (!passGate())
        return;
    const QString lb = lineBreak();
    const QString typed = inputBox(
        QStringLiteral("Digita il numero della scheda del libro che vuoi visualizzare o modificare.") + lb + lb +
            QStringLiteral("Nel caso sia stata utilizzata la funzione di ricerca, bisognerà digitare un numero fra "
                           "quelli selezionati (per individuarlo, basterà utilizzare la Griglia)."),
        QStringLiteral("Vai al numero"), {});
    if (typed.isEmpty())
        return;
    bool whole = false;
    // Spaces around the number are dropped, so " 12 " reads as 12, while "12,5", letters or spaces
    // alone fail and get the message.
    const long long number = typed.trimmed().toLongLong(&whole);
    if (!whole) {
        msgBox(QStringLiteral("Bisogna digitare un numero intero."), 64, QStringLiteral("Vai al numero"));
        return;
    }
    // Kept so that a number not in the view leaves the view on the record the card shows, wherever
    // the failed search ended.
    const Variant mark = view_->bookmark();
    if (!view_->find(QStringLiteral("Numero"), Variant(number))) {
        view_->setBookmark(mark);
        msgBox(QStringLiteral("Non vi è alcuna scheda con il numero %1 fra quelle mostrate.").arg(number), 64,
               QStringLiteral("Vai al numero"));
        return;
    }
    showRecord();
}

void Form11::ChangeCurrency()
{
    if (!view_)
        return;
    const QString typed = inputBox(QStringLiteral("Digita il cambio della valuta (i prezzi sopra 1000 saranno divisi, "
                                                  "gli altri moltiplicati):"),
                                   QStringLiteral("Cambio valuta"), euro::write(euro::Rate));
    if (typed.isEmpty())
        return;
    const std::optional<double> rate = readCardNumber(typed);
    // Prices over 1000 are divided by the rate, so zero must not get through. By the rule in the
    // prompt, a rate of 2 turns 3000 into 1500 and 10 into 20.
    if (!rate || *rate <= 0) {
        msgBox(QStringLiteral("Il cambio deve essere un numero maggiore di zero."), 64, QStringLiteral("Cambio valuta"));
        return;
    }
    writeView(
        [&](data::RecordSource& v) {
            return changedPrice(v, [&](double p) { return std::optional<double>(changedCurrency(p, *rate)); });
        },
        QStringLiteral("Cambio valuta"));
}

void Form11::AddCurrency()
{
    if (!view_)
        return;
    const QString typed =
        inputBox(QStringLiteral("Digita la somma da aggiungere ai prezzi:"), QStringLiteral("Aggiungi valuta"), {});
    if (typed.isEmpty())
        return;
    const std::optional<double> amount = readCardNumber(typed);
    // Unlike the exchange rate, the amount is not held above zero; changedPrice judges each sum by
    // what the field can hold.
    if (!amount) {
        msgBox(QStringLiteral("La somma deve essere un numero."), 64, QStringLiteral("Aggiungi valuta"));
        return;
    }
    writeView(
        [&](data::RecordSource& v) {
            return changedPrice(v, [&](double p) { return std::optional<double>(p + *amount); });
        },
        QStringLiteral("Aggiungi valuta"));
}

void Form11::RoundPrices()
{
    if (!view_)
        return;
    messageFrame()->setVisible(false);
    if (!passGate())
        return;
    const QString lb = lineBreak();
    const int answer = msgBox(
        QStringLiteral("Vuoi arrotondare le valute ai primi due decimali dopo la virgola (es. dopo il cambio da Lire "
                       "ad Euro)?") +
            lb + QStringLiteral("Premere No se si desidera arrotondare all'intero, eliminando i decimali.") + lb + lb +
            QStringLiteral("Nel caso sia attiva la funzione di ricerca, il cambio agirà solo sulle schede "
                           "selezionate.") +
            lb + lb +
            QStringLiteral("N.B. Si consiglia di fare una copia del database prima di procedere con questa funzione "
                           "(Salva.. nel menu File)."),
        35, QStringLiteral("Arrotonda"));
    // 6 is Yes, rounding to cents, and 7 is No, rounding to whole numbers; with another answer no
    // price is touched.
    if (answer != 6 && answer != 7)
        return;
    // Past the gate the card shows its record as stored: the walk rounds
    // every price, the one in the box with the others.
    const bool cents = answer == 6;
    if (cents)
        CloseGridIfShown();
    writeView(
        [this, cents](data::RecordSource& v) {
            // The rounding works on the price as the card writes it, and the result is read back
            // as a number: 12.347 becomes 12.35 with cents, 12 without. A text that cannot be
            // rounded or read back gives no value, and changedPrice then refuses the whole
            // command.
            return changedPrice(v, [cents](double p) -> std::optional<double> {
                const QString written = cardNumber(p);
                const std::optional<QString> r = cents ? euro::roundToCent(written) : wholePrice(written);
                return r ? readCardNumber(*r) : std::nullopt;
            });
        },
        QStringLiteral("Arrotonda"));
}

} // namespace vt::archive
