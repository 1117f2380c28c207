// The Plato book as the reader uses it: the cover, the chain to the closing
// page and back, the index, go to page, the article and Gospel links, the
// keywords, the "^" jump and its return, the exit and about boxes, and each
// page's title, header, blocks and keyword labels as the reader turns to it.
#include "app/openers.h"
#include "app/shared_state.h"
#include "books/platone.h"
#include "book_frame.h"
#include "kit.h"
#include "sight.h"
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <optional>

using namespace vt;
using namespace vt::test;
using vt::books::Platone;

namespace {

const QString Forward = "&Avanti >";
const QString Back = "< &Indietro";
const QString Exit = "&Esci";

QString cmd(int k) { return QStringLiteral("Platone.Command%1").arg(k); }

// The 22 pages in the seven chapters of the defence: a page's title is its chapter's word and a
// blank for each earlier page of the chapter.
QString titleOf(int page)
{
    static const std::pair<int, const char*> chapters[] = {{1, "Difesa"},    {4, "Motivazioni"}, {6, "Ragioni"},
                                                           {13, "Missione"}, {17, "Pena"},       {19, "Condanna"},
                                                           {22, "Conclusioni"}};
    int at = 0;
    while (at + 1 < int(std::size(chapters)) && chapters[at + 1].first <= page)
        ++at;
    return QString::fromLatin1(chapters[at].second) + QString(page - chapters[at].first, ' ');
}

// The keyword labels each page shows, with their captions; "compenso", which the design leaves to
// no page, is ours to show where its word stands, on page 3.
struct Keyword {
    const char *label, *word;
};
const std::vector<Keyword>& keywordsOf(int page)
{
    static const std::map<int, std::vector<Keyword>> keywords = {
        {1, {{"Label19", "vero"}}},
        {2, {{"Label29", "sbagliano"}}},
        {3, {{"Label35", "compenso"}}},
        {7, {{"Label21", "migliori"}}},
        {11, {{"Label28", "sapere"}}},
        {12, {{"Label20", "morire"}}},
        {13, {{"Label34", "mandarvi un altro"}}},
        {20, {{"Label23", "voce"}}},
        {21, {{"Label33", "speranza"}, {"Label38", "Museo"}}},
        {22, {{"Label30", "religione"}, {"Label36", "^"}}},
    };
    static const std::vector<Keyword> none;
    const auto it = keywords.find(page);
    return it == keywords.end() ? none : it->second;
}
const char* const KeywordLabels[] = {"Label19", "Label20", "Label21", "Label23", "Label28", "Label29",
                                     "Label30", "Label33", "Label34", "Label35", "Label36", "Label38"};

class PlatoTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        showForm<Platone>();
        advance(200);
    }
    Platone& w() { return Forms::instance<Platone>(); }
    std::vector<int> shownButtons()
    {
        std::vector<int> out;
        for (int k = 1; k <= 79; ++k)
            if (visible(cmd(k)))
                out.push_back(k);
        return out;
    }
    std::vector<int> from4()
    {
        std::vector<int> out;
        for (int k : shownButtons())
            if (k >= 4)
                out.push_back(k);
        return out;
    }
    // Text pixels of the block that a label lying over it hides, apart from
    // those inside `own` (the label's own word, in the block's pixels).
    static int foreignInk(Label& over, Label& block, const QRect& own)
    {
        const QImage img = block.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect under = over.geometry().translated(-block.geometry().topLeft()) & img.rect();
        int n = 0;
        for (int y = under.top(); y <= under.bottom(); ++y)
            for (int x = under.left(); x <= under.right(); ++x) {
                const QColor p = img.pixelColor(x, y);
                n += p.alpha() > 128 && p.lightness() < 140 && !own.contains(x, y);
            }
        return n;
    }
    // On a page the reader clicks its header, the page-number indicator.
    void goTo(const QString& answer)
    {
        answerInput(answer);
        click("Platone.Label6");
        advance(30);
    }
    void expectPage(int n)
    {
        SCOPED_TRACE(n);
        EXPECT_EQ(caption("Platone.Label2"), titleOf(n));
        EXPECT_EQ(caption("Platone.Label6"), QString("- Apologia di Socrate - %1 -").arg(n));
        EXPECT_EQ(caption(cmd(n)), Back);
        EXPECT_EQ(as<Control>(cmd(n))->left(), 240);
        EXPECT_EQ(caption(cmd(n + 2)), Forward);
        EXPECT_EQ(as<Control>(cmd(n + 2))->left(), 10320);
        EXPECT_TRUE(visible(cmd(n)));
        EXPECT_TRUE(visible(cmd(n + 2)));
        EXPECT_TRUE(visible("Platone.Image81"));
    }
    void expectClosingPage()
    {
        EXPECT_EQ(caption("Platone.Label2"), "Aristocle chi era costui ?");
        EXPECT_EQ(caption("Platone.Label6"), "- Aristocle detto Platone -");
        EXPECT_EQ(caption("Platone.Label7"), "");
        EXPECT_EQ(caption(cmd(23)), Back);
        EXPECT_EQ(caption(cmd(26)), "I&nizio");
        EXPECT_EQ(as<Control>(cmd(26))->left(), 8800);
        EXPECT_EQ(caption(cmd(25)), Exit);
        EXPECT_EQ(as<Control>(cmd(25))->left(), 10320);
    }
};

} // namespace

