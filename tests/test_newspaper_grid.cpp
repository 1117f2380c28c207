// The newspaper's grid views, the data grid over the archive and its edits,
// the toolbar and command bar, the field icons and an article file supplied
// after the archive was made.
#include "app/form1.h"
#include "app/openers.h"
#include "app/shared_state.h"
#include "archive/euro1.h"
#include "disc/form14.h"
#include "grid_hand.h"
#include "kit.h"
#include "newspaper/article_store.h"
#include "newspaper/news1.h"
#include "newspaper/news_archive.h"
#include "platform/data.h"
#include "platform/real_services.h"
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <tuple>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

const QString LB = "\r\n";

class NewspaperGridTest : public GridHandTest {
protected:
    News1& n() { return Forms::instance<News1>(); }
    News1& started()
    {
        showForm<News1>();
        advance(1400);
        return n();
    }
    data::DataGrid& grid() { return *n().ArticleGrid; }
    QStringList sql(const QString& statement, const QVariantList& binds = {})
    {
        QStringList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-grid");
            db.setDatabaseName(data::databasePath("Nuvrelo"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(statement);
            for (const QVariant& b : binds)
                q.addBindValue(b);
            EXPECT_TRUE(q.exec()) << qPrintable(statement);
            while (q.next())
                out << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("test-grid");
        return out;
    }
    QRect place(const QString& path)
    {
        Control* c = ctl(path);
        return {c->left(), c->top(), c->width(), c->height()};
    }
    // The ticks of the four grid items, "&Griglia" first, as "1010".
    QString ticks()
    {
        QString t;
        for (const char* m : {"News1.mnuGriglia", "News1.mnuGri1", "News1.mnuGri2", "News1.mnuGri3"})
            t += menu(m)->checked() ? '1' : '0';
        return t;
    }
    int titleColumn() { return int(n().ArticleSource().columns().indexOf("Titolo")); }
    QString storedTitle() { return sql("SELECT Titolo FROM Articoli WHERE Numero = 1").value(0); }
    // The title of the first record typed anew in the grid by hand, not yet
    // saved: handed to the grid with Enter, or with its cell's editor left open.
    void editTitle(const QString& typed = QStringLiteral("Titolo cambiato"), bool enter = true)
    {
        if (!visible("News1.Picture3"))
            shortcut("News1", "Ctrl+B");
        if (enter)
            editCell("News1.ArticleGrid", 0, titleColumn(), typed);
        else
            typeInCell("News1.ArticleGrid", 0, titleColumn(), typed);
    }
    // The archive refuses every change of a record from now on, or again takes them.
    void refuseWrites(bool refuse)
    {
        sql(refuse ? "CREATE TRIGGER refused BEFORE UPDATE ON Articoli BEGIN SELECT RAISE(ABORT, 'refused'); END"
                   : "DROP TRIGGER refused");
    }
    // A click by hand on the heading of a column of the grid.
    void clickHeading(const QString& column)
    {
        auto* table = grid().findChild<QTableWidget*>();
        ASSERT_NE(table, nullptr);
        QHeaderView* heading = table->horizontalHeader();
        const int c = int(n().ArticleSource().columns().indexOf(column));
        ASSERT_EQ(heading->model()->headerData(c, Qt::Horizontal).toString(), column);
        const QPoint at = heading->viewport()->mapTo(
            &grid(), QPoint(heading->sectionViewportPosition(c) + heading->sectionSize(c) / 2, heading->height() / 2));
        clickAt("News1.ArticleGrid", at.x() * 15, at.y() * 15);
    }
    // The grid's questions; asked on a road another window began, it names the newspaper's grid.
    int gridQuestions(bool named = false)
    {
        const QString question = "Vuoi salvare le modifiche apportate alla griglia?" +
                                 (named ? "\r\n\r\n(Griglia della finestra Giornale)" : QString());
        int asked = 0;
        for (const Box& b : boxes())
            asked += b.text == question && b.title == "Griglia Archivio" && b.code == 36;
        return asked;
    }
};

const QRect Full{0, 520, 11980, 7380}, Small{40, 2580, 6000, 4000};

} // namespace

TEST_F(NewspaperGridTest, TheGridCommandsPlaceTheViewAndKeepTheirTicks)
{
    started();
    // "&Griglia": the full-size view, its bottom strip at once and its line half a second later.
    shortcut("News1", "Ctrl+B");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(place("News1.Picture3"), Full);
    EXPECT_EQ(ticks(), "1000");
    EXPECT_TRUE(visible("News1.Image11"));
    EXPECT_FALSE(visible("News1.Label2"));
    EXPECT_FALSE(visible("News1.Image47"));
    advance(500);
    EXPECT_TRUE(visible("News1.Label2"));
    EXPECT_EQ(grid().rows(), 3648);
    shortcut("News1", "Ctrl+B");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_EQ(ticks(), "0000");

    // Grid 1: Ctrl+B hides it through the grid icon, keeping the type, and shows it again.
    pick("News1.mnuGri1");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(ticks(), "1100");
    EXPECT_EQ(caption("News1.Label24"), "1");
    EXPECT_TRUE(visible("News1.Label24"));
    shortcut("News1", "Ctrl+B");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_EQ(ticks(), "0100");
    EXPECT_EQ(caption("News1.Label24"), "1");
    shortcut("News1", "Ctrl+B");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(place("News1.Picture3"), Full);
    EXPECT_EQ(ticks(), "1100");
    // The type label turns it off and on again too.
    click("News1.Label24");
    EXPECT_FALSE(visible("News1.Picture3"));
    click("News1.Label24");
    EXPECT_TRUE(visible("News1.Picture3"));
}

TEST_F(NewspaperGridTest, TheSmallViewAndTheGridIcon)
{
    started();
    // No type ever chosen: the grid icon shows the full-size view.
    click("News1.Image14");
    EXPECT_EQ(place("News1.Picture3"), Full);
    click("News1.Image14");
    EXPECT_FALSE(visible("News1.Picture3"));

    click("News1.Image16");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(place("News1.Picture3"), Small);
    EXPECT_EQ(ticks(), "1001");
    EXPECT_TRUE(visible("News1.Image47"));
    EXPECT_TRUE(visible("News1.Image48"));
    EXPECT_FALSE(visible("News1.Image11"));
    // The grid covers the small view, its picture edges included.
    EXPECT_EQ(grid().width(), 6000);
    EXPECT_EQ(grid().height(), 4000);
    // Hidden by the grid icon with "G" in the label: the icon brings back the full view.
    click("News1.Image14");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_EQ(caption("News1.Label24"), "G");
    click("News1.Image14");
    EXPECT_EQ(place("News1.Picture3"), Full);
    EXPECT_FALSE(visible("News1.Image47"));
    click("News1.Image14");

    // A double click: the click shows the small view, the double click hides it.
    dblClick("News1.Image16");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_EQ(ticks(), "0001");

    // Grid 3 with no grid on ends ticked (reversed, then ticked by the small view).
    act([&] { n().menuItem("mnuGri3")->setChecked(false); });
    shortcut("News1", "F12");
    EXPECT_EQ(place("News1.Picture3"), Small);
    EXPECT_EQ(ticks(), "1001");
}

// The grid or the listing in front of the article view takes what is typed:
// digits and Enter load no article under it, letters go into no box under it,
// neither while it is in front nor when it closes, and a Tab keeps the keys in
// front too.
TEST_F(NewspaperGridTest, KeysTypedOverTheGridOrTheListingChangeNothingUnderIt)
{
    struct Road {
        const char* name;
        std::function<void()> open;
        const char* front;
        std::function<void()> close;
        bool firstRecord = false; // grid 2 stands on the first record
    };
    const std::vector<Road> roads = {
        {"Ctrl+B", [&] { shortcut("News1", "Ctrl+B"); }, "News1.ArticleGrid", [&] { shortcut("News1", "Ctrl+B"); }},
        {"the grid icon", [&] { click("News1.Image14"); }, "News1.ArticleGrid", [&] { click("News1.Image14"); }},
        {"the command bar's grid label", [&] { click("News1.Label30"); }, "News1.ArticleGrid",
         [&] { click("News1.Image14"); }},
        {"grid 2 (Ctrl+Ins)", [&] { shortcut("News1", "Ctrl+Ins"); }, "News1.ArticleGrid",
         [&] { shortcut("News1", "Ctrl+N"); }, true},
        {"grid 3 (F12)", [&] { shortcut("News1", "F12"); }, "News1.ArticleGrid", [&] { shortcut("News1", "F12"); }},
        {"the listing",
         [&] {
             answerInput(""); // from the article shown
             pick("News1.mnuElenco");
         },
         "News1.Text5", [&] { pick("News1.mnuElenco"); }},
    };
    // The boxes of the article view, as they stand.
    auto articleView = [&] {
        QStringList boxes;
        for (const char* b : {"Text9", "Text1", "Text10", "Text11", "Text12", "Text7", "Text2", "Text3"})
            boxes << text(QStringLiteral("News1.") + b);
        return boxes.join(" | ").toStdString();
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        started();
        answerInput("5");
        shortcut("News1", "Ctrl+F12");
        advance(1000);
        ASSERT_EQ(text("News1.Text1"), "Palestra per la mente");
        r.open();
        advance(1000);
        const std::string shown = articleView();
        if (!r.firstRecord) {
            EXPECT_EQ(text("News1.Text1").toStdString(), "Palestra per la mente");
            EXPECT_EQ(text("News1.Text9").toStdString(), "5");
        }
        EXPECT_EQ(focused().toStdString(), r.front);
        const size_t asked = boxes().size();
        typeAtFocus("12");
        pressAtFocus(Qt::Key_Escape); // a cell the keys opened in the grid is given up
        pressAtFocus(Qt::Key_Return);
        // Tab goes on to a control that shows beside the view, if one does, and Shift+Tab comes back.
        pressAtFocus(Qt::Key_Tab);
        if (focused() != r.front) {
            EXPECT_TRUE(reachable(ctl(focused()))) << focused().toStdString();
            ASSERT_TRUE(tabTo(r.front));
        }
        typeAtFocus("ZQWV");
        pressAtFocus(Qt::Key_Escape);
        advance(1000);
        EXPECT_EQ(focused().toStdString(), r.front);
        EXPECT_EQ(articleView(), shown);
        r.close();
        EXPECT_FALSE(visible("News1.Picture3") || visible("News1.Text5"));
        // The keys come back to a box of the article view that shows.
        const QString after = focused();
        EXPECT_TRUE(!after.isEmpty() && reachable(ctl(after))) << after.toStdString();
        EXPECT_EQ(articleView(), shown);
        EXPECT_EQ(boxes().size(), asked) << "the keys asked something";
    }
}

// Opened before the start-up has shown the newest article, the grid keeps the
// keys the start-up gives the entry box: a number typed and Enter load nothing.
TEST_F(NewspaperGridTest, TheGridOpenedBeforeTheStartUpKeepsTheKeys)
{
    showForm<News1>();
    shortcut("News1", "Ctrl+B");
    advance(1400);
    ASSERT_EQ(text("News1.Text9"), "3653");
    const QString title = text("News1.Text1");
    EXPECT_EQ(focused().toStdString(), "News1.ArticleGrid");
    for (char c : {'1', '2'})
        act([&] { QTest::keyClick(QApplication::focusWidget(), c); });
    act([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    act([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    advance(1000);
    EXPECT_EQ(text("News1.Text9").toStdString(), "3653");
    EXPECT_EQ(text("News1.Text1").toStdString(), title.toStdString());
}

TEST_F(NewspaperGridTest, GridTwoStandsOnTheFirstRecordAndFitsTheSmallWindow)
{
    started();
    shortcut("News1", "Ctrl+Ins");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(ticks(), "1010");
    EXPECT_EQ(caption("News1.Label24"), "2");
    EXPECT_EQ(caption("News1.Label11"), "Griglia giornale");
    EXPECT_EQ(place("News1.Picture3").left(), 0);
    EXPECT_EQ(place("News1.Picture3").width(), 11980);
    EXPECT_EQ(ctl("News1.Label2")->left(), 100);
    EXPECT_TRUE(visible("News1.Picture12"));
    EXPECT_EQ(n().ArticleSource().position(), 0);
    EXPECT_EQ(text("News1.Text9"), "1");

    // Chosen again: the grid closes and the full-size view of "&Griglia" opens.
    shortcut("News1", "Ctrl+Ins");
    EXPECT_EQ(place("News1.Picture3"), Full);
    EXPECT_EQ(caption("News1.Label11"), "Archivio");
    click("News1.Image14");

    userResize("News1", 9600, 7200);
    ASSERT_EQ(n().height(), 7200);
    ASSERT_EQ(n().width(), 9600);
    shortcut("News1", "Ctrl+Ins");
    EXPECT_EQ(caption("News1.Label11"), "Griglia");
    EXPECT_EQ(place("News1.Picture3").width(), 9495);
}

TEST_F(NewspaperGridTest, GridEditsWaitForTheQuestionOfNew)
{
    started();
    shortcut("News1", "Ctrl+B");
    ASSERT_GT(grid().rows(), 0);
    const QStringList before = sql("SELECT Titolo FROM Articoli WHERE Numero = 1");
    ASSERT_EQ(before.size(), 1);
    editTitle();
    EXPECT_EQ(n().v.GridChanged, "Si");
    // Hidden and shown again, the grid still holds the edit.
    click("News1.Image14");
    click("News1.Image14");
    EXPECT_EQ(grid().cell(0, titleColumn()), "Titolo cambiato");

    answer(No);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
    EXPECT_EQ(n().v.GridChanged, "");
    EXPECT_EQ(sql("SELECT Titolo FROM Articoli WHERE Numero = 1"), before);
    shortcut("News1", "Ctrl+B");
    EXPECT_EQ(grid().cell(0, titleColumn()), before.value(0));

    editTitle();
    answer(Yes);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(sql("SELECT Titolo FROM Articoli WHERE Numero = 1"), QStringList{"Titolo cambiato"});
    EXPECT_EQ(n().v.GridChanged, "");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli"), QStringList{"3648"});
}

// Every way out of the window asks about the grid's edits once, as New does,
// handed to the grid or still in the cell being typed: Yes writes them, No
// drops them, a refused write keeps the window and the edits.
TEST_F(NewspaperGridTest, EveryWayOutAsksAboutTheGridEdits)
{
    enum Way { CloseBox, AltF4, CloseItem, OwnExit, ExitFromDisc, LinkFromBody };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{CloseBox, "close box"},     {AltF4, "Alt+F4"},
                {CloseItem, "&Chiudi"},      {OwnExit, "&Esci"},
                {ExitFromDisc, "the disc window's Esci"}, {LinkFromBody, "the body section's article link"}};
    enum Reply { Save, Drop, Refused };
    for (const auto& w : ways)
        for (Reply reply : {Save, Drop, Refused})
            for (const bool open : {false, true}) {
                SCOPED_TRACE(std::string(w.name) + (reply == Save ? ", Sì" : reply == Drop ? ", No" : ", refused") +
                             (open ? ", its editor open" : ""));
                endWorld();
                startWorld();
                S().LineBreak = LB;
                started();
                if (w.way == ExitFromDisc)
                    act([] { app::OpenDisc(); });
                if (w.way == LinkFromBody) {
                    act([] { app::OpenBody(); });
                    shortcut("Form4", "F3"); // the message frame with its link image
                }
                editTitle(QStringLiteral("Titolo cambiato"), !open);
                const QString before = storedTitle(); // the edit waits in the grid
                ASSERT_FALSE(before.isEmpty());
                ASSERT_NE(before, "Titolo cambiato");
                if (reply == Refused)
                    refuseWrites(true);
                dialogs_->shown.clear();
                if (w.way == LinkFromBody)
                    answer(Yes); // the link's own question
                answer(reply == Drop ? No : Yes);
                if (reply == Refused)
                    answer(OK); // the write refused, told
                switch (w.way) {
                case CloseBox: closeBox("News1"); break;
                case AltF4: altF4("News1"); break;
                case CloseItem:
                    // Shift+Del in the open cell cuts its text, as in any box: the hand takes the menu.
                    if (open)
                        pick("News1.Stgri");
                    else
                        shortcut("News1", "Shift+Del");
                    break;
                case OwnExit: shortcut("News1", "Ctrl+Q"); break;
                case ExitFromDisc: pick("Form15.mnuEsci"); break;
                case LinkFromBody: click("Form4.Image16"); break;
                }
                EXPECT_EQ(gridQuestions(w.way == ExitFromDisc || w.way == LinkFromBody), 1);
                const bool ends = w.way == OwnExit || w.way == ExitFromDisc;
                if (reply == Refused) {
                    EXPECT_EQ(lastBox().code, 48);
                    EXPECT_EQ(lastBox().title, "Errore");
                    EXPECT_FALSE(ended());
                    EXPECT_EQ(storedTitle(), before);
                    // The window is there with the edit, which a later Yes writes.
                    ASSERT_TRUE(loaded("News1"));
                    EXPECT_EQ(grid().cell(0, titleColumn()), "Titolo cambiato");
                    EXPECT_EQ(n().v.GridChanged, "Si");
                    EXPECT_EQ(screen_->mousePointer(), 0);
                    refuseWrites(false);
                    answer(Yes);
                    closeBox("News1");
                    EXPECT_FALSE(loaded("News1"));
                    EXPECT_EQ(storedTitle(), "Titolo cambiato");
                    continue;
                }
                EXPECT_EQ(storedTitle(), reply == Save ? "Titolo cambiato" : before);
                EXPECT_EQ(ended(), ends);
                if (w.way == LinkFromBody) {
                    // The newspaper opened afresh for the link, its grid closed and nothing left to ask.
                    EXPECT_TRUE(loaded("News1"));
                    EXPECT_FALSE(visible("News1.Picture3"));
                    EXPECT_EQ(n().v.GridChanged, "");
                } else if (!ends) {
                    EXPECT_FALSE(loaded("News1"));
                }
            }
}

// A command that reloads the window asks once; New's own question is not asked again by the reload.
TEST_F(NewspaperGridTest, ReloadsSettleTheGridEditsOnce)
{
    started();
    editTitle();
    refuseWrites(true);
    answer(Yes);
    answer(OK);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(gridQuestions(), 1);
    EXPECT_EQ(lastBox().title, "Errore");
    // Refused: the grid stays with its edit and New's question comes again.
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(grid().cell(0, titleColumn()), "Titolo cambiato");
    EXPECT_EQ(n().v.GridChanged, "Si");
    refuseWrites(false);
    answer(Yes);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(gridQuestions(), 2);
    EXPECT_EQ(storedTitle(), "Titolo cambiato");
    EXPECT_FALSE(visible("News1.Picture3"));

    // The small version and back: the way back reloads the window.
    answer(Yes);
    pick("News1.mnuChiudi");
    advance(1400);
    editTitle();
    editTitle("Di nuovo cambiato");
    answer(Yes); // back to the normal version?
    answer(No);  // the grid's edits
    pick("News1.mnuChiudi");
    EXPECT_EQ(gridQuestions(), 3);
    EXPECT_EQ(storedTitle(), "Titolo cambiato");
    EXPECT_TRUE(loaded("News1"));
    EXPECT_FALSE(visible("News1.Picture3"));
}

// A backup copy leaves the archive in use in place: the edits waiting in the hidden grid stay, and are asked about.
TEST_F(NewspaperGridTest, ABackupCopyKeepsTheEditsWaitingInTheGrid)
{
    started();
    editTitle();
    const QString before = storedTitle();
    click("News1.Image14"); // the grid hidden, its edits kept
    EXPECT_FALSE(visible("News1.Picture3"));
    pick("News1.mnuSalva");
    const QString copy = files_->dataFolder() + "/copia.sqlite";
    fileDialogs_->script = {copy};
    click("News1.Command22");
    ASSERT_TRUE(QFileInfo::exists(copy));
    advance(1000);
    click("News1.Image14");
    EXPECT_EQ(grid().cell(0, titleColumn()), "Titolo cambiato");
    EXPECT_EQ(storedTitle(), before);
    answer(Yes);
    closeBox("News1");
    EXPECT_EQ(gridQuestions(), 1);
    EXPECT_EQ(storedTitle(), "Titolo cambiato");
}

TEST_F(NewspaperGridTest, ASelectionShowsReadOnly)
{
    started();
    answerInput("[Categoria] = 600");
    pick("News1.mnuSql");
    shortcut("News1", "Ctrl+B");
    ASSERT_GT(grid().rows(), 0);
    EXPECT_LT(grid().rows(), 3648);
    EXPECT_TRUE(grid().readOnly());
    editTitle();
    EXPECT_EQ(n().v.GridChanged, "");
    // "&Rinnova" puts the whole table back, and the grid takes edits again.
    pick("News1.mnuRinnova");
    shortcut("News1", "Ctrl+B");
    EXPECT_EQ(grid().rows(), 3648);
    EXPECT_FALSE(grid().readOnly());
}

TEST_F(NewspaperGridTest, BrowsingWithTheGridLeavesTheDatabaseAsItWas)
{
    started();
    shortcut("News1", "Ctrl+B");
    const QStringList before = sql("SELECT Numero || Titolo || Articolo || Data || Categoria FROM Articoli");
    click("News1.Image14");
    EXPECT_EQ(text("News1.Text9"), "3653");
    click("News1.Label12");
    advance(100);
    EXPECT_EQ(text("News1.Text9"), "3652");
    shortcut("News1", "Ctrl+B");
    shortcut("News1", "Ctrl+N"); // the grid on: New closes it, no question
    EXPECT_FALSE(visible("News1.Picture3"));
    advance(600);
    EXPECT_EQ(sql("SELECT Numero || Titolo || Articolo || Data || Categoria FROM Articoli"), before);
}

TEST_F(NewspaperGridTest, TheSearchInTheShownArticleReopensTheGrid)
{
    started();
    click("News1.Label23"); // Cerca: the search panel, the focus in its field box
    type("News1.Combo1", "Numero");
    typeInto("News1.Text13", "3653");
    click("News1.Image16"); // the small grid over the panel leaves its right half in sight
    EXPECT_TRUE(visible("News1.Frame4"));
    dblClick("News1.Label36");
    EXPECT_TRUE(visible("News1.Picture3"));
    EXPECT_EQ(place("News1.Picture3"), Full); // reopened by "&Griglia", not left as it was
    EXPECT_TRUE(menu("News1.mnuGriglia")->checked());
    EXPECT_FALSE(visible("News1.Frame4"));
}

TEST_F(NewspaperGridTest, ToolbarFramesFollowTheMouse)
{
    started();
    mouseMove("News1.Image18");
    mouseMove("News1.Image21");
    EXPECT_EQ(ctl("News1.Image18")->borderStyle(), 1);
    EXPECT_EQ(ctl("News1.Image21")->borderStyle(), 1);
    shortcut("News1", "Ctrl+B");
    mouseMove("News1.ArticleGrid");
    EXPECT_EQ(ctl("News1.Image18")->borderStyle(), 0);
    EXPECT_EQ(ctl("News1.Image21")->borderStyle(), 0);
    mouseMove("News1.Image14");
    advance(1000); // the notice timer restarted by the grid clears the rest
    EXPECT_EQ(ctl("News1.Image14")->borderStyle(), 0);
}

TEST_F(NewspaperGridTest, ToolbarIconsAndCommandBar)
{
    started();
    click("News1.Image17");
    EXPECT_TRUE(visible("News1.Frame4"));
    EXPECT_EQ(caption("News1.Label33"), "Giornale tervaldo");

    answer(Cancel);
    click("News1.Image24");
    EXPECT_EQ(lastBox().title, "Sito Internet");

    // The music icon closes the song texts only when they are marked open, as Exit does on its way out.
    const size_t shown = boxes().size();
    showForm<vt::disc::Form14>();
    click("News1.Image28");
    EXPECT_EQ(boxes().size(), shown);
    EXPECT_TRUE(loaded("Form14"));
    S().SongStop = "Stp";
    click("News1.Image28");
    EXPECT_FALSE(loaded("Form14"));
    EXPECT_EQ(S().SongStop, "");

    // The main application: No leaves everything, Yes shows the control panel and keeps the newspaper.
    answer(No);
    click("News1.Image21");
    EXPECT_EQ(lastBox().text, "Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_FALSE(loaded("Form2"));
    answer(Yes);
    click("News1.Image21");
    EXPECT_TRUE(visible("Form2"));
    EXPECT_TRUE(visible("News1"));

    // Griglia keeps its frame, which the next Timer7 clears; Foto opens the picture panel.
    click("News1.Command14"); // the help page's OK: its panel lay over the command bar
    EXPECT_FALSE(visible("News1.Frame4"));
    click("News1.Label30");
    EXPECT_TRUE(visible("News1.Picture3"));
    advance(200);
    EXPECT_EQ(ctl("News1.Label30")->borderStyle(), 1);
    click("News1.Image14"); // the full-size grid lies over the command bar: the grid icon takes it away
    EXPECT_FALSE(visible("News1.Picture3"));
    advance(200);
    EXPECT_EQ(ctl("News1.Label30")->borderStyle(), 1);
    const bool pictures = menu("News1.mnuImmagini")->checked();
    click("News1.Label32");
    EXPECT_EQ(menu("News1.mnuImmagini")->checked(), !pictures);
    advance(100);
    EXPECT_EQ(ctl("News1.Label30")->borderStyle(), 0);
    EXPECT_EQ(ctl("News1.Label32")->borderStyle(), 0);

    click("News1.Image13");
    EXPECT_TRUE(visible("Form5"));
    EXPECT_EQ(caption("Form5.Label7"), "Benessere (definizione)");
}

TEST_F(NewspaperGridTest, TheFieldIconsTellTheirLimits)
{
    started();
    click("News1.Label32"); // Foto: the picture panel lies over the fields and their icons
    struct Row {
        const char* icon;
        QString text;
    };
    const Row rows[] = {
        {"News1.Image1",
         "Campo: \"Telefono\", massimo 30 caratteri (per la pulizia di stampa sono consigliati max. 18 caratteri)."},
        {"News1.Image19", "Campo: \"Categoria\", (numerico visibile sotto)."},
    };
    for (const Row& r : rows) {
        answer(OK);
        click(r.icon);
        EXPECT_EQ(lastBox().text, r.text) << r.icon;
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_EQ(lastBox().title, "Archivio");
    }

    const QString number = "Campo: \"Numero\", massimo 8 caratteri" + LB +
                           "(per la pulizia di stampa sono consigliati max. 4 caratteri)." + LB + LB + LB +
                           "Vuoi cercare un determinato articolo numero..?" + LB + LB +
                           "[Premere No per andare al collegamento di un articolo]." + LB;
    const QString shown = text("News1.Text9");
    answer(Cancel);
    click("News1.Image10");
    EXPECT_EQ(lastBox().text, number);
    EXPECT_EQ(lastBox().code, 35);
    EXPECT_EQ(lastBox().title, "Vitalora"); // none of its own: the program's
    advance(100);
    EXPECT_EQ(text("News1.Text9"), shown);
    // Yes looks for a number.
    answer(Yes);
    answerInput("2080");
    click("News1.Image10");
    advance(100);
    EXPECT_EQ(lastBox().title, "Vai al numero");
    EXPECT_EQ(text("News1.Text9"), "2080");
    // No follows the related article.
    act([&] { n().Text7->setText("1685"); });
    answer(No);
    click("News1.Image10");
    advance(100);
    EXPECT_EQ(text("News1.Text9"), "1685");
}

TEST_F(NewspaperGridTest, TheTitleIconSwitchesTheCharacterSize)
{
    started();
    const QString head =
        "Campo: \"Titolo\", massimo 100 caratteri (per la pulizia di stampa sono consigliati max. 36 caratteri)." +
        LB + LB;
    auto setting = [&] {
        return std::tuple{n().Text1->font().size, n().Text10->font().size, n().Text1->left(), n().Text1->width()};
    };
    answer(No);
    click("News1.Image2");
    EXPECT_EQ(lastBox().text, head + "Vuoi aumentare le dimensioni del carattere ?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_EQ(n().Text1->left(), 240);
    answer(Yes);
    click("News1.Image2");
    EXPECT_EQ(setting(), std::tuple(12.0, 12.0, 100, 5800));
    answer(Yes);
    click("News1.Image2");
    EXPECT_EQ(lastBox().text, head + "Vuoi diminuire le dimensioni del carattere ?");
    EXPECT_EQ(setting(), std::tuple(10.0, 10.0, 240, 5500));

    // The small layout: a title at left 100 counts as enlarged whatever its size.
    act([&] {
        n().v.SmallLayout = "True";
        n().Text1->setFontSize(8);
        n().Text1->setLeft(100);
    });
    answer(Yes);
    click("News1.Image2");
    EXPECT_EQ(lastBox().text, head + "Vuoi diminuire le dimensioni del carattere ?");
    EXPECT_EQ(setting(), std::tuple(8.0, 8.0, 240, 4380));
    answer(Yes);
    click("News1.Image2");
    EXPECT_EQ(setting(), std::tuple(10.0, 10.0, 100, 4700));
}

namespace {

const QString Text700 = QString("Un testo di prova") + QString(782, 'x') + '.';
const QString Text898 = QString("Un altro testo") + QString(685, 'y') + '.';

// An article file with 700 (and its date and category) and 898, put into the data folder and read.
void supplyArticleFile()
{
    QJsonArray file;
    file.append(QJsonObject{{"Numero", "700"},
                            {"Titolo", "Un articolo di prova"},
                            {"Articolo", Text700},
                            {"Data", "05/05/2008"},
                            {"Categoria", "950"}});
    file.append(QJsonObject{{"Numero", "898"}, {"Titolo", "Una prova diversa"}, {"Articolo", Text898}});
    QFile f(files().dataFolder() + "/articoli.json");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QJsonDocument(file).toJson());
    f.close();
    newspaper::forgetSuppliedArticles();
    ASSERT_TRUE(newspaper::suppliedArticles().refusal.isEmpty())
        << newspaper::suppliedArticles().refusal.toStdString();
}

} // namespace

TEST_F(NewspaperGridTest, ALaterArticleFileFillsOnlyTheRecordsLeftEmpty)
{
    newspaper::forgetSuppliedArticles();
    act([] { newspaper::NewsArchive::ensure(); });
    ASSERT_EQ(sql("SELECT COALESCE(Titolo, '') || COALESCE(Articolo, '') FROM Articoli WHERE Numero IN (700, 898)"),
              (QStringList{"", ""}));
    // The user wrote a telephone number into 898: that record is theirs now.
    sql("UPDATE Articoli SET Telefono = '0123' WHERE Numero = 898");
    supplyArticleFile();
    act([] { newspaper::NewsArchive::ensure(); });
    EXPECT_EQ(sql("SELECT Titolo || '|' || Articolo || '|' || Data || '|' || Categoria FROM Articoli WHERE Numero = 700"),
              QStringList{"Un articolo di prova|" + Text700 + "|05/05/2008|950"});
    EXPECT_EQ(sql("SELECT COALESCE(Titolo, '') || COALESCE(Articolo, '') || Telefono FROM Articoli WHERE Numero = 898"),
              QStringList{"0123"});
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli"), QStringList{"3648"});
    newspaper::forgetSuppliedArticles();
}

TEST_F(NewspaperGridTest, ALaterArticleFileLeavesARenumberedArchiveAlone)
{
    newspaper::forgetSuppliedArticles();
    act([] { ASSERT_TRUE(newspaper::NewsArchive::renumber()); });
    // 666 is missing: every number above it moved down by one.
    supplyArticleFile();
    act([] { newspaper::NewsArchive::ensure(); });
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli WHERE Titolo IN ('Un articolo di prova', 'Una prova diversa')"),
              QStringList{"0"});
    newspaper::forgetSuppliedArticles();
}

TEST_F(NewspaperGridTest, ExitClosesTheSongTextsMarkedOpenAndEnds)
{
    started();
    showForm<vt::disc::Form14>();
    S().SongStop = "Stp";
    pick("News1.mnuEsci");
    EXPECT_TRUE(ended());
    EXPECT_EQ(S().SongStop, ""); // only closing the song texts clears it
}

// A cell being typed, its editor still open, is an edit on every way out and
// for New: the question comes, and Yes stores what was typed.
TEST_F(NewspaperGridTest, ACellBeingTypedIsAskedAboutOnEveryWayOut)
{
    enum Way { CloseBox, AltF4, CloseItem, New, NewIcon };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{CloseBox, "close box"}, {AltF4, "Alt+F4"}, {CloseItem, "File, Chiudi"}, {New, "Ctrl+N"},
                {NewIcon, "the toolbar's New icon"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        endWorld();
        startWorld();
        S().LineBreak = LB;
        started();
        shortcut("News1", "Ctrl+B");
        typeInCell("News1.ArticleGrid", 0, titleColumn(), "Titolo battuto");
        ASSERT_NE(storedTitle(), "Titolo battuto");
        dialogs_->shown.clear();
        answer(Yes);
        switch (w.way) {
        case CloseBox: closeBox("News1"); break;
        case AltF4: altF4("News1"); break;
        case CloseItem: pick("News1.Stgri"); break;
        case New: shortcut("News1", "Ctrl+N"); break;
        case NewIcon: click("News1.Image18"); break;
        }
        EXPECT_EQ(gridQuestions(), 1);
        EXPECT_EQ(storedTitle(), "Titolo battuto");
        if (w.way != New && w.way != NewIcon)
            EXPECT_FALSE(loaded("News1"));
    }
}

// The grid holds the archive record's fields to their limits, the same kind
// of message for each. A refused value keeps its cell open with what was
// typed and the caret at its end, for the user to shorten it, and nothing to
// save; Esc gives it up and the cell shows what is stored.
TEST_F(NewspaperGridTest, TheGridHoldsTheRecordsLimits)
{
    started();
    shortcut("News1", "Ctrl+B");
    auto column = [&](const char* name) { return int(n().ArticleSource().columns().indexOf(name)); };
    const QString unsaved = ": la modifica non è stata salvata.";
    const struct {
        const char* field;
        QString typed, refusal;
    } refused[] = {
        {"Numero", "-3", "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 8 cifre" + unsaved},
        {"Numero", "123456789", "Il campo \"Numero\" accetta solo un numero intero senza segno, di al massimo 8 cifre" + unsaved},
        {"Categoria", "abc", "Il campo \"Categoria\" accetta solo un numero intero senza segno" + unsaved},
        {"Titolo", QString(101, 't'), "Il campo \"Titolo\" accetta al massimo 100 caratteri" + unsaved},
        {"Email", QString(51, 'e'), "Il campo \"Email\" accetta al massimo 50 caratteri" + unsaved},
        {"Telefono", QString(31, '1'), "Il campo \"Telefono\" accetta al massimo 30 caratteri" + unsaved},
        {"Data", QString(31, 'd'), "Il campo \"Data\" accetta al massimo 30 caratteri" + unsaved},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.field) + " " + r.typed.left(12).toStdString());
        const QString before = grid().cell(1, column(r.field));
        answer(OK);
        editCell("News1.ArticleGrid", 1, column(r.field), r.typed);
        EXPECT_EQ(lastBox().text, r.refusal);
        EXPECT_EQ(lastBox().title, "Archivio");
        EXPECT_EQ(lastBox().code, 48);
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(open, nullptr) << "the cell's editor has the focus, not " << qPrintable(focused());
        EXPECT_EQ(open->text(), r.typed);
        EXPECT_EQ(open->cursorPosition(), r.typed.size());
        EXPECT_EQ(grid().cell(1, column(r.field)), before) << "nothing of it taken";
        EXPECT_EQ(n().v.GridChanged, "");
        key("News1.ArticleGrid", Key::Escape);
        EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        EXPECT_EQ(grid().cell(1, column(r.field)), before);
    }
    // Refused with its cell still open at the close box: told, the window and the cell stay.
    dialogs_->shown.clear();
    typeInCell("News1.ArticleGrid", 1, column("Numero"), "99999a");
    answer(OK);
    closeBox("News1");
    ASSERT_TRUE(loaded("News1"));
    EXPECT_EQ(gridQuestions(), 0);
    ASSERT_EQ(boxes().size(), 1u);
    auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(open, nullptr) << "the cell's editor has the focus, not " << qPrintable(focused());
    EXPECT_EQ(open->text(), "99999a");
    // Enter on the same text tells nothing again.
    key("News1.ArticleGrid", Key::Return);
    EXPECT_EQ(boxes().size(), 1u);
    // Corrected, the number is stored as a number, and a title at its limit as typed.
    key("News1.ArticleGrid", Key::Back);
    key("News1.ArticleGrid", Key::Return);
    editCell("News1.ArticleGrid", 1, column("Titolo"), QString(100, 't'));
    answer(Yes);
    closeBox("News1");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(sql("SELECT typeof(Numero) || ' ' || Numero FROM Articoli WHERE Numero = 99999"), QStringList{"integer 99999"});
    EXPECT_EQ(sql("SELECT length(Titolo) FROM Articoli WHERE Numero = 99999"), QStringList{"100"});
}

// A title too long for its field, left by Enter, by Tab, by a click on
// another cell or by the focus going to another window: refused once, in a
// box over the newspaper's window; the cell stays in its editor with the 108
// characters typed, the caret in it, and the user shortens them to store them.
TEST_F(NewspaperGridTest, ARefusedTitleKeepsWhatWasTypedOnEveryRoad)
{
    enum Road { Enter, Tab, OtherCell, OtherWindow };
    const struct {
        Road road;
        const char* name;
    } roads[] = {{Enter, "Enter"}, {Tab, "Tab"}, {OtherCell, "a click on another cell"}, {OtherWindow, "another window"}};
    const QString typed = QString(100, 't') + "12345678";
    const QString refusal = "Il campo \"Titolo\" accetta al massimo 100 caratteri: la modifica non è stata salvata.";
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        S().LineBreak = LB;
        Form& other = showForm<archive::Euro1>(); // a window beside the newspaper
        started();
        shortcut("News1", "Ctrl+B");
        const QString before = storedTitle();
        typeInCell("News1.ArticleGrid", 0, titleColumn(), typed);
        QWidget* owner = nullptr;
        dialogs_->unscripted = [&](const Box&) {
            owner = boxOwner(QApplication::activeWindow());
            return ScriptedDialogs::Reply{OK};
        };
        switch (r.road) {
        case Enter: key("News1.ArticleGrid", Key::Return); break;
        case Tab: key("News1.ArticleGrid", Key::Tab); break;
        case OtherCell: click("News1.ArticleGrid"); break; // another cell under the hand
        case OtherWindow: act([&] { other.window()->activateWindow(); }); break;
        }
        dialogs_->unscripted = nullptr;
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, refusal);
        EXPECT_EQ(owner, win("News1").window()) << "the box stands over the newspaper";
        // In the newspaper's window the cell's editor has the focus, with what was typed.
        auto* open = qobject_cast<QLineEdit*>(win("News1").window()->focusWidget());
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), typed);
        EXPECT_EQ(open->cursorPosition(), typed.size());
        EXPECT_EQ(grid().cell(0, titleColumn()), before);
        EXPECT_EQ(n().v.GridChanged, "");
        if (r.road == OtherWindow) {
            EXPECT_EQ(QApplication::activeWindow(), other.window()) << "the user's window stays in front";
            activate("News1");
            act([&] { win("News1").window()->activateWindow(); });
        }
        ASSERT_EQ(QApplication::focusWidget(), open);
        for (int i = 0; i < 8; ++i)
            key("News1.ArticleGrid", Key::Back);
        key("News1.ArticleGrid", Key::Return);
        EXPECT_EQ(boxes().size(), 1u);
        EXPECT_EQ(grid().cell(0, titleColumn()), QString(100, 't'));
        answer(Yes);
        closeBox("News1");
        EXPECT_EQ(storedTitle(), QString(100, 't'));
    }
}

