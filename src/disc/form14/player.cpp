// The player: transport, the four sources and their time-panel layouts,
// assisted playback, the music switch, the media-player notice, and the
// stars' and the transport labels' small handlers.
#include "disc/form14.h"
#include "disc/disc_texts_model.h"
#include "form14_parts.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::disc {

using app::state;
using app::SharedState;
using namespace form14;

namespace {
void showAll(std::initializer_list<Label*> labels, bool on)
{
    for (Label* l : labels)
        l->setVisible(on);
}

void sameTop(int top, std::initializer_list<Label*> labels)
{
    for (Label* l : labels)
        l->setTop(top);
}
} // namespace

// Label3's colour doubles as the playing mark: play() and startTrack() set Red, stop() sets Black,
// and step() and pause() read it. Recolouring that label changes behaviour.
bool Form14::red(Label* l) const { return l->foreColor() == Red; }
bool Form14::animations() const { return mnuAnimazioni->checked(); }
// The caption of Label46 is the record of the current source: "CD", "DVD", "MP3" or "MIDI". It is
// compared literally across the window, so it can't be reworded or translated on its own.
QString Form14::source() const { return Label46->caption(); }
QString Form14::lineBreak() const { return state().LineBreak.toText(); }

// The file name plays no part; the answer is whether audio is available at all.
bool Form14::OpenMidi(const QString& /*file*/) { return audio().available(); }

// Routes by track and source. Track 0 goes to SongPage(1), and MP3 and MIDI to the page of the
// current track. CD and DVD carry on below, where Timer1 starts if animations are on. With the CD
// at 0, SongPage(1) sets the caption to 1 and calls back, and this time the lower part runs.
void Form14::play()
{
    Label3->setForeColor(Red);
    Label3->setCaption(QStringLiteral(" >"));
    Label3->setBackStyle(1);
    Label3->setBorderStyle(1);
    if (val(Label1->caption()) == 0) {
        SongPage(1);
        return;
    }
    if (source() == QLatin1String("MP3") || source() == QLatin1String("MIDI")) {
        SongPage(Label1->caption());
        return;
    }
    screen().setMousePointer(11);
    Text4->setVisible(false);
    Label2->setVisible(true);
    if (animations())
        Timer1->setEnabled(true);
    // SkipHints counts as having seen the hint; otherwise it appears once, and only while
    // animations are off.
    if (state().SkipHints == true)
        HintShown = true;
    if (!HintShown && !animations()) {
        screen().setMousePointer(0);
        Label3->setForeColor(Black);
        msgBox(QStringLiteral("Per avere le informazioni sul disco e vedere i tempi, bisogna attivare la funzione "
                              "animazioni (nel menu Opzioni)."),
               64, QStringLiteral("Musica"));
        HintShown = true;
    }
    screen().setMousePointer(0);
}

// Puts the player back to rest but keeps the source and MusicState. The track returns to 0, so a
// caller that wants a particular track must set it after this call, and the next play() begins at
// track 1.
void Form14::stop()
{
    audio().stop();
    trackStart_.reset();
    Frame6->move(Frame6->left(), 7880, Frame6->width(), 120);
    Image3->setVisible(false);
    StopCueTimers();
    state().CueTimersOff = "";
    lyricsFullWidth();
    for (Label* l : {Label3, Label7}) {
        l->setCaption(QStringLiteral("  "));
        l->setBackStyle(0);
        l->setBorderStyle(1);
    }
    // Follows StopCueTimers(), which puts Frame4 at 540; the other way round, 560 would be lost.
    Frame4->setTop(560);
    Frame4->setVisible(false);
    Label50->setVisible(false);
    Label3->setEnabled(true);
    Label7->setForeColor(Black);
    Timer1->setEnabled(false);
    Timer1->setInterval(50);
    Image1->setVisible(false);
    Image2->setVisible(true);
    Label1->setCaption(QStringLiteral("0"));
    Label3->setForeColor(Black);
    showAll({Label12, Label15, Label14, Label17, Label18, Label22, Label24, Label25, Label26}, false);
    // For the other sources these two labels carry the fixed "52" and ",50" from
    // otherSourceLayout() and stay visible.
    if (source() == QLatin1String("CD"))
        showAll({Label39, Label40}, false);
    Timer15->setEnabled(false);
    Label11->setVisible(false);
}

