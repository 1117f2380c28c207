// The time panel's clocks: the CD clock and the file clock with their
// end-of-track tables, the source check one second after a song start, the
// audio warning, the time-panel set-up of a song start, and the play light.
#include "disc/form14.h"
#include "disc/disc_texts_model.h"
#include "form14_parts.h"
#include "platform/trap.h"
#include "platform/values.h"
#include <cmath>

namespace vt::disc {

using app::state;
using app::SharedState;
using namespace form14;

// Keeps the time of the song being played and acts when it ends. startAudio notes the start; after
// that one of two clock ticks, cdClockTick or fileClockTick, calls readPosition to write the
// minutes and seconds into Label22 and Label24. Those captions are shared state: the end-of-track
// tables and the cue timers work from them, so the position must be written before anything is
// compared with it. Timer16 runs sourceCheckTick, which starts the timers that lead to
// audioWarningTick. When the player reports no position, the time passed since trackStart_ stands
// in for it.
void Form14::startAudio(int track)
{
    // A false result does not stop the song start: the clock is set all the same, and the notice
    // comes last.
    const bool recorded = audio().start(source(), track);
    // Needed even when a recording plays, because readPosition leaves the position empty without
    // it.
    trackStart_ = clock().now();
    // The new song's position at once, so that the last song's never meets its cues.
    Label22->setCaption(QStringLiteral("0"));
    Label24->setCaption(QStringLiteral(",00"));
    // Any caption but these three, an empty one included, gets the disc rows.
    if (source() != QLatin1String("DVD") && source() != QLatin1String("MP3") && source() != QLatin1String("MIDI"))
        writeDiscRows();
    if (!recorded)
        tellSilence(track);
}

namespace {

// A path the box may not break: no blank or slash in it is a place to wrap.
QString unbroken(const QString& path)
{
    // The result is for display only: with the inserted characters it no longer equals the path on
    // disk.
    QString out;
    for (const QChar c : path) {
        if (c == QLatin1Char(' ')) {
            // A no-break space looks like a blank but gives no place to wrap.
            out += QChar(0x00A0);
            continue;
        }
        out += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('-'))
            out += QChar(0x2060); // word joiner
    }
    return out;
}

} // namespace

// Tells the user, at most once for each window object, that the song runs without sound. The text
// depends on the cause: a player that cannot work gets a general message, a missing recording gets
// the file name to supply.
void Form14::tellSilence(int track)
{
    if (silentNoticeShown_)
        return;
    // Set before a box opens, so that a clock tick arriving while it is open finds the flag and
    // returns.
    silentNoticeShown_ = true;
    const QString goesOn = QStringLiteral("il lettore prosegue in silenzio, con i tempi, il passaggio da una canzone "
                                          "all'altra e la stella che segue i versi.");
    if (!audio().available() || audio().failed()) {
        msgBox(QStringLiteral("Le registrazioni del disco non si possono ascoltare su questo computer: ") + goesOn, 64,
               QStringLiteral("Disco"));
        return;
    }
    // A source caption of no kind of its own plays the disc.
    const QString folder = audio().folder();
    QStringList files = recordingFiles(folder, source(), track);
    // An unknown source yields no names, so the CD names are offered instead.
    if (files.isEmpty())
        files = recordingFiles(folder, QStringLiteral("CD"), track);
    const QString lb = lineBreak();
    QString text = QStringLiteral("Manca la registrazione della traccia ") + QString::number(track) +
                   QStringLiteral(": ") + goesOn + lb + lb;
    if (!files.isEmpty()) {
        text += QStringLiteral("Per ascoltarla, copiare la traccia nel file") + lb + unbroken(files.first());
        QStringList others;
        // Starts at 1 because the first name is already shown with its full path; the others are
        // cut to what follows the last slash, so "x/MIDI/01.mid" gives "01.mid".
        for (qsizetype i = 1; i < files.size(); ++i)
            others << files[i].section(QLatin1Char('/'), -1);
        if (!others.isEmpty())
            text += lb + QStringLiteral("(o con il nome ") + others.join(QStringLiteral(" o ")) +
                    QStringLiteral(").");
        text += lb + lb;
    }
    text += QStringLiteral("Le tracce stanno nella cartella") + lb + unbroken(folder) + lb +
            QStringLiteral("nelle sottocartelle CD, DVD, MIDI e MP3, con il numero della traccia a due cifre come "
                           "nome (01.wav ... 18.wav, 01.mid, 01.mp3).");
    msgBox(text, 64, QStringLiteral("Disco"));
}

