// The newspaper's archive: the query condition read and bound, the query
// command, the renumbering, the article page, the New command, the sort and
// the database left alone by reading.
#include "aim.h"
#include "app/shared_state.h"
#include "kit.h"
#include "newspaper/article_store.h"
#include "newspaper/news1.h"
#include "newspaper/news_archive.h"
#include "platform/data.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>

using namespace vt;
using namespace vt::test;
using vt::newspaper::News1;

namespace {

// Box texts and captions break their lines with CR LF, so tests that pick a line by index split on
// this pair and not on a bare newline.
const QString LB = "\r\n";

// The fixture looks at the archive from two sides: the News1 window, driven by clicks, menu picks
// and simulated time, and the database file, read over a connection of its own. A test can
// therefore compare what the reader shows with what is stored.
class NewspaperArchiveTest : public VitaloraTest {
protected:
    News1& n() { return Forms::instance<News1>(); }
    // Shows the window and moves the simulated clock on 1400 ms, so that the timed start-up is
    // over before a test acts. Tests with records of their own create the table before calling
    // this.
    News1& started()
    {
        showForm<News1>();
        advance(1400);
        return n();
    }
    // Runs a statement on the archive file and gives the first column of every row.
    QStringList sql(const QString& statement, const QVariantList& binds = {})
    {
        QStringList out;
        {
            // The inner block matters: the database handle and the query must both be gone before
            // removeDatabase runs, because Qt complains about a connection still in use. The
            // connection name is fixed, so without the removal the next call would add a second
            // connection under the same name.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-archive");
            db.setDatabaseName(data::databasePath("Nuvrelo"));
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            q.prepare(statement);
            // Values are bound by position, so they must come in the order of the question marks
            // in the statement.
            for (const QVariant& b : binds)
                q.addBindValue(b);
            // A failed statement marks the test as failed but does not stop it: the list comes
            // back empty, and value(0) on it gives an empty string and no crash.
            EXPECT_TRUE(q.exec()) << qPrintable(statement);
            while (q.next())
                out << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase("test-archive");
        return out;
    }
    // The rectangle is built from the control's own left, top, width and height, so the figures
    // compared with it are in the units of those properties, not in screen pixels.
    QRect place(const QString& path)
    {
        Control* c = ctl(path);
        return {c->left(), c->top(), c->width(), c->height()};
    }
    void threeRecords()
    {
        // A plain CREATE TABLE fails when the table exists, so this must run on a fresh world,
        // before the window has opened its archive.
        sql("CREATE TABLE Articoli (Numero INTEGER, Titolo TEXT, Articolo TEXT, Data TEXT, Categoria TEXT, Email TEXT, "
            "Telefono TEXT, Collegamento TEXT)");
        // The gaps in 5, 9, 12 make a renumbering to 1, 2, 3 visible. The titles also sort against
        // the numbers: as text, "Articolo 12" comes before "Articolo 5".
        for (const char* number : {"5", "9", "12"})
            sql("INSERT INTO Articoli VALUES (?, ?, 'testo', '01/01/2010', '600', '', '', '')",
                {QString(number).toInt(), QString("Articolo ") + number});
    }
    // Three articles, each field of which gives them another order.
    void fruitRecords()
    {
        sql("CREATE TABLE Articoli (Numero INTEGER, Titolo TEXT, Articolo TEXT, Data TEXT, Categoria TEXT, Email TEXT, "
            "Telefono TEXT, Collegamento TEXT)");
        // The values tell a sort by meaning from a sort by plain text. As text the numbers would
        // run 200, 30, 4 and the categories 100, 50, 600; "Banana" would come before "arancia"
        // because capitals sort first; and 01/03/2011 would precede 20/12/2010.
        const QVariantList rows[] = {
            {30, "ciliegia", "05/01/2011", "600", "c@x.it"},
            {200, "arancia", "20/12/2010", "50", "a@x.it"},
            {4, "Banana", "01/03/2011", "100", "b@x.it"},
        };
        for (const QVariantList& r : rows)
            sql("INSERT INTO Articoli VALUES (?, ?, 'testo', ?, ?, ?, '', '')", r);
    }
    // The numbers the grid shows, top to bottom, read off the grid the user opens
    // with "Griglia"; the grid icon closes it again.
    QStringList gridNumbers()
    {
        // The grid must be closed on entry, since this click is what opens it. The helper closes
        // it again at the end, so calls can follow one another.
        click("News1.Label30");
        EXPECT_TRUE(visible("News1.Picture3"));
        QStringList out;
        auto* table = n().ArticleGrid->findChild<QTableWidget*>();
        // A missing table is returned as a readable entry, so the caller's comparison fails with
        // "no grid" in its message where a null pointer would have crashed the run.
        if (!table)
            return {"no grid"};
        // The column is found by its heading, so its position does not matter. If no heading
        // matches, col stays -1, the row loop never runs and the result is an empty list.
        int col = -1;
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c) && table->horizontalHeaderItem(c)->text() == "Numero")
                col = c;
        for (int v = 0; v < table->rowCount() && col >= 0; ++v) {
            // The loop counts rows as they stand on screen; logicalIndex turns that place into the
            // table's own row index. Without it, rows moved through the header would be read in
            // their old order.
            const QTableWidgetItem* it = table->item(table->verticalHeader()->logicalIndex(v), col);
            out << (it ? it->text() : QString());
        }
        click("News1.Image14");
        EXPECT_FALSE(visible("News1.Picture3"));
        return out;
    }
    // A field chosen in the sort panel's list as a hand does: a click on its
    // entry, or, for a name the list has not, the whole text typed anew.
    void chooseField(const QString& field)
    {
        // The index found here is used as the entry's place in the drop-down list, so the names
        // must stand in the order of that list. The search respects case: "titolo" or " DATA " is
        // not found and goes down the typing road below.
        static const QStringList listed = {"Numero", "Titolo", "Articolo", "Categoria", "Data", "e-mail", "Telefono"};
        if (const int i = int(listed.indexOf(field)); i >= 0) {
            // The aim carries either a point or a reason why the entry can't be reached. The
            // assertion leaves this helper before an empty point is dereferenced, but the calling
            // test goes on.
            const Aim a = aimAtEntry(*ctl("News1.Combo1"), i);
            ASSERT_TRUE(a.at) << qPrintable(a.fault);
            handAt(n(), *a.at, false);
            EXPECT_EQ(text("News1.Combo1"), field);
            return;
        }
        // The keys go wherever the focus is, so the panel must already have put it in the list's
        // box. Otherwise the Backspaces would eat the text of another field.
        ASSERT_EQ(focused("News1"), "News1.Combo1");
        pressAtFocus(Qt::Key_End);
        // The length is read once, before the first Backspace: with the caret at the end, that
        // many presses empty the box. For an empty field name the box is then left empty.
        for (qsizetype i = text("News1.Combo1").size(); i > 0; --i)
            pressAtFocus(Qt::Key_Backspace);
        if (!field.isEmpty())
            type("News1.Combo1", field);
        EXPECT_EQ(text("News1.Combo1"), field);
    }
    // A query whose box after the input is answered with `then` (0: none expected).
    void query(const QString& condition, int then = 0)
    {
        // The answers are queued before the menu is picked, because the boxes open while the
        // command runs. The order counts: first the text for the input box, then the reply to the
        // box that may follow it.
        answerInput(condition);
        if (then)
            answer(then);
        pick("News1.mnuSql");
    }
};

} // namespace

