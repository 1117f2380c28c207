// The keys the program gives back find the box as the user left it: its
// text, its caret and its selection. A hand types, puts the caret or a
// selection somewhere, takes a road away from the box and back (a help page
// over it closed by its OK, a menu left by Esc, the window minimised and
// restored), types again and reads the whole text.
#include "app/openers.h"
#include "kit.h"
#include "platform/values.h"
#include <QApplication>
#include <QTest>
#include <functional>

using namespace vt;
using namespace vt::test;

namespace {

// What a hand types before the road, how it then moves the caret (Left
// pressed `lefts` times, with Shift when it selects), and what it types after.
struct Typing {
    const char* before;
    int lefts;
    bool selects;
    const char* after;
    QString reads;
};

// A box the keys come back to, with the window's help page key, the page and its OK.
struct Held {
    const char* name;
    std::function<void()> reach;
    QString box;
    const char* helpKey;
    QString page, pageOk;
    std::vector<Typing> typings;
};

class KeysReturnTest : public VitaloraTest {
protected:
    // The assertions that stopped a step so far.
    static int fatalParts()
    {
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int n = 0;
        for (int i = 0; i < r->total_part_count(); ++i)
            n += r->GetTestPartResult(i).fatally_failed();
        return n;
    }
    // As a keyboard sends them: to the open menu, else where the focus is.
    void press(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (QWidget* menu = QApplication::activePopupWidget())
            act([&] { QTest::keyClick(menu, k, mods); });
        else
            pressAtFocus(k, mods);
    }
};

const std::vector<Typing> Name = {
    {"Li", 0, false, "a", "Lia"},   // the caret at the end
    {"La", 1, false, "i", "Lia"},   // the caret inside
    {"Lix", 1, true, "a", "Lia"},   // the last letter selected, typed over
    {"Lxy", 2, true, "ia", "Lia"},  // two letters selected
};
const std::vector<Typing> Birth = {
    {"12/0", 0, false, "5/1980", "12/05/1980"},
    {"12/1980", 4, false, "05/", "12/05/1980"},
    {"12/99", 2, true, "05/1980", "12/05/1980"},
};
const std::vector<Typing> Pulse = {
    {"6", 0, false, "0", "60"},
    {"0", 1, false, "6", "60"},
    {"69", 1, true, "0", "60"},
};

} // namespace

TEST_F(KeysReturnTest, EveryRoadBackLeavesTheBoxAsTheUserLeftIt)
{
    const auto panel = [&] {
        act(app::OpenMainWindow);
        advance(1000);
    };
    const auto fitness = [&] {
        act(app::OpenFitness);
        advance(1000);
        // The table as the questions lead to it: the level, its programme, the
        // training question, its advice, the table.
        click("Form6.Image77");
        dblClick("Form6.Option1");
        click("Form6.Command8");
        dblClick("Form6.Option6");
        click("Form6.Command8");
    };
    const Held boxes[] = {
        {"the name prompt's first name", panel, "Form2.Text1", "F4", "Form2.Frame3", "Form2.Command7", Name},
        {"the training table's birth date", fitness, "Form6.Text1", "F3", "Form6.Frame12", "Form6.Command8", Birth},
        {"the training table's resting pulse", fitness, "Form6.Text2", "F3", "Form6.Frame12", "Form6.Command8", Pulse},
    };
    struct Road {
        const char* name;
        std::function<void(const Held&)> take;
    };
    const Road roads[] = {
        {"its help page, closed by Enter on OK",
         [&](const Held& b) {
             ASSERT_TRUE(shortcut(b.box.section('.', 0, 0), b.helpKey));
             ASSERT_EQ(focused(), b.pageOk) << "the page's OK takes the keys";
             pressAtFocus(Qt::Key_Return);
             ASSERT_FALSE(visible(b.page));
         }},
        {"its help page, closed by a click on OK",
         [&](const Held& b) {
             ASSERT_TRUE(shortcut(b.box.section('.', 0, 0), b.helpKey));
             click(b.pageOk);
             ASSERT_FALSE(visible(b.page));
         }},
        {"a menu opened by Alt+F and left by Esc",
         [&](const Held&) {
             press(Qt::Key_F, Qt::AltModifier);
             ASSERT_TRUE(QApplication::activePopupWidget()) << "the menu opens";
             press(Qt::Key_Escape);
             ASSERT_FALSE(QApplication::activePopupWidget());
         }},
        {"the window minimised and restored",
         [&](const Held& b) {
             const QString window = b.box.section('.', 0, 0);
             userState(window, 1);
             userState(window, 0);
             activate(window);
         }},
    };
    for (const Held& b : boxes)
        for (const Road& r : roads)
            for (const Typing& t : b.typings) {
                SCOPED_TRACE(std::string(b.name) + ", " + r.name + ": " + t.before + (t.selects ? ", selected" : "") +
                             " <" + std::to_string(t.lefts) + ", then " + t.after);
                endWorld();
                startWorld();
                S().LineBreak = CRLF;
                b.reach();
                typeInto(b.box, t.before);
                for (int i = 0; i < t.lefts; ++i)
                    pressAtFocus(Qt::Key_Left, t.selects ? Qt::ShiftModifier : Qt::NoModifier);
                const int stopped = fatalParts();
                r.take(b);
                if (fatalParts() != stopped)
                    continue;
                EXPECT_EQ(focused(), b.box);
                typeAtFocus(t.after);
                EXPECT_EQ(text(b.box), t.reads);
            }
}

// The user's own Tab into a one-line box selects its text, so that what he
// types next takes its place.
TEST_F(KeysReturnTest, TheUsersTabIntoABoxSelectsItsText)
{
    act(app::OpenMainWindow);
    advance(1000);
    typeInto("Form2.Text1", "Mario");
    ASSERT_TRUE(tabTo("Form2.Text2"));
    ASSERT_TRUE(tabTo("Form2.Text1"));
    typeAtFocus("Luca");
    EXPECT_EQ(text("Form2.Text1"), "Luca");
}
