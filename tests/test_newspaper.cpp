// The newspaper reader: its load, the delayed start-up with and without a
// linked article, the stepping commands with their notices, the related
// article and the date label, the title list, the count box, the category
// display, the store ticks and the small timers of captions and prism.
#include "app/shared_state.h"
#include "aim.h"
#include "archive/euro1.h"
#include "kit.h"
#include "newspaper/news1.h"
#include "newspaper/title_lists.h"
#include "platform/real_services.h"
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

const QString FrontPage = QString(24, ' ') + "Prima pagina";

class NewspaperTest : public VitaloraTest {
protected:
    News1& n() { return Forms::instance<News1>(); }
    News1& open()
    {
        News1& w = showForm<News1>();
        return w;
    }
    // Opened and started: the newest article shown.
    News1& started()
    {
        open();
        advance(1400);
        return n();
    }
    QString number() { return text("News1.Text9"); }
    // The keys in a number box as a hand gets them there: the entry box has
    // them from the start-up, the number box once the listing has closed
    // (the picture panel lies over it in the reading view).
    void keysToNumberBox(const QString& box)
    {
        if (focused() == box)
            return;
        if (box == "News1.Text9") {
            answerInput(""); // from the article shown
            pick("News1.mnuElenco");
            pick("News1.mnuElenco");
            advance(50);
        }
        ASSERT_EQ(focused(), box);
    }
    void go(const QString& label, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            click("News1." + label);
            advance(30);
        }
    }
    void show(const QString& number)
    {
        act([&] {
            n().LoadArticle(number);
            n().Timer7->setEnabled(true); // as the commands that load do
        });
        advance(100);
    }
};

} // namespace

TEST_F(NewspaperTest, LoadLeavesTheDesignStateAndLooksNothingUp)
{
    open();
    EXPECT_EQ(caption("News1"), " Giornale");
    EXPECT_EQ(n().width(), 12100);
    EXPECT_EQ(n().height(), 9220);
    EXPECT_EQ(S().LineBreak.toText(), "\r\n");
    ASSERT_EQ(n().List1->listCount(), 1);
    EXPECT_EQ(n().List1->list(0), FrontPage);
    EXPECT_EQ(n().Combo1->listCount(), 7);
    EXPECT_EQ(n().Combo2->listCount(), 17);
    EXPECT_EQ(n().Combo2->list(16), "Varie e naturali");
    EXPECT_EQ(text("News1.Text12"), "300");
    EXPECT_EQ(text("News1.Combo2"), "Prima pagina");
    EXPECT_EQ(number(), "");
    EXPECT_TRUE(visible("News1.Image27"));
    EXPECT_EQ(caption("News1.Label21"), "1");
    EXPECT_EQ(caption("News1.Label13"), "16/12/2026");
    EXPECT_EQ(n().v.NewsSearchField, "Numero");
    EXPECT_EQ(n().v.NewsHelpPage, 3);
    EXPECT_EQ(focused("News1"), "News1.Text4");
    EXPECT_TRUE(visiblePart(*ctl("News1.Text4")).isEmpty()) << "the entry box takes the keys and no room";
}

TEST_F(NewspaperTest, StartUpShowsTheNewestArticleAfterTheWait)
{
    open();
    advance(299);
    EXPECT_FALSE(visible("News1.Label40"));
    advance(1);
    EXPECT_TRUE(visible("News1.Label40"));
    EXPECT_EQ(caption("News1.Label40"), "Attendere");
    advance(500);
    EXPECT_EQ(number(), "3653");
    EXPECT_TRUE(visible("News1.Label40"));
    advance(499);
    EXPECT_TRUE(visible("News1.Label40"));
    advance(1);
    EXPECT_FALSE(visible("News1.Label40"));
    EXPECT_EQ(focused("News1"), "News1.Text4");
    EXPECT_EQ(n().List1->listCount(), 2); // the empty line the start-up adds
    EXPECT_FALSE(visible("News1.List1"));
}

