// The soul-empowerment window's table view as the user sees it: the sample
// pie on the window's surface, the framed value boxes inside their panels,
// and the results panel's Continua, drawn and then captioned in one place.
#include "kit.h"
#include "sight.h"
#include "sections/form10.h"
#include "app/openers.h"
#include "platform/values.h"
#include <QImage>
#include <cmath>

using namespace vt;
using namespace vt::test;
using vt::sections::Form10;

namespace {

class SoulEmpowermentSightTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = CRLF;
        S().WindowedMode = true;
        act([] { app::OpenSoulEmpowerment(); });
    }
    Form10& w() { return Forms::instance<Form10>(); }
    // What a widget shows now, its pictures drawn (they are drawn after the first paint).
    static QImage seen(QWidget& on)
    {
        QCoreApplication::processEvents();
        on.grab();
        QCoreApplication::processEvents();
        return on.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The pixel of the client area at a point given in twips of the window.
    static QColor at(const QImage& img, int x, int y) { return img.pixelColor(px(x), px(y)); }
};

bool near(const QColor& c, QColor want, int tolerance = 40)
{
    return std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) + std::abs(c.blue() - want.blue()) <
           tolerance;
}

bool gold(const QColor& c) { return c.red() > 150 && c.green() > 110 && c.blue() < c.red() - 50; }

const QColor ButtonBlue(0x34, 0x65, 0xa8);

} // namespace

TEST_F(SoulEmpowermentSightTest, TheSamplePieStandsInTheChartAreaOnceTheTableIsUp)
{
    click("Form10.Image20");
    advance(400); // both fillings and both evaluations
    ASSERT_EQ(caption("Form10.Label28"), CRLF + "Rappresentazione ideale (mancano i dati)");
    const QImage img = seen(*w().client());
    // Points 600 twips from the centre (5900, 4800), one in each quarter of the sample pie.
    const struct {
        const char* share;
        int dx, dy;
        QColor colour;
    } quarters[] = {{"soul", -1, -1, QColor(0, 176, 0)},
                    {"mind", 1, -1, QColor(106, 175, 221)},
                    {"rest", -1, 1, QColor(255, 255, 224)}};
    for (const auto& q : quarters)
        EXPECT_TRUE(near(at(img, 5900 + 600 * q.dx, 4800 + 600 * q.dy), q.colour))
            << q.share << " quarter shows " << at(img, 5900 + 600 * q.dx, 4800 + 600 * q.dy).name().toStdString();
    // The body quarter is a picture over the lower right.
    const QColor body = at(img, 6500, 5400);
    EXPECT_TRUE(body.red() > 150 && body.green() < 110 && body.blue() < 110) << body.name().toStdString();
    EXPECT_EQ(onTopAt(*as<Control>("Form10.Image15")), "Form10.Image15");
}

TEST_F(SoulEmpowermentSightTest, EveryValueBoxEndsInsideItsPanelWithItsFrameShowing)
{
    click("Form10.Image20");
    advance(400);
    for (const char* panel : {"Picture3", "Picture4"}) {
        auto* p = as<Control>(QString("Form10.") + panel);
        ASSERT_TRUE(insideClient(*p)) << panel;
        const QImage img = seen(*p);
        for (const char* name : {"Label11", "Label10", "Label13", "Label15", "Label27", "Label32", "Label19", "Label21",
                                 "Label29", "Label23", "Label25"}) {
            auto* box = as<Label>(QString("Form10.") + name);
            if (box->parentWidget() != p)
                continue;
            SCOPED_TRACE(name);
            const QRect r = box->geometry();
            ASSERT_LE(r.right(), img.width() - 4);
            // Along the box's middle row, right of the box: its drawn gold frame, then the panel's ground
            // before the panel's border.
            const int y = r.center().y();
            int frame = -1, ground = -1;
            for (int x = r.right() + 1; x < img.width() - 2; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (frame < 0 && gold(c))
                    frame = x;
                else if (frame >= 0 && !gold(c) && c.lightness() > 150) {
                    ground = x;
                    break;
                }
            }
            EXPECT_GE(frame, 0) << "no frame right of the box";
            EXPECT_GE(ground, 0) << "the drawn box runs into the panel's border";
            // The same left of it: the frame's left edge shows.
            bool leftFrame = false;
            for (int x = r.left() - 1; x > 0 && !leftFrame; --x)
                leftFrame = gold(img.pixelColor(x, y));
            EXPECT_TRUE(leftFrame);
        }
    }
}

TEST_F(SoulEmpowermentSightTest, TheCaptionedContinuaCoversTheDrawnButtonWhole)
{
    click("Form10.Image20");
    advance(400);
    auto* panel = as<Control>("Form10.Picture4");
    auto* label = as<Label>("Form10.Label62");
    const QRect place = label->geometry();
    // In the chart view the drawn button shows where the caption will stand, with no blue outside that place.
    auto blueAround = [&](const QImage& img) {
        int n = 0;
        for (int y = place.top() - 6; y <= place.bottom() + 6; ++y)
            for (int x = place.left() - 6; x <= place.right() + 6; ++x)
                if (!place.adjusted(-1, -1, 1, 1).contains(x, y) && img.rect().contains(x, y))
                    n += near(img.pixelColor(x, y), ButtonBlue, 60);
        return n;
    };
    auto blueInside = [&](const QImage& img) {
        int n = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                n += near(img.pixelColor(x, y), ButtonBlue, 60);
        return n;
    };
    QImage img = seen(*panel);
    EXPECT_GT(blueInside(img), place.width() * place.height() / 2) << "the drawn button";
    EXPECT_EQ(blueAround(img), 0) << "the drawn button reaches past the caption's place";

    pick("Form10.mnuFinale");
    ASSERT_TRUE(visible("Form10.Label62"));
    EXPECT_EQ(onTopAt(*label), "Form10.Label62");
    img = seen(*panel);
    EXPECT_EQ(blueInside(img), 0);
    EXPECT_EQ(blueAround(img), 0) << "a piece of the drawn button peeks out";
    // Its words stand whole inside it.
    const QString t = label->drawnText();
    const std::optional<QRectF> last = label->lineOf(int(t.size()) - 1);
    ASSERT_TRUE(last);
    EXPECT_LE(last->right(), place.width());
    EXPECT_LE(last->bottom(), place.height());
    click("Form10.Label62");
    EXPECT_EQ(caption("Form10.Label30"), "Finale");
}