TEST_F(NewspaperArchiveTest, TheConditionIsReadIntoFieldOperatorAndBoundValue)
{
    using newspaper::parseArticleQuery;
    struct Row {
        QString typed;
        bool taken;
        QString field, op;
        QVariant value;
        QString order;
    };
    // The rows show where case matters. "Select * From Articoli where" is taken in that spelling,
    // but refused all in small letters or all in capitals, while field names and "like" are
    // accepted in any case and come back in their listed form: "numero" as "Numero", "like" as
    // "Like". A doubled quote inside a text stands for one, so 'l''acqua%' yields the value
    // l'acqua%. Anything left after the value other than an order by a known field refuses the
    // whole condition.
    const Row rows[] = {
        {"[Categoria] = 600 order by [Titolo]", true, "Categoria", "=", 600, "Titolo"},
        {"Select * From Articoli where [Numero] = 3", true, "Numero", "=", 3, ""},
        {"select * from articoli where [numero] = 3", false, "", "", {}, ""},
        {"SELECT * FROM ARTICOLI WHERE [NUMERO] = 3", false, "", "", {}, ""},
        {"[Colore] = 3", false, "", "", {}, ""},
        {"1=1; drop table Articoli", false, "", "", {}, ""},
        {"[Numero] = 3; drop table Articoli", false, "", "", {}, ""},
        {"[Numero] = 3 or 1=1", false, "", "", {}, ""},
        {"Titolo like 'l''acqua%'", true, "Titolo", "Like", QString("l'acqua%"), ""},
        {"numero >= 3600 order by data", true, "Numero", ">=", 3600, "Data"},
        {"[Data] <> \"01/01/2010\"", true, "Data", "<>", QString("01/01/2010"), ""},
        {"[Numero] = 3 order by [Colore]", false, "", "", {}, ""},
        {"", false, "", "", {}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed.toStdString());
        const auto q = parseArticleQuery(r.typed);
        // For a refused row there is nothing more to compare, and the loop goes on. A row judged
        // wrongly ends the test here, before an empty result could be read.
        ASSERT_EQ(q.has_value(), r.taken);
        if (!q)
            continue;
        EXPECT_EQ(q->field, r.field);
        EXPECT_EQ(q->op, r.op);
        // Both values are compared as text, so this line does not tell the number 600 from the
        // string "600".
        EXPECT_EQ(q->value.toString(), r.value.toString());
        EXPECT_EQ(q->orderBy, r.order);
        // One placeholder in the statement shows that the typed value is bound and not pasted into
        // the SQL.
        EXPECT_EQ(q->sql().count('?'), 1);
    }
}

