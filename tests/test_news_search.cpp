// The newspaper searches' pure parts: the accepted field names and the term
// looked for in the articles.
#include "newspaper/news_search.h"
#include <gtest/gtest.h>

using namespace vt::newspaper;

TEST(NewsSearch, FieldNamesAcceptedAndRefused)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"TITOLO", "Titolo"},   {"Titolo", "Titolo"},     {"e-mail", "Email"},       {"E-MAIL", "Email"},
        {"E-mail", "Email"},    {"email", "Email"},       {"NUMERO", "Numero"},      {"Attivato", "Attivato"},
        {"Collegamento", "Collegamento"}, {"TELEFONO", "Telefono"}, {"numero", std::nullopt},
        {"Titolo ", std::nullopt}, {"", std::nullopt},    {"Mail", std::nullopt},
    };
    for (const auto& [name, normal] : cases)
        EXPECT_EQ(checkSearchField(QString::fromUtf8(name)), normal) << name;
}

TEST(NewsSearch, TheTermInTitleTextDateOrCode)
{
    std::vector<ArticleStore> stores = {{"TimerA", 10, true, 0, 20, {13}}};
    QHash<QString, ArticleRecord> carried;
    auto add = [&](int n, const char* title, const char* text, const char* date, const char* code) {
        carried.insert(QString::number(n), {QString(), QString::fromUtf8(title), QString::fromUtf8(text),
                                            QString::fromLatin1(date), QString::fromLatin1(code), std::nullopt, false});
    };
    add(20, "Salute del mare", "Un testo", "01/02/2007", "500");
    add(15, "Altro", "La salute conta", "03/04/2008", "150");
    add(12, "Terzo", "Niente", "05/06/2007", "300");
    add(1, "Primo", "Salute", "07/08/2006", "50");
    const ArticleCollection a(stores, carried, std::nullopt);
    auto numbers = [&](const char* term) {
        QStringList out;
        for (const ArticleRecord* r : searchCollection(a, term))
            out << r->number;
        return out;
    };
    EXPECT_EQ(numbers("Salute"), QStringList({"20", "1"}));
    EXPECT_EQ(numbers("salute"), QStringList({"15"}));
    EXPECT_EQ(numbers("50"), QStringList({"20", "15", "1"}));
    EXPECT_EQ(numbers("/2007"), QStringList({"20", "12"}));
    EXPECT_TRUE(numbers("nessuno").isEmpty());
    EXPECT_TRUE(numbers("").isEmpty());
}
