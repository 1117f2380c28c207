// What the newspaper carries of its articles, store by store, and the
// supplied article file: the files it refuses, by rule, and the one it takes.
#include "newspaper/article_store.h"
#include "newspaper/categories.h"
#include "kit.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <map>

using namespace vt::newspaper;

namespace {

const ArticleCollection& A() { return ArticleCollection::builtIn(); }

struct StoreFacts {
    const char* timer;
    int records;
    std::map<QString, int> codes; // empty where the work gives only counts
    int links;
    std::vector<std::pair<const char*, const char*>> dates;    // number, date
    std::vector<std::pair<const char*, const char*>> titles;   // number, title
    std::vector<std::pair<const char*, const char*>> linkRows; // number, link
};

// Records, categories counted record by record against the store's table,
// the records with a link, and the quoted values.
void checkStore(const StoreFacts& f)
{
    SCOPED_TRACE(f.timer);
    const int s = A().storeOfTimer(f.timer);
    ASSERT_GE(s, 0);
    const auto& records = A().records(s);
    EXPECT_EQ(int(records.size()), f.records);
    std::map<QString, int> perCode;
    int links = 0;
    for (const ArticleRecord& r : records) {
        if (!r.category.isEmpty())
            ++perCode[r.category];
        links += r.link.has_value();
    }
    if (!f.codes.empty())
        EXPECT_EQ(perCode, f.codes);
    else
        EXPECT_TRUE(perCode.empty());
    EXPECT_EQ(links, f.links);
    const auto one = [&](const char* n) -> const ArticleRecord* {
        const auto found = A().lookup(s, QString::fromUtf8(n));
        EXPECT_EQ(found.size(), 1u) << n;
        return found.empty() ? nullptr : found.front();
    };
    for (const auto& [n, date] : f.dates)
        if (const ArticleRecord* r = one(n))
            EXPECT_EQ(r->date, QString::fromUtf8(date)) << n;
    for (const auto& [n, title] : f.titles)
        if (const ArticleRecord* r = one(n))
            EXPECT_EQ(r->title, QString::fromUtf8(title)) << n;
    for (const auto& [n, link] : f.linkRows)
        if (const ArticleRecord* r = one(n))
            EXPECT_EQ(r->link.value_or("none"), QString::fromUtf8(link)) << n;
}

} // namespace

TEST(NewsArticles, Articles0To299)
{
    checkStore({"Timer23", 300,
                {{"100", 18}, {"200", 6}, {"250", 12}, {"300", 10}, {"333", 24}, {"400", 35}, {"450", 13},
                 {"500", 26}, {"550", 8}, {"600", 23}, {"650", 14}, {"700", 32}, {"750", 28}, {"800", 26},
                 {"900", 8}, {"950", 16}},
                0,
                {{"299", "05/12/2006"}, {"205", "16/08/2008"}, {"6", "10/08/2005"}, {"20", "10/08/2005"},
                 {"1", "06/10/2007"}, {"145", "03/07/2008"}, {"35", "09/06/2007"}, {"62", "03/01/2006"},
                 {"63", "22/12/2005"}, {"240", "08/09/2006"}},
                {{"299", "Tunnel di vita ed allucinazioni"}, {"274", "Tiranni da perdonare "},
                 {"186", "Ambiente e variazioni climatiche "}, {"1", "Aspartame pericoloso ?"},
                 {"13", "In vinum rubrum salubritas  (vino rosso salubre)"}},
                {}});
    const ArticleRecord* zero = A().find("0");
    ASSERT_TRUE(zero);
    EXPECT_TRUE(zero->title.isEmpty() && zero->text.isEmpty() && zero->date.isEmpty() && zero->category.isEmpty());
    EXPECT_FALSE(zero->link);
    EXPECT_EQ(A().find("299")->category, "333");
}

TEST(NewsArticles, Articles300To599)
{
    checkStore({"Timer22", 300,
                {{"50", 1},   {"100", 14}, {"200", 7},  {"250", 5},  {"300", 4},  {"333", 19},
                 {"400", 34}, {"450", 17}, {"500", 24}, {"550", 5},  {"600", 30}, {"650", 23},
                 {"700", 32}, {"750", 40}, {"800", 6},  {"900", 5},  {"950", 34}},
                3,
                {{"445", "01/07/2012"}, {"447", "28/06/2006"}, {"329", "04/01/2008"}, {"328", "23/01/2007"},
                 {"584", "20/05/2008"}, {"599", "23/01/2008"}, {"300", "11/12/2006"}, {"564", "03/12/2007"}},
                {{"553", "Origini di anima e psicologia "}, {"313", "Pirati in giacca e cravatta"},
                 {"459", "L'acqua che c'é e non c'é"}},
                {{"564", "1111"}, {"445", "1313"}, {"444", "209"}, {"443", "none"}}});
    const ArticleRecord* r445 = A().find("445");
    EXPECT_EQ(r445->category, "950");
    EXPECT_EQ(r445->title, "Difendersi da un sole caldissimo");
    EXPECT_EQ(A().find("313")->category, "50");
}

