// A grid cell that holds a value its field refused is always in sight: every
// road that would hide its grid, whoever takes it (the user's command, the
// window's own reset, a timer, the tour's step, an opener, a query), stops as
// a way out does. The box names the field as the refusal named it, stands
// over the grid's window brought in front with the cell open, and the window
// is left as it stood.
#include "grid_hand.h"
#include "aim.h"
#include "app/openers.h"
#include "app/user_card.h"
#include "archive/form11.h"
#include "biorhythm/bio1.h"
#include "newspaper/news1.h"
#include "panel/form2.h"
#include "sections/form10.h"
#include "tour/mdiform1.h"
#include "platform/real_services.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <map>
#include <set>

using namespace vt;
using namespace vt::test;

namespace {

const QString CRLF = "\r\n";

QString heldBox(const QString& field)
{
    return "La cella \"" + field +
           "\" contiene un valore che il campo non accetta: correggilo, oppure premi Esc per rinunciare alla "
           "modifica, poi riprova.";
}

class HeldCellTest : public GridHandTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        S().WindowedMode = true;
    }
    // Cards 1 and 2 in the archive, the run on card 1.
    void storeCards()
    {
        data::RecordSource cards;
        cards.setRecordSource("Utente");
        cards.refresh();
        for (int k = 1; k <= 2; ++k)
            cards.addNew({{"Numero", k}, {"Nome utente", QString("Nome%1").arg(k)},
                          {"Cognome", QString("Cognome%1").arg(k)}, {"Nascita", "01/01/1980"}});
        app::takeRunsCard(Variant(1));
    }

    // The cell held: its grid, where it is, what was typed and the field as the refusal named it.
    struct Held {
        QString grid;
        int row = 0, col = 0;
        QString typed, field;
    };
    Held held_;
    // A value typed by hand into a cell and Enter: the refusal names the field, and the cell stays open with it.
    void refuse(const QString& grid, int row, const QString& heading, const QString& typed, const QString& field)
    {
        held_ = {grid, row, column(grid, heading), typed, field};
        answer(OK);
        editCell(grid, row, held_.col, typed);
        ASSERT_TRUE(lastBox().text.startsWith("Il campo \"" + field + "\" accetta ")) << lastBox().text.toStdString();
        ASSERT_TRUE(openCell()) << "the refused cell stays open";
    }
    data::DataGrid& grid() { return *as<data::DataGrid>(held_.grid); }
    Form& window() { return grid().form(); }
    QLineEdit* openCell()
    {
        auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return open && grid().isAncestorOf(open) ? open : nullptr;
    }

    // How the grid's window stands: what of it shows, and the ticks of its menus.
    std::map<QString, bool> scene()
    {
        std::map<QString, bool> out;
        for (const QString& name : window().controlNames()) {
            QObject* o = window().findControl(name);
            if (auto* c = dynamic_cast<Control*>(o))
                out[name] = c->visible();
            else if (auto* m = dynamic_cast<MenuItem*>(o))
                out[name + " ticked"] = m->checked();
        }
        return out;
    }

    // The road taken: the boxes it asks before (by their opening words; the road answers them), then
    // the held cell's box over the grid's window; the window stands as it did, in front, the cell open
    // with the caret at the end of what was typed, on top where it lies. A road that does not hide
    // the grid says nothing and leaves it so.
    void expectStopped(const std::function<void()>& road, const QStringList& askedBefore = {}, bool hides = true)
    {
        // The window's own timers go on meanwhile (its animations, a strip sliding in): what they change is
        // theirs, not the road's.
        std::map<QString, bool> was = scene();
        std::set<QString> moving;
        for (int i = 0; i < 30; ++i) {
            advance(100);
            const std::map<QString, bool> later = scene();
            for (const auto& [name, on] : later)
                if (was.count(name) && was.at(name) != on)
                    moving.insert(name);
            was = later;
        }
        dialogs_->shown.clear();
        QWidget* owner = nullptr;
        dialogs_->unscripted = [&](const Box& b) {
            if (b.text == heldBox(held_.field))
                owner = boxOwner(QApplication::activeWindow());
            return ScriptedDialogs::Reply{OK};
        };
        road();
        dialogs_->unscripted = nullptr;
        // The boxes asked before by their opening words, then the held cell's.
        QStringList texts;
        for (const Box& b : boxes())
            texts << b.text;
        const QStringList expected = askedBefore + (hides ? QStringList{heldBox(held_.field)} : QStringList());
        EXPECT_EQ(texts.size(), expected.size()) << texts.join('\n').toStdString();
        for (qsizetype i = 0; i < std::min(texts.size(), expected.size()); ++i)
            EXPECT_TRUE(texts[i].startsWith(expected[i])) << texts[i].toStdString();
        if (hides && !texts.isEmpty()) {
            EXPECT_EQ(texts.last().toStdString(), heldBox(held_.field).toStdString());
            EXPECT_EQ(lastBox().code, 48);
        }
        EXPECT_FALSE(ended());
        ASSERT_TRUE(window().loaded());
        if (hides) {
            EXPECT_EQ(owner, window().window()) << "the box stands over the grid's window";
            EXPECT_EQ(QApplication::activeWindow(), window().window()) << "the grid's window in front";
        }
        EXPECT_TRUE(window().visible());
        EXPECT_NE(window().windowState(), 1);
        const std::map<QString, bool> now = scene();
        for (const auto& [name, on] : was)
            if (!moving.count(name) && now.count(name) && now.at(name) != on)
                ADD_FAILURE() << name.toStdString() << (on ? " went" : " came") << ": the road was half taken";
        // The cell open, with the keys when the road was the grid window's or the box stood over it.
        QLineEdit* open = hides ? openCell() : grid().findChild<QLineEdit*>();
        ASSERT_NE(open, nullptr) << "the cell's editor has the keys, not " << focused().toStdString();
        EXPECT_EQ(open->text(), held_.typed);
        EXPECT_EQ(open->cursorPosition(), held_.typed.size());
        EXPECT_TRUE(reachable(&grid()));
        const QPoint centre = open->mapTo(window().client(), open->rect().center());
        QWidget* top = widgetAt(window(), centre);
        EXPECT_TRUE(top == open || (top && open->isAncestorOf(top)))
            << "the cell lies under " << nameOf(window(), top).toStdString();
    }
};