TEST_F(NewspaperArchiveTest, TheQueryShowsTheFirstArticleFoundOrPutsTheTableBack)
{
    started();
    query("[Numero] = 2080");
    EXPECT_EQ(lastBox().title, "Comandi SQL");
    EXPECT_TRUE(lastBox().input);
    EXPECT_EQ(text("News1.Text9"), "2080");
    EXPECT_EQ(text("News1.Text12"), "300");
    EXPECT_EQ(text("News1.Text11"), "12/12/2012");
    EXPECT_EQ(text("News1.Text7"), "1888");
    EXPECT_EQ(caption("News1.Label40"), "Ricerca");
    EXPECT_TRUE(visible("News1.Label40"));
    query("[Categoria] = 300 order by [Titolo]");
    // The expected title is read straight from the file with the same condition and order, so the
    // test does not depend on what the articles are called.
    const QStringList titles = sql("SELECT Titolo FROM Articoli WHERE Categoria = '300' ORDER BY Titolo");
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(text("News1.Text1"), titles.first());
    EXPECT_EQ(text("News1.Text12"), "300");

    query("[Colore] = 3", OK);
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().title, "Errore");
    // The second line of the error message repeats the condition as it was typed.
    EXPECT_EQ(lastBox().text.split(LB).value(1), "[Colore] = 3");
    EXPECT_FALSE(visible("News1.Label40"));
    EXPECT_EQ(caption("News1.Label40"), "");
    // After a refused condition the reader stands on the first stored row, which is found by rowid
    // and not by the lowest number.
    EXPECT_EQ(text("News1.Text9"), sql("SELECT Numero FROM Articoli ORDER BY rowid LIMIT 1").value(0));

    const int before = sql("SELECT COUNT(*) FROM Articoli").value(0).toInt();
    EXPECT_EQ(before, 3648);
    // Both conditions are well formed and simply match nothing, hence the information box (64) and
    // not the error box (48). In the first, the doubled quote keeps the DROP statement inside the
    // text, so it is compared with titles and never run.
    for (const QString& c : {QString("[Titolo] = 'x''; DROP TABLE Articoli; --'"), QString("[Numero] = 99999")}) {
        query(c, OK);
        EXPECT_EQ(lastBox().text, "Nessun articolo del giornale contiene i dati selezionati.");
        EXPECT_EQ(lastBox().code, 64);
        EXPECT_EQ(focused("News1"), "News1.Text1");
        EXPECT_FALSE(text("News1.Text9").isEmpty()); // the whole table again
    }
    query("1=1; drop table Articoli", OK);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli").value(0).toInt(), before);

    // Cancelled: nothing asked of the database.
    const size_t shown = boxes().size();
    // An empty input counts as cancelling. The input box itself is in the list of boxes, so
    // exactly one more than before means that no message followed it.
    query("");
    EXPECT_EQ(boxes().size(), shown + 1);
}

