// The biographies of the encyclopedia: each page's title, years label and
// paragraphs against the work's own list, the forms the years labels take as
// the pages show them, the names and figures a page must carry, and each page
// written by name.
#include "app/openers.h"
#include "encyclopedia/topic_catalogue.h"
#include "encyclopedia/form5.h"
#include "encyclopedia/topics.h"
#include "kit.h"
#include "topic_checks.h"
#include <QRegularExpression>

using namespace vt;
using namespace vt::test;

namespace {

// A person's page as the work lists it; no biography has an empty line.
struct Person {
    const char* procedure;
    const char* title;
    const char* years;
    int paragraphs;
};

const Person persons[] = {
        {"TopicFrancescoPetrarca", "Francesco Petrarca", "       (1304-1374)", 4},
        {"TopicDanteAlighieri", "Dante Alighieri", "  (1265-1321)", 6},
        {"TopicGiacomoLeopardi", "Giacomo Leopardi", "     (1798-1837)", 2},
        {"TopicMohandasGandhi", "Mohandas Gandhi", "     (1869-1948)", 5},
        {"TopicJohannSBach", "Johann S. Bach", "(1685-1750)", 3},
        {"TopicLudwigVanBeethoven", "Ludwig van Beethoven", "              (1770-1827)", 3},
        {"TopicWolfgangAViviza", "Wolfgang A. Viviza", "       (1756-1791)", 2},
        {"TopicGiuseppeVerdi", "Giuseppe Verdi", "    (1813-1901)", 2},
        {"TopicWilliamShakespeare", "William Shakespeare", "           (1564-1616)", 2},
        {"TopicSocrate", "Socrate", "       (469 - 399 a.C.)", 3},
        {"TopicRaffaelloSanzio", "Raffaello Sanzio", "    (1483-1520)", 2},
        {"TopicSCaterinaDaSiena", "S. Caterina da Siena", "               (1347-1380)", 3},
        {"TopicSDomenico", "S. Domenico", "   (1170-1221)", 3},
        {"TopicSAntonio", "S. Antonio", "(1195-1231)", 1},
        {"TopicGalileoGalilei", "Galileo Galilei", "    (1564-1642)", 1},
        {"TopicVivaldiAntonio", "Vivaldi Antonio", "(1675-1741)", 1},
        {"TopicLeonardoDaVinci", "Leonardo da Vinci", "            (1452-1519)", 4},
        {"TopicZenone", "Zenone", "        (336-264 a.C.)", 4},
        {"TopicReneDescartes", "René Descartes", "(Cartesio 1596-1650)", 3},
        {"TopicSAgostino", "S. Agostino", "       (354-430 d.C.)", 4},
        {"TopicAristotele", "Aristotele", "(384-322 a.C.)", 3},
        {"TopicMichelangelo", "Michelangelo", "(1475-1564)", 2},
        {"TopicBuddha", "Buddha", "(560-480 a.C.)", 4},
        {"TopicConfucio", "Confucio", "(551-479 a.C.)", 5},
        {"TopicBenedettoCroce", "Dovurarur Ivuri", "   (1866-1952)", 2},
        {"TopicAlbertRadevevo", "Rivadi Dadozevu", "       (1879-1955)", 5},
        {"TopicEuripide", "Euripide", "(480-406 a.C.)", 3},
        {"TopicSFrancesco", "S. Francesco", "        (1181-1226)", 1},
        {"TopicFriedrichHegel", "Friedrich Hegel", "(1770-1831)", 4},
        {"TopicHenrichHeine", "Henrich Heine", "(1797-1856)", 4},
        {"TopicImmanuelKant", "Immanuel Kant", "(1724-1804)", 5},
        {"TopicSorenZavividazar", "Sören Zavividazar", "     (1813-1855)", 4},
        {"TopicIsaacNewton", "Isaac Newton", "         (1642-1727)", 2},
        {"TopicGiuseppeParini", "Giuseppe Parini", "(1729-1799)", 4},
        {"TopicBlaisePascal", "Zuzudu Vavazo", "        (1623-1662)", 3},
        {"TopicLuigiPirandello", "Luigi Pirandello", "(1867-1936)", 4},
        {"TopicZarovevo", "Zarovevo", "(570-497 a.C. circa)", 2},
        {"TopicGeorgeSand", "George Sand", "(1804-1876)", 1},
        {"TopicFriedrichSchelling", "Friedrich Schelling", "      (1775-1854)", 3},
        {"TopicArthurSchopenhauer", "Arthur Schopenhauer", "          (1788-1860)", 4},
        {"TopicSBenedetto", "S. Benedetto", "(480-547 d.C.)", 1},
        {"TopicSTeresaDAvila", "S. Teresa d'Avila", "   (1515-1582)", 2},
        {"TopicSTommasoDAquino", "S. Tommaso d'Aquino", "             (1226-1274)", 1},
        {"TopicSPaoloApostolo", "S. Paolo Apostolo", "        (circa 1 - 67 d.C.)", 3},
        {"TopicStaelHolstein", "Staël-Holstein", "(1766-1817)", 2},
        {"TopicMarieHenriStendhal", "Marie-Henri Stendhal", "           (1783-1842)", 4},
        {"TopicSPioDaPietrelcina", "S. Pio da Pietrelcina", "               (1887-1968)", 2},
        {"TopicSTeresaDiCalcutta", "S. Rorode da Varidoro", "           (1910-1997)", 2},
        {"TopicVoltaire", "Voltaire", "(1694-1778)", 3},
};


QString textOf(const char* procedure) { return pageOf(procedure).page.paragraphs.join(QStringLiteral("\r\n")); }

} // namespace

