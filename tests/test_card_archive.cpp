// The user archive's file work and numbering, without the panel.
#include "kit.h"
#include "panel/card_archive.h"
#include <QDir>
#include <QFile>
#include <set>

namespace vt::test {
namespace {

using panel::CardArchive;

class CardArchiveTest : public VitaloraTest {
protected:
    QString folder() { return files_->dataFolder(); }
    QString path(const QString& name) { return QDir(folder()).filePath(name); }
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name)
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The folder's files, by name.
    std::set<QString> left()
    {
        const QStringList names = QDir(folder()).entryList(QDir::Files);
        return {names.begin(), names.end()};
    }
    CardArchive archive() { return {path("Dati.sqlite"), folder()}; }
    // Stands in for the database engine: an archive is a file that begins so.
    std::function<bool()> opensWhenArchive()
    {
        return [this] { return read("Dati.sqlite").startsWith("ARCHIVIO"); };
    }
};

TEST(CardArchiveNames, OnlyAPlainFileOfTheDataFolderIsAccepted)
{
    const QString archive = QStringLiteral("Dati.sqlite");
    for (const char* refused : {"", " ", "../fuori.db", "sub/copia.db", "sub\\copia.db", "C:copia.db", "c:\\copia.db",
                                "/tmp/copia.db", ".nascosto", "..", " copia.db", "copia.db ", "Dati.sqlite",
                                "dati.SQLITE", "Dati.sqlite.prima", "Dati.sqlite-journal", "co\npia.db"})
        EXPECT_FALSE(panel::isPlainFileName(QString::fromUtf8(refused), archive)) << refused;
    for (const char* accepted : {"copia.db", "copia", "Dati", "Dati.bak", "copia di riserva.db", "2024.05.01",
                                 "copia.", "più.db"})
        EXPECT_TRUE(panel::isPlainFileName(QString::fromUtf8(accepted), archive)) << accepted;
}

TEST(CardArchiveNumbers, ANewCardComesAfterTheHighestNumber)
{
    const struct {
        std::vector<Variant> existing;
        qint64 next;
    } cases[] = {
        {{}, 1},                  // the first card
        {{1}, 2},                 //
        {{1, 2, 3}, 4},           // in the order they are made
        {{3, 1, 2}, 4},           // whatever order the records come in
        {{1, 3}, 4},              // a deleted card's number is not given again
        {{2}, 3},                 // nor the first one's
        {{250}, 251},             //
        {{0}, 1},                 // numbers corrected on the grid to nothing
        {{-5, 0}, 1},             //
        {{1, "abc", 2}, 3},       // a text an earlier grid let through numbers nothing
        {{"abc"}, 1},             //
        {{1, "7"}, 8},            // a number stored as its digits is a number
        {{1, 2.5, Variant()}, 2}, // nor does a fraction or an empty number
    };
    for (const auto& c : cases) {
        QStringList shown;
        for (const Variant& v : c.existing)
            shown << v.toText();
        EXPECT_EQ(panel::nextCardNumber(c.existing), c.next) << shown.join(", ").toStdString();
    }
}

TEST_F(CardArchiveTest, ACopyPathLiesInTheDataFolder)
{
    EXPECT_EQ(archive().copyPath("copia.db"), path("copia.db"));
    EXPECT_TRUE(archive().copyPath("../copia.db").isEmpty());
    EXPECT_TRUE(archive().copyPath("Dati.sqlite").isEmpty());
}

TEST_F(CardArchiveTest, ASavedCopyRestoresTheArchive)
{
    write("Dati.sqlite", "ARCHIVIO uno");
    ASSERT_TRUE(archive().saveCopy(path("copia.db")));
    EXPECT_EQ(read("copia.db"), "ARCHIVIO uno");

    write("Dati.sqlite", "ARCHIVIO due");
    ASSERT_TRUE(archive().saveCopy(path("copia.db"))) << "an existing copy is replaced";
    EXPECT_EQ(read("copia.db"), "ARCHIVIO due");

    write("Dati.sqlite", "ARCHIVIO tre");
    EXPECT_EQ(archive().restore(path("copia.db"), opensWhenArchive()), CardArchive::Restore::Restored);
    EXPECT_EQ(read("Dati.sqlite"), "ARCHIVIO due");
    EXPECT_EQ(read("copia.db"), "ARCHIVIO due") << "the copy stays";
    EXPECT_EQ(left(), (std::set<QString>{"Dati.sqlite", "copia.db"})) << "nothing left over";
}

TEST_F(CardArchiveTest, ACopyThatIsNotAnArchiveLeavesTheArchiveInUse)
{
    write("Dati.sqlite", "ARCHIVIO in uso");
    write("foto.jpg", "JFIF");
    EXPECT_EQ(archive().restore(path("foto.jpg"), opensWhenArchive()), CardArchive::Restore::NotAnArchive);
    EXPECT_EQ(read("Dati.sqlite"), "ARCHIVIO in uso");
    EXPECT_EQ(read("foto.jpg"), "JFIF");
    EXPECT_EQ(left(), (std::set<QString>{"Dati.sqlite", "foto.jpg"}));

    EXPECT_EQ(archive().restore(path("manca.db"), opensWhenArchive()), CardArchive::Restore::Missing);
    EXPECT_EQ(read("Dati.sqlite"), "ARCHIVIO in uso");
}

TEST_F(CardArchiveTest, AFailedCopyLosesNothing)
{
    write("Dati.sqlite", "ARCHIVIO nuovo");
    write("copia.db", "ARCHIVIO vecchio");
    files_->failCopies = true;
    EXPECT_FALSE(archive().saveCopy(path("copia.db")));
    EXPECT_EQ(read("copia.db"), "ARCHIVIO vecchio") << "the earlier copy is kept";

    EXPECT_EQ(archive().restore(path("copia.db"), opensWhenArchive()), CardArchive::Restore::NotAnArchive);
    EXPECT_EQ(read("Dati.sqlite"), "ARCHIVIO nuovo");
    EXPECT_EQ(left(), (std::set<QString>{"Dati.sqlite", "copia.db"}));
}

} // namespace
} // namespace vt::test
