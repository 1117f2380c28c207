// The on-screen keyboard window: keys lighting and answering on the disc
// window, the feedback stages, the placement, the big layout and its restore
// question, the watch on the disc window and the menu shortcuts.
#include "kit.h"
#include "app/openers.h"
#include "disc/form15.h"
#include "disc/tastiera.h"
#include "platform/values.h"

using namespace vt;
using namespace vt::test;

namespace {

// Drives the on-screen keyboard by simulated clicks and a manual clock, and reads the outcome on
// two windows: Tastiera, which holds the keys, and Form15, where the question and feedback stand.
// SetUp opens the disc window before the keyboard. A test writes a question straight into Form15's
// controls and the shared state, presses keys by number, then checks captions, visibility and
// counters. Each octave has twelve numbers, seven white keys and then five black, so 18 is the
// sixth key of octave 2, La.
class TastieraTest : public VitaloraTest {
protected:
    void SetUp() override
    {
        VitaloraTest::SetUp();
        // The expected feedback texts contain CRLF, so the separator is set before a window can
        // build one.
        S().LineBreak = CRLF;
        act([] { app::OpenDisc(); });
        shortcut("Form15", "Ctrl+B");
        act([] { form<disc::Tastiera>().show(); });
        advance(20);
    }
    disc::Form15& f() { return form<disc::Form15>(); }
    disc::Tastiera& t() { return form<disc::Tastiera>(); }
    QString fb() { return caption("Form15.Label78"); }
    // A question on the disc window as the generator leaves it.
    void question(int top, bool sharp = false, bool flat = false, const char* level = "Liv. 3")
    {
        // Shape27's top is the note's place on the staff and Image27 its flat; the sharp lives in
        // NoteSharp. The counters restart for a second question in the same test, but other
        // controls, such as Image19 or the ledger lines, keep their state.
        act([&] {
            f().Label44->setCaption(level);
            f().Label78->setVisible(true);
            f().Label78->setCaption("prompt");
            f().Shape27->setTop(top);
            f().Image27->setVisible(flat);
            f().Timer4->setEnabled(false);
        });
        S().NoteSharp = sharp ? "Si" : "";
        S().EditionSwitch = 0;
        S().NoteCount = 0;
    }
    void press(int key)
    {
        click(QString("Tastiera.Label%1").arg(key));
        advance(20); // the disc window's timer the feedback starts
    }
    static QString text(const QString& lines) { return "\r\n\r\n\r\n" + lines; }
};

} // namespace

TEST_F(TastieraTest, WithoutAnExerciseAKeyLightsAndMovesTheOctaveMarker)
{
    click("Tastiera.Label24"); // La# 2
    EXPECT_TRUE(visible("Tastiera.Shape24"));
    EXPECT_TRUE(visible("Form15.Shape26"));
    EXPECT_TRUE(timer("Tastiera.Timer7")->enabled());
    EXPECT_TRUE(timer("Form15.Timer13")->enabled());
    EXPECT_EQ(ctl("Form15.Image24")->left(), 2860);
    EXPECT_EQ(sound_->played.size(), 0u);
    advance(300);
    EXPECT_FALSE(visible("Tastiera.Shape24"));
    EXPECT_FALSE(visible("Form15.Shape26"));

    // With Timer4 running the key still lights and the marker still moves, but Shape15 stays
    // hidden.
    act([this] { f().Timer4->setEnabled(true); });
    click("Tastiera.Label1");
    EXPECT_TRUE(visible("Tastiera.Shape1"));
    EXPECT_FALSE(visible("Form15.Shape15"));
    EXPECT_EQ(ctl("Form15.Image24")->left(), 2530);
}

TEST_F(TastieraTest, RightAndWrongKeysOnTheDiscWindowsQuestion)
{
    // 5160 is a place of La 2, so key 18 is right; 28, Fa 3, belongs at 4860.
    question(5160);
    press(18); // La 2
    EXPECT_EQ(fb(), text("Bene, la nota è esatta; premi Riprova  per continuare  con l'esercizio."));
    EXPECT_EQ(f().Label78->foreColor(), 0x8000u);
    EXPECT_EQ(S().NoteCount, 1);
    // A wrong key after a right one shows the head and ends nothing.
    press(28);
    EXPECT_TRUE(visible("Form15.Label78"));
    EXPECT_TRUE(visible("Form15.Shape27"));
    EXPECT_EQ(S().NoteCount, 1);
}

