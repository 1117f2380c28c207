#pragma once
// The search condition the user types over the user cards ("[Peso] = 60
// order by [Altezza]"): a field of the card, an operator from a fixed list,
// a value and an optional order, turned into a statement whose only value
// from the user is a bound parameter. Field names are checked against the
// card's columns, never pasted as typed.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace vt::sections::cards {

struct Query {
    QString field, op, value, orderBy;
    bool descending = false;
    // The statement on the card table, its "?" bound to `params`.
    QString statement;
    QVariantList params;
};

// The query for a condition over the given columns; none when the text is
// not such a condition.
std::optional<Query> parseCondition(const QString& typed, const QStringList& columns);

// The statement of every card in number order, and of the card(s) with one number.
QString allCards();
QString cardsNumbered();

} // namespace vt::sections::cards
