// A card's picture belongs to its card: it follows the card through a new
// number given in either correction grid, through the deletion of a card in
// the panel and in the soul empowerment's table, and through a copy of the
// archive saved and loaded again; a card without one shows none; pictures kept
// beside the archive by card number are taken into their cards at the start.
#include "aim.h"
#include "grid_hand.h"
#include "kit.h"
#include "app/openers.h"
#include "panel/form2.h"
#include "platform/data.h"
#include "platform/sql.h"
#include "platform/values.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTableWidget>
#include <map>
#include <vector>

using namespace vt;
using namespace vt::test;
using vt::panel::Form2;

namespace {

const QColor Red(255, 0, 0), Blue(0, 0, 255), Green(0, 160, 0);

// A tiny picture of one colour: the bytes of its bmp file.
QByteArray picture(const QColor& colour)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return bytes;
}

class CardPictureTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
    }
    QString dataFile(const QString& name) { return QDir(files().dataFolder()).filePath(name); }
    // The program ends and starts again on the data folder as it left it.
    void newRun()
    {
        std::map<QString, QByteArray> kept;
        for (const QString& name : QDir(files().dataFolder()).entryList(QDir::Files)) {
            QFile f(dataFile(name));
            if (f.open(QIODevice::ReadOnly))
                kept[name] = f.readAll();
        }
        TearDown();
        SetUp();
        for (const auto& [name, bytes] : kept)
            writeFile(name, bytes);
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile f(dataFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Cards stored before the run: number, first name and picture (none when empty).
    void storeCards(std::initializer_list<std::tuple<int, QString, QByteArray>> cards)
    {
        data::RecordSource rs;
        rs.setRecordSource("Utente");
        rs.refresh();
        for (const auto& [n, name, bytes] : cards) {
            QVariantMap values{{"Numero", n}, {"Nome utente", name}, {"Cognome", "?"}};
            if (!bytes.isEmpty())
                values.insert("Immagine", bytes);
            rs.addNew(values);
        }
    }
    Form2& panel()
    {
        act(app::OpenMainWindow);
        return Forms::instance<Form2>();
    }
    // The card the program's tables show, chosen by hand by its number.
    void goTo(int number)
    {
        answerInput(QString::number(number));
        pick("Form2.mnuScheda");
        ASSERT_EQ(S().CardNumber.toText(), QString::number(number));
    }
    // The colour the user sees in the middle of the user's picture.
    QColor seen()
    {
        Form2& p = Forms::instance<Form2>();
        EXPECT_TRUE(visible("Form2.Image13"));
        const QImage all = p.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return all.pixelColor(visiblePart(*p.Image13).center());
    }
    void expectNoCardPicture(const char* card)
    {
        const QColor c = seen();
        EXPECT_NE(c, Red) << card;
        EXPECT_NE(c, Blue) << card;
        EXPECT_NE(c, Green) << card;
    }
};

} // namespace

TEST_F(CardPictureTest, ThePictureFollowsItsCardThroughNewNumbersInEitherGrid)
{
    const std::pair<const char*, std::function<void(int, const QString&)>> grids[] = {
        {"the panel's F11 grid",
         [this](int row, const QString& number) {
             if (row == 0) {
                 panel();
                 pick("Form2.MnuCorreggi");
             }
             editCell("Form2.CardDataGrid", row, column("Form2.CardDataGrid", "Numero"), number);
             if (row == 1) {
                 answer(Yes);
                 pick("Form2.MnuCorreggi"); // the grid put away through its New, which keeps the card
             }
         }},
        {"the soul empowerment's F11 grid",
         [this](int row, const QString& number) {
             if (row == 0) {
                 act([] { app::OpenSoulEmpowerment(); });
                 pick("Form10.mnuTabella");
                 advance(400);
                 ASSERT_TRUE(shortcut("Form10", "F11"));
             }
             editCell("Form10.DataGrid", row, column("Form10.DataGrid", "Numero"), number);
             if (row == 1) {
                 answer(Yes);
                 ASSERT_TRUE(shortcut("Form10", "Ctrl+N"));
             }
         }},
    };
    for (const auto& [grid, renumber] : grids) {
        SCOPED_TRACE(grid);
        TearDown();
        SetUp();
        storeCards({{1, "Anna", picture(Red)}, {2, "Bruno", picture(Blue)}});
        ASSERT_TRUE(app::takeRunsCard(Variant(1))); // the run is Anna's
        // Anna's card becomes number 3, Bruno's number 1.
        renumber(0, "3");
        renumber(1, "1");
        EXPECT_EQ(S().CardNumber.toText(), "3") << "the run's card stays Anna's";
        EXPECT_EQ(S().UserName, "Anna");

        newRun();
        panel();
        goTo(1);
        EXPECT_EQ(S().UserName, "Bruno");
        EXPECT_EQ(seen(), Blue);
        goTo(3);
        EXPECT_EQ(S().UserName, "Anna");
        EXPECT_EQ(seen(), Red);

        // A card made next is number 4 and has no picture of anyone's.
        act([] { form<Form2>().unload(); });
        panel();
        typeInto("Form2.Text1", "Carla");
        key("Form2.Text1", Key::Return);
        EXPECT_EQ(text("Form2.Text3"), "4");
        expectNoCardPicture("the new card");
    }
}

