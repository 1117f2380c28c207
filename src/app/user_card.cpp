#include "user_card.h"
#include "platform/data.h"
#include "platform/services.h"
#include "platform/values.h"
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <memory>

namespace vt::app {

namespace {

QString heldRefusal(const QString& where)
{
    return QStringLiteral("Il campo \"Numero\" accetta solo un numero che nessun'altra scheda ha già (%1): la "
                          "modifica non è stata salvata.")
        .arg(where);
}

} // namespace

bool isCardNumber(const QString& text)
{
    const QString t = text.trimmed();
    return t.size() <= CardNumberDigits && allDigits(t);
}

std::optional<qint64> cardNumberOf(const Variant& v)
{
    if (v.isText()) {
        if (!isCardNumber(v.toText()))
            return std::nullopt;
        return v.toText().trimmed().toLongLong();
    }
    if (!v.isNumber() || v.isEmpty())
        return std::nullopt;
    const double d = v.toNumber();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > double(LargestCardNumber))
        return std::nullopt;
    return qint64(d);
}

data::FieldRule cardRule(const QString& column)
{
    using R = data::FieldRule;
    if (column == QLatin1String("Nome utente"))
        return {R::Text, MaxNameLength};
    if (column == QLatin1String("Cognome"))
        return {R::Text, MaxSurnameLength};
    if (column == QLatin1String("Numero"))
        return {R::WholeNumber, CardNumberDigits};
    if (column == QLatin1String("Nascita"))
        return {R::Date, 10};
    return {};
}

QString cardRefusal(const QString& column, const QString& typed, const std::function<bool(qint64)>& heldElsewhere)
{
    if (column != QLatin1String("Numero"))
        return data::fieldRefusal(column, cardRule(column), typed);
    const std::optional<qint64> n = isCardNumber(typed) ? cardNumberOf(typed) : std::nullopt;
    if (!n) {
        // An empty box is no number either: the card always has one.
        const QString refusal = data::fieldRefusal(column, cardRule(column), typed);
        return refusal.isEmpty() ? QStringLiteral("Il campo \"Numero\" accetta %1: la modifica non è stata salvata.")
                                       .arg(data::wholeNumberTakes(CardNumberDigits))
                                 : refusal;
    }
    if (heldElsewhere && heldElsewhere(*n))
        return heldRefusal(QStringLiteral("la scheda n° %1 è già nell'archivio").arg(*n));
    return {};
}

void tellCardRefusal(const QString& refusal) { msgBox(refusal, 48, QStringLiteral("Archivio dati")); }

bool storedCardHolds(qint64 n) { return storedCardHolds(n, {}); }

bool storedCardHolds(qint64 n, const std::set<qint64>& besidesRecords)
{
    try {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("SELECT rowid FROM \"Utente\" WHERE \"Numero\" = ?"), {n});
        cards.refresh();
        for (; !cards.eof(); cards.moveNext())
            if (!besidesRecords.count(cards.field(QStringLiteral("rowid")).toText().toLongLong()))
                return true;
        return false;
    } catch (const Failure&) {
        return false;
    }
}

namespace {

// The grids over the cards, each with the card table's write count it last showed.
struct CardGridView {
    QPointer<data::DataGrid> grid;
    quint64 shownWrites = 0;
};
std::vector<CardGridView>& cardGrids()
{
    static std::vector<CardGridView> grids;
    return grids;
}

// A grid in sight shows the cards as stored now: those another window made,
// deleted or corrected meanwhile. The user's own edits stay on their cards; a
// cell being typed, or held for a refused value, keeps the grid as it is until
// it is left.
void showStoredCards()
{
    auto& grids = cardGrids();
    std::erase_if(grids, [](const CardGridView& v) { return v.grid.isNull(); });
    const quint64 writes = data::writeCount(QStringLiteral("Dati"));
    for (CardGridView& v : grids) {
        data::DataGrid& g = *v.grid;
        if (v.shownWrites == writes || !g.form().loaded() || !g.isVisibleTo(g.form().client()) ||
            !g.form().visible())
            continue;
        if (g.editing() || g.holdsRefusedCell())
            continue;
        try {
            g.reload();
            v.shownWrites = writes;
        } catch (const Failure&) {
        }
    }
}

// The cards a grid gives another number to: their stored numbers are theirs no longer once it is saved.
std::set<qint64> renumberedOn(const data::DataGrid& grid)
{
    std::set<qint64> records;
    for (const data::DataGrid::PendingEdit& e : grid.pendingEdits())
        if (e.column == QLatin1String("Numero"))
            records.insert(e.record);
    return records;
}

} // namespace