TEST_F(NewspaperTest, StartUpShowsTheLinkedArticleWithoutTheNewestFirst)
{
    open();
    S().ArticleNumber = 2080;
    std::vector<QString> seen;
    advance(800);
    EXPECT_EQ(number(), "2080");
    advance(50);
    EXPECT_EQ(text("News1.Text11"), "12/12/2012");
    EXPECT_EQ(text("News1.Text7"), "1888");
    EXPECT_EQ(as<CheckBox>("News1.Check2")->value(), 1);
    EXPECT_EQ(text("News1.Combo2"), "Anima allenamento");
    EXPECT_TRUE(visible("News1.Image20"));
}

TEST_F(NewspaperTest, AKeyTypedFirstKeepsTheStartUpFromRunning)
{
    open();
    type("News1.Text4", "1");
    advance(1500);
    EXPECT_EQ(number(), "");
    EXPECT_FALSE(visible("News1.Label40"));
    // A new load starts over.
    closeBox("News1");
    open();
    advance(1000);
    EXPECT_EQ(number(), "3653");
}

TEST_F(NewspaperTest, SteppingAndTheLimitNotices)
{
    started();
    go("Label18"); // next at the newest: counts
    go("Label18");
    EXPECT_FALSE(visible("News1.Label40"));
    go("Label18");
    EXPECT_TRUE(visible("News1.Label40"));
    EXPECT_EQ(caption("News1.Label40"), "Ultimo articolo !");
    EXPECT_EQ(as<Label>("News1.Label40")->foreColor(), 192u);
    advance(1000);
    EXPECT_FALSE(visible("News1.Label40"));
    EXPECT_EQ(n().v.NewsLastDirection, "In");

    const std::tuple<const char*, const char*, const char*> steps[] = {
        {"2410", "Label9", "2400"}, {"2195", "Label19", "2205"}, {"3034", "Label12", "3033"},
        {"3023", "Label19", "3033"}, {"5", "Label9", "1"}, {"40", "Label8", "1"},
    };
    for (const auto& [from, label, to] : steps) {
        show(from);
        go(label);
        EXPECT_EQ(number(), to) << from << " " << label;
    }
    EXPECT_EQ(n().v.NewsLastDirection, "Av");

    // At article 1 the third press below the range shows the notice.
    show("1");
    go("Label12", 2);
    EXPECT_FALSE(visible("News1.Label40"));
    go("Label12");
    EXPECT_EQ(caption("News1.Label40"), "Primo articolo!");
    EXPECT_EQ(number(), "1");
    // First five times, newest five times.
    advance(1000);
    go("Label8", 4); // one already counted above
    EXPECT_EQ(caption("News1.Label40"), "Primo articolo!");
    advance(1000);
    go("Label20", 3); // the start-up's own newest-article press counted one
    EXPECT_NE(caption("News1.Label40"), "Ultimo articolo !");
    go("Label20");
    EXPECT_EQ(caption("News1.Label40"), "Ultimo articolo !");
    advance(500);
    EXPECT_FALSE(visible("News1.Label40"));
}

TEST_F(NewspaperTest, RepeatStripAndCountBox)
{
    started();
    n().v.NewsLastDirection.clear();
    click("News1.Image12");
    advance(30);
    EXPECT_EQ(number(), "3653");
    show("100");
    go("Label12");
    click("News1.Image12");
    advance(30);
    EXPECT_EQ(number(), "98");

    act([&] { n().Label21->setCaption("12"); });
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        dblClick("News1.Image15");
        seen << caption("News1.Label21");
    }
    EXPECT_EQ(seen, QStringList({"457", "603", "704", "436", "1", "457"}));
}

