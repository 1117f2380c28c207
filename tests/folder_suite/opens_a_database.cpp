// A suite kept in a folder of its own, built as the folder of
// VITALORA_EXTRA_TESTS is: it opens a database with Qt SQL, as project tests
// do, and reads it back through the program's own data component.
#include "kit.h"
#include "platform/data.h"
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace vt;
using namespace vt::test;

TEST_F(VitaloraTest, AFolderSuiteOpensADatabaseAndTheProgramReadsIt)
{
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        cards.addNew({{"Numero", 7}, {"Nome utente", "Anna"}});
        cards.close();
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("folder_suite"));
        db.setDatabaseName(data::databasePath("Dati"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Utente SET Cognome = 'Neri' WHERE Numero = 7")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("folder_suite"));
    data::RecordSource cards;
    cards.setRecordSource("Utente");
    cards.refresh();
    ASSERT_EQ(cards.recordCount(), 1);
    EXPECT_EQ(cards.field("Cognome"), "Neri");
}
