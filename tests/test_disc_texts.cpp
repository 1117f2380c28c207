// The disc-texts window: load and reset, the four sources, the silent-player
// notice, the clocks' auto-advance on the CD and the file sources, next and
// previous, the track entry, the check chain after a song start, pause, the
// media-player notice and the way back to the CD after a failed start.
#include "kit.h"
#include "aim.h"
#include "app/openers.h"
#include "disc/disc_texts_content.h"
#include "disc/disc_texts_model.h"
#include "disc/form14.h"
#include "newspaper/news1.h"
#include "tour/mdiform1.h"
#include "encyclopedia/form5.h"
#include "platform/values.h"
#include <QTest>
#include <QTextBoundaryFinder>

using namespace vt;
using namespace vt::test;

namespace {

const QString Notice = "Disco";

// The lines of a box as a reader sees them (the joiners that keep a path whole draw nothing).
QStringList seenLines(const QString& text)
{
    // Each character is removed or replaced one for one, and no line break is touched, so line n
    // here is line n of the raw text. The missing-recording test relies on that when it finds a
    // path in this list and then looks at the raw line with the same index.
    QString t = text;
    t.remove(QChar(0x2060));
    t.replace(QChar(0x00A0), QLatin1Char(' '));
    return t.split(CRLF);
}

// Whether a line offers the box's word wrap no place to break.
bool unbreakable(const QString& line)
{
    // The finder starts at position 0, so the first boundary it returns is the first place where
    // the line could be wrapped. For "a b" that is 2, below the length 3, so the line can break. A
    // path held together gives its full length. A negative result means that there is no further
    // boundary, as with an empty line.
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, line);
    const qsizetype first = lines.toNextBoundary();
    return first < 0 || first >= line.size();
}

// A hand at the keyboard; an access key presses its button as a short
// animation, on the real clock.
class KeysTest : public VitaloraTest {
protected:
    // The key goes to whatever control has the focus, so a window must be in front before the
    // call. The wait runs Qt's event loop for a quarter of a second of real time, so that the
    // press has finished before the test looks at its result.
    void altKey(Qt::Key k)
    {
        pressAtFocus(k, Qt::AltModifier);
        act([] { QTest::qWait(250); });
    }
};

// Every test starts with the window already open. A test that needs other settings at the opening
// has to unload the window, or start a new run, and open it again itself.
class DiscTextsTest : public KeysTest {
protected:
    void SetUp() override
    {
        KeysTest::SetUp();
        // The line break is set before the window opens, because the tests split the window's
        // texts at CRLF.
        S().LineBreak = CRLF;
        act([] { app::OpenDiscTexts(); });
    }
    disc::Form14& w() { return form<disc::Form14>(); }
    // A song page from the menu; the first start without recordings tells so once.
    void song(const char* item, bool notice = false)
    {
        // The answer is queued before the pick, because the box comes up while the song is
        // starting. Pass true only for the first start in a run without recordings, as later
        // starts show no box to take the answer.
        if (notice)
            answer(OK);
        pick(QString("Form14.") + item);
    }
    bool on(const char* t) { return timer(QString("Form14.") + t)->enabled(); }
    bool ticked(const char* m) { return menu(QString("Form14.") + m)->checked(); }
    QString cap(const char* l) { return caption(QString("Form14.") + l); }
    // The right edge of the lyrics box, to be compared with barLeft(): the two are equal when the
    // box ends exactly where the bar begins.
    int lyricsRight() { return ctl("Form14.Text1")->left() + ctl("Form14.Text1")->width(); }
    int barLeft() { return ctl("Form14.Frame6")->left(); }
};

// Label46 holds the name of the source and Label1 the track number, where "0" means that no track
// is chosen. Timer7 is the clock of the CD and Timer15 that of the file sources, so at rest on the
// CD only the first of these two runs.
TEST_F(DiscTextsTest, OpensAtRestOnTheCd)
{
    EXPECT_EQ(caption("Form14"), "Disco (testi)");
    EXPECT_EQ(cap("Label46"), "CD");
    EXPECT_TRUE(ticked("mnuCD"));
    EXPECT_TRUE(ticked("mnuAnimazioni"));
    EXPECT_EQ(cap("Label1"), "0");
    EXPECT_TRUE(on("Timer7"));
    EXPECT_TRUE(on("Timer8"));
    EXPECT_FALSE(on("Timer15"));
    EXPECT_FALSE(visible("Form14.Frame4"));
    EXPECT_TRUE(visible("Form14.Frame1"));
    EXPECT_TRUE(text("Form14.Text1").contains("MUSICA E FILOSOFIA"));
    expectNoBoxes();
}

TEST_F(DiscTextsTest, AnimationsOffOpensOnMidi)
{
    // SetUp has already opened the window with the default settings. It is unloaded first, so that
    // the second opening finds the two changed settings.
    act([] { unloadForm<disc::Form14>(); });
    S().AnimationsOff = "st";
    S().MusicState = "stp";
    act([] { app::OpenDiscTexts(); });
    EXPECT_FALSE(ticked("mnuAnimazioni"));
    EXPECT_EQ(cap("Label37"), "Animazioni Stop");
    EXPECT_TRUE(visible("Form14.Label37"));
    EXPECT_EQ(cap("Label46"), "MIDI");
    EXPECT_TRUE(ticked("mnuMidi"));
    EXPECT_FALSE(ticked("mnuCD"));
    EXPECT_FALSE(on("Timer7"));
    EXPECT_FALSE(on("Timer8"));
    EXPECT_TRUE(ticked("mnuStop"));
}

TEST_F(DiscTextsTest, SourceCycle)
{
    struct Step {
        const char* how; // a menu item, or F11
        const char* source;
        const char* item;
    };
    // The rows form one walk and depend on their order, starting from the CD. F11 goes from CD to
    // MIDI to MP3 and back to CD, leaving out the DVD. Picking the source that is already ticked
    // moves on to another: mnuCD on the CD gives MP3, and mnuDVD picked twice gives first DVD and
    // then MIDI.
    const Step steps[] = {{"F11", "MIDI", "mnuMidi"}, {"F11", "MP3", "MnuMp3"}, {"F11", "CD", "mnuCD"},
                          {"mnuCD", "MP3", "MnuMp3"}, {"MnuMp3", "CD", "mnuCD"}, {"mnuDVD", "DVD", "mnuDVD"},
                          {"mnuDVD", "MIDI", "mnuMidi"}, {"mnuMidi", "MP3", "MnuMp3"}};
    // A song is started first so that Label1 is not "0" already; the first change of source must
    // then really take the track back.
    song("mnuLiberi", true);
    for (const Step& s : steps) {
        if (QString(s.how) == "F11")
            ASSERT_TRUE(shortcut("Form14", "F11"));
        else
            pick(QString("Form14.") + s.how);
        EXPECT_EQ(cap("Label46"), s.source) << s.how;
        EXPECT_EQ(cap("Label1"), "0") << s.how;
        int ticks = 0;
        // The ticks are counted as well as the expected item looked at, since the right item could
        // be ticked while the former one kept its tick.
        for (const char* m : {"mnuCD", "mnuDVD", "mnuMidi", "MnuMp3"})
            ticks += ticked(m);
        EXPECT_EQ(ticks, 1) << s.how;
        EXPECT_TRUE(ticked(s.item)) << s.how;
    }
    EXPECT_EQ(S().MusicState, "MP3");
}

