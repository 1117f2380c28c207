// The search condition over the user cards: a card field, an operator from a
// fixed list and a value that only ever reaches the statement as a bound
// parameter; anything else is refused.
#include "sections/card_query.h"
#include <gtest/gtest.h>

using namespace vt::sections::cards;

namespace {
const QStringList Columns = {"Numero", "Nome utente", "Cognome", "Peso", "Altezza"};
}

TEST(CardQuery, ConditionsBecomeBoundStatements)
{
    const struct {
        const char* typed;
        const char *field, *op, *order;
        QVariant param;
        const char* statement;
    } cases[] = {
        {"[Peso] = 60 order by [Altezza].", "Peso", "=", "Altezza", 60.0,
         "SELECT * FROM \"Utente\" WHERE CAST(REPLACE(\"Peso\", ',', '.') AS REAL) = ? ORDER BY \"Altezza\""},
        {"peso >= 70,5", "Peso", ">=", "", 70.5,
         "SELECT * FROM \"Utente\" WHERE CAST(REPLACE(\"Peso\", ',', '.') AS REAL) >= ? ORDER BY \"Numero\""},
        {"[Nome utente] = 'Anna'", "Nome utente", "=", "", QString("Anna"),
         "SELECT * FROM \"Utente\" WHERE \"Nome utente\" = ? ORDER BY \"Numero\""},
        {"Cognome like Ros% order by Peso desc", "Cognome", "like", "Peso", QString("Ros%"),
         "SELECT * FROM \"Utente\" WHERE \"Cognome\" LIKE ? ORDER BY \"Peso\" DESC"},
        {"[Cognome] != x' OR '1'='1", "Cognome", "<>", "", QString("x' OR '1'='1"),
         "SELECT * FROM \"Utente\" WHERE \"Cognome\" <> ? ORDER BY \"Numero\""},
    };
    for (const auto& c : cases) {
        const auto q = parseCondition(c.typed, Columns);
        ASSERT_TRUE(q) << c.typed;
        EXPECT_EQ(q->field, c.field);
        EXPECT_EQ(q->op, c.op);
        EXPECT_EQ(q->orderBy, c.order);
        EXPECT_EQ(q->statement, c.statement) << c.typed;
        ASSERT_EQ(q->params.size(), 1);
        EXPECT_EQ(q->params[0], c.param) << c.typed;
    }
}

TEST(CardQuery, AnythingButAConditionOnACardFieldIsRefused)
{
    for (const char* typed : {"", "Rossi", "[Password] = 1", "Peso 60", "Peso =", "= 60", "[Peso] = 60 order by Nulla",
                              "Peso = 1; DROP TABLE Utente order by [Peso\"]", "[Peso\"; DROP TABLE x; --] = 1"})
        EXPECT_FALSE(parseCondition(typed, Columns)) << typed;
}
