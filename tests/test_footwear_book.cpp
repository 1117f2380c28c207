// The footwear book as the reader uses it: the cover, the chain of page
// buttons forward and back, jumps from the icons and by number, the page
// refresh, the prism, the chapter entries' hover colours, exit, about and
// the contents page; the word labels lying over their words; a sentence
// running on between the blocks; the figures of the size tables.
#include "app/openers.h"
#include "app/shared_state.h"
#include "app/ver.h"
#include "books/book_content.h"
#include "books/calz.h"
#include "encyclopedia/form5.h"
#include "newspaper/news1.h"
#include "book_frame.h"
#include "kit.h"
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <optional>

using namespace vt;
using namespace vt::test;
using vt::books::Calz;

namespace {

const QString Forward = "&Avanti >";
const QString Back = "< &Indietro";
const QString Close = "&Chiudi";

QString cmd(int k) { return QStringLiteral("Calz.Command%1").arg(k); }

class BookTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = "\r\n"; // the start window sets it at the start of the run
        showForm<Calz>();
        advance(200);
    }
    Calz& c() { return Forms::instance<Calz>(); }
    const content::Book& book() { return content::footwearBook(); }
    // The page buttons shown, by number.
    std::vector<int> shownButtons()
    {
        std::vector<int> out;
        for (int k = 1; k <= 79; ++k)
            if (visible(cmd(k)))
                out.push_back(k);
        return out;
    }
    // The same from Command3 on (a jump leaves Command1 and Command2 beneath the back button).
    std::vector<int> pageButtons()
    {
        std::vector<int> out;
        for (int k : shownButtons())
            if (k >= 3)
                out.push_back(k);
        return out;
    }
    // The page items (pictures, headings, word labels, cover items) shown.
    QStringList shownItems()
    {
        QStringList out;
        for (const QString& n : books::footwearTraits().clearHides)
            if (c().findControl(n) && visible("Calz." + n) && !n.startsWith("Image5"))
                out << n;
        out.sort();
        return out;
    }
    // What a page's record shows, apart from the text blocks.
    QStringList recordItems(int page)
    {
        QStringList out;
        for (const QString& n : book().pages[size_t(page)].shown)
            if (n != "Label3" && n != "Label5")
                out << n;
        out.sort();
        return out;
    }
    // On a page the reader clicks its header, the page-number indicator.
    void goTo(const QString& answer)
    {
        answerInput(answer);
        click("Calz.Label6");
        advance(30);
    }
    // The control the reader reaches at a point of the page surface.
    QString topControlAt(int leftTwips, int topTwips)
    {
        QWidget* w = c().Picture2->area()->childAt(px(leftTwips) + 4, px(topTwips) + 4);
        for (; w; w = w->parentWidget())
            if (auto* ctl = dynamic_cast<Control*>(w))
                return ctl->name();
        return {};
    }
};

} // namespace

TEST_F(BookTest, OpensOnTheCover)
{
    EXPECT_EQ(caption("Calz"), "La Calzatura");
    EXPECT_EQ(c().left(), 0);
    EXPECT_EQ(c().top(), 0);
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
    EXPECT_EQ(c().Label2->top(), 480);
    EXPECT_EQ(caption("Calz.Label6"), "-  ©  -");
    EXPECT_EQ(caption("Calz.Label31"), book().author);
    EXPECT_EQ(caption("Calz.Label32"), "Nozioni base");
    for (const char* n : {"Image22", "Image6", "Line9", "Image2", "Label31", "Label32", "Picture2"})
        EXPECT_TRUE(visible(QString("Calz.") + n)) << n;
    EXPECT_FALSE(visible("Calz.Label5"));
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_EQ(caption(cmd(2)), Forward);
    EXPECT_EQ(focused("Calz"), "Calz.Command2"); // Timer2, 100 ms after loading
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_FALSE(timer("Calz.Timer2")->enabled());
    EXPECT_FALSE(timer("Calz.Timer19")->enabled());
    EXPECT_TRUE(timer("Calz.Timer11")->enabled());
}

TEST_F(BookTest, WalkForwardToTheBackCoverAndBackToTheCover)
{
    auto checkPage = [&](int p, const char* how) {
        SCOPED_TRACE(QString("%1 page %2").arg(how).arg(p).toStdString());
        const content::BookPage& r = book().pages[size_t(p)];
        EXPECT_EQ(caption("Calz.Label2"), r.title);
        EXPECT_EQ(caption("Calz.Label6"), r.header);
        const int backK = p + 1, forwardK = p == 76 ? 79 : p + 3;
        EXPECT_EQ(shownButtons(), (std::vector<int>{backK, forwardK}));
        EXPECT_EQ(caption(cmd(backK)), Back);
        EXPECT_EQ(as<Control>(cmd(backK))->left(), 240);
        EXPECT_EQ(caption(cmd(forwardK)), p == 76 ? Close : Forward);
        EXPECT_EQ(as<Control>(cmd(forwardK))->left(), 10320);
        EXPECT_EQ(focused("Calz"), cmd(forwardK));
        EXPECT_FALSE(visible("Calz.Image5"));
        EXPECT_FALSE(timer("Calz.Timer1")->enabled());
        EXPECT_EQ(shownItems(), recordItems(p));
    };
    for (int p = 0; p <= 76; ++p) {
        click(cmd(p + 2 == 2 ? 2 : p + 2));
        advance(30);
        checkPage(p, "forward to");
    }
    for (int p = 75; p >= 0; --p) {
        click(cmd(p + 2));
        advance(30);
        checkPage(p, "back to");
    }
    click(cmd(1));
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
    EXPECT_EQ(c().Label2->top(), 240);
    EXPECT_EQ(caption("Calz.Label6"), "-  ©  -");
    EXPECT_EQ(caption("Calz.Label3"), "");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_TRUE(visible("Calz.Image2"));
    EXPECT_TRUE(visible("Calz.Label31"));
    click(cmd(1));
    EXPECT_FALSE(loaded("Calz"));
}