// Page by page along the chain, as the reader turns them: the title, the header, the body labels
// that hold text (all three on pages 1 to 20, the first two on pages 21 and 22 and on the page on
// Plato) and the keyword labels shown, each with its word.
TEST_F(PlatoTest, EachPageHasItsTitleHeaderBlocksAndKeywords)
{
    auto filled = [this] {
        std::vector<bool> out;
        for (const char* b : {"Platone.Label3", "Platone.Label5", "Platone.Label7"})
            out.push_back(visible(b) && !caption(b).trimmed().isEmpty());
        return out;
    };
    auto keywordsShown = [this] {
        std::vector<QString> out;
        for (const char* k : KeywordLabels)
            if (visible(QString("Platone.") + k))
                out.push_back(k);
        return out;
    };
    EXPECT_EQ(caption("Platone.Label2"), "Apologia di Socrate");
    EXPECT_EQ(caption("Platone.Label6"), QString::fromUtf8("-  ©  -"));
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        click(cmd(n + 1));
        advance(30);
        EXPECT_EQ(caption("Platone.Label2"), titleOf(n));
        EXPECT_EQ(caption("Platone.Label6"), QString("- Apologia di Socrate - %1 -").arg(n));
        EXPECT_EQ(filled(), (std::vector<bool>{true, true, n <= 20}));
        std::vector<QString> want;
        for (const Keyword& k : keywordsOf(n)) {
            want.push_back(k.label);
            EXPECT_EQ(caption(QString("Platone.") + k.label), QString::fromUtf8(k.word));
        }
        std::sort(want.begin(), want.end());
        EXPECT_EQ(keywordsShown(), want);
    }
    click(cmd(24));
    advance(30);
    EXPECT_EQ(caption("Platone.Label2"), "Aristocle chi era costui ?");
    EXPECT_EQ(caption("Platone.Label6"), "- Aristocle detto Platone -");
    EXPECT_EQ(filled(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(keywordsShown().empty());
}

TEST_F(PlatoTest, WalkToTheClosingPageAndBack)
{
    EXPECT_EQ(caption("Platone.Label2"), "Apologia di Socrate");
    EXPECT_EQ(w().Label2->top(), 480);
    EXPECT_EQ(caption("Platone.Label6"), "-  ©  -");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Exit);
    EXPECT_EQ(focused("Platone"), cmd(2));
    for (int n = 1; n <= 22; ++n) {
        click(cmd(n + 1));
        advance(30);
        expectPage(n);
        EXPECT_EQ(shownButtons(), (std::vector<int>{n, n + 2})) << n;
        EXPECT_EQ(focused("Platone"), cmd(n + 2)) << n;
    }
    click(cmd(24));
    advance(30);
    expectClosingPage();
    EXPECT_EQ(shownButtons(), (std::vector<int>{23, 25, 26}));
    click(cmd(23));
    advance(30);
    expectPage(22);
    EXPECT_EQ(shownButtons(), (std::vector<int>{22, 24}));
    for (int n = 21; n >= 1; --n) {
        click(cmd(n + 1));
        advance(30);
        expectPage(n);
        EXPECT_EQ(shownButtons(), (std::vector<int>{n, n + 2})) << n;
    }
    click(cmd(1));
    EXPECT_EQ(caption("Platone.Label2"), "Apologia di Socrate");
    EXPECT_EQ(w().Label2->top(), 240);
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Exit);
    EXPECT_FALSE(ended());
    click(cmd(1));
    EXPECT_TRUE(ended());
}

