// The footwear book's page records: 77 pages with their exact titles and
// headers, blocks in the structure each page has, and the words that the
// word labels lie over.
#include "books/book_content.h"
#include "kit.h"
#include <QRegularExpression>

using namespace vt;

namespace {

const content::Book& book() { return content::footwearBook(); }

// A block's structure, one letter a line: P text, e empty, b three blanks,
// r a sentence running on from the block above (a blank, then lower case).
QString shape(const QStringList& lines)
{
    QString out;
    for (const QString& l : lines)
        out += l.isEmpty()                                            ? 'e'
               : l == "   "                                         ? 'b'
               : l[0].isLower() || (l.size() > 1 && l[0] == ' ' && l[1].isLower()) ? 'r'
                                                                    : 'P';
    return out;
}

QString chapterOf(int p)
{
    struct Range {
        int first, last;
        const char* name;
    };
    static const Range ranges[] = {
        {1, 1, "La Calzatura"},
        {2, 11, "Storia della calzatura"},
        {12, 15, "Descrizione della scarpa in dettaglio"},
        {16, 19, "I modelli principali"},
        {20, 23, "Calzolai e calzaturifici"},
        {24, 33, "Stilisti e design"},
        {34, 35, "Il piede, malattie e malformazioni"},
        {36, 38, "Il piede, ossa e punti di misurazione"},
        {39, 42, "Pelli, materiali e lucidi"},
        {43, 45, "Acquisto e manutenzione"},
        {46, 49, "Calzature sportive e da ballo"},
        {50, 55, "Aneddoti e curiosità"},
        {56, 63, "Arte e stile"},
        {64, 73, "Misurazioni"},
        {74, 75, "La Calzatura"},
    };
    for (const Range& r : ranges)
        if (p >= r.first && p <= r.last)
            return QString::fromUtf8(r.name);
    return {};
}

} // namespace

TEST(FootwearPages, TitlesAndHeaders)
{
    const QStringList titles = QString::fromUtf8(
        "Autore|Prefazione|Le prime calzature|Avvento della moda|Comparsa delle tinture|Uso del lucido|Bizzarrie "
        "estetiche|Ritorno al naturale|L'era degli stivali|Le scarpe a due colori|Primi influssi dall'America|La moda "
        "non detta più legge|La scarpa|Parti della calzatura|Parte superiore|Parte inferiore|I modelli più diffusi|I "
        "modelli principali|Calzature da donna|Calzature per lo sport|I calzolai|Fabbricazione "
        "artigianale|Calzaturifici| Calzaturifici |Design ed arte| Design ed arte |Lo stile italiano|Stilisti famosi| "
        "Stilisti famosi |  Stilisti famosi  |Utilità e moda| Utilità e moda |Modelli moderni|Modelli estivi|Malattie "
        "del piede| Malattie del piede |Le ossa del piede|Punti di misurazione|Definizioni frequenti|Le pelli|I "
        "materiali| I materiali |I lucidi|Acquisto delle calzature|Fodere e fondo|Manutenzione|Calzature sportive| "
        "Calzature sportive |Calzature da gara|Scarpe da ballo|Aneddoti| Aneddoti |Curiosità| Curiosità |Scarpe "
        "provocanti|Notizie utili|Scarpe ed artisti| Scarpe ed artisti |La pubblicità|Abbigliamento e calzature| "
        "Abbigliamento e calzature |Accessori e vestiario| Accessori e vestiario |Scarpe e spettacolo|Comparazione "
        "delle misure|Tabelle per confrontare le misure principali|Misurazioni principali|Tabelle indicative| Tabelle "
        "indicative |  Tabelle indicative  |Misurazioni inglesi|   Tabelle indicative   |    Tabelle indicative    "
        "|Misure americane|Conclusioni|Simboli Europei| La Calzatura ")
                                 .split('|');
    ASSERT_EQ(titles.size(), 77);
    ASSERT_EQ(book().pages.size(), 77u);
    for (int p = 0; p < 77; ++p) {
        const content::BookPage& r = book().pages[size_t(p)];
        EXPECT_EQ(r.number, p);
        EXPECT_EQ(r.title, titles[p]) << p;
        if (p == 0)
            EXPECT_EQ(r.header, "- La Calzatura -");
        else if (p == 76)
            EXPECT_EQ(r.header, "- " + book().author.toLower() + " -"); // in lower case
        else
            EXPECT_EQ(r.header, QStringLiteral("- %1 - %2 -").arg(chapterOf(p)).arg(p));
        // The keyword return reads the page number from the header's end.
        if (p >= 1 && p <= 75)
            EXPECT_TRUE(r.header.right(4).contains(QString::number(p % 10))) << p;
    }
    // The back cover's header ends in the author's last two letters.
    EXPECT_EQ(book().author, QString::fromUtf8("Andrea Valli"));
}