void Form14::step(int delta)
{
    screen().setMousePointer(11);
    const bool cdPlaying = source() == QLatin1String("CD") && red(Label3);
    if (!cdPlaying)
        Label1->setCaption(steppedTrack(Label1->caption(), delta));
    // While MIDI plays, the new page opens through play(), without the audio test in startTrack().
    if (source() == QLatin1String("MIDI") && red(Label3))
        play();
    else
        OpenTrackPage();
    screen().setMousePointer(0);
}

void Form14::pause()
{
    // Ignored unless Label3 is red. stop() later returns Label7 to its resting look.
    if (!red(Label3))
        return;
    Label7->setCaption(QStringLiteral("II"));
    Label7->setBackStyle(1);
    Label7->setBorderStyle(1);
}

// Moves the frame down by a fixed 285: from 540 to 825, then 1110. StopCueTimers() brings it back
// to 540.
void Form14::lineStep() { Frame4->setTop(Frame4->top() + 285); }

// Returns both frames to their starting height but leaves them visible; callers hide them where
// needed.
void Form14::StopCueTimers()
{
    Frame4->setTop(540);
    Frame5->setTop(540);
    for (Timer* t : CueTimers)
        t->setEnabled(false);
}

// Only switches labels on. A source that doesn't use some of them hides those afterwards, as
// makeMP3() does with Label17 and Label18.
void Form14::showValueLabels()
{
    showAll({Label28, Label29, Label30, Label32, Label17, Label18, Label22, Label24, Label25, Label26, Label14, Label15},
            true);
}

// The panel for DVD, MP3 and MIDI. It shares its labels with cdLayout(), which places them
// differently: Label14 and Label15 sit at 880 here and at 3840 for the CD. A label moved in one
// layout therefore has to be placed again in the other.
void Form14::otherSourceLayout(const QString& panelCaption)
{
    Label39->setCaption(QStringLiteral("52"));
    Label40->setCaption(QStringLiteral(",50"));
    showAll({Label39, Label40}, true);
    sameTop(6600, {Label39, Label40});
    sameTop(2160, {Label17, Label18});
    sameTop(880, {Label14, Label15});
    sameTop(3840, {Label25, Label26});
    Label20->setCaption(QStringLiteral("Alla fine:"));
    Label27->setCaption(QStringLiteral("Tracce:"));
    Label43->setCaption(panelCaption);
    showAll({Label16, Label44}, false);
    Label37->setTop(7560);
}

// Also makes CD the current source by way of Label46, so source() answers "CD" from here on. It is
// the one layout that turns Timer7 on.
void Form14::cdLayout()
{
    sourceClocks(true);
    Label46->setCaption(QStringLiteral("CD"));
    showAll({Label28, Label29, Label30, Label32}, false);
    sameTop(880, {Label22, Label24});
    sameTop(3840, {Label14, Label15});
    sameTop(5160, {Label25, Label26});
    Label20->setCaption(QStringLiteral("Dall'inizio:"));
    Label27->setCaption(QStringLiteral("Alla fine:"));
    Label43->setCaption(QStringLiteral("Disco"));
    Label37->setTop(7280);
    Label37->setCaption(QStringLiteral("Controllo disco"));
}

void Form14::midiLayout()
{
    showAll({Label30, Label32, Label28, Label29, Label17, Label18}, true);
    Label46->setCaption(QStringLiteral("MIDI"));
    forgetSong(true);
    Label37->setCaption(QStringLiteral("Tracce"));
    Label37->setVisible(true);
    ShowMidiPanel();
}

// With animations off, the notice takes the place of whatever note the source passes.
void Form14::sourceNote(const QString& note)
{
    Label37->setCaption(animations() ? note : QStringLiteral("Animazioni Stop"));
    Label37->setVisible(true);
}

