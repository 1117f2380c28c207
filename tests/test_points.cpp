// Clicks go by point: a hand reaches what lies on top where it aims, never a
// control covered wherever it shows, outside its window or in a window that
// is not on the screen.
#include "aim.h"
#include "kit.h"
#include <gtest/gtest-spi.h>

using namespace vt;
using namespace vt::test;

namespace {

std::vector<QString> clicked;

// Buttons, frames, a picture box and labels that overlap as a design might
// lay them out.
class Layers : public Form {
public:
    Layers() : Form(QStringLiteral("Layers")) {}
    Frame* Frame1 = nullptr;
    Frame* Frame2 = nullptr;
    CommandButton* Command3 = nullptr;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = QStringLiteral("Strati");
        d.width = 9000;
        d.height = 6000;
        setDesign(d);
        auto note = [](Control* c) { c->onClick = [c] { clicked.push_back(c->fullName()); }; };
        // A picture box, then a button created after it whose left part lies
        // beneath it (the first created lies on top): the button shows on its right.
        auto* p1 = make<PictureBox>("Picture1", 0, 0, 2000, 900);
        note(p1);
        auto* b1 = make<CommandButton>("Command1", 1200, 120, 1500, 450);
        b1->setCaption("Uno");
        note(b1);
        // A picture box created first, then a button wholly beneath it.
        auto* p2 = make<PictureBox>("Picture2", 3000, 0, 2000, 900);
        note(p2);
        auto* b2 = make<CommandButton>("Command2", 3300, 200, 900, 400);
        b2->setCaption("Due");
        note(b2);
        // A label placed on the window beneath a picture box: covered.
        auto* p3 = make<PictureBox>("Picture3", 5400, 0, 2000, 900);
        note(p3);
        auto* l1 = make<Label>("Label1", 5600, 200, 1200, 300);
        l1->setCaption("Sotto");
        note(l1);
        // A label inside the picture box lies on top of it there.
        auto* l2 = make<Label>("Label2", 300, 100, 800, 300, p3);
        l2->setCaption("Dentro");
        note(l2);
        // Two frames at one place: the first created lies on top while shown.
        Frame1 = make<Frame>("Frame1", 120, 1200, 4000, 2400);
        Frame2 = make<Frame>("Frame2", 120, 1200, 4000, 2400);
        Command3 = make<CommandButton>("Command3", 600, 600, 1200, 450, Frame1);
        Command3->setCaption("Tre");
        note(Command3);
        auto* b4 = make<CommandButton>("Command4", 600, 600, 1200, 450, Frame2);
        b4->setCaption("Quattro");
        note(b4);
        // A button past the window's right edge, and one in the lower frame.
        auto* b5 = make<CommandButton>("Command5", 9500, 120, 900, 400);
        note(b5);
        auto* b6 = make<CommandButton>("Command6", 2500, 1200, 1200, 450, Frame2);
        note(b6);
    }
};

// A list box and a simple combo box whose lower parts lie beneath a picture
// box, a button over the middle of the surface, and a picture box that can
// cover the whole surface.
class Lists : public Form {
public:
    Lists() : Form(QStringLiteral("Lists")) {}
    PictureBox* Picture9 = nullptr;
    std::vector<QPoint> moves; // where the mouse went over the surface (twips)

protected:
    void build() override
    {
        FormDesign d;
        d.caption = QStringLiteral("Elenchi");
        d.width = 9000;
        d.height = 6000;
        setDesign(d);
        Picture9 = make<PictureBox>("Picture9", 0, 0, 20000, 20000);
        Picture9->setVisible(false);
        make<PictureBox>("Picture1", 0, 2400, 9000, 1000); // over the lists' lower parts
        auto* list = make<ListBox>("List1", 120, 120, 2500, 3000);
        auto* combo = make<ComboBox>("Combo1", 3000, 120, 2500, 3000, nullptr, 1);
        for (int i = 0; i < 40; ++i) {
            list->addItem(QStringLiteral("voce %1").arg(i));
            combo->addItem(QStringLiteral("riga %1").arg(i));
        }
        for (Control* c : std::initializer_list<Control*>{list, combo}) {
            auto* l = static_cast<ListControl*>(c);
            c->onClick = [c, l] { clicked.push_back(c->name() + ".Click " + l->list(l->listIndex())); };
            c->onDblClick = [c, l] { clicked.push_back(c->name() + ".DblClick " + l->list(l->listIndex())); };
        }
        make<CommandButton>("Command1", 3500, 2600, 2000, 900)->setCaption("Centro");
    }
    void onMouseMove(int, int, int x, int y) override { moves.emplace_back(x, y); }
};

class PointTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        Forms::registerName<Layers>(QStringLiteral("Layers"));
        Forms::registerName<Lists>(QStringLiteral("Lists"));
        clicked.clear();
    }
    void TearDown() override
    {
        VitaloraTest::TearDown();
        Forms::unregisterName(QStringLiteral("Layers"));
        Forms::unregisterName(QStringLiteral("Lists"));
    }
    Layers& layers() { return showForm<Layers>(); }
    // The failure a click gives, "" when it reaches.
    QString failureOf(const std::function<void()>& f)
    {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter rep(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            f();
        }
        QString all;
        for (int i = 0; i < results.size(); ++i)
            all += QString::fromStdString(results.GetTestPartResult(i).message());
        return all;
    }
};

