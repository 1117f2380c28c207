// The mind-exercise window: its start page, the memory game at every level
// (draw, fade-in, reshuffle, Stop with its advice, glimpse, recall, check,
// review, time-out) and the score on the card; the level box; the two
// questionnaires with their pages; the help pages, menus and the newspaper
// link by the exact title of its messages.
#include "ink.h"
#include "kit.h"
#include "sight.h"
#include "app/openers.h"
#include "sections/form8.h"
#include "sections/memory_game.h"
#include "sections/mind_exercise_content.h"
#include "encyclopedia/topic_catalogue.h"
#include "platform/values.h"
#include <set>

using namespace vt;
using namespace vt::test;
namespace memory = vt::sections::memory;

namespace {

// The line under the board (Label9) while a game waits to be started. Tests use it as the sign
// that the board is ready again after a reset.
const QString Ready = "Concentrati, e quando sei pronto; premi Via";
// Label9 while the items are on show. The two spaces before "Stop" are part of the text compared,
// so they have to stay.
const QString Memorising = "Appena memorizzato premi  Stop";

// Draw order of the cells, as indices of memory::cells.
constexpr int DrawOrder[] = {0, 3, 4, 5, 7, 1, 8, 6, 2, 9};

// Opens the mind-exercise window anew for each test and drives it by control name. The helpers
// take cells by their index in memory::cells, which gives the label holding an item and the answer
// box that shares its place. playToStop, toRecall and answerAll are meant to run in that order,
// each leaving the window in the state the next one needs.
class MindExerciseTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the line break and the window opened below rely on
        // the state it prepares.
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        act([] { app::OpenMindExercise(); });
    }
    sections::Form8& w() { return form<sections::Form8>(); }
    // Label20 holds the text of the message frame and Label19 its heading, whichever page is open:
    // advice, questionnaire reading or help.
    QString page() { return caption("Form8.Label20"); }
    QString title() { return caption("Form8.Label19"); }
    // Reads the label even when it is hidden, so the drawn item stays available during recall,
    // when the answer boxes have taken over.
    QString item(int cell) { return caption(QString("Form8.") + memory::cells[size_t(cell)].label); }
    QString box(int cell) { return QString("Form8.") + memory::cells[size_t(cell)].box; }
    // Entry numbers count from 1 as in the tests' arrays, while the list counts from 0: entry 33
    // is at index 32.
    QString entry(int cell, int number) { return content::mindExercise().items[size_t(cell)].at(number - 1); }

    // The next draw gives these entries (by cell, in the check's order) and this layout.
    void script(const std::array<int, 10>& entries, int layout)
    {
        // Feeds the middle of the entry's slot when 0 to 1 is cut into 33 parts, so rounding
        // cannot tip it into a neighbour. Entry 12 gives 11.5 / 33 = 0.348, and 0.348 * 33 falls
        // back to 11.5, inside the twelfth slot. The values go in by DrawOrder, since the draw
        // does not visit the cells by index.
        for (int cell : DrawOrder)
            random_->script.push_back((entries[size_t(cell)] - 0.5) / 33);
        // The layout is drawn after the ten items, from four equal slots: layout 3 gives 2.5 / 4 =
        // 0.625, inside 0.5 to 0.75. Queued earlier, it would be taken for an item.
        random_->script.push_back((layout - 0.5) / 4);
    }
    // Clicks until the caption shows the wanted level, so it works from any starting level. It
    // needs a level from 0 to 3 and no game running: the arrows stop at those ends and do nothing
    // during a game, and the loop would then not end.
    void setLevel(int level)
    {
        while (memory::levelOf(caption("Form8.Label44")) < level)
            click("Form8.Image30");
        while (memory::levelOf(caption("Form8.Label44")) > level)
            click("Form8.Image29");
    }
    // The board up at a level, a game drawn, memorised for `ms` and stopped.
    void playToStop(int level, const std::array<int, 10>& entries, int layout, int ms)
    {
        // Image10 belongs to the start picture, so a test that plays several games goes back to
        // the start page before calling this again.
        click("Form8.Image10");
        setLevel(level);
        advance(10000); // a level-3 preview reshuffle runs out
        // The script is filled after the wait, so that the moves of the preview cannot use up
        // values meant for the draw.
        script(entries, layout);
        click("Form8.Image21");
        // Below 500 ms the Stop click that follows is ignored and the game goes on running. The
        // time-out tests pass 0 on purpose to get such a game.
        advance(ms);
        click("Form8.Image23");
    }
    // ... then OK on the advice and the glimpse: the answer boxes open.
    void toRecall()
    {
        click("Form8.Command10");
        // The length of the glimpse is read from the timer because it varies: 1000 ms at first,
        // 300 ms after a level change and 100 ms at level 3.
        advance(timer("Form8.Timer3")->interval());
    }
    // Types the item of every cell in play, but for the cells listed, which get `wrong`.
    void answerAll(std::initializer_list<int> wrongCells = {}, const QString& wrong = "zzz")
    {
        for (int c = 0; c < 10; ++c) {
            // Hidden boxes are out of play at levels 0 and 1, so a cell listed as wrong has no
            // effect when it is not on the board.
            if (!visible(box(c)))
                continue;
            const bool w = std::find(wrongCells.begin(), wrongCells.end(), c) != wrongCells.end();
            // The right answer is copied from the label under the box, which still holds the drawn
            // item.
            typeInto(box(c), w ? wrong : item(c));
        }
    }
    // The cells whose labels show, in ascending order, so an expected list has to be sorted before
    // it is compared.
    std::vector<int> visibleItems()
    {
        std::vector<int> out;
        for (int c = 0; c < 10; ++c)
            if (visible(QString("Form8.") + memory::cells[size_t(c)].label))
                out.push_back(c);
        return out;
    }
    quint32 color(int cell) { return as<Label>(QString("Form8.") + memory::cells[size_t(cell)].label)->foreColor(); }
    int topOf(const QString& path) { return ctl(path)->top(); }
};

// One entry number per cell, counted from 1. It includes both ends of the range: entry 1 is fed as
// 0.5 / 33 = 0.015 and entry 33 as 32.5 / 33 = 0.985, so an error of one at either end of the draw
// shows up.
const std::array<int, 10> Entries = {1, 12, 33, 1, 5, 17, 13, 1, 24, 20};

} // namespace

// The Stop advice in the message frame lies over the game frame: Tab stops on
// nothing under it (the game's "?" there would replace the advice).
TEST_F(MindExerciseTest, TabOverTheStopAdviceStopsOnlyOnWhatShows)
{
    playToStop(2, Entries, 1, 14600);
    // The text is kept from before the walk through the tab stops, so that a stop which replaced
    // the advice is noticed even if no hidden control is reported.
    const QString advice = page();
    const QStringList hidden = hiddenTabStops();
    EXPECT_TRUE(hidden.isEmpty()) << hidden.join("; ").toStdString();
    EXPECT_EQ(page(), advice);
}

// Checks the window as it first appears, before any click: what shows, what is held back, the
// starting level and the hard line breaks of the texts.
TEST_F(MindExerciseTest, OpensOnItsStartPictureWithTheMaximsAndTheFirstQuestionsText)
{
    EXPECT_EQ(caption("Form8"), "Mente (esercizio)");
    for (const char* shown : {"Picture2", "Image11", "Image10", "Image2", "Image1", "Image50", "Label4", "Label5",
                              "Label11", "Label1", "Image18", "Image17"})
        EXPECT_TRUE(visible(QString("Form8.") + shown)) << shown;
    for (const char* hidden : {"Frame4", "Frame12", "Label2", "Label3", "Picture3", "Picture4", "Label23", "Label14",
                               "Image14", "Image15", "Image19"})
        EXPECT_FALSE(visible(QString("Form8.") + hidden)) << hidden;
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 2");
    EXPECT_EQ(caption("Form8.Label10"), "Mente");
    const QStringList schopenhauer = caption("Form8.Label4").split(CRLF);
    // The count fixes the number of hard breaks, since the quotation is split by hand, hyphens
    // included. With 19 lines, mid(17) below is exactly the last two.
    ASSERT_EQ(schopenhauer.size(), 19);
    EXPECT_EQ(schopenhauer.first(), "\"Non   ama-");
    EXPECT_EQ(schopenhauer.mid(17), (QStringList{"(Schopen-", "  hauer)"}));
    EXPECT_EQ(caption("Form8.Label1"), "\"Saggio è chi sa di non sapere.\" (Socrate)");
    EXPECT_EQ(caption("Form8.Label5").split(CRLF),
              (QStringList{"\"Né pinger né scolpir fie più che quieti l'anima, volta",
                           "a quell'amor divino c'aperse, a prender noi,", "'n croce le braccia.\"",
                           "(Michelangelo Buonarroti)."}));
    const QStringList voltaire = caption("Form8.Label11").split(CRLF);
    // Ten lines, so mid(8) below takes the last two, the end of the sentence and the signature.
    ASSERT_EQ(voltaire.size(), 10);
    EXPECT_EQ(voltaire.first(), "\"Bisogna ave-");
    EXPECT_EQ(voltaire.mid(8), (QStringList{"ci.\"", "(Voltaire)"}));
    // The question is already in its label although the label is still hidden; the first
    // questionnaire only has to show it.
    const QStringList question = caption("Form8.Label2").split(CRLF);
    ASSERT_EQ(question.size(), 4);
    EXPECT_TRUE(question.first().startsWith(
        "Per mantenere la mente ed il cervello freschi, attivi e giovani nel tempo,"));
    EXPECT_EQ(question.last(), "Ti ricordi una poesia (a), un brano o una canzone (b) a memoria?");
    // Timer7 has to be off within half a second of opening, without any action by the user.
    advance(500);
    EXPECT_FALSE(timer("Form8.Timer7")->enabled());
}

