// The archive window's File commands, the rows of its grid views and its
// data grid: New with the grid's question, the saved and the backup copy,
// the prints, Close and Exit.
#include "app/openers.h"
#include "archive/archive_file.h"
#include "archive/form11.h"
#include "aim.h"
#include "kit.h"
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

// The columns carry no types, which SQLite accepts. The list goes into CREATE TABLE as it stands,
// so a test can append a further column, as the saved book archive does with Immagine.
const char* const TwelveFields = "Numero, Titolo, Sottotitolo, Anno, Paese, Autore, Indirizzo, Editore, Commento, "
                                 "Data, Aggiornamento, Prezzo";

// A database file holding one table with the given columns and titled rows.
void makeDatabase(const QString& path, const QString& table, const QString& columns, const QStringList& titles = {})
{
    {
        // The inner block ends the lives of the query and the connection before removeDatabase()
        // runs. Qt warns that a connection is still in use if a QSqlDatabase or a query still
        // refers to it when its name is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "vt-test-make");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE \"" + table + "\" (" + columns + ")"));
        int n = 0;
        for (const QString& t : titles) {
            // Table names cannot be bound in SQL, so the name is quoted into the text while number
            // and title are bound. Any titles given need Numero and Titolo among the columns. They
            // are numbered from 1 in list order: "Primo salvato" becomes 1 and "Secondo salvato"
            // 2.
            q.prepare("INSERT INTO \"" + table + "\" (Numero, Titolo) VALUES (?, ?)");
            q.addBindValue(++n);
            q.addBindValue(t);
            ASSERT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("vt-test-make");
}

class ArchiveFileTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        // Set after the base class has started the world, since a fresh world needs both values
        // again; ExitAndClose repeats them after startWorld(). The captions expected below contain
        // this line break.
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    // Looked up at each call instead of being kept, because some tests unload the form and open it
    // again, and a stored reference would then point at the old window.
    Form11& a() { return Forms::instance<Form11>(); }
    void addBook(const QString& title, const QString& author = {}, const QString& price = {})
    {
        // Label59 starts a new card and Label60 saves it. In between, boxes 1, 5 and 12 take
        // title, author and price, the price with a decimal comma as in "12,5". Book archives
        // start with one record, "La Calzatura", so the first book added gets number 2.
        click("Form11.Label59");
        act([&] {
            a().text(1)->setText(title);
            a().text(5)->setText(author);
            a().text(12)->setText(price);
        });
        click("Form11.Label60");
    }
    void search(const QString& field, const QString& value)
    {
        // Leaves the window's view narrowed to the matching records. The value may be just a part
        // of the field: "T8" finds T80 to T89.
        click("Form11.Label19");
        act([&] { a().Combo1->setText(field); });
        act([&] { a().text(13)->setText(value); });
        click("Form11.Command15");
    }
    void sortBy(const QString& field)
    {
        // Shares Combo1 with search(), but Command18 confirms the field here where search() uses
        // Command15.
        click("Form11.Label50");
        act([&] { a().Combo1->setText(field); });
        click("Form11.Command18");
    }
    QStringList column(int col)
    {
        QStringList out;
        // A null cell marks the end of the rows. Hidden rows are skipped while visible empty ones
        // give "", so the size of the list is the number of rows on show, not the number of
        // records.
        for (int r = 0; a().gridCell(r, col); ++r)
            if (a().gridCell(r, col)->visible())
                out << a().gridCell(r, col)->caption();
        return out;
    }
    int records(const QString& database, const QString& table)
    {
        // Opens its own source on the stored table instead of asking the window's view, so a
        // selection made in the window does not change the count.
        data::RecordSource rs(database);
        rs.setRecordSource(table);
        rs.refresh();
        return rs.recordCount();
    }
    QString booksFile() { return data::databasePath("Libri"); }
    QString folder(const QString& name)
    {
        const QString f = QDir(files_->programFolder()).filePath(name);
        QDir().mkpath(f);
        return f;
    }
};

TEST_F(ArchiveFileTest, GridRowsFillEveryRowOfTheViewAndScroll)
{
    act(app::OpenBookArchive);
    // Titles run against the numbers: 2 is "T98", 25 is "T75".
    for (int i = 2; i <= 25; ++i)
        addBook(QString("T%1").arg(100 - i), QString("Autore %1").arg(i));
    // With the starting record there are now 25 records, two more than the 23 rows of the window,
    // which is why the scroll bar must appear.
    sortBy("Titolo");

    click("Form11.Image14");
    QStringList titles = column(1);
    ASSERT_EQ(titles.size(), 23) << "the whole window holds 23 rows";
    EXPECT_EQ(titles.first(), "La Calzatura");
    EXPECT_EQ(titles[1], "T75") << "view 1 follows the view's order";
    EXPECT_EQ(column(2)[1], "Autore 25");
    EXPECT_EQ(column(0)[1], "25");
    ASSERT_TRUE(visible("Form11.VScroll1"));
    // Scrolling by 2 drops "La Calzatura" and T75 off the top, so the 23 rows run from T76 to T98
    // and end exactly at the last record.
    act([&] { a().VScroll1->setValue(2); });
    titles = column(1);
    EXPECT_EQ(titles.first(), "T76");
    EXPECT_EQ(titles.last(), "T98");

    // View 3 lists every record by its number, 11 rows above its edge.
    click("Form11.Image14");
    click("Form11.Image16");
    titles = column(1);
    ASSERT_EQ(titles.size(), 11);
    // The title order set earlier does not apply here: numbers 1, 2 and 3 are "La Calzatura", T98
    // and T97.
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"La Calzatura", "T98", "T97"}));
    EXPECT_TRUE(visible("Form11.VScroll1"));

    // A selection of ten: ten filled rows, the others empty, no bar.
    click("Form11.Image14");
    search("Titolo", "T8");
    click("Form11.Image14");
    titles = column(1);
    ASSERT_EQ(titles.size(), 23);
    // After the search the rows run by number again, not by title: T89 is number 11 and T80 is
    // number 20.
    EXPECT_EQ(titles.mid(0, 2), (QStringList{"T89", "T88"}));
    EXPECT_EQ(titles[9], "T80");
    EXPECT_EQ(titles[10], "") << "rows past the selection stay empty";
    EXPECT_FALSE(visible("Form11.VScroll1"));
}