// Writes the song's position, taking the player's own count when it is zero or more and the clock
// otherwise. 125 seconds put "2" in Label22, while secondsText receives the whole 125. Before any
// start it receives no value and the minutes show "0".
void Form14::readPosition()
{
    // A player that gave up on its recording: the clock goes on alone, as without one.
    if (audio().failed())
        tellSilence(int(captionNumber(Label1->caption()).value_or(0)));
    std::optional<int> seconds;
    if (trackStart_) {
        const int played = audio().elapsedSeconds();
        if (played >= 0) {
            seconds = played;
        } else {
            // serial counts days, hence the 86400000 milliseconds in a day.
            const double ms = (clock().now().serial - trackStart_->serial) * 86400000.0;
            // Rounding to whole milliseconds first keeps a floating-point 2999.9999 from being cut
            // to 2 seconds; it becomes 3000 and gives 3.
            seconds = int(std::llround(ms) / 1000);
        }
    }
    Label22->setCaption(QString::number(seconds ? *seconds / 60 : 0));
    Label24->setCaption(secondsText(seconds));
}

// Fills the disc's elapsed, remaining and total times and its track count from discRows, which
// gets the track and the seconds played within it.
void Form14::writeDiscRows()
{
    const auto track = captionNumber(Label1->caption());
    int seconds = 0;
    // Outside tracks 1 to 18, or before a start, the seconds stay 0 and only the track number
    // decides the rows.
    if (trackStart_ && track && *track >= 1 && *track <= 18) {
        const int played = audio().elapsedSeconds();
        seconds = played >= 0 ? played
                              : int(std::llround((clock().now().serial - trackStart_->serial) * 86400000.0) / 1000);
    }
    const DiscRows r = discRows(track ? int(*track) : 0, seconds);
    Label14->setCaption(QString::number(r.elapsedMinutes));
    Label15->setCaption(QString::number(r.elapsedSeconds));
    Label25->setCaption(QString::number(r.remainingMinutes));
    Label26->setCaption(QString::number(r.remainingSeconds));
    Label17->setCaption(QString::number(r.totalMinutes));
    Label18->setCaption(QString::number(r.totalSeconds));
    Label44->setCaption(QString::number(r.tracks));
}

// Moves on from the track that ended: 7 opens song page 8, while 18, the last one, calls nuovo
// instead. stopFirst stops playback before the change.
void Form14::runNextPage(int ended, bool stopFirst)
{
    if (stopFirst)
        stop();
    if (ended == 18)
        nuovo();
    else
        SongPage(ended + 1);
}

// The clock of Timer15. It switches Timer7 off on each tick, so that the two clocks do not both
// move the song on.
void Form14::fileClockTick()
{
    Timer7->setEnabled(false);
    if (!animations()) {
        Timer15->setEnabled(false);
        return;
    }
    readPosition();
    // endedTrack gives 0 while no end is reached. It is handed the captions readPosition has just
    // written, so the order of the two calls matters.
    if (const int ended = endedTrack(fileClockEnds(), Label1->caption(), Label22->caption(), Label24->caption()))
        runNextPage(ended, false);
}

// The full change to MIDI: source caption and menu ticks as well as the playback that midiInstead
// starts.
void Form14::cdFallback()
{
    Label46->setCaption(QStringLiteral("MIDI"));
    mnuMidi->setChecked(true);
    mnuCD->setChecked(false);
    midiInstead();
}

// Changes the status labels and starts the MIDI playback, but leaves the source caption and menu
// ticks to the callers, which treat them differently.
void Form14::midiInstead()
{
    Label37->setVisible(true);
    Label44->setVisible(false);
    Label16->setVisible(false);
    StartMidiPlayback();
}