// Covers the step from the start picture to a board that is waiting for its draw, with hints where
// the items will stand.
TEST_F(MindExerciseTest, TheBoardComesUpReadyWithTheHintsOfTheLevel)
{
    // Set to true first, so that finding false afterwards proves the click cleared it.
    S().SkipHints = true;
    click("Form8.Image10");
    EXPECT_EQ(S().SkipHints, false);
    EXPECT_TRUE(visible("Form8.Frame4"));
    EXPECT_FALSE(visible("Form8.Picture2"));
    EXPECT_FALSE(visible("Form8.Image10"));
    EXPECT_TRUE(visible("Form8.Image21"));
    EXPECT_EQ(caption("Form8.Label9"), Ready);
    EXPECT_EQ(caption("Form8.Label23"), "Esercizio memoria");
    EXPECT_EQ(caption("Form8.Frame4"), "Dati da memorizzare");
    for (int c = 0; c < 10; ++c) {
        // The expected hints are those of a board just brought up, hence the true. After a level
        // change the comparison is made with false instead.
        EXPECT_EQ(item(c), memory::hints(2, true)[size_t(c)]);
        EXPECT_FALSE(visible(box(c)));
    }
    // Two hints are also written out, because the loop above compares the window with the
    // program's own table and would not notice a wrong entry there.
    EXPECT_EQ(item(1), "3 parole");
    EXPECT_EQ(item(7), "4 termini");
}

// Follows one draw from the click to the first accepted Stop: items, places, times, timers and the
// colours of the fade-in.
TEST_F(MindExerciseTest, TheDrawAtLevelTwoFillsAndPlacesEveryCellAndStartsTheClock)
{
    S().MemoryEndTime = Date{46000.0}; // a time left by an earlier game
    click("Form8.Image10");
    script(Entries, 3);
    // Taken before the click and compared for equality below. The test clock moves by advance(),
    // so the click itself adds no time.
    const Date clicked = clock_->now();
    click("Form8.Image21");
    EXPECT_EQ(caption("Form8.Label9"), Memorising);
    EXPECT_EQ(caption("Form8.Label23"), "Prova a memorizzare i dati");
    // An end time left from an earlier game has to be emptied by the draw, or it would stand
    // beside the new start time.
    EXPECT_EQ(S().MemoryEndTime, "");
    EXPECT_EQ(S().MemoryStartTime.toDate(), clicked);
    EXPECT_EQ(S().MemoryLayout, 3);
    // The rows of the layout by cell index. The label and its answer box are both checked against
    // them, because the box later has to open exactly over the item.
    const memory::Tops rows = *memory::layoutTops(3);
    for (int c = 0; c < 10; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(item(c), entry(c, Entries[size_t(c)]));
        EXPECT_EQ(topOf(QString("Form8.") + memory::cells[size_t(c)].label), rows[size_t(c)]);
        EXPECT_EQ(topOf(box(c)), rows[size_t(c)]);
        EXPECT_EQ(color(c), 0xF0F0F0u); // unseen on the board until the fade-in
    }
    EXPECT_EQ(visibleItems().size(), 10u);
    // Literal texts tie the tables down: the loop above reads its expected values from the same
    // contents as the window and cannot see an error in them.
    EXPECT_EQ(item(2), "Lana");   // entry 33
    EXPECT_EQ(item(3), "71");     // entry 1
    EXPECT_EQ(item(1), "Lettore");
    EXPECT_FALSE(visible("Form8.Image21"));
    EXPECT_TRUE(visible("Form8.Image23"));
    EXPECT_TRUE(timer("Form8.Timer2")->enabled());
    EXPECT_FALSE(timer("Form8.Timer8")->enabled()); // no reshuffle below level 3
    EXPECT_EQ(caption("Form8.Label10"), "Mente");
    // The items fade in over 200 ms.
    advance(100);
    // Half way through the fade the colour is an intermediate one, neither the board's own nor the
    // final one. A jump straight to the end would fail here.
    EXPECT_EQ(color(0), 0xE0E0C0u);
    advance(100);
    // The final colour depends on the cell, so one cell is taken for each of the three colours.
    EXPECT_EQ(color(0), 0x800000u);
    EXPECT_EQ(color(4), 0x000080u);
    EXPECT_EQ(color(9), 0x008000u);
    // Stop does nothing in the first half second.
    click("Form8.Image23");
    EXPECT_EQ(caption("Form8.Label9"), Memorising);
    // Together with the 200 ms of the fade this makes exactly 500 ms, the first moment at which
    // Stop is accepted.
    advance(300);
    click("Form8.Image23");
    EXPECT_EQ(caption("Form8.Label9"), "Verifica i dati memorizzati ed il tempo impiegato quando vuoi");
}

// Each cell draws from its own table, and the same word may be in two of them. The draw has to
// accept it: drawing again would take the next scripted value and shift the cells that follow.
TEST_F(MindExerciseTest, TheSameTextCanStandInTwoCells)
{
    click("Form8.Image10");
    // A copy, so that the entries shared by the other tests keep their values.
    std::array<int, 10> twice = Entries;
    twice[0] = 25; // "Bicchiere" in Label6's table
    twice[2] = 12; // and in Label13's
    twice[6] = 13; // "Sorry" in Label8's
    twice[9] = 20; // and in Label21's
    script(twice, 1);
    click("Form8.Image21");
    EXPECT_EQ(item(0), "Bicchiere");
    EXPECT_EQ(item(2), "Bicchiere");
    EXPECT_EQ(item(6), "Sorry");
    EXPECT_EQ(item(9), "Sorry");
}

// Plays all eight pairs of level 0 or 1 and layout 1 to 4, and compares the board and the recall
// boxes with memory::inPlay.
TEST_F(MindExerciseTest, TheReducedBoardsOfLevelsZeroAndOne)
{
    for (int level : {0, 1})
        for (int layout = 1; layout <= 4; ++layout) {
            SCOPED_TRACE(testing::Message() << "level " << level << " layout " << layout);
            // Back to the start page for each round, as Image10 is reached from there.
            act([] { form<sections::Form8>().ShowExerciseStartPage(); });
            click("Form8.Image10");
            setLevel(level);
            script(Entries, layout);
            click("Form8.Image21");
            std::vector<int> expected;
            // A cell in play has its own top at these levels, given with the cell, rather than the
            // row it has on the full board of layoutTops.
            for (const memory::InPlay& p : memory::inPlay(level, layout)) {
                expected.push_back(p.cell);
                EXPECT_EQ(topOf(QString("Form8.") + memory::cells[size_t(p.cell)].label), p.top);
                EXPECT_EQ(topOf(box(p.cell)), p.top);
            }
            // inPlay need not list the cells by index, while visibleItems does, so the list is
            // sorted before the comparison.
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(visibleItems(), expected);
            EXPECT_EQ(expected.size(), level == 0 ? 3u : 6u);
            // The cells out of play hold drawn items too.
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(item(c), entry(c, Entries[size_t(c)]));
            // At level 1 Label10 shows the number of the layout drawn; at level 0 it keeps its
            // usual word.
            EXPECT_EQ(caption("Form8.Label10"), level == 1 ? QString::number(layout) : QString("Mente"));
            // This Stop comes at zero milliseconds and has to be ignored. The one after 600 ms is
            // the one that ends the game.
            click("Form8.Image23");
            advance(600);
            click("Form8.Image23");
            click("Form8.Command10");
            // The level was changed from the initial 2, so the glimpse lasts 300 ms here and not a
            // full second.
            advance(300);
            // The recall opens exactly the boxes in play, the top "Termini:" box with the focus.
            for (int c = 0; c < 10; ++c)
                EXPECT_EQ(visible(box(c)), memory::isInPlay(level, layout, c)) << c;
            // Which of the three boxes gets the focus depends on the layout. What is fixed is its
            // height: 1080 at level 0 and 580 at level 1.
            const QString focus = focused("Form8");
            ASSERT_TRUE(focus == "Form8.Text1" || focus == "Form8.Text2" || focus == "Form8.Text3") << qPrintable(focus);
            EXPECT_EQ(topOf(focus), level == 0 ? 1080 : 580);
            // Leaves the exercise and clears the board before the next round starts, since the
            // recall is still open at this point.
            act([] { form<sections::Form8>().ResetMemoryTable(); });
        }
}

