// The lira and euro converter as the user works it: conversions both ways
// with their checks, the calculator in either currency, the memory panel,
// the rounding key, the keyboard map, the information panel, the about box,
// the size gestures and the two shared commands.
#include "app/openers.h"
#include "app/ver.h"
#include "archive/euro1.h"
#include "aim.h"
#include "kit.h"
#include <QImage>
#include <QSizeGrip>

using namespace vt;
using namespace vt::test;
using vt::archive::Euro1;

namespace {

const QString TooBig = "Il valore immesso è troppo grande.";
const QString TooLong = "Il valore immesso è troppo lungo (max. 12 cifre).";

class EuroTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        S().LineBreak = "\r\n"; // the start window sets it at the start of the run
        showForm<Euro1>();
        advance(10);
    }
    Euro1& e() { return Forms::instance<Euro1>(); }
    QString input() { return text("Euro1.Text1"); }
    // Types an amount and Enter, then lets the display timers run.
    void enter(const QString& amount)
    {
        type("Euro1.Text1", amount);
        key("Euro1.Text1", Key::Return);
        advance(100);
    }
    void keypad(const QString& keys)
    {
        static const std::map<QChar, QString> names = {
            {'1', "Label20"}, {'2', "Label21"}, {'3', "Label22"}, {'4', "Label23"}, {'5', "Label24"},
            {'6', "Label25"}, {'7', "Label26"}, {'8', "Label27"}, {'9', "Label28"}, {'0', "Label29"},
            {'+', "Label37"}, {'-', "Label31"}, {'x', "Label32"}, {':', "Label30"}, {'=', "Label33"},
            {'.', "Image11"}, {'E', "Image12"}, {'C', "Label36"}};
        for (QChar k : keys)
            click("Euro1." + names.at(k));
        advance(100);
    }
    void toEuroDirection()
    {
        click("Euro1.Image22");
        ASSERT_EQ(caption("Euro1.Label38"), "Convertitore Euro/Lire");
    }
};

} // namespace

TEST_F(EuroTest, DesignStartsInTheLireDirection)
{
    EXPECT_EQ(caption("Euro1"), "Convertitore Euro");
    EXPECT_EQ(e().width(), 7485);
    EXPECT_EQ(e().height(), 4515);
    EXPECT_EQ(caption("Euro1.Label38"), "Convertitore Lire/Euro");
    EXPECT_FALSE(visible("Euro1.Label38"));
    EXPECT_EQ(caption("Euro1.Label4"), "1 Euro = L. 1936,27");
    EXPECT_EQ(caption("Euro1.Label7"), "Lire");
    EXPECT_TRUE(visible("Euro1.Image4"));
    EXPECT_FALSE(visible("Euro1.Image3"));
    EXPECT_FALSE(visible("Euro1.Label14")); // the design's "=" is no pending operation
    EXPECT_FALSE(visible("Euro1.Image11"));
    EXPECT_FALSE(visible("Euro1.Image12"));
    EXPECT_FALSE(timer("Euro1.Timer4")->enabled());
    EXPECT_FALSE(timer("Euro1.Timer7")->enabled());
}

TEST_F(EuroTest, LireConvertToRoundedAndFormattedEuro)
{
    const std::pair<const char*, const char*> cases[] = {
        {"10000", "5,16"}, {"1000", "0,52"}, {"200", "0,10"}, {"5000000", "2.582,28"}, {"1936270", "1000"},
    };
    for (const auto& [lire, euro] : cases) {
        click("Euro1.Label1");
        enter(lire);
        EXPECT_EQ(input(), euro) << lire;
        EXPECT_EQ(caption("Euro1.Label6"), lire);
        EXPECT_EQ(caption("Euro1.Label9"), "=");
        EXPECT_EQ(caption("Euro1.Label7"), "Euro");
        EXPECT_TRUE(visible("Euro1.Image3"));
    }
    expectNoBoxes();
    // Converting again leaves the result alone: no "too small" for 5,16.
    click("Euro1.Label1");
    enter("10000");
    click("Euro1.Label36");
    advance(100);
    EXPECT_EQ(input(), "5,16");
    expectNoBoxes();
}