TEST_F(DiscTextsTest, SilentPlayerToldOncePerRun)
{
    song("mnuTes", true);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, Notice);
    EXPECT_EQ(boxes()[0].code, 64);
    EXPECT_TRUE(seenLines(boxes()[0].text).contains("/dati/Disco"));
    EXPECT_EQ(cap("Label1"), "1");
    song("mnuVia");
    // Closing and reopening the window shows that the notice is remembered for the run and not by
    // the window. The third song below would otherwise bring a second box.
    act([] { form<disc::Form14>().CloseSection(); });
    act([] { app::OpenDiscTexts(); });
    song("mnuPerla");
    EXPECT_EQ(boxes().size(), 1u);
    // The player notes each start as source and track, even when there is no recording to play.
    EXPECT_EQ(audio_->started.back(), std::make_pair(QString("CD"), 6));
}

TEST_F(DiscTextsTest, AMissingRecordingNamesTheFileLookedForOnALineOfItsOwn)
{
    // Lengths are keyed by source and track. Having one recording is enough to change the notice:
    // it names the missing track and its file, instead of saying that the recordings are not
    // installed.
    audio_->lengths[{"CD", 1}] = 150; // the first track is there, the ninth is not
    song("MnuSveglia", true);
    ASSERT_EQ(boxes().size(), 1u);
    const QString shown = boxes()[0].text;
    EXPECT_TRUE(shown.startsWith("Manca la registrazione della traccia 9: il lettore prosegue in silenzio"))
        << shown.toStdString();
    EXPECT_FALSE(shown.contains("non sono installate"));
    const QStringList lines = seenLines(shown);
    const QStringList raw = shown.split(CRLF);
    for (const char* path : {"/dati/Disco/CD/09.wav", "/dati/Disco"}) {
        // The path is searched among the cleaned lines, where it must be a whole line, but its
        // wrapping is tested on the raw line, because the joiners that prevent a break are only
        // there.
        const qsizetype at = lines.indexOf(QString(path));
        ASSERT_GE(at, 0) << path << "\n" << shown.toStdString();
        EXPECT_TRUE(unbreakable(raw[at])) << path;
    }
}

TEST_F(DiscTextsTest, RecordedTrackPlaysWithoutNotice)
{
    // The recording lasts 150 seconds and the track 2:39, so the clock has to carry on by itself
    // for the last seconds.
    audio_->lengths[{"CD", 1}] = 150; // shorter than the track
    audio_->lengths[{"CD", 2}] = 206;
    song("mnuBenessere");
    expectNoBoxes();
    advance(30400); // 38 ticks of the CD clock: 30.4 s
    // Label22 shows the minute and Label24 the second, with a comma in front and two digits.
    // Label39 and Label40 show the length of the track in the same way, here 2 and 39.
    EXPECT_EQ(cap("Label22"), "0");
    EXPECT_EQ(cap("Label24"), ",30");
    EXPECT_EQ(cap("Label39"), "2,");
    EXPECT_EQ(cap("Label40"), "39");
    EXPECT_EQ(cap("Label17"), "52");
    EXPECT_EQ(cap("Label44"), "18");
    EXPECT_EQ(cap("Label14"), "0");
    EXPECT_EQ(cap("Label46"), "CD");
    // Past the recording's end the clock goes on until the track's end time.
    const int stops = audio_->stops;
    // The time already spent is taken off, which puts the clock at 157.6 s, or 197 ticks of 800
    // ms. That reads 2 and ",37", still inside track 1. One more tick gives 158.4 s and second 38,
    // which starts track 2.
    advance(157600 - 30400);
    EXPECT_EQ(cap("Label1"), "1");
    EXPECT_EQ(cap("Label24"), ",37");
    advance(800); // 158.4 s: past ",37" of minute 2
    EXPECT_EQ(cap("Label1"), "2");
    EXPECT_EQ(audio_->stops, stops + 1);
    EXPECT_EQ(cap("Label22"), "0");
    EXPECT_EQ(audio_->started.back(), std::make_pair(QString("CD"), 2));
    EXPECT_EQ(cap("Label3").trimmed(), ">");
}

TEST_F(DiscTextsTest, APlayerThatGivesUpRunsOnTheSilentClockWithOneBox)
{
    audio_->lengths[{"CD", 1}] = 150;
    audio_->lengths[{"CD", 2}] = 206;
    audio_->failsToPlay = true; // it takes the recording, then cannot play it
    song("mnuBenessere");
    // The start itself raises no box, because the recording was accepted. The failure is found
    // only when the clock first asks for the position, so the answer is queued after this check.
    expectNoBoxes();
    answer(OK);
    advance(800); // the clock's first reading meets the failure
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "Disco");
    EXPECT_EQ(boxes()[0].code, 64);
    EXPECT_TRUE(boxes()[0].text.startsWith("Le registrazioni del disco non si possono ascoltare su questo computer: "
                                           "il lettore prosegue in silenzio"));
    // The time goes on without the recording, to the track's end and the next song.
    advance(157600 - 800);
    EXPECT_EQ(cap("Label1"), "1");
    EXPECT_EQ(cap("Label24"), ",37");
    advance(800);
    EXPECT_EQ(cap("Label1"), "2");
    EXPECT_EQ(audio_->started.back(), std::make_pair(QString("CD"), 2));
    // Six more ticks run inside track 2, whose recording cannot be played either, to show that the
    // notice does not come back.
    advance(5000);
    EXPECT_EQ(boxes().size(), 1u) << "one box a run";
}