TEST_F(BookTest, BackCoverClosesAndEnterOnItsButtonCloses)
{
    goTo("76");
    EXPECT_EQ(caption("Calz.Label2"), " La Calzatura ");
    EXPECT_EQ(caption("Calz.Label6"), "- andrea valli -");
    EXPECT_EQ(focused("Calz"), "Calz.Command79");
    click(cmd(79));
    EXPECT_FALSE(loaded("Calz"));
}

TEST_F(BookTest, JumpsLeaveOnlyTheNewPagesButtonsOnTop)
{
    goTo("60");
    goTo("40");
    EXPECT_EQ(caption("Calz.Label2"), "I materiali");
    std::vector<int> from4;
    for (int k : shownButtons())
        if (k >= 4)
            from4.push_back(k);
    EXPECT_EQ(from4, (std::vector<int>{41, 43}));

    // From the cover to page 12: Command1 and Command2 stay at the left, beneath the back button.
    act([&] { c().showCover(); });
    advance(30);
    goTo("12");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2, 13, 15}));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_EQ(caption(cmd(2)), Back);
    EXPECT_EQ(as<Control>(cmd(2))->left(), 240);
    EXPECT_EQ(topControlAt(240, 7800), "Command13");
    click(cmd(13));
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "La moda non detta più legge");

    // From the cover to page 1: its handler hides Command1 and shows Command2 as the back button.
    act([&] { c().showCover(); });
    goTo("1");
    EXPECT_EQ(caption("Calz.Label2"), "Prefazione");
    EXPECT_EQ(shownButtons(), (std::vector<int>{2, 4}));
    EXPECT_EQ(caption(cmd(2)), Back);
    EXPECT_TRUE(visible("Calz.Image81"));
    click(cmd(4));
    advance(30);
    EXPECT_FALSE(visible("Calz.Image81"));
}

TEST_F(BookTest, IndexIconsShowTheirPages)
{
    goTo("30");
    click("Calz.Image1");
    EXPECT_FALSE(visible("Calz.Picture2"));
    EXPECT_FALSE(visible("Calz.Image22"));
    click("Calz.Image77");
    EXPECT_TRUE(visible("Calz.Picture2"));
    EXPECT_EQ(caption("Calz.Label2"), "Utilità e moda"); // the page underneath stayed

    struct Row {
        const char* icon;
        const char* title;
        int back, forward;
    };
    for (const Row& r : {Row{"Image10", "Simboli Europei", 76, 78}, Row{"Image12", "Scarpe ed artisti", 57, 59},
                         Row{"Image13", "Comparazione delle misure", 65, 67}}) {
        SCOPED_TRACE(r.icon);
        click("Calz.Image1");
        click(QString("Calz.") + r.icon);
        advance(30);
        EXPECT_TRUE(visible("Calz.Picture2"));
        EXPECT_EQ(caption("Calz.Label2"), r.title);
        EXPECT_EQ(caption(cmd(r.back)), Back);
        EXPECT_EQ(caption(cmd(r.forward)), Forward);
        EXPECT_EQ(as<Control>(cmd(r.forward))->left(), 10320);
        EXPECT_TRUE(visible(cmd(r.forward)));
    }

    // The cover icon, whatever page lies underneath.
    click("Calz.Image1");
    click("Calz.Image35");
    advance(30);
    EXPECT_TRUE(visible("Calz.Picture2"));
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
    EXPECT_EQ(c().Label2->top(), 420);
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_TRUE(visible(cmd(1)));
    EXPECT_EQ(caption(cmd(2)), Forward);
    EXPECT_TRUE(visible("Calz.Image2"));
    click(cmd(2));
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "Autore");
    EXPECT_EQ(c().Label2->top(), 260);
}

TEST_F(BookTest, GoToPageChecksTheAnswer)
{
    const QString notNumber = "Errore, devi digitare un valore numerico!";
    const QString notPositive = "Errore, il numero deve essere positivo!";
    const QString tooHigh = "Errore, l'ultima pagina è la 76!";
    struct Row {
        QString answer, message, title;
    };
    const std::vector<Row> rows = {
        {"", "", "Autore"},          {"abc", notNumber, "Autore"},  {"0", notPositive, "Autore"},
        {"-3", notPositive, "Autore"}, {"77", tooHigh, "Autore"},  {"1000", tooHigh, "Autore"},
        {"7,5", notNumber, "Autore"}, {"1e1", notNumber, "Autore"}, {"1", "", "Prefazione"},
        {"76", "", " La Calzatura "}, {"05", "", "Uso del lucido"}, {"+3", "", "Avvento della moda"},
        {" 12 ", "", "La scarpa"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer.toStdString());
        act([&] { c().JumpToPage(2); });
        advance(30);
        dialogs_->shown.clear();
        answerInput(r.answer);
        if (!r.message.isEmpty())
            answer(OK);
        click("Calz.Image1"); // from the index, by its icon
        click("Calz.Image7");
        advance(30);
        // A page number shows its page; a refusal leaves the index up.
        EXPECT_EQ(visible("Calz.Picture2"), r.title != "Autore");
        ASSERT_EQ(boxes().size(), r.message.isEmpty() ? 1u : 2u);
        EXPECT_EQ(boxes()[0].title, "Vai alla pagina");
        EXPECT_EQ(boxes()[0].text, "Digita il numero della pagina del libro che vuoi visualizzare (da 1 a 76).");
        EXPECT_EQ(boxes()[0].def, "");
        if (!r.message.isEmpty()) {
            EXPECT_EQ(boxes()[1].text, r.message);
            EXPECT_EQ(boxes()[1].code, 48);
            EXPECT_EQ(boxes()[1].title, "Libro");
            // Nothing of the page was touched.
            EXPECT_EQ(shownButtons(), (std::vector<int>{1, 3}));
        }
        EXPECT_EQ(caption("Calz.Label2"), r.title);
    }
    // The header's click and the blocks' double clicks ask the same.
    dialogs_->shown.clear();
    answerInput("");
    click("Calz.Label6");
    answerInput("");
    dblClick("Calz.Label3");
    goTo("12");
    answerInput("");
    dblClick("Calz.Label5");
    EXPECT_EQ(boxes().size(), 4u);
    // By number from the index surface: the page surface returns with page 12's words.
    click("Calz.Image1");
    answerInput("12");
    click("Calz.Image7");
    advance(30);
    EXPECT_TRUE(visible("Calz.Picture2"));
    for (const char* n : {"Label19", "Label20", "Label21"})
        EXPECT_TRUE(visible(QString("Calz.") + n)) << n;
    EXPECT_EQ(caption("Calz.Label20"), "oxford");
    EXPECT_FALSE(visible("Calz.Image5"));
}