TEST_F(ArchiveFileTest, LetteringReachesEveryRowAndTheDataGrid)
{
    act(app::OpenBookArchive);
    click("Form11.Image14");
    // One click moves the lettering one step, so the sizes must be checked in this order. The
    // probes are a heading, a cell near the top, one in the last of the 23 rows, and the data
    // grid, though just the grid view was opened.
    for (int points : {12, 8, 10}) {
        click("Form11.Image49");
        EXPECT_EQ(a().label(26)->font().size, points);
        EXPECT_EQ(a().gridCell(1, 2)->font().size, points);
        EXPECT_EQ(a().gridCell(22, 5)->font().size, points);
        EXPECT_EQ(a().DataGrid1->font().size, points);
    }
}

TEST_F(ArchiveFileTest, DataGridWindowAndItsFirstEdit)
{
    act(app::OpenBookArchive);
    addBook("Secondo");
    // View 3 is opened first so that the data grid has a view to replace: its menu mark must go
    // while the picture behind it stays.
    click("Form11.Image16");
    pick("Form11.mnuSeleziona");
    auto* g = a().DataGrid1;
    EXPECT_TRUE(g->visible());
    EXPECT_EQ((QList<int>{g->left(), g->top(), g->width(), g->height()}), (QList<int>{5930, 2430, 6020, 4020}));
    EXPECT_TRUE(visible("Form11.Picture3")) << "the grid picture stays where it was";
    EXPECT_EQ(a().Picture3->left(), 5930);
    EXPECT_EQ(caption("Form11.Label24"), "D");
    EXPECT_TRUE(a().mnuDati->checked() && a().MnuCorreggi->checked());
    EXPECT_FALSE(a().mnuGri->checked() || a().mnuGri3->checked());
    ASSERT_EQ(g->rows(), 2);
    // Rows and columns count from 0, with the number in column 0 and the title in column 1, so
    // cell (1, 1) is the title of the second record.
    EXPECT_EQ(g->cell(1, 1), "Secondo");
    EXPECT_EQ(g->cell(0, 0), "1");

    EXPECT_TRUE(as<data::DataGrid>("Form11.DataGrid1")->pendingEdits().empty());
    // The edit is held in the grid as pending and is not yet in the table. The tests of New below
    // show how it is written or given up.
    act([&] { g->userEdit(1, 1, "Corretto"); });
    EXPECT_FALSE(as<data::DataGrid>("Form11.DataGrid1")->pendingEdits().empty());

    // Without the correction item the grid takes no edit.
    pick("Form11.MnuCorreggi");
    act([&] { g->userEdit(0, 1, "Mai"); });
    EXPECT_EQ(g->cell(0, 1), "La Calzatura");

    // The data grid hidden from a fresh window: "D" without showing the label.
    answer(No); // the correction is given up as the window goes
    unloadForm<Form11>();
    act(app::OpenBookArchive);
    pick("Form11.mnuSeleziona");
    EXPECT_EQ(caption("Form11.Label24"), "D");
    EXPECT_FALSE(visible("Form11.Label24"));
    // The grid toggle takes it away.
    click("Form11.Image14");
    EXPECT_FALSE(a().DataGrid1->visible());
    EXPECT_FALSE(visible("Form11.Picture3"));
}