// Steps through the reshuffle to the millisecond: the first move at 2 s, a repeated move a second
// later, then the end of the moves. Random values are queued for the moves as well as for the
// draw.
TEST_F(MindExerciseTest, LevelThreeReshufflesTheCellsWhileTheUserMemorises)
{
    click("Form8.Image10");
    setLevel(3);
    EXPECT_EQ(timer("Form8.Timer3")->interval(), 100);
    // Lets the moves of the preview finish before anything is scripted, as they would take the
    // first values otherwise.
    advance(10000);
    script(Entries, 1);
    // Moves use the same four slots as the first layout: 0.9 * 4 = 3.6 falls in the fourth, and
    // the later 0.1 * 4 = 0.4 in the first. The two orders differ, so each move can be seen in the
    // position of Label6.
    random_->script.push_back(0.9); // the first move, at 2 s: order 4
    for (int i = 0; i < 6; ++i)
        random_->script.push_back(0.1); // the later moves: order 1
    click("Form8.Image21");
    EXPECT_TRUE(timer("Form8.Timer8")->enabled());
    // One millisecond short of the first move the board still has layout 1, where Label6 stands at
    // 480.
    advance(1999);
    EXPECT_EQ(topOf("Form8.Label6"), 480);
    advance(1);
    EXPECT_EQ(S().MemoryLayout, 4);
    EXPECT_EQ(topOf("Form8.Label6"), 1080);
    // The answer box moves with its label. Left behind, it would open over another cell's item at
    // recall.
    EXPECT_EQ(topOf("Form8.Text1"), 1080);
    EXPECT_TRUE(timer("Form8.Timer9")->enabled());
    advance(1000);
    EXPECT_EQ(topOf("Form8.Label6"), 480);
    // The moves end five seconds after the first repeated one.
    advance(5000);
    EXPECT_FALSE(timer("Form8.Timer9")->enabled());
    EXPECT_FALSE(timer("Form8.Timer12")->enabled());
    // Stop leaves the items in the board's own colour: nothing to glimpse.
    click("Form8.Image23");
    // At level 2 Stop leaves the items in the slightly different 0xF0F0D0; here they are given the
    // board's own colour and cannot be made out.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(color(c), 0xF0F0F0u);
}

// Three games in a row, chosen around the limits of the advice: the first game, a repeat under ten
// seconds and a repeat of exactly ten.
TEST_F(MindExerciseTest, StopScoresTheRealSecondsAndShowsTheAdvice)
{
    // The further-reading button stands after the advice on the techniques, over none of the text.
    auto expectReadingBeside = [this] {
        Control& button = *ctl("Form8.Command18");
        EXPECT_EQ(inkAround(button, *as<Label>("Form8.Label20")).under, 0);
        EXPECT_TRUE(standsAfterALine(button, *as<Label>("Form8.Label20")));
    };
    playToStop(2, Entries, 1, 14600);
    expectReadingBeside();
    // The score is whole seconds, cut and not rounded: 14600 ms gives 14.
    EXPECT_EQ(S().MemoryScore, 14);
    EXPECT_EQ(S().MemoryEndTime.toDate(), clock_->now());
    EXPECT_EQ(caption("Form8.Frame4"), "Dati memorizzati");
    EXPECT_EQ(caption("Form8.Label23"), "Rilassati e cerca di ricordare");
    EXPECT_EQ(title(), "Esercizio");
    EXPECT_TRUE(visible("Form8.Frame12"));
    EXPECT_TRUE(visible("Form8.Command18"));
    EXPECT_FALSE(visible("Form8.Image23"));
    EXPECT_TRUE(visible("Form8.Image24"));
    // The check button already stands in the place of Stop but cannot be pressed until the recall
    // opens the boxes.
    EXPECT_FALSE(as<Image>("Form8.Image24")->enabled());
    EXPECT_FALSE(timer("Form8.Timer2")->enabled());
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(color(c), 0xF0F0D0u);
    const content::MindExercise::StopAdvice& a = content::mindExercise().stopAdvice;
    EXPECT_EQ(page(), a.opening + CRLF + CRLF + a.first.join(CRLF));
    // This flag makes the next Stop choose the repeat advice over the first one.
    EXPECT_EQ(S().AdviceShown, true);
    // The next game shows the repeat advice; under ten seconds, the remark on the short time.
    click("Form8.Image5");
    script(Entries, 2);
    click("Form8.Image21");
    // 9900 ms scores 9, just under the limit, so the remark on the short time is added.
    advance(9900);
    click("Form8.Image23");
    EXPECT_EQ(S().MemoryScore, 9);
    expectReadingBeside();
    EXPECT_EQ(page(), a.opening + CRLF + CRLF + a.repeat.join(CRLF) + CRLF + CRLF +
                          "N.B. Dubito che in così breve tempo," + CRLF + "tu possa ricordare bene i dati.");
    click("Form8.Image5");
    script(Entries, 2);
    click("Form8.Image21");
    // Exactly ten seconds scores 10 and gets no remark: the limit is "less than ten".
    advance(10000);
    click("Form8.Image23");
    EXPECT_EQ(S().MemoryScore, 10);
    EXPECT_FALSE(page().contains("N.B."));
    // The start page forgets the advice shown.
    click("Form8.Image3");
    EXPECT_EQ(S().AdviceShown, false);
}

TEST_F(MindExerciseTest, AStopNearTheTimeOutScoresItsRealSeconds)
{
    // "Via" late in a second and Stop in the same second of the next minute.
    advance(900);
    // The game lasts 59 seconds, just inside the time-out, which comes by 59.5. The score has to
    // come from the time that passed; working from the seconds shown by a clock would fail across
    // the change of minute.
    playToStop(2, Entries, 1, 59000);
    EXPECT_EQ(S().MemoryScore, 59);
}

// Pins the moment at which the boxes open and the two states around it: during the glimpse the
// pointer is changed and the check is disabled, afterwards both are released.
TEST_F(MindExerciseTest, TheGlimpseLastsOneSecondUntilTheLevelChanges)
{
    playToStop(2, Entries, 1, 5000);
    click("Form8.Command10");
    EXPECT_FALSE(visible("Form8.Frame12"));
    EXPECT_EQ(caption("Form8.Label23"), "Esercita la memoria visiva");
    EXPECT_EQ(screen_->mousePointer(), 11);
    // At 999 ms the boxes are still closed and one millisecond later they are open, so the
    // interval is checked from both sides.
    advance(999);
    EXPECT_FALSE(visible("Form8.Text1"));
    advance(1);
    EXPECT_EQ(caption("Form8.Label23"), "Immetti i dati memorizzati");
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_TRUE(as<Image>("Form8.Image24")->enabled());
    for (int c = 0; c < 10; ++c)
        EXPECT_TRUE(visible(box(c)));
    EXPECT_EQ(focused("Form8"), "Form8.Text1");
    // After a change to level 1 and back, the glimpse is 300 ms.
    click("Form8.Image24");
    click("Form8.Image29");
    click("Form8.Image30");
    // The level is 2 again, but the interval does not go back to the first 1000 ms: any change of
    // level leaves it at 300.
    EXPECT_EQ(timer("Form8.Timer3")->interval(), 300);
}