TEST_F(NewspaperTest, RelatedArticleAndTheDateLabel)
{
    started();
    show("1401"); // an article without a related article
    click("News1.Label32"); // Foto: the picture panel lies over the link field
    answer(OK);
    click("News1.Label26");
    EXPECT_EQ(lastBox().text, "Nessun dato presente nel campo collegamento");
    EXPECT_EQ(lastBox().title, "Info Collegamento");
    act([&] { n().Text7->setText("12a"); });
    answer(OK);
    click("News1.Label26");
    EXPECT_EQ(lastBox().title, "Archivio");

    show("445");
    EXPECT_EQ(caption("News1.Label14"), "Data:" + QString(34, ' ') + "<");
    EXPECT_EQ(as<Label>("News1.Label14")->foreColor(), 208u);
    EXPECT_EQ(as<Label>("News1.Label14")->tooltip(), "Vedi anche n°1313");
    advance(1000);
    EXPECT_EQ(as<Label>("News1.Label14")->foreColor(), 8388608u);

    click("News1.Label14"); // follows the link
    advance(100);
    EXPECT_EQ(number(), "1313");
    EXPECT_EQ(caption("News1.Label14"), "Data:" + QString(34, ' ') + ">");
    EXPECT_EQ(text("News1.Text7"), ""); // no article shows the link of the one before
    click("News1.Label14"); // and back to the article shown before
    advance(100);
    EXPECT_EQ(number(), "445");
    EXPECT_EQ(text("News1.Text7"), "1313");

    // The small layout's captions are shorter.
    n().v.SmallLayout = "True";
    show("2080");
    EXPECT_EQ(caption("News1.Label14"), "Data:" + QString(29, ' ') + "<");

    show("1313"); // no related article
    answer(OK);
    click("News1.Label14");
    EXPECT_EQ(lastBox().text, "Per modificare il campo di aggiornamento, basterà fare doppio click sulla data.");
}

TEST_F(NewspaperTest, TitleListDoubleClick)
{
    started();
    act([&] {
        n().List1->addItem("5  Palestra per la mente");
        n().List1->addItem("2080  Un titolo");
        n().List1->addItem("Senza numero");
    });
    auto pickLine = [&](int i) {
        dblClickEntry("News1.List1", i);
        advance(100);
    };
    act([&] { n().List1->setVisible(true); });
    pickLine(2);
    EXPECT_EQ(number(), "5");
    EXPECT_EQ(n().v.NewsSelection, "5  P");
    pickLine(3);
    EXPECT_EQ(number(), "2080");
    EXPECT_EQ(n().v.NewsSelection, "2080");
    pickLine(4);
    EXPECT_EQ(number(), "2080");
    pickLine(0);
    EXPECT_EQ(caption("News1.Label40"), "Selezione");
    EXPECT_EQ(caption("News1.Label21"), "");
}

TEST_F(NewspaperTest, CategoryDisplayBothWays)
{
    started();
    const std::pair<const char*, const char*> shown[] = {{"", ""}, {"50", "Prima pagina"}, {"550", "Musica"}};
    for (const auto& [code, name] : shown) {
        act([&] {
            n().Text12->setText(code);
            n().Timer3->setEnabled(true);
        });
        advance(100);
        EXPECT_EQ(text("News1.Combo2"), name) << code;
        EXPECT_EQ(text("News1.Text12"), code) << code;
    }
    EXPECT_TRUE(visible("News1.Image38"));
    // While the wait notice's caption stands, a text that is no code empties the name ...
    act([&] {
        n().Text12->setText("850");
        n().Timer3->setEnabled(true);
    });
    advance(100);
    EXPECT_EQ(text("News1.Combo2"), "");
    // ... otherwise 850 leaves it alone.
    act([&] {
        n().Label40->setCaption("");
        n().Combo2->setText("Musica");
    });
    advance(30);
    act([&] {
        n().Text12->setText("850");
        n().Timer3->setEnabled(true);
    });
    advance(100);
    EXPECT_EQ(text("News1.Combo2"), "Musica");

    act([&] { n().Combo2->setText(""); });
    // The category panel lies over the box here: a command writes it, which runs its Change all the same.
    act([&] { n().Combo2->setText("Musica"); });
    advance(30);
    EXPECT_EQ(text("News1.Text12"), "550");
    act([&] { n().Combo2->setText("Selezione tervalda"); });
    advance(30);
    EXPECT_EQ(text("News1.Text12"), "550");
    // Article 0 (which no command loads) empties the category.
    act([&] {
        n().Text9->setText("0");
        n().store("Timer23")->setEnabled(true);
    });
    advance(100);
    EXPECT_EQ(text("News1.Combo2"), "");
    for (Image* i : n().categoryIcons())
        EXPECT_FALSE(i->visible()) << qPrintable(i->name());
}

TEST_F(NewspaperTest, StoreTicksServeOnlyTheirOwnNumbers)
{
    started();
    show("2080");
    act([&] {
        n().Text9->setText("1000");
        n().store("Timer21")->setEnabled(true);
    });
    advance(20);
    EXPECT_EQ(text("News1.Text11"), "12/12/2012"); // nothing written
    EXPECT_FALSE(n().store("Timer21")->enabled());
    act([&] { n().Arr(); });
    advance(30);
    EXPECT_EQ(text("News1.Text11"), "17/06/2009"); // the record of 1000 is written
}

