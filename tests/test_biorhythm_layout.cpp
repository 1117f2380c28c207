// The biorhythm window as a hand and an eye find it where its parts meet:
// the side panel over the chart with its day ticks, the legends beneath the
// panel, the enlarged commentary over the card panel, the card picture box,
// the grid panel over the card panels' edge.
#include "aim.h"
#include "sight.h"
#include "grid_hand.h"
#include "app/user_card.h"
#include "biorhythm/bio1.h"
#include "platform/data.h"
#include "platform/units.h"

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

const QByteArray Svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"16\">"
                       "<rect width=\"20\" height=\"16\" fill=\"#3060a0\"/></svg>";

class BiorhythmLayoutTest : public GridHandTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }
    void addCard(qint64 number, const QString& name, const QByteArray& picture = {})
    {
        QVariantMap values{{"Numero", number}, {"Nome utente", name}, {"Nascita", "05/03/1960"}, {"Settaggio", "505050"}};
        if (!picture.isEmpty())
            values.insert("Immagine", picture);
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        cards.addNew(values);
    }
    // The chart on the run's card 1.
    void openOnCard()
    {
        ASSERT_TRUE(app::takeRunsCard(Variant(1)));
        open();
    }
    // Whether what lies on top at a point (client pixels) is the grid panel or a part of it.
    bool gridAt(QPoint p)
    {
        QWidget* w = widgetAt(bio(), p);
        return w && (w == bio().Picture6 || bio().Picture6->isAncestorOf(w));
    }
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
    addCard(1, "Anna", Svg);
    openOnCard();
    pick("Bio1.MnuImmagine");
    ASSERT_TRUE(visible("Bio1.Picture2"));
    Control* box = ctl("Bio1.Picture2");
    EXPECT_TRUE(aimAt(*box).at) << aimAt(*box).fault.toStdString();
    EXPECT_EQ(onTopAt(box->left() + 60, box->top() + 60), box);
    EXPECT_EQ(onTopAt(box->left() + 60, box->top() + box->height() / 2), box);
}

// The grid panel ends a little above the card panels' lower edge: the
// card-number box, the shift buttons and the card picture box, which it
// reaches over, neither stand over it nor show beneath its edge while it is
// up, and are there again, as they were, once it goes. Where the grid panel
// stands higher (its view prepared by F12), they stay in sight.
TEST_F(BiorhythmLayoutTest, NothingTheGridPanelReachesOverShowsWhileItIsUp)
{
    addCard(1, "Anna", Svg);
    openOnCard();
    pick("Bio1.MnuImmagine");   // the card picture box
    pick("Bio1.mnuSettaggio");
    click("Bio1.Command3");     // "&Set": the shift buttons
    ASSERT_EQ(caption("Bio1.Label95"), "Salva");
    const std::vector<QString> beneath{"Bio1.Text6",         "Bio1.Picture2",         "Bio1.PhysicalMinus",
                                       "Bio1.PhysicalPlus",  "Bio1.IntellectualMinus", "Bio1.IntellectualPlus",
                                       "Bio1.EmotionalMinus", "Bio1.EmotionalPlus"};
    for (const QString& c : beneath)
        ASSERT_TRUE(aimAt(*ctl(c)).at) << c.toStdString() << ": " << aimAt(*ctl(c)).fault.toStdString();

    shortcut("Bio1", "Ctrl+G");
    ASSERT_TRUE(visible("Bio1.Picture6"));
    for (const QString& c : beneath) {
        const QRect r = visiblePart(*ctl(c));
        EXPECT_TRUE(gridAt(r.topLeft() + QPoint(1, 1))) << c.toStdString() << ": the panel lies over it";
        EXPECT_FALSE(aimAt(*ctl(c)).at) << c.toStdString() << ": nothing of it shows below the panel";
    }

    shortcut("Bio1", "Ctrl+G");
    ASSERT_FALSE(visible("Bio1.Picture6"));
    for (const QString& c : beneath)
        EXPECT_TRUE(aimAt(*ctl(c)).at) << c.toStdString() << ": back when the grid goes";
    click("Bio1.PhysicalPlus");
    EXPECT_EQ(caption("Bio1.Label110"), "515050");
    click("Bio1.Text6");
    type("Bio1.Text6", "1");
    EXPECT_EQ(text("Bio1.Text6"), "1");

    shortcut("Bio1", "F12"); // the grid's view prepared, its panel ending above the card panel
    shortcut("Bio1", "Ctrl+G");
    ASSERT_TRUE(visible("Bio1.Picture6"));
    ASSERT_EQ(bio().Picture6->height(), 5860);
    for (const QString& c : beneath)
        EXPECT_TRUE(aimAt(*ctl(c)).at) << c.toStdString() << ": beyond the panel's edge";
}

