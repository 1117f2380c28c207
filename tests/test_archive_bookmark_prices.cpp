// The archive's bookmark, the bar's commands from the Comandi submenu while a
// grid covers the bar, and prices that stay numbers a price field holds: on
// the card, through the currency commands and in the total; every file read
// back as it is stored.
#include "app/openers.h"
#include "archive/form11.h"
#include "archive_hand.h"
#include "kit.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <cmath>
#include <limits>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

const QString Bookmarked = "il segnalibro, sarà cancellato).";

class ArchiveBookmarkPricesTest : public ArchiveHandTest {
protected:
    void SetUp() override
    {
        ArchiveHandTest::SetUp();
        act(app::OpenBookArchive);
    }
    // "Aggiungi", a title and a price typed, then "Salva".
    void addBook(const QString& title, const QString& price)
    {
        click("Form11.Label59");
        retype("Form11.Text1", title);
        retype("Form11.Text12", price);
        click("Form11.Label60");
    }
    void previous() { click("Form11.Label17"); }
    void next() { click("Form11.Label6"); }
    // The book archive's file as stored: each record's title and price, in the table's order.
    std::vector<std::pair<QString, QVariant>> stored(const QString& extraSql = {})
    {
        std::vector<std::pair<QString, QVariant>> rows;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
            db.setDatabaseName(data::databasePath("Libri"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            if (!extraSql.isEmpty())
                EXPECT_TRUE(q.exec(extraSql));
            EXPECT_TRUE(q.exec("SELECT Titolo, Prezzo FROM Testi ORDER BY rowid"));
            while (q.next())
                rows.emplace_back(q.value(0).toString(), q.value(1));
        }
        QSqlDatabase::removeDatabase(name);
        return rows;
    }
    QList<double> storedPrices()
    {
        QList<double> out;
        for (const auto& [title, price] : stored())
            out << price.toDouble();
        return out;
    }
};

} // namespace

TEST_F(ArchiveBookmarkPricesTest, TheBookmarkBringsItsRecordBackUntilTheRestartCancelsIt)
{
    addBook("Secondo", "10");
    addBook("Terzo", "20");
    ASSERT_EQ(text("Form11.Text1"), "Terzo");
    previous();
    ASSERT_EQ(text("Form11.Text1"), "Secondo");

    EXPECT_TRUE(shortcut("Form11", "Shift+Ins"));
    EXPECT_TRUE(menu("Form11.mnuSegna")->checked());
    next();
    ASSERT_EQ(text("Form11.Text1"), "Terzo");
    pick("Form11.mnuTrsegno");
    EXPECT_EQ(text("Form11.Text1"), "Secondo");

    // A sort keeps the record the bookmark stands on, wherever it goes.
    click("Form11.Label50");
    dblClickEntry("Form11.Combo1", 0); // "Titolo"
    ASSERT_EQ(caption("Form11.Label40"), "Ordinato");
    click("Form11.Label57"); // "Ultimo"
    ASSERT_EQ(text("Form11.Text1"), "Terzo");
    EXPECT_TRUE(shortcut("Form11", "Ctrl+F1"));
    EXPECT_EQ(text("Form11.Text1"), "Secondo");
    expectNoBoxes();

    // The restart asks, naming the bookmark, and cancels it.
    answer(Yes);
    pick("Form11.mnuRinnova");
    EXPECT_TRUE(lastBox().text.endsWith(Bookmarked)) << lastBox().text.toStdString();
    EXPECT_FALSE(menu("Form11.mnuSegna")->checked());
    const QString shown = text("Form11.Text1");
    answer(OK);
    pick("Form11.mnuTrsegno");
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_TRUE(lastBox().text.contains("segnalibro"));
    EXPECT_EQ(text("Form11.Text1"), shown);
    answer(No);
    pick("Form11.mnuRinnova");
    EXPECT_FALSE(lastBox().text.contains("segnalibro"));
}

