// The Gospel book as the reader uses it: the cover, the chain to the end
// page and back, the chapter index, go to page, the term search over four
// labels and its return, the size guard, the about and exit boxes, the
// Easter box and the newspaper links.
#include "app/shared_state.h"
#include "books/book_content.h"
#include "books/calz.h"
#include "books/platone.h"
#include "books/vang.h"
#include "newspaper/news1.h"
#include "book_frame.h"
#include "kit.h"
#include "sight.h"
#include <QCoreApplication>
#include <QImage>
#include <functional>

using namespace vt;
using namespace vt::test;
using vt::books::Vang;

namespace {

const QString Forward = "&Avanti >";
const QString Back = "< &Indietro";
const QString Close = "&Chiudi";
const QString EndTitle = "   Gesù io confido in te";

QString cmd(int k) { return QStringLiteral("Vang.Command%1").arg(k); }

class GospelTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = "\r\n";
        showForm<Vang>();
        advance(200);
    }
    Vang& v() { return Forms::instance<Vang>(); }
    const content::Book& book() { return content::gospelBook(); }
    std::vector<int> shownButtons()
    {
        std::vector<int> out;
        for (int k = 1; k <= 40; ++k)
            if (visible(cmd(k)))
                out.push_back(k);
        if (visible(cmd(79)))
            out.push_back(79);
        return out;
    }
    // The buttons shown from Command3 on (a jump leaves Command1 and Command2 beneath).
    std::vector<int> pageButtons()
    {
        std::vector<int> out;
        for (int k : shownButtons())
            if (k >= 3)
                out.push_back(k);
        return out;
    }
    QString tip() { return as<Control>("Vang.Label6")->tooltip(); }
    // On a page the reader clicks its header, the page-number indicator.
    void goTo(const QString& answer)
    {
        answerInput(answer);
        click("Vang.Label6");
        advance(30);
    }
    // Page p shown with its back and forward buttons; after a jump Command1
    // and Command2 may stay shown beneath the back button.
    void expectPage(int p, bool walked = true)
    {
        SCOPED_TRACE(p);
        const content::BookPage& r = book().pages[size_t(p)];
        EXPECT_EQ(caption("Vang.Label2"), r.title);
        EXPECT_EQ(caption("Vang.Label6"), r.header);
        EXPECT_EQ(tip(), QString("Pag. %1").arg(p));
        if (walked || p < 2)
            EXPECT_EQ(shownButtons(), (std::vector<int>{p + 1, p + 3}));
        else
            EXPECT_EQ(pageButtons(), (std::vector<int>{p + 1, p + 3}));
        EXPECT_EQ(caption(cmd(p + 1)), Back);
        EXPECT_EQ(as<Control>(cmd(p + 1))->left(), 240);
        EXPECT_EQ(caption(cmd(p + 3)), Forward);
        EXPECT_EQ(as<Control>(cmd(p + 3))->left(), 10320);
    }
    void expectEndPage()
    {
        EXPECT_EQ(caption("Vang.Label2"), EndTitle);
        EXPECT_EQ(caption("Vang.Label6"), "- - -");
        EXPECT_EQ(tip(), "Vai a pag.");
        EXPECT_EQ(caption("Vang.Label3"), QString(37, '_'));
        // Page 36's own button leads back; "&Chiudi" stands on the right.
        EXPECT_EQ(pageButtons(), (std::vector<int>{38, 79}));
        EXPECT_EQ(caption(cmd(38)), Back);
        EXPECT_EQ(as<Control>(cmd(38))->left(), 240);
        EXPECT_EQ(caption(cmd(79)), Close);
        EXPECT_EQ(as<Control>(cmd(79))->left(), 10320);
        EXPECT_TRUE(visible("Vang.Image17"));
        EXPECT_FALSE(visible("Vang.Image81"));
        EXPECT_FALSE(timer("Vang.Timer1")->enabled());
    }
    bool idle()
    {
        return !timer("Vang.Timer3")->enabled() && !timer("Vang.Timer4")->enabled() && !timer("Vang.Timer5")->enabled();
    }
};

} // namespace