void Form14::sourceClocks(bool discClock)
{
    StopCueTimers();
    Timer7->setEnabled(discClock);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
}

// Used when a DVD or MP3 song page opens. Timer15 runs in place of Timer7 whether or not
// animations are on; Timer1 and the value labels depend on them.
void Form14::fileClocks()
{
    if (animations()) {
        Timer1->setEnabled(true);
        showValueLabels();
    }
    lyricsSize(12);
    Timer7->setEnabled(false);
    Timer15->setEnabled(true);
}

// Leaves exactly one source ticked, and switchSource() relies on it: if mnuCD and MnuMp3 were both
// ticked, cdItem() and mp3Item() would call each other without end.
void Form14::checkSource(MenuItem* chosen)
{
    for (MenuItem* m : {mnuMidi, mnuCD, MnuMp3, mnuDVD})
        m->setChecked(m == chosen);
}

// Clears what the shared state remembers of the last song. makeCD() passes false and so keeps
// CueStep.
void Form14::forgetSong(bool cueStep)
{
    SharedState& s = state();
    s.SongPage = "";
    s.DiscCheckOff = "";
    s.SongStarted = "";
    if (cueStep)
        s.CueStep = "";
}

void Form14::DVDa()
{
    fileClocks();
    otherSourceLayout(QStringLiteral("File Wave"));
    screen().setMousePointer(0);
}

void Form14::MP3()
{
    fileClocks();
    screen().setMousePointer(0);
}

// Runs both when MIDI is chosen and for each MIDI song page, so it has to give the same result
// when repeated. It touches only two of the four ticks; checkSource() settles the others.
void Form14::ShowMidiPanel()
{
    Frame4->setTop(540);
    Frame5->setTop(540);
    mnuMidi->setChecked(true);
    mnuCD->setChecked(false);
    if (animations())
        showValueLabels();
    otherSourceLayout(QStringLiteral("Midi file"));
    sourceNote(QStringLiteral("Qualità Midi"));
}

// Prepares a start and says whether the caller may go on. The flag belongs to the caller, so track
// pages and MIDI playback each have a first failure of their own. On success the pointer is still
// 11, and the caller's path has to reset it.
bool Form14::startTrack(bool& failedOnce)
{
    screen().setMousePointer(11);
    Frame4->setTop(540);
    Frame5->setTop(540);
    // Only the first failure stops the start. Without audio, the first OpenTrackPage() shows
    // "Errore" and opens nothing; the second finds failedOnce set, passes this test and opens the
    // page.
    if (!OpenMidi(QStringLiteral("Midi\\Vitalora.mid")) && !failedOnce) {
        failedOnce = true;
        screen().setMousePointer(0);
        Label37->setTop(7560);
        Label37->setCaption(QStringLiteral("Errore"));
        Label37->setVisible(true);
        Timer17->setEnabled(true);
        return false;
    }
    if (source() != QLatin1String("MIDI")) {
        // SongPage() has no page for "0", so track 1 stands in.
        if (val(Label1->caption()) == 0)
            Label1->setCaption(QStringLiteral("1"));
        Text4->setVisible(false);
        Label2->setVisible(true);
        if (animations())
            Timer1->setEnabled(true);
    }
    Label3->setForeColor(Red);
    return true;
}

void Form14::OpenTrackPage()
{
    if (startTrack(trackStartFailed_))
        SongPage(Label1->caption());
}

void Form14::StartMidiPlayback()
{
    Label50->setForeColor(Red);
    if (startTrack(midiStartFailed_))
        screen().setMousePointer(0);
}

// --- sources ---

void Form14::switchSource(MenuItem* current, void (Form14::*whenCurrent)(), void (Form14::*otherwise)())
{
    // Stops while Label46 still names the old source, since stop() treats the CD's labels
    // differently. Choosing an item that is already ticked moves on to another source: CD chosen
    // twice goes through mp3Item() to makeMP3().
    stop();
    (this->*(current->checked() ? whenCurrent : otherwise))();
}

