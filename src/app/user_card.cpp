#include "user_card.h"
#include "platform/data.h"
#include "platform/services.h"
#include <cmath>

namespace vt::app {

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

bool storeCardFields(const QStringList& columns)
{
    const SharedState& s = state();
    // Before a name is given the run has no card of its own.
    auto named = [](const Variant& v) {
        const QString t = v.toText();
        return !(t.isEmpty() || t == QLatin1String("?") || t == QLatin1String(" ") || t == QLatin1String("Esempio"));
    };
    if (s.CardNumber.isEmpty() || !(named(s.UserName) || named(s.Surname)))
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

void takeCard(const data::RecordSource& source)
{
    SharedState& s = state();
    const Variant previousBmi = s.BmiValue;
    for (const CardField& f : cardFields())
        s.*(f.variable) = fromStored(source.field(f.column), f.kind);
    // The card keeps the index as shown, a whole number: the run's own value
    // stays when it is the one shown.
    const QString shown = s.BmiShown.toText();
    const Variant bmi = fromStored(shown, CardKind::Number);
    if (!bmi.isNumber())
        s.BmiValue = Variant();
    else if (previousBmi.isNumber() && std::floor(previousBmi.toNumber()) == bmi.toNumber())
        s.BmiValue = previousBmi;
    else
        s.BmiValue = bmi;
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