TEST_F(BookTest, PrismSwingsThroughItsTenPictures)
{
    auto shown = [&] {
        std::vector<int> out;
        for (int n = 50; n <= 59; ++n)
            if (visible(QStringLiteral("Calz.Image%1").arg(n)))
                out.push_back(n);
        return out;
    };
    // Put the animation just before a step, on a clean set of pictures.
    auto before = [&](int step, int showing) {
        S().PrismFrame = step - 1;
        for (int n = 50; n <= 59; ++n)
            as<Control>(QStringLiteral("Calz.Image%1").arg(n))->setVisible(n == showing);
    };
    struct Row {
        int step, was, now;
    };
    for (const Row& r : {Row{9, 57, 58}, Row{10, 58, 59}, Row{11, 59, 58}, Row{18, 52, 51}, Row{19, 51, 50}}) {
        SCOPED_TRACE(r.step);
        before(r.step, r.was);
        advance(100);
        EXPECT_EQ(shown(), std::vector<int>{r.now});
        EXPECT_EQ(S().PrismFrame.toLong(), r.step == 19 ? 1 : r.step);
    }
    S().AnimationsOff = "st";
    before(5, 53);
    advance(500);
    EXPECT_EQ(shown(), std::vector<int>{53});
    EXPECT_EQ(S().PrismFrame.toLong(), 4);
    // A jump hides every prism picture; the next tick shows one again.
    S().AnimationsOff = "";
    goTo("3");
    EXPECT_TRUE(shown().size() <= 1u);
    advance(100);
    EXPECT_EQ(shown().size(), 1u);
}

TEST_F(BookTest, ChapterEntriesReturnToTheirRestColours)
{
    struct Row {
        const char* label;
        const char* caption;
        quint32 atLoad, highlight, rest;
    };
    const Row rows[] = {
        {"Label8", "Prefazione", 0xC0FFFF, 0xE0FFFF, 0xC0FFFF},
        {"Label9", "Storia della calzatura", 0xC0FFFF, 0xE0FFFF, 0xC0FFFF},
        {"Label10", "Descrizione della scarpa", 0x9090FF, 0xB0D0FF, 0xB0C0FF},
        {"Label11", "I modelli principali", 0x9090FF, 0xB0D0FF, 0xB0C0FF},
        {"Label12", "Calzolai e calzaturifici", 0xFFFFC0, 0xFFFFE0, 0xEEFFD0},
        {"Label13", "Stilisti e design", 0xFFFFC0, 0xFFFFE0, 0xEEFFD0},
        {"Label14", "Malattie del piede", 0xC0FFC0, 0xC0FFE0, 0xC0FFC0},
        {"Label15", "Piede e misurazioni", 0xC0FFC0, 0xC0FFE0, 0xC0FFC0},
        {"Label16", "Acquisto e manutenzione", 0xC0C000, 0xFFDD00, 0xD0D000},
        {"Label17", "Pelli, materiali e lucidi", 0x80C0FF, 0xC0E0FF, 0x90C0FF},
        {"Label18", "Aneddoti e curiosità", 0xEEC0FF, 0xEEC0FF, 0xC0C0FF},
        {"Label22", "Calzature sportive", 0xE0E0EE, 0xEEE0EE, 0xE0E0E0},
    };
    click("Calz.Image1");
    for (const Row& r : rows) {
        EXPECT_EQ(caption(QString("Calz.") + r.label), QString::fromUtf8(r.caption));
        EXPECT_EQ(as<Control>(QString("Calz.") + r.label)->backColor(), r.atLoad) << r.label;
        mouseMove(QString("Calz.") + r.label);
        EXPECT_EQ(as<Control>(QString("Calz.") + r.label)->backColor(), r.highlight) << r.label;
    }
    mouseMove("Calz.Picture1");
    for (const Row& r : rows)
        EXPECT_EQ(as<Control>(QString("Calz.") + r.label)->backColor(), r.rest) << r.label;
}

TEST_F(BookTest, ExitAsksAndActsOnEachAnswer)
{
    goTo("5");
    click("Calz.Image1");
    answer(Cancel);
    click("Calz.Image11");
    EXPECT_EQ(lastBox().title, "Esci");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma ?\r\n\r\n(Premere No se si desidera solo chiudere il "
                              "libro).\r\nN.B. Utilizzare il comando OK per ritornare alla lettura del libro.\r\n\r\n");
    EXPECT_TRUE(loaded("Calz"));
    click("Calz.Image77");
    EXPECT_EQ(caption("Calz.Label2"), "Uso del lucido");

    click("Calz.Image1");
    answer(No);
    click("Calz.Image11");
    EXPECT_FALSE(loaded("Calz"));
    EXPECT_FALSE(ended());

    showForm<Calz>();
    click("Calz.Image1");
    answer(Yes);
    click("Calz.Image11");
    EXPECT_TRUE(ended());
}

