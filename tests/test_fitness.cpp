// The fitness window: its opening view, the guided questionnaire, the
// training table with its checks, pulses, card choice and the summary that
// refills it after reopening, the birth date typed, asked and picked with
// the wizard, the exercise animations, the menus and help pages, and the
// newspaper link by the exact title of its messages.
#include "kit.h"
#include "ink.h"
#include "app/openers.h"
#include "sections/fitness_content.h"
#include "sections/form6.h"
#include "sections/training_cards.h"
#include "platform/values.h"
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// One filling of the training table. The option and box names carry no "Form6." prefix, which fill
// adds. An empty option is skipped rather than cleared, so whatever the window already has chosen
// stays chosen.
struct Entry {
    const char *perWeek, *sex, *level, *programme; // the options chosen ("" = none)
    const char* boxes;                             // the equipment boxes ticked, as "Check2 Check3"
    QString birth, resting;
};

// Drives Form6 as a user would, with clicks, keys and a clock moved by hand. The values in S()
// outlive the window, so the summary of one calculation is still there after reopen(). Answers to
// message boxes are queued with answer() before the action that raises the box.
class FitnessTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF; // the start window sets it before any section opens
        act([] { app::OpenFitness(); });
    }
    // Closes and opens the section within the same run. The record of shown boxes is emptied
    // first, so that a count such as boxes().size() == 1 speaks of the current case only; S() is
    // left as it is.
    void reopen()
    {
        dialogs_->shown.clear();
        act([] { form<sections::Form6>().CloseSection(); });
        act([] { app::OpenFitness(); });
    }
    sections::Form6& w() { return form<sections::Form6>(); }
    // Label35 holds the text of the frame that the help pages, the sample programme and the advice
    // share.
    QString page() { return caption("Form6.Label35"); }
    // Label34 is more than a heading: the article link looks its number up by this exact text,
    // trailing blanks included.
    QString title() { return caption("Form6.Label34"); }
    bool chosen(const QString& option) { return as<OptionButton>("Form6." + option)->value(); }
    int ticked(const QString& box) { return as<CheckBox>("Form6." + box)->value(); }
    void setText(const char* box, const QString& t)
    {
        act([&] { as<TextBox>(QString("Form6.") + box)->setText(t); });
    }
    // The table shown and filled as the entry says; OK not yet pressed.
    void fill(const Entry& e)
    {
        // Image78 is clicked only when the table is not on view yet. A loop that brought the table
        // back through the menu goes straight on to its entries.
        if (!visible("Form6.Frame3"))
            click("Form6.Image78");
        // An empty name leaves that group alone, which is how the tests of missing choices get a
        // table without sessions, level or programme.
        for (const char* o : {e.perWeek, e.sex, e.level, e.programme})
            if (*o)
                click(QString("Form6.") + o);
        act([&] {
            for (const char* b : {"Check1", "Check2", "Check3", "Check4"})
                as<CheckBox>(QString("Form6.") + b)->setValue(0);
        });
        // All four boxes were cleared above, so the ticked set is exactly the entry's. A
        // contradictory set such as "Check1 Check2" survives only after spendFirstClicks; before
        // that, ticking one may untick the other.
        for (const QString& b : QString::fromLatin1(e.boxes).split(' ', Qt::SkipEmptyParts))
            act([&] { as<CheckBox>("Form6." + b)->setValue(1); });
        // Typing adds to what a box holds, and the date box takes ten characters at most, so both
        // are emptied first. A refilled date would otherwise leave no room for the new one.
        setText("Text1", "");
        setText("Text2", "");
        // The entries go in as keys, not as set text, so the boxes' own filters apply to them:
        // "6a0" typed into Text2 ends as "60".
        typeInto("Form6.Text1", e.birth);
        typeInto("Form6.Text2", e.resting);
    }
    // Each box clicked once: from then on for the run, a box unticks no partner.
    void spendFirstClicks()
    {
        click("Form6.Image78");
        // The first click ticks the box and uses up its one chance to untick partners; the second
        // takes the tick off again, so the table is left with no equipment chosen.
        for (const char* b : {"Check1", "Check2", "Check3", "Check4"}) {
            click(QString("Form6.") + b);
            click(QString("Form6.") + b);
        }
    }
    // Command3 is the table's OK. Tests that expect a refusal call fill, queue the answer and
    // click for themselves, because the box comes up during that click.
    void compute(const Entry& e)
    {
        fill(e);
        click("Form6.Command3");
    }
    // The card of that name stands in Label7: its text, or while the
    // catalogue has none, its name on the first line.
    ::testing::AssertionResult cardShown(const QString& name)
    {
        const QStringList lines = sections::fitnessCardLines(name);
        const QString shown = caption("Form6.Label7");
        // With lines in the catalogue the whole text must match. Without them only the opening
        // line is compared, so the tests of card choice hold whether or not that card's text has
        // been entered.
        if (lines.isEmpty() ? shown.startsWith("Scheda di allenamento: " + name + CRLF) : shown == lines.join(CRLF))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << qPrintable(shown.left(80)) << " is not " << qPrintable(name);
    }
};

// Born on 12 May 1980: aged (2026 - 1) - 1980 = 45 on the kit's day, 16 December 2026.
const Entry Typical{"Option8", "Option4", "Option11", "Option13", "Check2 Check3", "12/05/1980", ""};

} // namespace

// The opening view is checked from both sides, what is shown and what is hidden, because later
// tests take it as their starting point and mnuNew has to bring most of it back.
TEST_F(FitnessTest, OpensOnItsStartViewWithTheQuestionAndTheMaxims)
{
    EXPECT_EQ(caption("Form6"), "Fitness");
    for (const char* shown : {"Picture2", "Image32", "Image77", "Image78", "Image66", "Image1", "Image76", "Label5",
                              "Label6", "Label28", "Label10", "Picture3", "Command8"})
        EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
    for (const char* hidden : {"Frame12", "Frame3", "Picture4", "Frame9", "Frame10", "Label1", "Label2", "Label3",
                               "Label7", "Label8", "Label9", "Image79", "Image68", "Image75", "Label26"})
        EXPECT_FALSE(visible(QString("Form6.") + hidden)) << hidden;
    EXPECT_EQ(caption("Form6.Label10"), "Corpo");
    EXPECT_EQ(caption("Form6.Command8"), "&Si");
    // The window opens with Option4, the male choice, already set. mnuNew clears it instead, which
    // is the one way these tests reach the question about a missing sex.
    EXPECT_TRUE(chosen("Option4"));
    const QStringList question = caption("Form6.Label2").split(CRLF);
    ASSERT_EQ(question.size(), 7);
    EXPECT_EQ(question.last(), "Allenamento leggero (a), medio (b), avanzato (c)?");
    const QStringList confucio = caption("Form6.Label5").split(CRLF), parini = caption("Form6.Label6").split(CRLF);
    EXPECT_EQ(confucio.size(), 21);
    EXPECT_EQ(confucio.first(), "\"Non insegne-");
    EXPECT_EQ(confucio.last(), "(Confucio)");
    EXPECT_EQ(parini.size(), 14);
    EXPECT_EQ(parini[12], "si danno.\"");
    EXPECT_EQ(caption("Form6.Label28"), "\"La natura.. à\r\nin se stessa il principio  del movimento.\" (Aristotele)");
    // The men's exercise timers run from the start; the women's (Timer18, Timer19, Timer20 and
    // Timer23) wait for Option5, and Timer26 waits for its turn with Timer25.
    for (const char* on : {"Timer1", "Timer2", "Timer3", "Timer24", "Timer25", "Timer4", "Timer5", "Timer6", "Timer27"})
        EXPECT_TRUE(timer(QString("Form6.") + on)->enabled()) << on;
    for (const char* off : {"Timer18", "Timer19", "Timer20", "Timer23", "Timer26", "Timer7", "Timer28", "Timer29"})
        EXPECT_FALSE(timer(QString("Form6.") + off)->enabled()) << off;
    // Half a second is enough for Timer6 to fire and switch itself off.
    advance(500);
    EXPECT_FALSE(timer("Form6.Timer6")->enabled()); // the focus comes once
}

// Restoring the window on a small screen offers another edition. Even with that program available
// and the offer accepted, the run must go on and Form6 must stay loaded.
TEST_F(FitnessTest, TheWindowFitNeverEndsTheProgram)
{
    setScreen(7000, 5000); // a small screen: the maximised window fits
    reopen();
    programs_->available.insert("Trellin16.exe");
    answer(Yes); // the small-screen edition is offered when the user restores the window
    userState("Form6", 0);
    advance(10);
    EXPECT_TRUE(timer("Form6.Timer28")->enabled());
    // Carries the clock six seconds past the start of Timer28, so that what follows from the
    // restored window has had time to happen before the run is looked at.
    advance(4000 + 1000 + 1000);
    EXPECT_FALSE(ended());
    EXPECT_TRUE(loaded("Form6"));
}