TEST_F(NewspaperTest, PrismAndClock)
{
    open();
    advance(80 * 10);
    EXPECT_TRUE(visible("News1.Image59"));
    EXPECT_FALSE(visible("News1.Image58"));
    advance(80 * 9);
    EXPECT_TRUE(visible("News1.Image50"));
    EXPECT_TRUE(as<Image>("News1.Image4")->tooltip().startsWith("Info campo - 12:0"));
}

TEST_F(NewspaperTest, AReopenedWindowKeepsItsCountersAndStartsInItsNormalPlaces)
{
    started();
    go("Label18", 2);
    n().v.SmallLayout = "True";
    closeBox("News1");
    started();
    EXPECT_EQ(n().v.SmallLayout, "");
    EXPECT_EQ(n().List1->list(0), FrontPage);
    go("Label18");
    EXPECT_EQ(caption("News1.Label40"), "Ultimo articolo !");
}

// --- menus, command panel, going to a number, restart, categories ---

TEST_F(NewspaperTest, MenuBarTicksAndKeys)
{
    open();
    std::vector<QString> ticked;
    for (const char* name : {"mnuAnimazioni", "mnuSfondo", "mnuImmagini", "mnuCaratpic", "mnuLinee", "mnuGriglia",
                             "mnuGri1", "mnuSegno", "mnuFinestra", "mnuElenco"})
        if (menu(QString("News1.") + name)->checked())
            ticked.push_back(name);
    EXPECT_EQ(ticked, (std::vector<QString>{"mnuAnimazioni", "mnuSfondo", "mnuImmagini", "mnuCaratpic", "mnuLinee"}));
    EXPECT_EQ(menu("News1.mnuGri1")->caption(), "Griglia &1          (Ctrl+B)");
    EXPECT_TRUE(menu("News1.mnuGri1")->shortcut().isEmpty());
    EXPECT_EQ(n().findMenuByShortcut("Ctrl+B"), menu("News1.mnuGriglia"));
    EXPECT_EQ(menu("News1.MnuF1")->caption(), "? - &Guida      F1");
    EXPECT_TRUE(menu("News1.MnuF1")->shortcut().isEmpty());
    EXPECT_EQ(n().findMenuByShortcut("F9"), menu("News1.mnuFunzarc"));
    EXPECT_EQ(n().findMenuByShortcut("Shift+Del"), menu("News1.Stgri"));
    shortcut("News1", "Shift+Del");
    EXPECT_FALSE(loaded("News1"));
}

TEST_F(NewspaperTest, GoToANumber)
{
    started();
    const std::pair<const char*, const char*> refused[] = {
        {"abc", "Errore, devi digitare un valore numerico!"},
        {"0", "Errore, il numero dell'articolo deve essere positivo!"},
        {"3654", "Errore, l'ultimo articolo è il numero 3653!"},
    };
    for (const auto& [typed, message] : refused) {
        answerInput(typed);
        answer(OK);
        pick("News1.mnuVainum");
        EXPECT_EQ(lastBox().text, message) << typed;
        EXPECT_EQ(lastBox().title, "Giornale");
    }
    EXPECT_EQ(boxes()[0].title, "Vai al numero");
    EXPECT_TRUE(boxes()[0].input);
    answerInput("");
    pick("News1.mnuVainum");
    EXPECT_EQ(number(), "3653");

    answerInput("2080");
    click("News1.Label16");
    EXPECT_TRUE(n().store("Timer8")->enabled());
    advance(100);
    EXPECT_EQ(text("News1.Text11"), "12/12/2012");

    // While a selection is shown the number is written, not loaded.
    act([&] {
        n().Label40->setCaption("Musica");
        n().Label40->setVisible(true);
    });
    answerInput("3653");
    answer(OK);
    pick("News1.mnuVainum");
    EXPECT_TRUE(lastBox().text.startsWith("Non sono riuscito a trovare l'articolo richiesto nell'archivio."));
    EXPECT_EQ(number(), "3653");
    EXPECT_FALSE(n().store("Timer30")->enabled());
}

