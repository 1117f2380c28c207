// The Gospel book's page records and its Easter calculator.
#include "books/book_content.h"
#include "books/gospel_easter.h"
#include "kit.h"
#include <QRegularExpression>

using namespace vt;
using vt::books::EasterBox;
using vt::books::easterBox;

namespace {

const content::Book& book() { return content::gospelBook(); }

// A second method for a Julian year: the day of March, counted on past 31.
int meeusJulian(int y)
{
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31, day = (d + e + 114) % 31 + 1;
    return month == 3 ? day : 31 + day;
}

} // namespace

TEST(GospelPages, HeadersTitlesAndTips)
{
    const auto& pages = book().pages;
    ASSERT_EQ(pages.size(), 38u);
    struct Row {
        int page;
        const char* header;
        const char* title;
    };
    const Row rows[] = {
        {0, "- Vangelo di S.Giovanni -", "Vangelo secondo S.Giovanni"},
        {1, "- Prologo - 1 -", "Divinità del Verbo"},
        {3, "- La luce ricevuta dai buoni - 2 -", "L'inizio dei \"segni\" alle nozze di Cana"},
        {5, "La Samaritana - 4 -", "Dialogo di Gesù con la Samaritana"},
        {16, "- 10 -", "Gesù \"Buon Pastore\""},
        {18, "- Contrasto supremo fra la luce e le tenebre - 11 -", "Risurrezione di Lazzaro"},
        {22, "- La via dolorosa - discorsi d'addio - 13 -", "Ultima cena - La lavanda dei piedi"},
        {25, "- 15 -", "Gesù è la vera vita - La vite ed i tralci"},
        {31, "- 19 -", ".. ecco l'Uomo !"},
        {33, "- Epilogo - 21 -", "I discepoli e Pietro dopo la risurrezione - Gesù appare sul lago di Tiberiade"},
        {36, "- Preghiere -", ".. preghiere"},
        {37, "- - -", "   Gesù io confido in te"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(pages[size_t(r.page)].header, QString::fromUtf8(r.header)) << r.page;
        EXPECT_EQ(pages[size_t(r.page)].title, QString::fromUtf8(r.title)) << r.page;
    }
    for (const content::BookPage& p : pages)
        EXPECT_EQ(p.tooltip.value_or("none"), p.number == 37 ? "Vai a pag." : QString("Pag. %1").arg(p.number));
    EXPECT_EQ(pages[35].label3.at(1), "  Messaggio della Divina Misericordia");
    EXPECT_FALSE(pages[37].setsLabel5);
}

TEST(GospelPages, BlocksHaveTheirStructure)
{
    // The paragraphs of each block and where the strip is set.
    const auto& pages = book().pages;
    auto paragraphs = [](const QStringList& lines) {
        int n = 0;
        for (const QString& l : lines)
            n += !l.isEmpty();
        return n;
    };
    const int label3[] = {4, 6, 3, 2, 1, 1, 2, 1, 1, 1, 1, 3, 3, 1, 1, 3, 1, 3, 1, 3,
                          2, 1, 1, 4, 1, 1, 1, 3, 1, 1, 1, 4, 1, 1, 2, 3, 3, 1};
    for (const content::BookPage& p : pages)
        EXPECT_EQ(paragraphs(p.label3), label3[p.number]) << p.number;
    for (int p : {2, 4, 7, 8, 9, 32})
        EXPECT_FALSE(pages[size_t(p)].label4.isEmpty()) << p;
    for (const content::BookPage& p : pages)
        if (!QList<int>{2, 4, 7, 8, 9, 32}.contains(p.number)) {
            EXPECT_TRUE(p.label4.isEmpty()) << p.number;
        }
    for (int p : {0, 15, 17, 23, 29, 34, 36})
        EXPECT_EQ(pages[size_t(p)].label5.join(""), "") << p;
    const int label5[] = {0, 5, 1, 3, 1, 4, 2, 1, 1, 1, 1, 3, 1, 2, 1, 0, 2, 0, 2, 1,
                          7, 4, 2, 0, 1, 1, 1, 1, 1, 0, 3, 2, 1, 3, 0, 2, 0};
    for (const content::BookPage& p : pages)
        if (p.setsLabel5) {
            EXPECT_EQ(paragraphs(p.label5), label5[p.number]) << p.number;
        }
    EXPECT_EQ(pages[20].label3.last(), "Osanna!");
    EXPECT_TRUE(pages[7].label4.startsWith("          "));
    // The strips that go on inside a verse, and page 2's, which is verse 51.
    static const QRegularExpression opensAVerse(QStringLiteral("^ *\\d+ "));
    for (int p : {4, 7, 8, 9, 32})
        EXPECT_FALSE(opensAVerse.match(pages[size_t(p)].label4).hasMatch()) << p;
    EXPECT_TRUE(pages[2].label4.startsWith("51 "));
    // Verses open with their numbers, except page 27's first.
    static const QRegularExpression verse(QStringLiteral("^\\d+ "));
    EXPECT_FALSE(verse.match(pages[27].label3[0]).hasMatch());
    EXPECT_TRUE(pages[1].label3[0].startsWith("1 Nel principio"));
    // The link icon on the pages of the link table, and nowhere else after a jump.
    for (const content::BookPage& p : pages) {
        const bool linked = QList<int>{1, 4, 10, 12, 18, 22, 25, 31, 35, 36}.contains(p.number);
        EXPECT_EQ(p.shown.contains("Image81"), linked) << p.number;
    }
}

TEST(GospelPages, EveryVerseOfEachRangeInOrder)
{
    // The verses each page's range names, chapter by chapter (5:36-47 are
    // not in the book; 13:33 runs on from page 22 into page 23).
    struct Range {
        int page, chapter, first, last;
    };
    const Range ranges[] = {
        {1, 1, 1, 18},    {2, 1, 19, 51},   {3, 2, 1, 25},    {4, 3, 1, 36},    {5, 4, 1, 27},
        {6, 4, 28, 54},   {7, 5, 1, 35},    {8, 6, 1, 34},    {9, 6, 35, 71},   {10, 7, 1, 34},
        {11, 7, 35, 53},  {12, 8, 1, 33},   {13, 8, 34, 59},  {14, 9, 1, 34},   {15, 9, 35, 41},
        {16, 10, 1, 34},  {17, 10, 35, 42}, {18, 11, 1, 37},  {19, 11, 38, 57}, {20, 12, 1, 23},
        {21, 12, 24, 50}, {22, 13, 1, 33},  {23, 13, 34, 38}, {24, 14, 1, 31},  {25, 15, 1, 27},
        {26, 16, 1, 33},  {27, 17, 2, 26},  {28, 18, 1, 29},  {29, 18, 30, 40}, {30, 19, 1, 28},
        {31, 19, 29, 42}, {32, 20, 1, 31},  {33, 21, 1, 23},  {34, 21, 24, 25},
    };
    // The verses spell their numbers out, so every figure is a verse number.
    static const QRegularExpression number(QStringLiteral("(?:^| )(\\d+) "));
    int total = 0;
    for (const Range& r : ranges) {
        const content::BookPage& p = book().pages[size_t(r.page)];
        const QString text = (p.label3 + p.label5 + QStringList{p.label4}).join(' ').simplified();
        std::vector<int> seen;
        for (auto it = number.globalMatch(text); it.hasNext();)
            seen.push_back(it.next().captured(1).toInt());
        std::vector<int> want;
        for (int v = r.first; v <= r.last; ++v)
            want.push_back(v);
        EXPECT_EQ(seen, want) << "page " << r.page << ", chapter " << r.chapter;
        total += int(want.size());
    }
    // Every verse but page 27's first, which opens the page without its number.
    EXPECT_EQ(total, 866);
    // 13:33 runs on from page 22 into page 23, and 17:1 opens page 27 without its number.
    static const QRegularExpression verse(QStringLiteral("^\\d+ "));
    EXPECT_TRUE(book().pages[22].label5.last().startsWith("33 "));
    EXPECT_FALSE(verse.match(book().pages[23].label3[0]).hasMatch());
    EXPECT_FALSE(verse.match(book().pages[27].label3[0]).hasMatch());
}

TEST(GospelPages, QuotedVersesStandWordForWord)
{
    // The verses the work quotes elsewhere, as it quotes them.
    auto text = [](int page) {
        const content::BookPage& p = book().pages[size_t(page)];
        return (p.label3 + p.label5 + QStringList{p.label4}).join(' ');
    };
    auto verseOf = [&](int page, int n) {
        const QString t = text(page);
        const qsizetype from = t.indexOf(QRegularExpression(QString("(?:^| )%1 ").arg(n)));
        const qsizetype to = t.indexOf(QRegularExpression(QString(" %1 ").arg(n + 1)), from + 1);
        return from < 0 ? QString() : t.mid(from, to < 0 ? -1 : to - from).trimmed();
    };
    EXPECT_TRUE(verseOf(4, 6).startsWith(QString::fromUtf8("6 Ciò che è generato dalla carne, è carne;")))
        << verseOf(4, 6).toStdString();
    EXPECT_TRUE(verseOf(4, 8).contains(QString::fromUtf8("né dove vada; così è di chiunque è nato dallo Spirito.")))
        << verseOf(4, 8).toStdString();
    EXPECT_TRUE(verseOf(10, 24).startsWith(
        QString::fromUtf8("24 Non giudicate secondo le apparenze, ma giudicate con giusto giudizio!")))
        << verseOf(10, 24).toStdString();
}

TEST(GospelPages, SpeechMarksPairUpThroughTheBook)
{
    // Read in order, every «…» closes what it opened. A speech that goes on
    // into a new paragraph (or page) opens that paragraph again with «; the
    // full stop stands inside the closing mark.
    static const QRegularExpression paragraphStart(QStringLiteral("^ *(\\d+ )?$"));
    bool open = false;
    for (int page = 1; page <= 34; ++page) {
        const content::BookPage& p = book().pages[size_t(page)];
        for (const QString& para : p.label3 + p.label5 + QStringList{p.label4}) {
            for (qsizetype i = 0; i < para.size(); ++i) {
                const QString where = QStringLiteral("page %1: ...%2").arg(page).arg(para.mid(std::max<qsizetype>(0, i - 30), 40));
                if (para[i] == QChar(0xAB)) {
                    EXPECT_TRUE(!open || paragraphStart.match(para.left(i)).hasMatch()) << "opened twice, " << where.toStdString();
                    open = true;
                } else if (para[i] == QChar(0xBB)) {
                    EXPECT_TRUE(open) << "closed without opening, " << where.toStdString();
                    EXPECT_FALSE(para.mid(i + 1).startsWith('.')) << where.toStdString();
                    open = false;
                }
            }
        }
    }
    EXPECT_FALSE(open) << "the book ends inside a speech";
}

TEST(GospelEaster, AnswersAndRefusals)
{
    auto answer = [](const char* year, int day, const char* month) {
        return EasterBox{QString::fromUtf8("La data del giorno di Pasqua di Risurrezione dell'anno ") +
                             QString::fromUtf8(year) + QString::fromUtf8(" è il:  ") + QString::number(day) + " " +
                             month + ".    ",
                         "Calcolo della data della Pasqua", 64};
    };
    const EasterBox error{"Immettere un anno dell'era cristiana fino al 2599 d.C.", "Errore", 48};
    const EasterBox tooLate{"Il calcolo della data della Pasqua vale solo fino al 2599 d.C.",
                            "Info calcolo della data della Pasqua", 48};
    struct Row {
        const char* typed;
        EasterBox box;
    };
    const Row rows[] = {
        {"2000", answer("2000", 23, "Aprile")}, {"2024", answer("2024", 31, "Marzo")},
        {"2008", answer("2008", 23, "Marzo")},  {"1981", answer("1981", 19, "Aprile")},
        {"1954", answer("1954", 18, "Aprile")}, {"1583", answer("1583", 10, "Aprile")},
        {"1818", answer("1818", 22, "Marzo")},  {"2049", answer("2049", 18, "Aprile")},
        {"2076", answer("2076", 19, "Aprile")}, {"2599", answer("2599", 7, "Aprile")},
        {" 2000", answer(" 2000", 23, "Aprile")}, {"0", error}, {"-3", error}, {"abc", error}, {"20 00", error},
        {"2600", tooLate}, {"99999999999", tooLate},
    };
    for (const Row& r : rows)
        EXPECT_EQ(easterBox(QString::fromUtf8(r.typed)), r.box) << r.typed;
    EXPECT_FALSE(easterBox(""));
}

TEST(GospelEaster, JulianYearsAgreeWithASecondMethod)
{
    for (int y = 1; y <= 1582; ++y) {
        const int day = meeusJulian(y);
        const std::optional<EasterBox> box = easterBox(QString::number(y));
        ASSERT_TRUE(box);
        const QString expected = day > 31 ? QString("%1 Aprile.    ").arg(day - 31) : QString("%1 Marzo.    ").arg(day);
        ASSERT_TRUE(box->text.endsWith(" è il:  " + expected)) << y << box->text.toStdString();
    }
}