TEST_F(DiscTextsTest, FileClockEndsTrackOneAtThirtySeven)
{
    ASSERT_TRUE(shortcut("Form14", "F11"));
    ASSERT_EQ(cap("Label46"), "MIDI");
    song("mnuBenessere", true);
    EXPECT_TRUE(on("Timer15"));
    EXPECT_FALSE(on("Timer7"));
    // 156.9 s reads as 2 and ",36". The next step reaches 157.7 s, second 37, and the file clock
    // already moves on there, while the CD clock still shows ",37" inside track 1.
    advance(156900);
    EXPECT_EQ(cap("Label1"), "1");
    EXPECT_EQ(cap("Label22"), "2");
    EXPECT_EQ(cap("Label24"), ",36");
    advance(800);
    EXPECT_EQ(cap("Label1"), "2");
    EXPECT_EQ(audio_->started.back(), std::make_pair(QString("MIDI"), 2));
}

TEST_F(DiscTextsTest, CdEndsStoppingFirstButAfterThirteen)
{
    song("mnuSogno", true); // track 13: 3:09 is its last second
    // This count serves both halves of the test. The end of track 13 adds no stop, nor does
    // choosing track 17 from the menu, so the single stop expected later belongs to the end of
    // track 17.
    const int stops = audio_->stops;
    // 237 ticks of 800 ms have passed, 189.6 s, which is 3:09 and still track 13. The next tick is
    // at 190.4 s, 3:10, and moves on.
    advance(189700);
    EXPECT_EQ(cap("Label1"), "13");
    advance(800);
    EXPECT_EQ(cap("Label1"), "14");
    EXPECT_EQ(audio_->stops, stops);
    song("mnuBotte"); // track 17 ends on ",53" of minute 1
    // 141 ticks make 112.8 s, or 1:52. The next one makes 113.6 s, which is 1:53 and ends the
    // track.
    advance(112900);
    EXPECT_EQ(cap("Label1"), "17");
    advance(800);
    EXPECT_EQ(cap("Label1"), "18");
    EXPECT_EQ(audio_->stops, stops + 1);
    // 76 ticks make 60.8 s, shown as 1:00, and the last track still holds. At 61.6 s the minute
    // has passed and the window returns to rest instead of looking for a track 19.
    advance(60900);
    EXPECT_EQ(cap("Label1"), "18");
    advance(800); // track 18 ends past 1:00: the opening page again
    EXPECT_EQ(cap("Label1"), "0");
    EXPECT_EQ(as<Label>("Form14.Label3")->foreColor(), 0u);
    EXPECT_TRUE(text("Form14.Text1").contains("MUSICA E FILOSOFIA"));
    EXPECT_EQ(cap("Label46"), "CD");
}

TEST_F(DiscTextsTest, NextAndPrevious)
{
    // The answer is for the silent-player notice, which comes with the first start just below.
    answer(OK);
    click("Form14.Label5"); // from no track
    EXPECT_EQ(cap("Label1"), "1");
    EXPECT_TRUE(text("Form14.Text1").contains("BALLATA DEL BENESSERE"));
    click("Form14.Label5"); // a CD track plays: the same track again
    EXPECT_EQ(cap("Label1"), "1");
    // Label4 stops and takes the track back to "0", which lets the next click show where stepping
    // back begins when no track is chosen: at the last one, 18.
    click("Form14.Label4");
    EXPECT_EQ(cap("Label1"), "0");
    click("Form14.Label6"); // from no track
    EXPECT_EQ(cap("Label1"), "18");
    pick("Form14.MnuMp3"); // MP3: no track plays for the stepping to keep
    // Each row holds a track, the track that Label5 leads to and the one that Label6 leads to. The
    // rows with 18 and 1 show that stepping stays at the ends of the disc and does not wrap round.
    for (const auto& [from, next, previous] : std::vector<std::tuple<QString, QString, QString>>{
             {"2", "3", "1"}, {"18", "18", "17"}, {"1", "2", "1"}}) {
        act([&] { w().SongPage(from); });
        click("Form14.Label4");
        // The stop has just set Label1 to "0", so the starting track is written back by hand. The
        // same is done before the step back, because the step forward has changed it.
        act([&] { w().Label1->setCaption(from); });
        click("Form14.Label5");
        EXPECT_EQ(cap("Label1"), next) << from.toStdString();
        act([&] { w().Label1->setCaption(from); });
        click("Form14.Label6");
        EXPECT_EQ(cap("Label1"), previous) << from.toStdString();
    }
}

TEST_F(DiscTextsTest, TrackEntry)
{
    click("Form14.Label2");
    EXPECT_TRUE(visible("Form14.Text4"));
    EXPECT_FALSE(visible("Form14.Label2"));
    // The letter is dropped as it is typed, leaving "19", a number just past the last track.
    type("Form14.Text4", "1a9");
    EXPECT_EQ(text("Form14.Text4"), "19");
    answer(OK);
    key("Form14.Text4", 13);
    EXPECT_EQ(lastBox().text, "L'ultima traccia del disco è la 18.");
    EXPECT_EQ(lastBox().title, "Disco");
    // After a refused number the entry stays open with its text, ready to be corrected, and no
    // track is started.
    EXPECT_TRUE(visible("Form14.Text4"));
    EXPECT_EQ(text("Form14.Text4"), "19");
    EXPECT_EQ(cap("Label1"), "0");
    // Setting the text goes round the filter on typed keys, as pasting does, so Enter has to deal
    // with a text that is no number. It gives the same message as a number too high.
    act([&] { w().Text4->setText("tre"); }); // pasted
    answer(OK);
    key("Form14.Text4", 13);
    EXPECT_EQ(lastBox().text, "L'ultima traccia del disco è la 18.");
    // An empty entry is a way out: Enter puts the label back without a box and without starting
    // anything.
    act([&] { w().Text4->setText(""); });
    key("Form14.Text4", 13);
    EXPECT_FALSE(visible("Form14.Text4"));
    EXPECT_TRUE(visible("Form14.Label2"));
    click("Form14.Label2");
    // The leading zero does no harm: "07" opens track 7.
    type("Form14.Text4", "07");
    answer(OK); // the first start tells that the player runs silently
    key("Form14.Text4", 13);
    EXPECT_EQ(cap("Label1"), "7");
    EXPECT_TRUE(text("Form14.Text1").contains("CAMBIAMO LE NOSTRE MENTI"));
    EXPECT_EQ(screen_->mousePointer(), 0);
    EXPECT_FALSE(visible("Form14.Text4"));
}