// The link tick says whether the article found has a related one, whatever the article shown before had.
TEST_F(NewspaperArchiveTest, AfterAQueryTheLinkTickFollowsTheLinkBox)
{
    started();
    // The tick is read anew at each call, so the same lambda serves before and after the second
    // query.
    auto ticked = [&] { return as<CheckBox>("News1.Check2")->value() == 1; };
    query("[Numero] = 2080");
    EXPECT_EQ(text("News1.Text7"), "1888");
    EXPECT_TRUE(ticked());
    // A missing link may be stored as NULL or as an empty string; COALESCE lets both count. The
    // article found here follows one whose tick was on, so a tick left over would show.
    const QString alone =
        sql("SELECT Numero FROM Articoli WHERE COALESCE(Collegamento, '') = '' ORDER BY Numero DESC LIMIT 1").value(0);
    ASSERT_FALSE(alone.isEmpty());
    query("[Numero] = " + alone);
    EXPECT_EQ(text("News1.Text9"), alone);
    EXPECT_EQ(text("News1.Text7"), "");
    EXPECT_FALSE(ticked());
    advance(100);
    // The date label has no link to follow: it tells how to change the date.
    answer(OK);
    click("News1.Label14");
    EXPECT_EQ(lastBox().text, "Per modificare il campo di aggiornamento, basterà fare doppio click sulla data.");
    EXPECT_EQ(text("News1.Text9"), alone);
}

TEST_F(NewspaperArchiveTest, RenumberingNumbersTheWholeTableInOrder)
{
    threeRecords();
    started();
    answer(No);
    pick("News1.mnuRinumera");
    EXPECT_EQ(lastBox().title, "Rinumera");
    EXPECT_EQ(lastBox().code, 52);
    // Ordering by rowid lists the rows as they are stored, whatever their numbers, so the check
    // works both before and after the renumbering.
    EXPECT_EQ(sql("SELECT Numero FROM Articoli ORDER BY rowid"), QStringList({"5", "9", "12"}));

    query("[Numero] > 6"); // a selection of two: the whole table is numbered all the same
    EXPECT_EQ(text("News1.Text9"), "9");
    answer(Yes);
    pick("News1.mnuRinumera");
    EXPECT_EQ(sql("SELECT Numero FROM Articoli ORDER BY rowid"), QStringList({"1", "2", "3"}));
    // The rows keep their place and contents while the number changes: the third row, once 12, now
    // has number 3 and still the title "Articolo 12".
    EXPECT_EQ(sql("SELECT Titolo FROM Articoli ORDER BY rowid").value(2), "Articolo 12");
    EXPECT_EQ(text("News1.Text9"), "1");
    // No time has been advanced since the command, so the notice is still up and its timer still
    // running.
    EXPECT_EQ(caption("News1.Label40"), "Attendere");
    EXPECT_TRUE(timer("News1.Timer4")->enabled());
}

TEST_F(NewspaperArchiveTest, TheArticlePageCutsTheTextIntoNineLinesAtMost)
{
    // Each pair gives a text length and the lines expected: the length divided by 145 and rounded
    // up, at least one and at most nine. So 146 characters give 2 lines and 1200 give 9, while
    // 1400 would need 10 and are cut after 9 lines, that is 1305 characters.
    const std::pair<int, int> cases[] = {{0, 1}, {145, 1}, {146, 2}, {290, 2}, {1200, 9}, {1400, 9}};
    for (const auto& [length, lines] : cases) {
        SCOPED_TRACE(length);
        QString text;
        // The letters repeat every 26 characters and a line holds 145, which is no multiple of 26.
        // Neighbouring full lines therefore begin with different letters, and a cut made one
        // character off would be noticed.
        for (int i = 0; i < length; ++i)
            text += QChar('a' + i % 26);
        const QStringList page = newspaper::articlePage(text).split('\n');
        // Splitting at the newlines gives the 31 blank lines, the heading, the text lines and one
        // empty piece after the final newline. For 1200 characters that makes 31 + 1 + 9 + 1 = 42.
        ASSERT_EQ(page.size(), 31 + 1 + lines + 1);
        for (int i = 0; i < 31; ++i)
            EXPECT_TRUE(page[i].isEmpty());
        EXPECT_EQ(page[31], QString(27, ' ') + "Giornale tervaldo");
        // For the empty text mid returns nothing, so its single line is the seven-space margin
        // alone.
        for (int k = 0; k < lines; ++k)
            EXPECT_EQ(page[32 + k], QString(7, ' ') + text.mid(145 * k, 145));
        EXPECT_TRUE(page.last().isEmpty());
    }
}

TEST_F(NewspaperArchiveTest, PrintingTheArticleIsOneJobOfItsPage)
{
    // The page: 31 empty lines, the heading at column 28, then the article's
    // text in lines of 145 characters at column 8 (an empty text: one empty
    // line there); nothing else, neither title nor number.
    const QString heading = QString(27, ' ') + "Giornale tervaldo";
    const QString margin(7, ' ');
    const QString a(145, 'a'), b(145, 'b');
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {margin}},
        {a + b + "cc", {margin + a, margin + b, margin + "cc"}},
    };
    started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.size());
        // The text is put into the article's box and not into the archive, so the job must be made
        // from what the box holds at that moment.
        act([&] { n().Text10->setText(c.text); });
        // The list of jobs is emptied for each case; otherwise the count of one would fail on the
        // second.
        printer_->printed.clear();
        pick("News1.MnuStamparticolo");
        ASSERT_EQ(printer_->printed.size(), 1u);
        QStringList page(31, QString());
        page << heading << c.lines;
        EXPECT_EQ(printer_->printed[0], page.join('\n') + '\n');
    }
}

