#include "user_card.h"
#include "platform/data.h"
#include "platform/services.h"
#include "platform/values.h"
#include <cmath>
#include <map>
#include <memory>

namespace vt::app {

namespace {

// Every confirm of the grid carries its corrections of the run's card into the run.
void followRunsCard(data::DataGrid& grid);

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

bool storedCardHolds(qint64 n)
{
    try {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("SELECT \"Numero\" FROM \"Utente\" WHERE \"Numero\" = ?"), {n});
        cards.refresh();
        return !cards.eof();
    } catch (const Failure&) {
        return false;
    }
}

void holdToCardRules(data::DataGrid& grid, std::function<Variant()> filterNumber)
{
    data::DataGrid* g = &grid;
    grid.valueOf = [](const QString& column, const QString& typed) -> QVariant {
        if (column == QLatin1String("Numero"))
            if (const std::optional<qint64> n = cardNumberOf(typed))
                return qlonglong(*n);
        return typed;
    };
    // The card's own rule beyond its fields' limits: a number no other card holds.
    auto unique = [g, filterNumber](const QString& column, const QString& typed) -> QString {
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
        // Cards the grid does not show hold numbers too.
        auto heldElsewhere = [&](qint64 m) {
            const Variant filter = filterNumber ? filterNumber() : Variant();
            return !filter.isEmpty() && cardNumberOf(filter) != m && storedCardHolds(m);
        };
        return cardRefusal(column, typed, heldElsewhere);
    };
    data::holdToRecord(grid, cardRule, QStringLiteral("Archivio dati"), unique);
    // The card's picture stays out of the grid, and whoever confirms it, the run follows its card.
    grid.setColumns(cardGridColumns());
    followRunsCard(grid);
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

// Before a name is given the run has no card of its own.
bool runHasCard()
{
    const SharedState& s = state();
    auto named = [](const Variant& v) {
        const QString t = v.toText();
        return !(t.isEmpty() || t == QLatin1String("?") || t == QLatin1String(" ") || t == QLatin1String("Esempio"));
    };
    return !s.CardNumber.isEmpty() && (named(s.UserName) || named(s.Surname));
}

} // namespace

bool storeCardFields(const QStringList& columns)
{
    const SharedState& s = state();
    if (!runHasCard())
        return true;
    QVariantMap values{{QStringLiteral("Data"), Variant(clock().today()).toText()}};
    for (const QString& c : columns)
        if (const CardField* f = field(c)) {
            const Variant& v = s.*(f->variable);
            values.insert(c, v.isEmpty() ? QVariant() : QVariant(storedText(v)));
        }
    try {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        if (!cards.find(QStringLiteral("Numero"), s.CardNumber))
            return false;
        cards.update(values);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

namespace {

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

// A card as the archive holds it now: its record's mark (empty when there
// is no such card or the archive cannot be read), its number and its fields.
struct StoredCard {
    Variant mark, number;
    std::map<QString, Variant> fields;
};

template <class StandOnIt>
StoredCard readStoredCard(StandOnIt standOnIt)
{
    StoredCard card;
    try {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        if (!standOnIt(cards) || cards.eof() || cards.bof())
            return card;
        card.mark = cards.bookmark();
        card.number = cards.field(QStringLiteral("Numero"));
        for (const CardField& f : cardFields())
            card.fields[f.column] = cards.field(f.column);
    } catch (const Failure&) {
        card = {};
    }
    return card;
}

StoredCard storedCardOfTheRun()
{
    const Variant number = state().CardNumber;
    if (number.isEmpty())
        return {};
    return readStoredCard([&](data::RecordSource& cards) { return cards.find(QStringLiteral("Numero"), number); });
}

// What a confirm changed in the run's card reaches the run: the card's
// number, and the fields the grid corrected. A value the run holds and has
// not stored (a birth date typed in the biorhythm) stays when the grid left
// its field alone.
void takeCorrections(const StoredCard& before)
{
    if (before.mark.isEmpty())
        return;
    const StoredCard after = readStoredCard([&](data::RecordSource& cards) {
        cards.setBookmark(before.mark);
        return cards.bookmark() == before.mark;
    });
    if (after.mark.isEmpty())
        return;
    SharedState& s = state();
    const bool ownCard = runHasCard();
    const QString number = after.number.toText();
    if (number != s.CardNumber.toText()) {
        s.CardNumber = number;
        s.CardNumberText = number;
    }
    if (!ownCard)
        return;
    const Variant previousBmi = s.BmiValue;
    bool bmiTaken = false;
    for (const CardField& f : cardFields()) {
        const Variant& was = before.fields.at(f.column);
        const Variant& is = after.fields.at(f.column);
        if (was.isEmpty() == is.isEmpty() && was.toText() == is.toText())
            continue;
        s.*(f.variable) = fromStored(is, f.kind);
        bmiTaken = bmiTaken || f.variable == &SharedState::BmiShown;
    }
    if (bmiTaken)
        takeBmiShown(previousBmi);
}

void followRunsCard(data::DataGrid& grid)
{
    auto before = std::make_shared<StoredCard>();
    grid.onConfirming = [before] { *before = storedCardOfTheRun(); };
    grid.onConfirmed = [before] {
        // The windows opened next (the biorhythm's birth date) take the card as corrected.
        takeCorrections(*before);
        *before = {};
    };
}

} // namespace

void takeCard(const data::RecordSource& source)
{
    SharedState& s = state();
    const Variant previousBmi = s.BmiValue;
    for (const CardField& f : cardFields())
        s.*(f.variable) = fromStored(source.field(f.column), f.kind);
    takeBmiShown(previousBmi);
}


bool rereadCardOfTheRun()
{
    if (!runHasCard())
        return false;
    try {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        if (!cards.find(QStringLiteral("Numero"), state().CardNumber))
            return false;
        takeCard(cards);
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
