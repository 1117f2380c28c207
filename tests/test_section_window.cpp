// The shared section-window design, on a bare window made from each of the
// eleven windows' specs: the fit chain, the size guard, the small-screen
// offer and its outcomes, the prism, the hover borders and leaving.
#include "kit.h"
#include "ui/section_window.h"

using namespace vt;
using namespace vt::test;
using vt::ui::SectionTraits;
using vt::ui::SectionWindow;

namespace {

const char* const windows[] = {"Form2", "Form3", "Form4", "Form6", "Form7", "Form8",
                               "Form9", "Form10", "Form11", "Form14", "Form15"};

// A window with nothing but the design's own controls.
template <int I>
class Bare : public SectionWindow {
public:
    Bare() : SectionWindow(QString::fromLatin1(windows[I])) {}

protected:
    void build() override
    {
        FormDesign d;
        d.caption = name();
        d.width = 12000, d.height = 9000;
        setDesign(d);
        const SectionTraits& s = traits();
        FrameParts p;
        p.frame = make<Frame>(s.frame, 2000, 1300, 8000, 6500);
        p.title = make<Label>(s.title, 480, 240, 4455, 375, p.frame);
        p.text = make<Label>(s.text, 360, 960, 7000, 4800, p.frame);
        if (!s.linkImage.isEmpty())
            p.link = make<Image>(s.linkImage, 3840, 310, 300, 255, p.frame);
        if (!s.helpIcon.isEmpty())
            p.helpIcon = make<Image>(s.helpIcon, 6840, 225, 465, 450, p.frame);
        for (const QString& n : s.prismFrames) {
            p.prism.push_back(make<Image>(n, 8640, 600, 705, 705));
            p.prism.back()->setVisible(n == s.prismFrames.front());
        }
        for (int i = 0; i < 3; ++i)
            toolbarIcons.push_back(make<Image>(QStringLiteral("Tool%1").arg(i), 280 + i * 1000, 100, 400, 400));
        buildFrame(p);
    }
};

template <int I>
SectionWindow& open(bool windowed)
{
    app::state().WindowedMode = windowed;
    auto& w = Forms::instance<Bare<I>>();
    w.setWindowState(windowed ? 0 : 2);
    w.show();
    return w;
}

SectionWindow& openByIndex(int i, bool windowed)
{
    switch (i) {
    case 0: return open<0>(windowed);
    case 1: return open<1>(windowed);
    case 2: return open<2>(windowed);
    case 3: return open<3>(windowed);
    case 4: return open<4>(windowed);
    case 5: return open<5>(windowed);
    case 6: return open<6>(windowed);
    case 7: return open<7>(windowed);
    case 8: return open<8>(windowed);
    case 9: return open<9>(windowed);
    default: return open<10>(windowed);
    }
}

class SectionWindowTest : public VitaloraTest, public ::testing::WithParamInterface<int> {
protected:
    SectionWindow& openIt(bool windowed)
    {
        SectionWindow* w = nullptr;
        act([&] { w = &openByIndex(GetParam(), windowed); });
        return *w;
    }
    const SectionTraits& traits() { return ui::sectionTraits(windows[GetParam()]); }
    // The longest interval of the fit timers: one of them surely ticked.
    void tickFit() { advance(traits().fitWatchInterval); }
};

} // namespace

TEST_P(SectionWindowTest, ATallWindowIsFittedAndPlacedAndThenGuarded)
{
    setScreen(15360, 11520);
    SectionWindow& w = openIt(false);
    tickFit();
    const SectionTraits& s = traits();
    EXPECT_EQ(S().WindowedMode, true);
    EXPECT_EQ(w.windowState(), 0);
    // Placed from the restored size (12000 x 9000), then sized.
    EXPECT_EQ(w.top(), int(std::lround(11520 * s.topFactor / 2 - 9000 / 2.45)));
    EXPECT_EQ(w.left(), 15360 / 2 - 12000 / 2);
    EXPECT_EQ(w.height(), s.fitHeight);
    EXPECT_EQ(w.width(), 12100);
    expectNoBoxes();

    // Maximised again: back to the fitted size, with the split-screen question.
    answer(No);
    userState(windows[GetParam()], 2);
    advance(s.sizeGuardInterval);
    EXPECT_EQ(w.windowState(), 0);
    EXPECT_EQ(w.height(), s.fitHeight);
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");
}

TEST_P(SectionWindowTest, WindowedModeFitsEveryWindowOpenedAfterwards)
{
    setScreen(15360, 9000);
    SectionWindow& w = openIt(true);
    tickFit();
    EXPECT_EQ(w.height(), traits().fitHeight);
    EXPECT_EQ(w.width(), 12100);
}