TEST_F(NewspaperArchiveTest, NewHidesTheListingOrSettlesTheGridChanges)
{
    started();
    answerInput("");
    pick("News1.mnuElenco");
    ASSERT_TRUE(visible("News1.Text5"));
    const size_t shown = boxes().size();
    shortcut("News1", "Ctrl+N");
    EXPECT_FALSE(visible("News1.Text5"));
    EXPECT_FALSE(menu("News1.mnuElenco")->checked());
    EXPECT_EQ(boxes().size(), shown);

    // This sets by hand the state that an edit leaves behind: the change mark, the visible grid
    // and its ticked menu item. No record is really changed, so what is tested is the choice New
    // makes from that state.
    act([&] {
        n().v.GridChanged = "Si";
        n().Picture3->setVisible(true);
        n().menuItem("mnuGriglia")->setChecked(true);
    });
    answer(No);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_FALSE(menu("News1.mnuGriglia")->checked());
    EXPECT_EQ(n().v.GridChanged, "");

    // Answering Yes reloads the window, seen as one more load, and the newest article, 3653, is
    // back once the 600 ms have passed. The earlier No closed the grid and cleared the mark.
    const int loads = n().loadCount();
    act([&] { n().v.GridChanged = "Si"; });
    answer(Yes);
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(n().loadCount(), loads + 1);
    EXPECT_EQ(caption("News1.Label40"), "Attendere");
    EXPECT_EQ(n().v.GridChanged, "");
    advance(600);
    EXPECT_EQ(text("News1.Text9"), "3653");

    // Otherwise the reader starts again.
    answer(No); // the restart's question
    shortcut("News1", "Ctrl+N");
    EXPECT_EQ(n().List1->listCount(), 1);
    EXPECT_TRUE(visible("News1.List1"));
    EXPECT_TRUE(timer("News1.Timer4")->enabled());
}

TEST_F(NewspaperArchiveTest, BrowsingLeavesTheDatabaseAsItWas)
{
    started();
    query("[Numero] >= 3652");
    // Five columns are joined into one string per record, so a single comparison covers number,
    // title, text, date and category across the whole table.
    const QStringList before = sql("SELECT Numero || Titolo || Articolo || Data || Categoria FROM Articoli");
    act([&] { n().LoadArticle("3652"); });
    advance(100);
    click("News1.Label18");
    advance(100);
    act([&] { n().CloseCommandPanel(); });
    advance(100);
    EXPECT_EQ(sql("SELECT Numero || Titolo || Articolo || Data || Categoria FROM Articoli"), before);
}

TEST_F(NewspaperArchiveTest, TheDateAndEmailIconsTellTheirLimits)
{
    started();
    click("News1.Label32"); // Foto: the picture panel lies over the e-mail field
    answer(OK);
    click("News1.Image8");
    EXPECT_EQ(lastBox().text,
              "Campo: \"Email\", massimo 50 caratteri (per la pulizia di stampa sono consigliati max. 26 caratteri).");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().title, "Archivio");

    answer(OK);
    click("News1.Image4");
    const QStringList lines = lastBox().text.split(LB);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Campo: \"Data\", massimo 30 caratteri (10 caratteri standard).");
    EXPECT_TRUE(lines[1].isEmpty());
    // The expected date is that of the simulated clock, so the text does not depend on the day the
    // test is run.
    EXPECT_TRUE(lines[4].startsWith("(La data e l'ora sono quelle di sistema:  16/12/2026 - "));
    EXPECT_TRUE(lines[4].endsWith(")."));
    // Sixty-one seconds always carry the clock into another minute, so the time in the last line
    // differs even if it is shown without seconds.
    advance(61000);
    answer(OK);
    click("News1.Image4");
    EXPECT_NE(lastBox().text.split(LB).value(4), lines[4]);
}

