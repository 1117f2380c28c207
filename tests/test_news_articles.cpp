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
    std::optional<std::map<QString, int>> codes; // where every record's code is carried
    std::optional<int> links;                    // where every link is carried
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
    if (f.codes)
        EXPECT_EQ(perCode, *f.codes);
    if (f.links)
        EXPECT_EQ(links, *f.links);
    const auto one = [&](const char* n) -> const ArticleRecord* {
        const auto found = A().lookup(s, QString::fromUtf8(n));
        EXPECT_EQ(found.size(), QLatin1String(n) == QLatin1String("2080") ? 2u : 1u) << n; // the number held twice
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
                std::map<QString, int>{{"100", 18}, {"200", 6}, {"250", 12}, {"300", 10}, {"333", 24}, {"400", 35}, {"450", 13},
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
                std::map<QString, int>{{"50", 1},   {"100", 14}, {"200", 7},  {"250", 5},  {"300", 4},  {"333", 19},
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
    checkStore({"Timer21", 299, std::map<QString, int>{}, 6,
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
                std::map<QString, int>{{"100", 33}, {"200", 4},  {"250", 30}, {"300", 7},  {"333", 1},  {"400", 29}, {"450", 22}, {"500", 30},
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
                std::map<QString, int>{{"100", 22}, {"200", 2}, {"250", 18}, {"300", 6},  {"400", 17}, {"450", 16}, {"500", 19}, {"550", 6},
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
                std::map<QString, int>{{"100", 18}, {"200", 1},  {"250", 20}, {"300", 8}, {"400", 20}, {"450", 13}, {"500", 23},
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
                std::map<QString, int>{{"100", 19}, {"200", 2},  {"250", 24}, {"300", 9}, {"400", 20}, {"450", 15}, {"500", 21},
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

TEST(NewsArticles, Articles1801To2200)
{
    // Counts per code only: the reference rows and the named records carry theirs.
    checkStore({"Timer8", 400, std::nullopt, std::nullopt,
                {{"1801", "26/01/2012"}, {"1998", "11/09/2012"}, {"2000", "12/09/2012"}, {"2080", "12/12/2012"},
                 {"2185", "15/04/2013"}, {"2186", "15/04/2013"}, {"2195", "26/04/2013"}, {"2196", "26/04/2013"},
                 {"2197", "29/04/2013"}, {"2200", "03/05/2013"}},
                {{"2200", "Riunione ambientalisti truccati per rappresentare api"},
                 {"2158", "Un pontefice gesuita latinoamericano"},
                 {"1889", "Effetti positivi della curcumina del curry per la salute "},
                 {"2193", "Impegno globale per eradicare la malaria "}},
                {{"2200", "1858"}, {"2158", "2132"}, {"1855", "39"}, {"1833", "1743"}, {"1942", "1743"},
                 {"2197", "2194"}, {"2053", "2050"}, {"1900", "1160"}}});
    EXPECT_EQ(A().find("2158")->category, "333");
    EXPECT_EQ(A().find("1843")->category, "333");
    EXPECT_EQ(A().find("2200")->category, "450");
    EXPECT_EQ(A().find("1999"), nullptr);
    // The four newest keep their own codes, whichever title list names them.
    const std::pair<const char*, const char*> newest[] = {{"2197", "500"}, {"2198", "600"}, {"2199", "750"}, {"2200", "450"}};
    for (const auto& [n, code] : newest)
        EXPECT_EQ(A().find(n)->category, code) << n;
    // The two records of 2080: the extra one between 2089 and 2088 marks the link.
    const auto& r = A().records(A().storeOfTimer("Timer8"));
    const auto at = std::find_if(r.begin(), r.end(), [](const ArticleRecord& x) { return x.marksLink; });
    ASSERT_NE(at, r.end());
    EXPECT_EQ(at->number, "2080");
    EXPECT_EQ((at - 1)->number, "2089");
    EXPECT_EQ((at + 1)->number, "2088");
    EXPECT_EQ(at->title, "Concetto ed idea platonica");
}

TEST(NewsArticles, Articles2201To2406)
{
    checkStore({"Timer26", 206,
                std::map<QString, int>{{"100", 21}, {"200", 5},  {"250", 21}, {"300", 3},  {"400", 19},
                                       {"450", 16}, {"500", 19}, {"550", 3},  {"600", 32}, {"650", 21},
                                       {"700", 12}, {"750", 1},  {"800", 3},  {"950", 30}},
                206,
                {{"2201", "05/05/2013"}, {"2206", "10/05/2013"}, {"2222", "29/05/2013"}, {"2329", "01/10/2013"},
                 {"2330", "01/10/2013"}, {"2331", "03/10/2013"}, {"2406", "01/01/2014"}},
                {{"2384", "Pregevoli caratteristiche dell'alluminio "}},
                {{"2406", "1900"}, {"2201", "516"}, {"2222", "2080"}, {"2206", "2112"}, {"2403", "2401"}}});
    EXPECT_EQ(A().find("2406")->category, "300");
    EXPECT_EQ(A().find("2201")->category, "750");
}

TEST(NewsArticles, Articles2407To2721)
{
    checkStore({"Timer27", 314, std::nullopt, 314,
                {{"2407", "02/01/2014"}, {"2665", "28/10/2014"}, {"2667", "29/10/2014"}, {"2721", "01/01/2015"}},
                {{"2720", "Un caso controllato di Ebola in Scozia"}},
                {{"2721", "1160"}, {"2407", "613"}, {"2665", "2661"}, {"2667", "1633"}, {"2707", "2706"},
                 {"2496", "2484"}, {"2711", "2484"}}});
    EXPECT_EQ(A().find("2666"), nullptr);
    EXPECT_EQ(A().find("2721")->category, "300");
    EXPECT_EQ(A().find("2667")->category, "250");
    std::map<QString, int> perCode;
    for (const ArticleRecord& r : A().records(A().storeOfTimer("Timer27")))
        ++perCode[r.category];
    EXPECT_EQ(perCode["600"], 46);
    EXPECT_EQ(perCode["950"], 45);
    EXPECT_EQ(perCode["300"], 1);
}

TEST(NewsArticles, Articles2722To3033)
{
    checkStore({"Timer28", 312, std::nullopt, std::nullopt,
                {{"2722", "02/01/2015"}, {"2803", "07/04/2015"}, {"2819", "26/04/2015"}, {"2959", "04/10/2015"},
                 {"3033", "01/01/2016"}},
                {{"3033", "Acustica numerica pitagorica"}, {"2847", "Gran caldo in India e alluvioni in America "},
                 {"3000", "Scritto platonico con termini pitagorici"}},
                {{"2847", "2847"}, {"2849", "2847"}, {"2850", "2847"}, {"2840", "2819"}, {"3027", "3026"},
                 {"2920", "188"}, {"3033", "1567"}}});
    EXPECT_EQ(A().find("3000")->category, "300");
}

TEST(NewsArticles, Articles3034To3343)
{
    checkStore({"Timer29", 310, std::nullopt, std::nullopt,
                {{"3034", "02/01/2016"}, {"3123", "17/04/2016"}, {"3278", "16/10/2016"}, {"3343", "01/01/2017"}},
                {{"3343", "Analisi musicale platonica "}, {"3257", "Modernità della filosofia platonico-pitagorica "},
                 {"3303", "Record di caldo per il 2016 da surriscaldamento"},
                 {"3055", "Correre in ambienti naturali o su tapis roulant"}},
                {{"3343", "1704"}, {"3309", "8"}, {"3318", "3308"}, {"3284", "3262"}, {"3295", "3262"},
                 {"3224", "3138"}, {"3034", "2484"}}});
    // The start articles of the category selection carry their categories.
    const std::pair<const char*, const char*> starts[] = {
        {"3295", "100"}, {"3055", "200"}, {"3287", "250"}, {"3257", "300"}, {"3299", "400"},
        {"3297", "450"}, {"3305", "500"}, {"3303", "600"}, {"3304", "650"}, {"3280", "700"},
        {"3306", "750"}, {"3147", "800"}, {"3302", "950"}, {"3343", "550"}, {"3334", "50"},
    };
    for (const auto& [n, code] : starts)
        EXPECT_EQ(A().find(n)->category, code) << n;
}

TEST(NewsArticles, Articles3344To3653)
{
    checkStore({"Timer30", 310, std::nullopt, std::nullopt,
                {{"3344", "02/01/2017"}, {"3599", "26/10/2017"}, {"3652", "30/12/2017"}, {"3653", "01/01/2018"}},
                {{"3653", "Estetica platonica e pitagorica"}, {"3599", "Bandire le armi nucleari"}},
                {{"3653", "1573"}, {"3344", "586"}, {"3652", "2484"}, {"3455", "553"}}});
    const ArticleRecord* newest = A().find("3653");
    EXPECT_EQ(newest->category, "300");
    EXPECT_EQ(A().find("3455")->category, "750");
}

TEST(NewsArticles, EveryDateRisesWithTheNumberWhereARuleGivesIt)
{
    // From 900 on every date is carried: strictly rising but for the stated
    // exceptions (914, and the days shared by two numbers).
    const ArticleCollection& a = A();
    QDate last;
    QString lastNumber;
    int dated = 0;
    for (int n = 900; n <= 3653; ++n) {
        const ArticleRecord* r = a.find(QString::number(n));
        if (!r || n == 914)
            continue;
        const QDate d = QDate::fromString(r->date, "dd/MM/yyyy");
        ASSERT_TRUE(d.isValid()) << n;
        ++dated;
        const bool shared = n == 2186 || n == 2196 || n == 2330;
        if (last.isValid())
            EXPECT_TRUE(shared ? d == last : d > last) << n << " after " << lastNumber.toStdString();
        last = d;
        lastNumber = QString::number(n);
    }
    EXPECT_EQ(dated, 3653 - 900 + 1 - 4 - 1); // 999, 1666, 1999, 2666 have none; 914 stands out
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

TEST(NewsArticles, EveryTitleTheWindowsQuoteIsCarried)
{
    // The articles the windows quote by number and title ("Vedi anche n°N ->
    // title"): each shows its title and a title search finds it, also where
    // no article file is supplied. A stored title keeps a final blank where
    // its store's checks name it; the quotation drops it.
    const std::pair<int, const char*> quoted[] = {
        {62, "Musica stimolante"}, {72, "Alchimia della felicità"}, {90, "Centenari a migliaia"},
        {95, "Pregare per i fanatici"}, {129, "Camminare sempre"}, {138, "Longevi si nasce e si diventa"},
        {171, "Artisti si nasce"}, {178, "Mente sempre pronta a tutte le età"},
        {188, "La carne non può essere un alimento salutista"}, {196, "Mondo spietato senza sentimenti"},
        {221, "Giovani anziani sportivi"}, {228, "Frutta per tutto l'organismo"}, {237, "Bambini obesi e diete"},
        {273, "Allenare la mente spegnendo la TV"}, {286, "Musica salutare abbassando il volume"},
        {292, "Prevenzione primaria dai tumori"}, {299, "Tunnel di vita ed allucinazioni"},
        {316, "Allenamento con pesi leggeri"}, {358, "Allenare bene il cervello e per sempre"},
        {368, "Musica, ritmi e calcoli"}, {375, "Test genetici e nutrigenomica"}, {425, "Un bel sonno ristoratore"},
        {426, "Antiche e nuove problematiche"}, {444, "Pane salutare integrale o raffinato"},
        {509, "Acqua e vegetali sorgenti di vita"}, {515, "Sport da copertina e protocolli sportivi"},
        {539, "Vuv Zidarav animo nobile"}, {540, "La terra può sicuramente guarire"},
        {581, "Ciclo di vita dei prodotti"}, {588, "L'estetica di Dovurarur Ivuri"}, {589, "Test di allenamento"},
        {593, "Un modello diverso di Universo"}, {595, "Significato del logo con il prisma"},
        {605, "Orologio biologico e ritmi circadiani"}, {631, "Buone vitamine, ma solo quelle di frutta e verdura"},
        {632, "Colazione integrale dietetica"}, {634, "Cervello radiografato e filmato"}, {638, "Cervello musicale"},
        {673, "L'equilibrato ciclo dell'azoto"}, {694, "Allenamento della mente come atleti"},
        {704, "La serotonina agisce sull'impulsività e sulla fame"}, {706, "Connessioni nervose decisive"},
        {713, "Fitness genetico"}, {724, "Esercizio fisico come stile di vita"},
        {726, "Meditazione sotto grandi alberi"}, {736, "L'anima immortale di Platone"},
        {739, "Riscaldamento per prevenire gli infortuni"}, {741, "L'infinito e gli insiemi di Georg Cantor"},
        {743, "Sonno vitale"}, {745, "L'anima o lo spirito intelligente di Anassagora"},
        {748, "Le idee di Aristocle nella caverna di Platone"}, {758, "Un conteggio da elefante"},
        {774, "Centenari giapponesi da record"}, {781, "Esercizio fisico per il cuore e per la mente"},
        {790, "Immagini religiose per diminuire il dolore"}, {805, "Individui obesi spesso anche affamati"},
        {808, "Mangiare lentamente per non ingrassare"}, {848, "Ma quali diritti universali del cavolo ?"},
        {857, "Alimentazione mattutina o serale"}, {858, "Semplici e melodiosi canti di Natale"},
        {893, "Invecchiamento da stress"}, {919, "Allenamento fisico a tutte le età"},
        {942, "Celebrazioni per il compositore Händel"}, {974, "Riparazioni effettuate al telescopio Hubble"},
        {982, "Zuppa di vegetali dietetica"}, {1000, "L'amore platonico risibile ma vero"},
        {1006, "Musica terapeutica antica"}, {1026, "Zarovevo e il desiderio di sapere"},
        {1028, "L'archetipo platonico"}, {1101, "Orologio biologico e stagioni"}, {1111, "La saggezza platonica"},
        {1114, "Quoziente di intelligenza testato"}, {1116, "Nel ventre della madre i bimbi imitano il linguaggio"},
        {1134, "Memoria collegata al sonno"}, {1140, "La serenità platonica"},
        {1147, "Esercizio benefico anche con pochi risultati"}, {1156, "Numeri e geometrie nell'antichità"},
        {1157, "Aromi dei cibi e sensazione di pienezza"}, {1159, "Musicoterapia per i ronzii"},
        {1212, "La musica platonica"}, {1220, "Dieta ed allenamento cominciando da giovani"},
        {1231, "Allenare il riposo e cambi di stagione"}, {1238, "Poco cioccolato protettivo per il cuore"},
        {1248, "Un discorso flautato platonico"}, {1256, "Abitudini salutiste che allungano la vita"},
        {1269, "Noci e mandorle per contenere il colesterolo"}, {1274, "Parmenide di Elea e Platone"},
        {1292, "Obesità causata da problematiche domestiche"}, {1300, "Musica, Zarovevo e l'Universo"},
        {1307, "L'insegnamento platonico"}, {1321, "Musica ed educazione platonica"},
        {1328, "L'origine del cosmo platonica"}, {1333, "Archimede e la quadratura della parabola"},
        {1345, "Conoscibilità dell'essere e linguaggio platonico"},
        {1389, "Rizomi di zenzero triturati dopo l'allenamento"}, {1396, "La musica pitagorica e Ruzadova Rozazu"},
        {1399, "Temperature del corpo e ritmi circadiani"}, {1411, "Esercizio fisico contro depressione ed ansia"},
        {1415, "Vuv Nicolaevic Zidarav e la non violenza"}, {1428, "Strumenti musicali pitagorici e il monocordo"},
        {1438, "L'amicizia platonica"}, {1444, "L'armonia pitagorica"},
        {1460, "I ritmi circadiani regolano il metabolismo dei grassi"}, {1463, "La meditazione platonica"},
        {1479, "La semplicità platonica"}, {1496, "La scala musicale pitagorica"},
        {1499, "Dolore visuale testato e cervello"}, {1513, "Gli artisti e l'arte platonica"},
        {1590, "Voce musicale platonica"}, {1656, "G.W. Leibniz ed il calcolo binario"},
        {1664, "Tavole di conto babilonesi ed astronomia"}, {1678, "La bellezza platonica nell'arte"},
        {1800, "La consonanza pitagorica"}, {1888, "Sede e partecipazione delle idee platoniche"},
        {1900, "Confutazione dialettica platonica"}, {2100, "Ironia platonica con diverse sfumature"},
        {2721, "Risposta platonica alla malvagità"}, {3343, "Analisi musicale platonica"}};
    for (const auto& [number, title] : quoted) {
        const ArticleRecord* r = A().find(QString::number(number));
        ASSERT_NE(r, nullptr) << number;
        const QString t = QString::fromUtf8(title);
        EXPECT_TRUE(r->title == t || r->title == t + ' ') << number << ": " << qPrintable(r->title);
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
    a.append(entry("2080", "Concetto ed idea platonica", textOf("Due volte", 958)));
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
        EXPECT_EQ(r->text.size(), 958);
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
    for (int n = 811; n <= 817; ++n) {
        QJsonObject o = entry("0", "Un articolo di prova " + QString::number(n), textOf("Un testo " + QString::number(n), 800));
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

    QJsonArray sameTitle = goodFile();
    sameTitle.append(entry("701", "Un articolo di prova", textOf("Un testo diverso", 800)));
    QJsonArray sameText = goodFile();
    sameText.append(entry("701", "Un altro articolo di prova", goodFile()[1].toObject()["Articolo"].toString()));
    QJsonArray later = goodFile();
    {
        QJsonObject o = entry("3400", "Un articolo di prova recente", textOf("Un testo", 950));
        o["Collegamento"] = "3500";
        later.append(o);
    }
    QJsonArray earlier = goodFile();
    {
        QJsonObject o = entry("701", "Un secondo articolo", textOf("Un secondo testo", 800));
        o["Data"] = "04/05/2008";
        earlier.append(o);
    }
    QJsonArray unlinked = goodFile();
    unlinked.append(entry("1850", "Un articolo di prova sul mare", textOf("Un testo", 950)));
    QJsonArray not2484 = goodFile();
    {
        QJsonObject o = entry("3401", "Un articolo di prova recente", textOf("Un testo", 950));
        o["Categoria"] = "600";
        o["Collegamento"] = "2400";
        not2484.append(o);
    }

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
        {bytes(with(1, "Titolo", "un articolo di prova")), "non comincia con una maiuscola"},
        {bytes(sameTitle), "gli articoli 701 e 700 hanno lo stesso titolo"},
        {bytes(sameText), "gli articoli 701 e 700 hanno lo stesso testo"},
        {bytes(later), "il collegamento 3500 dell'articolo 3400 non indica un articolo precedente"},
        {bytes(not2484), "l'articolo 3401 della categoria 600 deve avere il collegamento 2484"},
        {bytes(earlier), "l'articolo 700 ha la data 05/05/2008, posteriore a quella dell'articolo 701 (04/05/2008)"},
        {bytes(unlinked), "l'articolo 1850 non ha collegamento: ogni articolo da 1801 a 2200 ne ha uno"},
    };
    for (const auto& [file, rule] : cases) {
        const auto read = readArticles(file, A());
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << rule;
        EXPECT_TRUE(std::get<QString>(read).contains(QString::fromUtf8(rule)))
            << rule << " / " << std::get<QString>(read).toStdString();
    }
}

TEST(NewsArticleFile, TheStatedExceptionsMayDateBeforeTheNumberBelow)
{
    // 607 is dated 23/03/2008, later than 608; 606 is no exception.
    QJsonArray a = goodFile();
    QJsonObject e608 = entry("608", "Un articolo di febbraio", textOf("Un testo di febbraio", 800));
    e608["Data"] = "22/02/2008";
    a.append(e608);
    const auto read = readArticles(bytes(a), A());
    ASSERT_TRUE(std::holds_alternative<ArticleCollection>(read)) << std::get<QString>(read).toStdString();

    QJsonObject e606 = entry("606", "Un articolo di marzo", textOf("Un testo di marzo", 800));
    e606["Data"] = "24/03/2008";
    a.append(e606);
    const auto refused = readArticles(bytes(a), A());
    ASSERT_TRUE(std::holds_alternative<QString>(refused));
    EXPECT_TRUE(std::get<QString>(refused).contains("l'articolo 606 ha la data 24/03/2008"))
        << std::get<QString>(refused).toStdString();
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
    EXPECT_EQ(takeArticleFileWarning().value_or(""), box);
    EXPECT_FALSE(takeArticleFileWarning()); // once a run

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
    EXPECT_FALSE(takeArticleFileWarning());
    EXPECT_EQ(ArticleCollection::current().find("700")->title, "Un articolo di prova");
    forgetSuppliedArticles();
}