namespace {
// A caption that is not a number equals no value, not even 0.
bool is(const QString& caption, double v)
{
    const auto n = captionNumber(caption);
    return n && *n == v;
}
bool negative(const QString& caption)
{
    const auto n = captionNumber(caption);
    return n && *n < 0;
}
} // namespace

// Counts the readings that cannot be true, for callers that repeat their fallback that many times.
// The first two tests exclude each other, so the result is 0 to 2: "7359" in Label14 with "-3" in
// Label25 gives 2.
int Form14::impossibleReadings() const
{
    return int(is(Label14->caption(), -17906)) + int(is(Label14->caption(), 7359)) + int(negative(Label25->caption()));
}

// Applies only while Label3 is red. A chosen track needs 52 total minutes and track 0 must not
// have them: track 5 with "0" disagrees, track 0 with "0" does not. An unreadable track counts as
// 0.
bool Form14::trackAndTotalDisagree() const
{
    const double track = captionNumber(Label1->caption()).value_or(0);
    const bool total52 = is(Label17->caption(), 52);
    return red(Label3) && ((track > 0 && !total52) || (track == 0 && total52));
}

// The clock of Timer7: position, song length, disc rows, end of track, then the fallbacks to MIDI
// and the visibility that follows from the source.
void Form14::cdClockTick()
{
    if (!animations()) {
        Timer7->setEnabled(false);
        return;
    }
    readPosition();
    // For a track without a known length the old captions stay.
    if (const auto length = cdTrackLength(Label1->caption())) {
        Label39->setCaption(length->minutes);
        Label40->setCaption(length->seconds);
    }
    if (source() == QLatin1String("CD"))
        writeDiscRows();
    // The disc's minutes are never negative, so track 1 keeps its first cue table here.
    Label11->setVisible(false);
    Label12->setVisible(false);
    Label24->move(650, Label24->top(), 400, Label24->height());
    if (const int ended = endedTrack(cdClockEnds(), Label1->caption(), Label22->caption(), Label24->caption())) {
        // The table is indexed by track, so its entry 0 must belong to track 1.
        runNextPage(ended, cdClockEnds()[size_t(ended - 1)].stopFirst);
        // The song has changed, so the rest of this tick is dropped. Only after track 18 does it
        // go on, and then only if the window is still loaded.
        if (ended != 18 || !loaded())
            return;
    }
    // The count is taken once, before the first fallback can change the captions it rests on.
    for (int n = impossibleReadings(); n > 0; --n)
        cdFallback();
    if (trackAndTotalDisagree()) {
        midiInstead();
        Label46->setCaption(QStringLiteral("MIDI"));
        mnuMidi->setChecked(true);
        mnuCD->setChecked(false);
    }
    // Read after the fallbacks, which may have changed the source.
    const bool midi = source() == QLatin1String("MIDI");
    Label16->setVisible(!midi);
    Label44->setVisible(!midi);
    Label37->setVisible(midi);
    if (red(Label3)) {
        Label28->setVisible(false);
        Label29->setVisible(false);
        for (Label* l : {Label15, Label14, Label17, Label18, Label22, Label24, Label25, Label26, Label39, Label40})
            l->setVisible(true);
        if (midi && state().AutoPlayDone == false) {
            // Set before play, so that later ticks do not start the song again.
            state().AutoPlayDone = true;
            play();
        }
    }
}