void holdToCardRules(data::DataGrid& grid)
{
    data::DataGrid* g = &grid;
    grid.valueOf = [](const QString& column, const QString& typed) -> QVariant {
        if (column == QLatin1String("Numero"))
            if (const std::optional<qint64> n = cardNumberOf(typed))
                return qlonglong(*n);
        return typed;
    };
    // The card's own rule beyond its fields' limits: a number no other card holds.
    auto unique = [g](const QString& column, const QString& typed) -> QString {
        if (column != QLatin1String("Numero"))
            return {};
        QString refusal = cardRefusal(column, typed);
        if (!refusal.isEmpty())
            return refusal;
        const qint64 n = *cardNumberOf(typed);
        // The edited row shows the typed number already: another row showing it is another card,
        // stored or still pending. The grid shows the card table's columns in order, the card's own first.
        const int col = int(data::userCardColumns().indexOf(QStringLiteral("Numero")));
        int showing = 0;
        for (int r = 0; col >= 0 && r < g->rows(); ++r)
            if (cardNumberOf(g->cell(r, col)) == n)
                ++showing;
        if (showing > 1)
            return heldRefusal(QStringLiteral("un'altra riga della griglia ha già il n° %1").arg(n));
        // Every card stored now counts, the ones the grid does not show (filtered out, or made by
        // another window since it was shown) too; those it renumbers show their numbers on it.
        std::set<qint64> besides = renumberedOn(*g);
        besides.insert(g->judgedRecord());
        return cardRefusal(column, typed, [&besides](qint64 m) { return storedCardHolds(m, besides); });
    };
    data::holdToRecord(grid, cardRule, QStringLiteral("Archivio dati"), unique);
    // The card's picture stays out of the grid.
    grid.setColumns(cardGridColumns());
    // At the save the archive is asked again: another window may have given the number to a card
    // meanwhile. Nothing is written then, the edits stay on the grid to be put right, and the
    // command that saved stops there, the user told why.
    grid.onConfirming = [g] {
        const std::set<qint64> renumbered = renumberedOn(*g);
        for (const data::DataGrid::PendingEdit& e : g->pendingEdits()) {
            if (e.column != QLatin1String("Numero"))
                continue;
            const std::optional<qint64> n = cardNumberOf(e.value);
            if (n && storedCardHolds(*n, renumbered)) {
                tellCardRefusal(heldRefusal(QStringLiteral("la scheda n° %1 è già nell'archivio").arg(*n)));
                if (handlerDepth() > 0)
                    throw WindowKept{{}, g->form().name()};
                throw Failure("a card number another card holds");
            }
        }
    };
    // Whoever confirms it, the run follows its card at once: the window may start anew on it before
    // the event is over.
    grid.onConfirmed = [] { followRunsCard(); };
    cardGrids().push_back({g, data::writeCount(QStringLiteral("Dati"))});
}

QStringList cardGridColumns() { return data::userCardColumns() + QStringList{QStringLiteral("Settaggio")}; }

const std::vector<CardField>& cardFields()
{
    using S = SharedState;
    constexpr CardKind T = CardKind::Text, N = CardKind::Number;
    static const std::vector<CardField> fields = {
        {"Nome utente", &S::UserName, T},       {"Cognome", &S::Surname, T},
        {"Corpo", &S::BodyShare, T},            {"Mente", &S::MindShare, T},
        {"Anima", &S::SoulShare, T},            {"Riposo", &S::RestShare, T},
        {"Sesso", &S::Sex, T},                  {"Altezza", &S::Height, T},
        {"Corporatura", &S::Build, T},          {"Peso", &S::Weight, T},
        {"Peso ideale", &S::IdealWeight, N},    {"Bmi", &S::BmiShown, T},
        {"Vegetariano", &S::Vegetarian, T},     {"Allenamento", &S::Training, T},
        {"Sedute", &S::Sessions, T},            {"Cardiofitness", &S::TrainingPulse, N},
        {"Pulsazioni", &S::MaxPulse, N},        {"Nascita", &S::BirthDate, T},
        {"Stress", &S::StressScore, N},         {"Memoria", &S::MemoryScore, N},
        {"Crescita", &S::GrowthScore, N}};
    return fields;
}

QString storedText(const Variant& v) { return v.toText(); }

