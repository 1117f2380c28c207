// The ways out of the archive window besides its commands: the close box,
// Alt+F4, an unload from another window and the program's end taken from
// another window ask for the card (its typed text and a chosen picture) and
// for the data grid as the commands ask, then save, give up or keep the
// window; the commands themselves still ask once.
#include "app/openers.h"
#include "archive/form11.h"
#include "kit.h"
#include "platform/real_services.h"
#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QItemSelectionModel>
#include <QTableWidget>

using namespace vt;
using namespace vt::test;
using vt::archive::Form11;

namespace {

const QString CardQuestion = "Vuoi salvare le modifiche apportate alla scheda?";
const QString GridQuestion = "Vuoi salvare le modifiche apportate alla griglia?";
const QString Refused = "Il campo \"Anno di pubblicazione\" accetta solo numeri: la scheda non è stata salvata.";
// The book archive's first card, as a new file holds it.
const QString Title = "La Calzatura", Subtitle = "Nozioni base";

// Runs statements on the book archive's file through a connection of its
// own; the rows of the query, their columns joined with " | ".
QStringList onBooksFile(const QStringList& statements, const QString& query = {})
{
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "vt-ways-out");
        db.setDatabaseName(data::databasePath("Libri"));
        EXPECT_TRUE(db.open());
        for (const QString& s : statements)
            EXPECT_TRUE(QSqlQuery(db).exec(s)) << qPrintable(s);
        if (!query.isEmpty()) {
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(query)) << qPrintable(query);
            while (q.next()) {
                QStringList columns;
                for (int i = 0; i < q.record().count(); ++i)
                    columns << q.value(i).toString();
                rows << columns.join(" | ");
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("vt-ways-out");
    return rows;
}

// Each book as the file holds it: title and subtitle.
QStringList storedBooks() { return onBooksFile({}, "SELECT Titolo, Sottotitolo FROM Testi ORDER BY rowid"); }

// From here on the file takes no change, as a file that cannot be written.
void fileRefusesWrites()
{
    onBooksFile({"CREATE TRIGGER NoChange BEFORE UPDATE ON Testi BEGIN SELECT RAISE(ABORT, 'sola lettura'); END"});
}

class ArchiveWaysOutTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        prepare();
    }
    void prepare()
    {
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    // A world of its own for each case: one may end the program.
    void freshWorld()
    {
        endWorld();
        startWorld();
        prepare();
    }
    Form11& a() { return Forms::instance<Form11>(); }
    void openBooks()
    {
        act(app::OpenBookArchive);
        ASSERT_EQ(text("Form11.Text1"), Title);
    }
    // The title changed by hand; `refused` also puts letters in the year, which no save takes.
    void editCard(bool refused)
    {
        typeInto("Form11.Text1", " nuova");
        if (!refused)
            return;
        click("Form11.Text3");
        for (int i = text("Form11.Text3").size(); i > 0; --i)
            key("Form11.Text3", Key::Back);
        type("Form11.Text3", "abc");
    }
    // The data grid window, then the first book's subtitle typed over in its cell, as a hand does.
    void editGrid(const QString& header = "Sottotitolo", const QString& typed = "Corretto")
    {
        editCell(header, typed);
        ASSERT_EQ(a().DataGrid1->cell(0, column(header)), typed);
        ASSERT_FALSE(a().DataGrid1->pendingEdits().empty());
    }
    int column(const QString& header)
    {
        auto* table = ctl("Form11.DataGrid1")->findChild<QTableWidget*>();
        for (int c = 0; table && c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text() == header)
                return c;
        return -1;
    }
    void editCell(const QString& header, const QString& typed)
    {
        pick("Form11.mnuSeleziona");
        auto* table = ctl("Form11.DataGrid1")->findChild<QTableWidget*>();
        ASSERT_TRUE(table);
        int col = -1;
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text() == header)
                col = c;
        ASSERT_GE(col, 0);
        const QRect cell = table->visualItemRect(table->item(0, col));
        const QPoint at = table->viewport()->mapTo(ctl("Form11.DataGrid1"), cell.center());
        clickAt("Form11.DataGrid1", at.x() * 15, at.y() * 15);
        type("Form11.DataGrid1", typed);
        key("Form11.DataGrid1", Key::Return);
    }
    QStringList boxTexts()
    {
        QStringList out;
        for (const auto& b : boxes())
            out << b.text;
        return out;
    }
    // The ways out; `before` answers the boxes a way asks before the archive's own.
    struct Way {
        const char* name;
        std::function<void()> take;
        bool endsProgram = false;
        std::function<void()> before = [] {};
        bool opensPage = false; // the way's command goes on to the site's page
    };
    std::vector<Way> ways()
    {
        return {
            {"the close box", [&] { closeBox("Form11"); }},
            {"Alt+F4", [&] { altF4("Form11"); }},
            // The contents window opened over the archive, then its Esci.
            {"Esci of the contents window", [&] {
                 click("Form11.Image17");
                 ASSERT_TRUE(visible("Form5")) << "the contents window";
                 pick("Form5.mnuEsci");
             }, true},
        };
    }
    // Whether the way took the window away (or the program with it).
    bool gone(const Way& w) { return w.endsProgram ? ended() : !loaded("Form11"); }
};