// A title refused and held in its cell stays held when a click on a column
// heading selects another column: every way out, a command and a click on
// the toolbar find the cell by its own row and column and stop there, saying
// why over the newspaper's window, which comes in front with the cell in its
// editor; Esc gives the text up and nothing is stored.
TEST_F(NewspaperGridTest, AHeldTitleStopsEveryWayOutAndSaysWhy)
{
    const QString typed = QString(100, 't') + "12345678";
    const QString held = "La cella \"Titolo\" contiene un valore che il campo non accetta: correggilo, oppure premi "
                         "Esc per rinunciare alla modifica, poi riprova.";
    showForm<app::Form1>(); // the start window beside the newspaper
    started();
    shortcut("News1", "Ctrl+B");
    const QString before = storedTitle();
    typeInCell("News1.ArticleGrid", 0, titleColumn(), typed);
    answer(OK);
    key("News1.ArticleGrid", Key::Return);
    ASSERT_EQ(lastBox().text, "Il campo \"Titolo\" accetta al massimo 100 caratteri: la modifica non è stata salvata.");
    clickHeading("Data");
    auto* table = grid().findChild<QTableWidget*>();
    EXPECT_TRUE(table->selectionModel()->isColumnSelected(int(n().ArticleSource().columns().indexOf("Data"))));

    const struct {
        const char* name;
        std::function<void()> take;
        QStringList asked; // before the grid says why
    } ways[] = {
        {"the close box", [&] { closeBox("News1"); }},
        {"Alt+F4", [&] { altF4("News1"); }},
        {"File, Chiudi", [&] { pick("News1.Stgri"); }},
        {"File, Esci", [&] { pick("News1.mnuEsci"); }},
        {"Ctrl+B", [&] { shortcut("News1", "Ctrl+B"); }},
        {"the toolbar's grid icon", [&] { click("News1.Image14"); }},
        {"the start window's exit, Sì", [&] {
             answer(Yes);
             click("Form1.Image1");
         }, {"Vuoi uscire dal programma?   "}},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        dialogs_->shown.clear();
        QWidget* owner = nullptr;
        dialogs_->unscripted = [&](const Box&) {
            owner = boxOwner(QApplication::activeWindow());
            return ScriptedDialogs::Reply{OK};
        };
        w.take();
        dialogs_->unscripted = nullptr;
        QStringList shown;
        for (const Box& b : boxes())
            shown << b.text;
        EXPECT_EQ(shown.join('\n').toStdString(), (w.asked + QStringList{held}).join('\n').toStdString());
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(lastBox().title, "Archivio");
        EXPECT_FALSE(ended());
        ASSERT_TRUE(loaded("News1"));
        EXPECT_EQ(owner, win("News1").window()) << "the box stands over the newspaper";
        EXPECT_EQ(QApplication::activeWindow(), win("News1").window()) << "the newspaper in front";
        EXPECT_TRUE(visible("News1.Picture3")) << "the grid still shows";
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(open, nullptr) << "the cell's editor has the keys, not " << qPrintable(focused());
        EXPECT_TRUE(table->isAncestorOf(open));
        EXPECT_EQ(open->text(), typed);
        EXPECT_EQ(open->cursorPosition(), typed.size());
        EXPECT_EQ(grid().cell(0, titleColumn()), before);
        EXPECT_EQ(n().v.GridChanged, "");
        EXPECT_EQ(storedTitle(), before);
    }
    // Esc gives the text up: nothing waits, the window goes at once and the archive holds its title.
    giveUpRefused("News1.ArticleGrid", typed);
    EXPECT_EQ(grid().cell(0, titleColumn()), before);
    dialogs_->shown.clear();
    closeBox("News1");
    expectNoBoxes();
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(storedTitle(), before);
}