// The result at level 2 has four forms: no error, one error with its singular wording, several
// errors, and nothing right, which makes the exercise invalid and the score 0.
TEST_F(MindExerciseTest, TheCheckForNoneOneSomeAndAllErrorsAtLevelTwo)
{
    struct Case {
        // The cells left empty in this round, by index. The other fields are what the window
        // should then show.
        std::vector<int> wrong;
        QString line, instruction;
        quint32 color;
        int score;
    } const cases[] = {
        {{}, "Tempo impiegato 20 Secondi", "Bene!  Premi Riprova se vuoi migliorarti, Continua per proseguire",
         0x000080, 20},
        {{7}, "Hai fatto un errore in 20 Sec.", "I dati con lo sfondo bianco sono esatti, premi Riprova per rifare",
         0x0000E0, 20},
        {{0, 6, 9}, "Hai fatto 3 errori in  20 Sec.",
         "I dati con lo sfondo bianco sono esatti, premi Riprova per rifare", 0x0000E0, 20},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, "Esercizio non valido",
         "Premi Riprova per rifare l'esercizio, (dati mancanti o inesatti)", 0x0000E0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // A clean start for each case, so that no result, colour or box is carried over from the
        // case before.
        act([] { form<sections::Form8>().ShowExerciseStartPage(); });
        playToStop(2, Entries, 2, 20000);
        toRecall();
        for (int cell = 0; cell < 10; ++cell) {
            const bool wrong = std::find(c.wrong.begin(), c.wrong.end(), cell) != c.wrong.end();
            // Words in any case are right; nothing typed is wrong.
            if (!wrong)
                typeInto(box(cell), cell == 1 ? item(cell).toUpper() : item(cell));
        }
        click("Form8.Image24");
        EXPECT_EQ(caption("Form8.Label23"), c.line);
        EXPECT_EQ(as<Label>("Form8.Label23")->foreColor(), c.color);
        EXPECT_EQ(caption("Form8.Label9"), c.instruction);
        EXPECT_EQ(S().MemoryScore, c.score);
        EXPECT_EQ(caption("Form8.Label14"), QString::number(c.score));
        for (int cell = 0; cell < 10; ++cell) {
            const bool wrong = std::find(c.wrong.begin(), c.wrong.end(), cell) != c.wrong.end();
            // The box of a wrong cell is taken away so that the right item under it can be read,
            // while a right answer stays in its box.
            EXPECT_EQ(visible(box(cell)), !wrong) << cell;
        }
        for (const char* shown : {"Label22", "Image20", "Image22"})
            EXPECT_TRUE(visible(QString("Form8.") + shown)) << shown;
        EXPECT_FALSE(visible("Form8.Image24"));
        // The items come back in their full colours, so those uncovered by a missing box are
        // legible.
        EXPECT_EQ(color(0), 0x800000u);
        EXPECT_EQ(color(3), 0x000080u);
        EXPECT_EQ(color(6), 0x008000u);
    }
}

