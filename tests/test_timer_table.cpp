// Every timer and start-up step that gives a window the focus or brings it in
// front, reached by the road a user takes to it, and tried twice: the user
// chooses nothing else, and the window ends in front with the keys where its
// timer puts them; or the user opens another window by its opener in a later
// event, before the tick, and that window stays in front with the keys (a bar
// of the presentation shown again after a step stands over it, as after every
// step). The manual clock plays the time between the user's events.
#include "app/form1.h"
#include "app/form18.h"
#include "kit.h"
#include <QApplication>

using namespace vt;
using namespace vt::test;

namespace {

class TimerTableTest;
using Steps = std::function<void(TimerTableTest&)>;

// How the windows stand at a moment after the road's last event: `stack`
// bottom to top among the windows on the screen (the last one on top of
// all), `active` the active window, `keys` the control with the keys ("" for
// any control of the active window that shows, or the window itself),
// `inside` the control that holds the keys inside another window.
struct Moment {
    int at;
    std::vector<const char*> stack;
    const char* active;
    const char* keys = "";
    std::pair<const char*, const char*> inside = {};
};

struct Row {
    std::string timer;
    Steps road;                  // the user's events, the last one starts the timer or shows its window
    std::vector<Moment> alone;   // the user chooses nothing else
    int gap;                     // ms after the road's last event, before the tick: the user's opener
    Steps other;
    std::vector<Moment> chosen;  // after the user's opener
    Steps then = nullptr;        // what the keys do where the timer left them, the user choosing nothing else
};

class TimerTableTest : public VitaloraTest {
protected:
    static std::vector<Row> rows();
    void startWindow()
    {
        setScreen(19200, 15360);
        act([] { formNamed(QStringLiteral("Form1")).show(); });
        advance(1000);
    }
    void panel()
    {
        startWindow();
        click("Form1.Image22");
        advance(1000);
    }
    // The presentation from the start window's icon, then its index.
    void index()
    {
        startWindow();
        click("Form1.Image21");
        advance(1500);
        click("MDIForm1.Command61");
    }
    void chapter(const char* label)
    {
        index();
        click(QStringLiteral("MDIForm1.") + label);
        advance(1500);
    }
    void step(int n) { click(QStringLiteral("MDIForm1.Command%1").arg(n)); }