TEST_F(GospelTest, OpensOnTheCover)
{
    EXPECT_EQ(caption("Vang"), "Vangelo di S.Giovanni");
    EXPECT_EQ(caption("Vang.Label2"), "Vangelo secondo S.Giovanni");
    EXPECT_EQ(v().Label2->top(), 400);
    EXPECT_EQ(caption("Vang.Label6"), "-†-");
    EXPECT_EQ(tip(), "Vai a pagina..");
    EXPECT_EQ(caption("Vang.Label31"), "Gesù luce e vita del mondo  -  Dio è carità");
    EXPECT_EQ(caption("Vang.Label32"), "Nuovo Testamento");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_EQ(focused("Vang"), cmd(2));
    for (int n = 50; n <= 59; ++n)
        EXPECT_FALSE(visible(QString("Vang.Image%1").arg(n)));
    EXPECT_FALSE(timer("Vang.Timer11")->enabled());
    EXPECT_TRUE(timer("Vang.Timer6")->enabled());
    // The cover lines do nothing; the cover picture opens page 0.
    click("Vang.Label31");
    click("Vang.Label32");
    EXPECT_EQ(caption(cmd(1)), Close);
    click("Vang.Image2");
    EXPECT_EQ(caption("Vang.Label2"), "Vangelo secondo S.Giovanni");
    EXPECT_EQ(v().Label2->top(), 260);
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 3}));
}

TEST_F(GospelTest, WalkToTheEndPageAndBackToTheCover)
{
    click(cmd(2));
    advance(30);
    for (int p = 0; p <= 36; ++p) {
        expectPage(p);
        if (p >= 1) {
            EXPECT_EQ(focused("Vang"), cmd(p + 3)) << p; // the refresh found the title
        }
        click(cmd(p + 3));
        advance(30);
    }
    expectEndPage();
    for (int p = 36; p >= 0; --p) {
        click(cmd(p + 2)); // the back button of page p+1 shows page p
        advance(30);
        expectPage(p);
    }
    click(cmd(1));
    advance(30);
    EXPECT_EQ(caption("Vang.Label2"), "Vangelo secondo S.Giovanni");
    EXPECT_EQ(v().Label2->top(), 240);
    EXPECT_EQ(tip(), "Vai a pag.");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Close);
    EXPECT_EQ(caption(cmd(2)), Forward);
    click(cmd(1));
    EXPECT_FALSE(loaded("Vang"));
}

TEST_F(GospelTest, EndPageButtons)
{
    goTo("36");
    expectPage(36, false);
    EXPECT_EQ(caption("Vang.Label6"), "- Preghiere -");
    click(cmd(39));
    expectEndPage();
    click(cmd(38));
    advance(30);
    expectPage(36, false);
    EXPECT_FALSE(visible(cmd(79)));
    click(cmd(39));
    click(cmd(79));
    EXPECT_FALSE(loaded("Vang"));
}

TEST_F(GospelTest, JumpsHideStrayButtons)
{
    goTo("30");
    goTo("20");
    expectPage(20, false);
    EXPECT_EQ(pageButtons(), (std::vector<int>{21, 23}));
    // The index: "Prologo" opens page 0, the others their chapter's first page.
    struct Row {
        const char* label;
        int page;
    };
    for (const Row& r : {Row{"Label33", 34}, Row{"Label15", 32}, Row{"Label8", 22}, Row{"Label17", 0}}) {
        click("Vang.Image1");
        EXPECT_FALSE(visible("Vang.Picture2"));
        click(QString("Vang.") + r.label);
        advance(30);
        EXPECT_TRUE(visible("Vang.Picture2"));
        EXPECT_EQ(caption("Vang.Label2"), book().pages[size_t(r.page)].title) << r.label;
        EXPECT_EQ(tip(), QString("Pag. %1").arg(r.page));
    }
    EXPECT_EQ(caption(cmd(1)), Back);
    // Hover: one highlight colour, the surface gives all the rest colour back.
    click("Vang.Image1");
    mouseMove("Vang.Label8");
    EXPECT_EQ(as<Control>("Vang.Label8")->backColor(), 0xC0FFE0u);
    mouseMove("Vang.Picture1");
    EXPECT_EQ(as<Control>("Vang.Label8")->backColor(), 0xC0FFFFu);
    // "Inizio" shows the cover.
    click("Vang.Image9");
    EXPECT_EQ(caption("Vang.Label2"), "Vangelo secondo S.Giovanni");
    EXPECT_EQ(v().Label2->top(), 420);
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
}