TEST_F(CardPictureTest, ADeletedCardTakesItsPictureAlongAndACardWithoutOneShowsNone)
{
    storeCards({{1, "Anna", picture(Red)}, {2, "Bruno", {}}, {3, "Carla", picture(Blue)}});
    panel();
    goTo(1);
    EXPECT_EQ(seen(), Red);
    goTo(2);
    expectNoCardPicture("Bruno's card, right after Anna's");
    goTo(1);
    answer(Yes);
    pick("Form2.mnuSeleziona");
    EXPECT_EQ(lastBox().text, "Vuoi eliminare la scheda n° 1 dall'archivio?");
    EXPECT_EQ(text("Form2.Text3"), "Text3") << "the run holds no card until one is taken";
    expectNoCardPicture("no card, right after the deletion");
    goTo(3);
    EXPECT_EQ(seen(), Blue);

    // The soul empowerment's deletion numbers the cards left anew: Carla's becomes 1.
    goTo(2);
    act([] { app::OpenSoulEmpowerment(); });
    pick("Form10.mnuTabella");
    advance(400);
    answer(Yes);
    pick("Form10.mnuElimina");
    act(app::OpenMainWindow);
    goTo(1);
    EXPECT_EQ(S().UserName, "Carla");
    EXPECT_EQ(seen(), Blue);
}

// The grids cover the user's picture (2520, 2040, 4880 x 5830: down to 7870
// twips) when they come up over a card found by the search: the correction
// grid alone reaches 7865 (Top 525, Height 7340), below the card grid 7860
// (Top 5520, Height 2340). Nothing of the picture, its lowest edge included,
// shows.
TEST_F(CardPictureTest, TheGridsHideThePictureBeneathThemWhole)
{
    for (const std::vector<const char*>& keys : {std::vector{"F11"}, std::vector{"F12", "F11"}}) {
        SCOPED_TRACE(keys.size() == 1 ? "the correction grid" : "both grids");
        TearDown();
        SetUp();
        storeCards({{1, "Anna", picture(Red)}});
        panel();
        goTo(1);
        ASSERT_EQ(seen(), Red);
        for (const char* k : keys)
            ASSERT_TRUE(shortcut("Form2", k));
        // The search puts the grids away and asks in the name box, where the hand types.
        pick("Form2.mnuCerca");
        ASSERT_FALSE(visible("Form2.CardDataGrid") || visible("Form2.CardGrid"));
        ASSERT_EQ(focused().toStdString(), "Form2.Text1");
        typeAtFocus("Anna");
        pressAtFocus(Qt::Key_Return);
        ASSERT_EQ(S().CardNumber, "1");
        EXPECT_EQ(seen(), Red) << "the card found shows its picture";
        for (const char* k : keys)
            ASSERT_TRUE(shortcut("Form2", k));
        ASSERT_TRUE(visible("Form2.CardDataGrid"));
        ASSERT_EQ(visible("Form2.CardGrid"), keys.size() == 2);
        Form2& p = Forms::instance<Form2>();
        const QImage all = p.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int red = 0, lowest = -1;
        for (int y = 0; y < all.height(); ++y)
            for (int x = 0; x < all.width(); ++x)
                if (all.pixelColor(x, y) == Red) {
                    ++red;
                    lowest = y;
                }
        EXPECT_EQ(red, 0) << "red down to pixel row " << lowest;
        // Once the grids go, the picture shows again.
        ASSERT_TRUE(shortcut("Form2", "F11"));
        EXPECT_EQ(seen(), Red);
    }
}