TEST(PersonPages, EachHasItsTitleYearsAndParagraphs)
{
    ASSERT_EQ(std::size(persons), 49u);
    for (const Person& p : persons) {
        SCOPED_TRACE(p.procedure);
        const content::TopicPage& page = pageOf(p.procedure);
        EXPECT_EQ(page.page.title.toStdString(), p.title);
        EXPECT_EQ(page.page.years.toStdString(), p.years);
        EXPECT_FALSE(page.alternative);
        const QStringList& text = page.page.paragraphs;
        EXPECT_EQ(text.size(), p.paragraphs);
        for (const QString& paragraph : text)
            EXPECT_FALSE(paragraph.trimmed().isEmpty()) << "an empty line";
        const qsizetype length = textOf(p.procedure).size();
        EXPECT_GE(length, 200);
        EXPECT_LE(length, 1300);
    }
}

// The years labels as the pages show them, written after a page without
// years: the forms the work lists, each with its examples and the number of
// pages that have it, and no label on any other page.
TEST_F(VitaloraTest, YearsLabelsTakeTheFormsInUse)
{
    const struct {
        const char* pattern;
        std::vector<const char*> examples;
        int pages;
    } forms[] = {
        {R"( {0,15}\(\d{4}-\d{4}\))", {"       (1304-1374)", "(1685-1750)"}, 38},
        {R"( {0,15}\(\d{3} ?- ?\d{3} a\.C\.\))", {"(384-322 a.C.)", "       (469 - 399 a.C.)"}, 6},
        {R"( {0,15}\(\d{3}-\d{3} a\.C\. circa\))", {"(570-497 a.C. circa)"}, 1},
        {R"( {0,15}\(\d{3}-\d{3} d\.C\.\))", {"       (354-430 d.C.)", "(480-547 d.C.)"}, 2},
        {R"( {0,15}\(circa \d - \d{2} d\.C\.\))", {"        (circa 1 - 67 d.C.)"}, 1},
        {R"( {0,15}\(Cartesio \d{4}-\d{4}\))", {"(Cartesio 1596-1650)"}, 1},
        {R"( {19}Ver\.3\.0)", {"                   Ver.3.0"}, 1},
    };
    act(app::OpenContents);
    std::vector<int> found(std::size(forms));
    QStringList shown, labelled;
    for (const auto& [procedure, page] : content::topicCatalogue().pages) {
        SCOPED_TRACE(procedure.toStdString());
        act([&] {
            form<encyclopedia::Form5>().Ch();
            EXPECT_TRUE(encyclopedia::runTopic(procedure));
        });
        const QString years = caption("Form5.Label40");
        if (years.isEmpty())
            continue;
        shown << years;
        labelled << caption("Form5.Label7");
        int matched = 0;
        for (size_t i = 0; i < std::size(forms); ++i)
            if (QRegularExpression(QStringLiteral("^%1$").arg(QString::fromLatin1(forms[i].pattern))).match(years).hasMatch()) {
                ++found[i];
                ++matched;
            }
        EXPECT_EQ(matched, 1) << qPrintable(years);
    }
    for (size_t i = 0; i < std::size(forms); ++i) {
        EXPECT_EQ(found[i], forms[i].pages) << forms[i].pattern;
        for (const char* e : forms[i].examples)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(e))) << e;
    }
    QStringList expected{QStringLiteral("Benessere (definizione)")};
    for (const Person& p : persons)
        expected << QString::fromUtf8(p.title);
    labelled.sort();
    expected.sort();
    EXPECT_EQ(labelled, expected);
}