TEST(FootwearPages, BlocksHaveTheirPagesStructure)
{
    const std::vector<std::pair<const char*, const char*>> shapes = {
        {"PePePeP", "eeee"}, {"PePeP", "rePeP"}, {"PeP", ""},       {"PeP", ""},       {"PeP", ""},
        {"PePeeebeP", ""},   {"PeP", ""},        {"PePeP", ""},     {"PeP", ""},       {"PePeP", ""},
        {"PePePeebeP", "ePePeePeP"}, {"PeP", ""}, {"PeP", "ePeP"}, {"PeP", ""},       {"P", ""},
        {"P", ""},           {"", ""},           {"", ""},          {"", ""},          {"", ""},
        {"PP", "P"},         {"PeP", "ePeP"},    {"PeP", "PeP"},    {"PePeP", "PeP"},  {"PPPeP", "rP"},
        {"PPePP", "PePeP"},
        // Pages 26 to 51.
        {"PePePeP", "rePePeP"}, {"", ""}, {"", ""}, {"", ""}, {"PePeP", "ePeP"},
        {"PePeeeP", ""}, {"", ""}, {"", ""}, {"P", "reP"}, {"PPP", "rPP"},
        {"P", ""}, {"PP", ""}, {"PePePeP", "ePePPeP"}, {"PePP", "ePePeP"}, {"PePeP", "rePP"},
        {"PePeP", "PPeP"}, {"PeP", "PePeP"}, {"PeP", "PeP"}, {"PeP", "PePeP"}, {"PePeP", "PeP"},
        {"PP", ""}, {"PeP", "PPP"}, {"PeP", "PeP"}, {"PePPeP", "PeP"}, {"PP", "PePe"},
        {"PeP", "rePeP"},
        // Pages 52 to 76.
        {"PeP", "eeP"}, {"PePeP", ""}, {"PePeP", "PPeP"}, {"PPePeP", "PePeP"}, {"PePeP", "rePeP"},
        {"PePeP", "P"}, {"PePeP", "PePeP"}, {"P", ""}, {"P", "r"}, {"P", "rP"},
        {"P", "r"}, {"PePeP", "PePePeP"}, {"PePePP", "PePeP"}, {"", ""}, {"PePeP", "PePeP"},
        {"P", ""}, {"", ""}, {"", ""}, {"PeP", ""}, {"", ""},
        {"", ""}, {"P", ""}, {"P", "rePePPeP"}, {"P", ""}, {"ePePePePePeP", "PePePePePePeeee"},
    };
    ASSERT_EQ(shapes.size(), 77u);
    for (int p = 0; p < int(shapes.size()); ++p) {
        const content::BookPage& r = book().pages[size_t(p)];
        EXPECT_EQ(shape(r.label3), shapes[size_t(p)].first) << "page " << p;
        EXPECT_EQ(shape(r.label5), shapes[size_t(p)].second) << "page " << p;
        if (shape(r.label5).startsWith('r'))
            EXPECT_FALSE(r.label3.last().endsWith('.')) << "page " << p << ": the sentence runs on";
    }
    // Page 0: the name, then the absent quotation and its source as empty entries.
    EXPECT_EQ(book().pages[0].label3[0], book().author);
    // Run-ons open with a blank where the page has one.
    for (int p : {1, 24, 35, 40, 56, 60, 61, 74})
        EXPECT_TRUE(book().pages[size_t(p)].label5[0].startsWith(' ')) << p;
    for (int p : {26, 34, 51, 62})
        EXPECT_TRUE(book().pages[size_t(p)].label5[0][0].isLower()) << p;
    // Exact lines.
    EXPECT_EQ(book().pages[31].label3.last(), "  (Esempio di stivaletto con scivolo per le strade infangate XVII sec).");
    EXPECT_EQ(book().pages[52].label5.last(), "          (Modello d'Orsay)");
    EXPECT_TRUE(book().pages[75].label3[0].contains("11 aprile 1996"));
    EXPECT_TRUE(book().pages[75].label3[0].contains("94/11/CE"));
    // The back cover: twelve lines opening with four to ten blanks; the version line is absent.
    int shortLines = 0;
    for (const QString& l : book().pages[76].label3 + book().pages[76].label5)
        if (!l.isEmpty()) {
            ++shortLines;
            const qsizetype blanks = l.indexOf(QRegularExpression("[^ ]"));
            EXPECT_TRUE(blanks >= 4 && blanks <= 10) << l.toStdString();
        }
    EXPECT_EQ(shortLines, 12);
    EXPECT_EQ(book().pages[76].label5.last(), "");
    // Headings of pages 5 and 10.
    EXPECT_EQ(book().pages[5].label4, "Prime finiture pregiate");
    EXPECT_EQ(book().pages[10].label4, "Eccessi della moda");
}

