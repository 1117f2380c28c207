// An opener run again while its window is open behind another: the window
// comes in front, takes what the opener hands over, and the hourglass the
// opener set gives way to the arrow, as at the window's opening.
#include "app/form1.h"
#include "app/openers.h"
#include "kit.h"
#include <QApplication>

using namespace vt;
using namespace vt::test;

namespace {

class OpenedAgainTest : public VitaloraTest {
protected:
    bool inFront(const QString& window) { return loaded(window) && QApplication::activeWindow() == win(window).window(); }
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
    act([] { app::OpenFitness(); });
    click("Form6.Image78");
    typeInto("Form6.Text1", "05/03/1960");
    answer(Yes);
    click("Form6.Command7");
    EXPECT_TRUE(inFront("Bio1"));
    EXPECT_EQ(screen_->mousePointer(), 11);
    advance(1100);
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960");
    EXPECT_EQ(caption("Bio1.Label90"), "sabato 5, marzo, 1960");
    EXPECT_NE(caption("Bio1.Label95"), "0") << "no days lived counted";
    EXPECT_TRUE(loaded("Form6"));
}