void Form14::cdItem() { switchSource(mnuCD, &Form14::mp3Item, &Form14::makeCD); }
void Form14::dvdItem() { switchSource(mnuDVD, &Form14::midiItem, &Form14::makeDVD); }
void Form14::mp3Item() { switchSource(MnuMp3, &Form14::cdItem, &Form14::makeMP3); }

// With MP3 chosen, the Midi item goes on as the MP3 item does.
void Form14::midiItem()
{
    // Repeated use of this item goes round in a ring: from MIDI to MP3, from MP3 to CD, from CD
    // back to MIDI. DVD also leads to MIDI, but the ring doesn't return to it.
    if (MnuMp3->checked())
        mp3Item();
    else
        switchSource(mnuMidi, &Form14::mp3Item, &Form14::makeMIDI);
}

void Form14::makeCD()
{
    state().AutoPlayDone = false;
    checkSource(mnuCD);
    cdLayout();
    showAll({Label17, Label18, Label14, Label15, Label26, Label25, Label39, Label40}, false);
    forgetSong(false);
    // The two pairs trade places compared with otherSourceLayout(), which has Label39 and Label40
    // at 6600 and Label17 and Label18 at 2160.
    sameTop(2160, {Label39, Label40});
    sameTop(6600, {Label17, Label18});
    Label16->setCaption(QStringLiteral("   Tracce"));
    // Replaces the "Controllo disco" caption and the height of 7280 that cdLayout() has just set.
    if (!animations()) {
        Label37->setCaption(QStringLiteral("Animazioni Stop"));
        Label37->setVisible(true);
        Label37->setTop(7560);
    }
    stop();
}

// The tick, MusicState and Label46 must name the same source, so they are set together. A
// non-empty MusicState also holds back the cues of songs marked cueOnlyWithoutMusicState.
void Form14::fileSource(MenuItem* chosen, const QString& name)
{
    checkSource(chosen);
    state().MusicState = name;
    Label46->setCaption(name);
}

void Form14::makeDVD()
{
    fileSource(mnuDVD, QStringLiteral("DVD"));
    if (animations()) {
        Timer7->setEnabled(false);
        Timer15->setEnabled(false);
        Timer16->setEnabled(false);
        showAll({Label14, Label15, Label26, Label25}, false);
        showAll({Label39, Label40, Label30, Label32, Label28, Label29, Label17, Label18}, true);
    }
    otherSourceLayout(QStringLiteral("File Wave"));
    // Comes after the hiding above, so Label25 and Label26 end up visible with or without
    // animations.
    showAll({Label17, Label18, Label25, Label26}, true);
    Timer7->setEnabled(false);
    sourceNote(QStringLiteral("Basi audio "));
}

void Form14::makeMIDI()
{
    checkSource(mnuMidi);
    sourceClocks(false);
    showAll({Label11, Label12, Label14, Label15, Label26, Label25, Label39, Label40}, false);
    midiLayout();
    // Follows midiLayout(), so source() is already "MIDI" and stop() leaves Label39 and Label40 on
    // show.
    stop();
    showAll({Label22, Label24}, false);
    Label24->move(650, Label24->top(), 400, Label24->height());
}

void Form14::makeMP3()
{
    fileSource(MnuMp3, QStringLiteral("MP3"));
    if (animations())
        showValueLabels();
    // Takes back two of the labels that showValueLabels() may have just turned on.
    showAll({Label17, Label18}, false);
    otherSourceLayout(QStringLiteral("MP3"));
    Timer7->setEnabled(false);
    sourceNote(QStringLiteral("File MP3"));
}

