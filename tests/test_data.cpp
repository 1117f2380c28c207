// The data components: the record source over a database file of the data
// folder, the card grid and the data grid.
#include "kit.h"
#include "platform/data.h"
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vt;
using namespace vt::test;
using namespace vt::data;

namespace {

class GridHost : public Form {
public:
    GridHost() : Form(QStringLiteral("GridHost")) {}
    CardGrid* Grid1;
    DataGrid* Grid2;

protected:
    void build() override
    {
        Grid1 = make<CardGrid>("Grid1", 0, 0, 6000, 3000);
        Grid2 = make<DataGrid>("Grid2", 0, 3000, 6000, 3000);
    }
};

class DataTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        Forms::registerName<GridHost>("GridHost");
    }
    static void openCards(RecordSource& rs)
    {
        rs.setRecordSource("Utente");
        rs.refresh();
    }
};

} // namespace

TEST_F(DataTest, TheCardTableIsCreatedOnFirstUse)
{
    const QString path = databasePath("Dati");
    EXPECT_TRUE(path.startsWith(files().dataFolder()));
    EXPECT_FALSE(QFile::exists(path));
    RecordSource rs;
    openCards(rs);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_TRUE(rs.eof());
    QStringList expected = userCardColumns();
    expected << "Settaggio" << "Immagine";
    EXPECT_EQ(rs.columns(), expected);
    EXPECT_TRUE(rs.field("Nome utente").isEmpty());
    EXPECT_THROW(rs.field("Nessuno"), Failure);
}

TEST_F(DataTest, AddUpdateAndReadBackAcrossSources)
{
    {
        RecordSource rs;
        openCards(rs);
        rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Peso ideale", "58"}});
        rs.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}});
        EXPECT_EQ(rs.field("Nome utente"), "Bruno") << "the new record is current";
        rs.update({{"Cognome", "Neri"}, {"Settaggio", "505050"}});
        rs.close();
    }
    RecordSource rs;
    openCards(rs);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field("Numero"), 1);
    EXPECT_EQ(rs.field("Peso ideale"), "58");
    rs.moveNext();
    EXPECT_EQ(rs.field("Cognome"), "Neri");
    EXPECT_EQ(rs.field("Settaggio"), "505050");
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    rs.moveLast();
    EXPECT_EQ(rs.field("Numero"), 2);

    RecordSource sel;
    sel.setRecordSource("SELECT * FROM Utente WHERE \"Nome utente\" = ?", {"Anna"});
    sel.refresh();
    ASSERT_EQ(sel.recordCount(), 1);
    EXPECT_EQ(sel.field("Numero"), 1);
    EXPECT_THROW(sel.update({{"Cognome", "x"}}), Failure) << "only a table is written";
}

TEST_F(DataTest, BookmarkFindAndDelete)
{
    RecordSource rs;
    openCards(rs);
    for (int n = 1; n <= 3; ++n)
        rs.addNew({{"Numero", n}});
    rs.moveFirst();
    rs.moveNext();
    const Variant mark = rs.bookmark();
    rs.refresh();
    EXPECT_EQ(rs.field("Numero"), 1) << "a refresh stands on the first record";
    rs.setBookmark(mark);
    EXPECT_EQ(rs.field("Numero"), 2);
    rs.setBookmark(Variant());
    EXPECT_EQ(rs.field("Numero"), 2) << "an empty mark changes nothing";

    rs.deleteCurrent();
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field("Numero"), 3) << "the next record becomes current";
    EXPECT_TRUE(rs.find("Numero", 1));
    EXPECT_FALSE(rs.find("Numero", 2));
    rs.setBookmark(mark);
    EXPECT_EQ(rs.field("Numero"), 1) << "a deleted record's mark changes nothing";
}

TEST_F(DataTest, QuotesAndSqlTextAreStoredAsPlainText)
{
    const QString tricky = "O'Brien\"; DROP TABLE Utente; --";
    RecordSource rs;
    openCards(rs);
    rs.addNew({{"Nome utente", tricky}});
    rs.update({{"Cognome", "' OR '1'='1"}});
    RecordSource lookup;
    lookup.setRecordSource("SELECT * FROM Utente WHERE \"Nome utente\" = ?", {tricky});
    lookup.refresh();
    ASSERT_EQ(lookup.recordCount(), 1);
    EXPECT_EQ(lookup.field("Nome utente"), tricky);
    EXPECT_EQ(lookup.field("Cognome"), "' OR '1'='1");
}

TEST_F(DataTest, AnUnreadableSourceFails)
{
    RecordSource rs;
    rs.setRecordSource("Close");
    EXPECT_THROW(rs.refresh(), Failure);
}