// A road to take, by its name; the boxes it asks before the held cell's are answered by `take`.
struct Road {
    const char* name;
    std::function<void()> take;
    QStringList askedBefore = {};
    bool hides = true; // false: a road that leaves the grid in sight, and says nothing
};

} // namespace

// The issue's own walk: in the tour, the soul empowerment's data grid (F11),
// "q1" in a number cell and Enter; "Avanti" to the step whose timer puts the
// window back to its opening view stops there, and so do F11, F12, the close
// box, Alt+F4, Ctrl+Q and the tour's Esci answered Sì. Esc gives the value up, and the
// tour goes on.
TEST_F(HeldCellTest, TheToursStepAndEveryWayOutStopAtACellHeldOnTheSoulEmpowermentsGrid)
{
    storeCards();
    setScreen(19200, 15360);
    act([] { form<tour::MDIForm1>().Timer3->setEnabled(true); });
    advance(1500);
    click("MDIForm1.Command61");
    click("MDIForm1.Label15");
    advance(1500);
    click("MDIForm1.Command34");
    advance(1500);
    ASSERT_TRUE(shortcut("Form10", "F11"));
    ASSERT_TRUE(visible("Form10.DataGrid"));
    refuse("Form10.DataGrid", 0, "Numero", "q1", "Numero");

    expectStopped([&] {
        click("MDIForm1.Command35");
        advance(1500);
    });
    EXPECT_FALSE(loaded("Bio1")) << "the step did not go on";
    EXPECT_FALSE(visible("Form10.Frame5"));
    EXPECT_TRUE(visible("MDIForm1.Command35"));
    const Road ways[] = {
        {"F11", [&] { shortcut("Form10", "F11"); }},
        {"F12", [&] { shortcut("Form10", "F12"); }},
        {"the close box", [&] { closeBox("Form10"); }},
        {"Alt+F4", [&] { altF4("Form10"); }},
        {"Ctrl+Q", [&] { shortcut("Form10", "Ctrl+Q"); }},
        {"the tour's Esci, Sì",
         [&] {
             click("MDIForm1.Command61"); // the index, where the bar's side icons lie
             answer(Yes);
             click("MDIForm1.Image11");
         },
         {"Vuoi uscire dal programma ?"}},
        {"the timer of the step, come due", [&] {
             act([] { form<sections::Form10>().Timer6->setEnabled(true); });
             advance(1000);
         }},
    };
    for (const Road& w : ways) {
        SCOPED_TRACE(w.name);
        expectStopped([&] { w.take(); }, w.askedBefore, w.hides);
    }
    // Given up, the tour goes on to the step, and its timer puts the view back.
    dialogs_->shown.clear();
    giveUpRefused("Form10.DataGrid", "q1");
    expectNoBoxes();
    // Back from the index to the chapter, and on to the step.
    click("MDIForm1.Label15");
    advance(1500);
    click("MDIForm1.Command34");
    advance(1500);
    click("MDIForm1.Command35");
    advance(1500);
    EXPECT_TRUE(loaded("Bio1"));
    EXPECT_TRUE(visible("Form10.Frame5"));
    EXPECT_EQ(caption("Form10.Label39"), "Felicità");
    EXPECT_FALSE(visible("Form10.DataGrid"));
}