TEST_F(PointTest, AClickReachesWhatLiesOnTopOrFailsWithWhatCoversIt)
{
    layers();
    struct Case {
        const char* path;
        const char* reaches; // "" when no hand can
        const char* fault;   // part of the failure
    } cases[] = {
        {"Layers.Command1", "Layers.Command1", ""},                // half covered: its right part takes it
        {"Layers.Picture1", "Layers.Picture1", ""},
        {"Layers.Command2", "", "covered by Layers.Picture2"},     // wholly beneath a picture box
        {"Layers.Label1", "", "covered by Layers.Picture3"},       // a label beneath a picture box
        {"Layers.Label2", "Layers.Label2", ""},                    // a label inside it is on top
        {"Layers.Command3", "Layers.Command3", ""},                // the first frame covers the second
        {"Layers.Command4", "", "covered by Layers.Command3"},
        {"Layers.Command5", "", "shows nothing inside its window"}, // past the right edge
        {"Layers.Command6", "", "covered by Layers.Frame1"},       // in the lower frame
    };
    for (const Case& k : cases) {
        clicked.clear();
        const QString fault = failureOf([&] { click(k.path); });
        EXPECT_TRUE(fault.contains(k.fault)) << k.path << ": " << fault.toStdString();
        EXPECT_EQ(fault.isEmpty(), *k.reaches != 0) << k.path << ": " << fault.toStdString();
        EXPECT_EQ(clicked, *k.reaches ? std::vector<QString>{k.reaches} : std::vector<QString>{}) << k.path;
    }
}

TEST_F(PointTest, AFrameShownOverAnotherTakesTheClicksUntilItIsHidden)
{
    Layers& f = layers();
    act([&] { f.Frame1->setVisible(false); });
    click("Layers.Command4");
    EXPECT_EQ(clicked, std::vector<QString>{"Layers.Command4"});
    // Hidden, its own buttons take nothing, and that is no failure.
    clicked.clear();
    EXPECT_EQ(failureOf([&] { click("Layers.Command3"); }), "");
    EXPECT_TRUE(clicked.empty());
    act([&] { f.Frame1->setVisible(true); });
    EXPECT_NE(failureOf([&] { click("Layers.Command4"); }), "");
}

TEST_F(PointTest, AWindowNotOnTheScreenTakesNoClick)
{
    act([] { form<Layers>(); }); // loaded, never shown
    EXPECT_TRUE(failureOf([&] { click("Layers.Command1"); }).contains("not on the screen"));
    showForm<Layers>();
    userState("Layers", 1);
    EXPECT_TRUE(failureOf([&] { click("Layers.Command1"); }).contains("not on the screen"));
    EXPECT_TRUE(clicked.empty());
}

TEST_F(PointTest, AMouseMoveAtAPointChecksThatPoint)
{
    layers();
    // Command1's left part lies beneath Picture1.
    EXPECT_EQ(failureOf([&] { mouseMove("Layers.Command1", 1400, 200); }), "");
    EXPECT_TRUE(failureOf([&] { mouseMove("Layers.Command1", 100, 200); }).contains("covered by Layers.Picture1"));
    // The window's surface, where no control lies, and where one does.
    EXPECT_EQ(failureOf([&] { mouseMove("Layers", 8000, 5000); }), "");
    EXPECT_TRUE(failureOf([&] { mouseMove("Layers", 2500, 300); }).contains("Layers.Command1"));
}

TEST_F(PointTest, AMouseMoveOverAWindowGoesToItsBareSurface)
{
    Lists& f = showForm<Lists>();
    mouseMove("Lists"); // the middle lies under Command1
    ASSERT_EQ(f.moves.size(), 1u);
    const QPoint at(px(f.moves[0].x()), px(f.moves[0].y()));
    EXPECT_EQ(widgetAt(f, at), nullptr) << at.x() << "," << at.y();
    EXPECT_TRUE(f.client()->rect().contains(at));
    // Covered wherever it shows, it takes no mouse move.
    act([&] { f.Picture9->setVisible(true); });
    EXPECT_TRUE(failureOf([&] { mouseMove("Lists"); }).contains("controls cover all of it"));
    EXPECT_EQ(f.moves.size(), 1u);
}

TEST_F(PointTest, ADoubleClickOnAnEntryChoosesItThenOpensIt)
{
    showForm<Lists>();
    // Entries in the open part, one scrolled into view first, and one that
    // scrolls into the part beneath the picture box.
    struct Case {
        const char* path;
        int entry;
        std::vector<QString> log;
        const char* fault;
    } cases[] = {
        {"Lists.List1", 2, {"List1.Click voce 2", "List1.DblClick voce 2"}, ""},
        {"Lists.List1", 2, {"List1.DblClick voce 2"}, ""}, // chosen already: no new Click
        {"Lists.Combo1", 3, {"Combo1.Click riga 3", "Combo1.DblClick riga 3"}, ""},
        {"Lists.List1", 39, {}, "its entry 39 is visible"},
        {"Lists.Combo1", 30, {}, "covered by Lists.Picture1"},
        {"Lists.List1", 40, {}, "has no entry 40"},
        {"Lists.Command1", 0, {}, "has no open list"},
    };
    for (const Case& k : cases) {
        clicked.clear();
        const QString fault = failureOf([&] { dblClickEntry(k.path, k.entry); });
        EXPECT_TRUE(fault.contains(k.fault)) << k.path << " " << k.entry << ": " << fault.toStdString();
        EXPECT_EQ(fault.isEmpty(), !*k.fault) << k.path << " " << k.entry << ": " << fault.toStdString();
        EXPECT_EQ(clicked, k.log) << k.path << " " << k.entry;
    }
    EXPECT_EQ(text("Lists.Combo1"), "riga 3");
    // Scrolled down, an entry the list had hidden shows in the open part.
    act([] { static_cast<ListBox&>(*control("Lists.List1")).setListIndex(39); });
    clicked.clear();
    dblClickEntry("Lists.List1", 30);
    EXPECT_EQ(clicked, (std::vector<QString>{"List1.Click voce 30", "List1.DblClick voce 30"}));
}

} // namespace