// An edit belongs to its record: a query run over the grid's pending edits
// leaves them on their records, and Yes writes them there.
TEST_F(NewspaperGridTest, AQueryOverPendingEditsKeepsThemOnTheirRecords)
{
    started();
    shortcut("News1", "Ctrl+B");
    editCell("News1.ArticleGrid", 0, titleColumn(), "Titolo cambiato");
    shortcut("News1", "Ctrl+B");
    answerInput("[Numero] = 5");
    pick("News1.mnuSql");
    EXPECT_EQ(text("News1.Text9"), "5");
    answer(Yes);
    closeBox("News1");
    EXPECT_EQ(gridQuestions(), 1);
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(storedTitle(), "Titolo cambiato");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli WHERE Titolo = 'Titolo cambiato'"), QStringList{"1"});

    // A record deleted meanwhile takes no edit: told, and the window stays with it.
    started();
    shortcut("News1", "Ctrl+B");
    editCell("News1.ArticleGrid", 0, titleColumn(), "Titolo perso");
    sql("DELETE FROM Articoli WHERE Numero = 1");
    answer(Yes);
    answer(OK);
    closeBox("News1");
    EXPECT_TRUE(loaded("News1"));
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(n().v.GridChanged, "Si");
}

// A query's selection ends with its window: opened afresh, the grid shows the whole table.
TEST_F(NewspaperGridTest, AQuerysSelectionEndsWithItsWindow)
{
    started();
    answerInput("[Numero] = 5");
    pick("News1.mnuSql");
    closeBox("News1");
    ASSERT_FALSE(loaded("News1"));
    started();
    shortcut("News1", "Ctrl+B");
    EXPECT_EQ(grid().rows(), 3648);
    EXPECT_FALSE(grid().readOnly());
}

