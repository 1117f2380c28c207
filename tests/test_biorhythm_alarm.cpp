// The biorhythm window's alarm, its system-date command and its two colour
// schemes, on the manual clock (16/12/2026 12:00 at the start).
#include "kit.h"
#include "biorhythm/bio1.h"
#include "platform/values.h"

using namespace vt;
using namespace vt::test;
using vt::biorhythm::Bio1;

namespace {

const QString AlarmTitle = QStringLiteral("Timer - sveglia");

class BiorhythmAlarmTest : public VitaloraTest {
protected:
    Bio1& bio() { return Forms::instance<Bio1>(); }

    void openBio()
    {
        S().BirthDate = QStringLiteral("5/3/1960");
        act([] { form<Bio1>().show(); });
        advance(1300);
    }
    // Types an alarm in the alarm box.
    void setAlarm(const QString& typed)
    {
        answerInput(typed);
        clickAlarmIcon();
    }
    // The alarm icon a hand finds there: the set one lies over the plain one.
    void clickAlarmIcon()
    {
        click(visible("Bio1.Image18") ? "Bio1.Image18" : "Bio1.Image17");
    }
    // How many ring messages have been shown.
    int rings() const
    {
        int n = 0;
        for (const Box& b : boxes())
            if (b.title == AlarmTitle && b.code == 48)
                ++n;
        return n;
    }
};

TEST_F(BiorhythmAlarmTest, TheBoxOffersTheCurrentTimeAndTheAlarmSet)
{
    openBio();
    setAlarm("12:30");
    EXPECT_TRUE(visible("Bio1.Image18"));
    answerInput("");
    click("Bio1.Image18");
    const Box& box = lastBox();
    EXPECT_TRUE(box.input);
    EXPECT_EQ(box.title, AlarmTitle);
    EXPECT_EQ(box.def, "12:30:00");
    EXPECT_TRUE(box.text.startsWith("Immettere l'orario per il timer - sveglia..\r\n(formato tipo l'orario attuale:  12:00:"))
        << qPrintable(box.text);
    EXPECT_TRUE(box.text.endsWith("il tempo)\r\n\r\nTimer sveglia alle:  12:30:00")) << qPrintable(box.text);
    EXPECT_FALSE(visible("Bio1.Image18")) << "an empty answer switches the alarm off";
}

TEST_F(BiorhythmAlarmTest, AnEarlierOrEqualTimeFiresAtTheNextTickAndRingsASecondLater)
{
    for (const bool equal : {false, true}) {
        SCOPED_TRACE(equal ? "equal" : "earlier");
        openBio();
        const int beeps = sound_->beeps;
        QString typed = QStringLiteral("11:00");
        if (equal) {
            // On a whole second, the very second the clock shows.
            advance(1000 - timers_->nowMs() % 1000);
            const std::int64_t secs = 43200 + timers_->nowMs() / 1000;
            typed = QStringLiteral("12.%1.%2").arg(secs / 60 % 60, 2, 10, QLatin1Char('0')).arg(secs % 60, 2, 10, QLatin1Char('0'));
        }
        setAlarm(typed);
        answer(1);
        advance(10);
        EXPECT_EQ(sound_->beeps, beeps + 1) << "fired";
        EXPECT_EQ(rings(), 0);
        advance(1000);
        ASSERT_EQ(rings(), 1);
        EXPECT_EQ(sound_->beeps, beeps + 2);
        EXPECT_EQ(lastBox().text, "Timer - sveglia scattato alle:  " + (equal ? typed.replace('.', ':') : QStringLiteral("11:00:00")) + "   ");
        EXPECT_FALSE(visible("Bio1.Image18"));
        // The ring switches the alarm off: past midnight and back at noon the next day, no ring.
        clock_->start.serial += 0.5;
        advance(20);
        clock_->start.serial += 0.5;
        advance(2000);
        EXPECT_EQ(rings(), 1);
        act([] { form<Bio1>().unload(); });
        dialogs_->shown.clear();
    }
}

TEST_F(BiorhythmAlarmTest, ADateAloneOrCancelNeverFires)
{
    openBio();
    const int beeps = sound_->beeps;
    // A date is far above any time of day.
    for (const char* typed : {"25/12/2030", "1/1/2000 08:00"}) {
        setAlarm(typed);
        EXPECT_TRUE(visible("Bio1.Image18")) << typed;
        advance(5000);
        EXPECT_EQ(sound_->beeps, beeps) << typed;
        EXPECT_EQ(rings(), 0);
    }
    EXPECT_TRUE(bio().Image18->tooltip().endsWith(" - Timer: 01/01/2000 08:00:00")) << qPrintable(bio().Image18->tooltip());
    setAlarm("");
    EXPECT_FALSE(visible("Bio1.Image18"));
    EXPECT_EQ(S().AlarmText.toText(), "");
}

TEST_F(BiorhythmAlarmTest, ARefusedEntryKeepsTheAlarmSetBefore)
{
    openBio();
    setAlarm("12:00:05");
    answerInput("le nove");
    answer(1);
    clickAlarmIcon();
    EXPECT_EQ(boxes().back().text, "L'orario immesso non è valido.");
    EXPECT_EQ(boxes().back().code, 0);
    EXPECT_TRUE(visible("Bio1.Image18"));
    advance(20);
    EXPECT_TRUE(bio().Image18->tooltip().endsWith(" - Timer: 12:00:05")) << qPrintable(bio().Image18->tooltip());
    answer(1);
    advance(7000);
    EXPECT_EQ(rings(), 1) << "the alarm set before still rings";
}

TEST_F(BiorhythmAlarmTest, TheIconsShowTheTimeOfDay)
{
    openBio();
    advance(20);
    EXPECT_TRUE(bio().Image17->tooltip().startsWith("12:00:")) << qPrintable(bio().Image17->tooltip());
    EXPECT_TRUE(bio().Image18->tooltip().endsWith(" - Timer: "));
}

TEST_F(BiorhythmAlarmTest, AnotherDateShownOpensTheWizardAndAsksNothing)
{
    openBio();
    click("Bio1.Image21"); // a day forward
    advance(100);
    ASSERT_EQ(bio().Label37->foreColor(), 0x000080u);
    const std::size_t shown = boxes().size();
    click("Bio1.Label37");
    EXPECT_EQ(boxes().size(), shown);
    EXPECT_TRUE(clock_->systemDatesSet.empty());
    EXPECT_TRUE(visible("Bio1.Frame3")) << "the exploration-date wizard";
}

TEST_F(BiorhythmAlarmTest, CancelSetsNoDateAndRunsNew)
{
    openBio();
    answerInput("");
    click("Bio1.Label37");
    const Box& box = lastBox();
    EXPECT_EQ(box.title, "Bioritmi  (data di sistema)");
    EXPECT_EQ(box.def, "16/12/2026");
    EXPECT_TRUE(box.text.startsWith("Digita la nuova data odierna: giorno/mese/anno.\r\n\r\n(E' possibile"));
    EXPECT_TRUE(clock_->systemDatesSet.empty());
    EXPECT_EQ(bio().Text10->foreColor(), 0x700000u);
}

TEST_F(BiorhythmAlarmTest, AnAcceptedDateIsConfirmedThenGoesToTheClockAndTheWindowRefreshes)
{
    openBio();
    const int beeps = sound_->beeps;
    answerInput("3-4-2027");
    answer(Yes);
    click("Bio1.Label37");
    // Asked before the machine's clock changes, naming the date it will set.
    ASSERT_GE(boxes().size(), 2u);
    const Box& asked = boxes().back();
    EXPECT_EQ(asked.title, "Data di sistema");
    EXPECT_EQ(asked.code, 36 + 256) << "No is its default button: Enter keeps the clock";
    EXPECT_EQ(asked.text, "Impostare la data di sistema di questo computer al 03/04/2027?");
    EXPECT_EQ(boxes()[boxes().size() - 2].title, "Bioritmi  (data di sistema)");
    ASSERT_EQ(clock_->systemDatesSet.size(), 1u);
    EXPECT_EQ(formatDate(clock_->systemDatesSet[0]), "03/04/2027");
    EXPECT_EQ(sound_->beeps, beeps + 1);
    // The manual clock keeps its date: the window shows what the clock says.
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(bio().ExploreDay, "16");
    EXPECT_EQ(bio().ExploreMonth, "12");
    EXPECT_EQ(bio().ExploreYear, "2026");
    EXPECT_EQ(text("Bio1.Text2"), "12");
    EXPECT_EQ(caption("Bio1.Label78"), formatDate(clock_->now(), "dddd d, mmmm, yyyy"));
    EXPECT_EQ(bio().Text10->foreColor(), 0x070000u);
    for (const Box& b : boxes())
        EXPECT_NE(b.title, "Errore");
}

TEST_F(BiorhythmAlarmTest, NoToTheConfirmationLeavesTheClockAlone)
{
    openBio();
    answerInput("3-4-2027");
    answer(No);
    click("Bio1.Label37");
    EXPECT_EQ(lastBox().title, "Data di sistema");
    EXPECT_TRUE(clock_->systemDatesSet.empty());
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(bio().Text10->foreColor(), 0x070000u) << "the window is redone for the date it has";
}

TEST_F(BiorhythmAlarmTest, AnImpossibleDateKeepsThePartsMessageAndARefusalSaysTheComputerRefused)
{
    // A typing error: the Part's box, nothing asked, the machine left alone.
    openBio();
    answerInput("31/02/2025");
    answer(OK);
    click("Bio1.Label37");
    EXPECT_EQ(lastBox().text, "La data immessa non è valida.");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(lastBox().title, "Errore");
    for (const Box& b : boxes())
        EXPECT_NE(b.title, "Data di sistema");
    EXPECT_TRUE(clock_->systemDatesSet.empty());
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(bio().Text10->foreColor(), 0x070000u);
    act([] { form<Bio1>().unload(); });

    // A valid date the machine refuses: a box of its own, not the typing error's.
    openBio();
    clock_->allowSystemDate = false;
    const std::size_t before = boxes().size();
    answerInput("01/01/2027");
    answer(Yes);
    answer(OK);
    click("Bio1.Label37");
    ASSERT_EQ(clock_->systemDatesSet.size(), 1u);
    EXPECT_EQ(lastBox().text, "Questo computer non ha permesso di cambiare la data di sistema.");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(lastBox().title, "Errore");
    for (std::size_t i = before; i < boxes().size(); ++i)
        EXPECT_NE(boxes()[i].text, "La data immessa non è valida.");
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
    EXPECT_EQ(bio().Text10->foreColor(), 0x070000u);
}

TEST_F(BiorhythmAlarmTest, TheWindowGoesOnWhileTheMachineAnswers)
{
    openBio();
    clock_->holdAnswer = true;
    answerInput("3-4-2027");
    answer(Yes);
    click("Bio1.Label37");
    ASSERT_TRUE(clock_->systemDatePending());
    // The handler has returned: the window answers the user meanwhile, and asks nothing twice.
    EXPECT_EQ(bio().Text10->foreColor(), 0x000080u);
    const std::size_t shown = boxes().size();
    click("Bio1.Label37");
    EXPECT_EQ(boxes().size(), shown);
    advance(1000);
    act([this] { clock_->answerSystemDate(); });
    EXPECT_FALSE(clock_->systemDatePending());
    EXPECT_EQ(bio().Text10->foreColor(), 0x070000u);
    EXPECT_EQ(caption("Bio1.Label37"), "16/12/2026");
}

TEST_F(BiorhythmAlarmTest, TheBackgroundItemSwitchesDarkThenLight)
{
    openBio();
    ASSERT_TRUE(menu("Bio1.mnuSfondo")->checked());
    ASSERT_FALSE(bio().picture().isEmpty());
    pick("Bio1.mnuSfondo");
    advance(500);
    EXPECT_EQ(bio().backColor(), 0x300000u);
    EXPECT_FALSE(menu("Bio1.mnuSfondo")->checked());
    EXPECT_TRUE(bio().picture().isEmpty());
    EXPECT_TRUE(visible("Bio1.Label149"));
    EXPECT_TRUE(visible("Bio1.Image7"));
    EXPECT_FALSE(visible("Bio1.Image9"));
    EXPECT_EQ(bio().Text10->backColor(), 0x300000u);
    EXPECT_EQ(bio().Line1->borderColor(), 0xFFFFFFu);
    EXPECT_EQ(bio().StripLetter[0]->foreColor(), 0xFFFFFFu) << "the strip refresh repaints the letters white";

    pick("Bio1.mnuSfondo");
    advance(500);
    EXPECT_EQ(bio().backColor(), 0xFFFFFFu);
    EXPECT_TRUE(menu("Bio1.mnuSfondo")->checked());
    EXPECT_TRUE(bio().picture().isEmpty()) << "the picture does not come back";
    EXPECT_FALSE(visible("Bio1.Label149"));
    EXPECT_TRUE(visible("Bio1.Image9"));
    EXPECT_EQ(bio().Text10->foreColor(), 0x700000u);
    EXPECT_EQ(bio().Line1->borderColor(), 0x808080u);
    EXPECT_EQ(bio().StripLetter[0]->foreColor(), 0x80000008u);
}

// Right after a switch the scheme has given the first 36 letters its own
// colour and left the others as they were; the strip refresh comes later. The
// system-date command paints them all by the scheme: white on the dark
// background, the window-text colour on the light one.
TEST_F(BiorhythmAlarmTest, TheSystemDateCommandPaintsTheLettersByTheScheme)
{
    const quint32 white = 0xFFFFFFu, windowText = 0x80000008u;
    const struct {
        bool dark;
        quint32 firstBefore, restBefore, after;
    } schemes[] = {{true, 0x80FFFFu, windowText, white}, {false, windowText, white, windowText}};
    for (const auto& s : schemes) {
        SCOPED_TRACE(s.dark ? "dark" : "light");
        endWorld();
        startWorld();
        openBio();
        if (!s.dark) {
            pick("Bio1.mnuSfondo");
            advance(500);
        }
        pick("Bio1.mnuSfondo");
        // Thursday 17/12/2026 among the first 36 cells, Tuesday 12/01/2027 after them.
        auto cellOf = [&](const char* day, bool first) {
            for (std::size_t k = first ? 0 : 36; k < (first ? 36 : bio().StripDay.size()); ++k)
                if (bio().StripDay[k]->caption() == day)
                    return k;
            ADD_FAILURE() << "no cell for " << day;
            return std::size_t(0);
        };
        const std::size_t thursday = cellOf("17", true), tuesday = cellOf("12", false);
        ASSERT_EQ(bio().StripLetter[thursday]->caption(), "G");
        ASSERT_EQ(bio().StripLetter[tuesday]->caption(), "M");
        ASSERT_EQ(bio().StripLetter[thursday]->foreColor(), s.firstBefore);
        ASSERT_EQ(bio().StripLetter[tuesday]->foreColor(), s.restBefore);

        answerInput("16/12/2026");
        answer(Yes);
        click("Bio1.Label37");
        ASSERT_EQ(clock_->systemDatesSet.size(), 1u);
        EXPECT_EQ(bio().StripLetter[thursday]->foreColor(), s.after);
        EXPECT_EQ(bio().StripLetter[tuesday]->foreColor(), s.after);
    }
}

} // namespace