TEST_P(SectionWindowTest, SmallScreenOfferDeclinedKeepsTheWindow)
{
    setScreen(15360, 9825); // a maximised window is not taller than the limit
    SectionWindow& w = openIt(false);
    tickFit();
    EXPECT_EQ(w.windowState(), 2) << "stays maximised until the user restores it";
    userState(windows[GetParam()], 0);
    answer(No);
    tickFit();
    EXPECT_EQ(lastBox().title, "Riduci");
    EXPECT_EQ(S().EditionSwitch, 1);
    EXPECT_EQ(S().WindowedMode, false);
    advance(traits().editionWaitInterval);
    EXPECT_EQ(S().EditionSwitch, 0);
    EXPECT_EQ(w.windowState(), 2) << "maximised again";
    EXPECT_FALSE(ended());
    // The watch is back: restoring again makes the offer again.
    userState(windows[GetParam()], 0);
    answer(No);
    tickFit();
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_P(SectionWindowTest, SmallScreenEditionStartedEndsThisOneOrNot)
{
    setScreen(15360, 9825);
    programs_->available.insert("Trellin16.exe");
    openIt(false);
    userState(windows[GetParam()], 0);
    answer(Yes);
    tickFit();
    EXPECT_EQ(S().EditionSwitch, 0);
    const SectionTraits& s = traits();
    advance(s.editionWaitInterval + s.exitDelayInterval);
    EXPECT_FALSE(ended());
    advance(s.exitDelayEndInterval);
    EXPECT_EQ(ended(), !s.exitDelayEnd.isEmpty());
}

TEST_P(SectionWindowTest, SmallScreenEditionThatFailsToStartKeepsTheWindow)
{
    setScreen(15360, 9825);
    SectionWindow& w = openIt(false);
    userState(windows[GetParam()], 0);
    answer(Yes);
    answer(OK);
    tickFit();
    EXPECT_EQ(lastBox().text, "Non sono riuscito a caricare il file dell'applicazione Trellin16.exe.");
    advance(traits().editionWaitInterval + 5000);
    EXPECT_FALSE(ended());
    EXPECT_EQ(w.windowState(), 2);
}

INSTANTIATE_TEST_SUITE_P(ElevenWindows, SectionWindowTest, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(windows[i.param]); });

class SectionDesignTest : public VitaloraTest {};

TEST_F(SectionDesignTest, PrismRunsItsEighteenStepsAndResumesWhereItStopped)
{
    act([] { open<1>(true); });
    const auto shown = [&] {
        std::vector<int> out;
        for (int n = 50; n <= 59; ++n)
            if (visible(QStringLiteral("Form3.Image%1").arg(n)))
                out.push_back(n);
        return out;
    };
    const int expected[] = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 58, 57, 56, 55, 54, 53, 52, 51};
    for (int step = 0; step < 18; ++step) {
        advance(80);
        EXPECT_EQ(shown(), std::vector<int>{expected[step]}) << "step " << step + 1;
    }
    advance(80 * 5); // step 5: Image54
    act([] { Forms::instance<Bare<1>>().unload(); });
    act([] { open<1>(true); });
    EXPECT_EQ(S().PrismFrameIntro, 5);
    advance(80);
    // Step 6 shows Image55 and hides Image54; Image50 stays from the design until step 2.
    EXPECT_EQ(shown(), (std::vector<int>{50, 55}));
}

TEST_F(SectionDesignTest, AnimationsOffStopsThePrismAtLoad)
{
    S().AnimationsOff = "st";
    act([] { open<1>(true); });
    advance(800);
    EXPECT_TRUE(visible("Form3.Image50"));
    EXPECT_TRUE(S().PrismFrameIntro.isEmpty());
}

TEST_F(SectionDesignTest, HoverBordersAndTheirReset)
{
    act([] { open<1>(true); });
    mouseMove("Form3.Tool0");
    mouseMove("Form3.Tool2");
    EXPECT_EQ(as<Image>("Form3.Tool0")->borderStyle(), 1);
    EXPECT_EQ(as<Image>("Form3.Tool2")->borderStyle(), 1);
    mouseMove("Form3");
    EXPECT_EQ(as<Image>("Form3.Tool0")->borderStyle(), 0);
    mouseMove("Form3.Tool1");
    advance(6000);
    EXPECT_EQ(as<Image>("Form3.Tool1")->borderStyle(), 0) << "the reset timer clears them";
}

TEST_F(SectionDesignTest, CloseSectionLeavesAndMarks)
{
    for (const char* mark : {"Si", "No", ""}) {
        SCOPED_TRACE(mark);
        S().CardTableState = mark;
        S().PanelReloadMark = "S";
        SectionWindow* w = nullptr;
        act([&] { w = &open<1>(true); });
        act([&] { w->CloseSection(); });
        EXPECT_EQ(S().CardTableState, QString(mark) == "Si" ? "Sc" : mark);
        EXPECT_EQ(S().PanelReloadMark, "");
        EXPECT_EQ(screen_->mousePointer(), 11);
        EXPECT_FALSE(w->loaded());
    }
}

TEST_F(SectionDesignTest, LoadPlacesTheWindowAndResetsThePointer)
{
    screen_->setMousePointer(11);
    SectionWindow* w = nullptr;
    act([&] { w = &open<2>(true); });
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_EQ(std::make_pair(w->left(), w->top()), std::make_pair(0, 0));
}