TEST(NewsArticles, Articles600To899)
{
    // Only counts are given for the categories here: nothing is carried per record.
    checkStore({"Timer21", 299, {}, 6,
                {{"600", "24/01/2008"}, {"899", "12/02/2009"}, {"665", "16/04/2008"}, {"667", "17/04/2008"}},
                {{"600", "Antiossidanti anti Alzheimer"}, {"743", "Sonno vitale"}},
                {{"741", "745"}, {"745", "748"}, {"748", "741"}, {"774", "1367"}, {"795", "521"}, {"893", "620"}}});
    QString n = "741";
    for (int i = 0; i < 3; ++i)
        n = *A().find(n)->link;
    EXPECT_EQ(n, "741");
}

TEST(NewsArticles, Articles900To1200)
{
    checkStore({"Timer20", 300,
                {{"100", 33}, {"200", 4},  {"250", 30}, {"300", 7},  {"333", 1},  {"400", 29}, {"450", 22}, {"500", 30},
                 {"550", 10}, {"600", 34}, {"650", 29}, {"700", 9},  {"750", 18}, {"800", 2},  {"900", 7},  {"950", 35}},
                6,
                {{"900", "13/02/2009"}, {"913", "28/02/2009"}, {"914", "18/03/2009"}, {"915", "03/03/2009"},
                 {"998", "16/06/2009"}, {"1000", "17/06/2009"}, {"1200", "17/02/2010"}},
                {{"1200", "Equilibrio idrogeologico precario"}},
                {{"1026", "1396"}, {"1028", "1345"}, {"1045", "1706"}, {"1111", "748"}, {"1156", "1026"},
                 {"1160", "1321"}, {"1159", "none"}}});
    EXPECT_EQ(A().find("1200")->category, "700");
    EXPECT_EQ(A().find("900")->category, "100");
    EXPECT_EQ(A().find("1017")->category, "333");
}

TEST(NewsArticles, Articles1201To1400)
{
    checkStore({"Timer18", 200,
                {{"100", 22}, {"200", 2}, {"250", 18}, {"300", 6},  {"400", 17}, {"450", 16}, {"500", 19}, {"550", 6},
                 {"600", 25}, {"650", 21}, {"700", 8}, {"750", 9},  {"800", 3},  {"900", 3},  {"950", 25}},
                16,
                {{"1201", "18/02/2010"}, {"1238", "01/04/2010"}, {"1239", "07/04/2010"}, {"1311", "01/07/2010"},
                 {"1400", "20/10/2010"}},
                {{"1399", "Temperature del corpo e ritmi circadiani"}},
                {{"1400", "1160"}, {"1212", "1704"}, {"1300", "1026"}, {"1399", "none"}, {"1311", "none"}}});
    EXPECT_EQ(A().find("1311")->category, "900");
    EXPECT_EQ(A().find("1201")->category, "650");
    // 1300 leads to 1026, to 1396 and back.
    EXPECT_EQ(*A().find(*A().find(*A().find("1300")->link)->link)->link, "1300");
}

TEST(NewsArticles, Articles1401To1600)
{
    checkStore({"Timer11", 200,
                {{"100", 18}, {"200", 1},  {"250", 20}, {"300", 8}, {"400", 20}, {"450", 13}, {"500", 23},
                 {"550", 7},  {"600", 28}, {"650", 21}, {"700", 6}, {"750", 1},  {"800", 8},  {"950", 26}},
                185,
                {{"1401", "21/10/2010"}, {"1414", "05/11/2010"}, {"1415", "07/11/2010"}, {"1457", "24/12/2010"},
                 {"1458", "27/12/2010"}, {"1562", "23/04/2011"}, {"1563", "26/04/2011"}, {"1600", "08/06/2011"}},
                {{"1600", "Speranze di cura per il melanoma"},
                 {"1401", "Omega-3 inutili contro depressione post-partum "},
                 {"1504", "Infinite discussioni sull'utilità dello stretching "}},
                {{"1600", "1510"}, {"1530", "182"}, {"1531", "39"}, {"1572", "1420"}, {"1420", "none"},
                 {"1401", "none"}, {"1411", "none"}, {"1409", "971"}}});
    EXPECT_EQ(A().find("1504")->category, "200");
    EXPECT_EQ(A().find("1418")->category, "750");
    EXPECT_EQ(A().find("1600")->category, "500");
    // Every link names a lower number.
    for (const ArticleRecord& r : A().records(A().storeOfTimer("Timer11")))
        if (r.link)
            EXPECT_LT(r.link->toInt(), r.number.toInt()) << r.number.toStdString();
}

