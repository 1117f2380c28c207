// The archive window made another archive while it shows one: by the
// control panel's icons and menu, a section window's icon, the tour and the
// window's own Archivio items, with the card, the data grid or a grid view
// on the screen. Afterwards the window shows the new archive alone (its
// title, its card, no grid of the old one and no tick of a grid not shown),
// a grid shown again shows the new archive's records, and what the user
// corrects next is stored in the new archive's file and nowhere else.
// What the old archive still held is asked for first.
#include "app/form1.h"
#include "app/openers.h"
#include "grid_hand.h"
#include "kit.h"
#include "platform/data.h"
#include "tour/mdiform1.h"
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

using namespace vt;
using namespace vt::test;

namespace {

const QString GridQuestion = "Vuoi salvare le modifiche apportate alla griglia?";
const QString CardQuestion = "Vuoi salvare le modifiche apportate alla scheda?";

// An archive as the window shows it once its opener has run, and the file it keeps.
struct Archive {
    const char *title, *kind, *firstLabel, *file;
    const char* first; // Text1 of the first card on a new file; the agenda's is a sample name
};
const Archive Agenda{"Agenda", "Scheda", "Nome:", "Dischi", nullptr};
const Archive Books{"Archivio Libri", "Testo", "Titolo:", "Libri", "La Calzatura"};
const Archive Discs{"Archivio Dischi", "Disco", "Titolo:", "Dischi", "Tranquillità"};
const Archive Videos{"Archivio Video", "Video", "Titolo:", "Video", "Vitalora"};

// The file of every field of the data folder's databases that holds the text, one a field.
QStringList holders(const QString& marker)
{
    QStringList out;
    const QDir folder = QFileInfo(data::databasePath("Libri")).dir();
    for (const QFileInfo& f : folder.entryInfoList({"*.sqlite"}, QDir::Files)) {
        const QString file = f.completeBaseName();
        data::RecordSource tables(file);
        tables.setRecordSource("SELECT name FROM sqlite_master WHERE type = 'table'");
        tables.refresh();
        for (tables.moveFirst(); !tables.eof(); tables.moveNext()) {
            data::RecordSource rows(file);
            rows.setRecordSource("SELECT * FROM \"" + tables.field("name").toText() + "\"");
            rows.refresh();
            for (rows.moveFirst(); !rows.eof(); rows.moveNext())
                for (const QString& c : rows.columns())
                    if (rows.field(c).toText().contains(marker))
                        out << file;
        }
    }
    return out;
}

class ArchiveSwitchTest : public GridHandTest {
protected:
    void SetUp() override
    {
        GridHandTest::SetUp();
        prepare();
    }
    void prepare()
    {
        S().LineBreak = "\r\n";
        S().WindowedMode = true;
    }
    void freshWorld()
    {
        endWorld();
        startWorld();
        prepare();
    }
    data::DataGrid* grid() { return as<data::DataGrid>("Form11.DataGrid1"); }
    // The control panel, its heading up so that its archive icons show.
    void openPanel()
    {
        act(app::OpenMainWindow);
        key("Form2.Text1", Key::Return);
    }
    // The tour at the address book of its archive chapter.
    void tourAtTheAgenda()
    {
        setScreen(19200, 15360);
        showForm<app::Form1>();
        advance(100);
        act([] { form<tour::MDIForm1>().Timer3->setEnabled(true); });
        advance(1500);
        click("MDIForm1.Command61");
        click("MDIForm1.Label16");
        advance(1500);
        for (int n : {45, 46, 47})
            tourStep(n);
    }
    void tourStep(int n)
    {
        click(QString("MDIForm1.Command%1").arg(n));
        advance(1500);
    }
    int column(const QString& header)
    {
        auto* table = grid()->findChild<QTableWidget*>();
        for (int c = 0; table && c < table->columnCount(); ++c)
            if (table->horizontalHeaderItem(c)->text() == header)
                return c;
        return -1;
    }
    void expectShows(const Archive& to, const Archive& from)
    {
        EXPECT_EQ(caption("Form11.Label20"), to.title);
        EXPECT_EQ(caption("Form11.Label22"), to.kind);
        EXPECT_EQ(caption("Form11.Label1"), to.firstLabel);
        if (to.first)
            EXPECT_EQ(text("Form11.Text1"), QString::fromUtf8(to.first));
        else
            EXPECT_NE(text("Form11.Text1"), QString::fromUtf8(from.first));
        EXPECT_EQ(text("Form11.Text9"), "1");
        EXPECT_EQ(text("Form11.Text11"), "01/01/2024");
    }
    // No grid on the screen, and no item or label that tells of one.
    void expectNoGrid()
    {
        for (const char* c : {"Form11.DataGrid1", "Form11.Picture3", "Form11.Label24", "Form11.Image49",
                              "Form11.Image45"})
            EXPECT_FALSE(visible(c)) << c;
        for (const char* m : {"Form11.mnuGri", "Form11.mnuGri1", "Form11.mnuGri2", "Form11.mnuGri3",
                              "Form11.mnuDati", "Form11.MnuCorreggi"})
            EXPECT_FALSE(menu(m)->checked()) << m;
        EXPECT_EQ(caption("Form11.Label11"), "Archivi");
    }
};

TEST_F(ArchiveSwitchTest, EveryRoadToAnotherArchiveLeavesNoViewOfTheOldOne)
{
    struct View {
        const char* name;
        const char* shows; // the control that shows the view
        std::function<void()> show;
    };
    const View views[] = {
        {"the card", nullptr, [] {}},
        {"the data grid", "Form11.DataGrid1", [&] { pick("Form11.MnuCorreggi"); }},
        {"grid view 1", "Form11.Picture3", [&] { click("Form11.Image14"); }},
        // Shown from no grid it leaves the Griglia item unticked.
        {"grid view 2", "Form11.Picture3", [&] { pick("Form11.mnuGri2"); }},
        {"grid view 3", "Form11.Picture3", [&] { click("Form11.Image16"); }},
    };
    struct Road {
        const char* name;
        const Archive &from, &to;
        std::function<void()> before, take;
        std::function<void()> after = [] {};
    };
    const Road roads[] = {
        {"the panel's agenda icon", Books, Agenda,
         [&] {
             openPanel();
             click("Form2.Image15");
         },
         [&] { click("Form2.Image14"); }},
        {"the panel's books icon", Agenda, Books,
         [&] {
             openPanel();
             click("Form2.Image14");
         },
         [&] { click("Form2.Image15"); }},
        {"the panel's Archivio menu", Books, Videos,
         [&] {
             openPanel();
             pick("Form2.mnuLibri");
         },
         [&] { pick("Form2.mnuVideo"); }},
        // The agenda keeps its cards in the disc archive's file.
        {"the panel's Archivio menu, within one file", Discs, Agenda,
         [&] {
             openPanel();
             pick("Form2.mnuDischi");
         },
         [&] { pick("Form2.mnuAgenda"); }},
        {"a section window's agenda icon", Books, Agenda, [&] { act(app::OpenBookArchive); },
         [&] {
             act(app::OpenBody);
             click("Form4.Image7");
         }},
        // Its step opens the book archive over the address book, then shows the search page.
        {"the tour", Agenda, Books, [&] { tourAtTheAgenda(); }, [&] { tourStep(46); },
         [&] { click("Form11.Command16"); }},
        {"the archive's Agenda item", Books, Agenda, [&] { act(app::OpenBookArchive); },
         [&] { pick("Form11.mnuAgenda"); }},
        {"the archive's Video item", Books, Videos, [&] { act(app::OpenBookArchive); },
         [&] { pick("Form11.mnuGenerico"); }},
    };
    // One road with one view; a failed step ends this case alone.
    auto walk = [&](const Road& r, const View& v, const QString& typed) {
        freshWorld();
        r.before();
        ASSERT_EQ(caption("Form11.Label20"), r.from.title);
        v.show();
        if (v.shows)
            ASSERT_TRUE(visible(v.shows)) << v.shows;
        r.take();
        r.after();
        expectShows(r.to, r.from);
        expectNoGrid();
        if (v.shows && QString(v.shows) == "Form11.DataGrid1") {
            // Shown again, the data grid holds the new archive's card; its
            // correction is saved by the New command's question.
            v.show();
            ASSERT_TRUE(visible("Form11.DataGrid1"));
            ASSERT_EQ(grid()->rows(), 1);
            // Headed as the card names its first field ("Nome" in the address book).
            const int title = column(QString::fromUtf8(r.to.firstLabel).chopped(1));
            ASSERT_GE(title, 0);
            EXPECT_EQ(grid()->cell(0, title), text("Form11.Text1"));
            editCell("Form11.DataGrid1", 0, title, typed);
            answer(Yes);
            click("Form11.Image18");
            EXPECT_EQ(lastBox().text, GridQuestion);
        } else {
            if (v.shows) {
                // Shown again, the grid lists the new archive's one card; then it goes.
                v.show();
                EXPECT_EQ(caption("Form11.Label31"), text("Form11.Text1"));
                EXPECT_EQ(caption("Form11.Label26"), r.to.kind == Agenda.kind ? "Nome" : "Titolo");
                click("Form11.Image14");
                ASSERT_FALSE(visible("Form11.Picture3"));
            }
            typeInto("Form11.Text1", " " + typed);
            key("Form11.Text1", Key::Return);
        }
        EXPECT_EQ(holders(typed), QStringList{r.to.file});
        EXPECT_TRUE(text("Form11.Text1").contains(typed)) << "the new archive shows what was saved";
    };
    int n = 0;
    for (const Road& r : roads)
        for (const View& v : views) {
            SCOPED_TRACE(std::string(r.name) + ", " + v.name);
            walk(r, v, QString("Corretto %1").arg(++n));
        }
}

// The switch asks first for what the old archive still holds: each answer
// stores or drops it in the old archive's file, and an answer that keeps it
// keeps the window as it was.
TEST_F(ArchiveSwitchTest, WhatTheOldArchiveHoldsIsAskedForFirst)
{
    enum Pending { GridEdit, CardEdit, CardRefused };
    struct Case {
        const char* name;
        Pending pending;
        std::vector<int> replies;
        bool switches;
        QStringList stored; // where the typed text is afterwards
    };
    const Case cases[] = {
        {"grid edit, Sì", GridEdit, {Yes}, true, {"Libri"}},
        {"grid edit, No", GridEdit, {No}, true, {}},
        {"card edit, Annulla", CardEdit, {Cancel}, false, {}},
        // Letters in the year: the card's save is refused, and so is the switch.
        {"card edit, Sì refused", CardRefused, {Yes, OK}, false, {}},
        {"card edit, Sì", CardEdit, {Yes}, true, {"Libri"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshWorld();
        openPanel();
        click("Form2.Image15");
        pick("Form11.MnuCorreggi");
        const QString typed = "Corretto";
        if (c.pending == GridEdit)
            editCell("Form11.DataGrid1", 0, column("Titolo"), typed);
        else
            typeInto("Form11.Text1", typed);
        if (c.pending == CardRefused) {
            click("Form11.Text3");
            key("Form11.Text3", Key::Back);
            type("Form11.Text3", "x");
        }
        for (int reply : c.replies)
            answer(reply);
        const std::size_t before = boxes().size();
        click("Form2.Image14");
        ASSERT_EQ(boxes().size(), before + c.replies.size());
        // Asked from the panel, the question names the archive's grid.
        if (c.pending == GridEdit)
            EXPECT_EQ(lastBox().text.toStdString(), (GridQuestion + "\r\n\r\n(Griglia della finestra Archivio Libri)").toStdString());
        else
            EXPECT_EQ(boxes()[before].text, CardQuestion);
        EXPECT_EQ(holders(typed), c.stored);
        if (c.switches) {
            expectShows(Agenda, Books);
            expectNoGrid();
            continue;
        }
        EXPECT_EQ(caption("Form11.Label20"), Books.title);
        EXPECT_EQ(caption("Form11.Label22"), Books.kind);
        EXPECT_TRUE(visible("Form11.DataGrid1"));
        EXPECT_TRUE(menu("Form11.mnuDati")->checked());
        EXPECT_EQ(text("Form11.Text1"), QString::fromUtf8(Books.first) + typed);
        EXPECT_TRUE(win("Form11").hasFocus()) << "the window kept is handed back";
    }
}

// A selection, the bookmark and a page of the command panel belong to the
// archive they were made in: the next archive starts without them.
TEST_F(ArchiveSwitchTest, TheSelectionTheBookmarkAndThePanelPageStayWithTheirArchive)
{
    openPanel();
    click("Form2.Image15");
    click("Form11.Label19");
    dblClickEntry("Form11.Combo1", 0); // "Titolo"; on the search page a double click only chooses
    typeInto("Form11.Text13", "Calzatura");
    click("Form11.Command15");
    ASSERT_EQ(caption("Form11.Label40"), "Ricerca");
    pick("Form11.mnuSegna");
    ASSERT_TRUE(menu("Form11.mnuSegna")->checked());
    click("Form11.Label19"); // the search page again, with the book archive's field names

    click("Form2.Image14");
    expectShows(Agenda, Books);
    EXPECT_FALSE(visible("Form11.Label40"));
    EXPECT_FALSE(visible("Form11.Frame4"));
    EXPECT_FALSE(menu("Form11.mnuSegna")->checked());
    // The restart's question no longer speaks of a bookmark.
    answer(No);
    pick("Form11.mnuRinnova");
    EXPECT_EQ(lastBox().text, "Vuoi far ripartire l'archivio ?" + QString(10, ' ') + "\r\n\r\n" +
                                  "(I dati non salvati saranno persi).");
}

} // namespace
