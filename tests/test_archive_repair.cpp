// Repairing an archive's database: which names lead to which file, a sound
// file rebuilt in place, a damaged one salvaged with the damaged file kept,
// and a file that is no database refused.
#include "encyclopedia/archive_repair.h"
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vt::encyclopedia;

namespace {

// Runs statements on a database file through a connection of its own.
QStringList exec(const QString& path, const QStringList& statements, const QString& query = {})
{
    QStringList out;
    {
        // The inner scope matters: the connection and every query on it must be destroyed before
        // removeDatabase, or Qt warns that the connection is still in use. The same name can then
        // be registered again by the next call.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        for (const QString& s : statements)
            EXPECT_TRUE(QSqlQuery(db).exec(s)) << qPrintable(s);
        if (!query.isEmpty()) {
            QSqlQuery q(db);
            // Only the first column of each row is collected, as text; a query that fails yields
            // an empty list.
            q.exec(query);
            while (q.next())
                out << q.value(0).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("test");
    return out;
}

QString makeBooks(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("Libri.sqlite");
    // The index gives the damage test a page to break that holds no table rows. BEGIN here and
    // COMMIT after the loop put the 300 inserts in one transaction instead of one each.
    QStringList s = {"CREATE TABLE Libri (Titolo TEXT, Autore TEXT)", "CREATE INDEX ByAuthor ON Libri (Autore)",
                     "BEGIN"};
    for (int i = 0; i < 300; ++i)
        s << QString("INSERT INTO Libri VALUES ('Titolo %1', 'Autore %1')").arg(i);
    s << "COMMIT";
    exec(path, s);
    return path;
}

} // namespace

TEST(ArchiveRepair, OnlyTheFiveNamesLeadToADatabase)
{
    EXPECT_EQ(archiveDatabase("DATI"), "Dati");
    EXPECT_EQ(archiveDatabase("AGENDA"), "Dati");
    EXPECT_EQ(archiveDatabase("LIBRI"), "Libri");
    EXPECT_EQ(archiveDatabase("DISCHI"), "Dischi");
    EXPECT_EQ(archiveDatabase("VIDEO"), "Video");
    // The match is exact: case, surrounding spaces and path parts all count, and an unmatched name
    // gives an empty string.
    for (const char* other : {"Libri", " DATI", "DATI ", "../DATI", "NUVRELO", ""})
        EXPECT_TRUE(archiveDatabase(other).isEmpty()) << other;
}

TEST(ArchiveRepair, ASoundFileIsRebuiltWithEverythingInIt)
{
    QTemporaryDir dir;
    const QString path = makeBooks(dir);
    EXPECT_TRUE(repairDatabase(path));
    EXPECT_EQ(exec(path, {}, "SELECT COUNT(*) FROM Libri"), QStringList{"300"});
    // A missing file counts as success, and the repair must not create one, as opening it with
    // SQLite would.
    EXPECT_TRUE(repairDatabase(dir.filePath("Video.sqlite"))) << "no file: nothing to repair";
    EXPECT_FALSE(QFile::exists(dir.filePath("Video.sqlite")));
}

TEST(ArchiveRepair, ADamagedFileIsSalvagedAndKept)
{
    QTemporaryDir dir;
    const QString path = makeBooks(dir);
    const QStringList root = exec(path, {}, "SELECT rootpage FROM sqlite_master WHERE name = 'ByAuthor'");
    ASSERT_EQ(root.size(), 1);
    const int page = root[0].toInt();
    {
        // Break the index's page: the table's rows stay readable.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so with 4096-byte pages root page 3 would start at byte
        // 8192.
        ASSERT_TRUE(f.seek(qint64(page - 1) * 4096));
        // The bytes overwrite the page's b-tree header. Leaving the block closes the file, so the
        // write is flushed before SQLite reads it.
        f.write(QByteArray(64, char(0x7f)));
    }
    // Proves that the damage is really seen; otherwise the repair below would be tested on a sound
    // file.
    ASSERT_NE(exec(path, {}, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_TRUE(repairDatabase(path));
    EXPECT_EQ(exec(path, {}, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(exec(path, {}, "SELECT COUNT(*) FROM Libri"), QStringList{"300"});
    EXPECT_TRUE(QFile::exists(path + ".damaged")) << "the damaged file is kept";
}

TEST(ArchiveRepair, AFileThatIsNoDatabaseIsLeftAsItIs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Dati.sqlite");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A page's length of text without the SQLite header, so it cannot be opened as a database.
        f.write(QByteArray(4096, 'x'));
    }
    EXPECT_FALSE(repairDatabase(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'x'));
}