TEST_F(TastieraTest, WrongStagesRunOverFiveKeys)
{
    question(4860);
    const QString texts[] = {
        text("Non è corretto,  prova a cliccare\r\nsu un altro tasto o premi Riprova."),
        text("Non è ancora corretto, concentrati\r\ne prova a cliccare su un altro tasto\r\no premi Riprova."),
        text("Hai sbagliato di nuovo, rilassati e prova a fare l'ultimo tentativo (hai letto il paragrafo sulla "
             "memoria?)"),
    };
    // EditionSwitch is the stage: 0, 1 and 2 each show their text and step on, while 3 shows
    // nothing new and wraps to 0.
    for (int i = 0; i < 3; ++i) {
        press(1);
        EXPECT_EQ(fb(), texts[i]) << i;
        EXPECT_EQ(f().Label78->foreColor(), 0xC0u);
        EXPECT_EQ(S().EditionSwitch, i + 1);
    }
    press(1); // the fourth: back to stage 0, the third text stays
    EXPECT_EQ(S().EditionSwitch, 0);
    EXPECT_EQ(fb(), texts[2]);
    EXPECT_TRUE(visible("Form15.Label78"));
    press(1);
    EXPECT_EQ(fb(), texts[0]);
}

TEST_F(TastieraTest, TheThirdRightKeyEndsTheExercise)
{
    question(4800);
    // Set to 1 so that the 0 checked below shows a real reset.
    act([this] { f().Label12->setBackStyle(1); });
    for (int i = 0; i < 3; ++i)
        press(29); // Sol 3
    EXPECT_EQ(S().NoteCount, 0);
    EXPECT_EQ(S().EditionSwitch, 0);
    EXPECT_FALSE(visible("Form15.Label78"));
    EXPECT_FALSE(visible("Form15.Shape27"));
    EXPECT_EQ(ctl("Form15.Shape27")->left(), 1560);
    EXPECT_EQ(ctl("Form15.Shape27")->top(), 4800);
    EXPECT_EQ(caption("Form15.Command14"), "&Esercizio");
    EXPECT_EQ(f().Label12->backStyle(), 0);
    for (const char* on : {"Form15.Command4", "Form15.Image31", "Form15.Image32", "Form15.Image24", "Form15.Image16"})
        EXPECT_TRUE(visible(on)) << on;
}

TEST_F(TastieraTest, TopLevelsAskTheStaffPlaceWithLedgerGroupsAtLevelFive)
{
    question(5160, false, false, "Liv. 5");
    S().LowLedgerLines = 2;
    S().HighLedgerLines = 5;
    press(18);
    EXPECT_EQ(fb(), text("Bene, la nota è esatta; sai indicare\r\nla  posizione  sul  pentagramma ?\r\n"
                         "(Clicca fra le linee o su Riprova)."));
    for (const char* l : {"Form15.Line11", "Form15.Line26", "Form15.Line27"})
        EXPECT_TRUE(visible(l)) << l;
    EXPECT_FALSE(visible("Form15.Line14"));
    // At Liv. 3 the same right key makes NoteCount 1; here it leads on to the staff question and
    // isn't counted yet.
    EXPECT_EQ(S().NoteCount, 0);

    question(6060, false, false, "Liv. 6");
    S().LowLedgerLines = 3;
    press(3);
    EXPECT_FALSE(visible("Form15.Line28"));
}

TEST_F(TastieraTest, AWrongKeyWhileADurationIsAskedEndsTheExercise)
{
    question(5880);
    // Image19 showing turns a right key into the duration question instead of the plain praise.
    act([this] {
        f().Image19->setVisible(true);
    });
    press(6); // La 1: right, then the duration question
    EXPECT_EQ(fb(), text("Bene, sai indicare anche la durata della nota?            "));
    EXPECT_TRUE(visible("Form15.Image20"));
    press(1);
    EXPECT_FALSE(visible("Form15.Label78"));
    EXPECT_FALSE(visible("Form15.Image20"));
    EXPECT_EQ(S().EditionSwitch, 1); // the stage still steps
}

