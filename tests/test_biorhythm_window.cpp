// The biorhythm window: the load and the start timer, the recompute and its
// way back from a broken date, the waves in the draw log, the legends and
// cycle items, the highlight strip, the new chart and the window commands.
#include "kit.h"
#include "app/user_card.h"
#include "monkey.h"
#include "biorhythm/bio1.h"
#include "platform/values.h"
#include "platform/data.h"
#include <QApplication>
#include <QDate>
#include <algorithm>

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

constexpr double Pi = 3.14159265;
constexpr quint32 Red = 0x0000FF, Green = 0x199B37, Blue = 0xFF6633, Cyan = 0xE1FF64;

class BiorhythmWindowTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }

    // As the start window's icon opens it.
    void open()
    {
        act([] {
            screen().setMousePointer(11);
            form<Bio1>().show();
        });
    }
    void openWith(const QString& birthDate)
    {
        S().BirthDate = birthDate;
        open();
        // The start timer, then the strip's and the holidays' ticks and the waves.
        advance(1300);
    }

    // The arcs drawn since the last clear, of one colour.
    std::vector<DrawOp> arcs(quint32 colour)
    {
        std::vector<DrawOp> out;
        for (const DrawOp& op : bio().canvas().ops())
            if (op.kind == DrawOp::Circle && op.color == colour)
                out.push_back(op);
        return out;
    }
    // The centres of the crests (or troughs) of a colour, in drawing order.
    std::vector<double> centres(quint32 colour, bool crests)
    {
        std::vector<double> out;
        for (const DrawOp& op : arcs(colour))
            if ((op.start == Pi / 16) == crests && (crests || op.start == Pi / 0.97))
                out.push_back(op.x);
        return out;
    }
    std::vector<quint32> tidyColours()
    {
        std::vector<quint32> out;
        for (const DrawOp& op : bio().canvas().ops())
            if (op.kind == DrawOp::Circle && (op.start == Pi / 0.508 || op.start == Pi / 199))
                out.push_back(op.color);
        return out;
    }
    bool checked(const char* item) { return menu(QStringLiteral("Bio1.") + item)->checked(); }
    std::vector<bool> cycleMarks()
    {
        return {checked("mnuFisico"), checked("mnuIntellettivo"), checked("mnuEmozionale"), checked("mnuVista")};
    }
};

TEST_F(BiorhythmWindowTest, TheLoadCopiesTheCardWithItsDefaultsAndPutsTodayInPlace)
{
    open();
    for (const char* l : {"Label38", "Label39"})
        EXPECT_EQ(caption(QStringLiteral("Bio1.") + l), "?") << l;
    for (const char* l : {"Label80", "Label103", "Label81", "Label82", "Label83", "Label84", "Label85", "Label40",
                          "Label87", "Label88", "Label92", "Label89", "Label86"})
        EXPECT_EQ(caption(QStringLiteral("Bio1.") + l), "0") << l;
    EXPECT_EQ(caption("Bio1.Label77"), "-");
    EXPECT_EQ(caption("Bio1.Label102"), "-");
    EXPECT_EQ(caption("Bio1.Label90"), "") << "nothing until the start timer";
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(text("Bio1.Text2"), "12");
    EXPECT_EQ(text("Bio1.Text3"), "2026");
    EXPECT_EQ(bio().ExploreDateText, "16/12/2026");
    EXPECT_EQ(caption("Bio1"), "Bioritmi  Vitalora");
    EXPECT_EQ(win("Bio1").width(), 12000);
    EXPECT_EQ(win("Bio1").height(), 9200);
    EXPECT_EQ(screen_->mousePointer(), 11) << "the hourglass stays until the start timer";
    const QStringList marks = caption("Bio1.Label99").split("\r\n");
    ASSERT_EQ(marks.size(), 21);
    EXPECT_EQ(marks[8], "_");
    EXPECT_EQ(marks[9], "");
    EXPECT_EQ(marks[12], "_");
    advance(1000);
    EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data");
    EXPECT_EQ(screen_->mousePointer(), 0);

    act([] { unloadForm<Bio1>(); });
    S().UserName = "Anna";
    S().Weight = 62;
    open();
    EXPECT_EQ(caption("Bio1.Label38"), "Anna");
    EXPECT_EQ(caption("Bio1.Label103"), "62");
    EXPECT_EQ(caption("Bio1.Label86"), "1") << "a name alone makes a card";
}

TEST_F(BiorhythmWindowTest, WithoutABirthDateTheStartShowsThePromptAndTheWavesAtPositionZero)
{
    for (const QString birth : {"", "0", "-", " "}) {
        SCOPED_TRACE(birth.toStdString());
        openWith(birth);
        EXPECT_EQ(caption("Bio1.Label95"), "0");
        for (const char* l : {"Label97", "Label98", "Label100"})
            EXPECT_EQ(caption(QStringLiteral("Bio1.") + l), "0%");
        EXPECT_EQ(as<Image>("Bio1.Image33")->top(), 0);
        EXPECT_EQ(text("Bio1.Text10"),
                  "Immettere la data di nascita cliccando sull'apposito riquadro in alto a destra.");
        EXPECT_FALSE(timer("Bio1.Timer5")->enabled());
        advance(20);
        EXPECT_EQ(centres(Red, true), (std::vector<double>{625, 6195, 11735, 17307}));
        EXPECT_EQ(centres(Red, false), (std::vector<double>{8965, 3400, 14522, -2150}));
        EXPECT_EQ(centres(Green, true), (std::vector<double>{-210, 6480, 13220, -210, 19910}));
        EXPECT_TRUE(arcs(Cyan).empty()) << "no fourth cycle unless asked for";
        act([] { unloadForm<Bio1>(); });
    }
}

TEST_F(BiorhythmWindowTest, ABirthDateIsTakenOverWrittenInFullAndComputed)
{
    openWith("5/3/1960");
    EXPECT_EQ(caption("Bio1.Label90"), "sabato 5, marzo, 1960");
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960") << "as the next run reads it by position";
    EXPECT_EQ(S().BirthDate.toText(), "5/3/1960");
    // 5 March 1960 to 16 December 2026.
    EXPECT_EQ(caption("Bio1.Label95"), "24392");
    EXPECT_EQ(bio().PhysicalDay, 23 * (24392 / 23) - 24392);
    EXPECT_NE(caption("Bio1.Label97"), "100%");
    EXPECT_TRUE(bio().canvas().autoRedraw()) << "the recompute draws persistently";
    expectNoBoxes();

    // A card change re-arms the start timer: the same birth date reads the same.
    act([this] { bio().Timer5->setEnabled(true); });
    advance(1000);
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960");
    EXPECT_EQ(caption("Bio1.Label95"), "24392");
}

TEST_F(BiorhythmWindowTest, AnImpossibleBirthDateIsRefusedAndTheNextStartComesSooner)
{
    S().BirthDate = "31/02/1990";
    open();
    answer(OK);
    advance(1000);
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(caption("Bio1.Label90"), "31/02/1990");
    EXPECT_EQ(text("Bio1.Text5"), " ");
    EXPECT_EQ(timer("Bio1.Timer5")->interval(), 50);
    S().BirthDate = "05/03/1960";
    act([this] { bio().Timer5->setEnabled(true); });
    advance(49);
    EXPECT_EQ(text("Bio1.Text5"), " ");
    advance(1);
    EXPECT_EQ(text("Bio1.Text5"), "05/03/1960");
}

TEST_F(BiorhythmWindowTest, ThePhaseSettingShiftsTheCycles)
{
    openWith("05/03/1960");
    const int physical = bio().PhysicalDay, intellectual = bio().IntellectualDay, emotional = bio().EmotionalDay;
    for (const auto& [setting, p, i, e] : {std::tuple{"505050", 0, 0, 0}, std::tuple{"604050", 10, -10, 0}}) {
        act([&] {
            bio().Label110->setCaption(setting);
            bio().Timer5->setEnabled(true);
        });
        advance(1000);
        EXPECT_EQ(bio().PhysicalShift, p) << setting;
        EXPECT_EQ(bio().IntellectualShift, i) << setting;
        EXPECT_EQ(bio().EmotionalShift, e) << setting;
        EXPECT_EQ(bio().PhysicalSetting, 50 + p);
        EXPECT_EQ(bio().IntellectualSetting, 50 + i);
        EXPECT_EQ(bio().PhysicalDay, physical + p);
        EXPECT_EQ(bio().IntellectualDay, intellectual + i);
        EXPECT_EQ(bio().EmotionalDay, emotional + e);
    }
}