TEST_F(PlatoTest, IndexJumpsAndGoToPage)
{
    click("Platone.Image1");
    click("Platone.Label13"); // "Ragioni": page 11
    advance(30);
    expectPage(11);
    EXPECT_EQ(caption("Platone.Label2"), "Ragioni     ");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2, 11, 13}));
    // Command11 lies in front of Command1 and Command2.
    EXPECT_EQ(as<Control>(cmd(11))->left(), as<Control>(cmd(1))->left());

    goTo("5");
    goTo("12");
    expectPage(12);
    EXPECT_EQ(from4(), (std::vector<int>{12, 14}));
    EXPECT_TRUE(visible("Platone.Label20"));

    struct Row {
        const char* typed;
        const char* message;
    };
    for (const Row& r : {Row{"abc", "Errore, devi digitare un valore numerico!"},
                         Row{"0", "Errore, il numero deve essere positivo!"},
                         Row{"-3", "Errore, il numero deve essere positivo!"},
                         Row{"23", "Errore, l'ultima pagina è la 22!"}, Row{"", ""}}) {
        // From the index, by its icon; a refusal leaves the index up.
        click("Platone.Image1");
        dialogs_->shown.clear();
        answerInput(r.typed);
        if (*r.message)
            answer(OK);
        click("Platone.Image7");
        EXPECT_FALSE(visible("Platone.Picture2"));
        click("Platone.Image77");
        EXPECT_EQ(boxes()[0].text, "Digita il numero della pagina del libro che vuoi visualizzare (da 1 a 22).");
        if (*r.message) {
            EXPECT_EQ(lastBox().text, QString::fromUtf8(r.message));
            EXPECT_EQ(lastBox().title, "Libro");
            EXPECT_EQ(lastBox().code, 48);
        } else {
            EXPECT_EQ(boxes().size(), 1u);
        }
        expectPage(12);
    }
    goTo("22");
    expectPage(22);
    EXPECT_EQ(caption("Platone.Label2"), "Conclusioni");
    goTo("1");
    expectPage(1);
    EXPECT_EQ(caption(cmd(1)), Back);
    // The closing page by its icon, from page 5: the third block empty.
    goTo("5");
    click("Platone.Image1");
    click("Platone.Image13");
    advance(30);
    expectClosingPage();
    EXPECT_EQ(from4(), (std::vector<int>{23, 25, 26}));
    // "I&nizio" shows page 1; "&Esci" closes the book.
    click(cmd(26));
    advance(30);
    expectPage(1);
    click("Platone.Image1");
    click("Platone.Image10");
    click(cmd(25));
    EXPECT_FALSE(loaded("Platone"));
    EXPECT_FALSE(ended());
}