TEST(NewsArticles, Articles1601To1800)
{
    checkStore({"Timer10", 199,
                {{"100", 19}, {"200", 2},  {"250", 24}, {"300", 9}, {"400", 20}, {"450", 15}, {"500", 21},
                 {"550", 7},  {"600", 24}, {"650", 23}, {"700", 8}, {"800", 4},  {"950", 23}},
                199,
                {{"1601", "09/06/2011"}, {"1657", "13/08/2011"}, {"1658", "16/08/2011"}, {"1665", "24/08/2011"},
                 {"1667", "25/08/2011"}, {"1766", "18/12/2011"}, {"1777", "30/12/2011"}, {"1778", "01/01/2012"},
                 {"1800", "25/01/2012"}},
                {{"1765", "Spenta a freddo.. la centrale di Fukushima "}, {"1657", "Computer e tervaldo"},
                 {"1700", "Conseguenze sulla salute dell'effetto serra "}},
                {{"1800", "1444"}, {"1700", "1685"}, {"1798", "900"}, {"1764", "36"}, {"1654", "1651"},
                 {"1704", "1212"}, {"1601", "425"}}});
    EXPECT_EQ(A().find("1666"), nullptr);
    EXPECT_EQ(A().find("1601")->category, "450");
}

TEST(NewsArticles, EveryLinkLeadsToARecordAndEveryDateIsReal)
{
    const ArticleCollection& a = A();
    for (int s = 0; s < int(a.stores().size()); ++s) {
        const StoreChecks& k = a.stores()[size_t(s)].checks;
        for (const ArticleRecord& r : a.records(s)) {
            if (r.link)
                EXPECT_NE(a.find(*r.link), nullptr) << r.number.toStdString() << " -> " << r.link->toStdString();
            if (!r.date.isEmpty()) {
                const QDate d = QDate::fromString(r.date, "dd/MM/yyyy");
                ASSERT_TRUE(d.isValid()) << r.number.toStdString();
                if (!k.datesFrom.isEmpty()) {
                    EXPECT_GE(d, QDate::fromString(k.datesFrom, "dd/MM/yyyy")) << r.number.toStdString();
                    EXPECT_LE(d, QDate::fromString(k.datesTo, "dd/MM/yyyy")) << r.number.toStdString();
                }
            }
            if (!r.category.isEmpty())
                EXPECT_TRUE(categories().byCode(r.category)) << r.number.toStdString();
            if (k.finalBlanks && !r.title.isEmpty())
                EXPECT_EQ(r.title.endsWith(' '), k.finalBlanks->contains(r.number)) << r.number.toStdString();
        }
    }
}

// ---- The supplied article file ------------------------------------------

namespace {

QString textOf(const QString& begins, int length)
{
    QString t = begins;
    while (t.size() < length - 1)
        t += QStringLiteral(" parole");
    t.truncate(length - 1);
    return t + '.';
}

QJsonObject entry(const char* n, const QString& title, const QString& text)
{
    return {{"Numero", n}, {"Titolo", title}, {"Articolo", text}};
}

// A few articles of several stores: a quoted one, one whose date and
// category the file gives, the number held twice and one with its link.
QJsonArray goodFile()
{
    QJsonArray a;
    a.append(entry("299", "Tunnel di vita ed allucinazioni",
                   textOf("La scienza pare stia indagando su quel fenomeno che molte persone di", 964)));
    QJsonObject e700 = entry("700", "Un articolo di prova", textOf("Un testo di prova", 800));
    e700["Data"] = "05/05/2008";
    e700["Categoria"] = "950";
    a.append(e700);
    a.append(entry("2080", "L'articolo tenuto due volte", textOf("Due volte", 900)));
    QJsonObject e1700 = entry("1700", "Conseguenze sulla salute dell'effetto serra ",
                              textOf("Le temperature anomale registrate in alcune zone del globo con dati che", 950));
    e1700["Data"] = "03/10/2011";
    e1700["Categoria"] = "500";
    e1700["Collegamento"] = "1685";
    a.append(e1700);
    return a;
}

QByteArray bytes(const QJsonArray& a) { return QJsonDocument(a).toJson(); }

// The good file with one field of one entry changed.
QJsonArray with(int at, const char* field, const QJsonValue& value)
{
    QJsonArray a = goodFile();
    QJsonObject o = a[at].toObject();
    o[field] = value;
    a[at] = o;
    return a;
}

} // namespace

