// A grid is one control among the others of its window: Tab and Shift+Tab
// take the keys on to the next or the previous control that shows, the
// arrows walk its cells, and a grid's cell left open by Tab hands over what
// was typed. With two grids up, Tab from one reaches the other and comes
// back. Letters typed at a grid of cards to read walk none of its cells.
#include "grid_hand.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "newspaper/news1.h"
#include "platform/values.h"
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

using namespace vt;
using namespace vt::test;

namespace {

// A window's view with grids up, and how a hand gets there.
struct GridView {
    const char* name;
    std::function<void()> open;
    std::vector<QString> grids;
};

class GridTabTest : public GridHandTest {
protected:
    void SetUp() override
    {
        GridHandTest::SetUp();
        threeCards();
    }
    // Cards 1 to 3 in the archive, the first the run's.
    void threeCards()
    {
        S().LineBreak = CRLF;
        S().WindowedMode = true;
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        for (int k = 1; k <= 3; ++k)
            cards.addNew({{"Numero", k}, {"Nome utente", QString("Nome%1").arg(k)},
                          {"Cognome", QString("Cognome%1").arg(k)}, {"Nascita", "01/01/1980"},
                          {"Settaggio", "505050"}});
        ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    }
    QTableWidget* tableOf(const QString& grid) { return ctl(grid) ? ctl(grid)->findChild<QTableWidget*>() : nullptr; }
    // Tab (or Shift+Tab) until the keys are on the control; false when it never gets there.
    bool tabsTo(const QString& path, bool back)
    {
        for (int i = 0; i < 60 && focused() != path; ++i)
            pressAtFocus(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return focused() == path;
    }
    std::vector<GridView> views();
    // Each view from a fresh start.
    void eachView(const std::function<void(const GridView&)>& walk)
    {
        for (const GridView& v : views()) {
            SCOPED_TRACE(v.name);
            endWorld();
            startWorld();
            threeCards();
            v.open();
            if (HasFatalFailure())
                return;
            walk(v);
        }
    }
};

std::vector<GridView> GridTabTest::views()
{
    const auto panel = [this] {
        act(app::OpenMainWindow);
        advance(1000);
    };
    const auto summary = [this] {
        act([] { app::OpenSoulEmpowerment(); });
        pick("Form10.mnuTabella");
        advance(400);
    };
    return {
        {"the panel's card grid (F12)", [=, this] { panel(); ASSERT_TRUE(shortcut("Form2", "F12")); },
         {"Form2.CardGrid"}},
        {"the panel's data grid (F11)", [=, this] { panel(); ASSERT_TRUE(shortcut("Form2", "F11")); },
         {"Form2.CardDataGrid"}},
        {"the panel's grids, F12 then F11",
         [=, this] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "F12"));
             ASSERT_TRUE(shortcut("Form2", "F11"));
         },
         {"Form2.CardGrid", "Form2.CardDataGrid"}},
        {"the panel's grids, F11 then F12",
         [=, this] {
             panel();
             ASSERT_TRUE(shortcut("Form2", "F11"));
             ASSERT_TRUE(shortcut("Form2", "F12"));
         },
         {"Form2.CardGrid", "Form2.CardDataGrid"}},
        {"the summary's grids, F12 then F11",
         [=, this] {
             summary();
             ASSERT_TRUE(shortcut("Form10", "F12"));
             ASSERT_TRUE(shortcut("Form10", "F11"));
         },
         {"Form10.BaseGrid", "Form10.DataGrid"}},
        {"the summary's grids, F11 then F12",
         [=, this] {
             summary();
             ASSERT_TRUE(shortcut("Form10", "F11"));
             ASSERT_TRUE(shortcut("Form10", "F12"));
         },
         {"Form10.BaseGrid", "Form10.DataGrid"}},
        {"the biorhythm's grid",
         [this] {
             act([] { form<biorhythm::Bio1>().show(); });
             advance(1300);
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
         },
         {"Bio1.DataGrid1"}},
        {"the book archive's grid",
         [this] {
             act([] { app::OpenBookArchive(); });
             pick("Form11.MnuCorreggi");
         },
         {"Form11.DataGrid1"}},
        {"the newspaper's grid",
         [this] {
             act([] { form<newspaper::News1>().show(); });
             advance(1400);
             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
         },
         {"News1.ArticleGrid"}},
    };
}

} // namespace

