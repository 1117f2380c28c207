#include "card_query.h"
#include <QRegularExpression>

namespace vt::sections::cards {

namespace {

QString quoted(const QString& column)
{
    QString c = column;
    c.replace('"', QLatin1String("\"\""));
    return '"' + c + '"';
}

// The column a typed name stands for (case does not matter), or empty.
QString column(const QString& typed, const QStringList& columns)
{
    QString name = typed.trimmed();
    if (name.startsWith('[') && name.endsWith(']'))
        name = name.mid(1, name.size() - 2).trimmed();
    for (const QString& c : columns)
        if (c.compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return {};
}

// A typed number, Italian comma or point.
std::optional<double> number(const QString& v)
{
    QString t = v.trimmed();
    t.replace(',', '.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

} // namespace

QString allCards() { return QStringLiteral("SELECT * FROM \"Utente\" ORDER BY \"Numero\""); }

QString cardsNumbered() { return QStringLiteral("SELECT * FROM \"Utente\" WHERE \"Numero\" = ? ORDER BY \"Numero\""); }

std::optional<Query> parseCondition(const QString& typed, const QStringList& columns)
{
    // field, operator, value, then an optional order: "[Peso] = 60 order by [Altezza] desc".
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*(\[[^\]]+\]|[^\s=<>!\[\]]+)\s*(<>|!=|<=|>=|=|<|>|\blike\b)\s*(.*?)\s*)"
                       R"((?:\border\s+by\s+(\[[^\]]+\]|[^\s\[\]]+)(?:\s+(asc|desc))?\s*)?\.?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(typed);
    if (!m.hasMatch())
        return std::nullopt;
    Query q;
    q.field = column(m.captured(1), columns);
    q.op = m.captured(2).toLower();
    if (q.op == QLatin1String("!="))
        q.op = QStringLiteral("<>");
    q.value = m.captured(3).trimmed();
    if (q.value.size() >= 2 && (q.value.startsWith('\'') || q.value.startsWith('"')) && q.value.endsWith(q.value[0]))
        q.value = q.value.mid(1, q.value.size() - 2);
    if (q.field.isEmpty() || q.value.isEmpty())
        return std::nullopt;
    if (!m.captured(4).isEmpty()) {
        q.orderBy = column(m.captured(4), columns);
        if (q.orderBy.isEmpty())
            return std::nullopt;
        q.descending = m.captured(5).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
    }
    // Numbers compare as numbers, whichever decimal sign the card holds; other values as text.
    const std::optional<double> n = q.op == QLatin1String("like") ? std::nullopt : number(q.value);
    const QString left = n ? QStringLiteral("CAST(REPLACE(%1, ',', '.') AS REAL)").arg(quoted(q.field)) : quoted(q.field);
    const QString op = q.op == QLatin1String("like") ? QStringLiteral("LIKE") : q.op;
    q.params = {n ? QVariant(*n) : QVariant(q.value)};
    q.statement = QStringLiteral("SELECT * FROM \"Utente\" WHERE %1 %2 ? ORDER BY %3")
                      .arg(left, op, q.orderBy.isEmpty() ? QStringLiteral("\"Numero\"")
                                                         : quoted(q.orderBy) + (q.descending ? " DESC" : ""));
    return q;
}

} // namespace vt::sections::cards