TEST_F(GospelTest, GoToPageTakesWholeNumbersUpTo36)
{
    struct Row {
        const char* typed;
        int page;           // -1: refused
        const char* message; // the refusal
    };
    const Row rows[] = {
        {"36", 36, ""},
        {"37", -1, "Errore, l'ultima pagina è la 36!"},
        {"0", -1, "Errore, il numero deve essere positivo!"},
        {"-2", -1, "Errore, il numero deve essere positivo!"},
        {"abc", -1, "Errore, devi digitare un valore numerico!"},
        {"05", 5, ""},
        {"", -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        goTo("12");
        click("Vang.Image1"); // from the index, by its icon
        dialogs_->shown.clear();
        answerInput(r.typed);
        if (*r.message)
            answer(OK);
        click("Vang.Image7");
        advance(30);
        // A number shows its page; anything else leaves the index up.
        EXPECT_EQ(visible("Vang.Picture2"), r.page >= 0);
        if (r.page < 0)
            click("Vang.Image77");
        EXPECT_EQ(boxes()[0].title, "Vai alla pagina");
        EXPECT_EQ(boxes()[0].text, "Digita il numero della pagina del vangelo che vuoi visualizzare da 1 a 36 "
                                   "(posizionare il mouse sull'apposito indicatore per visualizzare la pagina).");
        if (*r.message) {
            ASSERT_EQ(boxes().size(), 2u);
            EXPECT_EQ(lastBox().text, QString::fromUtf8(r.message));
            EXPECT_EQ(lastBox().title, "Vangelo");
            EXPECT_EQ(lastBox().code, 48);
        } else {
            EXPECT_EQ(boxes().size(), 1u);
        }
        expectPage(r.page >= 0 ? r.page : 12, false);
    }
}

TEST_F(GospelTest, SearchIsCaseSensitiveAndComesBack)
{
    goTo("12");
    dialogs_->shown.clear();
    answerInput("gesù");
    answer(OK);
    click("Vang.Image4");
    EXPECT_EQ(boxes()[0].title, "Ricerca di un termine");
    EXPECT_EQ(boxes()[0].text, "Digita il termine da cercare nel Vangelo:\r\n\r\n(La ricerca richiederà qualche secondo..).");
    advance(5000);
    EXPECT_EQ(lastBox().text, "Termine \"gesù\" non trovato nel Vangelo.");
    EXPECT_EQ(lastBox().title, "Ricerca");
    EXPECT_EQ(boxes().size(), 2u);
    expectPage(12, false);
    EXPECT_TRUE(idle());

    // "Gesù" with its capital: the first hit is page 1; No stays there.
    answerInput("Gesù");
    answer(Yes);
    answer(No);
    click("Vang.Image4"); // page 12 holds it: the question first
    advance(5000);
    EXPECT_EQ(caption("Vang.Label2"), "Divinità del Verbo");
    EXPECT_TRUE(idle());
}

TEST_F(GospelTest, SearchFindsTheHiddenStripAndReturnsAfterTheLastHit)
{
    // "salire" stands only in page 2's closing strip, which page 3 hides but
    // keeps: asked on pages 2 and 3; after two Yes the walk ends on the end
    // page and comes back to page 5.
    goTo("5");
    dialogs_->shown.clear();
    answerInput("salire");
    answer(Yes);
    answer(Yes);
    answer(OK);
    click("Vang.Image4");
    advance(5000);
    ASSERT_EQ(boxes().size(), 4u);
    EXPECT_EQ(boxes()[1].text, "Termine \"salire\" trovato in questa pagina.  Vuoi continuare con la ricerca ?");
    EXPECT_EQ(boxes()[1].code, 36);
    EXPECT_EQ(lastBox().text, "Altri termini \"salire\" non trovati nel Vangelo.");
    EXPECT_EQ(lastBox().code, 64);
    expectPage(5, false);
    EXPECT_EQ(S().BookSearchRunning.toText(), "");
    EXPECT_TRUE(idle());

    // No at the second hit stops on page 3, where the strip is hidden.
    goTo("3");
    goTo("5");
    answerInput("salire");
    answer(Yes);
    answer(No);
    click("Vang.Image4");
    advance(5000);
    EXPECT_EQ(caption("Vang.Label2"), book().pages[3].title);
    EXPECT_FALSE(visible("Vang.Label4"));
    EXPECT_GT(S().SearchHitExtra.toLong(), 0);
    EXPECT_EQ(S().SearchHit.toLong(), 0);
    EXPECT_EQ(S().BookSearchRunning.toText(), "");
    EXPECT_TRUE(idle());
}

TEST_F(GospelTest, SearchFromTheCoverAndFromTheEndPageComesBackThere)
{
    answerInput("zzz");
    answer(OK);
    click("Vang.Image4");
    advance(5000);
    EXPECT_EQ(lastBox().text, "Termine \"zzz\" non trovato nel Vangelo.");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(caption("Vang.Label6"), "-†-");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Close);

    goTo("36");
    click(cmd(39));
    answerInput("zzz");
    answer(OK);
    click("Vang.Image4");
    advance(5000);
    expectEndPage();
    EXPECT_TRUE(idle());
}