TEST_F(NewspaperTest, EnterInTheNumberBoxesLoadsFromTheRightStore)
{
    started();
    const std::pair<const char*, const char*> cases[] = {{"2201", "Timer26"}, {"2722", "Timer28"}, {"3343", "Timer29"}};
    for (const auto& [number, timer] : cases) {
        keysToNumberBox("News1.Text9");
        act([&] { n().Text9->setText(number); });
        key("News1.Text9", Key::Return);
        EXPECT_TRUE(n().store(timer)->enabled()) << number;
        advance(50);
    }
    act([&] { n().Text9->setText("0"); });
    key("News1.Text9", Key::Return);
    for (Timer* t : n().Stores)
        EXPECT_FALSE(t->enabled());

    // Typed into the entry box before the start-up: the start-up keeps away, Enter opens the number.
    closeBox("News1");
    open();
    type("News1.Text4", "2080");
    key("News1.Text4", Key::Return);
    advance(1500);
    EXPECT_EQ(number(), "2080");
    EXPECT_EQ(text("News1.Text11"), "12/12/2012");
    EXPECT_EQ(focused("News1"), "News1.Text1");
}

TEST_F(NewspaperTest, EnterInTheNumberBoxesEmptiesTheLinkOfTheArticleBefore)
{
    started();
    // The entry box first, while it has the keys from the start-up.
    for (const char* box : {"News1.Text4", "News1.Text9"}) {
        keysToNumberBox(box);
        show("1600");
        ASSERT_EQ(text("News1.Text7"), "1510");
        ASSERT_EQ(as<CheckBox>("News1.Check2")->value(), 1);
        ASSERT_EQ(focused(), box);
        act([&] { as<TextBox>(box)->setText({}); });
        type(box, "299");
        key(box, Key::Return);
        advance(100);
        EXPECT_EQ(number(), "299") << box;
        EXPECT_EQ(text("News1.Text11"), "05/12/2006") << box;
        EXPECT_EQ(text("News1.Text7"), "") << box;
        EXPECT_EQ(as<CheckBox>("News1.Check2")->value(), 0) << box;
        EXPECT_FALSE(caption("News1.Label14").endsWith("<")) << box;
        answer(OK);
        click("News1.Label14"); // the date label offers no link
        advance(100);
        EXPECT_EQ(number(), "299") << box;
        EXPECT_EQ(lastBox().text, "Per modificare il campo di aggiornamento, basterà fare doppio click sulla data.");
    }
}

TEST_F(NewspaperTest, RestartAsksAndShowsTheNewestArticle)
{
    started();
    show("2080");
    answer(No);
    pick("News1.mnuRinnova");
    EXPECT_EQ(lastBox().text, "Vuoi far ripartire il giornale ?" + QString(10, ' ') + "\r\n\r\n");
    EXPECT_EQ(lastBox().code, 52);
    EXPECT_EQ(number(), "2080");
    n().v.NewsSelection = "400";
    answer(Yes);
    click("News1.Label29");
    advance(100);
    EXPECT_EQ(number(), "3653");
    EXPECT_EQ(n().v.NewsSelection, "");
    EXPECT_FALSE(visible("News1.List1"));
    EXPECT_EQ(as<ListBox>("News1.List1")->top(), 1440);
    EXPECT_EQ(as<ListBox>("News1.List1")->height(), 645);
    EXPECT_EQ(focused("News1"), "News1.Text1");

    // With the grid view on, the restart only leaves it.
    menu("News1.mnuGriglia")->setChecked(true);
    pick("News1.mnuRinnova");
    EXPECT_FALSE(menu("News1.mnuGriglia")->checked());
    EXPECT_EQ(caption("News1.Label11"), "Archivio");
}