TEST_F(BiorhythmWindowTest, OneDayLessMovesEveryWave240TwipsLeft)
{
    openWith("05/03/1960");
    auto redraw = [this](int days) {
        act([this, days] {
            bio().PhysicalDay += days;
            bio().EmotionalDay += days;
            bio().IntellectualDay += days;
            bio().clearDrawing();
            for (Timer* t : {bio().Timer1, bio().Timer2, bio().Timer3})
                t->setEnabled(true);
        });
        advance(20);
    };
    redraw(0);
    const std::vector<double> red = centres(Red, true), green = centres(Green, true), blue = centres(Blue, true);
    ASSERT_EQ(red.size(), 4u);
    EXPECT_EQ(red[0], 240.0 * bio().PhysicalDay + 625);
    redraw(-1);
    auto shifted = [](std::vector<double> v) {
        for (double& x : v)
            x -= 240;
        return v;
    };
    EXPECT_EQ(centres(Red, true), shifted(red));
    EXPECT_EQ(centres(Green, true), shifted(green));
    EXPECT_EQ(centres(Blue, true), shifted(blue));
    for (const DrawOp& op : arcs(Red)) {
        EXPECT_DOUBLE_EQ(op.aspect, 1 / 0.502);
        EXPECT_EQ(op.radius, 2800);
        EXPECT_EQ(op.drawWidth, 2);
    }
}

TEST_F(BiorhythmWindowTest, TheTidyUpArcsTakeTheBackgroundAndTheFourthCycleIsDrawnWhenOn)
{
    open();
    act([this] {
        bio().FourthCycleOn = "Si";
        bio().Timer5->setEnabled(false);
        bio().fullView();
    });
    advance(20);
    EXPECT_EQ(centres(Cyan, true), (std::vector<double>{-1900, 6980, 15820}));
    EXPECT_EQ(centres(Cyan, false), (std::vector<double>{2560, 11400, -3140, 20240}));
    std::vector<quint32> white = tidyColours();
    ASSERT_EQ(white.size(), 4u + 4u + 2u + 6u) << "fourth, emotional, intellectual, physical";
    EXPECT_EQ(std::count(white.begin(), white.end(), 0x000000u), 2) << "the fourth cycle's two black ones";
    EXPECT_EQ(std::count(white.begin(), white.end(), 0xFFFFFFu), 14);

    act([this] {
        bio().setBackColor(0x300000);
        bio().fullView();
    });
    advance(20);
    const std::vector<quint32> dark = tidyColours();
    EXPECT_EQ(dark.size(), white.size());
    EXPECT_TRUE(std::all_of(dark.begin(), dark.end(), [](quint32 c) { return c == 0x010101; }));
    // On the dark background the third fourth-cycle arc moves to the trough's own place.
    bool found = false;
    for (const DrawOp& op : bio().canvas().ops())
        found |= op.start == Pi / 0.508 && op.x == 2560 && op.y == 3090;
    EXPECT_TRUE(found);
}

TEST_F(BiorhythmWindowTest, ALegendShowsItsCycleAloneAndThenAllAgain)
{
    openWith("05/03/1960");
    advance(20);
    click("Bio1.Label150");
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(bio().canvas().ops().empty()) << "cleared; the wave follows in its timer";
    advance(20);
    EXPECT_EQ(arcs(Red).size(), 8u);
    EXPECT_TRUE(arcs(Green).empty());
    EXPECT_TRUE(arcs(Blue).empty());
    const QString percent = caption("Bio1.Label97");
    click("Bio1.Image2"); // the swatch passes its click on
    advance(20);
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(arcs(Red).size(), 8u);
    EXPECT_EQ(arcs(Green).size(), 9u);
    EXPECT_EQ(arcs(Blue).size(), 7u);
    EXPECT_EQ(caption("Bio1.Label97"), percent) << "no recompute";

    pick("Bio1.mnuVista"); // nothing shown
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(text("Bio1.Text10").startsWith("N.B. Modalità di verifica manuale"));
    click("Bio1.Label98");
    advance(20);
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(arcs(Red).empty());
}

TEST_F(BiorhythmWindowTest, TheCycleItemsKeepTheOverallMarkOnlyWhenAllThreeAreShown)
{
    openWith("05/03/1960");
    advance(20);
    pick("Bio1.mnuFisico");
    advance(20);
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{false, true, true, false}));
    EXPECT_TRUE(arcs(Red).empty());
    EXPECT_FALSE(arcs(Blue).empty());
    pick("Bio1.mnuEmozionale");
    advance(20);
    EXPECT_TRUE(arcs(Green).empty());
    EXPECT_FALSE(arcs(Blue).empty()) << "the remaining curve is drawn again";
    pick("Bio1.mnuIntellettivo");
    advance(20);
    EXPECT_TRUE(bio().canvas().ops().empty());
    pick("Bio1.mnuFisico");
    pick("Bio1.mnuEmozionale");
    EXPECT_FALSE(checked("mnuVista"));
    pick("Bio1.mnuIntellettivo");
    advance(20);
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, true, true, true})) << "at the third item only";
    EXPECT_EQ(arcs(Red).size(), 8u) << "each curve once";
    EXPECT_EQ(arcs(Green).size(), 9u);

    // Twice "Vist&a complessiva": the manual trace, then the full view after a recompute.
    pick("Bio1.mnuVista");
    pick("Bio1.mnuVista");
    advance(20);
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(arcs(Red).size(), 8u);
}

TEST_F(BiorhythmWindowTest, ThePhysicalWaveWaitsForTheSaintSearch)
{
    openWith("05/03/1960");
    advance(20);
    act([this] {
        bio().SaintSearch = "No";
        bio().clearDrawing();
        for (Timer* t : {bio().Timer1, bio().Timer2, bio().Timer3})
            t->setEnabled(true);
    });
    advance(100);
    EXPECT_FALSE(arcs(Green).empty());
    EXPECT_FALSE(arcs(Blue).empty());
    EXPECT_TRUE(arcs(Red).empty());
    EXPECT_TRUE(timer("Bio1.Timer3")->enabled()) << "it tries again every 10 ms";
    act([this] { bio().SaintSearch.clear(); });
    advance(10);
    EXPECT_EQ(arcs(Red).size(), 8u);
    EXPECT_FALSE(timer("Bio1.Timer3")->enabled());
}

TEST_F(BiorhythmWindowTest, ADateThePartsNoLongerFormAsksAndComesBackToTheShownDate)
{
    openWith("05/03/1960");
    auto breakDate = [this] {
        bio().Label37->setCaption("30/04/2024");
        bio().ExploreDay = "31";
        bio().ExploreMonth = "4";
        bio().ExploreYear = "2024";
    };
    answer(No);
    act([&] {
        breakDate();
        bio().ComputeBiorhythms();
    });
    EXPECT_EQ(lastBox().title, "Errore nal calcolo della data di esplorazione");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_TRUE(lastBox().text.endsWith("\r\n\r\nVuoi uscire dal programma?"));
    EXPECT_EQ(bio().ExploreDay, "30");
    EXPECT_EQ(bio().ExploreMonth, "04");
    EXPECT_EQ(text("Bio1.Text2"), "04");
    EXPECT_EQ(text("Bio1.Text3"), "2024");
    // 5 March 1960 to 30 April 2024.
    EXPECT_EQ(caption("Bio1.Label95"), "23432");

    const std::size_t shown = boxes().size();
    act([&] {
        bio().SaintSearch = "No";
        breakDate();
        bio().ComputeBiorhythms();
    });
    EXPECT_EQ(boxes().size(), shown) << "no box during a saint search";
    EXPECT_EQ(bio().ExploreDay, "30");
    act([this] { bio().SaintSearch.clear(); });

    answer(Yes);
    act([&] {
        breakDate();
        bio().ComputeBiorhythms();
    });
    EXPECT_TRUE(ended());
}