TEST_F(BookTest, AboutShowsTheBooksTextInTheVersionWindow)
{
    click("Calz.Image3");
    EXPECT_TRUE(loaded("Ver"));
    EXPECT_TRUE(win("Ver").visible());
    EXPECT_EQ(caption("Ver"), "  Versione");
    for (const char* n : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_FALSE(visible(QString("Ver.") + n)) << n;
    EXPECT_TRUE(visible("Ver.Image5"));
    const QStringList lines = text("Ver.Text1").split("\r\n");
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[0].contains("La Calzatura"));
    EXPECT_TRUE(lines[0].contains(book().author));
    EXPECT_EQ(lines[2], "L'applicazione è dedicata al terzo millennio e basata su criteri innovativi; per questo è "
                        "pensata per poter funzionare su quasi tutti i computer con sistema operativo Windows® (anche "
                        "con i processori meno recenti).");
    EXPECT_EQ(lines[3], "I consigli contenuti nell'opera sono rivolti a persone  in buone  condizioni  psicofisiche, "
                        "l'autore non si assume alcuna responsabilità riguardo al cattivo uso dei suggerimenti "
                        "proposti.");
    EXPECT_EQ(lines[6], "(Per maggiori informazioni leggere i contenuti dell'opera).");
    EXPECT_EQ(lines[8], QString(47, '_'));
    EXPECT_TRUE(lines[1].isEmpty() && lines[5].isEmpty() && lines[7].isEmpty());
}

TEST_F(BookTest, CoverLinksOpenTheContentsPageOnTheBook)
{
    for (const char* link : {"Image2", "Label31", "Label32"}) {
        SCOPED_TRACE(link);
        act([&] { c().showCover(); });
        click(QString("Calz.") + link);
        ASSERT_TRUE(loaded("Form5"));
        EXPECT_TRUE(win("Form5").visible());
        EXPECT_EQ(caption("Form5.Label7"), "La Calzatura");
        EXPECT_TRUE(visible("Form5.Frame9"));
        EXPECT_TRUE(caption("Form5.Label9").endsWith("(Premere Ctrl+L per lanciare l'ipertesto)."));
    }
}

TEST_F(BookTest, RefreshHidesWordLabelsOfOtherPages)
{
    goTo("10");
    EXPECT_TRUE(visible("Calz.Label7"));
    EXPECT_EQ(caption("Calz.Label4"), "Eccessi della moda");
    EXPECT_TRUE(visible("Calz.Label4"));
    click(cmd(13));
    advance(30);
    EXPECT_FALSE(visible("Calz.Label7"));
    EXPECT_FALSE(visible("Calz.Label4"));
    // A label left shown by hand on another page goes at the next refresh.
    as<Control>("Calz.Label28")->setVisible(true);
    click(cmd(14));
    advance(30);
    EXPECT_FALSE(visible("Calz.Label28"));
    EXPECT_TRUE(visible("Calz.Label21"));
    // The return icon stays for the one page after a keyword jump.
    S().KeywordJumped = "True";
    as<Control>("Calz.Image5")->setVisible(true);
    click(cmd(15));
    advance(30);
    EXPECT_TRUE(visible("Calz.Image5"));
    EXPECT_EQ(S().KeywordJumped.toText(), "");
    click(cmd(16));
    advance(30);
    EXPECT_FALSE(visible("Calz.Image5"));
}

TEST_F(BookTest, WordLabelsLieOverTheirWords)
{
    struct Row {
        int page;
        const char* label;
        const char* block;
    };
    for (const Row& r : {Row{10, "Label7", "Label3"}, Row{12, "Label19", "Label3"}, Row{12, "Label20", "Label3"},
                         Row{12, "Label21", "Label3"}, Row{21, "Label23", "Label5"}, Row{24, "Label28", "Label5"}}) {
        SCOPED_TRACE(r.label);
        goTo(QString::number(r.page));
        auto* word = as<Label>(QString("Calz.") + r.label);
        auto* block = as<Label>(QString("Calz.") + r.block);
        ASSERT_TRUE(word->visible());
        // Where the word's own text stands, the block's text has ink too; just
        // left of it, on its rows, stands a blank.
        const QImage text = block->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage own = word->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint at = word->geometry().topLeft() - block->geometry().topLeft();
        auto ink = [](const QImage& img, int x, int y) {
            return img.rect().contains(x, y) && img.pixelColor(x, y).alpha() > 128 &&
                   img.pixelColor(x, y).lightness() < 200;
        };
        int ownInk = 0, matched = 0, firstColumn = own.width();
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x)
                if (ink(own, x, y) && own.pixelColor(x, y).lightness() < 200 && own.pixelColor(x, y) != Qt::white) {
                    ++ownInk;
                    matched += ink(text, at.x() + x, at.y() + y);
                    firstColumn = std::min(firstColumn, x);
                }
        ASSERT_GT(ownInk, 20);
        EXPECT_GT(matched, ownInk / 2);
        int before = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = at.x() + firstColumn - 3; x < at.x() + firstColumn - 1; ++x)
                before += ink(text, x, y + at.y());
        EXPECT_EQ(before, 0);
    }
}

TEST_F(BookTest, OpenersShowTheBookOnItsCover)
{
    unloadForm<Calz>();
    answer(Yes);
    act([] { app::OpenFootwearBook(); });
    EXPECT_TRUE(loaded("Calz"));
    EXPECT_TRUE(win("Calz").visible());
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
}