TEST_F(DiscTextsTest, CheckChainAfterASongStart)
{
    // The chain has three timers, and each switches itself off once it has acted: Timer16 after a
    // second starts Timer14, which after two more seconds starts Timer4, which ends the chain
    // within 800 ms. The only box must be the silent-player notice from the start.
    song("mnuVita", true);
    EXPECT_TRUE(on("Timer16"));
    advance(1000);
    EXPECT_FALSE(on("Timer16"));
    EXPECT_TRUE(on("Timer14"));
    EXPECT_EQ(cap("Label46"), "CD"); // the work's disc: no fall-back
    advance(2000);
    EXPECT_FALSE(on("Timer14"));
    EXPECT_TRUE(on("Timer4"));
    advance(800);
    EXPECT_FALSE(on("Timer4"));
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(visible("Form14.Label44"));
    EXPECT_FALSE(visible("Form14.Label37"));
}

TEST_F(DiscTextsTest, PauseIsAMarkOnly)
{
    // With no track chosen, the pause button leaves its mark empty.
    click("Form14.Label7");
    EXPECT_EQ(cap("Label7").trimmed(), "");
    song("mnuPerla", true);
    click("Form14.Label7");
    EXPECT_EQ(cap("Label7"), "II");
    // Seven ticks of 800 ms make 5.6 s, and the clock shows ",05" although the pause mark is on.
    // Timer23 runs as long as the mark is set, and the stop clears both.
    advance(5600);
    EXPECT_EQ(cap("Label24"), ",05");
    EXPECT_TRUE(on("Timer23"));
    click("Form14.Label4");
    EXPECT_EQ(cap("Label7"), "  ");
    EXPECT_FALSE(on("Timer23"));
}

TEST_F(DiscTextsTest, MediaPlayerNotice)
{
    shortcut("Form14", "F12");
    EXPECT_TRUE(visible("Form14.Frame3"));
    EXPECT_EQ(cap("Label9"), "Lettore Multimediale");
    EXPECT_TRUE(cap("Label8").endsWith(CRLF + CRLF + "Vuoi lanciare il lettore mutimediale ?"));
    // The five lines are two of text, the N.B. line, an empty one and the question.
    EXPECT_EQ(cap("Label8").split(CRLF).size(), 5);
    EXPECT_TRUE(cap("Label8").split(CRLF)[2].startsWith("N.B."));
    EXPECT_TRUE(visible("Form14.Command1"));
    answer(OK);
    click("Form14.Command1");
    EXPECT_EQ(lastBox().title, "Errore");
    EXPECT_EQ(lastBox().code, 16);
    EXPECT_EQ(S().MusicState, "stp");
    EXPECT_TRUE(ticked("mnuStop"));
    EXPECT_FALSE(visible("Form14.Frame3"));
}

TEST_F(DiscTextsTest, FailedStartGoesBackToTheCd)
{
    // With no player to open, the first start only steps the track number and shows the error
    // label. The check a second later then puts the source back on the CD, and only the second
    // start opens the song's page.
    audio_->player = false;
    click("Form14.Label5");
    EXPECT_EQ(cap("Label37"), "Errore");
    EXPECT_TRUE(visible("Form14.Label37"));
    EXPECT_EQ(cap("Label1"), "1"); // stepped, but no page opened
    advance(1000);
    EXPECT_EQ(cap("Label46"), "CD");
    EXPECT_TRUE(ticked("mnuCD"));
    EXPECT_FALSE(ticked("MnuMp3"));
    // The second failure goes on as if the player had opened.
    answer(OK);
    click("Form14.Label5");
    EXPECT_EQ(cap("Label1"), "1");
    EXPECT_TRUE(text("Form14.Text1").contains("BALLATA"));
}

TEST_F(DiscTextsTest, LyricsBoxKeys)
{
    song("mnuTruffa", true);
    click("Form14.Text1");
    // Enter in the lyrics takes the track back to "0" and shows a waiting text at once. The play
    // comes half a second later and begins at track 1, whatever song was showing.
    key("Form14.Text1", 13);
    EXPECT_EQ(cap("Label1"), "0");
    EXPECT_TRUE(text("Form14.Text1").contains("Per favore attendere.."));
    advance(500); // the delayed play starts track 1
    EXPECT_EQ(cap("Label1"), "1");
}

TEST_F(DiscTextsTest, SongPageWritesTheLayoutAndStartsItsCueTimer)
{
    song("mnuBenessere", true);
    const QStringList lines = text("Form14.Text1").split(CRLF);
    EXPECT_EQ(lines.size(), 81);
    EXPECT_EQ(lines[1], QString(14, ' '));
    // Each song has a cue timer of its own: Timer18 belongs to song 1 and Timer21 to song 4.
    // Opening another song's page must switch the former one off, or two timers would move the
    // stars together.
    EXPECT_TRUE(on("Timer18"));
    EXPECT_EQ(lyricsRight(), barLeft()); // the box ends where the bar begins
    EXPECT_EQ(S().SongPage, "");
    song("mnuLiberi"); // track 4 also writes its second copy
    EXPECT_FALSE(on("Timer18"));
    EXPECT_TRUE(on("Timer21"));
    EXPECT_TRUE(text("Form14.Text3").startsWith(QString(64, ' ') + "\"SEMPRE LIBERI\""));
    EXPECT_EQ(text("Form14.Text2").split(CRLF).size(), 12);
}

TEST_F(DiscTextsTest, Mp3LeavesTheCueTimerAndTheWidth)
{
    song("mnuVita", true);
    ASSERT_TRUE(on("Timer20"));
    // The source is written straight into Label46, because choosing it from the menu would also
    // take the track back to "0". The page reads the source from this label, and on MP3 it leaves
    // the cue timers alone, so song 3's timer goes on under song 5's text.
    act([&] { w().Label46->setCaption("MP3"); }); // a page on the MP3 source while a cue timer runs
    act([&] { w().SongPage(5); });
    EXPECT_TRUE(on("Timer20"));
    EXPECT_FALSE(on("Timer22"));
    EXPECT_EQ(lyricsRight(), barLeft()); // the box ends where the bar begins
    EXPECT_EQ(text("Form14.Text1").split(CRLF).size(), 105);
}

TEST_F(DiscTextsTest, TrackTwoStartsItsCueOnlyWithMusicClear)
{
    // Choosing the DVD fills MusicState, and track 2 starts its cue timer only when that is empty.
    // Its lyrics box also keeps the full width of 8740. Song 5 follows to show that this condition
    // is not shared by the other tracks.
    pick("Form14.mnuDVD");
    ASSERT_EQ(S().MusicState, "DVD");
    song("mnuVia", true);
    EXPECT_FALSE(on("Timer19"));
    EXPECT_EQ(as<TextBox>("Form14.Text1")->width(), 8740);
    song("mnuTruffa");
    EXPECT_TRUE(on("Timer22"));
}