TEST_F(NewspaperArchiveTest, ThePrintPromptsAndContinuePrintTheRecordSet)
{
    threeRecords();
    started();
    pick("News1.mnuStampa");
    EXPECT_EQ(caption("News1.Label33"), "Stampa");
    EXPECT_TRUE(caption("News1.Label34").startsWith("Vuoi stampare l'archivio del giornale ?" + LB));
    EXPECT_EQ(caption("News1.Label39"), "(Nel prossimo  quadro" + LB + "appariranno le opzioni" + LB + "di stampa).");
    EXPECT_TRUE(visible("News1.Picture1"));
    EXPECT_EQ(place("News1.Picture1").left(), 600);
    for (const char* b : {"Command17", "Command21", "Command19", "Command14"})
        EXPECT_TRUE(visible(QString("News1.") + b)) << b;
    click("News1.Command19");
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QString job = printer_->printed[0];
    EXPECT_EQ(job.count("Numero: "), 3);
    // The space after the number belongs to the search: without it "Numero: 5" would also match a
    // number such as 50.
    EXPECT_LT(job.indexOf("Numero: 5 "), job.indexOf("Numero: 12 "));
    EXPECT_TRUE(job.contains("Titolo: Articolo 9"));
    EXPECT_FALSE(visible("News1.Frame4"));

    pick("News1.mnuStord");
    EXPECT_EQ(caption("News1.Label33"), "Stampa per ordine");
    EXPECT_TRUE(visible("News1.Combo1"));
    EXPECT_TRUE(visible("News1.Command16"));
    EXPECT_FALSE(visible("News1.Picture1"));
    act([&] { n().Combo1->setText("Titolo"); });
    click("News1.Command19");
    ASSERT_EQ(printer_->printed.size(), 2u);
    // By title: "Articolo 12" before "Articolo 5".
    EXPECT_LT(printer_->printed[1].indexOf("Numero: 12 "), printer_->printed[1].indexOf("Numero: 5 "));
}

// The archive print walks the records; the reader stays on the article it
// showed, in the normal and the small layout: its title, date and number stay,
// and "< Prec." goes on from there to the article before it.
TEST_F(NewspaperArchiveTest, ThePrintLeavesTheReaderOnItsArticle)
{
    // Articles 20 and 19 are not among the archive's records 5, 9 and 12. If the print moved the
    // reader along with the records, a foreign number or title would show up in the boxes.
    QHash<QString, newspaper::ArticleRecord> carried;
    carried.insert("20", {"20", "Il mare", "Le onde.", "03/02/2006", "600", std::nullopt, false});
    carried.insert("19", {"19", "La collina", "Il vento.", "02/02/2006", "550", std::nullopt, false});
    const newspaper::ArticleCollection articles(newspaper::ArticleCollection::builtIn().stores(), carried,
                                                std::nullopt);
    News1::useArticles(&articles);
    // The window class keeps a pointer to the local collection. The destructor takes it back even
    // when an assertion leaves the test early, and since this object is declared after the
    // collection it is destroyed first, so the pointer never outlives its target.
    struct Reset {
        ~Reset() { News1::useArticles(nullptr); }
    } reset;
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small layout" : "normal layout");
        // Each layout gets a new world: the table can then be created again, and the printer's
        // list starts empty, as the count of one job below expects.
        endWorld();
        startWorld();
        threeRecords();
        started();
        if (small) {
            answer(Yes);
            pick("News1.mnuChiudi");
            advance(1000);
            ASSERT_EQ(n().height(), 7200);
            ASSERT_EQ(n().width(), 9600);
        }
        act([&] { n().LoadArticle("20"); });
        advance(100);
        ASSERT_EQ(text("News1.Text1"), "Il mare");

        pick("News1.mnuStampa");
        click("News1.Command19");
        ASSERT_EQ(printer_->printed.size(), 1u);
        EXPECT_EQ(printer_->printed[0].count("Numero: "), 3);
        advance(100);
        EXPECT_EQ(text("News1.Text1"), "Il mare");
        EXPECT_EQ(text("News1.Text10"), "Le onde.");
        EXPECT_EQ(text("News1.Text11"), "03/02/2006");
        EXPECT_EQ(text("News1.Text9"), "20");

        click("News1.Label12"); // "< Prec."
        advance(100);
        EXPECT_EQ(text("News1.Text9"), "19");
        EXPECT_EQ(text("News1.Text1"), "La collina");
        EXPECT_EQ(text("News1.Text11"), "02/02/2006");
    }
}