TEST_F(ArchiveFileTest, NewWithoutGridEditsOnlyClosesTheGridView)
{
    act(app::OpenBookArchive);
    // Set by hand as a marker. A restart of the archive puts it back to false, so finding it still
    // true after New shows that just the grid view was closed.
    S().NewsGridShown = true;
    click("Form11.Image14");
    click("Form11.Image18");
    expectNoBoxes();
    EXPECT_FALSE(visible("Form11.Picture3"));
    EXPECT_EQ(S().NewsGridShown, true);
    // On the card New is the restart with its question.
    answer(No);
    // With no grid on show the same command takes the other path. The box title "Archivio" tells
    // this question from the grid's own, "Griglia Archivio".
    pick("Form11.mnuNuovo");
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_EQ(S().NewsGridShown, false);
}

TEST_F(ArchiveFileTest, NewAnsweredNoGivesTheGridEditsUp)
{
    act(app::OpenBookArchive);
    addBook("Secondo");
    pick("Form11.mnuSeleziona");
    act([&] { a().DataGrid1->userEdit(1, 1, "Corretto"); });
    // Replies are set before the action that raises the box, here and in the other tests, because
    // the click runs through the question to its end.
    answer(No);
    click("Form11.Image18");
    EXPECT_EQ(lastBox().title, "Griglia Archivio");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla griglia?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_TRUE(as<data::DataGrid>("Form11.DataGrid1")->pendingEdits().empty());
    EXPECT_FALSE(a().DataGrid1->visible());
    EXPECT_FALSE(a().mnuDati->checked() || a().MnuCorreggi->checked());
    EXPECT_EQ(text("Form11.Text1"), "Secondo") << "the card is not restarted";
    // The refresh reads the table again, so the title compared below is the stored one and not a
    // value left in the view. The added book is the last record.
    act([&] { a().view()->refresh(); });
    act([&] { a().view()->moveLast(); });
    EXPECT_EQ(a().view()->field("Titolo").toText(), "Secondo") << "the edit never reached the table";
    // One box in all: the grid asked its question and the card asked none.
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(ArchiveFileTest, NewAnsweredYesWritesAndReopensTheSameArchive)
{
    act(app::OpenAgenda);
    pick("Form11.mnuSeleziona");
    act([&] {
        a().DataGrid1->userEdit(0, 1, "Giuliana");
        // Column 11 is the twelfth field, the price, which the card shows in box 12. The "7.25"
        // entered here must come back there as "7,25".
        a().DataGrid1->userEdit(0, 11, "7.25"); // the grid writes numbers with a point
    });
    answer(Yes);
    pick("Form11.mnuNuovo");
    EXPECT_EQ(lifecycle_->unloaded.back(), "Form11");
    EXPECT_EQ(caption("Form11.Label20"), "Agenda") << "reopened through its own opener";
    EXPECT_EQ(caption("Form11.Label22"), "Scheda");
    EXPECT_EQ(text("Form11.Text1"), "Giuliana");
    EXPECT_EQ(text("Form11.Text12"), "7,25");
    EXPECT_TRUE(as<data::DataGrid>("Form11.DataGrid1")->pendingEdits().empty());
    EXPECT_FALSE(a().DataGrid1->visible());
    EXPECT_FALSE(visible("Form11.Image49") || visible("Form11.Label24"));
    EXPECT_FALSE(a().mnuDati->checked());
}

TEST_F(ArchiveFileTest, NewAnsweredYesAsksForTheCardFirst)
{
    act(app::OpenBookArchive);
    pick("Form11.mnuSeleziona");
    act([&] { a().DataGrid1->userEdit(0, 2, "Sotto"); });
    act([&] { a().text(4)->setText("Francia"); });
    // Two replies wait in line, one for the grid's question and one for the card's, because both
    // hold unsaved changes. Reopening the archive unloads the window, and that is when the card
    // must be asked about.
    answer(Yes);
    answer(Cancel);
    pick("Form11.mnuNuovo");
    EXPECT_EQ(lastBox().text, "Vuoi salvare le modifiche apportate alla scheda?");
    EXPECT_EQ(text("Form11.Text4"), "Francia") << "Cancel keeps the window and the card";
    // The grid's edit is still pending after the Cancel, so a Yes to the first question does not
    // settle it while the card can still stop the command.
    EXPECT_FALSE(as<data::DataGrid>("Form11.DataGrid1")->pendingEdits().empty());
}

TEST_F(ArchiveFileTest, BackupCopyGoesToTheChosenFolderUnderItsOwnName)
{
    act(app::OpenBookArchive);
    addBook("Secondo");
    // Narrows the view to one record on purpose. The copy must still hold both, and the view must
    // count 2 again afterwards.
    search("Titolo", "Secondo");
    const QString there = folder("Chiavetta");
    const QString copy = QDir(there).filePath("Libri.sqlite");
    {
        // A file that is no database stands under the copy's name. Counting its records later can
        // succeed just if the copy really took its place.
        QFile old(copy);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("copia vecchia");
    }
    pick("Form11.mnuSave");
    EXPECT_EQ(caption("Form11.Label33"), "Salva");
    EXPECT_TRUE(caption("Form11.Label34").startsWith("Vuoi fare una copia di sicurezza dell'archivio Libri?\r\n\r\n"));
    EXPECT_TRUE(visible("Form11.Command22") && !visible("Form11.Command14"));

    // No path has been scripted yet, so the file dialog returns as cancelled, though it was shown
    // and its title recorded.
    click("Form11.Command22"); // cancelled: nothing is written
    EXPECT_EQ(fileDialogs_->asked.back(), "Salva");
    fileDialogs_->script = {there};
    click("Form11.Command22");
    EXPECT_EQ(records("Libri", "Testi"), 2);
    ASSERT_TRUE(archive::archiveTableRecords(copy, "Testi").has_value()) << "the old copy is replaced";
    EXPECT_EQ(*archive::archiveTableRecords(copy, "Testi"), 2);
    EXPECT_FALSE(QFile::exists(copy + ".new"));
    EXPECT_EQ(a().view()->recordCount(), 2) << "the archive starts again over every record";
    EXPECT_FALSE(visible("Form11.Frame4"));

    // The archive's own folder is no place for its copy.
    pick("Form11.mnuSave");
    fileDialogs_->script = {files_->dataFolder()};
    answer(OK);
    click("Form11.Command22");
    EXPECT_EQ(lastBox().code, 64);
}

TEST_F(ArchiveFileTest, SavedCopyReplacesTheArchive)
{
    act(app::OpenBookArchive);
    const QString copy = QDir(folder("Copie")).filePath("Libri.sqlite");
    // Two records with titles of their own tell this copy from the archive in place, which has
    // one, "La Calzatura".
    makeDatabase(copy, "Testi", QString(TwelveFields) + ", Immagine", {"Primo salvato", "Secondo salvato"});
    pick("Form11.mnuOpen");
    EXPECT_EQ(caption("Form11.Label33"), "Apri");
    EXPECT_TRUE(caption("Form11.Label34").endsWith("\r\nin pratica cancellato)."));
    EXPECT_EQ(a().Picture1->left(), 1440);
    EXPECT_TRUE(visible("Form11.Command20") && !visible("Form11.Command14"));
    fileDialogs_->script = {copy};
    click("Form11.Command20");
    expectNoBoxes();
    EXPECT_EQ(text("Form11.Text1"), "Primo salvato");
    EXPECT_EQ(a().view()->recordCount(), 2);
    EXPECT_EQ(records("Libri", "Testi"), 2);
    EXPECT_TRUE(QFile::exists(copy)) << "the saved copy itself stays";
}

TEST_F(ArchiveFileTest, SavedCopyRefusesWhatIsNotThisArchive)
{
    act(app::OpenBookArchive);
    const QString dir = folder("Altri");
    const QString notDb = QDir(dir).filePath("nota.sqlite"), other = QDir(dir).filePath("altro.sqlite"),
                  fewer = QDir(dir).filePath("pochi.sqlite");
    {
        // Three ways to fail: a text file under a database's extension, a database without the
        // table Testi, and a Testi that lacks most of its fields. After each the card and the
        // stored count must be as before.
        QFile f(notDb);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("non sono un archivio");
    }
    makeDatabase(other, "Dischi", TwelveFields, {"Un disco"});
    makeDatabase(fewer, "Testi", "Numero, Titolo", {"Senza campi"});
    for (const QString& path : {notDb, other, fewer}) {
        SCOPED_TRACE(path.toStdString());
        pick("Form11.mnuOpen");
        fileDialogs_->script = {path};
        answer(OK);
        click("Form11.Command20");
        EXPECT_EQ(lastBox().title, "Errore");
        EXPECT_EQ(text("Form11.Text1"), "La Calzatura");
        EXPECT_EQ(records("Libri", "Testi"), 1);
    }
    // Cancelled: nothing happens.
    const size_t shown = boxes().size();
    // The last refusal used up the scripted path, so this click meets a cancelled dialog and must
    // not add a box.
    click("Form11.Command20");
    EXPECT_EQ(boxes().size(), shown);
}

TEST_F(ArchiveFileTest, SavedCopyOfTheAgendaKeepsTheDiscsSharingItsFile)
{
    // Both archives are opened so that both tables exist in the file Dischi, where the agenda is
    // stored too.
    act(app::OpenDiscArchive);
    act(app::OpenAgenda);
    const QString copy = QDir(folder("Copie")).filePath("Dischi.sqlite");
    // The copy has an Agenda table but no Dischi table. Putting it in place of the whole file
    // would lose the discs, so the box must name what is absent.
    makeDatabase(copy, "Agenda", TwelveFields, {"Solo agenda"});
    pick("Form11.mnuOpen");
    fileDialogs_->script = {copy};
    answer(OK);
    click("Form11.Command20");
    EXPECT_TRUE(lastBox().text.contains("Dischi"));
    EXPECT_EQ(records("Dischi", "Dischi"), 1);
    EXPECT_EQ(text("Form11.Text1"), "Giulia");
}

TEST_F(ArchiveFileTest, PrintGoesThroughTheDialogAsOneJob)
{
    act(app::OpenBookArchive);
    addBook("Zeta", "Rossi", "12,5");
    addBook("Alfa", "Bianchi");
    addBook("Beta");
    // The reply to the query box selects and sorts. "Beta" has no author and fails the condition,
    // which leaves three of the four records.
    answerInput("[Autore] > 'A' order by [Titolo]");
    pick("Form11.mnuSql");

    pick("Form11.mnuStampa");
    EXPECT_EQ(caption("Form11.Label33"), "Stampa");
    EXPECT_EQ(caption("Form11.Label39"), "(Nel prossimo  quadro\r\nappariranno le opzioni\r\ndi stampa).");
    EXPECT_EQ(a().Picture1->left(), 600);
    EXPECT_TRUE(visible("Form11.Command19") && visible("Form11.Command14"));

    printer_->cancelDialog = true;
    click("Form11.Command19");
    EXPECT_EQ(printer_->dialogs, 1);
    EXPECT_TRUE(printer_->printed.empty()) << "Cancel prints nothing";

    printer_->cancelDialog = false;
    click("Form11.Command19");
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QStringList lines = printer_->printed[0].split('\n');
    // The selection in its order, one line a record: Titolo, Autore, Editore, Anno, Paese.
    ASSERT_EQ(lines.size(), 3);
    // The title fills 26 characters, then the author follows. This book has no publisher, year or
    // country, and the line ends with the author instead of trailing blanks.
    EXPECT_EQ(lines[0], QString("Alfa").leftJustified(26) + "Bianchi");
    EXPECT_TRUE(lines[1].startsWith("La Calzatura"));
    EXPECT_TRUE(lines[2].startsWith("Zeta"));
    EXPECT_FALSE(visible("Form11.Frame4"));
}

TEST_F(ArchiveFileTest, PrintByOrderTakesEveryRecordByTheField)
{
    act(app::OpenBookArchive);
    addBook("Zeta", "Rossi", "12,5");
    addBook("Alfa", "Verdi", "3");
    // The selection is there to be ignored: the print by order must still give three lines.
    search("Titolo", "Zeta");

    pick("Form11.mnuOrdin");
    EXPECT_EQ(caption("Form11.Label33"), "Stampa per Ordine");
    EXPECT_TRUE(caption("Form11.Label34").startsWith("\r\nImmetti il campo"));
    EXPECT_TRUE(visible("Form11.Combo1") && visible("Form11.Command16"));
    // A name that is no field is refused before the print dialog opens, so the dialog count stays
    // 0. The lower-case "titolo" further down is accepted.
    act([&] { a().Combo1->setText("Colore"); });
    answer(OK);
    click("Form11.Command19");
    EXPECT_EQ(lastBox().text, "Controlla se hai digitato il campo correttamente.");
    EXPECT_EQ(printer_->dialogs, 0);

    act([&] { a().Combo1->setText("titolo"); });
    click("Form11.Command19");
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QStringList lines = printer_->printed[0].split('\n');
    ASSERT_EQ(lines.size(), 3) << "a selection is not applied";
    // Titolo, Autore, Sottotitolo, Anno, Prezzo, sorted by the title.
    EXPECT_EQ(lines[0], QString("Alfa").leftJustified(26) + QString("Verdi").leftJustified(25 + 25 + 6) + "3");
    EXPECT_TRUE(lines[1].startsWith("La Calzatura"));
    EXPECT_TRUE(lines[2].startsWith("Zeta"));
    EXPECT_TRUE(lines[2].endsWith("12,5"));
}

TEST_F(ArchiveFileTest, PrintTheCardOrTheDataGrid)
{
    act(app::OpenBookArchive);
    // One command prints what is on show: a picture of the card here, and lines of text once the
    // data grid is open.
    pick("Form11.mnuStgri");
    EXPECT_EQ(printer_->pictures.size(), 1u);
    EXPECT_FALSE(printer_->pictures[0].isNull());
    pick("Form11.mnuSeleziona");
    pick("Form11.mnuStgri");
    ASSERT_EQ(printer_->printed.size(), 1u);
    EXPECT_TRUE(printer_->printed[0].startsWith("1  La Calzatura"));
    printer_->cancelDialog = true;
    pick("Form11.mnuStgri");
    // Card, grid and the cancelled attempt opened one dialog each. The cancelled one added no
    // print.
    EXPECT_EQ(printer_->dialogs, 3);
    EXPECT_EQ(printer_->printed.size(), 1u);
}

TEST_F(ArchiveFileTest, ExitAndClose)
{
    act(app::OpenBookArchive);
    // An unsaved change makes Exit ask about the card; Cancel then stops the exit and No lets it
    // go on.
    act([&] { a().text(4)->setText("Spagna"); });
    answer(Cancel);
    pick("Form11.mnuEsci");
    EXPECT_FALSE(ended()) << "Cancel on the card's question keeps the program";
    answer(No);
    pick("Form11.mnuEsci");
    EXPECT_TRUE(ended());
    EXPECT_EQ(S().EditionSwitch, 3);

    // Exit has ended the program, so Close needs a new world with the settings made again. Close
    // unloads the archive but leaves Form2 loaded.
    endWorld();
    startWorld();
    S().LineBreak = "\r\n";
    S().WindowedMode = true;
    act(app::OpenBookArchive);
    pick("Form11.mnuChiudi");
    EXPECT_FALSE(loaded("Form11"));
    EXPECT_TRUE(loaded("Form2"));
}

} // namespace