TEST_F(EuroTest, LireAmountsThatAreRefused)
{
    answer(OK);
    enter("199");
    EXPECT_EQ(lastBox().title, "Cifra troppo piccola");
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_EQ(lastBox().text, "Imettere un valore superiore a 200 lire.\r\n\r\nPromemoria:\r\nL. 19  =  0.01  Euro\r\n"
                              "L. 38  =  0.02  Euro\r\nL. 97  =  0.05  Euro\r\nL. 194  =  0.10  Euro");
    for (const char* bad : {"", "12a"}) {
        click("Euro1.Label1");
        if (*bad)
            type("Euro1.Text1", bad);
        answer(OK);
        click("Euro1.Label36");
        EXPECT_EQ(lastBox().text, "Immettere un valore numerico.") << bad;
        EXPECT_EQ(lastBox().title, "Errore");
    }
    // 12,5 passes the numeric test, reads as 12 and is too small; the comma is only advised.
    click("Euro1.Label1");
    answer(OK);
    answer(OK);
    enter("12,5");
    ASSERT_EQ(boxes().size(), 5u);
    EXPECT_EQ(boxes()[3].text, "Digitare il valore intero in Lire (non in Euro).");
    EXPECT_EQ(boxes()[4].title, "Cifra troppo piccola");
    EXPECT_EQ(input(), "12,5");
}

TEST_F(EuroTest, LengthAndSizeLimits)
{
    // A thirteenth character typed: refused, the window cleared 50 ms later.
    answer(OK);
    type("Euro1.Text1", "1234567890123");
    EXPECT_EQ(lastBox().text, TooLong);
    EXPECT_FALSE(visible("Euro1.Label6"));
    advance(50);
    EXPECT_EQ(input(), "");
    // Thirteen digits with leading zeros from the keypad: too long at the conversion.
    answer(OK);
    keypad("0001000000000C");
    EXPECT_EQ(lastBox().text, TooLong);
    // One lira above the bound: too big, and cleared.
    click("Euro1.Label1");
    answer(OK);
    keypad("1000000000001C");
    EXPECT_EQ(lastBox().text, TooBig);
    EXPECT_EQ(lastBox().title, "Valore calcolato");
    EXPECT_EQ(input(), "");
    // Backspace never counts as a thirteenth character.
    click("Euro1.Label1");
    keypad("123456789012");
    key("Euro1.Text1", Key::Back);
    EXPECT_EQ(input(), "12345678901");
    EXPECT_EQ(boxes().size(), 3u);
}

TEST_F(EuroTest, EuroConvertToLire)
{
    toEuroDirection();
    EXPECT_TRUE(visible("Euro1.Image11"));
    EXPECT_TRUE(visible("Euro1.Image12"));
    enter("1");
    EXPECT_EQ(input(), "1936,27");
    EXPECT_EQ(caption("Euro1.Label14"), "1");
    EXPECT_EQ(caption("Euro1.Label7"), "Lire");
    click("Euro1.Label1");
    answer(OK);
    enter("2,5"); // the comma is advised, the amount reads as 2
    EXPECT_EQ(boxes().at(0).text, "Digitare il valore decimale con il punto (la virgola non sarà considerata).");
    EXPECT_EQ(input(), "3872,54");
    click("Euro1.Label1");
    key("Euro1.Text1", Key::Return);
    advance(100);
    EXPECT_EQ(input(), "0");
}