TEST_F(CardPictureTest, ACopyOfTheArchiveCarriesThePicturesBack)
{
    storeCards({{1, "Anna", picture(Red)}, {2, "Bruno", picture(Blue)}});
    panel();
    pick("Form2.mnuSavear");
    answerInput("copia.db");
    click("Form2.Command2");
    goTo(1);
    answer(Yes);
    pick("Form2.mnuSeleziona");

    pick("Form2.mnuCarica");
    answerInput("copia.db");
    click("Form2.Command1");
    goTo(1);
    EXPECT_EQ(S().UserName, "Anna");
    EXPECT_EQ(seen(), Red);
    goTo(2);
    EXPECT_EQ(seen(), Blue);
}

// A copy saved before the cards kept their pictures loads with its cards,
// and its cards take pictures from then on.
TEST_F(CardPictureTest, AnOlderCopyOfTheArchiveLoadsAndTakesPictures)
{
    {
        auto db = openSqlDatabase("vecchia", dataFile("vecchia.db"));
        ASSERT_TRUE(db->isOpen());
        auto q = db->query();
        QStringList columns;
        for (const QString& c : data::userCardColumns())
            columns << '"' + c + "\" " + (c == "Numero" ? "INTEGER" : "TEXT");
        ASSERT_TRUE(q->exec("CREATE TABLE \"Utente\" (" + columns.join(", ") + ", \"Settaggio\" TEXT)"));
        ASSERT_TRUE(q->exec("INSERT INTO \"Utente\" (\"Numero\", \"Nome utente\", \"Cognome\") VALUES (1, 'Ugo', 'Neri')"));
    }
    storeCards({{1, "Anna", picture(Red)}});
    panel();
    pick("Form2.mnuCarica");
    answerInput("vecchia.db");
    click("Form2.Command1");
    goTo(1);
    EXPECT_EQ(S().UserName, "Ugo");
    expectNoCardPicture("Ugo's card");

    const QString photo = dataFile("ritratto.bmp");
    writeFile("ritratto.bmp", picture(Green));
    pick("Form2.mnuApri");
    answerInput(photo);
    click("Form2.Command6");
    answer(OK);
    pick("Form2.mnuSalva");
    EXPECT_EQ(lastBox().text, "La scheda è stata salvata nell'archivio dati.");
    newRun();
    panel();
    goTo(1);
    EXPECT_EQ(seen(), Green);
}

// Pictures kept beside the archive as "Foto" and the card's number go into
// their cards at the start; one whose card is gone is kept, and stays no
// card's when a card of its number comes later.
TEST_F(CardPictureTest, PicturesKeptByCardNumberAreTakenIntoTheirCards)
{
    storeCards({{1, "Anna", {}}, {2, "Bruno", {}}});
    writeFile("Foto1.bmp", picture(Red));
    writeFile("Foto2.bmp", picture(Blue));
    writeFile("Foto7.bmp", picture(Green));
    panel();
    goTo(1);
    EXPECT_EQ(seen(), Red);
    goTo(2);
    EXPECT_EQ(seen(), Blue);

    newRun();
    storeCards({{7, "Gino", {}}});
    panel();
    goTo(2);
    EXPECT_EQ(seen(), Blue) << "taken once, kept in the card";
    goTo(7);
    expectNoCardPicture("Gino's card");
    int kept = 0;
    for (const QString& name : QDir(files().dataFolder()).entryList(QDir::Files)) {
        QFile f(dataFile(name));
        kept += f.open(QIODevice::ReadOnly) && f.readAll() == picture(Green);
    }
    EXPECT_EQ(kept, 1) << "the picture of no card is not lost";
}