TEST_F(NewspaperArchiveTest, OpenTakesOnlyAnArchiveAndSaveWritesACopy)
{
    started();
    pick("News1.mnuApri");
    EXPECT_EQ(caption("News1.Label33"), "Apri");
    EXPECT_TRUE(visible("News1.Command20"));
    EXPECT_FALSE(visible("News1.Command14"));
    EXPECT_EQ(place("News1.Picture1").left(), 1440);

    const QString folder = files_->dataFolder();
    const QString notes = folder + "/appunti.txt";
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non un archivio");
    }
    act([&] { n().ArticleSource(); });
    const QString count = sql("SELECT COUNT(*) FROM Articoli").value(0);
    // The dialog is scripted with a plain text file. The refusal must leave the archive in use as
    // it was, which the count taken beforehand proves.
    fileDialogs_->script = {notes};
    answer(OK);
    click("News1.Command20");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(lastBox().text.contains("non è un archivio"));
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli").value(0), count);

    // Saved elsewhere, then changed, then opened again: the saved copy comes back.
    pick("News1.mnuSalva");
    EXPECT_EQ(caption("News1.Label33"), "Salva");
    EXPECT_TRUE(visible("News1.Command22"));
    const QString copy = folder + "/copia.sqlite";
    fileDialogs_->script = {copy};
    click("News1.Command22");
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(visible("News1.Frame4"));
    // Deleting all but three records makes the archive differ from the saved copy, so the full
    // count after the reopening can come only from the copy.
    sql("DELETE FROM Articoli WHERE Numero > 3");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli").value(0), "3");
    advance(1000);
    pick("News1.mnuApri");
    fileDialogs_->script = {copy};
    click("News1.Command20");
    EXPECT_EQ(sql("SELECT COUNT(*) FROM Articoli").value(0), count);
    // Once the exchange has succeeded, neither a ".new" nor a ".old" file may remain beside the
    // archive.
    EXPECT_FALSE(QFileInfo::exists(data::databasePath("Nuvrelo") + ".new"));
    EXPECT_FALSE(QFileInfo::exists(data::databasePath("Nuvrelo") + ".old"));

    // Cancelled: nothing happens.
    pick("News1.mnuApri");
    const size_t shown = boxes().size();
    // No path has been scripted since the last opening, so the file dialog ends as cancelled: no
    // box appears and the panel stays open.
    click("News1.Command20");
    EXPECT_EQ(boxes().size(), shown);
    EXPECT_TRUE(visible("News1.Frame4"));
}