TEST_F(BiorhythmWindowTest, DuringASaintSearchTheRecomputeStopsAfterTheEasterTest)
{
    openWith("05/03/1960");
    advance(300);
    const QString percent = caption("Bio1.Label100");
    const int intellectual = bio().IntellectualDay;
    act([this] {
        bio().SaintSearch = "No";
        bio().Label37->setCaption("17/12/2026");
        bio().ExploreDay = "17";
        bio().ComputeBiorhythms();
    });
    EXPECT_EQ(caption("Bio1.Label95"), "24393");
    EXPECT_EQ(bio().IntellectualDay, intellectual);
    EXPECT_EQ(caption("Bio1.Label100"), percent);
    EXPECT_FALSE(text("Bio1.Text10").isEmpty()) << "the saint of the day";
    EXPECT_FALSE(timer("Bio1.Timer2")->enabled());
}

TEST_F(BiorhythmWindowTest, TheExactAgeBoxAndTheHighlightStrip)
{
    openWith("");
    answer(OK);
    click("Bio1.Image9");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_EQ(lastBox().text, "Immettere la data di nascita nell'apposito riquadro per evidenziare il tracciato.");
    const bool before = bio().canvas().autoRedraw();
    EXPECT_EQ(bio().canvas().autoRedraw(), before);
    act([] { unloadForm<Bio1>(); });

    openWith("05/03/1960");
    answer(OK);
    click("Bio1.Image28"); // the button's picture, over the whole box
    EXPECT_EQ(lastBox().code, 64);
    EXPECT_TRUE(lastBox().text.contains("66")) << lastBox().text.toStdString();

    click("Bio1.Image9");
    EXPECT_FALSE(bio().canvas().autoRedraw()) << "the choice holds for that recompute";
    EXPECT_TRUE(bio().PersistenceChosen.isEmpty());
    advance(20);
    ASSERT_FALSE(arcs(Red).empty());
    EXPECT_FALSE(arcs(Red)[0].persistent) << "drawn over the controls";
    click("Bio1.Image9");
    EXPECT_TRUE(bio().canvas().autoRedraw());
    EXPECT_FALSE(as<Image>("Bio1.Image21")->enabled()) << "the recompute holds the arrows";
    advance(50);
    EXPECT_TRUE(as<Image>("Bio1.Image21")->enabled()) << "until the strip is fresh";
    click("Bio1.Image9");
    pick("Bio1.mnuNuovo");
    EXPECT_TRUE(bio().canvas().autoRedraw()) << "any other recompute switches it back on";
}