TEST_F(DiscTextsTest, SuppliedLyricsAndBrokenOnes)
{
    // SetUp has already opened the window once, so a new world is needed for the file to be read.
    // The state is new too, which is why the line break is set again, and the setting must be in
    // place before the window opens.
    endWorld(); // the file is read at the first opening in a run
    startWorld();
    S().LineBreak = CRLF;
    files_->addProgramFile("testi.json", "{\"tracks\": {}}");
    settings_->values["disc/lyrics"] = files_->currentFolder() + "/testi.json";
    answer(OK);
    act([] { app::OpenDiscTexts(); });
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(lastBox().title, "Disco");
    EXPECT_EQ(lastBox().code, 48);
    EXPECT_TRUE(lastBox().text.contains("testi.json"));
    EXPECT_TRUE(lastBox().text.contains("manca la canzone 1"));
    // Without the words every lyric line is its indent alone.
    song("mnuBenessere", true);
    EXPECT_EQ(text("Form14.Text1").split(CRLF)[2], QString(22, ' '));
    act([] { unloadForm<disc::Form14>(); });
    act([] { app::OpenDiscTexts(); });
    // The two boxes are the one about the broken file and the silent-player notice. A third would
    // mean that the file had been read again at the reopening.
    EXPECT_EQ(boxes().size(), 2u); // read once in a run
}

TEST_F(DiscTextsTest, HelpPages)
{
    shortcut("Form14", "F4");
    EXPECT_EQ(cap("Label9"), "Virtù delle canzoni");
    EXPECT_TRUE(visible("Form14.Command4"));
    // Image18 is placed anew for each page: 4000 here and 3720 on the page that F3 opens.
    EXPECT_EQ(as<Image>("Form14.Image18")->left(), 4000);
    EXPECT_EQ(as<Image>("Form14.Image18")->tooltip(), "Vedi anche n°1444 -> L'armonia pitagorica");
    EXPECT_EQ(cap("Label8").split(CRLF).size(), 4);
    shortcut("Form14", "F3");
    EXPECT_EQ(cap("Label9"), "Canzoni");
    EXPECT_FALSE(visible("Form14.Command4"));
    EXPECT_EQ(as<Image>("Form14.Image18")->left(), 3720);
    const QString once = cap("Label8");
    // Opening the same page twice must give the same text, which shows that the text is replaced
    // and not added to what was there.
    shortcut("Form14", "F3");
    EXPECT_EQ(cap("Label8"), once);
    // The media-player step is opened first so that its two buttons are in sight; the help page
    // that follows has to hide them.
    shortcut("Form14", "F12");
    shortcut("Form14", "F9");
    EXPECT_FALSE(visible("Form14.Command1"));
    EXPECT_FALSE(visible("Form14.Command2"));
    EXPECT_EQ(cap("Label9"), "Interpretazione");
    const struct {
        const char *key, *title, *button;
    } pages[] = {{"F5", "Musicisti celebri", ""}, {"F6", "Composizione", "Command5"},
                 {"F7", "Parte letteraria", "Command3"}, {"F8", "Canto", ""}};
    for (const auto& p : pages) {
        shortcut("Form14", p.key);
        EXPECT_EQ(cap("Label9"), QString::fromUtf8(p.title)) << p.key;
        // An empty button name means that nothing is checked about buttons on that page.
        if (*p.button)
            EXPECT_TRUE(visible(QString("Form14.") + p.button)) << p.key;
    }
}

// Each help page's arrow opens the contents window at its topic, by a click or
// by the keys, and closes the tour.
TEST_F(DiscTextsTest, FurtherReadingOpensItsTopicAndClosesTheTour)
{
    const struct {
        const char *key, *button, *title;
        Qt::Key press; // 0: a click
    } pages[] = {{"F7", "Command3", "Metrica", Qt::Key(0)},
                 {"F4", "Command4", "Musica e Canzoni", Qt::Key_Space},
                 {"F6", "Command5", "Struttura delle canzoni", Qt::Key_Return}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.key);
        // The tour is loaded and the contents window unloaded on every round, so that both
        // results, one opened and the other closed, come from this page's arrow. Form14 is then
        // brought to the front again to receive the shortcut.
        act([] { form<tour::MDIForm1>(); });
        act([] { unloadForm<encyclopedia::Form5>(); });
        activate("Form14");
        ASSERT_TRUE(shortcut("Form14", p.key));
        const QString button = QString("Form14.") + p.button;
        if (p.press) {
            ASSERT_TRUE(tabTo(button));
            pressAtFocus(p.press);
        } else {
            click(button);
        }
        ASSERT_TRUE(loaded("Form5"));
        EXPECT_TRUE(win("Form5").visible());
        EXPECT_EQ(caption("Form5.Label7"), QString::fromUtf8(p.title));
        EXPECT_TRUE(visible("Form5.Frame9"));
        EXPECT_FALSE(loaded("MDIForm1"));
    }
    expectNoBoxes();
}

// The media player's step shows "&Avvia" and "&Chiudi", both in sight: a hand,
// Tab and the access key reach "&Chiudi", which closes the frame.
TEST_F(DiscTextsTest, MediaPlayerShowsStartAndClose)
{
    shortcut("Form14", "F12");
    // The start button takes the focus when the step opens, and no control out of sight may remain
    // a stop for Tab.
    EXPECT_EQ(focused(), "Form14.Command1");
    EXPECT_EQ(hiddenTabStops(), QStringList());
    EXPECT_TRUE(tabTo("Form14.Command2"));
    click("Form14.Command2");
    EXPECT_FALSE(visible("Form14.Frame3"));

    shortcut("Form14", "F12");
    altKey(Qt::Key_C);
    EXPECT_FALSE(visible("Form14.Frame3"));
    // A help page shows "&OK" alone: the hidden "&Chiudi" takes no access key.
    shortcut("Form14", "F3");
    altKey(Qt::Key_C);
    EXPECT_TRUE(visible("Form14.Frame3"));
    click("Form14.Command7");
    EXPECT_FALSE(visible("Form14.Frame3"));
    expectNoBoxes();
}