// "Or&dina" orders what the grid shows by the field chosen, as a user reads
// that field: numbers by value, titles whatever their capitals, dates by day.
// "Ordinato" marks the order until Rinnova, New or a click on the marker.
TEST_F(NewspaperArchiveTest, OrdinaOrdersTheGridUntilRinnovaNewOrTheMarker)
{
    fruitRecords();
    started();
    const QStringList stored = {"30", "200", "4"};
    ASSERT_EQ(gridNumbers(), stored);
    struct Case {
        const char* field;
        QStringList numbers;
    };
    // Numbers and categories are expected by value, dates by year, month and day: 20/12/2010,
    // 05/01/2011, 01/03/2011 gives 200, 30, 4. The last two rows are not in the list as written,
    // so they are typed, and must match whatever their case and the spaces around them.
    const Case cases[] = {
        {"Numero", {"4", "30", "200"}},
        {"Titolo", {"200", "4", "30"}},
        {"Data", {"200", "30", "4"}},
        {"Categoria", {"200", "4", "30"}},
        {"e-mail", {"200", "4", "30"}},
        {"titolo", {"200", "4", "30"}}, // typed in full, in any case
        {" DATA ", {"200", "30", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        click("News1.Label31");
        chooseField(c.field);
        click("News1.Command18");
        EXPECT_FALSE(visible("News1.Frame4"));
        EXPECT_EQ(caption("News1.Label40"), "Ordinato");
        // A second is enough for passing notices to go; the marker must outlast it.
        advance(1000);
        EXPECT_TRUE(visible("News1.Label40"));
        EXPECT_EQ(gridNumbers(), c.numbers);
        // The print follows the order too.
        pick("News1.mnuStampa");
        click("News1.Command19");
        ASSERT_FALSE(printer_->printed.empty());
        const QString job = printer_->printed.back();
        EXPECT_LT(job.indexOf("Numero: " + c.numbers[0] + " "), job.indexOf("Numero: " + c.numbers[2] + " "));
        advance(1000);
    }

    // The three ways back to the stored order.
    const std::function<void()> ways[] = {
        [&] {
            answer(No); // the restart's question: the order goes back all the same
            pick("News1.mnuRinnova");
        },
        [&] {
            answer(Yes);
            shortcut("News1", "Ctrl+N");
            advance(1400);
        },
        [&] { click("News1.Label40"); },
    };
    for (const auto& back : ways) {
        click("News1.Label31");
        chooseField("Titolo");
        click("News1.Command18");
        ASSERT_EQ(gridNumbers(), QStringList({"200", "4", "30"}));
        back();
        EXPECT_FALSE(visible("News1.Label40"));
        EXPECT_EQ(gridNumbers(), stored);
    }
    // Rinnova over the open sorted grid closes it, back in the stored order.
    click("News1.Label31");
    chooseField("Numero");
    click("News1.Command18");
    // The grid is opened by hand here, not through gridNumbers, so that the refresh finds it in
    // front.
    click("News1.Label30");
    pick("News1.mnuRinnova");
    EXPECT_FALSE(visible("News1.Picture3"));
    EXPECT_EQ(gridNumbers(), stored);
}

// No field, or a name the archive has not: told, the panel stays with the
// keys in the list, and the archive is neither ordered nor touched.
TEST_F(NewspaperArchiveTest, OrdinaWithoutAKnownFieldTellsAndKeepsThePanel)
{
    fruitRecords();
    started();
    struct Case {
        const char* typed;
        const char* text;
        int code;
        const char* title;
    };
    // An empty field and one of blanks alike ask for a choice (64), while an unknown name is
    // reported as an error (48). "rowid" is the telling case: SQLite would accept it as a column
    // of this table, so its refusal shows that the name is checked against the archive's fields
    // and not left to the database.
    const Case cases[] = {
        {"", "Per procedere bisogna selezionare un campo nella lista.", 64, "Archivio"},
        {"   ", "Per procedere bisogna selezionare un campo nella lista.", 64, "Archivio"},
        {"Colore", "Controlla se hai digitato il campo correttamente.", 48, "Errore"},
        {"Titolo\"; DROP TABLE Articoli; --", "Controlla se hai digitato il campo correttamente.", 48, "Errore"},
        {"rowid", "Controlla se hai digitato il campo correttamente.", 48, "Errore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        click("News1.Label31");
        chooseField(c.typed);
        answer(OK);
        click("News1.Command18");
        EXPECT_EQ(lastBox().text, c.text);
        EXPECT_EQ(lastBox().code, c.code);
        EXPECT_EQ(lastBox().title, c.title);
        EXPECT_TRUE(visible("News1.Frame4"));
        EXPECT_TRUE(visible("News1.Command18"));
        EXPECT_EQ(focused("News1"), "News1.Combo1");
        EXPECT_NE(caption("News1.Label40"), "Ordinato");
        // The panel is closed again because the next case opens it anew with its own click.
        click("News1.Command16");
    }
    EXPECT_EQ(sql("SELECT Numero FROM Articoli ORDER BY rowid"), QStringList({"30", "200", "4"}));
    EXPECT_EQ(gridNumbers(), QStringList({"30", "200", "4"}));
}

// A double click on a field of the list runs the button of the mode: "Or&dina"
// orders, "Cont&inua" prints by that field; the search mode waits for its term.
TEST_F(NewspaperArchiveTest, ADoubleClickOnAFieldRunsTheModesButton)
{
    fruitRecords();
    started();
    click("News1.Label31");
    // Entries count from zero, so 1 is "Titolo" and 0 is "Numero".
    dblClickEntry("News1.Combo1", 1); // "Titolo"
    EXPECT_FALSE(visible("News1.Frame4"));
    EXPECT_EQ(caption("News1.Label40"), "Ordinato");
    advance(1000);
    EXPECT_EQ(gridNumbers(), QStringList({"200", "4", "30"}));
    // The sort is taken off first, so the order of the print that follows can come only from the
    // field chosen there.
    click("News1.Label40");

    pick("News1.mnuStord");
    dblClickEntry("News1.Combo1", 0); // "Numero"
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QString job = printer_->printed[0];
    // The two comparisons together fix 4, 30, 200, the order by value; as text it would be exactly
    // the reverse.
    EXPECT_LT(job.indexOf("Numero: 4 "), job.indexOf("Numero: 30 "));
    EXPECT_LT(job.indexOf("Numero: 30 "), job.indexOf("Numero: 200 "));
    advance(1000);

    click("News1.Label23"); // Cerca
    dblClickEntry("News1.Combo1", 1);
    EXPECT_TRUE(visible("News1.Frame4"));
    // The count still stands at the one job printed earlier, so the double click in search mode
    // started no print.
    EXPECT_EQ(printer_->printed.size(), 1u);
    EXPECT_NE(caption("News1.Label40"), "Ordinato");
}