Variant fromStored(const Variant& stored, CardKind kind)
{
    if (stored.isEmpty())
        return {};
    QString t = stored.toText();
    if (kind == CardKind::Text)
        return t;
    // Stored as shown ("72,5"); a text the user put there in the grid stays a text.
    bool ok = false;
    const double d = QString(t).replace(',', '.').trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? Variant(d) : Variant(t);
}

namespace {

const CardField* field(const QString& column)
{
    for (const CardField& f : cardFields())
        if (f.column == column)
            return &f;
    return nullptr;
}

} // namespace

namespace {

const QString CardBase = QStringLiteral("Dati");
const QString CardTable = QStringLiteral("Utente");

// The card keeps the index as shown, a whole number: the run's own value
// stays when it is the one shown.
void takeBmiShown(const Variant& previousBmi)
{
    SharedState& s = state();
    const Variant bmi = fromStored(s.BmiShown.toText(), CardKind::Number);
    if (!bmi.isNumber())
        s.BmiValue = Variant();
    else if (previousBmi.isNumber() && std::floor(previousBmi.toNumber()) == bmi.toNumber())
        s.BmiValue = previousBmi;
    else
        s.BmiValue = bmi;
}

// What the run remembers of its card: each column as the archive held it.
std::map<QString, QString> storedValues(const data::RecordSource& source)
{
    std::map<QString, QString> values;
    for (const QString& c : data::userCardColumns())
        values[c] = source.field(c).toText();
    return values;
}

// What the run remembers of its card besides its record: the card's values
// as the run last read or wrote them, the card table's write count then, and
// a count of the changes of the run's card that the windows compare with.
struct RunCardMemory {
    std::map<QString, QString> stored;
    quint64 seenWrites = 0;
    quint64 changes = 0;
    quint64 turns = 0;
};
RunCardMemory& memory()
{
    static RunCardMemory m;
    return m;
}

std::vector<std::function<void()>>& cardViews()
{
    static std::vector<std::function<void()>> views;
    return views;
}

std::vector<std::function<void()>>& forgetters()
{
    static std::vector<std::function<void()>> forget;
    return forget;
}

// The run has turned to another card or to none: what the windows kept of the user before goes.
void turned()
{
    ++memory().turns;
    for (const auto& forget : forgetters())
        forget();
}

// The one place every road passes once its event is over: the run follows
// its card, every window that shows the run's card shows it again, and every
// grid of the cards in sight shows them as stored.
const bool settlesEveryEvent = [] {
    afterEveryEvent([] {
        followRunsCard();
        for (const auto& show : cardViews())
            show();
        showStoredCards();
    });
    return true;
}();

} // namespace

bool runHasCard() { return !state().RunCardRecord.isEmpty(); }

quint64 runsCardChanges() { return memory().changes; }

quint64 runsCardTurns() { return memory().turns; }

bool forgetsWithRunsCard(std::function<void()> forget)
{
    forgetters().push_back(std::move(forget));
    return true;
}

void showsRunsCard(std::function<void()> show) { cardViews().push_back(std::move(show)); }

bool gridEditsCard(const data::DataGrid& grid, const Variant& record)
{
    const bool ofCards = std::any_of(cardGrids().begin(), cardGrids().end(),
                                     [&grid](const CardGridView& v) { return v.grid.data() == &grid; });
    if (!ofCards || record.isEmpty())
        return false;
    const qint64 rowid = record.toText().toLongLong();
    for (const data::DataGrid::PendingEdit& e : grid.pendingEdits())
        if (e.record == rowid)
            return true;
    return false;
}

bool isRunsCard(const data::RecordSource& source)
{
    return runHasCard() && source.isOpen() && source.isTable() && !source.eof() && !source.bof() &&
           source.bookmark() == state().RunCardRecord;
}

bool standOnRunsCard(data::RecordSource& source)
{
    if (!runHasCard() || !source.isOpen())
        return false;
    source.setBookmark(state().RunCardRecord);
    return isRunsCard(source);
}

bool takeRunsCard(const data::RecordSource& source, CardTaken how)
{
    if (!source.isOpen() || !source.isTable() || source.eof() || source.bof())
        return false;
    SharedState& s = state();
    const Variant previousBmi = s.BmiValue;
    const Variant held = s.RunCardRecord;
    const bool sameCard = !held.isEmpty() && held == source.bookmark();
    const bool answersGoOn = held.isEmpty() && how == CardTaken::MadeOfTheRun;
    s.RunCardRecord = source.bookmark();
    memory().stored = storedValues(source);
    memory().seenWrites = data::writeCount(CardBase);
    ++memory().changes;
    s.CardNumber = source.field(QStringLiteral("Numero")).toText();
    s.CardNumberText = s.CardNumber;
    for (const CardField& f : cardFields())
        s.*(f.variable) = fromStored(source.field(f.column), f.kind);
    takeBmiShown(previousBmi);
    if (how == CardTaken::Emptied || (!sameCard && !answersGoOn))
        turned();
    return true;
}