// Each entry fills in what the one before it lacked and so meets the next refusal: sessions,
// level, programme, equipment missing, equipment contradictory, date incomplete. The sex is given
// from the second case on; its own check has a separate test at the end.
TEST_F(FitnessTest, TheOkChecksInTheirOrderAndStopsAtTheFirst)
{
    struct Case {
        Entry e;
        const char *text, *title;
    } const cases[] = {
        {{"", "", "", "", "", "", ""}, "Seleziona il numero di sedute di allenamento.", "Errore"},
        {{"Option7", "Option5", "", "", "", "", ""},
         "Hai dimenticato di precisare se sei amatore (alle prime armi) od esperto dell'allenamento.", "Errore"},
        {{"Option7", "Option5", "Option12", "", "", "", ""},
         "Hai dimenticato di precisare il tipo di allenamento (body building o fitness).", "Errore"},
        {{"Option7", "Option5", "Option12", "Option14", "", "12/05/1980", ""},
         "Immetti i dati sugli attrezzi correttamente.", "Errore"},
        {{"Option7", "Option5", "Option12", "Option14", "Check1 Check2", "12/05/1980", ""},
         "Immetti i dati sugli attrezzi correttamente.", "Errore"},
        {{"Option7", "Option5", "Option12", "Option14", "Check4", "1960", ""}, "Completare l'immissione della data.",
         "Data di nascita"},
    };
    // Needed for the "Check1 Check2" case: on a box's first click of the run the partner would be
    // unticked, and the OK would never see the contradiction.
    spendFirstClicks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // fill skips empty options, so the choices of an earlier case would remain in the same
        // window. A new one starts without them, and as no calculation has succeeded there is no
        // summary to refill the table.
        reopen();
        fill(c.e);
        answer(OK);
        click("Form6.Command3");
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(lastBox().text, QString::fromUtf8(c.text));
        EXPECT_EQ(lastBox().title, QString::fromUtf8(c.title));
        EXPECT_EQ(lastBox().code, 48);
        // The refusal leaves the mark "Esci" behind. It stays in S() until a successful OK or the
        // next press of Bioritmi clears it.
        EXPECT_EQ(S().AbortAction, "Esci");
        EXPECT_TRUE(visible("Form6.Frame3"));
        EXPECT_FALSE(visible("Form6.Label7"));
    }
}

// Check1 stands for no equipment and Check2 for dumbbells, which exclude each other. The refusal
// clears all four boxes, so the user chooses again from nothing.
TEST_F(FitnessTest, ARefusedEquipmentSetIsUnticked)
{
    spendFirstClicks();
    fill({"Option7", "Option4", "Option11", "Option13", "Check1 Check2", "12/05/1980", ""});
    answer(OK);
    click("Form6.Command3");
    EXPECT_EQ(lastBox().text, "Immetti i dati sugli attrezzi correttamente.");
    for (const char* b : {"Check1", "Check2", "Check3", "Check4"})
        EXPECT_EQ(ticked(b), 0) << b;
}

// "45/45/1960" has day, month and year, so it is not refused as incomplete like a bare "1960"; it
// fails because no such date exists. The text stays in the box to be corrected, and no pulse is
// stored.
TEST_F(FitnessTest, AnUnreadableDateIsRefusedWithTheErrorIcon)
{
    fill({"Option7", "Option4", "Option11", "Option13", "Check4", "45/45/1960", ""});
    answer(OK);
    click("Form6.Command3");
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(text("Form6.Text1"), "45/45/1960");
    EXPECT_FALSE(visible("Form6.Label7"));
    EXPECT_EQ(S().TrainingPulse, Variant());
}

// A resting pulse no figure can come from, typed past any number, is the
// run-time failure: its box, and the table, the figures and the card as they were.
TEST_F(FitnessTest, ARestingPulseBeyondANumberIsRefused)
{
    // Four hundred nines exceed the largest double, about 1.8e308, which has 309 digits. The date
    // is valid but written with dashes, so a box rewritten with slashes would show up below.
    const Entry e = {"Option7", "Option4", "Option11", "Option13", "Check4", "12-05-1980", QString(400, '9')};
    fill(e);
    // Makes sure the box took all 400 digits; a shortened number could be computed and the test
    // would miss its point.
    ASSERT_EQ(text("Form6.Text2"), e.resting);
    // The captions and the stored values are noted before the OK and compared after it. The
    // failure must leave no half-finished result, which includes the birth date, although that
    // entry is valid.
    const QString line1 = caption("Form6.Label1"), line8 = caption("Form6.Label8");
    const Variant training = S().TrainingPulse, max = S().MaxPulse, birth = S().BirthDate;
    answer(OK);
    click("Form6.Command3");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_TRUE(visible("Form6.Frame3")) << "the table stays to be mended";
    EXPECT_EQ(text("Form6.Text1"), "12-05-1980");
    EXPECT_EQ(text("Form6.Text2"), e.resting);
    EXPECT_FALSE(visible("Form6.Label7"));
    EXPECT_EQ(caption("Form6.Label1"), line1);
    EXPECT_EQ(caption("Form6.Label8"), line8);
    EXPECT_EQ(S().TrainingPulse, training);
    EXPECT_EQ(S().MaxPulse, max);
    EXPECT_EQ(S().BirthDate, birth);
}