TEST_F(GospelTest, SizeGuardAsksToSplitTheScreen)
{
    userResize("Vang", 12000, 9825);
    advance(100);
    expectNoBoxes();
    answer(No);
    userResize("Vang", 12000, 9826);
    advance(60);
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
    EXPECT_EQ(v().height(), 8800);
    EXPECT_EQ(v().width(), 12100);
    EXPECT_EQ(v().windowState(), 0);
}

TEST_F(GospelTest, AboutExitAndEaster)
{
    answer(OK);
    click("Vang.Image3");
    EXPECT_EQ(lastBox().title, "Vangelo di S.Giovanni");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_TRUE(lastBox().text.startsWith("\"Vangelo secondo S.Giovanni\""));
    EXPECT_TRUE(lastBox().text.contains("\r\n\r\nInizialmente la filosofia antica"));
    EXPECT_TRUE(lastBox().text.contains("\r\nDopo gli Evangelisti,"));
    EXPECT_TRUE(lastBox().text.endsWith(".\r\n\r\n"));

    click("Vang.Image1");
    answerInput(" 2000");
    answer(OK);
    click("Vang.Image10");
    EXPECT_EQ(boxes()[boxes().size() - 2].text,
              "Digita la data dell'anno per calcolare il giorno della Pasqua di Risurrezione\r\n\r\n(Valido per "
              "qualsiasi anno dell'era cristiana fino al 2599 d.C.  Calcolo stabilito dal Concilio di Nicea del 322 d.C.)");
    EXPECT_EQ(lastBox().text, "La data del giorno di Pasqua di Risurrezione dell'anno  2000 è il:  23 Aprile.    ");
    EXPECT_EQ(lastBox().code, 64);
    const size_t before = boxes().size();
    answerInput("");
    click("Vang.Image10");
    EXPECT_EQ(boxes().size(), before + 1);

    answer(Cancel);
    click("Vang.Image11");
    EXPECT_EQ(lastBox().title, "Esci");
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(lastBox().text, "Vuoi uscire dal programma ?\r\n\r\n(Premere No se si desidera solo chiudere il Vangelo)."
                              "\r\nN.B. Utilizzare il comando OK per ritornare alla lettura del Vangelo.\r\n\r\n");
    EXPECT_TRUE(loaded("Vang"));
    answer(No);
    click("Vang.Image11");
    EXPECT_FALSE(loaded("Vang"));
    EXPECT_FALSE(ended());
    showForm<Vang>();
    click("Vang.Image1");
    answer(Yes);
    click("Vang.Image11");
    EXPECT_TRUE(ended());
}