void Form14::animazioniItem()
{
    SharedState& s = state();
    // Toggled first because the layouts and notes below read the new value through animations().
    // CD and MIDI rebuild their panels; DVD and MP3 keep theirs.
    mnuAnimazioni->setChecked(!mnuAnimazioni->checked());
    if (source() == QLatin1String("CD")) {
        mnuMidi->setChecked(false);
        mnuCD->setChecked(true);
        cdLayout();
        forgetSong(true);
    }
    if (source() == QLatin1String("MIDI")) {
        mnuMidi->setChecked(true);
        mnuCD->setChecked(false);
        sourceClocks(false);
        showAll({Label14, Label15, Label26, Label25, Label39, Label40}, false);
        stop();
        midiLayout();
    }
    stop();
    if (animations()) {
        prismTimer->setEnabled(true);
        s.AnimationsOff = "";
    } else {
        Label37->setCaption(QStringLiteral("Animazioni Stop"));
        Label37->setVisible(true);
        // Has to follow the layout step, as cdLayout() turns Timer7 on. The cue timers aren't in
        // this list, so StopCueTimers() deals with them.
        for (Timer* t : {Timer1, prismTimer, Timer7, Timer14, Timer15, Timer16})
            t->setEnabled(false);
        s.AnimationsOff = "st";
        StopCueTimers();
        Frame4->setVisible(false);
        Frame5->setVisible(false);
    }
}

void Form14::stopMusicItem()
{
    // Both turns of the toggle stop the music; what differs is the "stp" or empty value left in
    // MusicState.
    mnuStop->setChecked(!mnuStop->checked());
    if (mnuStop->checked()) {
        state().MusicState = "stp";
        stop();
    } else {
        stop();
        state().MusicState = "";
    }
}

// Adds this window's own controls to the base reset. Pages call it before filling the panel, since
// it hides the link picture and returns it to its default place.
void Form14::ResetMessageFrame()
{
    SectionWindow::ResetMessageFrame();
    Image18->setLeft(3720);
    Image18->setVisible(false);
    Label19->setForeColor(HeadingReset);
}

// Uses the help panel to ask a question: Command1 answers yes through avvia(), Command2 closes the
// panel.
void Form14::multimediaItem()
{
    ResetMessageFrame();
    const QStringList paragraphs = {
        QStringLiteral("Le canzoni del disco si possono ascoltare con il lettore di questa finestra (il tasto F11 "
                       "sceglie il tipo di riproduzione: disco, file wave, Midi o MP3) e anche con il lettore "
                       "multimediale del sistema: basta aprire una canzone dalla cartella \"Programmi\\Vitalora\\Mp3\", "
                       "che raccoglie i campioni MP3 e il file Midi del disco."),
        QStringLiteral("La riproduzione prosegue anche mentre ci si sposta in qualsiasi altra parte dell'opera; il "
                       "lettore torna in primo piano con un clic sulla sua icona in fondo allo schermo. Il volume e il "
                       "bilanciamento si regolano con un doppio clic sull'icona dell'altoparlante, accanto "
                       "all'orologio: se non si sente nulla, conviene controllare che le caselle di esclusione del "
                       "suono non siano spuntate."),
        QStringLiteral("N.B. Per tornare a usare il lettore di questa finestra bisogna prima fermare la riproduzione "
                       "e chiudere il lettore multimediale del sistema."),
    };
    const QString lb = lineBreak();
    // The two line breaks after the last paragraph leave one blank line before the question.
    Label8->setCaption(paragraphs.join(lb) + lb + QString() + lb + QStringLiteral("Vuoi lanciare il lettore mutimediale ?"));
    Label9->setCaption(QStringLiteral("Lettore Multimediale"));
    showPanel(true);
    Command1->setVisible(true);
    Command2->setVisible(true);
    Trap ignored;
    ignored([this] { Command1->giveFocus(); });
}

void Form14::avvia()
{
    // Sets the same tick and mark as stopMusicItem(), but doesn't toggle, so the music ends up
    // switched off whatever the earlier state. The window's own playback stops before the system's
    // player is started.
    mnuStop->setChecked(true);
    state().MusicState = "stp";
    stop();
    showPanel(false);
    // This trap has a handler, so a failed launch brings up the message instead of being passed
    // over.
    Trap failed([] {
        msgBox(QStringLiteral("Non riesco a lanciare il lettore multimediale di Windows®."), 16, QStringLiteral("Errore"));
    });
    failed([] { programs().start(QStringLiteral("\\Programmi\\Windows Media Player\\wmplayer.exe"), 1); });
}

} // namespace vt::disc