// The card picture box stands over the card labels in the lower panel: it
// shows there the card's picture, or nothing at all when the card has none,
// also when the saved corrections of the grid bring the window back.
TEST_F(BiorhythmLayoutTest, TheCardPictureBoxShowsTheCardsPictureOrLeavesTheLabelsInSight)
{
    const std::vector<std::string> labels{"Bio1.Label77", "Bio1.Label102", "Bio1.Label40"};
    for (const bool withPicture : {false, true}) {
        SCOPED_TRACE(withPicture ? "a card with a picture" : "a card without one");
        endWorld();
        startWorld();
        addCard(1, "Anna", withPicture ? Svg : QByteArray());
        addCard(2, "Bruno");
        openOnCard();
        shortcut("Bio1", "Ctrl+G");
        editCell("Bio1.DataGrid1", 1, int(bio().Adodc1->columns().indexOf("Nome utente")), "Bruna");
        ASSERT_FALSE(as<data::DataGrid>("Bio1.DataGrid1")->pendingEdits().empty());
        answer(Yes);
        shortcut("Bio1", "F12"); // "Vuoi salvare le modifiche apportate alla griglia?"
        advance(1300);
        ASSERT_FALSE(visible("Bio1.Picture6"));
        EXPECT_EQ(visible("Bio1.Picture2"), withPicture);
        if (!withPicture) {
            for (const std::string& l : labels)
                EXPECT_EQ(reachedAt(ctl(QString::fromStdString(l))), l);
            shortcut("Bio1", "Ctrl+M");
            EXPECT_FALSE(visible("Bio1.Picture2")) << "no empty box on the command either";
            continue;
        }
        EXPECT_EQ(reachedAt(ctl("Bio1.Picture2")), "Bio1.Image8");
        // The box follows the card: gone on a card without a picture, back on one with it.
        click("Bio1.CardNext");
        advance(1300);
        ASSERT_EQ(caption("Bio1.Label38"), "Bruna");
        EXPECT_FALSE(visible("Bio1.Picture2"));
        for (const std::string& l : labels)
            EXPECT_EQ(reachedAt(ctl(QString::fromStdString(l))), l);
        click("Bio1.CardFirst");
        advance(1300);
        EXPECT_TRUE(visible("Bio1.Picture2"));
    }
}

// In a maximised window the card picture box is the road to the wide strip
// for a card without a picture too. With no picture to show, the box stands
// over none of the card, and a double click anywhere on it takes the road; a
// card with a picture has its box where the picture belongs.
TEST_F(BiorhythmLayoutTest, TheEmptyPictureBoxCoversNoneOfTheCardAndAllOfItLeadsToTheWideStrip)
{
    setScreen(28800, 16200);
    addCard(1, "Anna");
    addCard(2, "Bruno", Svg);
    openOnCard();
    pick("Bio1.mnuNuovo"); // from here on the window stays maximised
    userState("Bio1", 2);
    ASSERT_GT(bio().width(), 18200);
    shortcut("Bio1", "F12"); // the grid's view prepared, the card picture box shown
    ASSERT_TRUE(visible("Bio1.Picture2"));
    Control* box = ctl("Bio1.Picture2");
    const std::vector<QString> values{"Bio1.Label38", "Bio1.Label39", "Bio1.Label103", "Bio1.Label80",
                                      "Bio1.Label81", "Bio1.Label82", "Bio1.Label83", "Bio1.Label84",
                                      "Bio1.Label85", "Bio1.Label86", "Bio1.Label77", "Bio1.Label102",
                                      "Bio1.Label40", "Bio1.Label87", "Bio1.Label88", "Bio1.Label92",
                                      "Bio1.Label89", "Bio1.Label78", "Bio1.Label79"};
    auto expectNoneCovered = [&] {
        for (const QString& v : values) {
            EXPECT_FALSE(visiblePart(*box).intersects(visiblePart(*ctl(v)))) << v.toStdString();
            EXPECT_EQ(reachedAt(ctl(v)), v.toStdString());
        }
        // Nor the panels' own captions ("Alimentazione", "Sesso", "Bmi" ...).
        for (const char* panel : {"Bio1.Picture20", "Bio1.Picture4"})
            EXPECT_FALSE(visiblePart(*box).intersects(visiblePart(*ctl(panel)))) << panel;
    };
    expectNoneCovered();
    EXPECT_TRUE(insideClient(*box));

    // A card with a picture: the box where the picture belongs, the picture taking its clicks.
    click("Bio1.CardNext");
    advance(1300);
    ASSERT_EQ(caption("Bio1.Label38"), "Bruno");
    ASSERT_TRUE(visible("Bio1.Picture2"));
    EXPECT_EQ(std::make_pair(box->left(), box->top()), std::make_pair(4300, 6650));
    EXPECT_EQ(reachedAt(box), "Bio1.Image8");
    click("Bio1.CardFirst");
    advance(1300);
    ASSERT_EQ(caption("Bio1.Label38"), "Anna");
    ASSERT_TRUE(visible("Bio1.Picture2"));
    expectNoneCovered();

    // A double click in the middle of the empty box: the wide strip, and no question.
    const size_t shown = boxes().size();
    handAt(bio(), visiblePart(*box).center(), true);
    EXPECT_EQ(boxes().size(), shown);
    EXPECT_EQ(caption("Bio1.Label108").count('I'), 28);
    for (const char* l : {"Label135", "Label122", "Label136", "Label142", "Label137", "Label143", "Label138",
                          "Label144"})
        EXPECT_TRUE(visible(QStringLiteral("Bio1.") + l)) << l;
    EXPECT_EQ(bio().Image9->left(), 13590);
    EXPECT_FALSE(visible("Bio1.Picture2")) << "the road taken, the empty box goes";
}

} // namespace
