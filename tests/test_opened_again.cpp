// An opener run again while its window is open behind another: the window
// comes in front, takes what the opener hands over, and the hourglass the
// opener set gives way to the arrow, as at the window's opening.
#include "app/form1.h"
#include "app/openers.h"
#include "biorhythm/bio1.h"
#include "grid_hand.h"
#include "kit.h"
#include "stored_cards.h"
#include <QApplication>

using namespace vt;
using namespace vt::test;

namespace {

class OpenedAgainTest : public GridHandTest {
protected:
    bool inFront(const QString& window) { return loaded(window) && QApplication::activeWindow() == win(window).window(); }
    // The fitness section's birth date, answered Sì to its offer of the biorhythm.
    void handOver(const QString& birthDate)
    {
        act([] { app::OpenFitness(); });
        click("Form6.Image78");
        typeInto("Form6.Text1", birthDate);
        answer(Yes);
        click("Form6.Command7");
    }
};

} // namespace

TEST_F(OpenedAgainTest, AWindowOpenedAgainComesInFrontAndThePointerComesBack)
{
    const struct {
        const char* name;
        const char* window;
        std::function<void()> open, over;
    } roads[] = {
        {"the start window's biorhythm, the book over it", "Bio1", [&] { click("Form1.Image24"); },
         [&] { click("Form1.Image25"); }},
        {"the start window's newspaper, the book over it", "News1", [&] { click("Form1.Image18"); },
         [&] { click("Form1.Image25"); }},
        {"the start window's book, the biorhythm over it", "Calz", [&] { click("Form1.Image25"); },
         [&] { click("Form1.Image24"); }},
        {"the soul empowerment's picture, Sì, Plato over the Gospel", "Vang",
         [&] {
             answer(Yes);
             click("Form10.Image13");
         },
         [&] { pick("Form10.mnuPlatone"); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        endWorld();
        startWorld();
        showForm<app::Form1>();
        if (QString(r.window) == "Vang")
            act([] { app::OpenSoulEmpowerment(); });
        r.open();
        advance(2000);
        r.over();
        advance(2000);
        ASSERT_FALSE(inFront(r.window));
        ASSERT_EQ(screen_->mousePointer(), 0);
        r.open();
        EXPECT_TRUE(inFront(r.window));
        advance(1500);
        EXPECT_TRUE(inFront(r.window));
        EXPECT_EQ(screen_->mousePointer(), 0) << "the hourglass stayed";
    }
}

// The biorhythm open without a birth date, behind the fitness window: the
// fitness section's offer, answered Sì, brings it in front with the date.
TEST_F(OpenedAgainTest, TheOpenBiorhythmTakesTheBirthDateTheFitnessSectionHandsOver)
{
    S().LineBreak = "\r\n";
    showForm<app::Form1>();
    click("Form1.Image24");
    advance(1500);
    ASSERT_EQ(caption("Bio1.Label90"), "Immettere la data");
    handOver("05/03/1960");
    EXPECT_TRUE(inFront("Bio1"));
    EXPECT_EQ(screen_->mousePointer(), 11);
    advance(1100);
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960");
    EXPECT_EQ(caption("Bio1.Label90"), "sabato 5, marzo, 1960");
    EXPECT_NE(caption("Bio1.Label95"), "0") << "no days lived counted";
    EXPECT_TRUE(loaded("Form6"));
}

// The biorhythm open with no birth date and something of the user's open in
// it: the start window's icon brings it in front again and changes none of
// it, asks nothing; a birth date the fitness section hands over is taken and
// still changes none of it.
TEST_F(OpenedAgainTest, TheBiorhythmShownAgainLeavesTheGridAndAHalfDoneWizardAsTheyWere)
{
    const QString grid = "Bio1.DataGrid1";
    auto bar = [this] { return as<HScrollBar>("Bio1.HScroll1"); };
    // The scroll bar moved by the arrow keys to a value of the birth wizard's step.
    auto pickOnBar = [&](int value) {
        ASSERT_TRUE(tabTo("Bio1.HScroll1"));
        for (int i = 0; i < 300 && bar()->value() != value; ++i)
            pressAtFocus(bar()->value() < value ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(bar()->value(), value);
    };
    const struct {
        const char* name;
        std::function<void()> start;
    } starts[] = {
        {"no card", [] {}},
        {"a card made at the name prompt",
         [&] {
             act(app::OpenMainWindow);
             typeInto("Form2.Text1", "Mario");
             key("Form2.Text1", Key::Return);
             ASSERT_FALSE(S().CardNumber.isEmpty());
             act([] { formNamed("Form1").show(); });
         }},
    };
    const struct {
        const char* name;
        std::function<void()> open, stays, finish;
    } views[] = {
        {"the grid with a correction",
         [&] {
             ASSERT_TRUE(shortcut("Bio1", "Ctrl+G"));
             ASSERT_TRUE(visible("Bio1.Picture6"));
             const int last = as<data::DataGrid>(grid)->rows() - 1;
             editCell(grid, last, column(grid, "Cognome"), "Rossini");
         },
         [&] {
             EXPECT_TRUE(visible("Bio1.Picture6")) << "the grid put away";
             const auto* g = as<data::DataGrid>(grid);
             EXPECT_EQ(g->cell(g->rows() - 1, column(grid, "Cognome")), "Rossini");
             EXPECT_FALSE(g->pendingEdits().empty()) << "the correction dropped";
         },
         [&] {
             // F12 asks about the correction, which Sì stores.
             answer(Yes);
             ASSERT_TRUE(shortcut("Bio1", "F12"));
             EXPECT_EQ(lastBox().title, "Griglia Archivio");
             bool stored = false;
             for (const auto& [number, card] : storedCards())
                 stored |= card.at("Cognome") == "Rossini";
             EXPECT_TRUE(stored);
         }},
        {"the birth-date wizard half done",
         [&] {
             click("Bio1.Label90");
             pickOnBar(5);
             click("Bio1.Command2");
             ASSERT_EQ(caption("Bio1.Label79"), "5/");
             pickOnBar(3);
         },
         [&] {
             EXPECT_TRUE(visible("Bio1.Frame3")) << "the wizard's page gone";
             EXPECT_EQ(caption("Bio1.Label96"), "Data di nascita");
             EXPECT_EQ(caption("Bio1.Command2"), "Mese");
             EXPECT_EQ(caption("Bio1.Label79"), "5/");
             EXPECT_EQ(caption("Bio1.Label90"), "3");
             EXPECT_EQ(bar()->value(), 3);
         },
         [&] {
             // The wizard left, the box shows the date the chart took.
             click("Bio1.Command3");
             EXPECT_EQ(caption("Bio1.Label90"), "sabato 10, ottobre, 1970");
         }},
    };
    for (const auto& start : starts)
        for (const auto& view : views) {
            SCOPED_TRACE(std::string(start.name) + ", " + view.name);
            endWorld();
            startWorld();
            S().LineBreak = CRLF;
            S().WindowedMode = true;
            {
                data::RecordSource cards; // an earlier user's card, with no birth date
                cards.setRecordSource("Utente");
                cards.refresh();
                cards.addNew({{"Numero", 1}, {"Nome utente", "Anna"}, {"Cognome", "Bianchi"}, {"Settaggio", "505050"}});
            }
            showForm<app::Form1>();
            start.start();
            click("Form1.Image24");
            advance(1500);
            ASSERT_EQ(caption("Bio1.Label90"), "Immettere la data");
            view.open();
            view.stays();

            const QString keys = focused();
            click("Form1.Image24");
            EXPECT_TRUE(inFront("Bio1"));
            EXPECT_EQ(focused(), keys) << "the keys not back where they were";
            advance(2000);
            expectNoBoxes();
            view.stays();
            EXPECT_EQ(screen_->mousePointer(), 0) << "the hourglass stayed";

            handOver("10/10/1970");
            const std::size_t asked = boxes().size(); // the fitness section's offer
            EXPECT_TRUE(inFront("Bio1"));
            advance(2000);
            EXPECT_EQ(boxes().size(), asked) << qPrintable(lastBox().text);
            EXPECT_EQ(text("Bio1.Text5"), "10/10/1970");
            EXPECT_NE(caption("Bio1.Label95"), "0") << "no days lived counted";
            EXPECT_EQ(screen_->mousePointer(), 0);
            view.stays();
            view.finish();
        }
}
