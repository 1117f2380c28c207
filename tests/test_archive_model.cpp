// The archive's records without the window: field names, the field check and
// the search criterion, whose value is always bound.
#include "archive/archive_model.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace vt::archive;

TEST(ArchiveModel, DisplayNamesMapToTheTablesFields)
{
    // Several shown names share a field because the archives reuse one set of columns: Via,
    // Complesso and Regista are all Sottotitolo. An unknown name such as "Prova", or an empty one,
    // comes back unchanged, so refusing it is left to checkedFieldName().
    const std::pair<const char*, const char*> cases[] = {
        {"Nome", "Titolo"},         {"Cognome", "Autore"},   {"Via", "Sottotitolo"},       {"Complesso", "Sottotitolo"},
        {"Regista", "Sottotitolo"}, {"Cap", "Anno"},         {"Provincia", "Indirizzo"},   {"Telefono", "Editore"},
        {"Indirizzo Internet", "Commento"}, {"Luogo di nascita", "Data"}, {"Genere", "Data"}, {"Costi", "Prezzo"},
        {"Titolo", "Titolo"},       {"Prova", "Prova"},      {"", ""}};
    for (const auto& [shown, column] : cases)
        EXPECT_EQ(columnOfDisplayName(shown), column) << shown;
    // Every listed name of every archive reaches a field the check accepts.
    for (ArchiveKind k : {ArchiveKind::Agenda, ArchiveKind::Books, ArchiveKind::Discs, ArchiveKind::Videos})
        for (const QString& n : displayNames(k))
            EXPECT_TRUE(checkedFieldName(columnOfDisplayName(n).toUpper())) << n.toStdString();
}

TEST(ArchiveModel, FieldCheckTakesTableNamesAndTwoAliases)
{
    // The input must already be in capitals, hence toUpper() in the test above and the refusal of
    // "anno". The answer has the table's own spelling. ROWID is refused although SQLite would
    // accept it as a column.
    EXPECT_EQ(checkedFieldName("ANNO DI PUBBLICAZIONE"), "Anno");
    EXPECT_EQ(checkedFieldName("LUOGO DI NASCITA"), "Data");
    EXPECT_EQ(checkedFieldName("AGGIORNAMENTO"), "Aggiornamento");
    for (const char* bad : {"", "PROVA", "anno", "NUMERO; DROP TABLE TESTI", "ROWID"})
        EXPECT_FALSE(checkedFieldName(bad)) << bad;
}

TEST(ArchiveModel, SearchCriterionBindsTheValue)
{
    auto c = searchCriterion("Numero", "3");
    ASSERT_TRUE(c);
    // The condition holds a placeholder and the value travels apart from it.
    EXPECT_EQ(c->where, "\"Numero\" = ?");
    EXPECT_EQ(c->value.toDouble(), 3.0);
    EXPECT_EQ(searchCriterion("Prezzo", "5.05")->value.toDouble(), 5.05);
    // A number field takes a decimal point here, unlike the card's comma, and the whole text must
    // be a number: "1 or 1=1" fails despite its leading 1.
    for (const char* bad : {"5,05", "abc", "", "1 or 1=1"})
        EXPECT_FALSE(searchCriterion("Prezzo", bad)) << bad;
    c = searchCriterion("Titolo", "l''arte");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->value.toString(), "l'arte") << "a doubled apostrophe counts as one";
    EXPECT_FALSE(c->where.contains("arte"));
    // Lone apostrophes stay as typed. As the value is bound, the text is compared as a title and
    // cannot add a condition.
    EXPECT_EQ(searchCriterion("Titolo", "x' or '1'='1")->value.toString(), "x' or '1'='1");
    EXPECT_FALSE(searchCriterion("Prova", "x"));
}