TEST_F(NewspaperTest, HelpPagesOverlayAndVersion)
{
    open();
    shortcut("News1", "F6"); // a menu page does not move the browse icon's count
    QStringList titles;
    for (int i = 0; i < 7; ++i) {
        click("News1.Image22");
        titles << caption("News1.Label33");
    }
    EXPECT_EQ(titles, QStringList({"Aggiungi un articolo", "Gestione dati", "Utilità", "Modi di stampa",
                                   "Immagini archivio", "Giornale tervaldo", "Comandi giornale (in breve)"}));
    shortcut("News1", "F2");
    EXPECT_TRUE(caption("News1.Label34").startsWith("Questo giornale non in linea è presente per consentire di "
                                                    "immettere degli articoli tervaldi di interesse personale."));
    EXPECT_EQ(focused("News1"), "News1.Command14");

    // "?" twice in the sort mode.
    click("News1.Label31");
    EXPECT_EQ(caption("News1.Label33"), "Funzione di riordino");
    EXPECT_TRUE(visible("News1.Command18"));
    click("News1.Command17");
    EXPECT_TRUE(visible("News1.Frame1"));
    EXPECT_EQ(caption("News1.Label33"), "Ordina il giornale");
    const QString help = caption("News1.Label25");
    EXPECT_TRUE(help.startsWith("Premendo il pulsante Ordina (Alt+N)"));
    click("News1.Command5");
    click("News1.Command17");
    EXPECT_TRUE(visible("News1.Frame1"));
    EXPECT_EQ(caption("News1.Label25"), help);
    EXPECT_EQ(caption("News1.Label33"), "Ordina il giornale");
    // Enter in the empty field list.
    click("News1.Command5"); // the help page off the list
    answer(OK);
    tabTo("News1.Combo1");
    key("News1.Combo1", Key::Return);
    EXPECT_EQ(lastBox().text, "Per procedere bisogna selezionare un campo nella lista.");

    shortcut("News1", "F9");
    EXPECT_TRUE(visible("Ver.Image2"));
    EXPECT_FALSE(visible("Ver.Image1"));
    EXPECT_TRUE(text("Ver.Text1").contains("Giornale tervaldo"));
    EXPECT_TRUE(text("Ver.Text1").endsWith(QString(47, '_')));
}

TEST_F(NewspaperTest, CategorySelection)
{
    started();
    click("News1.Label28");
    EXPECT_EQ(caption("News1.Label33"), "Selezione di una categoria");
    ASSERT_EQ(n().Combo3->listCount(), 18);
    EXPECT_EQ(n().Combo3->list(17), "Selezione tervalda");
    EXPECT_EQ(focused("News1"), "News1.Combo3");

    auto choose = [&](const QString& name) {
        click("News1.Label28");
        act([&] { n().Combo3->setText(name); });
        click("News1.Command4");
    };
    choose("Alimentazione");
    EXPECT_TRUE(n().store("Timer29")->enabled());
    EXPECT_EQ(number(), "3299");
    EXPECT_EQ(caption("News1.Label21"), "262");
    EXPECT_EQ(caption("News1.Label40"), "Alimentazione");
    EXPECT_EQ(n().v.NewsSelection, "400");
    EXPECT_FALSE(visible("News1.Frame4"));
    EXPECT_TRUE(visible("News1.List1"));
    advance(100);

    choose("Umorismo tervaldo");
    EXPECT_TRUE(n().store("Timer18")->enabled());
    EXPECT_EQ(number(), "1311");
    EXPECT_EQ(caption("News1.Label21"), "29");
    advance(100);

    choose("Prima pagina");
    EXPECT_EQ(number(), "3653");
    EXPECT_EQ(n().List1->listCount(), 12);
    EXPECT_EQ(caption("News1.Label21"), "12");
    advance(100);

    // While a search runs, "Varie e naturali" stands for the programme's contents: nothing is loaded.
    act([&] { n().Label7->setVisible(true); });
    choose("Varie e naturali");
    EXPECT_EQ(n().v.NewsSelection, "150");
    EXPECT_EQ(number(), "3653");
    EXPECT_EQ(n().List1->listCount(), 12);
    act([&] { n().Label7->setVisible(false); });

    answer(OK);
    choose("prima pagina");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_TRUE(visible("News1.Frame4"));

    // A reopened window's panel gets its names again.
    closeBox("News1");
    started();
    click("News1.Label32"); // Foto: the picture panel lies over the category field
    click("News1.Label10");
    EXPECT_EQ(n().Combo3->listCount(), 18);
    answer(OK);
    act([&] { n().Combo3->setText(""); });
    key("News1.Combo3", Key::Return);
    EXPECT_EQ(lastBox().text, "Per procedere bisogna selezionare una categoria nella lista.");
}

