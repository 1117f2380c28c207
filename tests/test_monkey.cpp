// The monkey over every window of the work, and the monkey itself: a handler
// that fails, a handler that runs inside itself and a crash each stop it with
// its seed and last events.
#include "monkey.h"
#include <QRegularExpression>
#include <cstdlib>

using namespace vt;
using namespace vt::test;

namespace {

// Some 100,000 events in an optimised build.
constexpr double DefaultSeconds = 40;

TEST_F(MonkeyTest, EveryWindow)
{
    Run run;
    run.seed = seedFromEnvironment();
    run.take(budgetFromEnvironment(DefaultSeconds));
    const Outcome o = monkey(run);
    std::printf("monkey: %s\n", qPrintable(o.summary()));
    ASSERT_FALSE(o.failed) << o.report.toStdString();
    if (!o.timeSpent)
        EXPECT_EQ(o.events, run.events);
}

// A small window with one fault, chosen by the test.
enum class Fault { None, Throws, RunsInsideItself, Crashes };
Fault fault = Fault::None;
// The clock a run's time is read on, moved by the window's first button.
double now = 0, okStep = 0;
int okClicks = 0;

class Faulty : public Form {
public:
    Faulty() : Form(QStringLiteral("Faulty")) {}

protected:
    void build() override
    {
        FormDesign d;
        d.caption = QStringLiteral("Guasta");
        setDesign(d);
        auto* ok = make<CommandButton>("Command1", 120, 120, 1500, 400);
        ok->setCaption("OK");
        ok->onClick = [] {
            ++okClicks;
            now += okStep;
        };
        auto* broken = make<CommandButton>("Command2", 1800, 120, 1500, 400);
        broken->setCaption("Guasto");
        auto* text = make<TextBox>("Text1", 120, 720, 3000, 300);
        broken->onClick = [] {
            if (fault == Fault::Throws)
                throw Failure("guasto");
            if (fault == Fault::Crashes)
                std::abort();
        };
        text->onChange = [text] {
            // Appends a mark to what is typed, by changing its own box.
            if (fault == Fault::RunsInsideItself && !text->text().endsWith('!'))
                text->setText(text->text() + '!');
        };
    }
};

class MonkeyFaultTest : public MonkeyTest {
protected:
    void SetUp() override
    {
        MonkeyTest::SetUp();
        Forms::registerName<Faulty>(QStringLiteral("Faulty"));
    }
    void TearDown() override
    {
        MonkeyTest::TearDown();
        Forms::unregisterName(QStringLiteral("Faulty"));
        fault = Fault::None;
        now = okStep = 0;
        okClicks = 0;
    }
    Run faultyRun()
    {
        Run run;
        run.seed = 20240611;
        run.events = 3000;
        run.windows = {QStringLiteral("Faulty")};
        run.start = [] { formNamed(QStringLiteral("Faulty")).show(); };
        return run;
    }
};

TEST_F(MonkeyFaultTest, ASoundWindowPasses)
{
    const Outcome o = monkey(faultyRun());
    EXPECT_FALSE(o.failed) << o.report.toStdString();
    EXPECT_GT(o.worlds, 1) << "closing the only window ends the run and the program starts again";
}

TEST_F(MonkeyFaultTest, ItsTimeSpentStopsItAfterTheEventInHand)
{
    Run run = faultyRun();
    run.clock = [] { return now; };
    run.seconds = 5;
    okStep = 10; // the first click on OK spends the whole time
    const Outcome o = monkey(run);
    EXPECT_FALSE(o.failed) << o.report.toStdString();
    EXPECT_TRUE(o.timeSpent);
    // One event: a click, or a double click, whose second press is a click of the button too.
    EXPECT_EQ(okClicks, o.last.startsWith("double") ? 2 : 1);
    // A click at a point of the window that OK lies on.
    EXPECT_TRUE(QRegularExpression("^(double )?click Faulty at \\d+,\\d+ -> Faulty.Command1$").match(o.last).hasMatch())
        << o.last.toStdString();
    EXPECT_LT(o.events, run.events);
    EXPECT_TRUE(o.summary().contains("stopped when its time was spent"));

    // Time that does not run out leaves the count to end it.
    okStep = 0;
    now = 0;
    const Outcome full = monkey(run);
    EXPECT_FALSE(full.timeSpent);
    EXPECT_EQ(full.events, run.events);
}

// A count alone replays exactly; seconds alone are the whole test's, shared over its runs.
TEST(MonkeyBudget, ComesFromTheEnvironment)
{
    struct Case {
        const char *events, *seconds;
        int shares;
        int wantEvents;
        double wantSeconds;
    };
    const Case cases[] = {
        {nullptr, nullptr, 1, 0, 40}, {nullptr, nullptr, 4, 0, 10}, {"500", nullptr, 3, 500, 0},
        {nullptr, "90", 3, 0, 30},    {"800", "60", 2, 800, 30},    {"x", "-1", 1, 0, 40},
    };
    const QByteArray events = qgetenv("VITALORA_MONKEY_EVENTS"), seconds = qgetenv("VITALORA_MONKEY_SECONDS");
    for (const Case& c : cases) {
        auto set = [](const char* name, const char* value) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("VITALORA_MONKEY_EVENTS", c.events);
        set("VITALORA_MONKEY_SECONDS", c.seconds);
        const MonkeyTest::Budget b = MonkeyTest::budgetFromEnvironment(40, c.shares);
        EXPECT_EQ(b.events, c.wantEvents) << (c.events ? c.events : "-") << ' ' << (c.seconds ? c.seconds : "-");
        EXPECT_DOUBLE_EQ(b.seconds, c.wantSeconds) << (c.events ? c.events : "-") << ' ' << (c.seconds ? c.seconds : "-");
    }
    for (auto [name, value] : {std::pair{"VITALORA_MONKEY_EVENTS", events}, {"VITALORA_MONKEY_SECONDS", seconds}})
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
}

TEST_F(MonkeyFaultTest, AFailureEscapingAHandlerStopsItWithItsSeedAndLastEvents)
{
    fault = Fault::Throws;
    const Outcome o = monkey(faultyRun());
    ASSERT_TRUE(o.failed);
    const QString r = o.report;
    EXPECT_TRUE(r.startsWith("monkey: a failure escaped a handler: guasto")) << r.toStdString();
    EXPECT_TRUE(r.contains("seed 20240611"));
    EXPECT_TRUE(r.contains("VITALORA_MONKEY_SEED=20240611"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\n    %1 (double )?click Faulty at \\d+,\\d+ -> Faulty.Command2\n")
                                       .arg(o.events - 1))
                    .match(r)
                    .hasMatch())
        << r.toStdString();
    // The same seed replays the same run.
    const Outcome again = monkey(faultyRun());
    EXPECT_EQ(again.report, o.report);
}

TEST_F(MonkeyFaultTest, AHandlerRunningInsideItselfStopsIt)
{
    fault = Fault::RunsInsideItself;
    const Outcome o = monkey(faultyRun());
    ASSERT_TRUE(o.failed);
    EXPECT_TRUE(o.report.startsWith("monkey: a handler ran inside itself: Faulty.Text1 Change")) << o.report.toStdString();
}

TEST_F(MonkeyFaultTest, ACrashPrintsTheSeedAndTheLastEvents)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fault = Fault::Crashes;
    EXPECT_DEATH(monkey(faultyRun()), "the program crashed\n  at event [0-9]+ of 3000, seed 20240611\n  replay: "
                                      "VITALORA_MONKEY_SEED=20240611 .*click Faulty at [0-9]+,[0-9]+ -> Faulty.Command2");
}

} // namespace
