// The newspaper's stores and categories as data: the range rule, the
// records of every store, the exact-text lookup, the number held twice, the
// category table and the rule of the built-in title lists.
#include "newspaper/article_store.h"
#include "newspaper/categories.h"
#include "newspaper/title_lists.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace vt::newspaper;

TEST(NewsStore, RangeRuleAtEveryBoundaryAndBetween)
{
    const std::pair<double, std::optional<int>> cases[] = {
        {1, 0},      {299, 0},     {299.5, 0},  {300, 1},     {599, 1},    {600, 2},    {899.9, 2},
        {900, 3},    {1200, 3},    {1200.5, 3}, {1201, 4},    {1400, 4},   {1401, 5},   {1600, 5},
        {1601, 6},   {1800, 6},    {1801, 7},   {2200, 7},    {2201, 8},   {2406, 8},   {2407, 9},
        {2721, 9},   {2722, 10},   {3033, 10},  {3034, 11},   {3343, 11},  {3343.5, 11}, {3344, 12},
        {3653, 12},  {99999, 12},  {0, std::nullopt}, {0.5, std::nullopt}, {-3, std::nullopt},
    };
    for (const auto& [n, store] : cases)
        EXPECT_EQ(storeFor(n), store) << n;
}

TEST(NewsStore, EveryStoreHoldsItsRangeInDescendingOrder)
{
    const ArticleCollection& a = ArticleCollection::builtIn();
    const std::pair<const char*, int> counts[] = {
        {"Timer23", 300}, {"Timer22", 300}, {"Timer21", 299}, {"Timer20", 300}, {"Timer18", 200},
        {"Timer11", 200}, {"Timer10", 199}, {"Timer8", 400},  {"Timer26", 206}, {"Timer27", 314},
        {"Timer28", 312}, {"Timer29", 310}, {"Timer30", 310},
    };
    ASSERT_EQ(a.stores().size(), std::size(counts));
    for (const auto& [timer, n] : counts) {
        const int s = a.storeOfTimer(timer);
        ASSERT_GE(s, 0) << timer;
        EXPECT_EQ(int(a.records(s).size()), n) << timer;
    }
    EXPECT_EQ(a.recordCount(), 3650);
    for (const char* none : {"666", "999", "1666", "1999", "2666"})
        EXPECT_EQ(a.find(none), nullptr) << none;
    // Strictly descending, but for the extra 2080 between 2089 and 2088.
    const auto& r8 = a.records(a.storeOfTimer("Timer8"));
    for (size_t i = 1; i < r8.size(); ++i) {
        if (r8[i].marksLink || r8[i - 1].marksLink)
            continue;
        EXPECT_GT(r8[i - 1].number.toInt(), r8[i].number.toInt());
    }
    const int s21 = a.storeOfTimer("Timer21");
    EXPECT_EQ(a.records(s21).front().number, "899");
    EXPECT_EQ(a.records(s21).back().number, "600");
}

TEST(NewsStore, LookupComparesTheExactText)
{
    const ArticleCollection& a = ArticleCollection::builtIn();
    const int s21 = a.storeOfTimer("Timer21");
    EXPECT_EQ(a.lookup(s21, "600").size(), 1u);
    for (const char* miss : {"0600", " 600", "600 ", "", "666", "600.0", "+600", "900"})
        EXPECT_TRUE(a.lookup(s21, miss).empty()) << miss;
    const int s23 = a.storeOfTimer("Timer23");
    ASSERT_EQ(a.lookup(s23, "0").size(), 1u);
    EXPECT_TRUE(a.lookup(s23, "0")[0]->title.isEmpty());
    EXPECT_FALSE(a.lookup(s23, "0")[0]->link);

    const auto twice = a.lookup(a.storeOfTimer("Timer8"), "2080");
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_TRUE(twice[0]->marksLink);
    EXPECT_FALSE(twice[1]->marksLink);
    for (const ArticleRecord* r : twice) {
        EXPECT_EQ(r->date, "12/12/2012");
        EXPECT_EQ(r->category, "300");
        EXPECT_EQ(r->link.value_or(""), "1888");
    }
}