TEST_F(DataTest, CardGridCells)
{
    GridHost& h = form<GridHost>();
    CardGrid& g = *h.Grid1;
    act([&] {
        g.setCols(3);
        g.setRows(2);
        g.setRow(0);
        g.setCol(1);
        g.setFixedAlignment(1, 2);
        g.setText("Nome");
        g.setRow(1);
        g.setText("Anna");
        g.setRows(33);
    });
    EXPECT_EQ(g.rows(), 33);
    EXPECT_EQ(g.cell(0, 1), "Nome");
    EXPECT_EQ(g.cell(1, 1), "Anna");
    EXPECT_EQ(g.fixedAlignment(1), 2);
    g.setRow(40);
    EXPECT_THROW(g.setText("x"), Failure);
}

TEST_F(DataTest, DataGridReportsAndConfirmsEdits)
{
    RecordSource rs;
    openCards(rs);
    rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}});
    rs.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}});
    GridHost& h = form<GridHost>();
    DataGrid& g = *h.Grid2;
    int reports = 0;
    g.onDirty = [&] { ++reports; };
    g.bind(&rs);
    act([&] { g.reload(); });
    ASSERT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cell(1, 1), "Bruno");
    EXPECT_EQ(rs.field("Numero"), 2) << "showing the records keeps the current one";

    act([&] {
        g.userEdit(1, 1, "Carla");
        g.userEdit(0, 2, "Rossi");
    });
    EXPECT_TRUE(g.dirty());
    EXPECT_EQ(reports, 1) << "the first pending edit is reported";
    rs.refresh();
    EXPECT_EQ(rs.field("Cognome"), Variant()) << "nothing written before confirming";

    act([&] { g.confirm(); });
    EXPECT_FALSE(g.dirty());
    rs.refresh();
    EXPECT_EQ(rs.field("Cognome"), "Rossi");
    rs.moveNext();
    EXPECT_EQ(rs.field("Nome utente"), "Carla");
}

TEST_F(DataTest, AGridWhoseWritingFailsWritesNoneOfItsEditsAndKeepsThem)
{
    RecordSource rs;
    openCards(rs);
    rs.addNew({{"Numero", 1}, {"Nome utente", "Anna"}});
    rs.addNew({{"Numero", 2}, {"Nome utente", "Bruno"}});
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "refuser");
        db.setDatabaseName(databasePath("Dati"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TRIGGER refuse BEFORE UPDATE ON Utente WHEN NEW.\"Nome utente\" = 'Rifiuto' "
                           "BEGIN SELECT RAISE(ABORT, 'rifiutato'); END"));
    }
    QSqlDatabase::removeDatabase("refuser");
    DataGrid& g = *form<GridHost>().Grid2;
    g.bind(&rs);
    act([&] {
        g.reload();
        g.userEdit(0, 2, "Rossi");
        g.userEdit(1, 1, "Rifiuto");
    });
    EXPECT_THROW(g.confirm(), Failure);
    EXPECT_TRUE(g.dirty()) << "the edits wait to be written or given up";
    rs.refresh();
    EXPECT_EQ(rs.field("Cognome"), Variant()) << "the first edit is not written alone";
    EXPECT_EQ(g.cell(0, 2), "Rossi");
}

TEST_F(DataTest, ACardTableOfAnEarlierVersionGainsThePictureWhichIsKeptAsData)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "older");
        db.setDatabaseName(databasePath("Dati"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE Utente (\"Numero\" INTEGER, \"Nome utente\" TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO Utente VALUES (1, 'Anna')"));
    }
    QSqlDatabase::removeDatabase("older");
    RecordSource rs;
    openCards(rs);
    EXPECT_TRUE(rs.columns().contains("Immagine"));
    EXPECT_TRUE(rs.columns().contains("Settaggio"));
    EXPECT_EQ(rs.field("Nome utente"), "Anna") << "the card stays";
    EXPECT_TRUE(rs.bytes("Immagine").isEmpty());

    // Bytes that are no text at all, a zero among them.
    const QByteArray picture("\x89PNG\r\n\x1a\n\0\xff\xfe", 11);
    rs.update({{"Immagine", picture}});
    rs.refresh();
    EXPECT_EQ(rs.bytes("Immagine"), picture);
    EXPECT_TRUE(rs.field("Immagine").isEmpty()) << "a picture is no text value";
    EXPECT_TRUE(rs.bytes("Nome utente").isEmpty());
    EXPECT_TRUE(rs.binary("Immagine"));
    EXPECT_FALSE(rs.binary("Nome utente"));

    GridHost& h = form<GridHost>();
    DataGrid& g = *h.Grid2;
    g.bind(&rs);
    act([&] { g.reload(); });
    const int column = int(rs.columns().indexOf("Immagine"));
    EXPECT_EQ(g.cell(0, column), "");
    act([&] { g.userEdit(0, column, "testo"); });
    EXPECT_FALSE(g.dirty()) << "the picture cell is not typed over";
}