TEST_F(EuroTest, EuroCalculatorChainsIntoAConversion)
{
    toEuroDirection();
    keypad("2.5+2.5");
    key("Euro1.Text1", Key::Return);
    advance(200);
    EXPECT_EQ(caption("Euro1.Label14"), "5");
    EXPECT_EQ(input(), "");
    key("Euro1.Text1", Key::Return);
    advance(100);
    EXPECT_EQ(input(), "9681,35");
    // A result with decimals is shown again over the left display, then hidden.
    click("Euro1.Label1");
    keypad("10:4E");
    advance(200);
    EXPECT_EQ(caption("Euro1.Label14"), "2,5");
    EXPECT_FALSE(visible("Euro1.Text2"));
    // Division by zero refuses and clears.
    answer(OK);
    keypad("3:0E");
    EXPECT_EQ(lastBox().text, TooBig);
    EXPECT_FALSE(visible("Euro1.Label14"));
}

TEST_F(EuroTest, LireCalculator)
{
    enter("1000+500");
    EXPECT_EQ(input(), "1500");
    EXPECT_EQ(caption("Euro1.Label7"), "Lire");
    EXPECT_TRUE(visible("Euro1.Label7"));
    key("Euro1.Text1", Key::Return);
    advance(100);
    EXPECT_EQ(input(), "0,77");

    // A running total: the second plus leaves 1500 on the left.
    click("Euro1.Label1");
    keypad("1000+500+");
    EXPECT_EQ(caption("Euro1.Label12"), "1500");
    EXPECT_EQ(caption("Euro1.Label14"), "1500");
    keypad("250=");
    EXPECT_EQ(input(), "1750");

    click("Euro1.Label1");
    keypad("10:3=");
    EXPECT_EQ(input(), "3,33333333333333");
    // Rounding a lire result: two decimals, and no euro label on a lire amount.
    click("Euro1.Label35");
    advance(100);
    EXPECT_EQ(input(), "3,33");
    EXPECT_EQ(caption("Euro1.Label7"), "Lire");
    EXPECT_FALSE(visible("Euro1.Image3"));

    // Its own results are read in full: 10 : 4 = 2,5, then x 2 = 5.
    click("Euro1.Label1");
    keypad("10:4=x2=");
    EXPECT_EQ(input(), "5");

    // Times while divide is pending changes nothing.
    click("Euro1.Label1");
    keypad("10:x");
    EXPECT_EQ(caption("Euro1.Label9"), ":");

    click("Euro1.Label1");
    answer(OK);
    keypad("10:0=");
    EXPECT_EQ(lastBox().text, TooBig);
    EXPECT_EQ(input(), "");
}

TEST_F(EuroTest, KeyboardCommandsStayOutOfTheBox)
{
    type("Euro1.Text1", "10000E");
    advance(100);
    EXPECT_EQ(input(), "5,16");
    click("Euro1.Label1");
    type("Euro1.Text1", "7*3");
    key("Euro1.Text1", Key::Return);
    advance(100);
    EXPECT_EQ(input(), "21");
    // The key press is seen before the character enters the box: the left display follows 10 ms later.
    click("Euro1.Label1");
    type("Euro1.Text1", "5");
    EXPECT_EQ(caption("Euro1.Label6"), "");
    advance(10);
    EXPECT_EQ(caption("Euro1.Label6"), "5");
}

TEST_F(EuroTest, MemoPanel)
{
    // The design's "=" stands in the sign at the start: only the amount is asked for.
    answer(OK);
    click("Euro1.Label34");
    EXPECT_EQ(lastBox().text, "Prima di memorizzare immettere il valore da cambiare.");
    click("Euro1.Label1");
    type("Euro1.Text1", "10000");
    answer(OK);
    click("Euro1.Label34");
    EXPECT_EQ(lastBox().text, "Prima di memorizzare effettuare il cambio di valuta.");
    EXPECT_EQ(lastBox().title, "Memorizza");
    key("Euro1.Text1", Key::Return);
    advance(100);
    click("Euro1.Label34");
    EXPECT_TRUE(visible("Euro1.Label5"));
    EXPECT_EQ(caption("Euro1.Label10"), "10000");
    EXPECT_EQ(caption("Euro1.Label5"), "5,16");
    EXPECT_EQ(as<Image>("Euro1.Image5")->top(), 1120);
    click("Euro1.Label34");
    EXPECT_FALSE(visible("Euro1.Label5"));
    type("Euro1.Text1", "1");
    answer(OK);
    click("Euro1.Label34");
    EXPECT_EQ(lastBox().text, "Prima di memorizzare effettuare l'operazione di cambio.");
    EXPECT_EQ(lastBox().code, 64);
}