// From a grid Tab and Shift+Tab walk the window's controls round and back to
// the grid, stopping on none the user does not see; the grid's current cell
// stays where it was, and the arrows walk the cells with the keys staying on
// the grid.
TEST_F(GridTabTest, TabAndShiftTabGoRoundFromEveryGrid)
{
    eachView([&](const GridView& v) {
        for (const QString& grid : v.grids) {
            SCOPED_TRACE(grid.toStdString());
            ASSERT_TRUE(visible(grid));
            ASSERT_TRUE(focusByHand(grid));
            QTableWidget* t = tableOf(grid);
            ASSERT_TRUE(t);
            const int row = t->currentRow(), col = t->currentColumn();
            for (const bool back : {false, true}) {
                QStringList stops;
                for (int i = 0; i < 60; ++i) {
                    pressAtFocus(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                    if (focused() == grid)
                        break;
                    stops << focused();
                }
                ASSERT_EQ(focused(), grid) << "round by " << (back ? "Shift+Tab" : "Tab") << ": "
                                           << stops.join(", ").toStdString();
                for (const QString& s : stops)
                    EXPECT_EQ(s.section('.', 0, 0), grid.section('.', 0, 0)) << s.toStdString();
                if (row >= 0) {
                    EXPECT_EQ(t->currentRow(), row) << "Tab walks no cell";
                    EXPECT_EQ(t->currentColumn(), col) << "Tab walks no cell";
                }
                if (!stops.isEmpty()) {
                    // The opposite key comes back from the first stop.
                    pressAtFocus(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
                    ASSERT_EQ(focused(), stops.front());
                    pressAtFocus(Qt::Key_Tab, back ? Qt::NoModifier : Qt::ShiftModifier);
                    EXPECT_EQ(focused(), grid);
                }
            }
            if (t->columnCount() > 1) {
                const int from = std::max(t->currentColumn(), 0);
                pressAtFocus(from + 1 < t->columnCount() ? Qt::Key_Right : Qt::Key_Left);
                EXPECT_NE(t->currentColumn(), from) << "an arrow walks the cells";
                EXPECT_EQ(focused(), grid);
            }
        }
        EXPECT_EQ(hiddenTabStops(), QStringList{});
    });
}

// With two grids up, Tab from either reaches the other, and so does Shift+Tab.
TEST_F(GridTabTest, TabGoesFromOneGridToTheOther)
{
    eachView([&](const GridView& v) {
        if (v.grids.size() < 2)
            return;
        for (const bool back : {false, true})
            for (size_t i = 0; i < 2; ++i) {
                const QString& from = v.grids[i];
                const QString& to = v.grids[1 - i];
                SCOPED_TRACE(from.toStdString() + (back ? " Shift+Tab" : " Tab") + " to " + to.toStdString());
                ASSERT_TRUE(focusByHand(from));
                EXPECT_TRUE(tabsTo(to, back)) << "the keys went round on " << focused().toStdString();
            }
    });
}

// A cell left open by Tab or Shift+Tab takes what was typed and gives the
// keys on to the other grid; letters typed at the panel's card grid walk
// none of its cells.
TEST_F(GridTabTest, AnOpenCellLeftByTabKeepsWhatWasTyped)
{
    const QString grid = "Form2.CardDataGrid";
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "Shift+Tab" : "Tab");
        endWorld();
        startWorld();
        threeCards();
        act(app::OpenMainWindow);
        advance(1000);
        ASSERT_TRUE(shortcut("Form2", "F12"));
        ASSERT_TRUE(shortcut("Form2", "F11"));
        const int row = cardRow(grid, "2"), col = column(grid, "Cognome");
        typeInCell(grid, row, col, "Verdi");
        pressAtFocus(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(focused(), "Form2.CardGrid");
        EXPECT_EQ(as<data::DataGrid>(grid)->cell(row, col), "Verdi");
        QTableWidget* t = tableOf(grid);
        EXPECT_EQ(t->currentRow(), row);
        EXPECT_EQ(t->currentColumn(), col);
    }
    endWorld();
    startWorld();
    threeCards();
    act(app::OpenMainWindow);
    advance(1000);
    ASSERT_TRUE(shortcut("Form2", "F12"));
    ASSERT_TRUE(focusByHand("Form2.CardGrid"));
    QTableWidget* t = tableOf("Form2.CardGrid");
    ASSERT_TRUE(t);
    const int row = t->currentRow(), col = t->currentColumn();
    typeAtFocus("Nome1 Cognome1");
    EXPECT_EQ(focused(), "Form2.CardGrid");
    EXPECT_EQ(t->currentRow(), row);
    EXPECT_EQ(t->currentColumn(), col);
}