TEST(NewsCategories, TheTableAndItsLookups)
{
    const CategoryTable& t = categories();
    ASSERT_EQ(t.rows.size(), 19u);
    EXPECT_EQ(t.byName("Varie e naturali")->code, "950");
    EXPECT_EQ(t.byName("Musica")->code, "550");
    EXPECT_EQ(t.byName("Contenuti programma")->code, "150");
    EXPECT_EQ(t.byName("musica"), nullptr);
    EXPECT_EQ(t.byCode("850")->name, "Selezione tervalda");
    EXPECT_TRUE(t.byCode("850")->icon.isEmpty());
    EXPECT_EQ(t.byCode("050"), nullptr);
    EXPECT_EQ(t.byCode(" 50"), nullptr);
    EXPECT_EQ(t.byCode("450")->count, "227");
    EXPECT_EQ(t.byCode("450")->items, 236);
    int inField = 0, inSelection = 0, icons = 0;
    for (const Category& c : t.rows) {
        inField += c.inCategoryField;
        inSelection += c.inSelectionList;
        icons += !c.icon.isEmpty();
    }
    EXPECT_EQ(inField, 17);
    EXPECT_EQ(inSelection, 18);
    EXPECT_EQ(icons, 16);
}

TEST(NewsCategories, BuiltInTitleListsFollowTheRule)
{
    // A small collection: three stores' worth of numbers with a few carried records.
    std::vector<ArticleStore> stores = {{"TimerA", 10, true, 1, 20, {}}, {"TimerB", 10, true, 3640, 3653, {}}};
    QHash<QString, ArticleRecord> carried;
    auto add = [&](int n, const char* title, const char* date, const char* code) {
        ArticleRecord r;
        r.title = QString::fromUtf8(title);
        r.date = QString::fromLatin1(date);
        r.category = QString::fromLatin1(code);
        carried.insert(QString::number(n), r);
    };
    add(5, "Palestra per la mente ", "02/01/2006", "900");
    add(7, "Terapia del cavolo", "01/03/2005", "900");
    add(9, "Un sorriso", "01/03/2007", "900");
    add(12, "Fuori lista", "05/05/2008", "900");
    add(3653, "Estetica platonica e pitagorica", "01/01/2018", "300");
    add(13, "Vecchia notizia", "01/01/2010", "50");
    const ArticleCollection a(stores, carried, std::nullopt);

    Category humour;
    humour.code = "900";
    humour.leftOut = {12};
    humour.added = {3653};
    EXPECT_EQ(builtInTitleList(humour, a, 12),
              QStringList({"3653  Estetica platonica e pitagorica", "9  Un sorriso", "5  Palestra per la mente",
                           "7  Terapia del cavolo"}));

    Category front;
    front.code = "50";
    front.leftOut = {13};
    const QStringList page = builtInTitleList(front, a, 12);
    EXPECT_EQ(page.size(), 12); // 3642 to 3653, whatever their code
    EXPECT_EQ(page.front(), "3653  Estetica platonica e pitagorica");
    EXPECT_FALSE(page.contains("13  Vecchia notizia"));
}