bool takeRunsCard(const Variant& number)
{
    if (number.isEmpty())
        return false;
    try {
        data::RecordSource cards(CardBase);
        cards.setRecordSource(CardTable);
        cards.refresh();
        return cards.find(QStringLiteral("Numero"), number) && takeRunsCard(cards);
    } catch (const Failure&) {
        return false;
    }
}

void dropRunsCard()
{
    SharedState& s = state();
    s.RunCardRecord = Variant();
    memory().stored.clear();
    memory().seenWrites = data::writeCount(CardBase);
    ++memory().changes;
    s.CardNumber = Variant();
    s.CardNumberText = Variant();
    for (const CardField& f : cardFields())
        s.*(f.variable) = Variant();
    s.BmiValue = Variant();
    turned();
}

void retakeRunsCard()
{
    data::noteWritten(CardBase);
    if (runHasCard() && !takeRunsCard(state().CardNumber))
        dropRunsCard();
}

bool followRunsCard()
{
    SharedState& s = state();
    if (!runHasCard())
        return false;
    const quint64 writes = data::writeCount(CardBase);
    RunCardMemory& m = memory();
    if (writes == m.seenWrites && !m.stored.empty())
        return false;
    std::map<QString, QString> now;
    bool gone = false;
    try {
        data::RecordSource cards(CardBase);
        cards.setRecordSource(CardTable);
        cards.refresh();
        gone = !standOnRunsCard(cards);
        if (!gone)
            now = storedValues(cards);
    } catch (const Failure&) {
        return false; // the archive cannot be read now: the run keeps what it holds, and looks again later
    }
    if (gone) {
        dropRunsCard();
        return true;
    }
    const std::map<QString, QString> was = m.stored.empty() ? now : std::move(m.stored);
    m.stored = now;
    m.seenWrites = writes;
    bool changed = false;
    const QString number = now.at(QStringLiteral("Numero"));
    if (number != was.at(QStringLiteral("Numero"))) {
        s.CardNumber = number;
        s.CardNumberText = number;
        changed = true;
    }
    const Variant previousBmi = s.BmiValue;
    bool bmiTaken = false;
    for (const CardField& f : cardFields()) {
        const QString& is = now.at(f.column);
        if (is == was.at(f.column))
            continue;
        s.*(f.variable) = fromStored(is.isEmpty() ? Variant() : Variant(is), f.kind);
        bmiTaken = bmiTaken || f.variable == &SharedState::BmiShown;
        changed = true;
    }
    if (bmiTaken)
        takeBmiShown(previousBmi);
    if (changed)
        ++m.changes;
    return changed;
}

bool storeCardFields(const QStringList& columns)
{
    // What another window corrected in the card is not written over.
    followRunsCard();
    SharedState& s = state();
    if (!runHasCard())
        return true;
    QVariantMap values{{QStringLiteral("Data"), Variant(clock().today()).toText()}};
    for (const QString& c : columns)
        if (const CardField* f = field(c)) {
            const Variant& v = s.*(f->variable);
            values.insert(c, v.isEmpty() ? QVariant() : QVariant(storedText(v)));
        }
    try {
        data::RecordSource cards(CardBase);
        cards.setRecordSource(CardTable);
        cards.refresh();
        if (!standOnRunsCard(cards))
            return false;
        const bool current = data::writeCount(CardBase) == memory().seenWrites;
        cards.update(values);
        // The run wrote these itself: it remembers them as stored.
        for (auto it = values.begin(); it != values.end(); ++it)
            memory().stored[it.key()] = cards.field(it.key()).toText();
        if (current)
            memory().seenWrites = data::writeCount(CardBase);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

QVariantMap cardValuesOfTheRun()
{
    const SharedState& s = state();
    QVariantMap values;
    for (const CardField& f : cardFields()) {
        const Variant& v = s.*(f.variable);
        if (!v.isEmpty())
            values.insert(f.column, storedText(v));
    }
    return values;
}

} // namespace vt::app
