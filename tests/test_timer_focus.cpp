// Which window a timer may bring in front: a focus request made in a timer's
// tick moves the keys inside its window, and brings the window forward only
// while the user has chosen no other window since it was shown and since the
// timer started; the manual clock plays the time between two clicks.
#include "kit.h"
#include <QApplication>

using namespace vt;
using namespace vt::test;

namespace {

// A plain window with a box to type in and two timers whose ticks the test
// sets; each tick runs once.
template <int N>
class Pane : public Form {
public:
    Pane() : Form(QStringLiteral("Pane%1").arg(N)) {}
    TextBox *Text1, *Text2;
    Timer *Timer1, *Timer2;
    std::function<void()> tick1, tick2;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = name();
        d.left = 600 * N, d.top = 400 * N, d.width = 5000, d.height = 3000;
        setDesign(d);
        Text1 = make<TextBox>("Text1", 200, 200, 2000, 300);
        Text2 = make<TextBox>("Text2", 200, 800, 2000, 300);
        Timer1 = makeTimer("Timer1", 500, false);
        Timer2 = makeTimer("Timer2", 300, false);
        Timer1->onTimer = [this] {
            Timer1->setEnabled(false);
            if (tick1)
                tick1();
        };
        Timer2->onTimer = [this] {
            Timer2->setEnabled(false);
            if (tick2)
                tick2();
        };
    }
};
using Paper = Pane<1>;
using Book = Pane<2>;
using Note = Pane<3>;

class TimerFocusTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        Forms::registerName<Paper>("Pane1");
        Forms::registerName<Book>("Pane2");
        Forms::registerName<Note>("Pane3");
    }
    void TearDown() override
    {
        VitaloraTest::TearDown();
        for (const char* n : {"Pane1", "Pane2", "Pane3"})
            Forms::unregisterName(n);
    }
    static QWidget* active() { return QApplication::activeWindow(); }
    static QWidget* windowOf(Form& f) { return f.window(); }
    // What a hand types lands in the box with the keys, and nowhere else.
    void typedLandsIn(const QString& box)
    {
        typeAtFocus("abc");
        for (const char* b : {"Pane1.Text1", "Pane1.Text2", "Pane2.Text1", "Pane2.Text2"})
            EXPECT_EQ(text(b), b == box ? "abc" : "") << b;
    }
};

} // namespace

// The first window's timer asks for the keys after the user has opened or
// clicked into a second window: the second stays in front with the keys, the
// first is not raised, and its request leaves the keys inside its own window.
TEST_F(TimerFocusTest, ATimerGivesWayToTheWindowTheUserChoseAfterItsWindow)
{
    enum Request { BoxFocus, WindowFocus, ShownAgain, SecondTimer };
    enum Choice { OpenedByTheUser, ClickedIntoByTheUser };
    const struct {
        Request request;
        const char* name;
    } requests[] = {{BoxFocus, "its second box given the keys"},
                    {WindowFocus, "the window given the focus"},
                    {ShownAgain, "the window shown again"},
                    {SecondTimer, "a timer its timer started gives the box the keys"}};
    for (const Choice choice : {OpenedByTheUser, ClickedIntoByTheUser})
        for (const auto& r : requests) {
            SCOPED_TRACE(std::string(r.name) +
                         (choice == OpenedByTheUser ? ", the second window opened" : ", the second window clicked into"));
            endWorld();
            startWorld();
            if (choice == ClickedIntoByTheUser)
                showForm<Book>();
            Paper& paper = showForm<Paper>();
            ASSERT_EQ(active(), windowOf(paper));
            switch (r.request) {
            case BoxFocus: paper.tick1 = [&paper] { paper.Text2->giveFocus(); }; break;
            case WindowFocus: paper.tick1 = [&paper] { paper.setFocus(); }; break;
            case ShownAgain: paper.tick1 = [&paper] { paper.show(); }; break;
            case SecondTimer:
                paper.tick1 = [&paper] { paper.Timer2->setEnabled(true); };
                paper.tick2 = [&paper] { paper.Text2->giveFocus(); };
                break;
            }
            act([&paper] { paper.Timer1->setEnabled(true); });
            advance(r.request == SecondTimer ? 600 : 300);
            if (choice == OpenedByTheUser)
                act([] { form<Book>().show(); });
            else
                click("Pane2.Text1");
            Book& book = Forms::instance<Book>();
            ASSERT_EQ(active(), windowOf(book));
            const std::uint64_t raised = paper.window()->raisedOrder();
            advance(1000);
            EXPECT_EQ(active(), windowOf(book));
            EXPECT_EQ(focused(), "Pane2.Text1");
            EXPECT_EQ(paper.window()->raisedOrder(), raised) << "the first window was raised";
            if (r.request == BoxFocus || r.request == SecondTimer) {
                EXPECT_EQ(focused("Pane1"), "Pane1.Text2") << "the keys moved inside its window";
            }
            typedLandsIn("Pane2.Text1");
            // Clicked into, the first window takes the keys where its timer left them.
            if (r.request == BoxFocus) {
                act([&paper] { paper.window()->activateWindow(); });
                EXPECT_EQ(focused(), "Pane1.Text2");
            }
        }
}