namespace {
// The names of the pressed buttons in order. It lies outside the window because the click handlers
// write to it and the test reads it, so the test clears it before use.
std::vector<std::string> pressed;
// Two buttons at one place, the first made lying over the other.
class Covered : public Form {
public:
    Covered() : Form(QStringLiteral("Covered")) {}
    CommandButton *Command1 = nullptr, *Command2 = nullptr;

protected:
    void build() override
    {
        FormDesign d;
        d.caption = QStringLiteral("Coperto");
        d.width = 6000, d.height = 3000;
        setDesign(d);
        Command1 = make<CommandButton>("Command1", 600, 600, 1500, 450);
        Command1->setCaption("&Sopra");
        Command2 = make<CommandButton>("Command2", 600, 600, 1500, 450);
        Command2->setCaption("&Giù");
        // A third button standing apart, which the test can click to put the focus in the window
        // without touching the two that overlap.
        make<CommandButton>("Command3", 3000, 600, 1500, 450)->setCaption("Altro");
        for (CommandButton* b : {Command1, Command2})
            b->onClick = [b] { pressed.push_back(b->name().toStdString()); };
    }
};
} // namespace

// An access key reaches only a button the user sees: not one under another, nor a hidden one.
TEST_F(KeysTest, AccessKeysReachOnlyButtonsInSight)
{
    // The name is registered before the window is shown, so that "Covered.Command3" can be looked
    // up, and it is taken out again at the end so that it does not reach other tests.
    Forms::registerName<Covered>(QStringLiteral("Covered"));
    pressed.clear();
    Covered& f = showForm<Covered>();
    click("Covered.Command3");
    // Command2 is visible but lies wholly under Command1, so its key must do nothing, while the
    // key of Command1 works. Once Command1 is hidden the two change roles.
    altKey(Qt::Key_G);
    EXPECT_EQ(pressed, std::vector<std::string>());
    altKey(Qt::Key_S);
    EXPECT_EQ(pressed, std::vector<std::string>{"Command1"});
    act([&] { f.Command1->setVisible(false); });
    altKey(Qt::Key_S);
    altKey(Qt::Key_G);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Command1", "Command2"}));
    act([] { unloadForm<Covered>(); });
    Forms::unregisterName(QStringLiteral("Covered"));
}

TEST_F(DiscTextsTest, HelpPanelShowsItsTextOverTheHiddenLyrics)
{
    shortcut("Form14", "F7");
    ASSERT_TRUE(visible("Form14.Frame3"));
    for (const char* box : {"Text1", "Text2", "Text3"})
        EXPECT_FALSE(visible(QString("Form14.") + box)) << box;
    // The title and the text lie over the panel's background, where a hand would point.
    Form& f = win("Form14");
    for (const char* l : {"Label9", "Label8"}) {
        auto* label = as<Label>(QString("Form14.") + l);
        // The point is the middle of the first character, carried into the window's coordinates.
        // If the panel lay over the label, the widget found there would be the panel and the names
        // would differ.
        const QPoint p = label->mapTo(f.client(), label->rangeOf(0, 1)->center().toPoint());
        EXPECT_EQ(nameOf(f, widgetAt(f, p)), QString("Form14.") + l);
    }
    click("Form14.Command7");
    EXPECT_FALSE(visible("Form14.Frame3"));
    for (const char* box : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(visible(QString("Form14.") + box)) << box;
}

TEST_F(DiscTextsTest, PlayingLyricsEndAtTheBarClearOfTheTimePanel)
{
    song("mnuBenessere", true);
    ASSERT_TRUE(visible("Form14.Image3"));
    EXPECT_EQ(lyricsRight(), barLeft());
    EXPECT_LT(lyricsRight(), ctl("Form14.Picture1")->left());
    // Stopping gives the box back its full width of 8740, the one it has when no bar stands beside
    // it.
    act([&] { w().stop(); });
    EXPECT_EQ(ctl("Form14.Text1")->width(), 8740);
}

// The pictures of the time panel keep a pixel clear of one another and of every caption
// shown there, at rest, while a track plays on the CD and on the MIDI layout.
TEST_F(DiscTextsTest, TimePanelPicturesStandClearOfEachOtherAndOfTheCaptions)
{
    auto* panel = as<PictureBox>("Form14.Picture1");
    auto look = [&](const char* view) {
        std::vector<std::pair<QString, QRect>> pictures;
        for (const char* n : {"Image9", "Image6", "Image12"}) {
            Control* p = ctl(QString("Form14.") + n);
            // Each picture is grown by a pixel on every side, so that merely touching counts as an
            // overlap: a picture whose last column is 9 and words that begin at column 10 would
            // intersect.
            if (p->isVisible())
                pictures.emplace_back(n, p->geometry().adjusted(-1, -1, 1, 1));
        }
        // Without this count a hidden picture would make the checks below pass with nothing to
        // compare. A failed assertion here leaves only the lambda, so the test goes on to the next
        // view.
        ASSERT_EQ(pictures.size(), 3u) << view;
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_FALSE(pictures[i].second.intersects(pictures[j].second))
                    << view << ": " << pictures[i].first.toStdString() << " on " << pictures[j].first.toStdString();
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            auto* l = dynamic_cast<Label*>(w);
            if (!l || !l->isVisible() || l->drawnText().trimmed().isEmpty())
                continue;
            // The place of the drawn words is used and not the whole label, whose empty part may
            // lie under a picture without harm. The rectangle is rounded outwards to whole pixels
            // and moved into the panel's coordinates, where the pictures are measured.
            const auto words = l->rangeOf(0, int(l->drawnText().size()));
            ASSERT_TRUE(words) << view << ": " << l->drawnText().toStdString();
            const QRect ink = words->toAlignedRect().translated(l->mapTo(panel, QPoint()));
            for (const auto& [name, place] : pictures)
                EXPECT_FALSE(place.intersects(ink)) << view << ": " << name.toStdString() << " on the words \""
                                                    << l->drawnText().toStdString() << '"';
        }
    };
    look("at rest");
    song("mnuBenessere", true);
    look("playing on the CD");
    pick("Form14.mnuMidi");
    // The song is started again because the change of source has taken the track back to "0".
    song("mnuBenessere");
    look("playing on the MIDI layout");
}

TEST_F(DiscTextsTest, ArticleLink)
{
    shortcut("Form14", "F9");
    // Yes opens the article inside the program and stores its number; No goes to the web site
    // named in the settings, with the number of the article in the address.
    answer(Yes);
    click("Form14.Image18");
    EXPECT_EQ(lastBox().code, 36);
    EXPECT_EQ(S().ArticleNumber, 1212);
    EXPECT_TRUE(loaded("News1"));
    EXPECT_TRUE(loaded("Form14"));
    // The article window is unloaded so that the later check can show that the answer No did not
    // open it. The stored number must also remain that of the first article.
    act([] { unloadForm<newspaper::News1>(); });
    settings_->values["web/site"] = "https://www.example.org";
    shortcut("Form14", "F6");
    answer(No);
    click("Form14.Image18");
    ASSERT_EQ(browser_->navigated.size(), 1u);
    EXPECT_EQ(browser_->navigated[0].first, "https://www.example.org/public/Numero.asp?Numero=1006");
    EXPECT_EQ(S().ArticleNumber, 1212);
    EXPECT_FALSE(loaded("News1"));
    browser_->fails = true;
    // Two answers are queued in the order of the boxes: No to the question, then OK to the message
    // that the browser could not be opened.
    answer(No);
    answer(OK);
    click("Form14.Image18");
    EXPECT_EQ(lastBox().title, "Collegamento");
}