TEST(NewsArticleFile, AGoodFileFillsTitlesAndTexts)
{
    const auto read = readArticles(bytes(goodFile()), A());
    ASSERT_TRUE(std::holds_alternative<ArticleCollection>(read)) << std::get<QString>(read).toStdString();
    const ArticleCollection& m = std::get<ArticleCollection>(read);
    EXPECT_EQ(m.recordCount(), A().recordCount());
    const ArticleRecord* r299 = m.find("299");
    EXPECT_EQ(r299->title, "Tunnel di vita ed allucinazioni");
    EXPECT_EQ(r299->text.size(), 964);
    EXPECT_EQ(r299->date, "05/12/2006");
    EXPECT_EQ(r299->category, "333");
    const ArticleRecord* r700 = m.find("700");
    EXPECT_EQ(r700->date, "05/05/2008");
    EXPECT_EQ(r700->category, "950");
    EXPECT_FALSE(r700->link);
    EXPECT_EQ(m.find("1700")->link.value_or(""), "1685");
    // One entry fills both records of the number held twice.
    const auto twice = m.lookup(m.storeOfTimer("Timer8"), "2080");
    ASSERT_EQ(twice.size(), 2u);
    for (const ArticleRecord* r : twice) {
        EXPECT_EQ(r->title, "L'articolo tenuto due volte");
        EXPECT_EQ(r->date, "12/12/2012");
    }
    EXPECT_TRUE(twice[0]->marksLink);
    // What the file does not name keeps what the work carries.
    EXPECT_EQ(m.find("1600")->title, "Speranze di cura per il melanoma");
    EXPECT_TRUE(m.find("1599")->title.isEmpty());
    EXPECT_TRUE(A().find("299")->text.isEmpty());
}