TEST_F(BookTest, SizeTableCaptionIsSetByEachTablePage)
{
    struct Row {
        int page;
        bool shown;
        const char* caption;
        int top;
    };
    goTo("66");
    for (const Row& r : {Row{66, false, "", 0}, Row{67, true, "Neonato:", 2300}, Row{68, true, "Bambino:", 760},
                         Row{69, true, "Donna:", 840}, Row{70, true, "Neonato:", 3000}, Row{71, true, "Bambino:", 1320},
                         Row{72, true, "Donna:", 1320}, Row{73, false, "", 0}}) {
        SCOPED_TRACE(r.page);
        if (r.page > 66) {
            click(cmd(r.page + 2));
            advance(30);
        }
        EXPECT_EQ(visible("Calz.Label38"), r.shown);
        if (r.shown) {
            EXPECT_EQ(caption("Calz.Label38"), r.caption);
            EXPECT_EQ(as<Control>("Calz.Label38")->top(), r.top);
            EXPECT_EQ(as<Control>("Calz.Label38")->left(), 5400);
        }
    }
    // Backwards the captions follow the page again.
    click(cmd(74));
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "    Tabelle indicative    ");
    EXPECT_EQ(caption("Calz.Label38"), "Donna:");
    click(cmd(73));
    advance(30);
    EXPECT_EQ(caption("Calz.Label38"), "Bambino:");
    EXPECT_EQ(as<Control>("Calz.Label38")->top(), 1320);
}

TEST_F(BookTest, SharedKeywordLabelTakesEachPagesWord)
{
    goTo("53");
    EXPECT_TRUE(visible("Calz.Label20"));
    EXPECT_EQ(caption("Calz.Label20"), "derby");
    const int derbyTop = as<Control>("Calz.Label20")->top();
    goTo("12");
    EXPECT_EQ(caption("Calz.Label20"), "oxford");
    EXPECT_NE(as<Control>("Calz.Label20")->top(), derbyTop);
}

TEST_F(BookTest, KeywordsJumpAndTheReturnIconComesBack)
{
    struct Row {
        int from;
        const char* label;
        const char* target;
    };
    for (const Row& r : {Row{10, "Label7", "Calzature per lo sport"}, Row{12, "Label20", "I modelli principali"},
                         Row{53, "Label20", "I modelli principali"}, Row{12, "Label21", "Parte superiore"},
                         Row{21, "Label23", "Le pelli"}, Row{24, "Label28", " Stilisti famosi "},
                         Row{43, "Label30", "Le pelli"}, Row{45, "Label33", "I lucidi"},
                         Row{55, "Label34", " Malattie del piede "}, Row{66, "Label36", "Definizioni frequenti"}}) {
        SCOPED_TRACE(QString("%1 from %2").arg(r.label).arg(r.from).toStdString());
        goTo(QString::number(r.from));
        const QString fromTitle = caption("Calz.Label2");
        click(QString("Calz.") + r.label);
        advance(30);
        EXPECT_EQ(caption("Calz.Label2"), QString::fromUtf8(r.target));
        EXPECT_TRUE(visible("Calz.Image5"));
        EXPECT_EQ(S().KeywordJumped.toText(), "");
        click("Calz.Image5");
        advance(30);
        EXPECT_EQ(caption("Calz.Label2"), fromTitle);
        EXPECT_FALSE(visible("Calz.Image5"));
        EXPECT_EQ(pageButtons(), (std::vector<int>{r.from + 1, r.from + 3}));
        EXPECT_TRUE(visible(QString("Calz.") + r.label));
    }
    // "parametri", then "misure": the second return leads to the page of the second jump.
    goTo("37");
    click("Calz.Label35");
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "Definizioni frequenti");
    click("Calz.Label29");
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "Punti di misurazione");
    click("Calz.Image5");
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "Definizioni frequenti");
    // The icon lasts for one page only.
    goTo("10");
    click("Calz.Label7");
    advance(30);
    EXPECT_TRUE(visible("Calz.Image5"));
    click(cmd(22));
    advance(30);
    EXPECT_FALSE(visible("Calz.Image5"));
}

TEST_F(BookTest, ChapterEntriesShowTheirPages)
{
    struct Row {
        const char* label;
        const char* title;
    };
    for (const Row& r : {Row{"Label8", "Autore"}, Row{"Label9", "Le prime calzature"}, Row{"Label10", "La scarpa"},
                         Row{"Label11", "I modelli più diffusi"}, Row{"Label12", "I calzolai"},
                         Row{"Label13", "Design ed arte"}, Row{"Label14", "Malattie del piede"},
                         Row{"Label15", "Le ossa del piede"}, Row{"Label17", "I materiali"},
                         Row{"Label16", "Acquisto delle calzature"}, Row{"Label22", "Calzature sportive"},
                         Row{"Label18", "Aneddoti"}}) {
        SCOPED_TRACE(r.label);
        click("Calz.Label24");
        EXPECT_FALSE(visible("Calz.Picture2"));
        click(QString("Calz.") + r.label);
        advance(30);
        EXPECT_TRUE(visible("Calz.Picture2"));
        EXPECT_EQ(caption("Calz.Label2"), QString::fromUtf8(r.title));
    }
    // Page 0 from the index: its back button leads to the cover.
    click("Calz.Label24");
    click("Calz.Label8");
    advance(30);
    EXPECT_EQ(caption(cmd(1)), Back);
    EXPECT_TRUE(visible(cmd(1)));
    EXPECT_EQ(focused("Calz"), cmd(3));
}

// --- the term search ---

class SearchTest : public BookTest {
protected:
    const QString Question = "\" trovato in questa pagina.  Vuoi continuare con la ricerca ?";
    // Types the term, with the answers of the boxes that follow.
    void search(const QString& term, std::initializer_list<int> answers = {}, std::int64_t wait = 0)
    {
        answerInput(term);
        for (int a : answers)
            answer(a, wait);
        click("Calz.Image4");
    }
    bool idle()
    {
        return !timer("Calz.Timer3")->enabled() && !timer("Calz.Timer4")->enabled() && !timer("Calz.Timer5")->enabled();
    }
};