TEST_F(BiorhythmWindowTest, NewDropsAWaitingSettingAndShowsTodayWithAllThreeWaves)
{
    openWith("05/03/1960");
    advance(300);
    act([this] {
        bio().Label37->setCaption("01/01/2020");
        bio().ExploreDay = "01";
        bio().ExploreMonth = "01";
        bio().ExploreYear = "2020";
        bio().Label110->setCaption("604050");
        bio().PhysicalShift = 10;
        bio().Label95->setCaption("Salva");
        bio().Image15->setVisible(true);
        bio().Image14->setVisible(false);
        bio().SaintSearch = "No";
        S().GridKind = "N";
    });
    pick("Bio1.mnuFisico");
    pick("Bio1.mnuNuovo");
    advance(20);
    EXPECT_EQ(caption("Bio1.Label110"), "505050");
    EXPECT_EQ(bio().PhysicalShift, 0);
    EXPECT_EQ(bio().PhysicalSetting, 50);
    EXPECT_EQ(S().GridKind.toText(), "3");
    EXPECT_TRUE(bio().SaintSearch.isEmpty());
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(bio().ExploreMonth, "12");
    EXPECT_EQ(caption("Bio1.Label95"), "24392");
    EXPECT_FALSE(visible("Bio1.Image15"));
    EXPECT_TRUE(visible("Bio1.Image14"));
    EXPECT_EQ(cycleMarks(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(arcs(Red).size(), 8u);
    // New gives the birth date box the keys, but it lies under the card panel:
    // they go to a control that shows.
    EXPECT_NE(focused("Bio1"), "Bio1.Text5");
    EXPECT_TRUE(showsToUser(QApplication::focusWidget())) << focused().toStdString();
    EXPECT_FALSE(timer("Bio1.Timer9")->enabled()) << "New ends the size guard";

    // Through the save itself the new setting stays.
    act([this] {
        bio().Label110->setCaption("604050");
        bio().Label95->setCaption("Salva");
        bio().SaveInProgress = "Si";
    });
    pick("Bio1.mnuNuovo");
    EXPECT_EQ(caption("Bio1.Label110"), "604050");
}

TEST_F(BiorhythmWindowTest, NewGivesBackWhatADateWizardKept)
{
    openWith("05/03/1960");
    act([this] {
        bio().DateHelpA = "sabato 5, marzo, 1960";
        bio().DateHelpB = "kept";
        bio().DateHelpC = "settings";
        bio().Frame3->setVisible(true);
        bio().Label96->setCaption("Data bioritmi");
        bio().Label78->setCaption("12");
        bio().Timer7->setEnabled(true);
    });
    advance(30);
    pick("Bio1.mnuNuovo");
    advance(30);
    EXPECT_FALSE(visible("Bio1.Frame3"));
    EXPECT_EQ(caption("Bio1.Label78"), "kept") << "the echo does not write over it";
    EXPECT_EQ(caption("Bio1.Label79"), "0");
    EXPECT_FALSE(timer("Bio1.Timer7")->enabled());
}

TEST_F(BiorhythmWindowTest, ReduceAndRestoreTheWindow)
{
    open();
    answer(Yes);
    dblClick("Bio1.Image11");
    EXPECT_EQ(lastBox().text, "Vuoi ridurre la finestra eliminando la visualizzazione dei dati personali ?");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(win("Bio1").width(), 9630);
    EXPECT_EQ(win("Bio1").height(), 7140);

    act([this] { bio().move(300, 0, 9630, 9200); });
    answer(Yes);
    dblClick("Bio1.Image12");
    EXPECT_EQ(lastBox().text,
              "Vuoi ripristinare la finestra normale con la visualizzazione dei dati personali ?");
    EXPECT_EQ(win("Bio1").width(), 12000);
    EXPECT_EQ(win("Bio1").height(), 9200);
    EXPECT_EQ(win("Bio1").left(), 0);

    answer(No);
    dblClick("Bio1.Image11");
    EXPECT_EQ(win("Bio1").width(), 12000);

    const std::size_t shown = boxes().size();
    act([this] { bio().setWidth(13000); });
    dblClick("Bio1.Image11");
    EXPECT_EQ(boxes().size(), shown) << "a window this wide ignores it";
}

TEST_F(BiorhythmWindowTest, TheSizeGuardBringsATallWindowBackUntilNew)
{
    setScreen(20000, 15000);
    open();
    act([this] { bio().setHeight(9825); });
    advance(20);
    EXPECT_EQ(win("Bio1").height(), 9825);
    expectNoBoxes();
    act([this] { bio().setHeight(9826); });
    answer(No);
    advance(10);
    EXPECT_EQ(win("Bio1").height(), 9200);
    EXPECT_EQ(win("Bio1").width(), 12000);
    EXPECT_EQ(lastBox().title, "Dividi lo schermo in quattro parti");

    advance(1000);
    pick("Bio1.mnuNuovo");
    act([this] { bio().setWindowState(2); });
    advance(100);
    EXPECT_EQ(win("Bio1").windowState(), 2) << "after New a maximised window stays";
}

TEST_F(BiorhythmWindowTest, TheMainApplicationIsOfferedUnlessTheCardNumberBoxWasUsed)
{
    open();
    answer(No);
    click("Bio1.Image14");
    EXPECT_EQ(lastBox().text, "Vuoi visualizzare l'applicazione sul Vitalora, Vitalora ?\r\n");
    EXPECT_FALSE(loaded("Form2"));

    failLoad("Form2");
    answer(Yes);
    answer(OK);
    click("Bio1.Image14");
    EXPECT_EQ(lastBox().text, "Si verificato un errore durante il lancio del file relativo all'applicazione Vitalora.");
    EXPECT_EQ(lastBox().title, "Bioritmi");
    EXPECT_TRUE(loaded("Bio1")) << "the window stays behind";

    act([this] { bio().LaunchedFromMain = true; });
    answer(OK);
    click("Bio1.Image14");
    EXPECT_EQ(lastBox().title, "Vitalora");
    EXPECT_EQ(lastBox().code, 48);
}

TEST_F(BiorhythmWindowTest, CloseUnloadsExitEndsAndPrintTakesTheWindowsPicture)
{
    openWith("05/03/1960");
    advance(20);
    pick("Bio1.mnuPrint");
    ASSERT_EQ(printer_->pictures.size(), 1u);
    EXPECT_FALSE(printer_->pictures[0].isNull());
    pick("Bio1.mnuTrch");
    EXPECT_FALSE(loaded("Bio1"));
    expectNoBoxes();

    open();
    pick("Bio1.mnuEsci");
    EXPECT_TRUE(ended());
    expectNoBoxes();
}

TEST_F(BiorhythmWindowTest, TheMenusStandAsDesigned)
{
    open();
    const std::vector<std::tuple<const char*, QString, QString>> items{
        {"mnuNuovo", "&Nuovo", "Ctrl+N"},           {"mnuPrint", "Sta&mpa", "Ctrl+P"},
        {"mnuTrch", "&Chiudi", "Shift+Del"},        {"mnuEsci", "&Esci", "Ctrl+Q"},
        {"mnuVista", "Vist&a complessiva", "Ctrl+T"}, {"mnuSettaggio", "I&mpostazioni", "Ctrl+Ins"},
        {"mnuCorreggi", "&Correggi i dati sulla griglia", "F12"},
        {"mnuTracciato", "&Lettura del tracciato", "F11"},
        {"MnuF1", "&Guida (Vitalora - comandi)        F1", ""}};
    for (const auto& [name, cap, keys] : items) {
        MenuItem* m = menu(QStringLiteral("Bio1.") + name);
        EXPECT_EQ(m->caption(), cap) << name;
        EXPECT_EQ(m->shortcut(), keys) << name;
    }
    EXPECT_TRUE(menu("Bio1.mnuCorreggi")->enabled()) << "F12 reaches the grid command";
    EXPECT_TRUE(menu("Bio1.mnuSfondo")->checked());
    EXPECT_EQ(menu(QStringLiteral("Bio1.mnuEtà"))->caption(), QStringLiteral("E&tà completa"));
    for (const char* t : {"Timer4", "Timer5", "Timer6", "Timer9", "Timer10"})
        EXPECT_TRUE(timer(QStringLiteral("Bio1.") + t)->enabled()) << t;
    for (const char* t : {"Timer1", "Timer2", "Timer3", "Timer7", "Timer8"})
        EXPECT_FALSE(timer(QStringLiteral("Bio1.") + t)->enabled()) << t;
    EXPECT_EQ(timer("Bio1.Timer5")->interval(), 1000);
    EXPECT_EQ(as<Label>("Bio1.Label126")->left(), 9460);
    EXPECT_FALSE(visible("Bio1.Label124")) << "column 38";
    EXPECT_EQ(as<Label>("Bio1.Label60")->left(), 120 + 240 * 19);
}

// The exploration date set as the date commands set it.
class StripWindowTest : public BiorhythmWindowTest {
protected:
    void setDate(const QDate& d)
    {
        bio().Label37->setCaption(d.toString("dd/MM/yyyy"));
        bio().ExploreDay = d.toString("dd");
        bio().ExploreMonth = d.toString("MM");
        bio().ExploreYear = d.toString("yyyy");
        bio().Text2->setText(bio().ExploreMonth);
        bio().Text3->setText(bio().ExploreYear);
    }
    void stripFor(const QDate& d)
    {
        act([&] {
            setDate(d);
            bio().fillStrip();
        });
    }
    Label* dayAt(int offset) { return bio().StripDay[std::size_t(offset + 19)]; }
    Label* letterAt(int offset) { return bio().StripLetter[std::size_t(offset + 19)]; }
};

TEST_F(StripWindowTest, EveryCellShowsTheDayAtItsDistanceWithItsWeekdayLetter)
{
    openWith("");
    act([this] { bio().Timer5->setEnabled(false); });
    const char* letters = "LMMGVSD";
    std::vector<std::pair<QDate, QDate>> spans{{QDate(2003, 1, 1), QDate(2006, 12, 31)},
                                               {QDate(2024, 2, 1), QDate(2024, 2, 29)}};
    for (const auto& [from, to] : spans)
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            stripFor(d);
            for (int k = -19; k <= 32; ++k) {
                const QDate c = d.addDays(k);
                ASSERT_EQ(dayAt(k)->caption(), QString::number(c.day())) << qPrintable(d.toString()) << " " << k;
                ASSERT_EQ(letterAt(k)->caption(), QString(QChar(letters[c.dayOfWeek() - 1])))
                    << qPrintable(d.toString()) << " " << k;
            }
        }
}

TEST_F(StripWindowTest, TheRefreshMarksSundaysAndHolidaysInTheSchemeAndFinishes)
{
    openWith("05/03/1960");
    stripFor(QDate(2005, 8, 15));
    EXPECT_EQ(bio().Label60->foreColor(), 0xDFu) << "the centre's holiday";
    EXPECT_EQ(letterAt(-1)->foreColor(), 0xFFu) << "14 August 2005, a Sunday";
    EXPECT_EQ(letterAt(1)->foreColor(), SysColor::WindowText);
    EXPECT_EQ(dayAt(-1)->foreColor(), SysColor::WindowText) << "no day label is coloured";

    act([this] { bio().setBackColor(0x300000); });
    stripFor(QDate(2005, 8, 16));
    EXPECT_EQ(letterAt(1)->foreColor(), 0xFFFFFFu) << "white on the dark scheme";
    EXPECT_EQ(letterAt(-2)->foreColor(), 0xFFu);
    EXPECT_EQ(bio().Label60->foreColor(), 0xFFFFFFu);

    // A Sunday: the note after whatever the box holds, once days are lived.
    act([this] {
        bio().Text10->setText("S. Beniamino");
        bio().Label95->setCaption("23000");
        setDate(QDate(2024, 3, 31));
        bio().Timer4->setEnabled(true);
    });
    advance(50);
    EXPECT_EQ(text("Bio1.Text10"),
              "S. Beniamino\r\n[La domenica è consigliabile dedicare un po' di tempo alla meditazione].");
    EXPECT_EQ(bio().Label60->foreColor(), 0xDFu);
    EXPECT_FALSE(timer("Bio1.Timer4")->enabled());
    EXPECT_TRUE(timer("Bio1.Timer3")->enabled()) << "the finish enables the curve timers";

    act([this] {
        bio().Text10->setText("S. Beniamino");
        bio().SaintSearch = "No";
        bio().fillStrip();
    });
    EXPECT_EQ(text("Bio1.Text10"), "S. Beniamino\r\nRicerca..  attendere");
}

TEST_F(StripWindowTest, FromOneToNineteenJanuaryTheStripIsCountedAndDoesNotFinish)
{
    openWith("05/03/1960");
    advance(300);
    act([this] {
        setDate(QDate(2005, 1, 10));
        bio().Timer4->setEnabled(true);
    });
    advance(50);
    EXPECT_EQ(dayAt(-4)->caption(), "6");
    EXPECT_EQ(letterAt(-4)->foreColor(), 0xFFu);
    EXPECT_EQ(dayAt(-9)->caption(), "1");
    EXPECT_EQ(letterAt(-9)->foreColor(), 0xFFu);
    EXPECT_EQ(dayAt(-10)->caption(), "31");
    EXPECT_FALSE(timer("Bio1.Timer4")->enabled());
    EXPECT_FALSE(timer("Bio1.Timer3")->enabled()) << "no curve timers on this path";
    EXPECT_EQ(screen_->mousePointer(), 0);
}

TEST_F(StripWindowTest, TheHolidayTickMarksFromTheCommentAndTheTableAndSettlesTheCard)
{
    openWith("05/03/1960");
    advance(300);
    auto tick = [this](const QDate& d, const QString& comment) {
        act([&] {
            setDate(d);
            bio().fillStrip();
            bio().Text10->setText(comment);
            bio().Timer6->setEnabled(true);
        });
        advance(200);
    };
    tick(QDate(2005, 3, 30), "S. Amedeo");
    EXPECT_EQ(bio().StripLetter[17]->foreColor(), 0xFFu) << "cell 18, Easter Monday 2005";
    EXPECT_EQ(caption("Bio1.Label78"), "mercoledì 30, marzo, 2005");
    EXPECT_EQ(caption("Bio1.Label91"), "05/03/1960");
    tick(QDate(2004, 12, 31), "S. Silvestro");
    EXPECT_EQ(bio().StripLetter[20]->foreColor(), 0xFFu);
    EXPECT_EQ(bio().StripLetter[25]->foreColor(), 0xFFu);
    tick(QDate(2010, 3, 1), "Lunedì dell'Angelo");
    EXPECT_EQ(bio().Label60->foreColor(), 0xFFu);
    tick(QDate(2010, 3, 2), "Pasqua di Risurrezione");
    EXPECT_EQ(bio().Label61->foreColor(), 0xFFu);
    for (const QString comment : {"lunedì", "S. Pasquale fr."}) {
        tick(QDate(2010, 3, 3), comment);
        EXPECT_EQ(bio().Label60->foreColor(), SysColor::WindowText) << qPrintable(comment);
        EXPECT_EQ(bio().Label61->foreColor(), SysColor::WindowText) << qPrintable(comment);
    }
    EXPECT_TRUE(as<Image>("Bio1.Image21")->enabled());

    // A pending date step: marks, but the card panel stays.
    act([this] {
        bio().PendingStepMark = "G";
        bio().Label78->setCaption("kept");
    });
    tick(QDate(2003, 5, 10), "S. Antonino");
    EXPECT_EQ(bio().StripLetter[0]->foreColor(), 0xFFu) << "21 April 2003";
    EXPECT_EQ(caption("Bio1.Label78"), "kept");
    EXPECT_TRUE(bio().PendingStepMark.isEmpty());

    // Today puts the today marks back.
    act([this] {
        bio().Label37->setForeColor(0x80);
        bio().Image15->setVisible(true);
        bio().Image14->setVisible(false);
    });
    tick(QDate(2026, 12, 16), "");
    EXPECT_EQ(bio().Label37->foreColor(), 0x800000u);
    EXPECT_EQ(bio().Label37->tooltip(), "Cambia la data odierna");
    EXPECT_TRUE(visible("Bio1.Image14"));
    EXPECT_FALSE(visible("Bio1.Image15"));
}

TEST_F(StripWindowTest, TheCaptionTellsAPersonalPhaseSetting)
{
    openWith("05/03/1960");
    advance(300);
    auto tick = [this] {
        act([this] { bio().Timer6->setEnabled(true); });
        advance(200);
    };
    act([this] {
        bio().Label110->setCaption("");
        bio().PhysicalShift = 3;
    });
    tick();
    EXPECT_EQ(bio().PhysicalShift, 0) << "no setting, no shift";
    EXPECT_EQ(caption("Bio1"), "Bioritmi  Vitalora");

    act([this] {
        bio().Label110->setCaption("535050");
        bio().PhysicalShift = 3;
        bio().Label79->setCaption(QString(34, 'x'));
    });
    tick();
    EXPECT_EQ(caption("Bio1"), "Bioritmi  Vitalora (personalizzato)");
    EXPECT_EQ(caption("Bio1.Label79"), QString(34, 'x'));
    EXPECT_EQ(as<Label>("Bio1.Label79")->left(), 250);
    act([this] { bio().Label79->setCaption(QString(33, 'x')); });
    tick();
    EXPECT_EQ(caption("Bio1"), "Bioritmi  Vitalora (personalizzato)") << "not twice";
    EXPECT_EQ(caption("Bio1.Label79"), "0");
    EXPECT_EQ(as<Label>("Bio1.Label79")->width(), 3160);
    act([this] { bio().PhysicalShift = 0; });
    tick();
    EXPECT_EQ(caption("Bio1"), "Bioritmi  Vitalora");
}

class BiorhythmMonkeyTest : public MonkeyTest {};

// A user at random over the window alone, with its start-up and waves in play.
TEST_F(BiorhythmMonkeyTest, TheWindowSurvivesAUserAtRandom)
{
    const std::uint32_t seeds[] = {20261216u, 19600305u, 4u};
    // Some 3,000 events a seed in an optimised build.
    const Budget budget = budgetFromEnvironment(9, int(std::size(seeds)));
    for (std::uint32_t seed : seeds) {
        Run run;
        run.seed = seed;
        run.take(budget);
        run.windows = {QStringLiteral("Bio1")};
        run.start = [this] {
            S().BirthDate = random_->next() < 0.5 ? QStringLiteral("05/03/1960") : QString();
            form<Bio1>().show();
        };
        const Outcome o = monkey(run);
        EXPECT_FALSE(o.failed) << qPrintable(o.report);
    }
}

} // namespace