// Pasted into the resting-pulse box (Ctrl+V, Shift+Insert), a text keeps its
// digits as typed keys do, with the beep of a refused key, and the caret after
// them; the OK then works the pulses from it.
TEST_F(FitnessTest, APastedRestingPulseKeepsItsDigitsAsTypedKeysDo)
{
    // Ctrl+V as the keyboard sends it: its text is the control character, no letter.
    const auto ctrlV = [&] {
        // The key goes to whichever widget has the focus. The assertion inside the lambda leaves
        // only the lambda, so the checks on the box's text are what show that nothing was pasted.
        QPointer<QWidget> at = QApplication::focusWidget();
        ASSERT_TRUE(at);
        act([&] { QTest::sendKeyEvent(QTest::Click, at.data(), Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier); });
    };
    const auto shiftInsert = [&] { pressAtFocus(Qt::Key_Insert, Qt::ShiftModifier); };
    // A paste beeps once at most, however much it loses: " 6 0\r\n" drops two blanks and two
    // line-break characters with a single beep, and digits alone make none.
    const struct {
        const char* name;
        QString before, pasted, kept;
        std::function<void()> paste;
        int beeps;
    } cases[] = {
        {"a sign", "", "-60", "60", ctrlV, 1},
        {"blanks and a line break", "", " 6 0\r\n", "60", shiftInsert, 1},
        {"a letter after a digit typed", "6", "x", "6", ctrlV, 1},
        {"digits alone", "", "60", "60", shiftInsert, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        Entry e = Typical;
        e.resting = c.before;
        fill(e);
        // The count runs on across the cases and the typing in fill, so the paste is judged by the
        // difference.
        const int beeps = sound_->beeps;
        ASSERT_TRUE(focusByHand("Form6.Text2"));
        // Puts the caret behind what fill typed, so that in the third case the paste lands after
        // the "6".
        pressAtFocus(Qt::Key_End);
        QGuiApplication::clipboard()->setText(c.pasted);
        c.paste();
        EXPECT_EQ(text("Form6.Text2"), c.kept);
        EXPECT_EQ(sound_->beeps - beeps, c.beeps);
        // Only the case that kept "6" comes here. Typing "0" gives "60" if the caret stands behind
        // the digit and "06" if it was left in front.
        if (c.kept.size() < 2)
            type("Form6.Text2", "0"); // the caret stands after what was kept
        EXPECT_EQ(text("Form6.Text2"), "60");
        // Aged 45, at rest 60: 65% of the reserve above it, less 40 for weight training; 180 - 45.
        click("Form6.Command3");
        expectNoBoxes();
        EXPECT_EQ(caption("Form6.Label1"), "Pulsazioni in allenamento: 94");
        EXPECT_EQ(caption("Form6.Label8"), "Massimo circa 135 battiti cardiaci al minuto");
        EXPECT_EQ(S().TrainingPulse, 134.0);
        EXPECT_EQ(S().MaxPulse, 135);
    }
}

TEST_F(FitnessTest, TheOkComputesThePulsesShowsTheCardAndKeepsTheSummary)
{
    // With 60 at rest the pulse is 60 + 0.65 x (175 - 60) = 134.75, cut and not rounded to 134.
    // Option13 shows it less 40, as 94. Option14 shows 134 itself and raises the displayed maximum
    // by 30, from 135 to 165.
    struct Case {
        const char* programme;
        QString resting;
        const char *line1, *line8;
        double pulse;
        int max;
    } const cases[] = {
        // Aged 45: 75% of 175; 65% of the reserve above the resting pulse; 176 - 45 from 70 up.
        {"Option13", "", "Pulsazioni in allenamento: 91", "Massimo circa 135 battiti cardiaci al minuto", 131, 135},
        {"Option13", "60", "Pulsazioni in allenamento: 94", "Massimo circa 135 battiti cardiaci al minuto", 134, 135},
        {"Option13", "70", "Pulsazioni in allenamento: 98", "Massimo circa 131 battiti cardiaci al minuto", 138, 131},
        {"Option14", "", "Pulsazioni cardiofitness: 131", "Massimo circa 165 battiti cardiaci al minuto", 131, 135},
        {"Option14", "60", "Pulsazioni cardiofitness: 134", "Massimo circa 165 battiti cardiaci al minuto", 134, 135},
        {"Option14", "70", "Pulsazioni cardiofitness: 138", "Massimo circa 161 battiti cardiaci al minuto", 138, 131},
        // Past int's range the formula keeps its double precision, on screen and on the card.
        {"Option13", "99999999999999", "Pulsazioni in allenamento: 35000000000073",
         "Massimo circa 131 battiti cardiaci al minuto", 35000000000113, 131},
        {"Option14", "3000000000", "Pulsazioni cardiofitness: 1050000113", "Massimo circa 161 battiti cardiaci al minuto",
         1050000113, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.programme) + " " + c.resting.toStdString());
        reopen();
        Entry e = Typical;
        e.programme = c.programme;
        e.resting = c.resting;
        compute(e);
        expectNoBoxes();
        EXPECT_EQ(caption("Form6.Label1"), c.line1);
        EXPECT_EQ(caption("Form6.Label8"), c.line8);
        // Label25 and Label27 hold the figures without the programme's adjustment, so 131 and 135
        // where Label1 shows 91. The pulse is written in fixed notation because the default form
        // would turn 35000000000113 into an exponent.
        EXPECT_EQ(caption("Form6.Label25"), QString::number(c.pulse, 'f', 0));
        EXPECT_EQ(caption("Form6.Label27"), QString::number(c.max));
        EXPECT_EQ(S().TrainingPulse, c.pulse);
        EXPECT_EQ(S().MaxPulse, c.max);
    }
    // From here on the checks describe the last case of the loop, an Option14 calculation, hence
    // the fitness advice and the fitness card.
    EXPECT_EQ(ctl("Form6.Label1")->backColor(), 0xC0FFC0u);
    for (const char* shown : {"Label7", "Label8", "Label9", "Image79", "Frame9", "Frame10"})
        EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
    EXPECT_FALSE(visible("Form6.Frame3"));
    EXPECT_EQ(caption("Form6.Label10"), "Allenamento");
    EXPECT_EQ(menu("Form6.mnuMax")->caption(), "Mass&ime\\Esercizi");
    EXPECT_EQ(caption("Form6.Label9"), "Allenamento senza pause con pesi leggeri");
    EXPECT_EQ(text("Form6.Text1"), "12/05/1980");
    EXPECT_EQ(S().BirthDate, "12/05/1980");
    EXPECT_EQ(S().BirthYear, "1980");
    EXPECT_EQ(S().ExploreYear, "2026");
    EXPECT_EQ(S().SessionsFlag, "");
    EXPECT_EQ(caption("Form6.Label4"), "M");
    // Training and Sessions are the short summary of the entries. The table is refilled from them
    // after the window has been closed, so their wording has to stay readable to that step.
    EXPECT_EQ(S().Training, "3   Man+Bil.");
    EXPECT_EQ(S().Sessions, "Fit. Amat.");
    EXPECT_TRUE(cardShown("FitnessCardFitAmatM3ManBil"));
}

TEST_F(FitnessTest, TheAgeIsTheOneReachedInTheYearBeforeTodaysWhateverTheBirthday)
{
    // Today 19/12/2026; a woman, three a week, amateur, fitness, dumb-bells, no resting pulse:
    // A = (2026 - 1) - 1980 = 45, 75 x 175 / 100 = 131.25, 180 - 45 = 135, shown as 135 + 30.
    clock_->start.serial += 3;
    // Birthdays long past, yesterday, today and tomorrow. Only the year of birth enters the
    // calculation, so all four give 45 and the same pulses.
    for (const char* birth : {"12/05/1980", "18/12/1980", "19/12/1980", "20/12/1980"}) {
        SCOPED_TRACE(birth);
        reopen();
        compute({"Option8", "Option5", "Option11", "Option14", "Check2", birth, ""});
        expectNoBoxes();
        EXPECT_EQ(S().FitnessAge, 45);
        EXPECT_EQ(caption("Form6.Label1"), "Pulsazioni cardiofitness: 131");
        EXPECT_EQ(caption("Form6.Label8"), "Massimo circa 165 battiti cardiaci al minuto");
        EXPECT_EQ(caption("Form6.Label25"), "131");
        EXPECT_EQ(caption("Form6.Label27"), "135");
        EXPECT_EQ(S().TrainingPulse, 131);
        EXPECT_EQ(S().MaxPulse, 135);
    }
}