TEST_F(GospelTest, ArticleLinksOpenTheNewspaper)
{
    const QString prompt = "Vuoi attivare il collegamento ad articoli del giornale tervaldo ?   \r\n                 (Le news "
                           "non sono in linea su Internet)..\r\n\r\n";
    struct Row {
        int page, article;
    };
    for (const Row& r : {Row{22, 143}, Row{36, 672}, Row{35, 131}, Row{31, 607}, Row{1, 745}, Row{25, 1372}}) {
        SCOPED_TRACE(r.page);
        goTo(QString::number(r.page));
        ASSERT_TRUE(visible("Vang.Image81"));
        const int loads = loaded("News1") ? win("News1").loadCount() : 0;
        answer(Yes);
        click("Vang.Image81");
        EXPECT_EQ(lastBox().text, prompt);
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_TRUE(win("News1").visible());
        if (loads)
            EXPECT_EQ(win("News1").loadCount(), loads + 1);
        EXPECT_EQ(S().ArticleNumber.toLong(), r.article);
    }
    unloadForm<newspaper::News1>();
    goTo("22");
    answer(No);
    click("Vang.Image81");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber.toLong(), 1372);
    for (int p : {24, 26, 30, 23}) {
        goTo(QString::number(p));
        EXPECT_FALSE(visible("Vang.Image81")) << p;
    }
}

TEST_F(GospelTest, EveryPageStandsWholeInItsBlocks)
{
    for (int p = 1; p <= 36; ++p) {
        SCOPED_TRACE(p);
        goTo(QString::number(p));
        Label* l3 = v().Label3;
        Label* l5 = v().Label5;
        Label* l4 = v().Label4;
        EXPECT_LE(lastLineBottom(l3), l3->top() + l3->height());
        EXPECT_LE(lastLineBottom(l5), l5->top() + l5->height());
        EXPECT_LE(lastLineBottom(l5), as<Control>(cmd(p + 3))->top());
        if (l4->visible()) {
            // The strip under the lower block, clear of it and of the buttons below.
            EXPECT_LE(lastLineBottom(l5), l4->top());
            EXPECT_LE(lastLineBottom(l4), l4->top() + l4->height());
            EXPECT_LE(lastLineBottom(l4), as<Control>(cmd(p + 3))->top());
            EXPECT_GT(lastLineBottom(l4), l4->top());
        }
        // The book's own size except on the pages too long for it.
        const bool small = QList<int>{2, 4, 7, 9, 12}.contains(p);
        EXPECT_EQ(l3->font().size, small ? 9.0 : 9.75);
        EXPECT_EQ(l5->font().size, l3->font().size);
    }
}

TEST_F(GospelTest, ASentenceRunningIntoTheNextBlockReadsOnFromTheNextLine)
{
    // Between two blocks of a page the reader may meet an empty stretch only
    // where a sentence has ended: the upper text closes it and the lower one
    // does not go on in lower case. The strips of pages 4, 7, 8, 9 and 32 go
    // on inside a verse, so they follow the lower block's last line.
    const QString closing = QString::fromUtf8(".!?»\")…");
    auto firstText = [](const Label* l) {
        const QString t = l->drawnText();
        qsizetype i = 0;
        while (i < t.size() && (t[i] == ' ' || t[i] == '\n'))
            ++i;
        return i;
    };
    int joined = 0;
    for (int p = 1; p <= 34; ++p) {
        SCOPED_TRACE(p);
        goTo(QString::number(p));
        std::vector<std::pair<Label*, Label*>> pairs{{v().Label3, v().Label5}};
        if (v().Label4->visible())
            pairs.push_back({v().Label5, v().Label4});
        for (const auto& [upper, lower] : pairs) {
            SCOPED_TRACE(lower->name().toStdString());
            const QString u = upper->drawnText().trimmed(), l = lower->drawnText();
            const qsizetype at = firstText(lower);
            if (u.isEmpty() || at >= l.size())
                continue;
            const std::optional<QRectF> last = upper->lineOf(int(upper->drawnText().size()) - 1);
            const std::optional<QRectF> first = lower->lineOf(int(at));
            ASSERT_TRUE(last && first);
            const double lastBottom = upper->top() / double(TwipsPerPixel) + last->bottom();
            const double firstTop = lower->top() / double(TwipsPerPixel) + first->top();
            EXPECT_GE(firstTop, lastBottom - 1.0); // nothing overlaps
            const bool strip = lower == v().Label4 && QList<int>{4, 7, 8, 9, 32}.contains(p);
            if (firstTop > lastBottom + 1.0) {
                EXPECT_FALSE(strip) << "the strip stands " << firstTop - lastBottom << " px below the text";
                EXPECT_TRUE(closing.contains(u.back())) << "a gap inside a sentence ending \""
                                                        << u.right(30).toStdString() << "\"";
                EXPECT_FALSE(l[at].isLower()) << "a gap before \"" << l.mid(at, 30).toStdString() << "\"";
            } else {
                ++joined;
            }
        }
    }
    EXPECT_GE(joined, 5);
}