// --- The date arrows, the typed dates, the side panel and its wizards ---

namespace {

class BiorhythmPanelTest : public BiorhythmWindowTest {
protected:
    // A typed exploration date, the strip and the holiday tick after it.
    void goTo(const QString& date)
    {
        answerInput(date);
        dblClick("Bio1.Label78");
        advance(300);
    }
    void arrow(const char* image)
    {
        click(QStringLiteral("Bio1.") + image);
        advance(300);
    }
    QString shown() { return caption("Bio1.Label37"); }
};

} // namespace

TEST_F(BiorhythmPanelTest, TheArrowsMoveTheDateAndStepOverMissingDaysInTwoClicks)
{
    openWith("5/3/1960");
    struct Case {
        const char *from, *image;
        std::vector<const char*> after;
    };
    const Case cases[] = {
        {"31/1/2010", "Image24", {"28/01/2010", "28/02/2010"}},
        {"30/1/2010", "Image24", {"28/01/2010", "28/02/2010"}},
        {"29/1/2010", "Image24", {"28/01/2010", "28/02/2010"}},
        {"29/1/2008", "Image24", {"29/02/2008"}},
        {"31/3/2010", "Image22", {"28/03/2010", "28/02/2010"}},
        {"29/3/2008", "Image22", {"28/03/2008", "28/02/2008"}},
        {"31/5/2010", "Image24", {"30/05/2010", "30/06/2010"}},
        {"31/7/2010", "Image24", {"31/08/2010"}},
        {"31/12/2010", "Image24", {"30/12/2010", "30/01/2011"}},
        {"29/2/2008", "Image26", {"01/03/2008", "01/03/2009"}},
        {"29/2/2008", "Image20", {"28/02/2008", "28/02/2007"}},
        {"29/2/2008", "Image24", {"28/02/2008", "28/03/2008"}},
        {"1/1/2010", "Image23", {"31/12/2009", "30/12/2009"}},
        {"31/12/2009", "Image21", {"01/01/2010", "02/01/2010"}},
        {"1/3/2010", "Image23", {"28/02/2010"}},
        {"1/5/2010", "Image23", {"30/04/2010"}},
        {"15/6/2010", "Image26", {"15/06/2011"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.image);
        goTo(c.from);
        for (const char* expected : c.after) {
            arrow(c.image);
            EXPECT_EQ(shown(), expected);
            EXPECT_EQ(as<Label>("Bio1.Label37")->foreColor(), 0x80u);
        }
        EXPECT_TRUE(bio().PendingStepMark.isEmpty()) << "the tick has taken the mark";
    }
    goTo("1/1/2010");
    arrow("Image23");
    EXPECT_EQ(text("Bio1.Text2"), "12");
    EXPECT_EQ(text("Bio1.Text3"), "2009");
}

TEST_F(BiorhythmPanelTest, AMonthStepThatMovesOnlyTheDayLeavesItsMarkForTheTick)
{
    openWith("5/3/1960");
    goTo("31/1/2010");
    click("Bio1.Image24");
    EXPECT_EQ(bio().PendingStepMark, "A");
    EXPECT_EQ(shown(), "28/01/2010") << "three day steps, each from the day the one before reached";
    advance(300);
    EXPECT_EQ(bio().PendingStepMark, "");
}

TEST_F(BiorhythmPanelTest, TypedExplorationDatesTakeAnySeparatorAndARefusedOneKeepsTheLast)
{
    openWith("5/3/1960");
    for (const QString typed : {"5-3-2010", "5 3 2010", "05/03/2010"}) {
        goTo(typed);
        EXPECT_EQ(shown(), "05/03/2010") << typed.toStdString();
        EXPECT_EQ(bio().ExploreDateText, "05/03/2010");
        EXPECT_EQ(caption("Bio1.Label78"), "venerdì 5, marzo, 2010") << "the tick writes its own form";
    }
    EXPECT_EQ(boxes().back().def, "05/03/2010");
    EXPECT_TRUE(boxes().back().text.endsWith("Ultima data esplorata.. 05/03/2010"));
    arrow("Image21");
    EXPECT_EQ(shown(), "06/03/2010");
    answerInput("31/4/2010");
    answer(OK);
    dblClick("Bio1.Label78");
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(shown(), "05/03/2010") << "the date last entered, not the arrows'";
    const auto count = boxes().size();
    answerInput("");
    dblClick("Bio1.Label78");
    EXPECT_EQ(boxes().size(), count + 1) << "Cancel shows nothing more";
    EXPECT_EQ(shown(), "05/03/2010");
}

TEST_F(BiorhythmPanelTest, ATypedBirthDateThatIsNoDateKeepsTheBirthDate)
{
    openWith("5/3/1960");
    answerInput("12-8-1975");
    dblClick("Bio1.Label90");
    EXPECT_EQ(S().BirthDate.toText(), "12-8-1975");
    EXPECT_EQ(text("Bio1.Text5"), "12/08/1975");
    EXPECT_EQ(caption("Bio1.Label93"), "12/08/1975");
    EXPECT_EQ(lastBox().title, "Bioritmi  (cambia la data di nascita)");
    answerInput("29/2/1961");
    answer(OK);
    answer(OK);
    answer(OK);
    dblClick("Bio1.Label90");
    EXPECT_EQ(S().BirthDate.toText(), "12-8-1975");
    EXPECT_EQ(text("Bio1.Text5"), "12/08/1975");
    EXPECT_EQ(bio().PhysicalSetting, 50);
    EXPECT_EQ(shown(), "16/12/2026");
}

TEST_F(BiorhythmPanelTest, ADateTypedAfterTheWizardOpenedEndsTheWizardAndStays)
{
    // The double click's first click opens the wizard; the typed date takes its place.
    openWith("");
    EXPECT_EQ(caption("Bio1.Label90"), "Immettere la data");
    answerInput("15/05/1980");
    dblClick("Bio1.Label90");
    EXPECT_EQ(lastBox().title, "Bioritmi  (data di nascita)");
    EXPECT_FALSE(visible("Bio1.Frame3"));
    advance(300);
    const QString birth = caption("Bio1.Label90");
    EXPECT_EQ(birth, "giovedì 15, maggio, 1980");
    EXPECT_EQ(text("Bio1.Text5"), "15/05/1980");
    answerInput("5/3/2010");
    dblClick("Bio1.Label78");
    advance(300);
    const QString explored = caption("Bio1.Label78");
    EXPECT_EQ(shown(), "05/03/2010");

    // The next page keeps both dates, and Set works on them.
    pick("Bio1.mnuSettaggio");
    EXPECT_EQ(caption("Bio1.Label96"), "Impostazioni");
    EXPECT_EQ(caption("Bio1.Label90"), birth);
    EXPECT_EQ(caption("Bio1.Label78"), explored);
    EXPECT_EQ(text("Bio1.Text5"), "15/05/1980");
    click("Bio1.Command3");
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");
    EXPECT_EQ(caption("Bio1.Label90"), birth);
    for (const auto& b : boxes())
        EXPECT_FALSE(b.text.startsWith("Impossibile procedere")) << qPrintable(b.text);
}

TEST_F(BiorhythmPanelTest, TheExplorationWizardBuildsTheDateStepByStep)
{
    openWith("5/3/1960");
    const QString before78 = caption("Bio1.Label78"), before79 = caption("Bio1.Label79");
    click("Bio1.Label78");
    EXPECT_TRUE(visible("Bio1.Frame3"));
    EXPECT_EQ(caption("Bio1.Label96"), "Data bioritmi");
    EXPECT_TRUE(caption("Bio1.Label94").startsWith(
        "Immettere la data di esplorazione utilizzando gli appositi comandi passo-passo"));
    EXPECT_EQ(caption("Bio1.Command2"), "Giorno");
    EXPECT_EQ(caption("Bio1.Command4"), "OK");
    auto* bar = as<HScrollBar>("Bio1.HScroll1");
    act([bar] { bar->setValue(5); });
    EXPECT_EQ(caption("Bio1.Label78"), "5");
    click("Bio1.Command2");
    EXPECT_EQ(caption("Bio1.Label79"), "5/");
    act([bar] { bar->setValue(3); });
    click("Bio1.Command2");
    EXPECT_EQ(caption("Bio1.Label79"), "5/3/");
    EXPECT_EQ(caption("Bio1.Command2"), "Anno");
    act([bar] { bar->setValue(2050); });
    answer(OK);
    click("Bio1.Command4");
    EXPECT_EQ(lastBox().title, "Data bioritmi");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(visible("Bio1.Frame3")) << "2050 is not taken at OK";
    act([bar] { bar->setValue(2010); });
    click("Bio1.Command4");
    EXPECT_EQ(shown(), "05/03/2010");
    EXPECT_EQ(as<Label>("Bio1.Label37")->foreColor(), 0x80u);
    EXPECT_EQ(caption("Bio1.Label79"), "0");
    EXPECT_FALSE(visible("Bio1.Frame3"));
    EXPECT_EQ(bio().PreviousDateText, "05/03/2010");

    // Rinnova starts again; Chiudi puts the boxes back.
    advance(300);
    const QString kept78 = caption("Bio1.Label78");
    click("Bio1.Label78");
    act([bar] { bar->setValue(7); });
    click("Bio1.Command2");
    click("Bio1.Command2");
    act([bar] { bar->setValue(2000); });
    click("Bio1.Command2");
    EXPECT_EQ(caption("Bio1.Command2"), "Rinnova");
    click("Bio1.Command2");
    EXPECT_EQ(caption("Bio1.Command2"), "Giorno");
    EXPECT_EQ(caption("Bio1.Label79"), "");
    click("Bio1.Command3");
    EXPECT_EQ(caption("Bio1.Label78"), kept78);
    EXPECT_EQ(caption("Bio1.Label79"), "0");
    advance(100);
    EXPECT_EQ(caption("Bio1.Label78"), kept78) << "no echo after the wizard";
    (void)before78;
    (void)before79;
}

TEST_F(BiorhythmPanelTest, TheBirthWizardTakesTheDateAndRefusesOneThatIsNoDate)
{
    openWith("5/3/1960");
    auto* bar = as<HScrollBar>("Bio1.HScroll1");
    auto build = [&](int d, int m, int y) {
        click("Bio1.Label90");
        act([bar, d] { bar->setValue(d); });
        click("Bio1.Command2");
        act([bar, m] { bar->setValue(m); });
        click("Bio1.Command2");
        act([bar, y] { bar->setValue(y); });
        click("Bio1.Command2");
    };
    click("Bio1.Label90");
    answer(OK);
    click("Bio1.Command4");
    EXPECT_EQ(lastBox().title, "Data di nascita");
    EXPECT_EQ(caption("Bio1.Label90"), "0") << "the box takes what the settings box built";
    build(12, 8, 1975);
    click("Bio1.Command4");
    EXPECT_EQ(S().BirthDate.toText(), "12/8/1975");
    EXPECT_EQ(text("Bio1.Text5"), "12/08/1975");
    EXPECT_FALSE(visible("Bio1.Frame3"));
    advance(300);
    build(29, 2, 1961);
    for (int i = 0; i < 3; ++i)
        answer(OK);
    click("Bio1.Command4");
    EXPECT_EQ(S().BirthDate.toText(), "12/8/1975");
    EXPECT_EQ(text("Bio1.Text5"), "12/08/1975");
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_FALSE(visible("Bio1.Frame3"));
}

TEST_F(BiorhythmPanelTest, TheHelpPagesCycleBothWaysAndAPageEndsAWizard)
{
    openWith("5/3/1960");
    const QStringList order{"Programma", "I bioritmi", "Notizie storiche", "Teoria dei bioritmi",
                            "Validità scientifica", "Altri ritmi", "Analogie matematiche", "Curiosità",
                            "Lettura del tracciato", "Visualizzazione grafica 3D", "Fasi lunari", "Impostazioni"};
    pick("Bio1.mnuProgramma");
    EXPECT_EQ(caption("Bio1.Command2"), "&Chiudi");
    EXPECT_EQ(caption("Bio1.Command3"), "&Vitalora");
    EXPECT_EQ(as<Control>("Bio1.Image43")->tooltip(), "Vedi anche n°1101 -> Orologio biologico e stagioni");
    for (int i = 1; i < order.size(); ++i) {
        click("Bio1.Command4");
        EXPECT_EQ(caption("Bio1.Label96"), order[i]);
    }
    EXPECT_EQ(caption("Bio1.Command3"), "&Set");
    EXPECT_EQ(caption("Bio1.Command4"), "&Chiudi");
    EXPECT_EQ(as<Label>("Bio1.Label96")->foreColor(), 0x008000u);
    for (int i = order.size() - 2; i >= 0; --i) {
        click("Bio1.Command2");
        EXPECT_EQ(caption("Bio1.Label96"), order[i]);
        if (order[i] == "Visualizzazione grafica 3D") {
            EXPECT_FALSE(visible("Bio1.Command1"));
            EXPECT_FALSE(visible("Bio1.Image43"));
        }
    }
    click("Bio1.Command2");
    EXPECT_FALSE(visible("Bio1.Frame3")) << "Chiudi on Programma";

    const QString kept90 = caption("Bio1.Label90");
    click("Bio1.Label90");
    act([this] { bio().HScroll1->setValue(9); });
    EXPECT_EQ(caption("Bio1.Label90"), "9");
    pick("Bio1.mnuTeoria");
    EXPECT_EQ(caption("Bio1.Label90"), kept90);
    EXPECT_EQ(caption("Bio1.Label96"), "I bioritmi");
    EXPECT_FALSE(as<Control>("Bio1.HScroll1")->enabled());
}

TEST_F(BiorhythmPanelTest, ThePanelStandsByTheWindowWidth)
{
    openWith("5/3/1960");
    for (const auto& [width, left] : {std::pair{12200, 840}, std::pair{12201, 2840}}) {
        act([this, width] { bio().setWidth(width); });
        pick("Bio1.mnuScienza");
        EXPECT_EQ(as<Control>("Bio1.Frame3")->left(), left) << width;
    }
}

TEST_F(BiorhythmPanelTest, TheSetStepMakesTheSaveButtonAndRefusesASecondSetting)
{
    openWith("5/3/1960");
    goTo("1/1/2010");
    pick("Bio1.mnuSettaggio");
    click("Bio1.Command3");
    EXPECT_EQ(caption("Bio1.Label95"), "Salva");
    EXPECT_EQ(shown(), "16/12/2026") << "back to today";
    EXPECT_TRUE(visible("Bio1.Image15"));
    answer(OK);
    pick("Bio1.mnuSettaggio");
    EXPECT_EQ(lastBox().title, "Impostazioni");
    EXPECT_EQ(lastBox().code, 48);
}

TEST_F(BiorhythmPanelTest, TheEasterCalculatorAnswersAndRefuses)
{
    openWith("5/3/1960");
    pick("Bio1.mnuLuna");
    const QString head = "La data del giorno di Pasqua di Risurrezione dell'anno ";
    for (const auto& [typed, when] :
         {std::pair{"2024", "31 Marzo.    "}, std::pair{"2000", "23 Aprile.    "}, std::pair{"1818", "22 Marzo.    "},
          std::pair{"1981", "19 Aprile.    "}, std::pair{"1954", "18 Aprile.    "}, std::pair{"2599", "7 Aprile.    "},
          std::pair{"1583", "10 Aprile.    "}, std::pair{" 2024", "31 Marzo.    "}}) {
        answerInput(typed);
        answer(OK);
        click("Bio1.Command1");
        EXPECT_EQ(lastBox().text, head + typed + " è il:  " + when);
        EXPECT_EQ(lastBox().code, 64);
    }
    struct Refusal {
        const char *typed, *title, *text;
        int code;
    };
    const QString era = "Immettere un anno dell'era cristiana fino al 2599 d.C.";
    for (const auto& [typed, title, text, code] :
         {Refusal{"0", "Errore", "Immettere un anno dell'era cristiana fino al 2599 d.C.", 48},
          Refusal{"00", "Errore", "Immettere un anno dell'era cristiana fino al 2599 d.C.", 48},
          Refusal{"-5", "Errore", "Immettere un anno dell'era cristiana fino al 2599 d.C.", 48},
          Refusal{"2600", "Info calcolo della data della Pasqua",
                  "Il calcolo della data della Pasqua vale solo fino al 2599 d.C.", 48},
          Refusal{"abc", "Errore", "La data immessa non è valida.", 16},
          Refusal{"1500", "Errore", "La data immessa non è valida.", 16},
          Refusal{"2024,5", "Errore", "La data immessa non è valida.", 16}}) {
        SCOPED_TRACE(typed);
        const auto count = boxes().size();
        answerInput(typed);
        answer(OK);
        click("Bio1.Command1");
        EXPECT_EQ(boxes().size(), count + 2) << "one refusal and nothing after it";
        EXPECT_EQ(lastBox().title, title);
        EXPECT_EQ(lastBox().text, text);
        EXPECT_EQ(lastBox().code, code);
    }
    const auto count = boxes().size();
    answerInput("");
    click("Bio1.Command1");
    EXPECT_EQ(boxes().size(), count + 1);
}

TEST_F(BiorhythmPanelTest, TheFourthCycleQuestionSwitchesTheCurve)
{
    openWith("5/3/1960");
    pick("Bio1.mnuSpiegazioni");
    answer(No);
    click("Bio1.Command1");
    EXPECT_TRUE(lastBox().text.endsWith("\r\n\r\nVuoi visualizzare il quarto ciclo azzurro della creatività?"));
    EXPECT_TRUE(lastBox().text.contains("38 giorni"));
    EXPECT_TRUE(visible("Bio1.Frame3")) << "No while off changes nothing";
    answer(Yes);
    click("Bio1.Command1");
    EXPECT_EQ(bio().FourthCycleOn, "Si");
    EXPECT_FALSE(visible("Bio1.Frame3"));
    pick("Bio1.mnuSpiegazioni");
    answer(No);
    click("Bio1.Command1");
    EXPECT_TRUE(lastBox().text.endsWith("Vuoi mantenere la visualizzazione del quarto ciclo?"));
    EXPECT_EQ(bio().FourthCycleOn, "");
}

TEST_F(BiorhythmPanelTest, TheLinkIconOpensThePagesArticle)
{
    openWith("5/3/1960");
    S().ArticleNumber = 7;
    pick("Bio1.mnuTracciato");
    answer(No);
    click("Bio1.Image43");
    EXPECT_FALSE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber.toNumber(), 7);
    answer(Yes);
    click("Bio1.Image43");
    EXPECT_TRUE(loaded("News1"));
    EXPECT_EQ(S().ArticleNumber.toNumber(), 125) << "the line names 605, the link opens 125";
    EXPECT_EQ(lastBox().title, "Collegamento al giornale tervaldo");
}

