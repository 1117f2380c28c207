// The archive's records without the window: field names, the field check and
// the search criterion, whose value is always bound.
#include "archive/archive_model.h"
#include <gtest/gtest.h>

using namespace vt::archive;

TEST(ArchiveModel, DisplayNamesMapToTheTablesFields)
{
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
    EXPECT_EQ(c->where, "\"Numero\" = ?");
    EXPECT_EQ(c->value.toDouble(), 3.0);
    EXPECT_EQ(searchCriterion("Prezzo", "5.05")->value.toDouble(), 5.05);
    for (const char* bad : {"5,05", "abc", "", "1 or 1=1"})
        EXPECT_FALSE(searchCriterion("Prezzo", bad)) << bad;
    c = searchCriterion("Titolo", "l''arte");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->value.toString(), "l'arte") << "a doubled apostrophe counts as one";
    EXPECT_FALSE(c->where.contains("arte"));
    EXPECT_EQ(searchCriterion("Titolo", "x' or '1'='1")->value.toString(), "x' or '1'='1");
    EXPECT_FALSE(searchCriterion("Prova", "x"));
}

TEST(ArchiveModel, CardNumbers)
{
    EXPECT_EQ(cardNumber(0), "0");
    EXPECT_EQ(cardNumber(15), "15");
    EXPECT_EQ(cardNumber(12.75), "12,75");
    EXPECT_EQ(readCardNumber("12,75"), 12.75);
    EXPECT_EQ(readCardNumber("1.234,5"), 1234.5);
    EXPECT_FALSE(readCardNumber("abc"));
    EXPECT_FALSE(readCardNumber(" "));
}