namespace {

// A lists file that keeps every stated fact: each list its count of lines,
// first, last and start numbers and quoted lines, every number a record.
QJsonObject goodLists()
{
    QJsonObject top;
    for (const TitleListFacts& f : titleListFacts()) {
        QJsonArray lines;
        for (int i = 1; i <= f.lines; ++i) {
            QString number = QString::number(3300 - i); // 2802 and up: every number has a record
            if (i == 1)
                number = f.first;
            else if (i == f.lines)
                number = f.last;
            else if (i == f.startLine)
                number = f.start;
            QString line = number + "  Titolo dell'articolo";
            for (const auto& [at, text] : f.quoted)
                if (at == i)
                    line = text;
            lines.append(line);
        }
        top.insert(f.procedure, lines);
    }
    return top;
}

QByteArray bytes(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

} // namespace

TEST(NewsTitleLists, AGoodFileIsTakenAndABrokenOneRefusedWithItsRule)
{
    const ArticleCollection& a = ArticleCollection::builtIn();
    const auto good = readTitleLists(bytes(goodLists()), titleListFacts(), a);
    ASSERT_TRUE(std::holds_alternative<TitleLists>(good)) << qPrintable(std::get<QString>(good));
    EXPECT_EQ(std::get<TitleLists>(good).at("Categnat").size(), 498);
    EXPECT_EQ(std::get<TitleLists>(good).at("Categnat").back(), "12  Pericolo effetto serra");

    auto change = [](const char* list, int line, const QString& text) {
        QJsonObject o = goodLists();
        QJsonArray l = o.value(list).toArray();
        if (line < 0)
            l.removeLast();
        else
            l[line] = text;
        o.insert(list, l);
        return bytes(o);
    };
    const std::pair<QByteArray, const char*> broken[] = {
        {"{ not json", "JSON"},
        {change("Categal", -1, ""), "339 righe invece di 340"},
        {change("Categmen", 3, "0042  Titolo dell'articolo"), "forma"},
        {change("Categmen", 3, "42 Titolo dell'articolo"), "forma"},
        {change("Categmen", 3, "666  Un articolo che non c'è"), "666, che non esiste"},
        {change("CateSel", 14, "3343  Un altro titolo qualsiasi"), "Analisi musicale platonica"},
        {change("Categsal", 21, "3000  Titolo dell'articolo"), "non è l'articolo 3295"},
        {change("Categtec", 0, "3000  Titolo dell'articolo"), "dall'articolo 3520"},
    };
    for (const auto& [file, rule] : broken) {
        const auto r = readTitleLists(file, titleListFacts(), a);
        ASSERT_TRUE(std::holds_alternative<QString>(r)) << rule;
        EXPECT_TRUE(std::get<QString>(r).contains(QString::fromUtf8(rule))) << qPrintable(std::get<QString>(r));
    }
    QJsonObject extra = goodLists();
    extra.insert("Categaltro", QJsonArray());
    EXPECT_TRUE(std::holds_alternative<QString>(readTitleLists(bytes(extra), titleListFacts(), a)));
}

TEST(NewsCategories, TheWorksOwnListsCarryTheQuotedTitles)
{
    // The titles the work quotes stand in the article store, and the list of
    // 900 ends with 47 and then 48, the oldest, whose dates are not known.
    const ArticleCollection& a = ArticleCollection::builtIn();
    const std::pair<const char*, const char*> quoted[] = {
        {"3642", "Frane nelle Filippine e incendi in California"},
        {"25", "Musica anche in agricoltura"},
        {"1311", "Un magnate del cavolo"},
        {"48", "Terapia del cavolo"},
        {"5", "Palestra per la mente"},
        {"12", "Pericolo effetto serra"},
    };
    for (const auto& [number, title] : quoted) {
        ASSERT_NE(a.find(number), nullptr) << number;
        // A title keeps the final blank its link tooltip was given with.
        EXPECT_EQ(a.find(number)->title.trimmed(), QString::fromUtf8(title)) << number;
    }
    const QStringList humour = builtInTitleList(*categories().byCode("900"), a, categories().newestOnFrontPage);
    ASSERT_GE(humour.size(), 3); // the articles whose code the work carries
    EXPECT_EQ(humour.front(), "1311  Un magnate del cavolo");
    EXPECT_EQ(humour[humour.size() - 2], "47  ");
    EXPECT_EQ(humour.back(), "48  Terapia del cavolo");
    const QStringList front = builtInTitleList(*categories().byCode("50"), a, categories().newestOnFrontPage);
    EXPECT_EQ(front.back(), "3642  Frane nelle Filippine e incendi in California");
    const QStringList music = builtInTitleList(*categories().byCode("550"), a, categories().newestOnFrontPage);
    EXPECT_EQ(music.back(), "25  Musica anche in agricoltura");
}
