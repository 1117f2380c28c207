/*
 * Holds the rules that let four kinds of archive share one set of twelve columns. Names shown to
 * the user are turned into column names, and typed searches into SQL text that contains just known
 * column names and a "?", with the typed value kept apart for binding. The field table in
 * archiveFields() is what the lookups and both search parsers check against, so a column missing
 * there cannot be searched. The remaining functions read, write and measure the numbers of a card.
 */
#include "archive_model.h"
#include "euro_numbers.h"
#include <QRegularExpression>
#include <cmath>

namespace vt::archive {

const std::vector<ArchiveField>& archiveFields()
{
    static const std::vector<ArchiveField> fields = {
        {"Numero", 9, true},     {"Titolo", 1, false},    {"Sottotitolo", 2, false},   {"Anno", 3, true},
        {"Paese", 4, false},     {"Autore", 5, false},    {"Indirizzo", 6, false},     {"Editore", 7, false},
        {"Commento", 8, false},  {"Data", 10, false},     {"Aggiornamento", 11, false}, {"Prezzo", 12, true},
    };
    return fields;
}

// The pointer leads into the static table and stays valid for the rest of the run; callers must
// not free it.
const ArchiveField* fieldByColumn(const QString& column)
{
    for (const ArchiveField& f : archiveFields())
        if (column == QLatin1String(f.column))
            return &f;
    return nullptr;
}

int fieldLimit(ArchiveKind k, const QString& column)
{
    static const std::vector<std::pair<QString, int>> limits = {
        {"Numero", 4},    {"Titolo", 60},   {"Sottotitolo", 90}, {"Anno", 4},  {"Paese", 90},
        {"Autore", 60},   {"Indirizzo", 90}, {"Editore", 60},    {"Commento", 200}, {"Data", 60},
        {"Prezzo", 10},
    };
    // The exceptions come before the general table, which would otherwise answer first with 90 for
    // Sottotitolo, 200 for Commento and 4 for Anno. Aggiornamento is not in the table and so gets
    // 0, no limit.
    if (k != ArchiveKind::Books && column == QLatin1String("Sottotitolo"))
        return 60;
    if (k == ArchiveKind::Agenda && column == QLatin1String("Commento"))
        return 60;
    if (isPostcode(k, column))
        return 10;
    for (const auto& [name, limit] : limits)
        if (column == name)
            return limit;
    return 0;
}

bool isPostcode(ArchiveKind k, const QString& column)
{
    return k == ArchiveKind::Agenda && column == QLatin1String("Anno");
}

QString archiveDatabase(ArchiveKind k)
{
    switch (k) {
    case ArchiveKind::Books: return QStringLiteral("Libri");
    case ArchiveKind::Videos: return QStringLiteral("Video");
    // Agenda and Discs share the file "Dischi"; archiveTable() tells them apart inside it.
    default: return QStringLiteral("Dischi");
    }
}

QString archiveTable(ArchiveKind k)
{
    switch (k) {
    case ArchiveKind::Agenda: return QStringLiteral("Agenda");
    case ArchiveKind::Books: return QStringLiteral("Testi");
    case ArchiveKind::Discs: return QStringLiteral("Dischi");
    default: return QStringLiteral("Video");
    }
}

std::optional<ArchiveKind> kindOfCaption(const QString& caption)
{
    if (caption == QLatin1String("Scheda"))
        return ArchiveKind::Agenda;
    if (caption == QLatin1String("Testo"))
        return ArchiveKind::Books;
    if (caption == QLatin1String("Disco"))
        return ArchiveKind::Discs;
    if (caption == QLatin1String("Video"))
        return ArchiveKind::Videos;
    return std::nullopt;
}

QStringList displayNames(ArchiveKind k)
{
    switch (k) {
    case ArchiveKind::Agenda:
        // Two of these names, "Indirizzo Internet" and "Commento", lead to the same column,
        // Commento.
        return {"Nome",     "Cognome",          "Via",                "Cap",          "Paese",   "Provincia", "Numero",
                "Costi",    "Telefono",         "Luogo di nascita",   "Indirizzo Internet", "Aggiornamento", "Commento"};
    case ArchiveKind::Books:
        return {"Titolo", "Sottotitolo", "Anno",    "Paese",     "Numero",        "Prezzo",
                "Autore", "Data",        "Editore", "Indirizzo", "Aggiornamento", "Commento"};
    case ArchiveKind::Discs:
        return {"Titolo", "Complesso", "Anno",    "Paese",     "Numero",        "Prezzo",
                "Autore", "Genere",    "Editore", "Indirizzo", "Aggiornamento", "Commento"};
    default:
        return {"Titolo", "Regista", "Anno",    "Paese",     "Numero",        "Prezzo",
                "Autore", "Genere",  "Editore", "Indirizzo", "Aggiornamento", "Commento"};
    }
}

QString columnOfDisplayName(const QString& name)
{
    static const std::vector<std::pair<QString, QString>> map = {
        {"Nome", "Titolo"},       {"Cognome", "Autore"},          {"Via", "Sottotitolo"},
        {"Complesso", "Sottotitolo"}, {"Regista", "Sottotitolo"}, {"Cap", "Anno"},
        {"Provincia", "Indirizzo"}, {"Telefono", "Editore"},      {"Indirizzo Internet", "Commento"},
        {"Luogo di nascita", "Data"}, {"Genere", "Data"},         {"Costi", "Prezzo"},
    };
    const QString n = name.trimmed();
    for (const auto& [shown, column] : map)
        if (n.compare(shown, Qt::CaseInsensitive) == 0)
            return column;
    // Comes back exactly as typed, blanks and case included, while fieldByColumn() wants the exact
    // spelling. checkedFieldName() supplies that from an upper-cased name: "ANNO" gives "Anno".
    return name;
}

std::optional<QString> checkedFieldName(const QString& upper)
{
    QString n = upper;
    if (n == QLatin1String("ANNO DI PUBBLICAZIONE"))
        n = QStringLiteral("ANNO");
    else if (n == QLatin1String("LUOGO DI NASCITA"))
        n = QStringLiteral("DATA");
    for (const ArchiveField& f : archiveFields())
        if (n == QString::fromLatin1(f.column).toUpper())
            return QString::fromLatin1(f.column);
    return std::nullopt;
}

std::optional<Criterion> searchCriterion(const QString& column, const QString& typed, bool postcode)
{
    const ArchiveField* f = fieldByColumn(column);
    if (!f)
        return std::nullopt;
    const QString quotedColumn = '"' + QString::fromLatin1(f->column) + '"';
    // Bound as text, not as a number, so "00184" keeps its leading zeros.
    if (postcode) {
        static const QRegularExpression digits(QStringLiteral("^\\s*\\d+\\s*$"));
        if (!digits.match(typed).hasMatch())
            return std::nullopt;
        return Criterion{quotedColumn + " = ?", typed.trimmed()};
    }
    if (f->numeric) {
        // The pattern admits a point only: " 12.50 " is bound as 12.5, "12,5" is refused.
        static const QRegularExpression number(QStringLiteral("^\\s*-?\\d+(\\.\\d+)?\\s*$"));
        if (!number.match(typed).hasMatch())
            return std::nullopt;
        return Criterion{quotedColumn + " = ?", typed.trimmed().toDouble()};
    }
    QString value = typed;
    value.replace(QLatin1String("''"), QLatin1String("'"));
    // An empty value is refused because instr() finds it in any text, which would select every
    // record with a non-null field.
    if (value.isEmpty())
        return std::nullopt;
    // With instr() a typed "%" or "_" is an ordinary character, which it would not be in a LIKE
    // pattern.
    return Criterion{"instr(lower(" + quotedColumn + "), lower(?)) > 0", value};
}

std::optional<ArchiveQuery> parseArchiveQuery(const QString& typed, const QString& table)
{
    // Groups: 1 table, 2 field, 3 operator, 4 number, 5 text, 6 sort field. For the table Testi,
    // "Select * From testi where [anno] < 1990 order by [titolo]" gives where "Anno" < ?, the
    // value 1990 and the order "Titolo", all in the spelling of the field table.
    static const QRegularExpression form(
        QStringLiteral("^\\s*(?:select\\s+\\*\\s+from\\s+(\\w+)\\s+where\\s+)?"
                       "\\[([^\\]]+)\\]\\s*([<=>])\\s*"
                       "(?:(-?\\d+(?:\\.\\d+)?)|'((?:[^']|'')*)')"
                       "(?:\\s+order\\s+by\\s+\\[([^\\]]+)\\])?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(typed);
    if (!m.hasMatch())
        return std::nullopt;
    if (m.capturedLength(1) && m.captured(1).compare(table, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    auto field = [](const QString& name) -> const ArchiveField* {
        for (const ArchiveField& f : archiveFields())
            if (name.trimmed().compare(QLatin1String(f.column), Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    };
    const ArchiveField* f = field(m.captured(2));
    if (!f)
        return std::nullopt;
    ArchiveQuery q;
    const QString column = '"' + QString::fromLatin1(f->column) + '"';
    q.where = column + ' ' + m.captured(3) + " ?";
    // A matched number is never empty, so the length of group 4 tells which form was typed;
    // [Paese] = '' takes the other branch with an empty text.
    if (m.capturedLength(4)) {
        q.value = m.captured(4).toDouble();
    } else {
        QString v = m.captured(5);
        v.replace(QLatin1String("''"), QLatin1String("'"));
        q.value = v;
    }
    if (m.capturedLength(6)) {
        const ArchiveField* o = field(m.captured(6));
        // An unknown sort field refuses the whole query instead of dropping the order.
        if (!o)
            return std::nullopt;
        q.order = '"' + QString::fromLatin1(o->column) + '"';
    }
    return q;
}

std::optional<QString> wholePrice(const QString& text)
{
    const std::optional<double> v = readCardNumber(text);
    if (!v)
        return std::nullopt;
    // "1.234,56" is read as 1234.56 and becomes "1234"; floor goes downwards below zero too, so
    // -2.5 becomes -3.
    return cardNumber(std::floor(*v));
}

// The size of the price alone picks the direction, and exactly 1000 is still multiplied. At
// 1936.27, 2000 becomes about 1.03 and 1000 becomes 1936270.
double changedCurrency(double price, double rate) { return price > 1000 ? price / rate : price * rate; }

QString cardNumber(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    // Below 1e15 a double holds each whole number exactly, so the cast loses nothing; 12.0 is
    // written "12" without decimals.
    if (std::floor(v) == v && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(v));
    return euro::write(v);
}

std::optional<double> readCardNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Full stops count as thousands marks, so "12.50" is read as 1250.
    t.remove('.');
    return euro::regional(t);
}

bool fitsField(ArchiveKind k, const QString& column, double v)
{
    if (!std::isfinite(v))
        return false;
    const int limit = fieldLimit(k, column);
    if (limit <= 0)
        return true;
    const double whole = std::fabs(std::trunc(v));
    // Keeps the cast below within the range of long long.
    if (whole >= 1e18)
        return false;
    // With a limit of 10, -123456789.99 fits (nine digits and the sign), -1234567890 does not.
    // Decimals are not counted.
    return QString::number(static_cast<long long>(whole)).size() + (v < 0 ? 1 : 0) <= limit;
}

} // namespace vt::archive