TEST_F(GospelTest, TheTextKeepsClearOfThePageFrame)
{
    // The background draws a frame round the page; every page's text, as
    // painted, keeps a margin inside it.
    auto check = [&](int p) {
        SCOPED_TRACE(p);
        QCoreApplication::processEvents();
        const int top = v().Label3->top() / TwipsPerPixel, bottom = as<Control>(cmd(p + 3))->top() / TwipsPerPixel - 1;
        expectTextClearOfFrame(v().Picture2->grab().toImage(), top, bottom, 6);
    };
    click("Vang.Image1");
    click("Vang.Label17"); // "Prologo": page 0
    check(0);
    for (int p = 1; p <= 36; ++p) {
        goTo(QString::number(p));
        check(p);
    }
}

// The index button of the three books: the caption stands in the middle of the drawn
// box, and the magnifier keeps inside the box's border.
TEST_F(GospelTest, IndexButtonCaptionCentredAndMagnifierInsideTheBox)
{
    showForm<books::Calz>();
    showForm<books::Platone>();
    advance(200);
    QCoreApplication::processEvents();
    auto near = [](QColor a, QColor b, int d) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < d;
    };
    for (books::BookWindow* w : std::initializer_list<books::BookWindow*>{
             &Forms::instance<books::Calz>(), &v(), &Forms::instance<books::Platone>()}) {
        SCOPED_TRACE(w->name().toStdString());
        QWidget* client = w->client();
        const QImage img = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto boxOf = [&](Control* c) { return QRect(c->mapTo(client, QPoint()), c->size()); };
        const QRect area = boxOf(w->Image1).united(boxOf(w->Image4)).adjusted(-3, -3, 3, 3);
        auto bounds = [&](const QRect& in, const std::function<bool(QColor)>& is) {
            QRect r;
            for (int y = in.top(); y <= in.bottom(); ++y)
                for (int x = in.left(); x <= in.right(); ++x)
                    if (is(img.pixelColor(x, y)))
                        r = r.united(QRect(x, y, 1, 1));
            return r;
        };
        const QRect border = bounds(area, [&](QColor c) { return near(c, QColor(0x7a, 0x9a, 0x7a), 60); });
        const QRect lens = bounds(area, [&](QColor c) { return near(c, QColor(0x30, 0x50, 0x7a), 60); });
        const QColor ink = QColor::fromRgb(qRgb(w->Label24->foreColor() & 0xFF, (w->Label24->foreColor() >> 8) & 0xFF,
                                                (w->Label24->foreColor() >> 16) & 0xFF));
        const QRect words = bounds(boxOf(w->Label24), [&](QColor c) { return near(c, ink, 120); });
        ASSERT_FALSE(border.isEmpty());
        ASSERT_FALSE(lens.isEmpty());
        ASSERT_FALSE(words.isEmpty());
        EXPECT_TRUE(border.adjusted(1, 1, -1, -1).contains(lens))
            << "box " << border.x() << "," << border.y() << " " << border.width() << "x" << border.height() << ", magnifier "
            << lens.x() << "," << lens.y() << " " << lens.width() << "x" << lens.height();
        EXPECT_NEAR(words.center().y(), border.center().y(), 1)
            << "caption rows " << words.top() << ".." << words.bottom() << ", box rows " << border.top() << ".."
            << border.bottom();
    }
}