TEST_F(TastieraTest, ItSitsCentredLowOnTheScreen)
{
    const int w = t().width(), h = t().height();
    EXPECT_EQ(t().left(), int(screen_->width() / 2.0 - w / 2.0));
    // 1.72 / 2 anchors the window at 86% of the screen height, 13209.6 on a screen 15360 high; int
    // then drops the fraction.
    EXPECT_EQ(t().top(), int(screen_->height() * 1.72 / 2 - h / 2.45));
    for (int n = 1; n <= 48; ++n)
        EXPECT_FALSE(visible(QString("Tastiera.Shape%1").arg(n))) << n;
}

TEST_F(TastieraTest, MaximisedItWidensThenAsksToGoBack)
{
    // State 2 is maximised. The first time, the big layout comes without a question and
    // KeyboardBig remembers it. White keys are 520 wide and start 550 apart, leaving a gap of 30.
    userState("Tastiera", 2);
    advance(20);
    EXPECT_EQ(t().width(), 16000);
    EXPECT_EQ(t().height(), 2060);
    EXPECT_EQ(S().KeyboardBig, "True");
    EXPECT_EQ(ctl("Tastiera.Label1")->left(), 80);
    EXPECT_EQ(ctl("Tastiera.Label2")->left(), 630);
    EXPECT_EQ(ctl("Tastiera.Label2")->width(), 520);
    EXPECT_EQ(ctl("Tastiera.Label8")->width(), 220);
    EXPECT_EQ(ctl("Tastiera.Shape48")->left(), 15260);
    EXPECT_EQ(ctl("Tastiera.Image1")->width(), 15840);
    expectNoBoxes();

    // The answer is set first, since the question comes up while the clock advances.
    answer(No);
    userState("Tastiera", 2);
    advance(20);
    advance(20);
    EXPECT_EQ(lastBox().title, "Dimensione tastiera");
    // 68 is 64 + 4: the information icon with Yes and No buttons.
    EXPECT_EQ(lastBox().code, 68);
    EXPECT_EQ(lastBox().text, "E' la dimensione massima\r\n\r\n(Vuoi ripristinare la dimensione normale?) \r\n");
    advance(300);
    EXPECT_EQ(t().width(), 16000);
    EXPECT_EQ(t().height(), 1780);

    // Yes empties KeyboardBig and brings back the normal layout, with Label2 at 480 instead of
    // 630.
    answer(Yes);
    userState("Tastiera", 2);
    advance(40);
    EXPECT_TRUE(loaded("Tastiera"));
    EXPECT_EQ(S().KeyboardBig, "");
    EXPECT_EQ(ctl("Tastiera.Label2")->left(), 480);
}

TEST_F(TastieraTest, ItClosesWhenTheDiscWindowIsHiddenOrByItsOwnMenu)
{
    act([this] { f().hide(); });
    advance(20);
    EXPECT_FALSE(loaded("Tastiera"));

    // The disc window is shown first, as the keyboard closes itself beside a hidden one.
    act([this] { f().show(); t().show(); });
    pick("Tastiera.mnuChiudi");
    EXPECT_FALSE(loaded("Tastiera"));
}

TEST_F(TastieraTest, MenuShortcutsPressTheirKeys)
{
    shortcut("Tastiera", "Ctrl+C");
    EXPECT_TRUE(visible("Tastiera.Shape29")); // Sol 3
    EXPECT_EQ(ctl("Form15.Image24")->left(), 3160);
    // mnuRed4 is the natural Re 4, key 38, while Red4 is Re diesis 4, key 45.
    pick("Tastiera.mnuRed4");
    EXPECT_TRUE(visible("Tastiera.Shape38"));
    pick("Tastiera.Red4");
    EXPECT_TRUE(visible("Tastiera.Shape45"));
    EXPECT_EQ(menu("Tastiera.mnuOttava")->caption(), "Ottava &1   -");
    EXPECT_EQ(menu("Tastiera.mnuOttava4")->caption(), "Ottava &4");
}