TEST_F(SearchTest, TermInNoPageComesBackToTheStartingPage)
{
    goTo("7");
    dialogs_->shown.clear();
    search("zzz", {OK});
    EXPECT_EQ(boxes()[0].title, "Ricerca di un termine");
    EXPECT_EQ(boxes()[0].text, "Digita il termine da cercare nel libro:\r\n\r\n(La ricerca richiederà qualche secondo..).");
    EXPECT_EQ(S().ReturnPage.toText(), " 7");
    // Each page takes a step and a check; the pages pass on screen.
    advance(400);
    EXPECT_NE(caption("Calz.Label2"), "Ritorno al naturale");
    advance(4000);
    EXPECT_EQ(caption("Calz.Label2"), "Ritorno al naturale");
    EXPECT_EQ(pageButtons(), (std::vector<int>{8, 10}));
    EXPECT_EQ(lastBox().text, "Termine \"zzz\" non trovato nel libro.");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().title, "Ricerca");
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_TRUE(idle());
}

TEST_F(SearchTest, AHitAsksAndEitherStaysOrGoesOnToTheEnd)
{
    goTo("10");
    search("predicatori", {No});
    advance(5000);
    EXPECT_EQ(caption("Calz.Label2"), "Utilità e moda");
    EXPECT_EQ(lastBox().text, "Termine \"predicatori" + Question);
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_TRUE(idle());
    // Where the term stands on the page: the first block only.
    EXPECT_EQ(S().SearchHitPage.toLong(), 0);
    EXPECT_EQ(S().SearchHit.toLong(), book().pages[30].label3.join("\r\n").indexOf("predicatori") + 1);
    EXPECT_EQ(S().SearchHitCapital.toLong(), 0);

    goTo("10");
    dialogs_->shown.clear();
    search("predicatori", {Yes, OK});
    advance(5000);
    EXPECT_EQ(caption("Calz.Label2"), "Primi influssi dall'America");
    EXPECT_EQ(lastBox().text, "Altri termini \"predicatori\" non trovati nel libro.");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_EQ(S().BookSearchRunning.toText(), "");
    EXPECT_TRUE(idle());
}

TEST_F(SearchTest, CaseCountsAndTheCoverIsCheckedOnlyAtTheStart)
{
    // "Calzatura" is the cover's own title.
    search("Calzatura", {No});
    advance(200);
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
    EXPECT_EQ(caption(cmd(1)), Close);

    // "calzatura" is not in that title: the first stop is the first page whose texts hold it.
    int first = -1;
    for (const content::BookPage& p : book().pages)
        if (first < 0 && p.number >= 1 &&
            (p.title.contains("calzatura") || p.label3.join("\r\n").contains("calzatura") ||
             p.label5.join("\r\n").contains("calzatura")))
            first = p.number;
    ASSERT_GT(first, 0);
    search("calzatura", {No});
    advance(3000);
    EXPECT_EQ(caption("Calz.Label2"), book().pages[size_t(first)].title);
    EXPECT_EQ(lastBox().text, "Termine \"calzatura" + Question);
}

TEST_F(SearchTest, StartedOnTheCoversTheSearchEndsThere)
{
    search("zzz", {OK});
    EXPECT_EQ(S().ReturnPage.toText(), "© ");
    advance(5000);
    EXPECT_EQ(caption("Calz.Label2"), "La Calzatura");
    EXPECT_EQ(caption("Calz.Label6"), "-  ©  -");
    EXPECT_TRUE(visible(cmd(1)));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_TRUE(visible(cmd(2)));
    EXPECT_TRUE(visible("Calz.Image2"));

    goTo("76");
    search("zzz", {OK});
    EXPECT_EQ(S().ReturnPage.toText(), "li");
    advance(5000);
    EXPECT_EQ(caption("Calz.Label2"), " La Calzatura ");
    EXPECT_EQ(shownButtons(), (std::vector<int>{78, 79}));
    EXPECT_EQ(caption(cmd(78)), Back);
    EXPECT_EQ(as<Control>(cmd(78))->left(), 240);
    EXPECT_EQ(caption(cmd(79)), Close);
    EXPECT_FALSE(caption("Calz.Label3").isEmpty()); // its texts stayed
    click(cmd(78));
    advance(30);
    EXPECT_EQ(shownButtons(), (std::vector<int>{77, 79}));
}

TEST_F(SearchTest, CancelStillRemembersThePage)
{
    goTo("10");
    click("Calz.Label7");
    advance(30);
    ASSERT_TRUE(visible("Calz.Image5"));
    dialogs_->shown.clear();
    search("");
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(idle());
    EXPECT_EQ(S().ReturnPage.toText(), "19");
    // The return icon now shows the page on display.
    click("Calz.Image5");
    advance(30);
    EXPECT_EQ(caption("Calz.Label2"), "Calzature per lo sport");
}

TEST_F(SearchTest, ASecondSearchReplacesTheRunningOne)
{
    goTo("5");
    search("zzz");
    advance(300);
    search("predicatori", {No});
    advance(8000);
    // One search alone ran: it stopped once, on page 30, and nothing moved after the No.
    EXPECT_EQ(caption("Calz.Label2"), "Utilità e moda");
    EXPECT_EQ(lastBox().text, "Termine \"predicatori" + Question);
    EXPECT_TRUE(idle());
}

TEST_F(SearchTest, TheBoxesHoldTheSearch)
{
    // While the question is open nothing steps.
    goTo("29");
    search("predicatori", {No}, 3000);
    advance(6000);
    EXPECT_EQ(caption("Calz.Label2"), "Utilità e moda");
}

// --- article links ---