TEST_F(ArchiveBookmarkPricesTest, ABookmarkedRecordTakenAwayIsToldAndNothingChanges)
{
    addBook("Secondo", "10");
    addBook("Terzo", "20");
    previous();
    pick("Form11.mnuSegna"); // on "Secondo"

    // A query that leaves it out of the view.
    answerInput("[Titolo] = 'Terzo'");
    pick("Form11.mnuSql");
    ASSERT_EQ(text("Form11.Text1"), "Terzo");
    answer(OK);
    pick("Form11.mnuTrsegno");
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_EQ(text("Form11.Text1"), "Terzo");
    EXPECT_EQ(caption("Form11.Label40"), "Ricerca");
    EXPECT_TRUE(menu("Form11.mnuSegna")->checked());

    // Deleted from the file.
    click("Form11.Label40");
    next();
    ASSERT_EQ(text("Form11.Text1"), "Secondo");
    answer(Yes);
    click("Form11.Label58");
    const QString shown = text("Form11.Text1");
    ASSERT_NE(shown, "Secondo");
    const size_t before = boxes().size();
    answer(OK);
    pick("Form11.mnuTrsegno");
    ASSERT_EQ(boxes().size(), before + 1);
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_NE(lastBox().text, boxes()[before - 1].text) << "it tells the record is gone, not out of the selection";
    EXPECT_EQ(text("Form11.Text1"), shown);
    EXPECT_EQ(stored().size(), 2u);

    // A search cancels the bookmark, as its page says.
    click("Form11.Label19");
    EXPECT_TRUE(caption("Form11.Label34").endsWith("(Se il segnalibro è memorizzato, sarà cancellato)."));
    dblClickEntry("Form11.Combo1", 0);
    typeInto("Form11.Text13", "Terzo");
    click("Form11.Command15");
    EXPECT_FALSE(menu("Form11.mnuSegna")->checked());
}

// Grid view 1 covers the bar: the Comandi items open the bar's pages, and
// the sort they reach orders the grid.
TEST_F(ArchiveBookmarkPricesTest, TheComandiItemsRunTheBarsCommandsOverAGrid)
{
    addBook("Alfa", "10");
    struct Case {
        const char* how;
        std::function<void()> press;
        const char* title;
        const char* button;
    };
    const Case cases[] = {
        {"F11", [&] { EXPECT_TRUE(shortcut("Form11", "F11")); }, "Funzione di Ricerca", "Form11.Command15"},
        {"C&erca ", [&] { pick("Form11.mnuComCerca"); }, "Funzione di Ricerca", "Form11.Command15"},
        {"&Ordina", [&] { pick("Form11.mnuOrdina"); }, "Funzione di riordino", "Form11.Command18"},
        {"&Totale", [&] { pick("Form11.mnuComTotale"); }, "Funzione Totale", "Form11.Command4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (!visible("Form11.Picture3"))
            pick("Form11.mnuGri");
        ASSERT_TRUE(visible("Form11.Picture3"));
        c.press();
        EXPECT_TRUE(visible("Form11.Frame4"));
        EXPECT_EQ(caption("Form11.Label33"), c.title);
        EXPECT_TRUE(visible(c.button));
        click("Form11.Command16"); // "C&hiudi"
    }
    // The sort from the menu while grid view 1 shows: the grid's rows follow it.
    if (!visible("Form11.Picture3"))
        pick("Form11.mnuGri");
    const QString firstRow = caption("Form11.Label31");
    pick("Form11.mnuOrdina");
    dblClickEntry("Form11.Combo1", 0); // "Titolo"
    EXPECT_EQ(caption("Form11.Label40"), "Ordinato");
    if (!visible("Form11.Picture3"))
        pick("Form11.mnuGri");
    EXPECT_EQ(caption("Form11.Label31"), "Alfa");
    EXPECT_NE(firstRow, "Alfa");
}

TEST_F(ArchiveBookmarkPricesTest, TheCardTakesOnlyPricesItsFieldHolds)
{
    const auto before = stored();
    struct Case {
        const char* typed;
        bool taken;
        double stored;
    };
    const Case cases[] = {
        {"9,9e307", false, 0},
        {"1e11", false, 0},
        {"9999999999", true, 9999999999.0},
        {"12,5", true, 12.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype("Form11.Text12", c.typed);
        const size_t shown = boxes().size();
        if (!c.taken)
            answer(OK);
        key("Form11.Text12", Key::Return);
        const auto now = stored();
        if (c.taken) {
            EXPECT_EQ(boxes().size(), shown);
            EXPECT_EQ(now.front().second.toDouble(), c.stored);
        } else {
            EXPECT_EQ(boxes().size(), shown + (QString(c.typed).size() > 10 ? 0 : 1));
            EXPECT_EQ(now.front().second, before.front().second) << "nothing written";
        }
    }
}

TEST_F(ArchiveBookmarkPricesTest, ACurrencyCommandThatWouldLeaveAPriceOutOfRangeWritesNothing)
{
    retype("Form11.Text12", "10");
    key("Form11.Text12", Key::Return);
    addBook("Alto", "5000000000");
    const QList<double> start = storedPrices();
    struct Case {
        const char* item;
        const char* typed;
    };
    const Case refused[] = {
        {"Form11.MnuAggval", "9,9e307"},
        {"Form11.MnuAggval", "5000000000"}, // 10000000000: eleven digits
        {"Form11.mnuValuta", "9,9e307"},    // the price under 1000 multiplied
        {"Form11.mnuValuta", "0,0000001"},  // the high price divided
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.item) + " " + c.typed);
        answerInput(c.typed);
        answer(OK);
        pick(c.item);
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(storedPrices(), start);
        EXPECT_EQ(text("Form11.Text12"), "5000000000");
    }
    // Within range the command writes every price.
    answerInput("1");
    pick("Form11.MnuAggval");
    QList<double> plusOne;
    for (double p : start)
        plusOne << p + 1;
    EXPECT_EQ(storedPrices(), plusOne);
}