// The smaller boards have to count errors over 3 or 6 cells. If the hidden cells were counted as
// well, even a perfect round would report errors.
TEST_F(MindExerciseTest, TheCheckAtLevelsZeroAndOneCountsOnlyTheCellsInPlay)
{
    struct Case {
        int level, wrong;
        QString line;
    } const cases[] = {
        {0, 0, "Hai fatto 0 errori in  8 Sec."},      {0, 1, "Hai fatto un errore in 8 Sec."},
        {0, 2, "Hai fatto 2 errori in  8 Sec."},      {0, 3, "Esercizio non valido"},
        {1, 0, "Hai fatto 0 errori in  8 Sec."},      {1, 1, "Hai fatto un errore in 8 Sec."},
        {1, 4, "Hai fatto 4 errori in  8 Sec."},      {1, 6, "Esercizio non valido"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        act([] { form<sections::Form8>().ShowExerciseStartPage(); });
        playToStop(c.level, Entries, 3, 8000);
        toRecall();
        int wrong = 0;
        // Leaves the first c.wrong visible boxes empty and fills the others. With c.wrong at 2 the
        // counter reads 0 and 1 at the first two, which are skipped, and 2 at the third, which is
        // filled. Hidden boxes do not move the counter, because visible() is tested first.
        for (int cell = 0; cell < 10; ++cell)
            if (visible(box(cell)) && wrong++ >= c.wrong)
                typeInto(box(cell), item(cell));
        click("Form8.Image24");
        EXPECT_EQ(caption("Form8.Label23"), c.line);
        EXPECT_EQ(as<Label>("Form8.Label23")->foreColor(), 0x0000E0u);
        // The score is 0 when all cells in play are wrong, 3 at level 0 or 6 at level 1, and
        // otherwise the 8 seconds of the game.
        EXPECT_EQ(S().MemoryScore, c.wrong == (c.level == 0 ? 3 : 6) ? 0 : 8);
        // The cells out of play keep their labels hidden.
        for (int cell = 0; cell < 10; ++cell)
            if (!memory::isInPlay(c.level, 3, cell))
                EXPECT_FALSE(visible(QString("Form8.") + memory::cells[size_t(cell)].label));
    }
}

// Plays the same two errors twice. The advice is shown the first time and not again, even though
// the start page was opened in between.
TEST_F(MindExerciseTest, TwoWrongNumbersAloneBringTheNumbersAdviceOnce)
{
    for (int round = 0; round < 2; ++round) {
        act([] { form<sections::Form8>().ShowExerciseStartPage(); });
        playToStop(2, Entries, 1, 6000);
        toRecall();
        // Cells 3 and 5 are the two cells of numbers, so these are the only errors of the round.
        answerAll({3, 5}, "999");
        // A reply is prepared for the first round alone, as the second is expected to open no
        // message box.
        if (round == 0)
            answer(OK);
        click("Form8.Image24");
    }
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Numeri");
    EXPECT_EQ(boxes()[0].code, 64);
    EXPECT_TRUE(boxes()[0].text.startsWith("Se hai difficoltà a ricordare i numeri, prova a convertirli in parole;"));
}

// Enter in Text1 brings a reminder and does not run the check; Enter in Text2 brings nothing.
TEST_F(MindExerciseTest, EnterInTheFirstBoxRemindsToCheck)
{
    playToStop(2, Entries, 1, 3000);
    toRecall();
    // Replies are queued before the action, because the message box is answered while the key
    // press is still being handled.
    answer(OK);
    key("Form8.Text1", 13);
    EXPECT_EQ(lastBox().title, "Esercizio");
    EXPECT_EQ(lastBox().text, "Completare la tabella e premere Controlla per procedere.");
    EXPECT_EQ(lastBox().code, 64);
    click("Form8.Text2");
    key("Form8.Text2", 13);
    EXPECT_EQ(boxes().size(), 1u);
}

// Lets a game run past its limit and checks what is shown, what is scored and that it happens
// once.
TEST_F(MindExerciseTest, TheTimeOutEndsASlowGame)
{
    playToStop(2, Entries, 1, 0); // Stop clicked too early: nothing happens
    // The same old score is put in the shared state and on the card, so that the test can tell
    // which of them the time-out changes: the state goes to 60 and the card keeps 33.
    S().MemoryScore = 33;
    act([] { form<sections::Form8>().Label14->setCaption("33"); });
    answer(OK);
    // The time-out has come by 59.5 seconds, not at a full minute.
    advance(59500);
    EXPECT_EQ(lastBox().title, "Esercizio");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(lastBox().text.startsWith("Sei fuori tempo massimo. Verifica visivamente quello che hai memorizzato,"));
    EXPECT_TRUE(lastBox().text.contains(CRLF + CRLF + "Il tempo utilizzato è importante solo al fine di migliorare"));
    EXPECT_EQ(S().MemoryScore, 60);
    EXPECT_EQ(caption("Form8.Label14"), "33");
    EXPECT_EQ(caption("Form8.Label23"), "Fuori tempo massimo");
    EXPECT_EQ(caption("Form8.Label9"), "Ripetere l'esercizio, il tempo massimo a disposizione è un minuto");
    // Neither Stop nor the check is offered: a game that timed out goes straight to retry or
    // continue, without a recall.
    EXPECT_FALSE(visible("Form8.Image23"));
    EXPECT_FALSE(visible("Form8.Image24"));
    EXPECT_TRUE(visible("Form8.Image20"));
    EXPECT_TRUE(visible("Form8.Image22"));
    // All ten items get one colour that no other stage uses, whatever colour the cell has in a
    // normal game.
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(color(c), 0x00C0C0u);
    advance(60000);
    EXPECT_EQ(boxes().size(), 1u); // once a game
}

// After a check, Label22 steps through views of the same game. Level 2 has three: all items, the
// answers as typed, and the result. Level 0 has the first two and goes back and forth between
// them.
TEST_F(MindExerciseTest, TheReviewToggleCyclesAtLevelTwoAndAlternatesAtLevelZero)
{
    playToStop(2, Entries, 1, 7000);
    toRecall();
    // One error, in cell 2, so that the result view differs from the view of the typed answers.
    answerAll({2});
    click("Form8.Image24");
    // Kept so that the third click can be shown to restore this very line, not a newly composed
    // one.
    const QString result = caption("Form8.Label23");
    click("Form8.Label22");
    advance(50);
    EXPECT_EQ(caption("Form8.Label9"), "Verifica tutti i dati dell'esercizio eseguito");
    for (int c = 0; c < 10; ++c)
        EXPECT_FALSE(visible(box(c)));
    click("Form8.Label22");
    advance(50);
    EXPECT_EQ(caption("Form8.Label9"), "Verifica i dati immessi nella tabella prima del controllo");
    for (int c = 0; c < 10; ++c) {
        EXPECT_TRUE(visible(box(c)));
        // The answers can be read again but not altered, as the check has already been made on
        // them.
        EXPECT_FALSE(as<TextBox>(box(c))->enabled());
    }
    click("Form8.Label22");
    advance(50);
    EXPECT_EQ(caption("Form8.Label23"), result);
    EXPECT_EQ(caption("Form8.Label9"), "I dati con lo sfondo bianco sono esatti, premi Riprova per rifare");
    // In the result view the box of the wrong cell is hidden again, as it was straight after the
    // check.
    EXPECT_FALSE(visible("Form8.Text3"));

    act([] { form<sections::Form8>().ShowExerciseStartPage(); });
    playToStop(0, Entries, 1, 7000);
    toRecall();
    answerAll();
    click("Form8.Image24");
    // A second round shows that the two views really repeat and that no third one follows.
    for (int round = 0; round < 2; ++round) {
        click("Form8.Label22");
        advance(50);
        EXPECT_EQ(caption("Form8.Label9"), "Verifica tutti i dati dell'esercizio eseguito");
        click("Form8.Label22");
        advance(50);
        EXPECT_EQ(caption("Form8.Label9"), "Verifica i dati immessi nella tabella prima del controllo");
        // The review opens the boxes of the three cells in play, not those of the whole board.
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(visible(box(c)), memory::isInPlay(0, 1, c));
    }
}

// The score is kept in the shared state and not in the window, so it is still there once Form8 has
// been unloaded.
TEST_F(MindExerciseTest, TheScoreReachesTheCardAndOutlivesTheWindow)
{
    playToStop(2, Entries, 1, 25000);
    toRecall();
    answerAll();
    click("Form8.Image24");
    EXPECT_EQ(S().MemoryScore, 25);
    EXPECT_EQ(caption("Form8.Label14"), "25");
    click("Form8.Image22"); // "Continua": on to the soul section
    EXPECT_FALSE(loaded("Form8"));
    EXPECT_TRUE(win("Form9").visible());
    EXPECT_EQ(S().MemoryScore, 25);
}

// Goes through the level box with no game, during a game and after a reset, then through the
// messages that explain the levels.
TEST_F(MindExerciseTest, TheLevelMovesOneStepAtATimeAndStaysDuringAGame)
{
    click("Form8.Image10");
    click("Form8.Image29");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 1");
    EXPECT_EQ(timer("Form8.Timer3")->interval(), 300);
    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(item(c), memory::hints(1, false)[size_t(c)]);
    // Two clicks from level 1: the first reaches 0 and the second has to do nothing.
    click("Form8.Image29");
    click("Form8.Image29");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 0");
    // Four clicks from level 0, one more than needed, so that the upper end at 3 is tested too.
    for (int i = 0; i < 4; ++i)
        click("Form8.Image30");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 3");
    EXPECT_EQ(timer("Form8.Timer3")->interval(), 100);
    EXPECT_TRUE(timer("Form8.Timer8")->enabled()); // the preview reshuffle
    // At level 3 the cell has the same hint as at level 2.
    EXPECT_EQ(item(1), "3 parole");
    // During a game a click changes nothing; a double click explains why.
    script(Entries, 1);
    click("Form8.Image21");
    click("Form8.Image29");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 3");
    expectNoBoxes();
    answer(OK);
    // A double click opens a single message, although the same arrow also handles a plain click.
    dblClick("Form8.Image29");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 3");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "Completare l'esercizio o fermarlo prima di cambiare livello di difficoltà.");
    EXPECT_EQ(lastBox().title, "Esercizio memoria");
    EXPECT_EQ(lastBox().code, 48);
    // Outside a game a double click moves one step and says nothing.
    act([] { form<sections::Form8>().ResetMemoryTable(); });
    // From level 3 this leads to 2 and not to 1: the two clicks of a double click must not count
    // as two steps.
    dblClick("Form8.Image29");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 2");
    EXPECT_EQ(boxes().size(), 1u);
    // The explanations.
    answer(OK);
    click("Form8.Label44");
    EXPECT_EQ(lastBox().title, "Livello di difficoltà");
    EXPECT_TRUE(lastBox().text.startsWith(
        "Al livello 0 di difficoltà dell'esercizio per la memoria bisognerà memorizzare solo tre dati"));
    answer(OK);
    click("Form8.Command1");
    EXPECT_EQ(title(), "Informazioni sull'esercizio");
    // On this page the newspaper icon stands further right than on the help pages, where its left
    // is 4160.
    EXPECT_EQ(ctl("Form8.Image19")->left(), 5200);
    click("Form8.Command4");
    EXPECT_TRUE(lastBox().text.startsWith("Al livello 1 di difficoltà dell'esercizio per la memoria sarà possibile"));
    // The board reset at level 1 writes its own "Numeri:" hints.
    click("Form8.Command10");
    // Goes from level 2 to 1. The reset that follows has to rewrite the number cells, 3 and 5,
    // with hints of its own for this level.
    click("Form8.Image29");
    act([] { form<sections::Form8>().ResetMemoryTable(); });
    EXPECT_EQ(item(3), "...");
    EXPECT_EQ(item(5), "..........");
}

// Once the check has been made the level may change. Hints then replace the items in the labels,
// but the result line and the score belong to the finished game and stay.
TEST_F(MindExerciseTest, ALevelChangeAfterAGameLeavesItsScoreAlone)
{
    playToStop(2, Entries, 1, 12000);
    toRecall();
    answerAll();
    click("Form8.Image24");
    EXPECT_EQ(caption("Form8.Label9"), "Bene!  Premi Riprova se vuoi migliorarti, Continua per proseguire");
    // The change is allowed here; the hints replace the items, so the review that would check against them goes.
    click("Form8.Image30");
    EXPECT_EQ(caption("Form8.Label44"), "Liv. 3");
    EXPECT_EQ(item(1), "3 parole");
    EXPECT_FALSE(visible("Form8.Label22"));
    EXPECT_EQ(S().MemoryScore, 12);
    EXPECT_EQ(caption("Form8.Label23"), "Tempo impiegato 12 Secondi");
}

// The reset comes while the glimpse timer is running. If it stayed pending, it would open the
// boxes over a board that holds nothing but hints.
TEST_F(MindExerciseTest, TheBoardResetDuringTheGlimpseOpensNoBoxes)
{
    playToStop(2, Entries, 1, 4000);
    click("Form8.Command10"); // the glimpse starts
    EXPECT_EQ(screen_->mousePointer(), 11);
    EXPECT_TRUE(shortcut("Form8", "Ctrl+B"));
    // Twice the length of the glimpse, so a timer still running would have fired by now.
    advance(2000);
    for (int c = 0; c < 10; ++c)
        EXPECT_FALSE(visible(box(c)));
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(caption("Form8.Label23"), "Esercizio memoria");
    // The next game starts clean.
    script(Entries, 2);
    click("Form8.Image21");
    for (int c = 0; c < 10; ++c)
        EXPECT_FALSE(visible(box(c)));
    EXPECT_TRUE(visible("Form8.Image23"));
}

// Between "Poco" and "No" nothing breaks the painted lines of the answer panel: every row where
// the panel's border or rule shows just right of "Poco" shows it alike across the whole gap.
TEST_F(MindExerciseTest, NothingCrossesTheAnswerPanelsLinesBetweenPocoAndNo)
{
    click("Form8.Image2");
    // Lets pending layout and painting finish before the panel is captured as an image.
    QCoreApplication::processEvents();
    auto* panel = as<PictureBox>("Form8.Picture3");
    const QImage img = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // QRect::right() is the last column inside the control, so one more gives the first column of
    // the gap. The loop stops before the left edge of "No", so neither control is part of what is
    // compared.
    const int from = ctl("Form8.Option3")->geometry().right() + 1;
    const int to = ctl("Form8.Option2")->geometry().left();
    // At least three columns are needed; in a narrower gap there would be next to nothing to
    // compare with the reference.
    ASSERT_LT(from + 2, to);
    int lines = 0;
    for (int y = 0; y < img.height(); ++y) {
        // The first column of the gap is the reference for its row, so the test needs no fixed
        // colours or positions for the lines.
        const QColor ref(img.pixel(from, y));
        if (ref.lightness() > 225)
            continue;  // the panel's pale ground
        ++lines;
        for (int x = from; x < to; ++x) {
            const QColor here(img.pixel(x, y));
            // Small differences in lightness are accepted, but a control's background lying over
            // the line would exceed 24.
            EXPECT_LT(std::abs(here.lightness() - ref.lightness()), 24) << "x " << x << " y " << y;
        }
    }
    // Without this the test would pass on a panel where no line was found at all.
    EXPECT_GE(lines, 2);  // at least the top border and the gold rule
}

// Goes through the incomplete combinations one after another. The state is carried from step to
// step, so the order of the clicks matters.
TEST_F(MindExerciseTest, TheFirstQuestionnaireRefusesIncompleteAnswers)
{
    click("Form8.Image2");
    EXPECT_TRUE(visible("Form8.Label2"));
    EXPECT_TRUE(visible("Form8.Picture3"));
    EXPECT_FALSE(visible("Form8.Picture2"));
    struct Step {
        std::function<void()> choose;
        const char* message;
    };
    // Submits the panel and expects the given message. The reply is queued first because the box
    // opens during the click, and the frame must stay closed, as nothing was accepted.
    auto refused = [&](const char* message) {
        answer(OK);
        click("Form8.Picture3");
        EXPECT_EQ(lastBox().text, message);
        EXPECT_EQ(lastBox().title, "Memoria");
        EXPECT_FALSE(visible("Form8.Frame12"));
    };
    refused("Fai una scelta (Si, No o Poco).");
    // A box without any of the three options, which gets a different message from the empty form.
    click("Form8.Check2");
    refused("Fai una scelta (Si, oppure Poco).");
    // The second click unticks the box, leaving the option chosen next as the only answer.
    click("Form8.Check2");
    click("Form8.Option1");
    refused("Seleziona anche una casella, a o b.");
    click("Form8.Option3");
    refused("Seleziona anche una casella, a o b.");
    // A box with "No": refused, and the box and "No" are cleared.
    click("Form8.Option2");
    answer(OK);
    click("Form8.Check1");
    EXPECT_EQ(lastBox().text, "In questo caso, devi selezionare le opzioni Si o Poco.");
    EXPECT_FALSE(as<OptionButton>("Form8.Option2")->value());
    EXPECT_EQ(as<CheckBox>("Form8.Check1")->value(), 0);
    // "No" with boxes ticked: one message, both boxes unticked, "No" stays.
    click("Form8.Check1");
    click("Form8.Check2");
    // The messages are counted from here. Unticking two boxes from the program must not set off
    // the refusal that a user's own click on a box would bring.
    const size_t before = boxes().size();
    answer(OK);
    click("Form8.Option2");
    EXPECT_EQ(boxes().size(), before + 1);
    EXPECT_TRUE(as<OptionButton>("Form8.Option2")->value());
    EXPECT_EQ(as<CheckBox>("Form8.Check1")->value(), 0);
    EXPECT_EQ(as<CheckBox>("Form8.Check2")->value(), 0);
}

// Runs all seven complete answers. The page is chosen by a key made from the option and the ticked
// boxes, and two of the keys lead on to a second page before the questionnaires return.
TEST_F(MindExerciseTest, TheFirstQuestionnairesPagesAndTheirContinuations)
{
    const content::MindExercise& m = content::mindExercise();
    struct Case {
        // The key in byHeartPages: S, P or N for the option, then the boxes. "P,a,b" is Option3
        // with both boxes ticked.
        const char* key;
        std::vector<const char*> choose;
        QString reading; // a line of the reading the page carries
        std::vector<const char*> buttons;
        bool marks;
        const char* continuation; // the next OK's page title, or none
    } const cases[] = {
        {"S,a", {"Option1", "Check1"}, "E il naufragar m'è dolce in questo mare.\"", {"Command20"}, true,
         "Esercizio (continua)"},
        {"S,b", {"Option1", "Check2"}, "\"Il tempo è un fanciullo che gioca,", {"Command15"}, true, nullptr},
        {"S,a,b", {"Option1", "Check1", "Check2"}, "(Leopardi - L'Infinito)", {"Command20"}, true,
         "Esercizio (continua)"},
        {"P,b", {"Option3", "Check2"}, "(Pirandello)", {"Command5"}, true, nullptr},
        {"P,a,b", {"Option3", "Check1", "Check2"}, "(Leopardi - La sera del dì di festa).", {"Command20", "Command5"},
         true, nullptr},
        {"P,a", {"Option3", "Check1"}, "(Dante Alighieri).", {"Command20", "Command17"}, true, nullptr},
        {"N", {"Option2"}, "(Dante Alighieri).", {"Command17"}, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        act([] { form<sections::Form8>().ShowExerciseStartPage(); });
        click("Form8.Image2");
        for (const char* control : c.choose)
            click(QString("Form8.") + control);
        // Image25 submits the answers just as a click on Picture3 does; the last part of this test
        // uses the panel itself.
        click("Form8.Image25");
        EXPECT_EQ(title(), "Esercizio");
        EXPECT_TRUE(page().startsWith(m.byHeartPages.at(c.key).first())) << qPrintable(page());
        EXPECT_TRUE(page().contains(c.reading)) << qPrintable(page());
        // The introduction is one paragraph, wrapped by the label: its first break comes after
        // the help remark that closes it.
        EXPECT_TRUE(page().section(CRLF, 0, 0).endsWith("memoria):")) << qPrintable(page());
        for (const char* b : c.buttons)
            EXPECT_TRUE(visible(QString("Form8.") + b)) << b;
        EXPECT_EQ(visible("Form8.Line16"), c.marks);
        EXPECT_TRUE(visible("Form8.Image19"));
        EXPECT_EQ(ctl("Form8.Image19")->tooltip(), "Vedi anche n°1134 -> Memoria collegata al sonno");
        // The first questionnaire stays, greyed; the second stands behind the frame.
        EXPECT_FALSE(as<PictureBox>("Form8.Picture3")->enabled());
        EXPECT_TRUE(visible("Form8.Label3"));
        EXPECT_TRUE(caption("Form8.Label3").endsWith(
            "Ti ricordi sempre tutto (a), quasi tutto (b) o hai delle difficoltà (c)?"));
        click("Form8.Command10");
        // With a continuation, the first OK changes the page inside the frame and a second one is
        // needed to close it. For the other five keys the first OK closes it at once.
        if (c.continuation) {
            EXPECT_EQ(title(), c.continuation);
            EXPECT_TRUE(visible("Form8.Frame12"));
            // After "a" alone Plato and Petrarca, after "a" and "b" Heraclitus and Plato.
            EXPECT_TRUE(page().endsWith(QString(c.key) == "S,a" ? "(Francesco Petrarca)." : "(Platone)."));
            EXPECT_TRUE(page().section(CRLF, 0, 0).endsWith("anche questi brani:")) << qPrintable(page());
            click("Form8.Command10");
        }
        EXPECT_FALSE(visible("Form8.Frame12"));
        EXPECT_TRUE(visible("Form8.Picture3"));
        EXPECT_TRUE(visible("Form8.Picture4"));
    }
    // The first continuation carries Petrarca and hides the marks.
    act([] { form<sections::Form8>().ShowExerciseStartPage(); });
    click("Form8.Image2");
    click("Form8.Option1");
    click("Form8.Check1");
    click("Form8.Picture3");
    click("Form8.Command10");
    EXPECT_TRUE(page().endsWith("a voi armata non mostrar pur l'arco.\"" + CRLF + "(Francesco Petrarca)."));
    EXPECT_FALSE(visible("Form8.Line16"));
    EXPECT_TRUE(visible("Form8.Command19"));
    EXPECT_TRUE(visible("Form8.Command15"));
}

// Each of the three answers has its own opening text, and all of them end at the board with
// nothing left of the questionnaires.
TEST_F(MindExerciseTest, TheSecondQuestionnaireLeadsToTheBoard)
{
    const std::pair<const char*, const char*> answers[] = {{"Option4", "Cerca di imparare questa sequenza: Pallone,"},
                                                           {"Option5", "Capita a tutti a volte di scordarsi qualcosa,"},
                                                           {"Option6", "Dovresti potenziare la memoria con l'esercizio;"}};
    for (const auto& [option, opening] : answers) {
        SCOPED_TRACE(option);
        act([] { form<sections::Form8>().ShowExerciseStartPage(); });
        click("Form8.Image2");
        // "No" is the shortest way to the second questionnaire: it needs no box and has no
        // continuation page.
        click("Form8.Option2");
        click("Form8.Picture3");
        click("Form8.Command10");
        // The empty answer is tried once, in the first round, before any option of the second
        // questionnaire has been chosen.
        if (QString(option) == "Option4") {
            answer(OK);
            click("Form8.Picture4");
            EXPECT_EQ(lastBox().text, "Fai una scelta ( a, b, c ).");
            EXPECT_EQ(lastBox().title, "Errore");
        }
        // Set again in each round, so that the false below comes from this submission and not from
        // an earlier one.
        S().SkipHints = true;
        click(QString("Form8.") + option);
        click("Form8.Picture4");
        EXPECT_EQ(title(), "Memoria esercizio");
        EXPECT_TRUE(page().startsWith(opening)) << qPrintable(page());
        EXPECT_EQ(S().SkipHints, false);
        EXPECT_TRUE(visible("Form8.Command14"));
        EXPECT_EQ(ctl("Form8.Image19")->tooltip(), "Vedi anche n°1114 -> Quoziente di intelligenza testato");
        EXPECT_TRUE(page().contains(CRLF + "E' fondamentale eliminare ogni elemento di disturbo curando la postura." +
                                    CRLF));
        // The title of the page decides what OK does: here it brings up the board and clears both
        // questions, whereas after the first questionnaire it goes back to them.
        click("Form8.Command10");
        EXPECT_TRUE(visible("Form8.Frame4"));
        EXPECT_FALSE(visible("Form8.Frame12"));
        EXPECT_FALSE(visible("Form8.Label2"));
        EXPECT_FALSE(visible("Form8.Label3"));
        EXPECT_EQ(caption("Form8.Label9"), Ready);
    }
}

TEST_F(MindExerciseTest, OkWithNothingBehindTheFrameGoesBackToTheStart)
{
    pick("Form8.mnuMemo");
    // Hides the start picture by hand to make a state in which closing the frame would leave an
    // empty window.
    act([] { form<sections::Form8>().Picture2->setVisible(false); });
    click("Form8.Command10");
    EXPECT_TRUE(visible("Form8.Picture2"));
    EXPECT_FALSE(visible("Form8.Frame12"));
}

// The last character drawn on the line that a small control stands after.
static QChar charBefore(const Control& c, const Label& text)
{
    // Brings the control's rectangle into the coordinates of the label, in which lineOf gives its
    // results. Both geometries are taken to have the same parent.
    const QRectF b = QRectF(c.geometry()).translated(-QPointF(text.geometry().topLeft()));
    const QString t = text.drawnText();
    int last = -1;
    double right = -1;
    for (int i = 0; i < t.size(); ++i) {
        // Characters that have no line, and blanks, are passed over, so a space at the end of the
        // line does not hide the full stop before it.
        const std::optional<QRectF> line = text.lineOf(i);
        if (!line || t[i].isSpace())
            continue;
        const double overlap = std::min(line->bottom(), b.bottom()) - std::max(line->top(), b.top());
        // The line must share at least 4 pixels of height with the control and end to its left.
        // The >= matters: characters with the same right edge replace one another, so the last one
        // wins.
        if (overlap >= 4 && line->right() <= b.left() && line->right() >= right) {
            right = line->right();
            last = i;
        }
    }
    // With no text before the control the result is a null character, which cannot be taken for a
    // full stop.
    return last < 0 ? QChar() : t[last];
}

// Opens the seven help pages by their keys and checks that title, text, newspaper link and
// further-reading button belong together. The browse icon is tried at the end.
TEST_F(MindExerciseTest, EveryHelpPageHasItsTitleButtonAndArticle)
{
    const std::map<QString, const char*> buttons = {
        {"mnuRicordi", "Command3"}, {"mnuNumeri", "Command2"}, {"mnuMalattie", "Command6"}};
    // In the order of the help list, as the same index is used for both.
    const char* keys[] = {"F3", "F4", "F5", "F6", "F7", "F8", "F9"};
    const auto& help = content::mindExercise().help;
    // Has to stop the test when it fails, because a longer list would read past the end of keys.
    ASSERT_EQ(help.size(), 7u);
    // Turns the rows of titles round into a lookup from a title to its article number, to compare
    // it with the number named in the tooltip.
    std::map<QString, int> articleOf;
    for (const ui::ArticleRow& row : content::mindExercise().articles)
        for (const QString& t : row.titles)
            articleOf[t] = row.article;
    for (size_t i = 0; i < help.size(); ++i) {
        const auto& p = help[i];
        SCOPED_TRACE(p.item.toStdString());
        ASSERT_TRUE(shortcut("Form8", keys[i]));
        EXPECT_EQ(title(), p.title);
        EXPECT_EQ(page(), p.lines.join(CRLF));
        EXPECT_EQ(ctl("Form8.Image19")->tooltip(), p.link);
        EXPECT_EQ(ctl("Form8.Image19")->left(), 4160);
        // at() throws for a title that has no row, so a page without an article fails here.
        EXPECT_TRUE(p.link.startsWith(QString("Vedi anche n°%1 -> ").arg(articleOf.at(p.title))));
        // A page has at most one of these buttons, so the others must have been hidden when the
        // page changed. count() comes first, as at() would throw for pages without a button.
        for (const char* b : {"Command2", "Command3", "Command6", "Command11", "Command12", "Command13"})
            EXPECT_EQ(visible(QString("Form8.") + b), buttons.count(p.item) && buttons.at(p.item) == QString(b)) << b;
        EXPECT_EQ(focused("Form8"), "Form8.Command10");
        EXPECT_EQ(inkAround(*ctl("Form8.Command10"), *as<Label>("Form8.Label20")).under, 0) << "OK on the text";
        if (buttons.count(p.item)) {
            // The further reading stands after a sentence, over none of the text.
            Control& button = *ctl(QString("Form8.") + buttons.at(p.item));
            Label& text = *as<Label>("Form8.Label20");
            EXPECT_EQ(inkAround(button, text).under, 0);
            EXPECT_TRUE(standsAfterALine(button, text));
            EXPECT_EQ(charBefore(button, text), '.');
        }
    }
    EXPECT_EQ(help[0].lines.size(), 4);
    // The example of the links between subjects runs on in its own line, however the font wraps it.
    EXPECT_EQ(help[1].lines.size(), 6);
    EXPECT_TRUE(help[1].lines.last().endsWith(" una lampadina per ricordare Edison o un acquisto)."));
    EXPECT_EQ(help[6].lines.last(), "(Leonardo da Vinci).");
    // The browse icon climbs from an empty cycle to 3, and wraps from 9 to 3.
    S().HelpCycle = 1;
    click("Form8.Image13");
    EXPECT_EQ(S().HelpCycle, 2);
    EXPECT_EQ(title(), "Malattie");
    click("Form8.Image13");
    EXPECT_EQ(title(), "Mente esercizio");
    // Set by hand to the top of the cycle. The next click has to give 3, and not 10 or 1.
    S().HelpCycle = 9;
    click("Form8.Image13");
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(title(), "Mente esercizio");
}

// A help page opened in mid-game stops the timers and makes the board ready again. The game does
// not go on under the text.
TEST_F(MindExerciseTest, AHelpPageDuringAGameAbandonsIt)
{
    click("Form8.Image10");
    script(Entries, 1);
    click("Form8.Image21");
    advance(3000);
    shortcut("Form8", "F6");
    EXPECT_EQ(title(), "Numeri");
    EXPECT_EQ(caption("Form8.Label9"), Ready);
    EXPECT_FALSE(timer("Form8.Timer2")->enabled());
    EXPECT_FALSE(timer("Form8.Timer11")->enabled());
    EXPECT_TRUE(visible("Form8.Frame4"));
    EXPECT_TRUE(visible("Form8.Image21"));
    EXPECT_FALSE(visible("Form8.Image23"));
    // Long enough for the time-out of the abandoned game; its message would appear here if a timer
    // had been left running.
    advance(60000);
    expectNoBoxes();
    // On the start picture the board stays hidden.
    click("Form8.Image3");
    shortcut("Form8", "F7");
    EXPECT_EQ(title(), "Linguaggi");
    EXPECT_FALSE(visible("Form8.Frame4"));
    EXPECT_FALSE(visible("Form8.Command2"));
}

// The article is found by the title showing in Label19, so the test writes the titles itself and
// reads the number stored for the newspaper window.
TEST_F(MindExerciseTest, TheNewspaperLinkOpensTheArticleOfTheTitle)
{
    struct Case {
        QString title;
        Variant article;
    } const cases[] = {
        {"Esercizio", 1134}, {"Esercizio (continua)", 1134}, {"Memoria esercizio", 1114}, {"Memoria", 694},
        {"Numeri", 741}, {"Malattie", 273}, {"Mente esercizio", 358}, {"Linguaggi", 1345}, {"Alimenti", 704},
        {"Ricordi", 758}, {"Informazioni sull'esercizio", 178},
        {"memoria", 178}, // no row: the number stored before stays
        {"Apri", 178},
    };
    // Opens a page of the frame, as the link icon belongs to it and has to be on show to be
    // clicked.
    pick("Form8.mnuMemo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        act([&] { form<sections::Form8>().Label19->setCaption(c.title); });
        answer(Yes);
        click("Form8.Image19");
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_EQ(S().ArticleNumber, c.article);
        EXPECT_TRUE(win("News1").visible());
    }
    answer(No);
    act([] { form<sections::Form8>().Label19->setCaption("Numeri"); });
    click("Form8.Image19");
    // "Numeri" would have stored 741. After the answer No the number is still the 178 of the cases
    // above.
    EXPECT_EQ(S().ArticleNumber, 178);
}

// Goes through the menu items. Those that leave are followed by opening the window again, and
// those that act in place are checked on the window itself.
TEST_F(MindExerciseTest, TheMenusLeaveOrActInPlace)
{
    EXPECT_TRUE(shortcut("Form8", "Ctrl+M"));
    EXPECT_FALSE(loaded("Form8"));
    EXPECT_TRUE(win("Form7").visible());
    act([] { app::OpenMindExercise(); });
    EXPECT_TRUE(shortcut("Form8", "Ctrl+A"));
    EXPECT_FALSE(loaded("Form8"));
    EXPECT_TRUE(win("Form9").visible());
    act([] { app::OpenMindExercise(); });
    EXPECT_TRUE(shortcut("Form8", "Shift+Del"));
    EXPECT_TRUE(win("Form2").visible());
    act([] { app::OpenMindExercise(); });
    // "Tabella dati" in the middle of a game: the board is ready again, the window stays.
    click("Form8.Image10");
    script(Entries, 1);
    click("Form8.Image21");
    EXPECT_TRUE(shortcut("Form8", "Ctrl+B"));
    EXPECT_EQ(caption("Form8.Label9"), Ready);
    // The game given up by Ctrl+B must not reach its time-out message later.
    advance(60000);
    expectNoBoxes();
    // The maxims item hides and shows the four quotations.
    pick("Form8.mnuMax");
    for (const char* m : {"Label4", "Label5", "Label11", "Label1"})
        EXPECT_FALSE(visible(QString("Form8.") + m));
    pick("Form8.mnuMax");
    EXPECT_TRUE(visible("Form8.Label4"));
    // Stop writes the music flag.
    pick("Form8.mnuStop");
    EXPECT_EQ(S().MusicState, "stp");
    pick("Form8.mnuStop");
    EXPECT_EQ(S().MusicState, "");
    // The picture question over the board leaves the game alone.
    pick("Form8.mnuApri");
    EXPECT_EQ(title(), "Apri");
    EXPECT_TRUE(visible("Form8.Command11"));
    EXPECT_TRUE(visible("Form8.Command12"));
    EXPECT_FALSE(visible("Form8.Image19"));
    EXPECT_TRUE(visible("Form8.Frame4"));
    // This answer leaves the board and goes back to the start picture.
    click("Form8.Command12");
    EXPECT_TRUE(visible("Form8.Picture2"));
    // Esci ends the program at once, without a question.
    S().CardTableState = "Si";
    pick("Form8.mnuExit");
    EXPECT_TRUE(ended());
    EXPECT_EQ(S().CardTableState, "Sc");
    expectNoBoxes();
}

// The topics are looked up by name, so a misspelt one would only show when its button is pressed.
// Here all of them are looked up at once, and two are followed through to the page they open.
TEST_F(MindExerciseTest, EveryPageTheWindowOpensIsInTheContents)
{
    const char* topics[] = {"TopicArthurSchopenhauer", "TopicSocrate", "TopicMichelangelo", "TopicVoltaire",
                            "TopicCalcoliENumeri", "TopicRipetizioneEMemoria", "TopicLuigiPirandello",
                            "TopicMnemotecniche", "TopicMemorizzazione", "TopicMaleEBene", "TopicLetturaVeloce",
                            "TopicDanteAlighieri", "TopicAssociazioni", "TopicFrancescoPetrarca",
                            "TopicGiacomoLeopardi"};
    for (const char* t : topics)
        EXPECT_NE(content::topicCatalogue().find(t), nullptr) << t;
    click("Form8.Label1");
    EXPECT_EQ(caption("Form5.Label7"), "Socrate");
    act([] { app::OpenMindExercise(); });
    // Goes through a help page, because the further-reading button Command6 shows on that page.
    pick("Form8.mnuMalattie");
    click("Form8.Command6");
    EXPECT_EQ(caption("Form5.Label7"), "Mnemotecniche");
}

// The board's gold rule runs under the instruction line, clear of its text, whatever the line says:
// no row of the board where the rule's gold shows holds a pixel of the instruction's text.
TEST_F(MindExerciseTest, TheBoardsRuleRunsClearOfTheInstructionLine)
{
    // Captures the board and compares rows of pixels. It is called again after each change of the
    // instruction line, since a longer or differently wrapped text may take other rows.
    auto expectClear = [this] {
        SCOPED_TRACE(caption("Form8.Label9").toStdString());
        QCoreApplication::processEvents();
        auto* board = as<Frame>("Form8.Frame4");
        const QImage img = board->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect line = ctl("Form8.Label9")->geometry();
        // Rows of the board's lower part where at least `least` pixels are of a kind.
        const auto rows = [&](auto is, int x0, int x1, int y0, int least) {
            std::set<int> out;
            for (int y = y0; y <= line.bottom() + 10 && y < img.height(); ++y) {
                int n = 0;
                for (int x = x0; x < x1; ++x)
                    n += is(QColor(img.pixel(x, y)));
                if (n >= least)
                    out.insert(y);
            }
            return out;
        };
        // The instruction's dark grey letters, within its box; the rule, a long run of warm yellow.
        const std::set<int> text =
            rows([](const QColor& c) { return c.lightness() < 150; }, line.left(), line.right(), line.top(), 1);
        // Looks across the whole width and starts 20 rows higher, so a rule above the text is
        // found as well. At least half the width of the line must match, which leaves out small
        // yellow details. White does not count, as its red and blue are equal.
        const std::set<int> gold = rows(
            [](const QColor& c) { return c.red() > 200 && c.red() - c.blue() > 40; }, 0, img.width(), line.top() - 20,
            line.width() / 2);
        // Both sets must have rows: an empty text set has no first or last element to read below,
        // and an empty gold set would let the test pass without a rule.
        ASSERT_FALSE(text.empty());
        ASSERT_FALSE(gold.empty()) << "the rule shows";
        for (int y : gold)
            EXPECT_TRUE(y < *text.begin() - 1 || y > *text.rbegin() + 1)
                << "gold at row " << y << " among the text rows " << *text.begin() << " to " << *text.rbegin();
    };
    click("Form8.Image10");
    expectClear(); // "Concentrati, e quando sei pronto; premi Via"
    script(Entries, 2);
    click("Form8.Image21");
    expectClear(); // memorising
    advance(20000);
    click("Form8.Image23");
    click("Form8.Command10");
    expectClear(); // stopped
    // The glimpse has to run out first, because answerAll skips boxes that are not yet visible.
    advance(timer("Form8.Timer3")->interval());
    answerAll();
    click("Form8.Image24");
    EXPECT_EQ(caption("Form8.Label9"), "Bene!  Premi Riprova se vuoi migliorarti, Continua per proseguire");
    expectClear();
    act([] { form<sections::Form8>().ShowExerciseStartPage(); });
    // Zero milliseconds, so the Stop is ignored and the game runs on into the time-out, whose
    // instruction is the last one to be checked.
    playToStop(2, Entries, 1, 0);
    answer(OK);
    advance(59500);
    EXPECT_EQ(caption("Form8.Label9"), "Ripetere l'esercizio, il tempo massimo a disposizione è un minuto");
    expectClear();
}