TEST_F(BookTest, ArticleLinkOpensTheNewspaperOrTheSite)
{
    const QString prompt =
        "Vuoi attivare il collegamento ad articoli del giornale tervaldo su Internet ?   \r\n                   * "
        "L'operazione richiederà qualche secondo..\r\n\r\n   (Premere No per lanciare il collegamento al giornale non in "
        "linea).\r\n\r\n";
    goTo("57");
    ASSERT_TRUE(visible("Calz.Image81"));
    EXPECT_EQ(as<Control>("Calz.Image81")->tooltip(), "Collegamento al giornale tervaldo");
    answer(No);
    click("Calz.Image81");
    EXPECT_EQ(lastBox().text, prompt);
    EXPECT_EQ(lastBox().title, "Collegamento ad Internet");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_TRUE(loaded("News1"));
    EXPECT_TRUE(win("News1").visible());
    EXPECT_EQ(S().ArticleNumber.toLong(), 680);
    EXPECT_TRUE(browser_->navigated.empty());
    // Again: the newspaper is closed and opened afresh.
    const int loads = win("News1").loadCount();
    answer(No);
    click("Calz.Image81");
    EXPECT_EQ(win("News1").loadCount(), loads + 1);

    goTo("56");
    EXPECT_FALSE(visible("Calz.Image81"));

    unloadForm<newspaper::News1>();
    settings_->values["web/site"] = "https://www.example.org";
    goTo("1");
    answer(Yes);
    click("Calz.Image81");
    ASSERT_EQ(browser_->navigated.size(), 1u);
    EXPECT_EQ(browser_->navigated[0].first, "https://www.example.org/public/Numero.asp?Numero=1183");
    EXPECT_TRUE(browser_->navigated[0].second);
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber.toLong(), 680);

    answer(Cancel);
    click("Calz.Image81");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(browser_->navigated.size(), 1u);

    struct Row {
        int page, article;
    };
    for (const Row& r : {Row{42, 526}, Row{34, 1605}, Row{55, 791}, Row{48, 1162}}) {
        goTo(QString::number(r.page));
        answer(No);
        click("Calz.Image81");
        EXPECT_EQ(S().ArticleNumber.toLong(), r.article) << r.page;
    }
}

TEST_F(BookTest, ArticleLinkReportsEachFailingStep)
{
    goTo("42");
    failLoad("News1");
    answer(No);
    answer(OK);
    click("Calz.Image81");
    EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare il file dell'applicazione NuvreloDemo.");
    EXPECT_EQ(lastBox().title, "Collegamento");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(S().ArticleNumber.toLong(), 526); // the steps after the failure still ran

    browser_->fails = true;
    answer(Yes);
    answer(OK);
    click("Calz.Image81");
    EXPECT_EQ(lastBox().code, 16);
}

TEST_F(BookTest, ASentenceRunningOnReadsOnInTheLowerBlock)
{
    // Wherever the lower block opens with the rest of the upper block's last
    // sentence, its first line follows the upper block's last line, with no
    // empty stretch of page in between.
    int pages = 0;
    for (const content::BookPage& p : book().pages) {
        const QString lower = p.label5.isEmpty() ? QString() : p.label5.front();
        if (p.label3.isEmpty() || lower.isEmpty() || !(lower[0].isLower() || (lower[0] == ' ' && lower[1].isLower())))
            continue;
        SCOPED_TRACE(p.number);
        ++pages;
        goTo(QString::number(p.number));
        Label* upper = c().Label3;
        Label* rest = c().Label5;
        const std::optional<QRectF> last = upper->lineOf(int(upper->drawnText().size()) - 1);
        const std::optional<QRectF> first = rest->lineOf(0);
        ASSERT_TRUE(last && first);
        const double lastBottom = upper->top() / double(TwipsPerPixel) + last->bottom();
        const double firstTop = rest->top() / double(TwipsPerPixel) + first->top();
        EXPECT_NEAR(firstTop, lastBottom, 1.0);
    }
    EXPECT_GT(pages, 0);
}