// The card's name is spelt from the entries: programme, level, sex, sessions, equipment. Option13,
// Option12, Option4, Option7 and Check4 give Body, Exp, M, 2 and Palestra. The load advice depends
// on programme and level alone, so the two Body amateur cases share one text.
TEST_F(FitnessTest, TheCardTheEntriesSpellAndItsLoadAdvice)
{
    struct Case {
        Entry e;
        const char *card, *advice;
    } const cases[] = {
        {{"Option7", "Option4", "Option12", "Option13", "Check4", "1/2/1970", ""}, "FitnessCardBodyExpM2Palestra",
         "Usare pesi medio-pesanti (al 50% delle possibilità)"},
        {{"Option10", "Option5", "Option11", "Option14", "Check2 Check3", "1/2/1970", ""}, "FitnessCardFitAmatF5ManBil",
         "Allenamento senza pause con pesi leggeri"},
        {{"Option9", "Option5", "Option12", "Option14", "Check1", "1/2/1970", ""}, "FitnessCardFitExpF4Nessuno",
         "Allenamento senza pause con pesi medio-leggeri"},
        {{"Option8", "Option4", "Option11", "Option13", "Check2", "1/2/1970", ""}, "FitnessCardBodyAmatM3Manubri",
         "Usare pesi medio-leggeri (al 30% delle possibilità)"},
        {{"Option8", "Option5", "Option11", "Option13", "Check3", "1/2/1970", ""}, "FitnessCardBodyAmatF3Bilancere",
         "Usare pesi medio-leggeri (al 30% delle possibilità)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        compute(c.e); // a second OK replaces the first card
        EXPECT_TRUE(cardShown(QString::fromLatin1(c.card)));
        EXPECT_EQ(caption("Form6.Label9"), QString::fromUtf8(c.advice));
        pick("Form6.mnuTabella"); // the table again, refilled
    }
    EXPECT_EQ(S().SessionsFlag, "");
    // The loop ended on three sessions, with the flag empty. The third case has four and sets it
    // to "Si"; it runs in a new window so that nothing chosen in the loop helps it.
    reopen();
    compute(cases[2].e);
    EXPECT_EQ(S().SessionsFlag, "Si");
}

TEST_F(FitnessTest, TheTableRefillsFromTheLastCalculationAfterReopening)
{
    compute({"Option10", "Option4", "Option12", "Option13", "Check4", "12/05/1980", ""});
    reopen();
    // The calculation was made for a man, and the sex on the user's card is changed after
    // reopening. Option5 must come back chosen: the sex is taken from the card when the table
    // opens, the other entries from the summary.
    S().Sex = "F";
    click("Form6.Image78");
    for (const char* on : {"Option10", "Option12", "Option13", "Option5"})
        EXPECT_TRUE(chosen(on)) << on;
    EXPECT_EQ(ticked("Check4"), 1);
    for (const char* b : {"Check1", "Check2", "Check3"})
        EXPECT_EQ(ticked(b), 0) << b;
    EXPECT_EQ(text("Form6.Text1"), "12/05/1980");
    // The refilled table shows the two summary texts it was read from: sessions with equipment in
    // Label26, programme with level in Label21.
    EXPECT_EQ(caption("Form6.Label26"), "5   Palestra");
    EXPECT_EQ(caption("Form6.Label21"), "Body Exp.");
    EXPECT_EQ(caption("Form6.Label1"), "Tabella esercizi");
    EXPECT_EQ(ctl("Form6.Image5")->tooltip(), "Rinnova la tabella di immissione dati");
    EXPECT_FALSE(visible("Form6.Picture2") || visible("Form6.Image66"));

    // With the table on screen the same command empties it.
    pick("Form6.mnuTabella");
    // Emptying goes further than mnuNew, which keeps the other entries: here sex, sessions, level,
    // programme, equipment and date all go, while the table itself stays on view.
    for (const char* off : {"Option4", "Option5", "Option7", "Option10", "Option12", "Option13"})
        EXPECT_FALSE(chosen(off)) << off;
    EXPECT_EQ(ticked("Check4"), 0);
    EXPECT_EQ(text("Form6.Text1"), "");
    EXPECT_TRUE(visible("Form6.Frame3"));
    EXPECT_EQ(S().PulseScrollLive, "False");

    // Dumbbells with barbell come back as both boxes.
    compute({"Option7", "Option4", "Option11", "Option14", "Check2 Check3", "12/05/1980", ""});
    reopen();
    click("Form6.Image78");
    // The summary writes this pair as one word, "Man+Bil.", and the refill has to split it into
    // two ticks.
    EXPECT_EQ(ticked("Check2"), 1);
    EXPECT_EQ(ticked("Check3"), 1);
    EXPECT_EQ(ticked("Check1") + ticked("Check4"), 0);
}

// Without a summary only the sex and the birth date are known, both from the user's card.
// Sessions, level and programme must stay open so that the OK still asks for them.
TEST_F(FitnessTest, BeforeAnyCalculationTheTableFollowsTheCardSexAndBirthDate)
{
    S().Sex = "F";
    S().BirthDate = "01/02/1970";
    pick("Form6.mnuTabella");
    EXPECT_TRUE(chosen("Option5"));
    EXPECT_EQ(text("Form6.Text1"), "01/02/1970");
    for (const char* off : {"Option7", "Option8", "Option9", "Option10", "Option11", "Option12", "Option13", "Option14"})
        EXPECT_FALSE(chosen(off)) << off;
    EXPECT_EQ(caption("Form6.Label26"), "");
}

TEST_F(FitnessTest, TheEquipmentBoxesUntickTheirPartnersOnTheirFirstClickOfTheRun)
{
    click("Form6.Image78");
    click("Form6.Check2");
    click("Form6.Check3");
    EXPECT_EQ(ticked("Check2") + ticked("Check3"), 2); // dumbbells and barbell go together
    // Check1, no equipment, excludes the other two, so its first click clears both; Check4 then
    // clears Check1 in the same way.
    click("Form6.Check1");
    EXPECT_EQ(ticked("Check1"), 1);
    EXPECT_EQ(ticked("Check2") + ticked("Check3"), 0);
    click("Form6.Check4");
    EXPECT_EQ(ticked("Check1"), 0);
    // The flags outlive the window: after reopening, Palestra leaves Manubri ticked.
    reopen();
    click("Form6.Image78");
    click("Form6.Check2");
    click("Form6.Check4");
    // Both boxes had their first click before the window was reopened, so neither unticks the
    // other now and the pair stays ticked.
    EXPECT_EQ(ticked("Check2") + ticked("Check4"), 2);
}

// Digits, dashes and blanks pass; in "12a.05" the letter and the point are refused with a beep
// each, which leaves "1205". The limit of ten characters is announced once, and after that further
// keys are dropped without a box.
TEST_F(FitnessTest, TheBirthDateBoxTakesDatesAndTenCharactersAtMost)
{
    click("Form6.Image78");
    typeInto("Form6.Text1", "12a.05");
    EXPECT_EQ(text("Form6.Text1"), "1205");
    EXPECT_EQ(sound_->beeps, 2);
    setText("Text1", "");
    typeInto("Form6.Text1", "12-05 1980");
    EXPECT_EQ(text("Form6.Text1"), "12-05 1980");
    answer(OK);
    // The eleventh character. It raises the warning for which the answer was queued above.
    typeInto("Form6.Text1", "1");
    EXPECT_EQ(lastBox().text, "Hai immesso nel campo -Data di nascita- troppi caratteri\r\n (il massimo è 10  "
                              "\"gg/mm/aaaa\").");
    EXPECT_EQ(lastBox().code, 48);
    typeInto("Form6.Text1", "12");
    EXPECT_EQ(text("Form6.Text1"), "12-05 1980"); // still ten, and no second warning
    EXPECT_EQ(boxes().size(), 1u);
    typeInto("Form6.Text2", "6a0");
    EXPECT_EQ(text("Form6.Text2"), "60");
}

TEST_F(FitnessTest, EnterInEitherBoxRunsTheOkButNotAtTheLengthWarning)
{
    fill(Typical);
    // The typed date already has ten characters, so the first Return raises the length warning and
    // goes no further. The second finds the warning given and runs the OK.
    answer(OK); // the length warning
    click("Form6.Text1");
    key("Form6.Text1", Key::Return);
    EXPECT_TRUE(visible("Form6.Frame3"));
    key("Form6.Text1", Key::Return);
    EXPECT_FALSE(visible("Form6.Frame3"));
    EXPECT_TRUE(visible("Form6.Label7"));
    reopen();
    fill(Typical);
    // The resting-pulse box has no such warning in its way, so its first Return runs the OK.
    key("Form6.Text2", Key::Return);
    EXPECT_TRUE(visible("Form6.Label7"));
}

// Image65 and a double click on the date box open the same input box. A valid date appears in the
// table with two-digit day and month, 1/2/1970 as 01/02/1970, while S().BirthDate keeps it as
// typed.
TEST_F(FitnessTest, TheBirthDateInputBox)
{
    click("Form6.Image78");
    answerInput("1/2/1970");
    click("Form6.Image65");
    EXPECT_EQ(lastBox().title, "Fitness  (data di nascita)");
    EXPECT_TRUE(lastBox().input);
    EXPECT_EQ(text("Form6.Text1"), "01/02/1970");
    EXPECT_EQ(S().BirthDate, "1/2/1970");
    // An empty reply, as from a cancelled box, must leave the date already entered.
    answerInput("");
    dblClick("Form6.Text1");
    EXPECT_EQ(text("Form6.Text1"), "01/02/1970");
    answerInput("31/31/1970");
    answer(OK);
    dblClick("Form6.Text1");
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(text("Form6.Text1"), "01/02/1970");
    EXPECT_EQ(S().BirthDate, "31/31/1970");
}

// The caption of Command7 is the wizard's step: Giorno, Mese, Anno, then Bioritmi. Each press adds
// the scroll bar's value to Label29, "25/" and then "25/12/", and the last one writes the whole
// date into Text1.
TEST_F(FitnessTest, TheDateWizardPicksDayMonthAndYear)
{
    click("Form6.Image78");
    // The scroll bar gaining the focus is what starts the copying of its value into Text1; a timer
    // does it, hence the short wait before each look at the box.
    act([this] { w().HScroll1->onGotFocus(); });
    advance(20);
    EXPECT_EQ(text("Form6.Text1"), "30");
    act([this] { w().HScroll1->setValue(25); });
    EXPECT_EQ(caption("Form6.Command7"), "Giorno");
    click("Form6.Command7");
    EXPECT_EQ(caption("Form6.Label29"), "25/");
    EXPECT_EQ(caption("Form6.Command7"), "Mese");
    advance(20);
    EXPECT_EQ(text("Form6.Text1"), "12"); // the month starts at 12
    click("Form6.Command7");
    EXPECT_EQ(caption("Form6.Label29"), "25/12/");
    advance(20);
    EXPECT_EQ(text("Form6.Text1"), "1900");
    act([this] { w().HScroll1->setValue(1970); });
    click("Form6.Command7");
    EXPECT_EQ(text("Form6.Text1"), "25/12/1970");
    EXPECT_EQ(caption("Form6.Command7"), "Bioritmi");
    EXPECT_EQ(caption("Form6.Label29"), "gg/mm/aaaa");
    // Once the date is complete the scroll bar is disabled and its timer stopped, so that the
    // finished date is not replaced by a bare number.
    EXPECT_FALSE(as<HScrollBar>("Form6.HScroll1")->enabled());
    EXPECT_FALSE(timer("Form6.Timer7")->enabled());

    // Bioritmi then offers the biorhythm window.
    answer(Yes);
    click("Form6.Command7");
    EXPECT_EQ(lastBox().title, "Bioritmi");
    EXPECT_EQ(lastBox().code, 68);
    EXPECT_TRUE(lastBox().text.startsWith("Vuoi lanciare il programma che visualizza i cicli vitali personali"));
    // Its last paragraph closes on the quotation the work gives word for word, then its author.
    const QStringList offer = lastBox().text.split(CRLF);
    // Three paragraphs separated by two empty lines make five parts; the size is asserted because
    // the parts are then read by index.
    ASSERT_EQ(offer.size(), 5);
    EXPECT_TRUE(offer[1].isEmpty() && offer[3].isEmpty());
    EXPECT_TRUE(offer[4].startsWith("[N.B. L'utility sui bioritmi è presente, perché il concetto di benessere  possa "));
    EXPECT_TRUE(offer[4].contains("per contrastare la mania degli oroscopi..  \"La preoccupazione dell'uomo e del suo "
                                  "destino devono sempre costituire l'interesse principale di tutti gli sforzi tecnici. "
                                  "Non dimenticatelo mai in mezzo a tutti i vostri diagrammi ed alle vostre equazioni\". - "));
    EXPECT_TRUE(offer[4].endsWith("]."));
    EXPECT_EQ(S().BirthDate, "25/12/1970");
    EXPECT_TRUE(loaded("Bio1") && loaded("Form6"));
}

TEST_F(FitnessTest, TheOkCompletesAYearLeftAtTheWizardsLastStep)
{
    fill({"Option8", "Option4", "Option11", "Option13", "Check4", "", ""});
    // Sets up the wizard's last step directly: day and month collected in Label29, the year still
    // alone in Text1. The OK must join them to 12/05/1960. The same "1960" without a wizard under
    // way is refused as an incomplete date.
    act([this] {
        w().Label29->setCaption("12/05/");
        w().Command7->setCaption("Anno");
        w().Text1->setText("1960");
    });
    click("Form6.Command3");
    expectNoBoxes();
    EXPECT_EQ(S().BirthDate, "12/05/1960");
    EXPECT_TRUE(visible("Form6.Label7"));
}

TEST_F(FitnessTest, BioritmiAfterAFailedCheckAndTheEmptyBox)
{
    // The date box is still empty here, so Bioritmi explains the accepted forms instead of making
    // its offer.
    click("Form6.Image78");
    answer(OK);
    click("Form6.Command7");
    EXPECT_EQ(lastBox().text, "Digita la data di nascita: giorno/mese/anno, per poter lanciare il programma.\r\n(E' "
                              "possibile mettere come separatore la barra, un trattino oppure uno spazio; l'anno deve "
                              "essere digitato con quattro cifre).");
    EXPECT_EQ(lastBox().code, 64);
    // A failed check marks the run; the next Bioritmi only clears the mark.
    typeInto("Form6.Text1", "3-4-1975");
    answer(OK);
    click("Form6.Command3"); // no sessions chosen
    EXPECT_EQ(S().AbortAction, "Esci");
    // No answer is queued for this press, because no box is due. It tidies the date in Text1,
    // stores it as typed and clears the mark; the offer comes only with the press after it.
    click("Form6.Command7");
    EXPECT_EQ(text("Form6.Text1"), "03/04/1975");
    EXPECT_EQ(S().BirthDate, "3-4-1975");
    EXPECT_EQ(S().AbortAction, "");
    answer(No);
    click("Form6.Command7");
    EXPECT_EQ(lastBox().code, 68);
    EXPECT_FALSE(loaded("Bio1"));
}

// If the mark outlived a successful OK, the next press of Bioritmi would merely clear it and the
// user would have to press twice.
TEST_F(FitnessTest, ASuccessfulOkClearsTheMarkOfAnEarlierFailedCheck)
{
    click("Form6.Image78");
    answer(OK);
    click("Form6.Command3");
    EXPECT_EQ(S().AbortAction, "Esci");
    pick("Form6.mnuTabella"); // emptied
    pick("Form6.mnuTabella");
    compute(Typical);
    EXPECT_EQ(S().AbortAction, "");
}

TEST_F(FitnessTest, TheRestingPulseScrollBarAndItsMirror)
{
    click("Form6.Image78");
    // Moving the bar writes its value into Text2 at once. After it gains the focus the value is
    // also written again on a timer, which is why the 60 set by hand is back at 31 within 80
    // milliseconds.
    act([this] { w().HScroll2->setValue(31); });
    EXPECT_EQ(text("Form6.Text2"), "31");
    act([this] { w().HScroll2->onGotFocus(); });
    setText("Text2", "60");
    advance(80);
    EXPECT_EQ(text("Form6.Text2"), "31");
    answer(OK);
    dblClick("Form6.Text2");
    EXPECT_EQ(lastBox().title, "Battito cardiaco a riposo");
    // With the animations off the typed value stays.
    pick("Form6.mnuAnimazioni");
    setText("Text2", "60");
    advance(400);
    EXPECT_EQ(text("Form6.Text2"), "60");
}

TEST_F(FitnessTest, TheLevelQuestionGivesTheSampleProgrammeOfItsLevel)
{
    struct Case {
        const char* option;
        const char *line3, *line11;
    } const cases[] = {
        {"Option1", "   10 circonduzioni delle braccia (orarie ed antiorarie),", "   30 min. di corsa da fermo o all'aperto,"},
        {"Option2", "   20 circonduzioni delle braccia (orarie ed antiorarie),", "   40 min. corsa da fermo o all'aperto,"},
        {"Option3", "   30 circonduzioni delle braccia (orarie ed antiorarie),", "   50 min. corsa da fermo o all'aperto,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Answering the question disables its options, so the next level can only be tried in a
        // new window.
        reopen();
        click("Form6.Image77");
        EXPECT_TRUE(visible("Form6.Label2") && visible("Form6.Picture3"));
        EXPECT_FALSE(visible("Form6.Picture2") || visible("Form6.Image77"));
        click(QString("Form6.") + c.option);
        click("Form6.Image80");
        const QStringList lines = page().split(CRLF);
        // The lines are read by index below, up to the seventeenth, so a wrong count has to stop
        // the test here.
        ASSERT_EQ(lines.size(), 17);
        EXPECT_EQ(lines[0], "Esempio:");
        EXPECT_EQ(lines[3], c.line3);
        EXPECT_EQ(lines[11], c.line11);
        EXPECT_EQ(lines[13], "");
        EXPECT_EQ(lines[16], "cardiovascolare e tutto l'organismo in generale.");
        // The trailing blank counts. The article is found by the exact title: "Allenamento" leads
        // to 221, with one blank to 1220, with two to 919. Trimming the caption would send the
        // link to another article.
        EXPECT_EQ(title(), "Allenamento ");
        EXPECT_EQ(ctl("Form6.Image68")->tooltip(),
                  "Vedi anche n°1220 -> Dieta ed allenamento cominciando da giovani");
        for (const char* shown : {"Frame12", "Command6", "Image68", "Frame9", "Frame10", "Label3", "Picture4"})
            EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
        EXPECT_FALSE(visible("Form6.Picture3"));
        EXPECT_FALSE(as<OptionButton>("Form6.Option1")->enabled());
        EXPECT_EQ(menu("Form6.mnuMax")->caption(), "Mass&ime\\Esercizi");
    }
    // The frame's OK brings the training question.
    click("Form6.Command8");
    EXPECT_FALSE(visible("Form6.Frame12"));
    EXPECT_TRUE(visible("Form6.Picture4"));
}

// At the training question the level question stays in view, frozen: its
// text and its options greyed, as disabled controls are drawn, and a hand's
// click on an option changes nothing; the training question is live.
TEST_F(FitnessTest, TheFrozenLevelQuestionIsDrawnGreyedBesideTheTrainingQuestion)
{
    click("Form6.Image77");
    const QString question = caption("Form6.Label2");
    // Taken first as a reference: the question must look live before it is answered, or the greyed
    // look found later would prove nothing.
    for (const char* c : {"Label2", "Option1", "Option2", "Option3"})
        EXPECT_FALSE(looksLike(inkColour(*ctl(QString("Form6.") + c)), Greyed)) << c << " live";
    click("Form6.Option1");
    click("Form6.Image80");
    click("Form6.Command8");
    ASSERT_TRUE(visible("Form6.Label2") && visible("Form6.Picture3") && visible("Form6.Picture4"));
    EXPECT_EQ(caption("Form6.Label2"), question);
    for (const char* c : {"Label2", "Option1", "Option2", "Option3"})
        EXPECT_TRUE(looksLike(inkColour(*ctl(QString("Form6.") + c)), Greyed)) << c;
    Control* training = ctl("Form6.Option6");
    // The live option is compared with its own text colour, so the check holds whatever colour the
    // form gives it.
    EXPECT_TRUE(looksLike(inkColour(*training), toQColor(training->foreColor()))) << "the training question is live";
    // A hand on "b" reaches the frozen option and changes nothing.
    Control* b = ctl("Form6.Option2");
    // The point is the centre of Option2 in the window's own coordinates, so the hand meets
    // whatever stands there, as on the screen. Option1 must keep the choice made before the
    // question was frozen.
    handAt(w(), b->mapTo(w().client(), b->rect().center()), false);
    EXPECT_TRUE(chosen("Option1"));
    EXPECT_FALSE(chosen("Option2"));
    EXPECT_TRUE(visible("Form6.Picture4"));
}

// Each question has its own confirming picture, Image80 for the level and Image81 for the
// training, and its own reminder when nothing is chosen. A double click on an option chooses and
// confirms in one go.
TEST_F(FitnessTest, AnUnansweredPanelAsksForAChoice)
{
    click("Form6.Image77");
    answer(OK);
    click("Form6.Image80");
    EXPECT_EQ(lastBox().text, "Fai una scelta ( a, b, c ).");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_FALSE(visible("Form6.Frame12"));
    dblClick("Form6.Option2"); // a double click answers at once
    EXPECT_TRUE(visible("Form6.Frame12"));
    click("Form6.Command8");
    answer(OK);
    click("Form6.Image81");
    EXPECT_EQ(lastBox().text, "Fai una scelta (Si, No o Poco).");
}

TEST_F(FitnessTest, TheTrainingQuestionAdvisesAndBringsTheTable)
{
    struct Case {
        const char* option;
        int lines;
        const char* first;
    } const cases[] = {
        {"Option6", 6, "Nel caso tu debba bruciare il grasso in eccesso"},
        {"Option15", 7, "Dovresti farti venire la voglia di allenarti"},
        {"Option16", 7, "Prova ad iscriverti ad una palestra"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        reopen();
        click("Form6.Image77");
        // The second question can be reached only through the first, so each case answers that
        // with a double click and then leaves the sample programme with Command8.
        dblClick("Form6.Option1");
        click("Form6.Command8");
        dblClick(QString("Form6.") + c.option);
        const QStringList lines = page().split(CRLF);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_TRUE(lines[0].startsWith(c.first));
        EXPECT_EQ(lines.last(), "Consulta un allenatore, in caso di difficoltà.");
        // Two trailing blanks here, against one for the sample programme; they make the link lead
        // to article 919.
        EXPECT_EQ(title(), "Allenamento  ");
        EXPECT_EQ(ctl("Form6.Image68")->tooltip(),
                  "Vedi anche n°919 -> Allenamento fisico a tutte le età");
        for (const char* shown : {"Frame12", "Command12", "Frame3", "Label1"})
            EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
        EXPECT_FALSE(visible("Form6.Label2") || visible("Form6.Label3"));
    }
    // The loop has ended on Option16, so this looks at the "Poco" page, which is still on view.
    EXPECT_EQ(page().split(CRLF)[1], ""); // only the "Poco" advice has an empty line
    click("Form6.Command8");
    EXPECT_FALSE(visible("Form6.Frame12"));
    EXPECT_TRUE(visible("Form6.Frame3"));
}

TEST_F(FitnessTest, NuovoReturnsToTheOpeningView)
{
    compute(Typical);
    pick("Form6.mnuNew");
    for (const char* shown : {"Picture2", "Image77", "Image78", "Image66", "Label5", "Label6", "Label28"})
        EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
    for (const char* hidden : {"Frame3", "Frame9", "Frame10", "Label7", "Label8", "Label9", "Label1", "Image79"})
        EXPECT_FALSE(visible(QString("Form6.") + hidden)) << hidden;
    // Nuovo clears the sex, which the window has set when it first opens. A user who goes on from
    // here is therefore asked for it at the OK.
    EXPECT_FALSE(chosen("Option4"));
    EXPECT_TRUE(chosen("Option8")); // the other entries stay
    EXPECT_EQ(caption("Form6.Label10"), "Corpo");
    EXPECT_EQ(menu("Form6.mnuMax")->caption(), "Mass&ime");
}

// Label8 and Label9 lie with the card and go away when clicked; a click on the card itself brings
// both back. Image79 then closes the section and opens Form7.
TEST_F(FitnessTest, TheCardsNotesHideAndComeBack)
{
    compute(Typical);
    click("Form6.Label8");
    click("Form6.Label9");
    EXPECT_FALSE(visible("Form6.Label8") || visible("Form6.Label9"));
    click("Form6.Label7");
    EXPECT_TRUE(visible("Form6.Label8") && visible("Form6.Label9"));
    click("Form6.Image79");
    EXPECT_FALSE(loaded("Form6"));
    EXPECT_TRUE(loaded("Form7"));
}

TEST_F(FitnessTest, TheMenusLeaveTheSectionOrKeepIt)
{
    struct Case {
        const char *item, *opens;
    } const cases[] = {
        {"mnuChiudi", "Form2"}, {"mnuIni", "Form2"},      {"mnuIntro", "Form3"},     {"mnuCorpo", "Form4"},
        {"mnuMente", "Form7"},  {"mnuEse", "Form8"},      {"mnuAnima", "Form9"},     {"mnuPot", "Form10"},
        {"mnuAgenda", "Form11"}, {"mnuLibri", "Form11"},  {"mnuDischi", "Form11"},   {"mnuVideo", "Form11"},
        {"mnuCopertina", "Form15"}, {"mnuTesti", "Form14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        reopen();
        // The three marks are given known values before leaving, so that what each menu item
        // changes can be told from what it leaves alone.
        S().CardTableState = "Si";
        S().LowLedgerLines = 3;
        S().PanelReloadMark = "N";
        pick(QString("Form6.") + c.item);
        EXPECT_FALSE(loaded("Form6"));
        EXPECT_TRUE(loaded(c.opens));
        EXPECT_EQ(S().CardTableState, "Sc");
        // Form2 is left out because opening it may touch this mark itself; for the other windows
        // it has to come through unchanged.
        if (QString(c.opens) != "Form2")
            EXPECT_EQ(S().PanelReloadMark, "N"); // leaving this section clears nothing else
        // Only the way to the introduction empties this value; every other item has to leave the
        // 3.
        EXPECT_EQ(S().LowLedgerLines, QString(c.item) == "mnuIntro" ? Variant() : Variant(3));
        // Several items open the same window, Form11 four times. Without the unloading, a window
        // left from an earlier case would satisfy the check of the next one.
        act([] { Forms::unloadAll(); });
    }
    reopen();
    pick("Form6.mnuCont");
    EXPECT_TRUE(loaded("Form5") && loaded("Form6"));
    answer(No);
    pick("Form6.MnuF1");
    EXPECT_EQ(lastBox().title, "Sito Internet");
    // Its "No" left the work as an icon: the user comes back to the section first.
    reopen();
    // The boxes shown by the steps above are forgotten, so that the last check speaks only of
    // leaving the program.
    dialogs_->shown.clear();
    pick("Form6.mnuExit"); // at once, without a question
    EXPECT_TRUE(ended());
    expectNoBoxes();
}

TEST_F(FitnessTest, TheToolbarLeadsOnAndHighlightsItsIcons)
{
    // Passing from one icon to the next does not clear the first frame, so both are still raised
    // afterwards. Image67 takes the highlight off again.
    mouseMove("Form6.Image4");
    mouseMove("Form6.Image5");
    EXPECT_EQ(ctl("Form6.Image4")->borderStyle(), 1);
    EXPECT_EQ(ctl("Form6.Image5")->borderStyle(), 1);
    mouseMove("Form6.Image67");
    EXPECT_EQ(ctl("Form6.Image4")->borderStyle(), 0);
    click("Form6.Image5");
    EXPECT_TRUE(visible("Form6.Frame3"));
    click("Form6.Image3");
    EXPECT_TRUE(visible("Form6.Picture2"));
    click("Form6.Image6"); // nothing unless the song texts are marked open
    EXPECT_TRUE(loaded("Form6"));
    click("Form6.Image8");
    EXPECT_EQ(caption("Form5.Label7"), "Benessere (definizione)");
    click("Form6.Label5");
    EXPECT_EQ(caption("Form5.Label7"), "Confucio");
    click("Form6.Label6");
    EXPECT_EQ(caption("Form5.Label7"), "Giuseppe Parini");
    click("Form6.Label28");
    EXPECT_EQ(caption("Form5.Label7"), "Aristotele");
    click("Form6.Image1");
    EXPECT_TRUE(visible("Form5.Frame8"));
    click("Form6.Label10");
    EXPECT_TRUE(visible("Form5.Frame3"));
    // Kept for the end, since this icon closes the section while the ones before it open their
    // window beside it.
    click("Form6.Image12");
    EXPECT_TRUE(loaded("Form14"));
    EXPECT_FALSE(loaded("Form6"));
}

TEST_F(FitnessTest, TheOptionItems)
{
    // Massime with the exercise frames on view trades them for nothing, then for the maxims.
    click("Form6.Image78");
    pick("Form6.mnuMax");
    EXPECT_FALSE(visible("Form6.Frame9") || visible("Form6.Label5"));
    EXPECT_EQ(menu("Form6.mnuMax")->caption(), "Mass&ime");
    pick("Form6.mnuMax");
    EXPECT_TRUE(visible("Form6.Label5") && visible("Form6.Label28"));
    EXPECT_FALSE(visible("Form6.Frame9"));
    // Stop twice leaves the music flag empty.
    S().MusicState = "DVD";
    pick("Form6.mnuStop");
    pick("Form6.mnuStop");
    EXPECT_EQ(S().MusicState, "");
    // Animazioni off stops every exercise timer; on again with Femmina resumes the women's set.
    pick("Form6.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "st");
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer24", "Timer25"})
        EXPECT_FALSE(timer(QString("Form6.") + t)->enabled()) << t;
    // With the animations off, choosing Femmina starts no timer, but the choice is remembered: the
    // menu item then starts the women's timers and not Timer1.
    click("Form6.Option5");
    EXPECT_FALSE(timer("Form6.Timer18")->enabled());
    pick("Form6.mnuAnimazioni");
    EXPECT_EQ(S().AnimationsOff, "");
    for (const char* t : {"Timer18", "Timer19", "Timer20", "Timer23", "Timer4"})
        EXPECT_TRUE(timer(QString("Form6.") + t)->enabled()) << t;
    EXPECT_FALSE(timer("Form6.Timer1")->enabled());
}

TEST_F(FitnessTest, TheLoadFollowsTheDisplayOptions)
{
    // Both options are set while a window is already open, so the reopening is what makes the load
    // read them.
    S().AnimationsOff = "st";
    S().MusicState = "MP3";
    reopen();
    EXPECT_FALSE(menu("Form6.mnuAnimazioni")->checked());
    EXPECT_TRUE(menu("Form6.mnuStop")->checked());
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer4", "Timer24", "Timer25"})
        EXPECT_FALSE(timer(QString("Form6.") + t)->enabled()) << t;
    // These three are not exercise animations, so the option must not hold them back.
    for (const char* t : {"Timer5", "Timer6", "Timer27"})
        EXPECT_TRUE(timer(QString("Form6.") + t)->enabled()) << t;
    // Going back to the opening view must not restart an animation the user has switched off.
    pick("Form6.mnuNew");
    EXPECT_FALSE(timer("Form6.Timer4")->enabled());
    // Femmina with the animations off: the men's timers stop, the women's stay still on one picture each.
    click("Form6.Image78");
    click("Form6.Option5");
    for (const char* t : {"Timer18", "Timer19", "Timer20", "Timer23"})
        EXPECT_FALSE(timer(QString("Form6.") + t)->enabled()) << t;
    for (const char* shown : {"Image35", "Image37", "Image39", "Image41", "Image43", "Image45", "Image47", "Image49",
                              "Image51", "Image52", "Image58", "Image61"})
        EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
}

TEST_F(FitnessTest, TheExercisePicturesAlternate)
{
    // Each picture pair shows one of its two at a time: after 900 milliseconds the second stands
    // alone, after another 900 the first is back.
    advance(900);
    EXPECT_TRUE(visible("Form6.Image17") && visible("Form6.Image27"));
    EXPECT_FALSE(visible("Form6.Image16") || visible("Form6.Image26"));
    advance(900);
    EXPECT_TRUE(visible("Form6.Image16") && visible("Form6.Image26"));
    // The triceps slot switches pairs every ten seconds.
    advance(10000 - 1800);
    EXPECT_FALSE(timer("Form6.Timer25")->enabled());
    EXPECT_TRUE(timer("Form6.Timer26")->enabled());
    advance(10000);
    EXPECT_TRUE(timer("Form6.Timer25")->enabled());
    EXPECT_FALSE(timer("Form6.Timer26")->enabled());
}

TEST_F(FitnessTest, TheWomensSetAndTheGlutesSlotAfterTheIntroduction)
{
    S().PictureFrame = 39; // left by the introduction's animation
    click("Form6.Image78");
    click("Form6.Option5");
    EXPECT_EQ(caption("Form6.Label11"), "Glutei");
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer24", "Timer25", "Timer26"})
        EXPECT_FALSE(timer(QString("Form6.") + t)->enabled()) << t;
    for (const char* t : {"Timer18", "Timer19", "Timer20", "Timer23"})
        EXPECT_TRUE(timer(QString("Form6.") + t)->enabled()) << t;
    // The slot goes on from the frame number left in S(), not from the start. Image52 and Image53
    // alternate for eight steps; Image52 then stands for two steps running, and from there Image62
    // takes the place of Image53.
    const char* expected[] = {"Image52", "Image53", "Image52", "Image53", "Image52", "Image53", "Image52",
                              "Image53", "Image52", "Image52", "Image62", "Image52", "Image62"};
    for (const char* picture : expected) {
        advance(800);
        // All three are looked at after every step, so the test also fails when two pictures lie
        // over each other.
        for (const char* n : {"Image52", "Image53", "Image62"})
            EXPECT_EQ(visible(QString("Form6.") + n), QString(n) == picture) << picture;
    }
    click("Form6.Option4");
    EXPECT_EQ(caption("Form6.Label11"), "Trazioni");
    EXPECT_FALSE(visible("Form6.Image52"));
    EXPECT_TRUE(timer("Form6.Timer1")->enabled());
}

TEST_F(FitnessTest, TheHelpPagesOfTheKeysF3ToF9)
{
    struct Case {
        const char *key, *title;
        int paragraphs;
        const char* reading; // the further-reading button, "" = none
        int linkLeft;
    } const cases[] = {
        {"F3", "Corpo e fitness", 6, "Command13", 3860}, {"F4", "Body building (potenziamento)", 5, "", 5360},
        {"F5", "Allenamento", 8, "", 3860},             {"F6", "Fitness", 7, "Command4", 3860},
        {"F7", "Modi di esercizio", 5, "", 3860},       {"F8", "Dispendio energetico", 16, "Command2", 4460},
        {"F9", "Attività adatta", 6, "Command5", 3860},
    };
    const char* buttons[] = {"Command2", "Command4", "Command5", "Command6", "Command11", "Command12", "Command13"};
    // The keys follow each other without closing the frame, so every page has to hide the reading
    // button of the page before and put the link picture in its own place.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(shortcut("Form6", c.key));
        EXPECT_EQ(title(), QString::fromUtf8(c.title));
        EXPECT_EQ(page().split(CRLF).size(), c.paragraphs);
        for (const char* b : buttons)
            EXPECT_EQ(visible(QString("Form6.") + b), QString(b) == c.reading) << b;
        EXPECT_EQ(ctl("Form6.Image68")->left(), c.linkLeft);
        EXPECT_TRUE(visible("Form6.Image68") && visible("Form6.Frame12"));
        // The button starts out as "&Si"; a help page turns it to "&OK".
        EXPECT_EQ(caption("Form6.Command8"), "&OK");
    }
    EXPECT_TRUE(page().endsWith("è opportuno praticare sport combinati."));
    shortcut("Form6", "F5");
    EXPECT_TRUE(page().endsWith("\"Il nome del movimento ordinato del corpo è Ritmo.\"\r\n(Platone)."));
    click("Form6.Command8"); // the frame's OK on the opening view
    EXPECT_FALSE(visible("Form6.Frame12"));
    shortcut("Form6", "F8");
    click("Form6.Command2");
    EXPECT_EQ(caption("Form5.Label7"), "Sport e filosofia");
}

// The page uses the same frame as the help pages but asks a question, so it brings its own buttons
// and hides the link to the articles. Command9 closes it and leaves the opening view as it was.
TEST_F(FitnessTest, TheApriPageOffersToChangeTheStartPicture)
{
    pick("Form6.mnuApri");
    EXPECT_EQ(title(), "Apri");
    EXPECT_TRUE(page().endsWith("\r\n\r\nVuoi cambiare l'immagine visualizzata all'inizio?"));
    for (const char* shown : {"Command8", "Command9", "Command14", "Command10", "Picture1", "Frame12"})
        EXPECT_TRUE(visible(QString("Form6.") + shown)) << shown;
    EXPECT_FALSE(visible("Form6.Image68"));
    click("Form6.Command10");
    EXPECT_EQ(caption("Form5.Label7"), "Apri (Immagini)");
    click("Form6.Command9");
    EXPECT_FALSE(visible("Form6.Frame12"));
    EXPECT_TRUE(visible("Form6.Picture2"));
}

TEST_F(FitnessTest, TheInformationPanelOfTheTable)
{
    click("Form6.Image78");
    click("Form6.Command1");
    EXPECT_EQ(title(), "Informazioni sulla tabella");
    const QStringList lines = page().split(CRLF);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[3], "Importante ricordare di fare riscaldamento e stretching all'inizio ed alla fine "
                        "(decompressione) dell'allenamento.");
    // None of the reading buttons of other pages may show here; Command11 is the one that belongs
    // to this panel.
    for (const char* b : {"Command2", "Command4", "Command5", "Command6", "Command12", "Command13", "Command9", "Command14"})
        EXPECT_FALSE(visible(QString("Form6.") + b)) << b;
    EXPECT_TRUE(visible("Form6.Command11") && visible("Form6.Command8"));
    EXPECT_EQ(ctl("Form6.Image68")->left(), 5000);
    click("Form6.Command11");
    EXPECT_EQ(caption("Form5.Label7"), "Ritmi e allenamento");
}

// Each click adds one and shows the page of that number's key: 5 becomes 6, the F6 page "Fitness".
// Below 3 there is no page, so 1 needs two clicks, and after 9 the count returns to 3. An empty
// value counts from zero.
TEST_F(FitnessTest, TheBrowseIconPagesThroughTheHelpCycle)
{
    struct Case {
        Variant start;
        int clicks, after;
        const char* opens; // "" = nothing
    } const cases[] = {
        {1, 1, 2, ""}, {1, 2, 3, "Corpo e fitness"}, {9, 1, 3, "Corpo e fitness"}, {Variant(), 2, 2, ""},
        {5, 1, 6, "Fitness"},
    };
    for (const Case& c : cases) {
        reopen();
        S().HelpCycle = c.start;
        shortcut("Form6", "F7");
        // Removes the title left by F7, so an empty title afterwards means that the clicks opened
        // no page.
        act([] { form<sections::Form6>().Label34->setCaption(QString()); });
        for (int i = 0; i < c.clicks; ++i)
            click("Form6.Image33");
        EXPECT_EQ(S().HelpCycle, c.after);
        EXPECT_EQ(title(), c.opens);
    }
}

TEST_F(FitnessTest, TheArticleLinkPicksTheArticleByTheExactTitle)
{
    // The last title differs from the first only in its small initial and matches no row, so the
    // number set beforehand, 7, has to remain.
    struct Case {
        const char* title;
        int article;
    } const cases[] = {
        {"Allenamento", 221},     {"Fitness", 129},         {"Attività adatta", 1147},
        {"Corpo e fitness", 739}, {"Body building (potenziamento)", 316},
        {"Modi di esercizio", 781}, {"Dispendio energetico", 632}, {"Informazioni sulla tabella", 805},
        {"Allenamento ", 1220},   {"Allenamento  ", 919},   {"allenamento", 7},
    };
    shortcut("Form6", "F3"); // shows the link image
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Set again for each title, so that a number left by the case before cannot pass for a
        // match.
        S().ArticleNumber = 7;
        act([&] { as<Label>("Form6.Label34")->setCaption(QString::fromUtf8(c.title)); });
        answer(Yes);
        click("Form6.Image68");
        EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
        EXPECT_EQ(lastBox().code, 36);
        EXPECT_EQ(S().ArticleNumber, c.article);
        EXPECT_TRUE(loaded("News1") && loaded("Form6"));
    }
    act([] { unloadNamed("News1"); });
    S().ArticleNumber = 7;
    answer(No);
    click("Form6.Image68");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber, 7);
    // Every page's tooltip names the article its title links to.
    std::map<QString, int> articleOf;
    // Turns the article rows round, from article with titles to title with article, so that each
    // page can be looked up by its own title.
    for (const ui::ArticleRow& row : content::fitness().articles)
        for (const QString& t : row.titles)
            articleOf.emplace(t, row.article);
    // at() throws for a title that no row names, so a help page without an article fails the test
    // as well.
    for (const content::Fitness::HelpPage& p : content::fitness().help)
        EXPECT_TRUE(p.link.startsWith("Vedi anche n°" + QString::number(articleOf.at(p.title)) + " -> "))
            << qPrintable(p.title);
}

TEST(FitnessHelp, EachPageRunsToTheLengthOfTheWork)
{
    // The length the work's page has, within a tenth.
    const std::map<QString, int> about = {
        {"Corpo e fitness", 1150},  {"Body building (potenziamento)", 1380}, {"Allenamento", 1230},
        {"Fitness", 1230},          {"Modi di esercizio", 1240},             {"Dispendio energetico", 1130},
        {"Attività adatta", 1260},
    };
    ASSERT_EQ(content::fitness().help.size(), about.size());
    for (const content::Fitness::HelpPage& p : content::fitness().help) {
        // Each line break counts as two characters, as it does in the text on screen.
        const int length = int(p.lines.join("\r\n").size());
        const int want = about.at(p.title);
        // Multiplied before it is divided, because 9 / 10 alone is 0 in whole numbers. For 1150
        // the limits are 1035 and 1265.
        EXPECT_GE(length, want * 9 / 10) << qPrintable(p.title);
        EXPECT_LE(length, want * 11 / 10) << qPrintable(p.title);
    }
}

TEST_F(FitnessTest, PrintingTheCardNeedsACardAndNamesTheUser)
{
    // Without a card the command answers with a box and the printer gets nothing.
    answer(OK);
    pick("Form6.MnuPrint");
    EXPECT_EQ(lastBox().title, "Stampa");
    EXPECT_TRUE(printer_->printed.empty());
    S().UserName = "Anna";
    compute(Typical);
    pick("Form6.MnuPrint");
    ASSERT_EQ(printer_->printed.size(), 1u);
    const QString printed = printer_->printed.front();
    EXPECT_TRUE(printed.startsWith("Fitness - scheda di allenamento di Anna\n"));
    // The printout carries more than the card: the entries of the table follow in words, so
    // Option8 appears as "3 volte" and the two ticked boxes as one list.
    for (const char* part : {"Pulsazioni in allenamento: 91", "Massimo circa 135 battiti cardiaci al minuto",
                             "Tabella di immissione dati", "Per settimana: 3 volte", "Attrezzi: Manubri, Bilancere",
                             "Data di nascita: 12/05/1980"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(part))) << part;
}

TEST_F(FitnessTest, TheFramesFirstAnswerButtonShownByTheTourLeadsHome)
{
    // The tour shows the frame with its own step before any page reset the button.
    click("Form6.Image78");
    // Shows the frame without going through a page, so the button still has its first caption.
    // With "&Si" it must lead to the opening view, although the table stands behind the frame;
    // after a help page it would only close the frame.
    act([this] {
        w().Label34->setCaption("Passo");
        w().Frame12->setVisible(true);
    });
    EXPECT_EQ(caption("Form6.Command8"), "&Si");
    click("Form6.Command8");
    EXPECT_FALSE(visible("Form6.Frame12") || visible("Form6.Frame3"));
    EXPECT_TRUE(visible("Form6.Picture2") && visible("Form6.Image77") && visible("Form6.Image78"));
}

TEST_F(FitnessTest, EachFurtherReadingButtonStandsAtTheEndOfItsLine)
{
    struct Case {
        std::function<void()> open;
        const char* button;
    };
    // The order matters, as the window is not reopened between the cases: the last one begins by
    // closing the frame that the one before it opened, and so reaches the training question.
    const Case cases[] = {
        {[this] { shortcut("Form6", "F3"); }, "Command13"},
        {[this] { shortcut("Form6", "F6"); }, "Command4"},
        {[this] { shortcut("Form6", "F8"); }, "Command2"},
        {[this] { shortcut("Form6", "F9"); }, "Command5"},
        {[this] {
             click("Form6.Image78");
             click("Form6.Command1");
         },
         "Command11"},
        {[this] {
             // From the table the exercise frames cover the start button: home first.
             click("Form6.Image3");
             click("Form6.Image77");
             dblClick("Form6.Option1");
         },
         "Command6"},
        {[this] {
             click("Form6.Command8");
             dblClick("Form6.Option6");
         },
         "Command12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.open();
        Control* b = ctl(QString("Form6.") + c.button);
        ASSERT_TRUE(visible(QString("Form6.") + c.button));
        // Measures the text of Label35 around the button. No ink under it means that it covers no
        // words, and ink beside it that it stands next to a written line and not in an empty one.
        const Ink ink = inkAround(*b, *as<Label>("Form6.Label35"));
        EXPECT_EQ(ink.under, 0);
        EXPECT_GT(ink.beside, 0);
    }
}

TEST_F(FitnessTest, TheSexIsAskedForOnceTheOpeningViewHasClearedIt)
{
    pick("Form6.mnuNew"); // clears both sex options
    click("Form6.Image78");
    // Sessions are chosen and the level is not, yet the message is about the sex: that check comes
    // after the sessions and before the level.
    click("Form6.Option7");
    answer(OK);
    click("Form6.Command3");
    EXPECT_EQ(lastBox().text, "Hai dimenticato di specificare il sesso.");
    EXPECT_EQ(S().AbortAction, "Esci");
}