TEST_F(ArchiveWaysOutTest, TheCardIsAskedForAtEveryWayOut)
{
    enum Reply { Save, Drop, SaveRefused, Keep };
    struct Case {
        Reply reply;
        bool goes;
        QString title; // as the file holds it afterwards
    };
    const Case cases[] = {
        {Save, true, Title + " nuova"},
        {Drop, true, Title},
        {SaveRefused, false, Title},
        {Keep, false, Title},
    };
    std::vector<Way> all = ways();
    // The site's page unloads every section window, the archive among them.
    all.push_back({"the site's page", [&] { act(app::ShowWebSite); }, false,
                   // "Vuoi lanciare il sito dell'opera su Internet?": No opens the local page.
                   [&] { answer(No); }, true});
    for (const Way& w : all)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ", reply " + std::to_string(c.reply));
            freshWorld();
            openBooks();
            editCard(c.reply == SaveRefused);
            const qsizetype before = boxes().size();
            w.before();
            switch (c.reply) {
            case Save: answer(Yes); break;
            case Drop: answer(No); break;
            case SaveRefused:
                answer(Yes);
                answer(OK);
                break;
            case Keep: answer(Cancel); break;
            }
            w.take();
            QStringList asked = boxTexts().mid(before);
            asked.removeIf([](const QString& t) { return t != CardQuestion && t != Refused; });
            const QStringList expected =
                c.reply == SaveRefused ? QStringList{CardQuestion, Refused} : QStringList{CardQuestion};
            EXPECT_EQ(asked.join('\n').toStdString(), expected.join('\n').toStdString()) << "asked once";
            const auto question =
                std::find_if(boxes().begin(), boxes().end(), [](const auto& b) { return b.text == CardQuestion; });
            ASSERT_NE(question, boxes().end());
            EXPECT_EQ(question->code, 35);
            EXPECT_EQ(question->title, "Archivio");
            EXPECT_EQ(gone(w), c.goes);
            // A kept archive stops the command there: no page opens over it.
            EXPECT_EQ(browser_->navigated.size(), w.opensPage && c.goes ? 1u : 0u);
            if (!c.goes) {
                ASSERT_TRUE(loaded("Form11"));
                EXPECT_TRUE(win("Form11").visible());
                EXPECT_EQ(text("Form11.Text1"), Title + " nuova") << "the edit stays to be mended or saved";
                if (c.reply == SaveRefused) {
                    EXPECT_EQ(text("Form11.Text3"), "abc");
                    EXPECT_EQ(focused("Form11"), "Form11.Text3");
                }
            }
            EXPECT_EQ(storedBooks().join('\n').toStdString(), (c.title + " | " + Subtitle).toStdString());
        }
}

