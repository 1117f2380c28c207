// The newspaper searches in the window: the panel and the checks of its
// command, the walk over a small collection on the manual clock with its
// question, stops and endings, the search in the article shown and the term
// search inside a box.
#include "app/shared_state.h"
#include "kit.h"
#include "newspaper/article_store.h"
#include "newspaper/news1.h"
#include <QCoreApplication>
#include <QMouseEvent>

using namespace vt;
using namespace vt::test;
using vt::newspaper::ArticleCollection;
using vt::newspaper::ArticleRecord;
using vt::newspaper::News1;

namespace {

class NewspaperSearchTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        // The work's stores, with a few articles carried whole.
        QHash<QString, ArticleRecord> carried;
        auto add = [&](int n, const char* title, const char* text, const char* date, const char* code) {
            carried.insert(QString::number(n), {QString(), QString::fromUtf8(title), QString::fromUtf8(text),
                                                QString::fromLatin1(date), QString::fromLatin1(code), std::nullopt,
                                                false});
        };
        add(3653, "Estetica platonica e pitagorica", "La musica dei numeri.", "01/01/2018", "300");
        add(25, "Musica anche in agricoltura", "Le piante e il Santo patrono.", "02/02/2006", "550");
        add(20, "Il mare", "Un Santo e il mare.", "03/02/2006", "600");
        add(12, "Pericolo effetto serra", "Il clima.", "04/02/2006", "150");
        add(1, "Il primo articolo", "Un Santo.", "05/02/2006", "500");
        collection_.emplace(ArticleCollection::builtIn().stores(), carried, std::nullopt);
        News1::useArticles(&*collection_);
    }
    void TearDown() override
    {
        News1::useArticles(nullptr);
        VitaloraTest::TearDown();
    }
    News1& n() { return Forms::instance<News1>(); }
    void started()
    {
        showForm<News1>();
        advance(1400);
    }
    void show(const QString& number)
    {
        act([&] { n().LoadArticle(number); });
        advance(100);
    }
    QStringList lines()
    {
        QStringList out;
        for (int i = 0; i < n().List1->listCount(); ++i)
            if (!n().List1->list(i).isEmpty() && n().List1->list(i).front().isDigit()) // the lines of articles, not the front page's
                out << n().List1->list(i);
        return out;
    }
    std::optional<ArticleCollection> collection_;
};

} // namespace

TEST_F(NewspaperSearchTest, ThePanelAndTheChecksOfTheSearchCommand)
{
    started();
    act([&] { n().List1->addItem("5  Vecchia riga"); });
    shortcut("News1", "F11");
    EXPECT_EQ(caption("News1.Label33"), "Funzione di Ricerca");
    EXPECT_EQ(n().List1->listCount(), 0);
    EXPECT_EQ(focused("News1"), "News1.Combo1");
    EXPECT_TRUE(visible("News1.Command15"));

    const std::tuple<const char*, const char*, const char*, const char*> refused[] = {
        {"", "mare", "Bisogna selezionare un campo cliccando sui nomi nella lista, oppure digitandolo correttamente.",
         "News1.Combo1"},
        {"numero", "12", "Controlla se hai digitato il campo correttamente.", "News1.Combo1"},
        {"Titolo", "", "Per effettuare la ricerca, bisogna inserire il dato corretto da trovare.", "News1.Text13"},
        {"Numero", "dodici", "Il campo Numero deve essere numerico.", "News1.Text13"},
    };
    for (const auto& [field, term, message, focus] : refused) {
        act([&] {
            n().Combo1->setText(field);
            n().Text13->setText(term);
        });
        answer(OK);
        click("News1.Command15");
        EXPECT_EQ(lastBox().text, message) << field;
        EXPECT_EQ(focused("News1"), focus) << field;
        EXPECT_FALSE(n().Timer9->enabled());
        EXPECT_EQ(text("News1.Text9"), "3653");
    }
    // "Categoria" with a name: the category panel opens instead.
    act([&] {
        n().Combo1->setText("Categoria");
        n().Text13->setText("salute");
    });
    answer(OK);
    click("News1.Command15");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(caption("News1.Label33"), "Selezione di una categoria");

    // An accepted one starts the walk and keeps the term for the next opening.
    shortcut("News1", "F11");
    act([&] {
        n().Combo1->setText("E-MAIL");
        n().Text13->setText("mare");
    });
    click("News1.Command15");
    EXPECT_TRUE(n().Timer9->enabled());
    EXPECT_EQ(n().v.NewsSearchField, "Email");
    EXPECT_EQ(caption("News1.Label40"), "Ricerca per: mare");
    EXPECT_FALSE(visible("News1.Frame4"));
    shortcut("News1", "F11"); // opening the panel stops the walk
    EXPECT_FALSE(n().Timer9->enabled());
    EXPECT_EQ(text("News1.Text13"), "mare");
}