TEST_F(BiorhythmPanelTest, ThePenDrawsDotsThatAreNotKept)
{
    openWith("5/3/1960");
    drag("Bio1", {{1000, 1000}, {1010, 1000}, {1020, 1000}},
         [this] { EXPECT_FALSE(bio().canvas().autoRedraw()); });
    EXPECT_TRUE(bio().canvas().autoRedraw());
    int dots = 0;
    for (const DrawOp& op : bio().canvas().ops())
        dots += op.kind == DrawOp::Point;
    EXPECT_EQ(dots, 2);
}

// --- The data card ---

namespace {

class BiorhythmCardTest : public BiorhythmWindowTest {
protected:
    void addCard(qint64 number, const QString& name, const QString& setting)
    {
        data::RecordSource cards(QStringLiteral("Dati"));
        cards.setRecordSource(QStringLiteral("Utente"));
        cards.refresh();
        cards.addNew({{QStringLiteral("Numero"), number},
                      {QStringLiteral("Nome utente"), name},
                      {QStringLiteral("Peso"), 70},
                      {QStringLiteral("Settaggio"), setting}});
    }
    void enter(const QString& typed)
    {
        act([this] { bio().Text6->setText({}); });
        if (!focusByHand("Bio1.Text6")) {
            userState("Bio1", 2); // it stands beyond the window's edge
            focusByHand("Bio1.Text6");
        }
        type("Bio1.Text6", typed);
        key("Bio1.Text6", 13);
    }
};

} // namespace