TEST(ArchiveModel, CardNumbers)
{
    EXPECT_EQ(cardNumber(0), "0");
    EXPECT_EQ(cardNumber(15), "15");
    EXPECT_EQ(cardNumber(12.75), "12,75");
    EXPECT_EQ(readCardNumber("12,75"), 12.75);
    // On the card a point groups thousands and a comma starts the decimals, so "1.234,5" reads as
    // 1234.5.
    EXPECT_EQ(readCardNumber("1.234,5"), 1234.5);
    EXPECT_FALSE(readCardNumber("abc"));
    EXPECT_FALSE(readCardNumber(" "));
    // A stored value that is no number shows as what it is, never as a number to save.
    EXPECT_EQ(cardNumber(std::numeric_limits<double>::infinity()), "Inf");
    EXPECT_FALSE(readCardNumber(cardNumber(std::numeric_limits<double>::infinity())));
}

// A price keeps at most ten characters before its decimals, the sign
// included; Numero and Anno four.
TEST(ArchiveModel, NumbersFitTheirFields)
{
    struct Case {
        const char* column;
        double value;
        bool fits;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The limit counts characters, not size. 9999999999 has ten and fits, 1e10 has eleven. The
    // minus takes a place, so -999999999.5 fits with ten before its decimals and -1e9 does not.
    // Decimals are not counted, and infinity and NaN never fit.
    const Case cases[] = {
        {"Prezzo", 9999999999.0, true},  {"Prezzo", 9999999999.99, true}, {"Prezzo", 1e10, false},
        {"Prezzo", -999999999.5, true},  {"Prezzo", -1e9, false},         {"Prezzo", 0.333333333333, true},
        {"Prezzo", 9.9e307, false},      {"Prezzo", inf, false},          {"Prezzo", std::nan(""), false},
        {"Numero", 9999, true},          {"Numero", 10000, false},        {"Anno", 2024, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitsField(ArchiveKind::Books, c.column, c.value), c.fits) << c.column << " " << c.value;
}

TEST(ArchiveModel, QueryIsParsedNeverPasted)
{
    // The "Select * From" opening may be left out, as the second query shows, but if present it
    // must name the table passed in.
    auto q = parseArchiveQuery("Select * From Testi where [Numero] = 3", "Testi");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->where, "\"Numero\" = ?");
    EXPECT_EQ(q->value.toDouble(), 3.0);
    EXPECT_TRUE(q->order.isEmpty());
    q = parseArchiveQuery("[Paese] = 'Italia' order by [Titolo]", "Testi");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->value.toString(), "Italia");
    EXPECT_EQ(q->order, "\"Titolo\"");
    q = parseArchiveQuery("select * from testi where [prezzo] > 5.5", "Testi");
    ASSERT_TRUE(q) << "the words in lower case";
    // The column is rewritten in the table's spelling, "Prezzo" for the typed "prezzo".
    EXPECT_EQ(q->where, "\"Prezzo\" > ?");
    q = parseArchiveQuery("[Titolo] = 'l''arte'", "Testi");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->value.toString(), "l'arte");
    // One comparison with an optional order is all that is taken. A second condition, a second
    // statement, an order alone, an unknown column, another table or the operator <> gives no
    // query.
    for (const char* bad : {"[Prova] = 3", "1=1; drop table Testi", "[Numero] = 3; drop table Testi",
                            "order by [Titolo]", "[Titolo] = 'x' or '1'='1'", "Select * From Video where [Numero] = 1",
                            "[Numero] = 3 order by [Prova]", "[Numero] <> 3", ""})
        EXPECT_FALSE(parseArchiveQuery(bad, "Testi")) << bad;
}

TEST(ArchiveModel, PriceRoundingAndCurrency)
{
    // The decimals are cut off, not rounded: "12345678,999" stays 12345678. An empty price gives
    // no value instead of zero.
    EXPECT_EQ(wholePrice("12,75"), "12");
    EXPECT_EQ(wholePrice("3"), "3");
    EXPECT_EQ(wholePrice("12345678,999"), "12345678");
    EXPECT_FALSE(wholePrice(""));
    // One function converts both ways: 19362.7 divided by 1936.27 is 10, and 10 multiplied by it
    // is 19362.7. The small tolerance allows for binary fractions.
    EXPECT_NEAR(changedCurrency(19362.7, 1936.27), 10.0, 1e-9);
    EXPECT_NEAR(changedCurrency(10, 1936.27), 19362.7, 1e-9);
}