TEST_F(BookTest, TheSizeTablesHoldTheFiguresOfEachSystem)
{
    // Every figure of a row follows from its European number n, by the rules
    // of each system:
    // - French (European): points of two thirds of a centimetre of the shoe's
    //   inner length, so the inner length is n x 2/3 cm, and the foot is a
    //   centimetre and a half shorter (room for the toes), to a tenth;
    // - English: thirds of an inch of the inner length, from 4 inches on the
    //   children's scale (3 x inches - 12) up to 13 1/2, then from size 1
    //   again on the grown-ups' scale (13 less), to the nearest half size;
    // - American: the English size and one more for men, two more for women.
    const auto english = [](double n) {
        const double e = 3 * (n * 2 / 3 / 2.54) - 12;
        return e > 13.5 ? e - 13 : e;
    };
    const auto expected = [&](double n, const QString& column, const QString& part) -> std::optional<double> {
        if (column == "Piede (cm)")
            return n * 2 / 3 - 1.5;
        if (column == "Interno scarpa (cm)")
            return n * 2 / 3;
        if (column == "Numero inglese" || column == "Inghilterra")
            return english(n);
        if (column == "USA uomo" || (column == "USA" && part == "Uomo"))
            return english(n) + 1;
        if (column == "USA donna" || (column == "USA" && part == "Donna"))
            return english(n) + 2;
        return std::nullopt;
    };
    const auto tolerance = [](const QString& column) { return column.contains("(cm)") ? 0.05 : 0.25; };
    // The pages of the size tables, their pictures, the columns each must hold.
    struct Table {
        int page;
        const char* image;
        QStringList columns;
    };
    const QStringList metric = {"Piede (cm)", "Interno scarpa (cm)", "Numero europeo"};
    const QStringList british = {"Piede (cm)", "Numero europeo", "Numero inglese"};
    const Table tables[] = {
        {65, "Image68", {"Piede (cm)", "Europa", "Inghilterra", "USA"}},
        {67, "Image69", metric},  {68, "Image70", metric},  {69, "Image71", metric},
        {70, "Image72", british}, {71, "Image74", british}, {72, "Image75", british},
        {73, "Image76", {"Piede (cm)", "Numero europeo", "USA uomo", "USA donna"}},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.page);
        goTo(QString::number(t.page));
        auto* image = as<Image>(QStringLiteral("Calz.") + t.image);
        ASSERT_TRUE(image->isVisible());
        QFile f(image->picture());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << image->picture().toStdString();
        // The cells by row, left to right, as the picture writes them.
        const QRegularExpression cell(QStringLiteral("<text x=\"([0-9.]+)\" y=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
        std::map<double, std::map<double, QString>> byRow;
        for (const QRegularExpressionMatch& m : cell.globalMatch(QString::fromUtf8(f.readAll())))
            byRow[m.captured(2).toDouble()][m.captured(1).toDouble()] = m.captured(3);
        QStringList header;
        QString part; // "Uomo" or "Donna", where a table has both
        int checked = 0;
        for (const auto& [y, cells] : byRow) {
            QStringList row;
            for (const auto& [x, text] : cells)
                row << text;
            if (row.size() == 1) {
                part = row[0];
                continue;
            }
            if (row.contains("Piede (cm)")) {
                header = row;
                for (const QString& c : t.columns)
                    EXPECT_TRUE(header.contains(c)) << c.toStdString();
                continue;
            }
            ASSERT_EQ(row.size(), header.size()) << row.join(" | ").toStdString();
            const qsizetype at = std::max(header.indexOf("Numero europeo"), header.indexOf("Europa"));
            ASSERT_GE(at, 0);
            const double n = row[at].toDouble();
            for (qsizetype k = 0; k < row.size(); ++k) {
                const std::optional<double> want = expected(n, header[k], part);
                if (!want)
                    continue;
                bool ok = false;
                const double got = QString(row[k]).replace(',', '.').toDouble(&ok);
                ASSERT_TRUE(ok) << row.join(" | ").toStdString();
                EXPECT_NEAR(got, *want, tolerance(header[k]) + 1e-9)
                    << header[k].toStdString() << ": " << row.join(" | ").toStdString();
            }
            ++checked;
        }
        EXPECT_GE(checked, 7);
    }
}

TEST_F(BookTest, ThePicturesOfTheShoesPartsNameWhatTheirPagesDescribe)
{
    // The chapter on the shoe in detail: the whole shoe, its upper and its lower part.
    for (int page : {13, 14, 15}) {
        SCOPED_TRACE(page);
        goTo(QString::number(page));
        const content::BookPage& p = book().pages[size_t(page)];
        QString picture;
        for (const QString& n : p.shown)
            if (auto* i = dynamic_cast<Image*>(c().findControl(n)); i && i->isVisible())
                picture = i->picture();
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << picture.toStdString();
        const QString svg = QString::fromUtf8(f.readAll());
        static const QRegularExpression name(QStringLiteral("<text[^>]*>([^<]+)</text>"));
        QStringList names;
        for (const QRegularExpressionMatch& m : name.globalMatch(svg))
            names << m.captured(1).trimmed();
        // Every part has its name on the figure, and each name is one the page's text gives.
        EXPECT_GE(names.size(), 4);
        const QString text = (p.label3 + p.label5).join(' ').toLower();
        for (const QString& n : names)
            EXPECT_TRUE(text.contains(n.toLower())) << n.toStdString();
        // Where the text says the figure shows the parts one by one, each part it lists is named there.
        if (text.contains(QStringLiteral("la figura le mostra"))) {
            const QString list = text.section(':', 1).section('.', 0, 0);
            static const QRegularExpression parts(QStringLiteral(",| e "));
            static const QRegularExpression article(QStringLiteral("^(il|lo|la|l'|i|gli|le) "));
            for (QString part : list.split(parts, Qt::SkipEmptyParts)) {
                part = part.trimmed().remove(article);
                EXPECT_TRUE(names.contains(part, Qt::CaseInsensitive)) << part.toStdString();
            }
        }
    }
}

// Page 14's text keeps clear of the page's frame as the pages beside it do: the room between its
// text and the edges of its block is no less than theirs.
TEST_F(BookTest, PageFourteenKeepsTheMarginOfThePagesBesideIt)
{
    auto margin = [this](const char* page) {
        goTo(page);
        QCoreApplication::processEvents();
        double least = 1e9;
        for (const char* n : {"Calz.Label3", "Calz.Label5"}) {
            auto* l = as<Label>(n);
            if (!l->visible())
                continue;
            const QString t = l->drawnText();
            const QRect area = l->textArea();
            for (int i = 0; i < t.size(); ++i)
                if (!t[i].isSpace())
                    if (const std::optional<QRectF> r = l->rangeOf(i, 1))
                        least = std::min({least, r->left() - area.left(), area.right() + 1 - r->right()});
        }
        return least;
    };
    const double beside = std::min(margin("13"), margin("15"));
    EXPECT_GE(beside, 10);
    EXPECT_GE(margin("14"), beside);
}

// The background draws a frame round the page; every page's text, as painted,
// keeps a margin inside it.
TEST_F(BookTest, TheTextKeepsClearOfThePageFrame)
{
    const int top = c().Label3->top() / TwipsPerPixel, bottom = as<Control>(cmd(2))->top() / TwipsPerPixel - 1;
    for (int p = 0; p <= 76; ++p) {
        SCOPED_TRACE(p);
        click(cmd(p + 2));
        advance(30);
        QCoreApplication::processEvents();
        expectTextClearOfFrame(c().Picture2->grab().toImage(), top, bottom, 6);
    }
}