TEST_F(DiscTextsTest, NextHelpTopic)
{
    shortcut("Form14", "F5");
    // A value beyond the topics starts again at the first. From 1 the counter rises with each
    // click, and the title is still "Canzoni" at 2; only the click at 3 brings the next topic.
    S().HelpCycle = 9;
    click("Form14.Image25");
    EXPECT_EQ(cap("Label9"), "Canzoni");
    S().HelpCycle = 1;
    click("Form14.Image25");
    EXPECT_EQ(cap("Label9"), "Canzoni");
    EXPECT_EQ(S().HelpCycle, 2);
    click("Form14.Image25");
    EXPECT_EQ(S().HelpCycle, 3);
    EXPECT_EQ(cap("Label9"), "Canzoni");
    click("Form14.Image25");
    EXPECT_EQ(cap("Label9"), "Virtù delle canzoni");
}

TEST_F(DiscTextsTest, VerseSearchIsExact)
{
    act([&] { w().Text1->setText("Primo verso" + CRLF + "con Amore e pace"); });
    // The search tells capitals from small letters, so "amore" does not find "Amore". The text
    // typed into the prompt and the answer to the message are queued separately.
    answerInput("amore");
    answer(OK);
    dblClick("Form14.Image5");
    EXPECT_EQ(lastBox().text, "Parola non trovata.");
    EXPECT_EQ(lastBox().code, 48);
    answerInput("Amore");
    dblClick("Form14.Image5");
    // The first line has 11 characters, its line break counts as 2 and "con " as 4, so the word
    // begins at 17.
    EXPECT_EQ(as<TextBox>("Form14.Text1")->selStart(), 17);
    EXPECT_EQ(as<TextBox>("Form14.Text1")->selLength(), 5);
    EXPECT_EQ(boxes()[boxes().size() - 1].title, "Ricerca un verso");
}

TEST_F(DiscTextsTest, LeavingTheWindow)
{
    pick("Form14.mnuChiudi");
    EXPECT_FALSE(loaded("Form14"));
    EXPECT_TRUE(loaded("Form15"));
    // The window is opened again after each item that closes it. The contents item leaves it open,
    // so the next pick needs no reopening.
    act([] { app::OpenDiscTexts(); });
    pick("Form14.mnuContenuti");
    EXPECT_TRUE(loaded("Form5"));
    EXPECT_TRUE(loaded("Form14"));
    pick("Form14.mnuCorpo");
    EXPECT_FALSE(loaded("Form14"));
    EXPECT_TRUE(loaded("Form4"));
    act([] { app::OpenDiscTexts(); });
    pick("Form14.mnuEsci");
    EXPECT_TRUE(ended());
}

// The cue timer of a song, with the time panel written by the test tick by tick.
class LyricCueTest : public DiscTextsTest {
protected:
    void start(const char* item)
    {
        // The silent-player notice comes once in a run, so an answer is queued only if no box has
        // been shown yet. This lets a test start several songs.
        song(item, boxes().empty());
        // Both clocks would overwrite the minute and the second that the test writes, and the
        // check after a start could change the window's state, so all three are switched off. Only
        // the cue timer is left to act.
        for (const char* clock : {"Timer7", "Timer15", "Timer16"})
            act([&] { timer(QString("Form14.") + clock)->setEnabled(false); });
    }
    void at(int second)
    {
        // The time is written as the clocks write it: second 61 becomes minute "1" and second 1
        // with its comma. Moving on by 300 ms then gives the cue timer one tick to read it.
        act([&] {
            w().Label22->setCaption(QString::number(second / 60));
            w().Label24->setCaption(disc::secondsText(second));
        });
        advance(300);
    }
    // Every second stays on the panel for three ticks, about as long as it would in play, so the
    // right star, which follows a tick behind, can catch up.
    void steady(int from, int to)
    {
        for (int s = from; s <= to; ++s)
            for (int i = 0; i < 3; ++i)
                at(s);
    }
    int top() { return as<Frame>("Form14.Frame4")->top(); }
    quint32 colour() { return as<Label>("Form14.Label50")->foreColor(); }
};

TEST_F(LyricCueTest, SteadyRunsEndBesideTheLastLine)
{
    // For each song: the last second fed, the place where the star must end, and the last cue
    // step, left empty where it is not checked. Song 1 ends at 3105, which is nine lines of 285
    // below the starting place at 540.
    const struct {
        const char* item;
        int end;
        int top;
        const char* step;
    } rows[] = {{"mnuBenessere", 159, 3105, "55"}, {"MnuSveglia", 200, 6525, "47"}, {"MnuDov", 129, 1710, ""},
                {"mnuAnni", 172, 4535, ""},       {"MnuCome", 202, 3390, "35"},   {"mnuSogno", 191, 7095, "44"},
                {"mnuLascia", 200, 7380, ""},     {"mnuStella", 115, 3395, "37"}, {"mnuCanto", 152, 5100, ""},
                {"mnuBotte", 115, 7095, ""},      {"mnuBallo", 60, 2250, ""}};
    for (const auto& r : rows) {
        start(r.item);
        steady(0, r.end);
        EXPECT_EQ(top(), r.top) << r.item;
        if (*r.step)
            EXPECT_EQ(S().CueStep, r.step) << r.item;
        // Colours keep red in the lowest byte, so 0xFF is red and 0x8000 is green.
        EXPECT_EQ(colour(), 0xFFu) << r.item;
        EXPECT_TRUE(visible("Form14.Frame4"));
    }
}

TEST_F(LyricCueTest, SecondTimingOfTrackOne)
{
    start("mnuBenessere");
    act([&] {
        // Timer39 walks through the same song by another timing. The usual timer is switched off
        // so that only one moves the star, and the star is hidden because the usual timer would
        // show it again.
        timer("Form14.Timer18")->setEnabled(false);
        timer("Form14.Timer39")->setEnabled(true);
        w().Frame4->setVisible(false);
    });
    steady(0, 3);
    EXPECT_FALSE(visible("Form14.Frame4")); // this walk leaves the frames as they are
    steady(4, 159);
    EXPECT_EQ(top(), 3105);
    start("mnuCanto"); // song 16 keeps the right star at 6800
    steady(0, 5);
    EXPECT_EQ(as<Frame>("Form14.Frame5")->left(), 6800);
}