TEST_F(PlatoTest, ArticleLinksAndKeywords)
{
    struct Row {
        int page, article;
    };
    // Here the offline newspaper does not start: the failure box, the number
    // stored, and no keys for whatever window is in front.
    for (const Row& r : {Row{12, 748}, Row{6, 3653}, Row{7, 1307}}) {
        goTo(QString::number(r.page));
        answer(No);
        answer(OK);
        click("Platone.Image81");
        EXPECT_EQ(boxes()[boxes().size() - 2].title, "Collegamento ad Internet");
        EXPECT_EQ(boxes()[boxes().size() - 2].code, 35);
        EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare il file dell'applicazione Giornale tervaldo.");
        EXPECT_EQ(lastBox().code, 16);
        EXPECT_EQ(S().ArticleNumber.toLong(), r.article);
        EXPECT_EQ(S().EditionSwitch.toLong(), 0);
        EXPECT_EQ(programs_->failed.back(), "Nuvrelo.exe");
    }
    EXPECT_TRUE(programs_->keys.empty());
    // Started: the number goes to it as keys.
    programs_->available.insert("Nuvrelo.exe");
    goTo("12");
    answer(No);
    click("Platone.Image81");
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_EQ(programs_->started[0], (std::pair<QString, int>{"Nuvrelo.exe", 1}));
    ASSERT_EQ(programs_->keys.size(), 1u);
    EXPECT_EQ(programs_->keys[0], "(748){Enter}");

    settings_->values["web/site"] = "https://www.example.org/";
    for (const char* typed : {"22", "23"}) {
        if (QString(typed) == "23") {
            click("Platone.Image1");
            click("Platone.Image13");
        } else {
            goTo(typed);
        }
        answer(Yes);
        click("Platone.Image81");
        EXPECT_EQ(browser_->navigated.back().first,
                  QString("https://www.example.org/public/Numero.asp?Numero=%1").arg(QString(typed) == "22" ? 3000 : 553));
    }
    const size_t navigated = browser_->navigated.size();
    answer(Cancel);
    click("Platone.Image81");
    EXPECT_EQ(browser_->navigated.size(), navigated);

    // "vero" on page 1 and the link of page 2 lead to the same article.
    goTo("1");
    ASSERT_TRUE(visible("Platone.Label19"));
    answer(Yes);
    click("Platone.Label19");
    EXPECT_EQ(browser_->navigated.back().first, "https://www.example.org/public/Numero.asp?Numero=1900");
    // The Gospel question from page 13.
    goTo("13");
    answer(Yes);
    click("Platone.Label34");
    EXPECT_TRUE(lastBox().text.startsWith("Vuoi visualizzare il vangelo di S.Giovanni ?"));
    EXPECT_EQ(browser_->navigated.back().first, "https://www.example.org/SGiovanni.htm");
    // "compenso" on page 3.
    goTo("3");
    advance(30);
    EXPECT_TRUE(visible("Platone.Label35"));
}

TEST_F(PlatoTest, MissionJumpAndReturn)
{
    goTo("22");
    click("Platone.Label36");
    advance(30);
    expectPage(13);
    EXPECT_TRUE(visible("Platone.Image5"));
    click("Platone.Image5");
    advance(30);
    expectPage(22);
    EXPECT_FALSE(visible("Platone.Image5"));
    // Turning a page instead hides the icon.
    click("Platone.Label36");
    advance(30);
    click(cmd(15));
    advance(30);
    EXPECT_FALSE(visible("Platone.Image5"));
}

TEST_F(PlatoTest, ExitAboutAndHover)
{
    click("Platone.Image1");
    mouseMove("Platone.Label18");
    EXPECT_EQ(as<Control>("Platone.Label18")->backColor(), 0xEEC0FFu);
    mouseMove("Platone.Picture1");
    EXPECT_EQ(as<Control>("Platone.Label18")->backColor(), 0xC0C0FFu);
    answer(OK);
    click("Platone.Image78");
    EXPECT_EQ(lastBox().title, "Platone - Apologia di Socrate");
    EXPECT_TRUE(lastBox().text.startsWith("\"Platone - Apologia di Socrate\""));
    EXPECT_TRUE(lastBox().text.contains("Inizialmente la filosofia antica rivendicò la sua autonomia rispetto alla religione"));
    answer(Cancel);
    click("Platone.Image11");
    EXPECT_TRUE(loaded("Platone"));
    answer(No);
    click("Platone.Image11");
    EXPECT_FALSE(loaded("Platone"));
    showForm<Platone>();
    click("Platone.Image1");
    answer(Yes);
    click("Platone.Image11");
    EXPECT_TRUE(ended());
}