TEST_F(ArchiveWaysOutTest, TheDataGridIsAskedForAtEveryWayOut)
{
    enum Reply { Save, Drop, SaveRefused };
    struct Case {
        Reply reply;
        bool goes;
        QString subtitle;
    };
    const Case cases[] = {{Save, true, "Corretto"}, {Drop, true, Subtitle}, {SaveRefused, false, Subtitle}};
    std::vector<Way> all = ways();
    // A command's leaving: a kept grid stops it as a kept card does.
    all.push_back({"Chiudi", [&] { pick("Form11.mnuChiudi"); }});
    for (const Way& w : all)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(w.name) + ", reply " + std::to_string(c.reply));
            freshWorld();
            openBooks();
            editGrid();
            if (c.reply == SaveRefused)
                fileRefusesWrites();
            const qsizetype before = boxes().size();
            w.before();
            answer(c.reply == Drop ? No : Yes);
            if (c.reply == SaveRefused)
                answer(OK); // the file's refusal
            w.take();
            const QStringList asked = boxTexts().mid(before);
            ASSERT_FALSE(asked.isEmpty());
            // Asked on a way another window began, the question names the archive's grid.
            const QString grid = QString(w.name) == "Esci of the contents window"
                                     ? GridQuestion + "\r\n\r\n(Griglia della finestra Archivio Libri)"
                                     : GridQuestion;
            EXPECT_EQ(asked.count(grid), 1);
            EXPECT_FALSE(asked.contains(CardQuestion)) << "the card holds nothing unsaved";
            const auto question =
                std::find_if(boxes().begin(), boxes().end(), [&](const auto& b) { return b.text == grid; });
            ASSERT_NE(question, boxes().end());
            EXPECT_EQ(question->code, 36);
            EXPECT_EQ(question->title, "Griglia Archivio");
            EXPECT_EQ(gone(w), c.goes);
            if (!c.goes) {
                ASSERT_TRUE(loaded("Form11"));
                EXPECT_EQ(lastBox().title, "Errore");
                EXPECT_TRUE(a().DataGrid1->visible());
                EXPECT_TRUE(a().DataGrid1->dirty()) << "the correction waits, to be saved later";
                EXPECT_FALSE(a().DataGrid1->pendingEdits().empty());
                EXPECT_FALSE(loaded("Form2")) << "the leaving command opened nothing";
            }
            EXPECT_EQ(storedBooks().join('\n').toStdString(), (Title + " | " + c.subtitle).toStdString());
        }
}

// A picture chosen for the card and not yet stored is the card's unsaved
// input: the close box asks for it with the card.
TEST_F(ArchiveWaysOutTest, AChosenPictureIsAskedForWithTheCard)
{
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Sì" : "No");
        freshWorld();
        openBooks();
        QImage img(6, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
        files_->addProgramFile("copertina.png", png);
        fileDialogs_->script.push_back(QDir(files_->programFolder()).filePath("copertina.png"));
        clickAt("Form11.Label53", 300, 200); // "Apri" on the picture tools
        ASSERT_TRUE(a().picturePending());
        answer(save ? Yes : No);
        closeBox("Form11");
        EXPECT_EQ(boxTexts(), QStringList{CardQuestion});
        EXPECT_FALSE(loaded("Form11"));
        const QStringList size = onBooksFile({}, "SELECT length(Immagine) FROM Testi");
        EXPECT_EQ(size, QStringList{save ? QString::number(png.size()) : QString()});
    }
}

