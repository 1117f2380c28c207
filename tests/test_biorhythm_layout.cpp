// The biorhythm window as a hand and an eye find it where its parts meet:
// the side panel over the chart with its day ticks, the legends beneath the
// panel, the enlarged commentary over the card panel, the card picture box.
#include "aim.h"
#include "kit.h"
#include "biorhythm/bio1.h"
#include "platform/units.h"

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

class BiorhythmLayoutTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }
    void open()
    {
        S().BirthDate = QStringLiteral("05/03/1960");
        act([] { form<Bio1>().show(); });
        advance(1300);
    }
    std::vector<bool> ticksShown()
    {
        std::vector<bool> out;
        for (const char* row : {"Bio1.Label105", "Bio1.Label106", "Bio1.Label107", "Bio1.Label108"})
            out.push_back(visible(row));
        return out;
    }
    // The control on top at a point of the window, in twips.
    Control* onTopAt(int x, int y) { return controlOf(widgetAt(bio(), QPoint(px(x), px(y)))); }
};

TEST_F(BiorhythmLayoutTest, TheSidePanelTakesTheDayTicksUnderItAndLeavesTheLegendsInSight)
{
    open();
    EXPECT_EQ(ticksShown(), std::vector<bool>({true, true, false, false})) << "the second pair is the wide layout's";
    for (const char* page : {"Bio1.mnuTeoria", "Bio1.mnuProgramma"}) {
        pick(page);
        ASSERT_TRUE(visible("Bio1.Frame3")) << page;
        EXPECT_EQ(ticksShown(), std::vector<bool>({false, false, false, false})) << page;
        // The legends and the percentages below the panel are in sight and take their clicks.
        for (const char* below : {"Bio1.Label150", "Bio1.Label170", "Bio1.Label160", "Bio1.Label97"})
            EXPECT_EQ(reachedAt(ctl(below)), below) << page;
        // So are the panel's own buttons, whole.
        for (const char* button : {"Bio1.Command2", "Bio1.Command3", "Bio1.Command4"}) {
            EXPECT_EQ(reachedAt(ctl(button)), button) << page;
            EXPECT_EQ(visiblePart(*ctl(button)), clippedByContainers(*ctl(button))) << button;
        }
        // And it covers the commentary box whole.
        EXPECT_FALSE(aimAt(*ctl("Bio1.Text10")).at) << page;
    }
    click("Bio1.Command2"); // "&Chiudi" on the program page
    EXPECT_FALSE(visible("Bio1.Frame3"));
    EXPECT_EQ(ticksShown(), std::vector<bool>({true, true, false, false}));
}

TEST_F(BiorhythmLayoutTest, TheEnlargedCommentaryLiesOverTheCardPanel)
{
    open();
    click("Bio1.Text10");
    ASSERT_EQ(bio().Text10->height(), 1260);
    // Its lower part, where the bottom card panel begins.
    EXPECT_EQ(onTopAt(4000, 6500), bio().Text10);
    EXPECT_EQ(onTopAt(4000, 6700), bio().Image12) << "below it the panel shows";
}

TEST_F(BiorhythmLayoutTest, TheMarginRoundTheCardPictureIsTheBoxsOwn)
{
    open();
    pick("Bio1.MnuImmagine");
    ASSERT_TRUE(visible("Bio1.Picture2"));
    Control* box = ctl("Bio1.Picture2");
    EXPECT_TRUE(aimAt(*box).at) << aimAt(*box).fault.toStdString();
    EXPECT_EQ(onTopAt(box->left() + 60, box->top() + 60), box);
    EXPECT_EQ(onTopAt(box->left() + 60, box->top() + box->height() / 2), box);
}

} // namespace