TEST_F(PlatoTest, SearchWalksThePagesAndComesBack)
{
    // "socrate" in lower case stands nowhere: back on page 7 with its two buttons.
    goTo("7");
    dialogs_->shown.clear();
    answerInput("socrate");
    answer(OK);
    click("Platone.Image4");
    EXPECT_EQ(boxes()[0].text, "Digita il termine da cercare nel libro:\r\n\r\n(La ricerca richiederà qualche secondo..).");
    advance(5000);
    EXPECT_EQ(lastBox().text, "Termine \"socrate\" non trovato nel libro.");
    EXPECT_EQ(lastBox().code, 64);
    expectPage(7);
    EXPECT_EQ(from4(), (std::vector<int>{7, 9}));
    EXPECT_FALSE(w().Timer36->enabled());

    // A Yes at the last hit: the end box says no other term was found.
    goTo("2");
    dialogs_->shown.clear();
    answerInput("Aristocle");
    answer(Yes);
    answer(OK);
    click("Platone.Image4");
    advance(5000);
    EXPECT_EQ(lastBox().text, "Altri termini \"Aristocle\" non trovati nel libro.");
    expectPage(2);
    EXPECT_EQ(w().BookSearchActive, "");

    // A No at a hit on the closing page ends the search: "&Esci" closes again.
    dialogs_->shown.clear();
    answerInput("Aristocle");
    answer(No);
    click("Platone.Image4");
    advance(5000);
    expectClosingPage();
    EXPECT_EQ(w().BookSearchActive, "");
    click(cmd(25));
    EXPECT_FALSE(loaded("Platone"));
}

TEST_F(PlatoTest, SearchFromTheCoverTheClosingPageAndPage3)
{
    answerInput("zzz");
    answer(OK);
    click("Platone.Image4");
    advance(5000);
    EXPECT_EQ(caption("Platone.Label6"), "-  ©  -");
    EXPECT_EQ(shownButtons(), (std::vector<int>{1, 2}));
    EXPECT_EQ(caption(cmd(1)), Exit);
    // The return icon is not shown after a search.
    EXPECT_FALSE(visible("Platone.Image5"));

    click("Platone.Image1");
    click("Platone.Image13");
    answerInput("zzz");
    answer(OK);
    click("Platone.Image4");
    advance(5000);
    expectClosingPage();
    EXPECT_EQ(from4(), (std::vector<int>{23, 25, 26}));

    goTo("3");
    answerInput("zzz");
    answer(OK);
    click("Platone.Image4");
    advance(5000);
    expectPage(3);
    EXPECT_EQ(as<Control>(cmd(3))->left(), 240);
    EXPECT_TRUE(visible("Platone.Label35"));
}

TEST_F(PlatoTest, OurClosingNoteStandsApartFromPlatosLastWords)
{
    goTo("22");
    Label* l5 = w().Label5;
    const QString t = l5->drawnText();
    const qsizetype platoEnds = t.indexOf(QString::fromUtf8("fuorché al dio."));
    const qsizetype heading = t.indexOf("\nNota\n");
    ASSERT_GE(platoEnds, 0);
    ASSERT_GT(heading, platoEnds) << "a heading of its own after Plato's words";
    // A rule between the two, across the middle of the page, clear of both lines.
    auto* rule = as<Line>("Platone.Line10");
    ASSERT_TRUE(rule->visible());
    EXPECT_EQ(rule->y1(), rule->y2());
    const QRectF before = *l5->rangeOf(int(platoEnds), 3);
    const QRectF nota = *l5->rangeOf(int(heading + 1), 4);
    EXPECT_GT(rule->y1(), l5->top() + before.bottom() * TwipsPerPixel);
    EXPECT_LT(rule->y1(), l5->top() + nota.top() * TwipsPerPixel);
    const double middle = l5->left() + nota.center().x() * TwipsPerPixel;
    EXPECT_LT(std::min(rule->x1(), rule->x2()), middle);
    EXPECT_GT(std::max(rule->x1(), rule->x2()), middle);
    // The keyword of the page stays where it was laid, over its word.
    EXPECT_TRUE(visible("Platone.Label30"));
    // No other page, nor the cover, shows the rule.
    for (const char* other : {"21", "1"}) {
        goTo(other);
        EXPECT_FALSE(rule->visible()) << other;
    }
    goTo("22");
    EXPECT_TRUE(rule->visible());
    click(cmd(24)); // forward to the closing page
    advance(30);
    EXPECT_FALSE(rule->visible());
}