// The window's own leaving commands ask for the card and for the grid once
// each, in their order; the unload that follows asks nothing more.
TEST_F(ArchiveWaysOutTest, TheCommandsStillAskOnceForEach)
{
    struct Case {
        const char* command;
        std::function<void()> run;
        QStringList asked;
        const char* opened; // the window the command goes to ("" for the program's end)
    };
    const Case cases[] = {
        {"Chiudi", [&] { pick("Form11.mnuChiudi"); }, {CardQuestion, GridQuestion}, "Form2"},
        {"Inizio", [&] { pick("Form11.mnuInizio"); }, {CardQuestion, GridQuestion}, "Form2"},
        {"Agenda", [&] { pick("Form11.mnuAgenda"); }, {CardQuestion, GridQuestion}, "Form11"},
        {"Esci", [&] { pick("Form11.mnuEsci"); }, {CardQuestion, GridQuestion}, ""},
        // Nuovo asks for the grid first; the card before the window comes back from its design.
        {"Nuovo", [&] { click("Form11.Image18"); }, {GridQuestion, CardQuestion}, "Form11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        freshWorld();
        openBooks();
        editGrid();
        editCard(false);
        const qsizetype before = boxes().size();
        answer(Yes);
        answer(Yes);
        c.run();
        EXPECT_EQ(boxTexts().mid(before).join('\n').toStdString(), c.asked.join('\n').toStdString());
        if (*c.opened)
            EXPECT_TRUE(loaded(c.opened));
        else
            EXPECT_TRUE(ended());
        EXPECT_EQ(storedBooks().join('\n').toStdString(), (Title + " nuova | Corretto").toStdString());
    }
}

// The small-screen edition's switch ends this edition a few seconds after
// the user agreed; the card is asked for then, and a kept card is asked
// for once, not at every tick after.
TEST_F(ArchiveWaysOutTest, TheEditionSwitchsEndAsksOnce)
{
    setScreen(12000, 9000); // a small screen: the maximised window fits
    S().WindowedMode = false;
    openBooks();
    editCard(false);
    programs_->available.insert("Trellin16.exe");
    answer(Yes); // the small-screen edition, offered when the user restores the window
    userState("Form11", 0);
    advance(20);
    answer(Cancel);
    advance(4000 + 1000 + 500);
    EXPECT_EQ(boxTexts().count(CardQuestion), 1);
    EXPECT_FALSE(ended());
    advance(5000);
    EXPECT_EQ(boxTexts().count(CardQuestion), 1) << "asked once";
    EXPECT_FALSE(ended());
    ASSERT_TRUE(loaded("Form11"));
    EXPECT_EQ(text("Form11.Text1"), Title + " nuova");
    EXPECT_EQ(storedBooks().join('\n').toStdString(), (Title + " | " + Subtitle).toStdString());
}

} // namespace

// A number field of the grid takes numbers as the card's box does: a text is
// refused with the field's name and nothing waits to be saved.
TEST_F(ArchiveWaysOutTest, TheGridsNumberFieldsTakeOnlyNumbers)
{
    openBooks();
    // The box takes the focus while it is open, as a real one does; the window manager gives
    // its window the focus back a moment after it has closed.
    dialogs_->unscripted = [](const Box&) {
        QPointer<QWidget> under = QApplication::activeWindow();
        {
            QWidget box;
            box.show();
            box.activateWindow();
            QCoreApplication::processEvents();
        }
        QMetaObject::invokeMethod(
            qApp, [under] { if (under) under->activateWindow(); }, Qt::QueuedConnection);
        return ScriptedDialogs::Reply{OK};
    };
    editCell("Anno di pubblicazione", "abc");
    dialogs_->unscripted = {};
    EXPECT_EQ(lastBox().text,
              "Il campo \"Anno di pubblicazione\" accetta solo numeri: la modifica non è stata salvata.");
    EXPECT_NE(a().DataGrid1->cell(0, column("Anno di pubblicazione")), "abc");
    EXPECT_TRUE(a().DataGrid1->pendingEdits().empty()) << "nothing of it taken";
    // The refused cell stays open with what was typed and the focus in it, for the hand to put it right.
    EXPECT_EQ(focused(), "Form11.DataGrid1");
    auto* table = ctl("Form11.DataGrid1")->findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->currentRow(), 0);
    EXPECT_EQ(table->currentColumn(), column("Anno di pubblicazione"));
    auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), "abc");
    for (int i = 0; i < 3; ++i)
        key("Form11.DataGrid1", Key::Back);
    type("Form11.DataGrid1", "1998");
    key("Form11.DataGrid1", Key::Return);
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(a().DataGrid1->cell(0, column("Anno di pubblicazione")), "1998");
    EXPECT_TRUE(a().DataGrid1->dirty());
}