TEST_F(LyricCueTest, ParkedUntilTheClockWrites)
{
    start("mnuBenessere");
    act([&] {
        // A second without its comma is what stands there before a clock has written. The cue
        // timer does nothing with it, even over ten ticks, and begins only with a text such as
        // ",00".
        w().Label22->setCaption("0");
        w().Label24->setCaption("0");
    });
    advance(3000);
    EXPECT_EQ(top(), 540);
    EXPECT_EQ(colour(), 0xFFu);
    EXPECT_EQ(S().CueStep, "");
    at(0); // ",00": nothing yet
    EXPECT_EQ(S().CueStep, "");
    at(9); // a jump: start, green and one line in one tick
    EXPECT_EQ(S().CueStep, "3");
    EXPECT_EQ(colour(), 0x8000u);
    EXPECT_EQ(top(), 540 + 285);
    advance(300); // the right star follows
    EXPECT_EQ(as<Label>("Form14.Label51")->foreColor(), 0x8000u);
    EXPECT_EQ(as<Frame>("Form14.Frame5")->top(), top());
}

TEST_F(LyricCueTest, AJumpRunsEveryPassedCueInOneTick)
{
    start("mnuAnni");
    steady(0, 20);
    // The step is kept as text and turned into a number here, since the test needs the difference:
    // 16 cues lie between seconds 20 and 45, and one tick must run them all.
    const int before = S().CueStep.toText().toInt();
    at(45);
    EXPECT_EQ(S().CueStep.toText().toInt() - before, 16);
    EXPECT_EQ(top(), 5955);
}

TEST_F(LyricCueTest, ThreeDigitThresholdsAndFrozenStar)
{
    start("mnuBenessere");
    steady(0, 10);
    // The time is compared as minute and second in one decimal number: 0,10 is below the threshold
    // 0,105 and 0,11 is above it, so the cue acts at second 11.
    EXPECT_EQ(S().CueStep, "3"); // 0,105 waits for ",11"
    at(11);
    EXPECT_EQ(S().CueStep, "4");
    at(61); // the minute moved on before the cues of minute 0 acted: the star stays
    steady(62, 150);
    EXPECT_EQ(S().CueStep, "4");
}

TEST_F(LyricCueTest, PageTurnsNeedThePageBefore)
{
    start("mnuBenessere");
    // The first page turn needs SongPage to be empty. With "2" there already, the turn is skipped
    // and the focus does not move to the lyrics either.
    S().SongPage = "2"; // as if the page had turned already
    steady(0, 70);
    EXPECT_EQ(S().SongPage, "2");
    EXPECT_NE(focused(), "Form14.Text1");
    // Starting the song empties SongPage again, so the same walk now turns the page.
    start("mnuBenessere");
    steady(0, 70);
    EXPECT_EQ(S().SongPage, "1");
    EXPECT_EQ(focused(), "Form14.Text1");
    start("mnuVita"); // track 3: the guard is its own, the red in any case
    S().SongPage = "1";
    steady(0, 81);
    EXPECT_EQ(S().SongPage, "1");
    EXPECT_EQ(colour(), 0xFFu);
}

TEST_F(LyricCueTest, APageTurnShowsTheNextPage)
{
    start("mnuBenessere");
    EXPECT_EQ(as<TextBox>("Form14.Text1")->firstShownLine(), 0);
    steady(0, 66);
    EXPECT_EQ(S().SongPage, "1");
    EXPECT_EQ(as<TextBox>("Form14.Text1")->firstShownLine(), 26);
    steady(67, 127);
    EXPECT_EQ(S().SongPage, "2");
    EXPECT_EQ(as<TextBox>("Form14.Text1")->firstShownLine(), 52);
}

TEST_F(LyricCueTest, AnotherTracksTimerOnlyShowsTheStars)
{
    start("mnuVia");
    // The timer of track 2 keeps running while the panel names track 6. It may place and show the
    // stars but must run no cue, so the step stays empty.
    act([&] { w().Label1->setCaption("6"); });
    steady(0, 20);
    EXPECT_EQ(S().CueStep, "");
    EXPECT_EQ(as<Frame>("Form14.Frame5")->left(), 7800);
    EXPECT_TRUE(visible("Form14.Frame4"));
}

TEST_F(DiscTextsTest, OpeningPageAfterASong)
{
    song("mnuBenessere", true);
    pick("Form14.mnuNuovo");
    EXPECT_EQ(text("Form14.Text1"), CRLF + QString(48, ' ') + "MUSICA E FILOSOFIA" + CRLF);
    EXPECT_EQ(as<TextBox>("Form14.Text1")->left(), 1760);
    EXPECT_EQ(cap("Label1"), "0");
    EXPECT_EQ(cap("Label46"), "CD");
}

} // namespace

TEST(DiscHelpPages, EachRunsToTheLengthOfTheWorkAndSaysWhereTheMusicComesFrom)
{
    // The characters each page has in the work, within a tenth.
    const std::map<QString, int> length = {
        {"Canzoni", 1035},  {"Virtù delle canzoni", 1138}, {"Musicisti celebri", 1022}, {"Composizione", 1016},
        {"Parte letteraria", 1019}, {"Canto", 1021},       {"Interpretazione", 1081},
    };
    const auto& help = content::discTexts().help;
    // Equal sizes, together with the lookup by title below, which throws on an unknown title, keep
    // the pages and this table in step.
    ASSERT_EQ(help.size(), length.size());
    for (const content::DiscHelpPage& p : help) {
        // Paragraphs are joined with a two-character line break, which counts towards the length.
        // The limits are whole numbers rounded down: for 1035 characters they are 931 and 1138.
        const int n = int(p.paragraphs.join("\r\n").size());
        EXPECT_GE(n, length.at(p.title) * 9 / 10) << qPrintable(p.title);
        EXPECT_LE(n, length.at(p.title) * 11 / 10) << qPrintable(p.title);
    }
    // The player plays the work's recordings from its music folder, never the drive.
    const QString songs = help.front().paragraphs.join(" ");
    EXPECT_FALSE(songs.contains("è nel lettore"));
    EXPECT_TRUE(songs.contains("sottocartelle CD, DVD, MIDI e MP3"));
}