TEST_F(PlatoTest, EveryPageReadsTopToBottomWithItsWordsCovered)
{
    const int buttons = as<Control>(cmd(2))->top();
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        goTo(QString::number(n));
        Label* l3 = w().Label3;
        Label* l5 = w().Label5;
        Label* l7 = w().Label7;
        // The three blocks overlap in the design: each ends above where the
        // next one's text begins (a hair of one pixel allowed), and the last
        // ends above the buttons.
        EXPECT_LE(lastLineBottom(l3), l5->top() + TwipsPerPixel * 2);
        if (n <= 20) {
            EXPECT_GT(lastLineBottom(l7), l7->top());
            EXPECT_LE(lastLineBottom(l5), l7->top());
            EXPECT_LE(lastLineBottom(l7), buttons);
        } else {
            EXPECT_LE(lastLineBottom(l5), buttons);
        }
        // The "^" of the last page stands beside the text, over no word of it.
        if (n == 22) {
            auto* caret = as<Label>("Platone.Label36");
            const std::optional<QRectF> first = l5->lineOf(int(l5->drawnText().indexOf("Questo")));
            ASSERT_TRUE(first.has_value());
            EXPECT_GE(l5->top() + int(first->top() * TwipsPerPixel), caret->top() + caret->height() - 2 * TwipsPerPixel);
        }
        // Each keyword label of the page lies over its own word, standing whole in one of the blocks.
        static const QRegularExpression letter(QStringLiteral("\\w"));
        for (const Keyword& k : keywordsOf(n)) {
            if (QString(k.word) == "^")
                continue; // beside the text, over no word (above)
            auto* word = as<Label>(QString("Platone.") + k.label);
            ASSERT_TRUE(word->visible()) << k.label;
            const QRect cover(word->left(), word->top(), word->width(), word->height());
            bool laid = false;
            for (Label* text : {l3, l5, l7}) {
                const QString drawn = text->drawnText();
                for (qsizetype at = drawn.indexOf(word->caption()); at >= 0 && !laid;
                     at = drawn.indexOf(word->caption(), at + 1)) {
                    if ((at > 0 && letter.match(drawn.mid(at - 1, 1)).hasMatch()) ||
                        letter.match(drawn.mid(at + word->caption().size(), 1)).hasMatch())
                        continue; // inside a longer word
                    const std::optional<QRectF> r = text->rangeOf(int(at), int(word->caption().size()));
                    if (!r)
                        continue;
                    const QRect spot(text->left() + int(r->left() * TwipsPerPixel),
                                     text->top() + int(r->top() * TwipsPerPixel), int(r->width() * TwipsPerPixel),
                                     int(r->height() * TwipsPerPixel));
                    if (!cover.adjusted(-30, -30, 30, 30).contains(spot))
                        continue;
                    laid = true;
                    // ... and hides no other character: no ink of the block under it beyond its word.
                    EXPECT_EQ(foreignInk(*word, *text, r->toAlignedRect()), 0) << k.label;
                }
            }
            EXPECT_TRUE(laid) << k.label << " lies over no \"" << k.word << "\" of the page";
        }
        if (n == 22)
            for (Label* text : {l3, l5})
                EXPECT_EQ(foreignInk(*as<Label>("Platone.Label36"), *text, {}), 0) << "^ over " << text->name().toStdString();
    }
}

// The background draws a frame round the page; every page's text, as painted,
// keeps a margin inside it.
TEST_F(PlatoTest, TheTextKeepsClearOfThePageFrame)
{
    const int top = w().Label3->top() / TwipsPerPixel, bottom = as<Control>(cmd(2))->top() / TwipsPerPixel - 1;
    for (int n = 1; n <= 22; ++n) {
        SCOPED_TRACE(n);
        goTo(QString::number(n));
        QCoreApplication::processEvents();
        expectTextClearOfFrame(w().Picture2->grab().toImage(), top, bottom, 6);
    }
}