// What the work quotes in a page goes in word for word, in quotation marks;
// the figures it gives stand in the text.
TEST(PersonPages, QuotedWorksAndFiguresStandInTheText)
{
    const struct {
        const char* procedure;
        std::vector<const char*> texts;
    } cases[] = {
        {"TopicFrancescoPetrarca", {"\"Canzoniere\"", "Arquà", "Avignone"}},
        {"TopicDanteAlighieri", {"\"Dolce stil novo\"", "\"Divina Commedia\"", "Guelfi Neri", "Ravenna"}},
        {"TopicGiacomoLeopardi", {"\"L'infinito\"", "\"Zibaldone\"", "Recanati", "Napoli"}},
        {"TopicMohandasGandhi", {"\"satyagraha\"", "Sudafrica", "Nuova Delhi"}},
        {"TopicGiuseppeVerdi", {"\"Nabucco\"", "Parma", "Milano"}},
        {"TopicSCaterinaDaSiena", {"\"Lettere\"", "Avignone", "trentatré anni"}},
        {"TopicGalileoGalilei", {"\"Dialogo sopra i due massimi sistemi del mondo\"", "abiurare"}},
        {"TopicLeonardoDaVinci", {"\"Trattato della pittura\"", "Francia"}},
        {"TopicMarieHenriStendhal", {"\"beylismo\"", "Beyle", "Grenoble", "1842"}},
        {"TopicZenone", {"Elea", "336 a.C.", "264 a.C.", "Atene"}},
        {"TopicReneDescartes", {"Olanda", "Svezia", "1650"}},
        {"TopicSAgostino", {"Tagaste", "354", "Ippona", "430", "Vandali"}},
        {"TopicAristotele", {"Stagira", "384 a.C.", "Liceo", "322 a.C."}},
        {"TopicMichelangelo", {"Caprese", "1475", "\"Pietà\"", "\"David\"", "Cappella Sistina", "1564"}},
        {"TopicBuddha", {"560 a.C.", "ventinove anni", "sette anni", "Nirvana", "480 a.C."}},
        {"TopicBenedettoCroce", {"Abruzzo", "1945", "1952"}},
        {"TopicAlbertRadevevo", {"Nobel", "effetto fotoelettrico", "relatività", "Princeton", "1955"}},
        {"TopicSFrancesco", {"Assisi", "Perugia", "San Damiano", "Porziuncola", "1226"}},
        {"TopicIsaacNewton", {"Woolsthorpe", "1642", "Kensington", "1727"}},
        {"TopicGiuseppeParini", {"Bosisio", "1729", "ventitré anni", "1799"}},
        {"TopicBlaisePascal", {"Clermont-Ferrand", "1623", "diciotto anni", "1654", "1662"}},
        {"TopicZarovevo", {"Samo", "\"filosofia\"", "ottava", "Crotone", "tetraktys", "trasmigrazione"}},
        {"TopicGeorgeSand", {"Amandine Dupin", "Nohant", "1804", "1876"}},
        {"TopicFriedrichSchelling", {"Leonberg", "1775", "quindici anni", "Marsigliese", "Ragaz", "1854"}},
        {"TopicArthurSchopenhauer", {"Danzica", "1788", "Francoforte", "1860"}},
        {"TopicSBenedetto", {"Norcia", "480", "tre anni", "Subiaco", "dodici monasteri", "529", "547"}},
        {"TopicSTeresaDAvila", {"Avila", "1515", "due anni", "1562", "Alba de Tormes", "1582", "1614", "1622"}},
        {"TopicSTommasoDAquino", {"Roccasecca", "1226", "Colonia", "Fossanova", "1274"}},
        {"TopicSPaoloApostolo", {"Saulo", "Tarso", "Damasco", "67"}},
        {"TopicStaelHolstein", {"Parigi", "1766", "14 luglio 1817", "Bastiglia"}},
        {"TopicSTeresaDiCalcutta", {"Skopje", "Calcutta", "1979", "2003", "2016"}},
        {"TopicVoltaire", {"Parigi", "\"Lettere filosofiche\"", "Pantheon"}},
    };
    for (const auto& c : cases) {
        const QString text = textOf(c.procedure);
        for (const char* t : c.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << c.procedure << ": " << t;
    }
}

TEST_F(VitaloraTest, EachPersonPageIsWrittenByItsProcedureName)
{
    act(app::OpenContents);
    ASSERT_TRUE(win("Form5").visible());
    for (const Person& p : persons) {
        SCOPED_TRACE(p.procedure);
        act([&] { EXPECT_TRUE(encyclopedia::runTopic(QString::fromLatin1(p.procedure))); });
        EXPECT_EQ(caption("Form5.Label7").toStdString(), p.title);
        // Each person's own years replace the last person's, blanks and all.
        EXPECT_EQ(caption("Form5.Label40").toStdString(), p.years);
        EXPECT_EQ(caption("Form5.Label9"), textOf(p.procedure));
        EXPECT_TRUE(visible("Form5.Frame9"));
    }
    EXPECT_TRUE(win("Form5").visible());
}