// An article's number is its key: the grid refuses a number another article
// holds as it refuses its other limits, the cell held and the box saying why;
// a number no other article holds is stored.
TEST_F(NewspaperGridTest, NoArticleNumberIsHeldTwice)
{
    started();
    shortcut("News1", "Ctrl+B");
    const int number = column("News1.ArticleGrid", "Numero");
    const int first = cardRow("News1.ArticleGrid", "1");
    ASSERT_GE(first, 0);
    answer(OK);
    editCell("News1.ArticleGrid", first, number, "2");
    EXPECT_EQ(lastBox().text, "Il campo \"Numero\" accetta solo un numero che nessun altro articolo ha già "
                              "(l'articolo n° 2 è già nell'archivio): la modifica non è stata salvata.");
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(n().v.GridChanged, "");
    // The close box stops at the held cell and says why; Esc gives the number up.
    answer(OK);
    closeBox("News1");
    ASSERT_TRUE(loaded("News1"));
    EXPECT_TRUE(lastBox().text.startsWith("La cella \"Numero\" contiene un valore che il campo non accetta"));
    giveUpRefused("News1.ArticleGrid", "2");
    EXPECT_EQ(grid().cell(first, number), "1");

    // A number no article holds is taken, and then the old one is free for another article.
    editCell("News1.ArticleGrid", first, number, "9001");
    const int second = cardRow("News1.ArticleGrid", "2");
    ASSERT_GE(second, 0);
    editCell("News1.ArticleGrid", second, number, "1");
    EXPECT_EQ(n().v.GridChanged, "Si");
    answer(Yes);
    closeBox("News1");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(sql("SELECT Numero FROM Articoli WHERE Numero IN (1, 2, 9001) ORDER BY Numero"),
              (QStringList{"1", "9001"}));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM (SELECT Numero FROM Articoli GROUP BY Numero HAVING COUNT(*) > 1)"),
              QStringList{"0"});
}

