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

// The whole-collection search finds a term exactly where a plain look at each
// field does, whichever of its letters it scans for: a rare one at the start,
// the middle or the end, one only common letters, a term at a field's edges,
// overlapping its own start, or longer than the field.
TEST(NewsSearch, TheCollectionSearchFindsWhatEachFieldHolds)
{
    std::vector<ArticleStore> stores = {{"TimerA", 10, true, 0, 40, {}}};
    const char* texts[] = {"Il mare di Zanzibar", "Zanzibar", "zanzibar", "ZZanzibar", "Zanzibarr", "mmmmm",
                           "mm mm", "e a e a", "Santa Santo", "Sant", "", "pmq", "Qualcosa di raro: pmq.",
                           "l'acqua è vita", "è", "Perché sì"};
    QHash<QString, ArticleRecord> carried;
    int n = 1;
    for (const char* t : texts) {
        const QString s = QString::fromUtf8(t);
        carried.insert(QString::number(n), {QString(), s, QStringLiteral("testo ") + s, "01/02/2007", "50", std::nullopt, false});
        ++n;
    }
    const ArticleCollection a(stores, carried, std::nullopt);
    const char* terms[] = {"Zanzibar", "zanzibar", "bar", "Z", "ZZ", "mmm", "m m", "e a", "Santo", "Santa Santo",
                           "pmq", "raro: pmq.", "è", "sì", "acqua è", "Perché sì!", "/2007", "testo Il"};
    for (const char* t : terms) {
        const QString term = QString::fromUtf8(t);
        QStringList found, expected;
        for (const ArticleRecord* r : searchCollection(a, term))
            found << r->number;
        for (int i = 40; i >= 1; --i)
            if (const ArticleRecord* r = a.find(QString::number(i)); r && recordHolds(*r, term))
                expected << r->number;
        EXPECT_EQ(found, expected) << t;
        if (term == "Zanzibar")
            EXPECT_EQ(found, QStringList({"5", "4", "2", "1"}));
    }
}
