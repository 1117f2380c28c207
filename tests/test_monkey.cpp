// The monkey over every window of the work, and the monkey itself: a handler
// that fails, a handler that runs inside itself and a crash each stop it with
// its seed and last events.
#include "monkey.h"
#include <cstdlib>

using namespace vt;
using namespace vt::test;

namespace {

// Under a minute in an optimised build.
constexpr int DefaultEvents = 150000;

TEST_F(MonkeyTest, EveryWindow)
{
    Run run;
    run.seed = seedFromEnvironment();
    run.events = eventsFromEnvironment(DefaultEvents);
    const Outcome o = monkey(run);
    std::printf("monkey: %s\n", qPrintable(o.summary()));
    ASSERT_FALSE(o.failed) << o.report.toStdString();
    EXPECT_EQ(o.events, run.events);
}

// A small window with one fault, chosen by the test.
enum class Fault { None, Throws, RunsInsideItself, Crashes };
Fault fault = Fault::None;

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

TEST_F(MonkeyFaultTest, AFailureEscapingAHandlerStopsItWithItsSeedAndLastEvents)
{
    fault = Fault::Throws;
    const Outcome o = monkey(faultyRun());
    ASSERT_TRUE(o.failed);
    const QString r = o.report;
    EXPECT_TRUE(r.startsWith("monkey: a failure escaped a handler: guasto")) << r.toStdString();
    EXPECT_TRUE(r.contains("seed 20240611"));
    EXPECT_TRUE(r.contains("VITALORA_MONKEY_SEED=20240611"));
    EXPECT_TRUE(r.contains(QStringLiteral("%1 click Faulty.Command2\n").arg(o.events - 1)) ||
                r.contains(QStringLiteral("%1 double click Faulty.Command2\n").arg(o.events - 1)))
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
                                      "VITALORA_MONKEY_SEED=20240611 .*click Faulty.Command2");
}

} // namespace