TEST_F(EuroTest, RoundingKeyChecks)
{
    act([] { Forms::instance<Euro1>().Text1->setText("1936,27"); });
    answer(OK);
    click("Euro1.Label35");
    EXPECT_EQ(lastBox().text, "Premere prima Enter (oppure =).");
    EXPECT_EQ(lastBox().title, "Arrotonda");
    act([] { Forms::instance<Euro1>().Text1->setText("0"); });
    click("Euro1.Label35");
    advance(100);
    EXPECT_EQ(input(), "0");
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(EuroTest, HeaderAndCurrencyPictureSwitchBack)
{
    mouseMove("Euro1.Image22");
    EXPECT_TRUE(visible("Euro1.Label38"));
    mouseMove("Euro1", 6000, 1100); // the bare background beside the header
    EXPECT_FALSE(visible("Euro1.Label38"));
    toEuroDirection();
    mouseMove("Euro1", 6000, 1100); // the bare background beside the header
    EXPECT_TRUE(visible("Euro1.Label38")); // the header stays in the euro direction
    click("Euro1.Image1");
    EXPECT_EQ(caption("Euro1.Label38"), "Convertitore Lire/Euro");
    EXPECT_EQ(caption("Euro1.Label7"), "Lire");
    EXPECT_FALSE(visible("Euro1.Image12"));
    // The rate key puts the rate with a point, so it converts whole.
    click("Euro1.Label4");
    click("Euro1.Label36");
    advance(100);
    EXPECT_EQ(input(), "1");
}

TEST_F(EuroTest, InformationAboutAndSizeGestures)
{
    click("Euro1.Label2");
    EXPECT_TRUE(visible("Euro1.Frame3"));
    EXPECT_EQ(as<Frame>("Euro1.Frame3")->top(), 3);
    EXPECT_EQ(caption("Euro1.Label16"), "Informazioni");
    EXPECT_EQ(caption("Euro1.Label15").split("\r\n").size(), 6);
    EXPECT_TRUE(caption("Euro1.Label15").contains("infi-\r\nne"));
    // The panel and its box lie whole inside the window.
    for (const char* c : {"Euro1.Frame3", "Euro1.Label17", "Euro1.Label15"})
        EXPECT_EQ(visiblePart(*ctl(c)), clippedByContainers(*ctl(c))) << c;
    click("Euro1.Command22");
    EXPECT_FALSE(visible("Euro1.Frame3"));
    EXPECT_TRUE(visible("Euro1.Image9"));

    click("Euro1.Image2");
    EXPECT_TRUE(win("Ver").visible());
    EXPECT_TRUE(visible("Ver.Image4"));
    EXPECT_FALSE(visible("Ver.Image1"));
    const QString about = text("Ver.Text1");
    EXPECT_TRUE(about.contains("\r\n\r\nL'applicazione è dedicata al terzo millennio e basata su criteri innovativi; per "
                               "questo è pensata per poter funzionare su quasi tutti i computer con sistema operativo "
                               "Windows® (anche con i processori meno recenti).\r\nI consigli"));
    EXPECT_TRUE(about.endsWith("\r\n\r\n(Per maggiori informazioni leggere i contenuti dell'opera).\r\n\r\n" +
                               QString(47, '_')));

    const std::tuple<const char*, bool, int, int> gestures[] = {
        {"Euro1.Image9", true, 14000, 8000},
        {"Euro1.Image10", true, 18000, 11000},
        {"Euro1.Image8", false, 15000, 9000},
    };
    for (const auto& [control, twice, w, h] : gestures) {
        act([] { Forms::instance<Euro1>().move(500, 500, 7485, 4515); });
        // The gesture pictures lie whole inside the window, along its edges.
        EXPECT_EQ(visiblePart(*ctl(control)), clippedByContainers(*ctl(control))) << control;
        twice ? dblClick(control) : click(control);
        EXPECT_EQ(e().left(), 0) << control;
        EXPECT_EQ(e().width(), w) << control;
        EXPECT_EQ(e().height(), h) << control;
    }
}

TEST_F(EuroTest, TheUserCanNeitherDragNorMaximiseTheFixedWindow)
{
    QWidget* w = e().window();
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "the window manager offers no border to drag";
    const QSize shown = w->size();
    userState("Euro1", 2);
    userResize("Euro1", 15000, 10000);
    EXPECT_EQ(e().windowState(), 0);
    EXPECT_FALSE(w->isMaximized());
    EXPECT_EQ(std::make_pair(e().width(), e().height()), std::make_pair(7485, 4515));
    EXPECT_EQ(w->size(), shown);
    // A size gesture is the program's own: the window takes the size and keeps it fixed.
    dblClick("Euro1.Image9");
    EXPECT_EQ(e().width(), 14000);
    EXPECT_GT(w->width(), shown.width());
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
}

TEST_F(EuroTest, OpenerKeepsTheStateAndTheCalculatorStartsOnce)
{
    enter("10000");
    act(app::OpenEuroConverter);
    EXPECT_EQ(input(), "5,16");
    EXPECT_EQ(screen_->mousePointer(), 0);

    programs_->available.insert("Calc.exe");
    act(app::LaunchCalculator);
    act(app::LaunchCalculator);
    ASSERT_EQ(programs_->started.size(), 1u);
    EXPECT_EQ(programs_->started[0].first, "Calc.exe");
}

TEST_F(EuroTest, FailuresOfTheSharedCommands)
{
    endWorld();
    startWorld();
    failLoad("Euro1");
    answer(OK);
    act(app::OpenEuroConverter);
    EXPECT_EQ(lastBox().text, "Non riesco a lanciare il file Zantrell.");
    EXPECT_EQ(screen_->mousePointer(), 0);

    answer(OK);
    act(app::LaunchCalculator); // no such program
    EXPECT_EQ(lastBox().text, "Non riesco a lanciare la calcolatrice di Windows®.");
    act(app::LaunchCalculator); // tried once per run
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(screen_->mousePointer(), 0);
}

TEST_F(EuroTest, TheEndKeyEndsTheProgram)
{
    click("Euro1.Label19");
    EXPECT_TRUE(ended());
}

TEST_F(EuroTest, AWindowOfFixedSizeShowsNoSizeGripInItsCorner)
{
    // The corner picture closes the bottom strip: one plain colour, no ridges to drag.
    Control* corner = as<Control>("Euro1.Image10");
    QWidget* top = corner->window();
    const QImage painted = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r(corner->mapTo(top, QPoint(0, 0)), corner->size());
    ASSERT_GT(r.width(), 2);
    ASSERT_GT(r.height(), 2);
    const QColor ground = painted.pixelColor(r.topLeft());
    int marks = 0;
    // Its own edges aside (the last column and row), as the strip beside it.
    for (int y = r.top(); y < r.bottom(); ++y)
        for (int x = r.left(); x < r.right(); ++x) {
            const QColor p = painted.pixelColor(x, y);
            marks += std::abs(p.red() - ground.red()) + std::abs(p.green() - ground.green()) +
                         std::abs(p.blue() - ground.blue()) > 24;
        }
    EXPECT_EQ(marks, 0);
    EXPECT_TRUE(top->findChildren<QSizeGrip*>().isEmpty());
}