// A value the grid refused and holds in its cell, a click on a heading
// after it, stops the close box, Alt+F4 and the panel's Esci: each says why
// over the archive, which comes in front with the cell in its editor, and
// the program goes on; put right, the value is asked for and stored.
TEST_F(ArchiveWaysOutTest, AHeldCellStopsTheWaysOutAndSaysWhy)
{
    act(app::OpenMainWindow);
    key("Form2.Text1", Key::Return);
    click("Form2.Image15"); // the book archive, the panel behind it
    ASSERT_EQ(text("Form11.Text1"), Title);
    ASSERT_TRUE(loaded("Form2"));
    const QStringList before = onBooksFile({}, "SELECT Anno FROM Testi ORDER BY rowid");
    answer(OK);
    editCell("Anno di pubblicazione", "abc");
    ASSERT_EQ(lastBox().text,
              "Il campo \"Anno di pubblicazione\" accetta solo numeri: la modifica non è stata salvata.");
    // A click on the title's heading selects that column; the year's cell stays open.
    auto* table = ctl("Form11.DataGrid1")->findChild<QTableWidget*>();
    ASSERT_TRUE(table);
    QHeaderView* heading = table->horizontalHeader();
    const int titles = column("Titolo");
    const QPoint at = heading->viewport()->mapTo(
        ctl("Form11.DataGrid1"),
        QPoint(heading->sectionViewportPosition(titles) + heading->sectionSize(titles) / 2, heading->height() / 2));
    clickAt("Form11.DataGrid1", at.x() * 15, at.y() * 15);
    EXPECT_TRUE(table->selectionModel()->isColumnSelected(titles));

    const QString held = "La cella \"Anno di pubblicazione\" contiene un valore che il campo non accetta: correggilo, "
                         "oppure premi Esc per rinunciare alla modifica, poi riprova.";
    const struct {
        const char* name;
        std::function<void()> take;
    } ways[] = {
        {"the close box", [&] { closeBox("Form11"); }},
        {"Alt+F4", [&] { altF4("Form11"); }},
        {"the panel's Esci", [&] { pick("Form2.mnuExit"); }},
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
        EXPECT_EQ(boxTexts().join('\n').toStdString(), held.toStdString());
        EXPECT_EQ(lastBox().code, 48);
        EXPECT_EQ(lastBox().title, "Errore");
        EXPECT_FALSE(ended());
        ASSERT_TRUE(loaded("Form11"));
        EXPECT_EQ(owner, win("Form11").window()) << "the box stands over the archive";
        EXPECT_EQ(QApplication::activeWindow(), win("Form11").window()) << "the archive in front";
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(open, nullptr) << "the cell's editor has the keys, not " << qPrintable(focused());
        EXPECT_TRUE(table->isAncestorOf(open));
        EXPECT_EQ(open->text(), "abc");
        EXPECT_EQ(open->cursorPosition(), 3);
        EXPECT_TRUE(a().DataGrid1->pendingEdits().empty());
        EXPECT_EQ(onBooksFile({}, "SELECT Anno FROM Testi ORDER BY rowid"), before);
    }
    // Put right, the year is a correction the close box asks for, and Yes stores it.
    for (int i = 0; i < 3; ++i)
        key("Form11.DataGrid1", Key::Back);
    type("Form11.DataGrid1", "1998");
    key("Form11.DataGrid1", Key::Return);
    dialogs_->shown.clear();
    answer(Yes);
    closeBox("Form11");
    EXPECT_EQ(boxTexts().join('\n').toStdString(), GridQuestion.toStdString());
    EXPECT_FALSE(loaded("Form11"));
    EXPECT_EQ(onBooksFile({}, "SELECT Anno FROM Testi ORDER BY rowid"), QStringList{"1998"});
}