// Runs once after a song start: it tests the readings, lays out the status labels for the source
// and hands over to Timer14.
void Form14::sourceCheckTick()
{
    // Returns with Timer16 still on, so the check comes back every second until animations are on.
    if (!animations())
        return;
    for (int n = impossibleReadings(); n > 0; --n) {
        Label46->setCaption(QStringLiteral("MIDI"));
        midiInstead();
    }
    if (trackAndTotalDisagree()) {
        midiInstead();
        if (source() == QLatin1String("DVD")) {
            Label16->setCaption(QStringLiteral("Basi audio "));
            Label44->setVisible(false);
        } else {
            Label46->setCaption(QStringLiteral("MIDI"));
        }
    }
    // Undoes what midiInstead showed; the source read next decides afresh.
    Label37->setVisible(false);
    if (source() == QLatin1String("MIDI")) {
        Label16->setVisible(false);
        Label44->setVisible(false);
        Label37->setVisible(true);
    } else {
        Label16->setVisible(true);
        Label44->setVisible(true);
    }
    // Must follow the block above, which shows Label44 for every source but MIDI; DVD hides it
    // again.
    if (source() == QLatin1String("DVD")) {
        Label16->setCaption(QStringLiteral("Basi audio "));
        Label44->setVisible(false);
    } else {
        Label16->setCaption(QStringLiteral("   Tracce"));
        if (source() == QLatin1String("CD"))
            Label44->setVisible(true);
    }
    if (animations())
        for (Label* l : {Label17, Label18, Label14, Label15, Label26, Label25, Label39, Label40})
            l->setVisible(true);
    // Timer14 waits 2 seconds and starts Timer4, whose 0.8 seconds bring audioWarningTick about
    // 2.8 seconds after this.
    Timer14->setEnabled(true);
    Timer16->setEnabled(false);
}

// Warns if the time still stands at its built value while the status line shows.
void Form14::audioWarningTick()
{
    // These are text comparisons: the ",00" that startAudio writes into Label24 does not match
    // "0".
    if (Label44->caption() == QLatin1String("8") && Label24->caption() == QLatin1String("0") &&
        Label22->caption() == QLatin1String("0") && Label37->visible()) {
        stop();
        msgBox(QStringLiteral("Controllare che la scheda audio sia installata e settata correttamente (premendo F12 "
                              "sarà possibile utilizzare il lettore Multimediale di Windows® per verificare il "
                              "funzionamento della riproduzione audio)."),
               48, QStringLiteral("Errore audio"));
        Label37->setTop(7560);
        mnuMidi->setChecked(true);
        Label37->setCaption(QStringLiteral("Errore"));
    }
    Timer4->setEnabled(false);
}

// Sets the time panel for a starting song. It is also what turns on Timer16, and with it the
// source check.
void Form14::UpdateTimePanel()
{
    // Frame6 is built as a small piece at the bottom; this stretches it over the full height of
    // the bar picture inside it.
    Frame6->move(Frame6->left(), 0, Frame6->width(), 7945);
    Image3->setVisible(true);
    // cueTick compares cues with this step, so one left from the last song could hold back or
    // release the wrong cue.
    state().CueStep = "";
    // The red of Label3 is what trackAndTotalDisagree and cdClockTick test.
    Label3->setForeColor(Red);
    if (animations()) {
        Timer1->setEnabled(true);
        prismTimer->setEnabled(true);
        for (Label* l : {Label14, Label15, Label17, Label18, Label22, Label24, Label25, Label26, Label39, Label40})
            l->setVisible(true);
        if (source() == QLatin1String("CD")) {
            Label28->setVisible(false);
            Label29->setVisible(false);
        } else {
            for (Label* l : {Label28, Label29, Label30, Label32})
                l->setVisible(true);
        }
        Frame4->setLeft(2160);
        Frame5->setLeft(8200);
        if (state().DiscCheckOff == "") {
            Label37->setVisible(true);
            if (source().isEmpty())
                lyricsBesideBar();
        }
    }
    Timer16->setEnabled(true);
    lyricsSize(12);
    showPanel(false);
    Label19->setForeColor(HeadingPlaying);
    // A refused focus must not break off the song start.
    Trap ignored;
    ignored([this] { Picture1->giveFocus(); });
}

// Shows one light and hides the other, changing places on each tick of Timer1, so a full cycle
// takes two ticks.
void Form14::blinkTick()
{
    Image1->setVisible(false);
    Image2->setVisible(false);
    (BlinkOn ? Image1 : Image2)->setVisible(true);
    BlinkOn = !BlinkOn;
}

} // namespace vt::disc