// A file written before prices were held to their field (or by hand) may
// keep one that is no number: the card shows it as it is, and no command
// turns it into another number unseen.
TEST_F(ArchiveBookmarkPricesTest, AStoredPriceThatIsNoNumberIsShownAndNeverTurnedIntoOne)
{
    addBook("Secondo", "7");
    unloadForm<Form11>();
    stored("UPDATE Testi SET Prezzo = 9e999 WHERE Titolo = 'Secondo'"); // SQLite's infinity
    act(app::OpenBookArchive);
    next();
    ASSERT_EQ(text("Form11.Text1"), "Secondo");
    const QString number = text("Form11.Text9");
    EXPECT_EQ(text("Form11.Text12"), "Inf");
    const QList<double> start = storedPrices();
    ASSERT_TRUE(std::isinf(start.back()));

    // Saving the card refuses the price rather than storing 0.
    answer(OK);
    click("Form11.Text12");
    key("Form11.Text12", Key::Return);
    EXPECT_EQ(lastBox().code, 48);
    // Rounding and the currency commands refuse before writing.
    answer(No);
    answer(OK);
    pick("Form11.mnuArrotonda");
    EXPECT_EQ(lastBox().code, 48);
    answerInput("1");
    answer(OK);
    pick("Form11.MnuAggval");
    EXPECT_EQ(storedPrices(), start);

    // The total says which card holds it, and shows no sum.
    click("Form11.Label49");
    answer(OK);
    click("Form11.Command4");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(lastBox().text.contains(" " + number + " ")) << lastBox().text.toStdString();
    EXPECT_EQ(caption("Form11.Label38"), "Spesa totale =");
}

TEST_F(ArchiveBookmarkPricesTest, ATotalBeyondWhatIsWrittenToTheCentSaysSo)
{
    const auto total = [&] {
        act(app::OpenBookArchive);
        click("Form11.Label49");
        click("Form11.Command4");
    };
    // Two prices at the top of the field still add up.
    unloadForm<Form11>();
    stored("UPDATE Testi SET Prezzo = 2");
    stored("INSERT INTO Testi (Numero, Titolo, Prezzo) VALUES (2, 'Caro', 9999999999), (3, 'Caro', 9999999999)");
    total();
    EXPECT_EQ(caption("Form11.Label38"), "Spesa totale = 20.000.000.000,00");

    // A thousand of them: the greatest total written, whole in its box.
    unloadForm<Form11>();
    QString rows;
    for (int i = 0; i < 998; ++i)
        rows += QString("%1(%2, 'Caro', 9999999999)").arg(i ? "," : "").arg(i + 4);
    stored("UPDATE Testi SET Prezzo = 0 WHERE Titolo <> 'Caro'");
    stored("INSERT INTO Testi (Numero, Titolo, Prezzo) VALUES " + rows);
    total();
    const QString shown = caption("Form11.Label38");
    EXPECT_EQ(shown, "Spesa totale = 9.999.999.999.000,00");
    QWidget* box = ctl("Form11.Label38");
    EXPECT_LE(box->fontMetrics().horizontalAdvance(shown), box->contentsRect().width());

    // One more, and the total says it cannot be written.
    unloadForm<Form11>();
    stored("INSERT INTO Testi (Numero, Titolo, Prezzo) VALUES (1002, 'Caro', 9999999999)");
    answer(OK);
    total();
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(caption("Form11.Label38"), "Spesa totale =");
}