TEST_F(NewspaperSearchTest, TheWalkListsTheHitsNewestFirstAndEnds)
{
    started();
    show("30");
    answer(Cancel); // asked again at the next hit
    answer(Yes);
    answer(OK);
    click("News1.Label11"); // "Santo" from the article shown
    advance(3000);
    EXPECT_EQ(lines(), QStringList({"25  Musica anche in agricoltura", "20  Il mare", "1  Il primo articolo"}));
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0].title, "Ricerca");
    EXPECT_EQ(boxes()[0].code, 35);
    EXPECT_TRUE(boxes()[0].text.startsWith("E' stato trovato il dato cercato:  \"Santo\"  nell'argomento - Musica "
                                           "anche in agricoltura.\r\n\r\nContinuare la ricerca negli altri "
                                           "argomenti?"));
    EXPECT_EQ(boxes()[2].text,
              "Fine ricerca, fare doppio click sui titoli nella lista (eventualmente ingrandirla con Ctrl+F).");
    EXPECT_FALSE(n().Timer9->enabled());
    EXPECT_FALSE(visible("News1.Label7"));
    EXPECT_TRUE(visible("News1.List1"));
    EXPECT_EQ(text("News1.Text9"), "3653");

    // Yes was given once: no more questions for the rest of the run; no hits: the other notice.
    show("30");
    answer(OK);
    act([&] { n().StartWalk("nessuno"); });
    advance(3000);
    EXPECT_EQ(lastBox().text, "Nessun articolo del giornale contiene i dati cercati.");
    EXPECT_FALSE(visible("News1.List1"));
}

TEST_F(NewspaperSearchTest, NoStopsAtTheHitAndTheStopCommandsHoldTheWalk)
{
    started();
    show("30");
    answer(No);
    click("News1.Label11");
    advance(3000);
    EXPECT_EQ(text("News1.Text9"), "25"); // the hit's article shown again
    EXPECT_FALSE(n().Timer9->enabled());
    EXPECT_FALSE(visible("News1.Label40"));

    // A code is searched as text: "50" finds codes 150 and 500.
    show("14");
    answer(Yes);
    answer(OK);
    act([&] { n().StartWalk("50"); });
    advance(3000);
    EXPECT_EQ(lines().mid(1), QStringList({"12  Pericolo effetto serra", "1  Il primo articolo"}));

    show("30");
    click("News1.Label11");
    advance(60);
    clickByName("News1.Label7"); // covered: see sweep_known
    EXPECT_FALSE(visible("News1.Label7"));
    const QString reached = text("News1.Text9");
    advance(500);
    EXPECT_EQ(text("News1.Text9"), reached);

    click("News1.Label11");
    advance(60);
    act([&] { // a double click on the window itself
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(n().client(), &e);
    });
    advance(500);
    EXPECT_FALSE(n().Timer9->enabled());
    EXPECT_FALSE(n().Timer24->enabled());
}

TEST_F(NewspaperSearchTest, AMissingNumberIsNotExaminedTwice)
{
    started();
    QHash<QString, ArticleRecord> carried;
    carried.insert("667", {QString(), "Sopra il vuoto", "Un Santo.", "01/01/2007", "300", std::nullopt, false});
    const ArticleCollection gap(ArticleCollection::builtIn().stores(), carried, std::nullopt);
    News1::useArticles(&gap);
    show("668");
    answer(Yes);
    act([&] { n().StartWalk("Santo"); });
    advance(200);
    act([&] { n().StopWalk(); });
    EXPECT_EQ(lines(), QStringList({"667  Sopra il vuoto"}));
    News1::useArticles(&*collection_);
}

TEST_F(NewspaperSearchTest, SearchInTheShownArticleAndTermSearch)
{
    started();
    show("20");
    click("News1.Label23");
    act([&] {
        n().Combo1->setText("Articolo");
        n().Text13->setText("mare");
    });
    dblClick("News1.Label36");
    EXPECT_EQ(lines(), QStringList({"20   Il mare"}));
    EXPECT_EQ(focused("News1"), "News1.Text10");
    EXPECT_EQ(n().Text10->selStart(), 14);
    EXPECT_EQ(caption("News1.Label40"), "Ricerca per: mare");

    click("News1.Label40");
    EXPECT_FALSE(visible("News1.Label40"));
    EXPECT_FALSE(visible("News1.List1"));
    EXPECT_EQ(n().v.NewsSearchField, "Numero");

    // The term search in the article text: case-sensitive, the first occurrence.
    answerInput("Santo");
    click("News1.Image9");
    EXPECT_EQ(n().Text10->selStart(), 3);
    EXPECT_EQ(n().Text10->selLength(), 5);
    answerInput("santo");
    answer(OK);
    click("News1.Image9");
    EXPECT_EQ(lastBox().text, "Termine non trovato.");
    EXPECT_EQ(lastBox().title, "Ricerca");
    answerInput("");
    click("News1.Image9");
    EXPECT_EQ(boxes().size(), 4u);
}