TEST_F(BiorhythmCardTest, TheLoadTakesTheCardsSettingAndTheNumberBoxMovesToACard)
{
    addCard(1, "Anna", "555050");
    addCard(12, "Bruno", "505050");
    ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    openWith("5/3/1960");
    EXPECT_EQ(caption("Bio1.Label110"), "555050");
    EXPECT_EQ(bio().PhysicalShift, 5) << "the saved setting holds from the first start";

    enter("");
    EXPECT_FALSE(bio().LaunchedFromMain) << "an empty Enter does nothing";
    enter("D");
    EXPECT_EQ(win("Bio1").width(), 9630);
    EXPECT_EQ(win("Bio1").left(), 9600);
    EXPECT_EQ(S().CardNumber.toNumber(), 1);

    for (const QString typed : {"abc", "DD"}) {
        answer(OK);
        enter(typed);
        EXPECT_EQ(lastBox().text, "Si è verificato un errore aprendo l'archivio dei dati (la scheda n° 0  non esiste).");
        EXPECT_EQ(caption("Bio1.Label38"), "Anna") << "the card stays";
        EXPECT_TRUE(visible("Bio1.Text6"));
    }
    EXPECT_TRUE(bio().LaunchedFromMain);
    enter("12abc");
    EXPECT_EQ(S().CardNumber.toNumber(), 12);
    EXPECT_EQ(caption("Bio1.Label38"), "Bruno");
    EXPECT_EQ(caption("Bio1.Label103"), "70");
    EXPECT_EQ(caption("Bio1.Label77"), "-") << "an empty column shows its placeholder";
    EXPECT_EQ(caption("Bio1.Label86"), "12");
    EXPECT_EQ(caption("Bio1.Label110"), "505050");
    EXPECT_FALSE(visible("Bio1.Text6"));
}