TEST(NewsArticleFile, BrokenFilesAreRefusedByRule)
{
    QJsonArray sevenOf200;
    for (int n = 801; n <= 807; ++n) {
        QJsonObject o = entry("0", "Un articolo di prova", textOf("Un testo", 800));
        o["Numero"] = QString::number(n);
        o["Categoria"] = "200";
        sevenOf200.append(o);
    }
    QJsonArray sameDate = with(1, "Data", "05/05/2008");
    {
        QJsonObject o = entry("701", "Un altro articolo", textOf("Un testo", 800));
        o["Data"] = "05/05/2008";
        sameDate.append(o);
    }
    QJsonArray twice = goodFile();
    twice.append(goodFile()[1]);
    QJsonArray unknown = goodFile();
    unknown.append(entry("999", "Un articolo di prova", textOf("Un testo", 950)));
    QJsonArray noBlank = goodFile();
    noBlank.append(entry("1659", "Un titolo senza spazio", textOf("Un testo", 950)));
    QJsonArray shortText = goodFile();
    shortText.append(entry("1592", "Contaminazione di alimenti in Germania",
                           textOf("Alcuni paesi stanno procedendo a ritirare le scorte di alimenti vegetali sospettati", 1000)));
    QJsonArray zero = goodFile();
    zero.append(entry("0", "Un titolo", ""));
    QJsonArray noText = goodFile();
    noText.append(QJsonObject{{"Numero", "701"}, {"Titolo", "Un titolo di prova"}});

    const std::pair<QByteArray, const char*> cases[] = {
        {"[{\"Numero\": \"1\",", "non è un JSON valido"},
        {"{\"Numero\": \"1\"}", "non è un elenco di articoli"},
        {bytes(unknown), "l'articolo 999 non esiste"},
        {bytes(twice), "l'articolo 700 compare due volte"},
        {bytes(with(1, "Numero", "0700")), "non è scritto in cifre semplici"},
        {bytes(with(1, "Numero", 700)), "non ha un Numero scritto come testo"},
        {bytes(with(1, "Autore", "Nessuno")), "campo sconosciuto Autore"},
        {bytes(noText), "non ha Titolo e Articolo"},
        {bytes(with(1, "Data", "31/02/2008")), "la data \"31/02/2008\" dell'articolo 700 non è una data valida"},
        {bytes(with(1, "Data", "5/5/2008")), "non è una data valida"},
        {bytes(with(1, "Data", "05/05/2010")), "non è tra il 24/01/2008 e il 12/02/2009"},
        {bytes(with(1, "Categoria", "150")), "la categoria \"150\" dell'articolo 700"},
        {bytes(with(1, "Categoria", "123")), "la categoria \"123\" dell'articolo 700"},
        {bytes(with(3, "Collegamento", "999")), "il collegamento \"999\" dell'articolo 1700"},
        {bytes(with(1, "Collegamento", "600")), "l'articolo 700 non ha collegamento"},
        {bytes(with(0, "Titolo", "Tunnel di vita\ned allucinazioni")), "il titolo dell'articolo 299 va a capo"},
        {bytes(with(1, "Articolo", textOf("Un testo\tcon tabulazione", 800))), "contiene una tabulazione"},
        {bytes(with(1, "Titolo", QString("Un articolo ") + QChar(0x0100))), "fuori dalla codifica Windows-1252"},
        {bytes(with(1, "Titolo", " Un articolo di prova")), "comincia con uno spazio"},
        {bytes(with(1, "Titolo", "Breve")), "ha 5 caratteri, non da 12 a 54"},
        {bytes(with(1, "Articolo", textOf("Un testo", 2001))), "ha 2001 caratteri, non da 564 a 1007"},
        {bytes(with(0, "Titolo", "Tunnel di vita e allucinazioni")), "non è \"Tunnel di vita ed allucinazioni\""},
        {bytes(with(3, "Data", "04/10/2011")), "l'articolo 1700 ha la data 04/10/2011 invece di 03/10/2011"},
        {bytes(with(3, "Categoria", "600")), "l'articolo 1700 ha la categoria 600 invece di 500"},
        {bytes(with(3, "Collegamento", "1684")), "l'articolo 1700 ha il collegamento 1684 invece di 1685"},
        {bytes(with(0, "Articolo", textOf("La scienza non", 964))), "il testo dell'articolo 299 non comincia con"},
        {bytes(shortText), "il testo dell'articolo 1592 deve avere 1007 caratteri"},
        {bytes(noBlank), "il titolo dell'articolo 1659 deve finire con uno spazio"},
        {bytes(with(3, "Titolo", "Conseguenze sulla salute dell'effetto serra  ")), "più di uno spazio"},
        {bytes(zero), "l'articolo 0 deve avere tutti i campi vuoti"},
        {bytes(sevenOf200), "hanno più di 6 articoli della categoria 200"},
        {bytes(sameDate), "gli articoli 701 e 700 hanno la stessa data 05/05/2008"},
    };
    for (const auto& [file, rule] : cases) {
        const auto read = readArticles(file, A());
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << rule;
        EXPECT_TRUE(std::get<QString>(read).contains(QString::fromUtf8(rule)))
            << rule << " / " << std::get<QString>(read).toStdString();
    }
}

using NewsArticleFileFound = vt::test::VitaloraTest;

TEST_F(NewsArticleFileFound, TheSettingOrTheDataFolderGivesTheFile)
{
    // No file: the built-in data serve, with nothing to tell.
    forgetSuppliedArticles();
    EXPECT_FALSE(suppliedArticles().merged);
    EXPECT_TRUE(suppliedArticles().refusal.isEmpty());
    EXPECT_EQ(&ArticleCollection::current(), &A());

    // A broken file in the data folder: refused, with its name and the rule.
    const QString inData = vt::files().dataFolder() + "/articoli.json";
    {
        QFile f(inData);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes(with(3, "Data", "04/10/2011")));
    }
    forgetSuppliedArticles();
    EXPECT_FALSE(suppliedArticles().merged);
    EXPECT_EQ(&ArticleCollection::current(), &A());
    const QString box = suppliedArticles().refusalMessage();
    EXPECT_TRUE(box.contains(inData)) << box.toStdString();
    EXPECT_TRUE(box.contains("l'articolo 1700 ha la data 04/10/2011 invece di 03/10/2011")) << box.toStdString();
    EXPECT_FALSE(suppliedArticles().refusalShown);

    // The setting names a good file elsewhere: it fills the collection.
    const QString elsewhere = vt::files().dataFolder() + "/altrove.json";
    {
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes(goodFile()));
    }
    settings_->values["newspaper/articles"] = elsewhere;
    forgetSuppliedArticles();
    EXPECT_TRUE(suppliedArticles().refusal.isEmpty());
    EXPECT_EQ(ArticleCollection::current().find("700")->title, "Un articolo di prova");
    forgetSuppliedArticles();
}