// Where nothing was chosen since, the timer's window comes in front with the
// keys: a window the user's event opened over it before the timer started (a
// step's window beside the bar that takes the keys back), the window's own
// timer handing the keys to a window shown before it, a window a timer shows
// afresh.
TEST_F(TimerFocusTest, ATimerTakesTheFrontWhereTheUserChoseNothingSince)
{
    Paper& paper = showForm<Paper>();
    paper.tick1 = [&paper] { paper.Text2->giveFocus(); };
    act([&paper] {
        form<Book>().show();
        paper.Timer1->setEnabled(true);
    });
    Book& book = Forms::instance<Book>();
    ASSERT_EQ(active(), windowOf(book));
    advance(600);
    EXPECT_EQ(active(), windowOf(paper)) << "shown before the timer started, the second window gives way";
    EXPECT_EQ(focused(), "Pane1.Text2");

    // The second window's own timer gives the first its keys: the first comes in front.
    act([&book] { book.show(); });
    book.tick1 = [&paper] { paper.Text1->giveFocus(); };
    act([&book] { book.Timer1->setEnabled(true); });
    advance(600);
    EXPECT_EQ(active(), windowOf(paper));
    EXPECT_EQ(focused(), "Pane1.Text1");

    // A window the timer opens comes in front where the user chose nothing
    // since; opened for an earlier event, it comes up under the window the
    // user chose since, its box given the keys inside it.
    paper.tick1 = [] {
        form<Note>().show();
        form<Note>().Text2->giveFocus();
    };
    act([&paper] { paper.Timer1->setEnabled(true); });
    advance(600);
    EXPECT_EQ(active(), Forms::instance<Note>().window());
    EXPECT_EQ(focused(), "Pane3.Text2");
    act([] { unloadForm<Note>(); });
    act([&paper] { paper.Timer1->setEnabled(true); });
    advance(200);
    click("Pane2.Text1");
    advance(400);
    EXPECT_EQ(active(), windowOf(book));
    ASSERT_FALSE(stacking().empty());
    EXPECT_EQ(stacking().back(), "Pane2");
    EXPECT_EQ(focused("Pane3"), "Pane3.Text2");
    typedLandsIn("Pane2.Text1");
}

// A window's start-up timer gives way to a window that a timer started after
// it shows: a step opens its window, whose own focus timer starts, then the
// bar's timer that shows the bar; the bar stays in front with the keys when
// the window's timer comes round. A timer started before the window it asks
// for was shown does not count.
TEST_F(TimerFocusTest, AStartUpTimerGivesWayToAWindowATimerStartedAfterItShows)
{
    enum Request { BoxFocus, WindowFocus, ShownAgain };
    for (const Request request : {BoxFocus, WindowFocus, ShownAgain}) {
        SCOPED_TRACE(int(request));
        endWorld();
        startWorld();
        Paper& paper = showForm<Paper>();
        Book& book = showForm<Book>();
        act([&book] { book.hide(); });
        switch (request) {
        case BoxFocus: paper.tick1 = [&paper] { paper.Text2->giveFocus(); }; break;
        case WindowFocus: paper.tick1 = [&paper] { paper.setFocus(); }; break;
        case ShownAgain: paper.tick1 = [&paper] { paper.show(); }; break;
        }
        book.tick2 = [&book] {
            book.show();
            book.Text1->giveFocus();
        };
        act([&paper, &book] {
            paper.show();
            paper.Timer1->setEnabled(true);
            book.Timer2->setEnabled(true);
        });
        ASSERT_EQ(active(), windowOf(paper));
        advance(350);
        ASSERT_EQ(active(), windowOf(book));
        const std::uint64_t raised = paper.window()->raisedOrder();
        advance(1000);
        EXPECT_EQ(active(), windowOf(book));
        EXPECT_EQ(paper.window()->raisedOrder(), raised) << "the first window was raised";
        typedLandsIn("Pane2.Text1");
    }

    // Started before the window was shown, the second timer's window gives way.
    endWorld();
    startWorld();
    Paper& paper = showForm<Paper>();
    Book& book = showForm<Book>();
    act([&book] { book.hide(); });
    paper.tick1 = [&paper] { paper.Text2->giveFocus(); };
    book.tick2 = [&book] { book.show(); };
    act([&paper, &book] {
        book.Timer2->setEnabled(true);
        paper.Timer1->setEnabled(true);
        paper.show();
    });
    advance(1000);
    EXPECT_EQ(active(), windowOf(paper));
    EXPECT_EQ(focused(), "Pane1.Text2");
}

// What the program does within the event that showed the timer's window is
// no later choice: a window shown with its focus timer, then the keys given
// back to a box of the window the user was in, all in one event, comes in
// front with the keys when its timer ticks. The same choice in a later event
// of the user's keeps the front.
TEST_F(TimerFocusTest, AChoiceWithinTheEventThatShowedTheWindowGivesNoWay)
{
    enum When { SameEvent, LaterEvent };
    for (const When when : {SameEvent, LaterEvent}) {
        SCOPED_TRACE(when == SameEvent ? "in the same event" : "in a later event");
        endWorld();
        startWorld();
        Book& book = showForm<Book>();
        Paper& paper = Forms::instance<Paper>();
        paper.tick1 = [&paper] { paper.setFocus(); };
        act([&paper, &book, when] {
            paper.show();
            paper.Timer1->setEnabled(true);
            if (when == SameEvent)
                book.Text2->giveFocus();
        });
        if (when == LaterEvent)
            act([&book] { book.Text2->giveFocus(); });
        ASSERT_EQ(active(), windowOf(book));
        advance(600);
        if (when == SameEvent) {
            EXPECT_EQ(active(), windowOf(paper));
            EXPECT_EQ(focused(), "Pane1.Text1");
        } else {
            EXPECT_EQ(active(), windowOf(book));
            typedLandsIn("Pane2.Text2");
        }
    }
}