TEST(FootwearPages, WordsUnderTheWordLabels)
{
    struct Row {
        int page;
        const char* label;
        const char* block;
        const char* word;
    };
    const Row rows[] = {
        {10, "Label7", "Label3", "sport"},       {12, "Label20", "Label3", "oxford"},
        {12, "Label21", "Label3", "tomaia"},     {12, "Label19", "Label3", "calceus"},
        {21, "Label23", "Label5", "materiali"},  {24, "Label28", "Label5", "innovativi"},
        {37, "Label35", "Label3", "parametri"},  {38, "Label29", "Label3", "misure"},
        {43, "Label30", "Label3", "pelle"},      {45, "Label33", "Label3", "crema"},
        {53, "Label20", "Label3", "derby"},      {55, "Label34", "Label3", "calli"},
        {66, "Label36", "Label3", "operazioni"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const content::BookPage& p = book().pages[size_t(r.page)];
        const QString text = (QString(r.block) == "Label3" ? p.label3 : p.label5).join('\n');
        EXPECT_TRUE(text.contains(QString(r.word)));
        EXPECT_TRUE(p.shown.contains(r.label));
        EXPECT_NE(std::find(p.over.begin(), p.over.end(), std::make_pair(QString(r.label), QString(r.block))),
                  p.over.end());
    }
    // The keyword pages point their readers to the pages the keywords lead to.
    for (auto [page, target] : {std::pair{37, 38}, {38, 37}, {43, 39}, {45, 42}, {53, 17}, {55, 35}, {66, 38}})
        EXPECT_TRUE(book().pages[size_t(page)].label3.join(' ').contains(QString("(vedi pag. %1)").arg(target))) << page;
    // calceus stands on the first line of page 12, framed by three blanks.
    EXPECT_TRUE(book().pages[12].label3[0].contains("   calceus   "));
    // Page 12 sets the shared label's caption and place every time.
    ASSERT_EQ(book().pages[12].settings.size(), 1u);
    EXPECT_EQ(book().pages[12].settings[0].control, "Label20");
    EXPECT_EQ(book().pages[12].settings[0].caption, "oxford");
}