// Every grid that edits records against every road that hides it, the roads
// a hand takes in the grid's window and those the program takes itself (a
// timer, the window's own reset, another window's command): each stops, says
// why over the grid's window with the field as its refusal named it, and
// leaves the window as it stood, the cell open and on top.
TEST_F(HeldCellTest, EveryRoadThatWouldHideAGridHoldingARefusedCellStopsThere)
{
    struct Grid {
        const char* name;
        std::function<void()> reach; // the grid shown and the value refused in its cell, by hand
    };
    const Grid soulData{"the soul empowerment's data grid", [&] {
                            storeCards();
                            act([] { app::OpenSoulEmpowerment(); });
                            ASSERT_TRUE(shortcut("Form10", "F11"));
                            refuse("Form10.DataGrid", 0, "Numero", "q1", "Numero");
                        }};
    const Grid soulBoth{"the soul empowerment's two grids", [&] {
                            storeCards();
                            act([] { app::OpenSoulEmpowerment(); });
                            ASSERT_TRUE(shortcut("Form10", "F12"));
                            ASSERT_TRUE(shortcut("Form10", "F11"));
                            ASSERT_TRUE(visible("Form10.BaseGrid"));
                            refuse("Form10.DataGrid", 1, "Nascita", "31/02/1980", "Nascita");
                        }};
    const Grid panelData{"the panel's data grid", [&] {
                             storeCards();
                             act(app::OpenMainWindow);
                             pick("Form2.MnuCorreggi");
                             refuse("Form2.CardDataGrid", 0, "Numero", "q1", "Numero");
                         }};
    const Grid panelBoth{"the panel's card grid and data grid", [&] {
                             storeCards();
                             act(app::OpenMainWindow);
                             pick("Form2.mnuGriglia");
                             pick("Form2.MnuCorreggi");
                             ASSERT_TRUE(visible("Form2.CardGrid"));
                             refuse("Form2.CardDataGrid", 0, "Cognome", QString(31, 'x'), "Cognome");
                         }};
    const Grid biorhythm{"the biorhythm's grid panel", [&] {
                             storeCards();
                             act([] { form<biorhythm::Bio1>().show(); });
                             advance(1300);
                             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
                             refuse("Bio1.DataGrid1", 0, "Numero", "q1", "Numero");
                         }};
    const Grid newspaper{"the newspaper's grid", [&] {
                             showForm<newspaper::News1>();
                             advance(1400);
                             ASSERT_TRUE(shortcut("News1", "Ctrl+B"));
                             refuse("News1.ArticleGrid", 0, "Numero", "12a", "Numero");
                         }};
    const Grid agenda{"the address book's data grid", [&] {
                          act(app::OpenAgenda);
                          pick("Form11.mnuSeleziona");
                          refuse("Form11.DataGrid1", 0, "Cap", "4O125", "Cap");
                      }};
    const Grid books{"the book archive's data grid over the whole window", [&] {
                         act(app::OpenBookArchive);
                         pick("Form11.MnuCorreggi");
                         pick("Form11.mnuDati");
                         refuse("Form11.DataGrid1", 0, "Prezzo", "dieci", "Prezzo");
                     }};
    struct Row {
        const Grid* grid;
        Road road;
    };
    auto keys = [&](const char* window, const char* pressed) { return [=, this] { shortcut(window, pressed); }; };
    auto press = [&](const char* control) { return [=, this] { click(control); }; };
    auto tick = [&](std::function<Timer*()> timer) {
        return [=, this] {
            act([&] { timer()->setEnabled(true); });
            advance(1000);
        };
    };
    const Row rows[] = {
        {&soulData, {"F11", keys("Form10", "F11")}},
        {&soulData, {"F12", keys("Form10", "F12")}},
        {&soulData, {"Ctrl+N", keys("Form10", "Ctrl+N")}},
        {&soulData, {"the renewal icon", press("Form10.Image3")}},
        {&soulData, {"the overall view's icon", press("Form10.Image5")}},
        {&soulData, {"the tour's timer that puts the view back",
                    tick([] { return form<sections::Form10>().Timer6; })}},
        {&soulBoth, {"F12", keys("Form10", "F12")}},
        {&soulBoth, {"the tour's timer that puts the view back",
                    tick([] { return form<sections::Form10>().Timer6; })}},
        {&panelData, {"F11", keys("Form2", "F11")}},
        {&panelData, {"F12", keys("Form2", "F12")}},
        {&panelData, {"Ctrl+N", keys("Form2", "Ctrl+N")}},
        {&panelBoth, {"F12", keys("Form2", "F12")}},
        {&panelBoth, {"Ctrl+N", keys("Form2", "Ctrl+N")}},
        {&biorhythm, {"Ctrl+G", keys("Bio1", "Ctrl+G")}},
        {&biorhythm, {"F12", keys("Bio1", "F12")}},
        {&biorhythm, {"the overall view", keys("Bio1", "Ctrl+T")}},
        {&biorhythm, {"the fast mode", keys("Bio1", "Ctrl+B")}},
        {&biorhythm, {"the move to a card by number", [&] { pick("Bio1.mnuNumero"); }}},
        {&newspaper, {"Ctrl+B", keys("News1", "Ctrl+B")}},
        {&newspaper, {"the grid icon", press("News1.Image14")}},
        {&newspaper, {"Ctrl+N", keys("News1", "Ctrl+N")}},
        {&newspaper, {"the small grid", press("News1.Image16")}},
        {&agenda, {"Ctrl+B", keys("Form11", "Ctrl+B")}},
        {&agenda, {"F12", keys("Form11", "F12")}},
        {&agenda, {"Ctrl+N", keys("Form11", "Ctrl+N")}},
        {&agenda, {"the correction item", [&] { pick("Form11.MnuCorreggi"); }}},
        {&agenda, {"the book archive's opener", [&] { act(app::OpenBookArchive); }}},
        {&books, {"grid view 2", [&] { pick("Form11.mnuGri2"); }}},
        {&books, {"the data grid window", [&] { pick("Form11.mnuSeleziona"); }}},
    };
    // A minute of the windows' own timers, and the run's card changed in the panel by a new name.
    auto minute = [&] { advance(60000); };
    auto newName = [&] {
        act(app::OpenMainWindow);
        typeInto("Form2.Text1", "Ugo");
        key("Form2.Text1", Key::Return);
        advance(5000);
    };
    const Row quiet[] = {
        {&soulData, {"a minute", minute, {}, false}},
        {&soulData, {"its opener again", [&] { act([] { app::OpenSoulEmpowerment(); }); }, {}, false}},   {&panelData, {"a minute", minute, {}, false}},
        {&biorhythm, {"a minute", minute, {}, false}},  {&newspaper, {"a minute", minute, {}, false}},
        {&agenda, {"a minute", minute, {}, false}},     {&soulData, {"a new name in the panel", newName, {}, false}},
        {&biorhythm, {"a new name in the panel", newName, {}, false}},
    };
    std::vector<Row> all(std::begin(rows), std::end(rows));
    all.insert(all.end(), std::begin(quiet), std::end(quiet));
    for (const Row& r : all) {
        SCOPED_TRACE(std::string(r.grid->name) + ", " + r.road.name);
        endWorld();
        startWorld();
        SetUp();
        r.grid->reach();
        if (HasFatalFailure())
            return;
        expectStopped(r.road.take, r.road.askedBefore, r.road.hides);
        if (HasFatalFailure())
            return;
        // Back in the cell by hand, Esc gives the value up.
        if (!openCell())
            if (QLineEdit* open = grid().findChild<QLineEdit*>()) {
                const QPoint at = open->mapTo(&grid(), open->rect().center());
                clickAt(held_.grid, at.x() * 15, at.y() * 15);
            }
        giveUpRefused(held_.grid, held_.typed);
    }
}