// The data grid over the window shows the archive's table under its column
// heads; a window opened by name, with no archive behind it, has no table to
// show and keeps its card instead of a bare white sheet.
TEST_F(ArchiveFileTest, DataGridShowsItsTableOrNothing)
{
    act(app::OpenBookArchive);
    pick("Form11.mnuDati");
    auto* g = a().DataGrid1;
    ASSERT_TRUE(g->visible());
    // Asks which control lies at the middle of the grid's visible part, as a grid can be visible
    // and still be covered by another.
    EXPECT_EQ(controlOf(widgetAt(a(), visiblePart(*g).center())), g);
    // The whole client area is grabbed because the positions from visiblePart() are used on it
    // directly.
    const QImage all = a().client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect part = visiblePart(*g);
    int heads = 0;
    // Counts dark pixels in a strip 18 high and 298 wide under the grid's top edge. Written
    // headings give more than 40, while a blank white sheet would give none.
    for (int y = part.top() + 2; y < part.top() + 20; ++y)
        for (int x = part.left() + 2; x < part.left() + 300; ++x)
            heads += QColor(all.pixel(x, y)).lightness() < 100;
    EXPECT_GT(heads, 40) << "the column heads are written";
    EXPECT_GE(g->rows(), 1);

    unloadForm<Form11>();
    // Shown directly instead of through an opener, so the form has no archive behind it. Both menu
    // items must then leave the grid hidden and unmarked.
    act([] { form<Form11>().show(); });
    for (const char* item : {"Form11.mnuDati", "Form11.mnuSeleziona"}) {
        pick(item);
        EXPECT_FALSE(a().DataGrid1->visible()) << item;
        EXPECT_FALSE(a().mnuDati->checked()) << item;
        EXPECT_TRUE(aimAt(*ctl("Form11.Text1")).at.has_value()) << item << ": the card shows";
    }
}