TEST_F(BiorhythmCardTest, ACardFieldOffersTheMainApplicationWithNoAsDefault)
{
    openWith("5/3/1960");
    answer(No);
    click("Bio1.Label103");
    EXPECT_EQ(lastBox().code, 68 + 256);
    EXPECT_TRUE(lastBox().text.endsWith("\r\n\r\nVuoi visualizzare l'applicazione sul Vitalora?"));
    EXPECT_FALSE(loaded("Form2"));
    answer(Yes);
    click("Bio1.Label38");
    EXPECT_TRUE(loaded("Form2"));
}

TEST_F(BiorhythmCardTest, AShiftedSettingIsSavedInTheCardOrDiscarded)
{
    addCard(1, "Anna", "505050");
    ASSERT_TRUE(app::takeRunsCard(Variant(1)));
    openWith("5/3/1960");
    const int physical = bio().PhysicalDay;
    auto set = [this] {
        pick("Bio1.mnuSettaggio");
        click("Bio1.Command3");
        ASSERT_EQ(caption("Bio1.Label95"), "Salva");
    };
    set();
    click("Bio1.PhysicalPlus");
    click("Bio1.PhysicalPlus");
    click("Bio1.EmotionalMinus");
    EXPECT_EQ(caption("Bio1.Label110"), "525049");
    EXPECT_GE(caption("Bio1.Label79").size(), 34);
    EXPECT_EQ(bio().PhysicalDay, physical + 2);
    advance(300);
    EXPECT_GE(caption("Bio1.Label79").size(), 34) << "the tick keeps the settings shown";
    click("Bio1.Label95");
    EXPECT_NE(caption("Bio1.Label95"), "Salva");
    EXPECT_FALSE(visible("Bio1.PhysicalPlus"));
    EXPECT_EQ(bio().PhysicalShift, 2) << "the saved shifts stay on the chart";
    data::RecordSource cards(QStringLiteral("Dati"));
    cards.setRecordSource(QStringLiteral("Utente"));
    cards.refresh();
    EXPECT_EQ(cards.field(QStringLiteral("Settaggio")).toText(), "525049");
    EXPECT_EQ(cards.field(QStringLiteral("Nome utente")).toText(), "Anna") << "only the setting is written";

    set();
    click("Bio1.IntellectualPlus");
    click("Bio1.Image15");
    EXPECT_EQ(caption("Bio1.Label110"), "505050");
    EXPECT_EQ(bio().PhysicalShift, 0);
    EXPECT_EQ(bio().IntellectualShift, 0);
    EXPECT_NE(caption("Bio1.Label95"), "Salva");
    cards.refresh();
    EXPECT_EQ(cards.field(QStringLiteral("Settaggio")).toText(), "525049") << "a discard writes nothing";
}

TEST_F(BiorhythmCardTest, ASaveWithoutACardWarnsOnceAndKeepsTheShifts)
{
    openWith("5/3/1960");
    pick("Bio1.mnuSettaggio");
    click("Bio1.Command3");
    click("Bio1.PhysicalMinus");
    answer(OK);
    click("Bio1.Label95");
    EXPECT_EQ(lastBox().title, "Archivio");
    EXPECT_EQ(lastBox().text, "Si è verificato un errore durante il salvataggio dei dati.");
    EXPECT_EQ(bio().PhysicalShift, -1);
    EXPECT_TRUE(bio().SaveInProgress.isEmpty());
    EXPECT_NE(caption("Bio1.Label95"), "Salva");
}

TEST_F(BiorhythmPanelTest, TheFastModeSkipsTheSaintAndLastsAcrossAReload)
{
    openWith("5/3/1960");
    pick("Bio1.mnuProgramma");
    shortcut("Bio1", "Ctrl+B");
    EXPECT_FALSE(visible("Bio1.Frame3"));
    EXPECT_EQ(S().FastMode.toText(), "Si");
    EXPECT_TRUE(checked("mnuVelocizza"));
    EXPECT_TRUE(text("Bio1.Text10").startsWith("Velocizza ON  (Ctrl+B per disattivare)"));
    EXPECT_EQ(as<TextBox>("Bio1.Text10")->foreColor(), 0x000000u);
    EXPECT_TRUE(as<Control>("Bio1.Image21")->enabled()) << "the arrows stay on";

    act([] { unloadForm<Bio1>(); });
    openWith("5/3/1960");
    EXPECT_TRUE(checked("mnuVelocizza"));
    EXPECT_TRUE(text("Bio1.Text10").startsWith("Velocizza ON  (Ctrl+B per disattivare)"));

    shortcut("Bio1", "Ctrl+B");
    EXPECT_EQ(S().FastMode.toText(), "");
    EXPECT_FALSE(checked("mnuVelocizza"));
    EXPECT_EQ(as<TextBox>("Bio1.Text10")->foreColor(), 0x700000u);
    EXPECT_FALSE(text("Bio1.Text10").startsWith("Velocizza ON"));
}