    // What is wrong with the moment, "" when it stands as it should.
    QString differs(const Moment& m)
    {
        QStringList wrong;
        const std::vector<QString> stack = stacking();
        QStringList shown;
        for (const QString& s : stack)
            shown << s;
        qsizetype from = 0;
        for (const char* w : m.stack) {
            const qsizetype at = shown.indexOf(QString::fromLatin1(w), from);
            if (at < 0) {
                wrong << QStringLiteral("%1 not over the windows before it").arg(w);
                break;
            }
            from = at + 1;
        }
        if (!m.stack.empty() && (stack.empty() || stack.back() != QString::fromLatin1(m.stack.back())))
            wrong << QStringLiteral("%1 not on top").arg(m.stack.back());
        const QString active = nameOf(QApplication::activeWindow());
        if (active != QString::fromLatin1(m.active))
            wrong << QStringLiteral("%1 active").arg(active.isEmpty() ? QStringLiteral("no window") : active);
        const QString keys = focused();
        if (*m.keys) {
            if (keys != QString::fromLatin1(m.keys))
                wrong << QStringLiteral("the keys on %1").arg(keys.isEmpty() ? QStringLiteral("no control") : keys);
        } else if (keys.isEmpty() ? active != QString::fromLatin1(m.active)
                                  : keys.section('.', 0, 0) != QString::fromLatin1(m.active) || !reachable(ctl(keys))) {
            // Given to a window, the keys go to a control of it that shows, or stay on the window itself.
            wrong << QStringLiteral("the keys on %1, not in %2").arg(keys.isEmpty() ? QStringLiteral("no control") : keys,
                                                                  QString::fromLatin1(m.active));
        }
        if (m.inside.first && focused(QString::fromLatin1(m.inside.first)) != QString::fromLatin1(m.inside.second))
            wrong << QStringLiteral("inside %1 the keys on %2").arg(m.inside.first, focused(m.inside.first));
        if (wrong.empty())
            return {};
        return wrong.join(", ") + " (bottom to top: " + shown.join(" < ") + ")";
    }
    void walk(const std::vector<Moment>& moments, int from)
    {
        int now = from;
        for (const Moment& m : moments) {
            advance(m.at - now);
            now = m.at;
            EXPECT_EQ(differs(m).toStdString(), "") << m.at << " ms after the road";
        }
    }

private:
    static QString nameOf(QWidget* w)
    {
        for (Form* f : Forms::all())
            if (w && f->loaded() && f->window() == w)
                return f->name();
        return {};
    }
};

// The end of every road: time enough for each window's timers and the bar's
// focus a second after it shows again.
constexpr int End = 2500;

// The section windows the control panel's icons open, each with the timer
// that gives it the focus once after it loads.
const struct {
    const char *icon, *window, *timer;
} Sections[] = {
    {"Form2.Image27", "Form3", "Timer3"}, {"Form2.Image16", "Form4", "Timer3"}, {"Form2.Image17", "Form6", "Timer6"},
    {"Form2.Image18", "Form7", "Timer3"}, {"Form2.Image19", "Form8", "Timer7"}, {"Form2.Image20", "Form9", "Timer2"},
    {"Form2.Image21", "Form10", "Timer5"}, {"Form2.Image26", "Form14", "Timer37"},
    {"Form2.Image24", "Form15", "Timer3, Timer6"},
};

// The start window's openers, each with the box its window gives the keys
// and the window it comes over (the disc comes with the control panel).
const struct {
    const char *opener, *window, *keys, *over;
} TourThenOpener[] = {
    {"Form1.Image25", "Calz", "Calz.Command2", "Form1"}, {"Form1.Image24", "Bio1", "", "Form1"},
    {"Form1.Image18", "News1", "News1.Text4", "Form1"},  {"Form1.Label13", "Form5", "", "Form1"},
    {"Form1.Image5", "Ver", "", "Form1"},                {"Form1.Image2", "Form15", "", "Form2"},
};

std::vector<Row> TimerTableTest::rows()
{
    // The version window's one button closes it.
    const Steps enterAnswersOk = [](TimerTableTest& t) {
        t.pressAtFocus(Qt::Key_Return);
        EXPECT_FALSE(t.loaded("Ver")) << "Enter left the version window open";
    };
    std::vector<Row> out = {
        {"Ver.Timer2, F11 in the contents window",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Label13");
             t.advance(1000);
             ASSERT_TRUE(t.shortcut("Form5", "F11"));
         },
         {{700, {"Form5", "Ver"}, "Ver"}},
         200, [](TimerTableTest& t) { t.click("Form1.Image25"); },
         {{End, {"Ver", "Calz"}, "Calz", "Calz.Command2"}}, enterAnswersOk},
        {"Ver.Timer2, the start window's version icon",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Image5");
         },
         {{700, {"Form1", "Ver"}, "Ver"}},
         200, [](TimerTableTest& t) { t.click("Form1.Image25"); },
         {{End, {"Ver", "Calz"}, "Calz", "Calz.Command2"}}, enterAnswersOk},
        {"News1.Timer14 and Timer4, the newspaper's delayed start-up",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Image18");
         },
         {{End, {"Form1", "News1"}, "News1", "News1.Text4"}},
         350, [](TimerTableTest& t) { t.click("Form1.Image25"); },
         {{End, {"News1", "Calz"}, "Calz", "Calz.Command2"}}},
        {"Calz.Timer2, the start window's book",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Image25");
         },
         {{End, {"Form1", "Calz"}, "Calz", "Calz.Command2"}},
         50, [](TimerTableTest& t) { t.click("Form1.Image24"); },
         {{End, {"Calz", "Bio1"}, "Bio1"}}},
        {"Vang.Timer2, the soul empowerment's Gospel",
         [](TimerTableTest& t) {
             t.panel();
             t.click("Form2.Image21");
             t.advance(1000);
             t.pick("Form10.MnuVangelo");
         },
         {{End, {"Form10", "Vang"}, "Vang", "Vang.Command2"}},
         50, [](TimerTableTest& t) { t.pick("Form10.mnuPlatone"); },
         {{End, {"Vang", "Platone"}, "Platone", "Platone.Command2"}}},
        {"Platone.Timer2, the soul empowerment's Plato",
         [](TimerTableTest& t) {
             t.panel();
             t.click("Form2.Image21");
             t.advance(1000);
             t.pick("Form10.mnuPlatone");
         },
         {{End, {"Form10", "Platone"}, "Platone", "Platone.Command2"}},
         50, [](TimerTableTest& t) { t.pick("Form10.MnuVangelo"); },
         {{End, {"Platone", "Vang"}, "Vang", "Vang.Command2"}}},
        {"Form15.Timer3 and Timer6, the start window's disc",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Image2");
         },
         {{End, {"Form2", "Form15"}, "Form15"}},
         400, [](TimerTableTest& t) { t.click("Form2.Image15"); },
         {{End, {"Form15", "Form11"}, "Form11"}}},
        // The backdrop activated after losing the focus, as the tour leaves it
        // behind the start window: the start window has the focus back at once
        // and once more half a second later.
        {"Form18.Timer3 and Timer4, the backdrop activated",
         [](TimerTableTest& t) {
             t.startWindow();
             t.act([] { form<app::Form18>(); });
             t.S().MainMinimised = "False";
             t.S().BackdropLostFocus = true;
             t.S().StartToFront = "Si";
             t.activate("Form18");
         },
         {{End, {"Form18", "Form1"}, "Form1"}},
         200, [](TimerTableTest& t) { t.click("Form1.Image25"); },
         {{End, {"Form1", "Calz"}, "Calz", "Calz.Command2"}}},
        // The bar opens 300 ms after the icon, shows again 200 ms later and
        // takes the keys once more a second after that.
        {"MDIForm1.Timer3, Timer1 and Timer30, the presentation's opening",
         [](TimerTableTest& t) {
             t.startWindow();
             t.click("Form1.Image21");
         },
         {{End, {"Form1", "MDIForm1"}, "MDIForm1", "MDIForm1.Command2"}},
         400, [](TimerTableTest& t) { t.click("Form1.Image25"); },
         {{End, {"MDIForm1", "Calz"}, "Calz", "Calz.Command2"}}},
        // A chapter of the index: the step's window behind the bar, the
        // chapter's forward button given the keys a second later.
        {"MDIForm1.Timer12, Timer1 and Timer30, the chapter Corpo",
         [](TimerTableTest& t) {
             t.index();
             t.click("MDIForm1.Label10");
         },
         {{End, {"Form4", "MDIForm1"}, "MDIForm1", "MDIForm1.Command12"}},
         500, [](TimerTableTest& t) { t.pick("Form4.mnuAgenda"); },
         {{End, {"MDIForm1", "Form11"}, "Form11"}}},
        // The chapter loads the panel and the archive in one event; the panel's
        // own fit shows it again 20 ms later, under the archive the step showed after it.
        {"Form2.Timer31, the chapter Archivi",
         [](TimerTableTest& t) {
             t.index();
             t.click("MDIForm1.Label16");
         },
         {{End, {"Form2", "Form11", "MDIForm1"}, "MDIForm1", "MDIForm1.Command45"}},
         500, [](TimerTableTest& t) { t.click("Form2.Image17"); },
         {{End, {"Form11", "MDIForm1", "Form6"}, "Form6"}}},
        // The step's own timer opens the section 50 ms later, then shows the bar again.
        {"MDIForm1.Timer8, step 8",
         [](TimerTableTest& t) {
             t.index();
             t.click("MDIForm1.Label9");
         },
         {{End, {"Form3", "MDIForm1"}, "MDIForm1", "MDIForm1.Command9"}},
         400, [](TimerTableTest& t) { t.click("Form3.Label3"); },
         {{End, {"Form3", "Form5"}, "Form5"}}},
        {"MDIForm1.Timer37, step 29",
         [](TimerTableTest& t) {
             t.index();
             t.click("MDIForm1.Label14");
         },
         {{End, {"Form9", "MDIForm1"}, "MDIForm1", "MDIForm1.Command30"}},
         1300, [](TimerTableTest& t) { t.click("Form9.Label13"); },
         {{End, {"Form9", "Form5"}, "Form5"}}},
        {"Form10.Timer6, step 35",
         [](TimerTableTest& t) {
             t.chapter("Label15");
             t.step(34);
             t.advance(1500);
             t.step(35);
         },
         {{End, {"Bio1", "Form10", "MDIForm1"}, "MDIForm1", "MDIForm1.Command36", {"Form10", "Form10.Command9"}}},
         50, [](TimerTableTest& t) { t.pick("Bio1.MnuF1"); },
         {{End, {"Form10", "Form5", "MDIForm1"}, "MDIForm1", "MDIForm1.Command36", {"Form10", "Form10.Command9"}}}},
        {"MDIForm1.Timer21, step 50",
         [](TimerTableTest& t) {
             t.chapter("Label16");
             for (int n = 45; n <= 49; ++n) {
                 t.step(n);
                 t.advance(1500);
             }
             t.step(50);
         },
         {{150, {"Form5"}, "Form5"}, {End, {"Form5", "MDIForm1"}, "MDIForm1", "MDIForm1.Command51"}},
         20, [](TimerTableTest& t) { ASSERT_TRUE(t.shortcut("Form5", "F11")); },
         {{End, {"Form5", "Ver", "MDIForm1"}, "MDIForm1", "MDIForm1.Command51"}}},
        {"MDIForm1.Timer2, step 55",
         [](TimerTableTest& t) {
             t.chapter("Label22");
             for (int n = 51; n <= 54; ++n) {
                 t.step(n);
                 t.advance(1500);
             }
             t.step(55);
         },
         {{100, {"Form5"}, "Form5"}, {End, {"Form5", "MDIForm1"}, "MDIForm1", "MDIForm1.Command56"}},
         300, [](TimerTableTest& t) { ASSERT_TRUE(t.shortcut("Form5", "F11")); },
         {{End, {"MDIForm1", "Form5", "Ver"}, "Ver"}}},
        {"MDIForm1.Timer34, step 57",
         [](TimerTableTest& t) { t.chapter("Label18"); },
         // Its tick comes after the bar has shown again and chosen its own keys: it leaves them there.
         {{1100, {"Form5", "MDIForm1"}, "MDIForm1", "MDIForm1.Command58"},
          {End, {"Form5", "MDIForm1"}, "MDIForm1", "MDIForm1.Command58"}},
         300, [](TimerTableTest& t) { t.step(58); },
         {{1100, {"Form5", "Calz", "MDIForm1"}, "MDIForm1", "MDIForm1.Command59"},
          {End, {"Form5", "Calz", "MDIForm1"}, "MDIForm1", "MDIForm1.Command59"}}},
        {"MDIForm1.Timer35, step 58",
         [](TimerTableTest& t) {
             t.chapter("Label18");
             t.step(58);
         },
         {{End, {"Calz", "MDIForm1"}, "MDIForm1", "MDIForm1.Command59"}},
         300, [](TimerTableTest& t) { t.click("Calz.Image3"); },
         {{End, {"MDIForm1", "Calz", "Ver"}, "Ver"}}},
    };
    // The presentation's icon, then within its 300 ms another opener of the
    // start window: the bar comes up under the window the user chose since.
    for (const auto& o : TourThenOpener) {
        const QString opener = QString::fromLatin1(o.opener);
        out.push_back({std::string("MDIForm1.Timer3, the presentation's icon, then ") + o.window + " 0.1 s later",
                       [](TimerTableTest& t) {
                           t.startWindow();
                           t.click("Form1.Image21");
                       },
                       {{End, {"Form1", "MDIForm1"}, "MDIForm1", "MDIForm1.Command2"}},
                       100, [opener](TimerTableTest& t) { t.click(opener); },
                       {{200, {o.over, o.window}, o.window},
                        {End, {"MDIForm1", o.window}, o.window, o.keys}}});
    }
    for (const auto& s : Sections) {
        const QString icon = QString::fromLatin1(s.icon), window = QString::fromLatin1(s.window);
        out.push_back({std::string(s.window) + "." + s.timer + ", the control panel's icon",
                       [icon](TimerTableTest& t) {
                           t.panel();
                           t.click(icon);
                       },
                       {{End, {"Form2", s.window}, s.window}},
                       window == "Form15" ? 400 : 200, [](TimerTableTest& t) { t.click("Form2.Image15"); },
                       {{End, {s.window, "Form11"}, "Form11"}}});
    }
    return out;
}

} // namespace