// However the grid opens, it has a current cell: what is typed at once goes
// into the first cell, not to the table's search.
TEST_F(NewspaperGridTest, TheGridOpensWithTheFirstCellCurrent)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } roads[] = {
        {"Ctrl+B", [&] { ASSERT_TRUE(shortcut("News1", "Ctrl+B")); }},
        {"the command bar's Griglia", [&] { click("News1.Label30"); }},
        {"the toolbar icon", [&] { click("News1.Image14"); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        started();
        r.open();
        ASSERT_TRUE(visible("News1.Picture3"));
        const int number = column("News1.ArticleGrid", "Numero");
        ASSERT_EQ(number, 0) << "the number is the first column";
        ASSERT_EQ(grid().cell(0, number), "1");
        type("News1.ArticleGrid", "9001");
        key("News1.ArticleGrid", Key::Return);
        EXPECT_EQ(grid().cell(0, number).toStdString(), "9001");
        EXPECT_EQ(n().v.GridChanged, "Si");
        answer(No);
        shortcut("News1", "Ctrl+N");
    }
}

// A grid view left on a cell far down, then closed: the grid opened again by
// Ctrl+B, or by choosing grid 2 once more, starts on record 1's "Numero", in
// view, where a fresh grid starts, and that cell alone is marked.
TEST_F(NewspaperGridTest, AGridOpenedAgainStartsOnTheFirstRecordsNumber)
{
    const struct {
        const char* name;
        const char* first;
        std::function<void()> reopen;
    } roads[] = {
        {"grid 2, the icon, Ctrl+B", "Ctrl+Ins", [&] {
             click("News1.Image14");
             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
         }},
        {"grid 3, the icon, Ctrl+B", "F12", [&] {
             click("News1.Image14");
             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
         }},
        {"grid 2 chosen again", "Ctrl+Ins", [&] { ASSERT_TRUE(shortcut("News1", "Ctrl+Ins")); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        started();
        ASSERT_TRUE(shortcut("News1", r.first));
        auto* table = grid().findChild<QTableWidget*>();
        const int number = column("News1.ArticleGrid", "Numero"), email = column("News1.ArticleGrid", "Email");
        ASSERT_GT(grid().rows(), 40);
        // The hand scrolls down to record 14's e-mail and clicks it.
        QTableWidgetItem* far = table->item(13, email);
        act([&] { table->scrollToItem(far, QAbstractItemView::PositionAtTop); });
        handAt(n(), table->viewport()->mapTo(n().client(), table->visualItemRect(far).center()), false);
        ASSERT_EQ(table->currentRow(), 13);
        ASSERT_EQ(table->currentColumn(), email);
        r.reopen();
        ASSERT_TRUE(visible("News1.Picture3"));
        EXPECT_EQ(table->currentRow(), 0);
        EXPECT_EQ(table->currentColumn(), number);
        // One marked cell, the current one: the cell left far down is marked no more.
        const QModelIndexList marked = table->selectionModel()->selectedIndexes();
        ASSERT_EQ(marked.size(), 1);
        EXPECT_EQ(marked[0].row(), 0);
        EXPECT_EQ(marked[0].column(), number);
        const QRect first = table->visualItemRect(table->item(0, number));
        EXPECT_TRUE(table->viewport()->rect().contains(first)) << "record 1's number is not in view";
        type("News1.ArticleGrid", "9001");
        key("News1.ArticleGrid", Key::Return);
        EXPECT_EQ(grid().cell(0, number).toStdString(), "9001");
        answer(No);
        shortcut("News1", "Ctrl+N");
    }
}