TEST_F(NewspaperTest, ListProceduresTakeTheSuppliedFileOrRefuseIt)
{
    newspaper::forgetSuppliedTitleLists();
    files_->addProgramFile("elenchi.json", "{}");
    settings_->values["newspaper/lists"] = files_->programFolder() + "/elenchi.json";
    started();
    click("News1.Label28");
    act([&] { n().Combo3->setText("Ambiente e Natura"); });
    answer(OK);
    click("News1.Command4");
    EXPECT_TRUE(lastBox().text.contains("manca l'elenco"));
    EXPECT_EQ(n().List1->listCount(), 0);
    EXPECT_EQ(caption("News1.Label21"), "417");
    EXPECT_EQ(number(), "3303");
    // The refusal is told once a run.
    click("News1.Label28");
    click("News1.Command4");
    EXPECT_EQ(boxes().size(), 1u);
    newspaper::forgetSuppliedTitleLists();
}

TEST_F(NewspaperTest, EachPanelModeHasItsOwnButtonOnTopWhereTheHandGoes)
{
    started();
    struct Mode {
        std::function<void()> open;
        const char* button;
        const char* caption;
    };
    const Mode modes[] = {
        {[&] { shortcut("News1", "F2"); }, "Command14", "&OK"},
        {[&] { click("News1.Label28"); }, "Command4", "O&K"},
        {[&] { click("News1.Label23"); }, "Command15", "Cerc&a"},
        {[&] { click("News1.Label31"); }, "Command18", "Or&dina"},
        {[&] { pick("News1.mnuApri"); }, "Command20", "&Apri.."},
        {[&] { pick("News1.mnuSalva"); }, "Command22", "Sal&va.."},
        {[&] { pick("News1.mnuStampa"); }, "Command19", "Cont&inua"},
        {[&] { pick("News1.mnuStord"); }, "Command19", "Cont&inua"},
    };
    for (const Mode& m : modes) {
        m.open();
        const QString path = QStringLiteral("News1.") + m.button;
        ASSERT_TRUE(visible("News1.Frame4")) << m.button;
        EXPECT_EQ(reachedAt(ctl(path)), path.toStdString()) << "what lies over " << m.caption;
        EXPECT_EQ(caption(path), m.caption);
    }

    // The category picked and its OK pressed where it is seen: the selection is made.
    click("News1.Label28");
    act([&] { n().Combo3->setText("Alimentazione"); });
    ASSERT_EQ(reachedAt(n().Command4), "News1.Command4");
    click("News1.Command4");
    EXPECT_FALSE(visible("News1.Frame4"));
    EXPECT_EQ(n().v.NewsSelection, "400");
}

// The error box after "Vai al numero" comes up right after the input box has
// closed, while the window system names no active window yet: the real box
// stands over the middle of the window that asks it, not over the screen's.
TEST_F(NewspaperTest, TheBoxesOfVaiAlNumeroStandOverTheMiddleOfTheWindow)
{
    started();
    showForm<archive::Euro1>(); // another window of the program on the screen
    activate("News1");
    QWidget* news = n().window();
    QWidget* euro = win("Euro1").window();
    ASSERT_TRUE(news && euro && news->isVisible() && euro->isVisible());
    EXPECT_EQ(boxOwner(nullptr), news);
    EXPECT_EQ(boxOwner(euro), euro); // the window system's active window comes first
    activate("Euro1");
    EXPECT_EQ(boxOwner(nullptr), euro);
    activate("News1");

    const auto input = makeInputDialog("Digita il numero dell'articolo", "Vai al numero", "", boxOwner(nullptr));
    const auto box = makeMessageBox("Errore, devi digitare un valore numerico!", 48, "Giornale", boxOwner(nullptr));
    for (QWidget* b : {static_cast<QWidget*>(input.get()), static_cast<QWidget*>(box.get())}) {
        b->show();
        QCoreApplication::processEvents();
        const QPoint middle = news->frameGeometry().center(), at = b->frameGeometry().center();
        EXPECT_LE(std::abs(at.x() - middle.x()), 3) << qPrintable(b->windowTitle());
        EXPECT_LE(std::abs(at.y() - middle.y()), 3) << qPrintable(b->windowTitle());
        b->hide();
    }
}