TEST_F(TimerTableTest, EachTimerGivesItsWindowTheFrontWhereTheUserChoseNothingSince)
{
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.timer);
        endWorld();
        startWorld();
        r.road(*this);
        walk(r.alone, 0);
        if (r.then)
            r.then(*this);
    }
}

TEST_F(TimerTableTest, EachTimerGivesWayToTheWindowTheUserOpensBeforeItsTick)
{
    for (const Row& r : rows()) {
        SCOPED_TRACE(r.timer);
        endWorld();
        startWorld();
        r.road(*this);
        advance(r.gap);
        r.other(*this);
        walk(r.chosen, r.gap);
    }
}

// The biorhythm's alarm brings its window to the front when its time comes,
// over the window the user opened after setting it.
TEST_F(TimerTableTest, TheAlarmBringsTheBiorhythmToTheFrontAtItsTime)
{
    startWindow();
    click("Form1.Image24");
    advance(1500);
    answerInput("12:00:30");
    click("Bio1.Image17");
    advance(200);
    click("Form1.Image25");
    advance(2000);
    ASSERT_EQ(differs({0, {"Bio1", "Calz"}, "Calz", "Calz.Command2"}).toStdString(), "");
    answer(OK);
    advance(30000);
    ASSERT_EQ(lastBox().title, "Timer - sveglia") << "the alarm did not ring";
    EXPECT_EQ(differs({0, {"Calz", "Bio1"}, "Bio1"}).toStdString(), "");
}
