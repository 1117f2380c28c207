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

bool Form14::red(Label* l) const { return l->foreColor() == Red; }
bool Form14::animations() const { return mnuAnimazioni->checked(); }
QString Form14::source() const { return Label46->caption(); }
QString Form14::lineBreak() const { return state().LineBreak.toText(); }

bool Form14::OpenMidi(const QString& /*file*/) { return audio().available(); }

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
    for (Label* l : {Label12, Label15, Label14, Label17, Label18, Label22, Label24, Label25, Label26})
        l->setVisible(false);
    if (source() == QLatin1String("CD")) {
        Label39->setVisible(false);
        Label40->setVisible(false);
    }
    Timer15->setEnabled(false);
    Label11->setVisible(false);
}

void Form14::step(int delta)
{
    screen().setMousePointer(11);
    const bool cdPlaying = source() == QLatin1String("CD") && red(Label3);
    if (!cdPlaying)
        Label1->setCaption(steppedTrack(Label1->caption(), delta));
    if (source() == QLatin1String("MIDI") && red(Label3))
        play();
    else
        OpenTrackPage();
    screen().setMousePointer(0);
}

void Form14::pause()
{
    if (!red(Label3))
        return;
    Label7->setCaption(QStringLiteral("II"));
    Label7->setBackStyle(1);
    Label7->setBorderStyle(1);
}

void Form14::lineStep() { Frame4->setTop(Frame4->top() + 285); }

void Form14::StopCueTimers()
{
    Frame4->setTop(540);
    Frame5->setTop(540);
    for (Timer* t : CueTimers)
        t->setEnabled(false);
}

void Form14::showValueLabels()
{
    for (Label* l : {Label28, Label29, Label30, Label32, Label17, Label18, Label22, Label24, Label25, Label26, Label14,
                     Label15})
        l->setVisible(true);
}

void Form14::otherSourceLayout()
{
    Label39->setTop(6600);
    Label40->setTop(6600);
    Label17->setTop(2160);
    Label18->setTop(2160);
    Label14->setTop(880);
    Label15->setTop(880);
    Label25->setTop(3840);
    Label26->setTop(3840);
    Label20->setCaption(QStringLiteral("Alla fine:"));
    Label27->setCaption(QStringLiteral("Tracce:"));
}

void Form14::DVDa()
{
    if (animations()) {
        Timer1->setEnabled(true);
        showValueLabels();
    }
    lyricsSize(12);
    Timer7->setEnabled(false);
    Timer15->setEnabled(true);
    Label39->setCaption(QStringLiteral("52"));
    Label40->setCaption(QStringLiteral(",50"));
    Label39->setVisible(true);
    Label40->setVisible(true);
    otherSourceLayout();
    Label16->setVisible(false);
    Label44->setVisible(false);
    Label37->setTop(7560);
    Label43->setCaption(QStringLiteral("File Wave"));
    screen().setMousePointer(0);
}

void Form14::MP3()
{
    if (animations()) {
        Timer1->setEnabled(true);
        showValueLabels();
    }
    lyricsSize(12);
    Timer7->setEnabled(false);
    Timer15->setEnabled(true);
    screen().setMousePointer(0);
}

void Form14::ShowMidiPanel()
{
    Frame4->setTop(540);
    Frame5->setTop(540);
    mnuMidi->setChecked(true);
    mnuCD->setChecked(false);
    if (animations())
        showValueLabels();
    Label39->setCaption(QStringLiteral("52"));
    Label40->setCaption(QStringLiteral(",50"));
    Label39->setVisible(true);
    Label40->setVisible(true);
    otherSourceLayout();
    Label43->setCaption(QStringLiteral("Midi file"));
    Label16->setVisible(false);
    Label44->setVisible(false);
    Label37->setTop(7560);
    Label37->setCaption(animations() ? QStringLiteral("Qualità Midi") : QStringLiteral("Animazioni Stop"));
    Label37->setVisible(true);
}

void Form14::OpenTrackPage()
{
    screen().setMousePointer(11);
    Frame4->setTop(540);
    Frame5->setTop(540);
    if (!OpenMidi(QStringLiteral("Midi\\Vitalora.mid")) && !trackStartFailed_) {
        trackStartFailed_ = true;
        screen().setMousePointer(0);
        Label37->setTop(7560);
        Label37->setCaption(QStringLiteral("Errore"));
        Label37->setVisible(true);
        Timer17->setEnabled(true);
        return;
    }
    if (source() != QLatin1String("MIDI")) {
        if (val(Label1->caption()) == 0)
            Label1->setCaption(QStringLiteral("1"));
        Text4->setVisible(false);
        Label2->setVisible(true);
        if (animations())
            Timer1->setEnabled(true);
    }
    Label3->setForeColor(Red);
    SongPage(Label1->caption());
}

void Form14::StartMidiPlayback()
{
    Label50->setForeColor(Red);
    screen().setMousePointer(11);
    Frame4->setTop(540);
    Frame5->setTop(540);
    if (!OpenMidi(QStringLiteral("Midi\\Vitalora.mid")) && !midiStartFailed_) {
        midiStartFailed_ = true;
        screen().setMousePointer(0);
        Label37->setTop(7560);
        Label37->setCaption(QStringLiteral("Errore"));
        Label37->setVisible(true);
        Timer17->setEnabled(true);
        return;
    }
    if (source() != QLatin1String("MIDI")) {
        if (val(Label1->caption()) == 0)
            Label1->setCaption(QStringLiteral("1"));
        Text4->setVisible(false);
        Label2->setVisible(true);
        if (animations())
            Timer1->setEnabled(true);
    }
    Label3->setForeColor(Red);
    screen().setMousePointer(0);
}

// --- sources ---

void Form14::cdItem()
{
    stop();
    if (mnuCD->checked())
        mp3Item();
    else
        makeCD();
}

void Form14::dvdItem()
{
    stop();
    if (mnuDVD->checked())
        midiItem();
    else
        makeDVD();
}

void Form14::midiItem()
{
    stop();
    if (MnuMp3->checked())
        cdItem();
    else if (mnuMidi->checked())
        mp3Item();
    else
        makeMIDI();
}

void Form14::mp3Item()
{
    stop();
    if (MnuMp3->checked())
        cdItem();
    else
        makeMP3();
}

void Form14::makeCD()
{
    SharedState& s = state();
    s.AutoPlayDone = false;
    mnuMidi->setChecked(false);
    MnuMp3->setChecked(false);
    mnuDVD->setChecked(false);
    mnuCD->setChecked(true);
    StopCueTimers();
    Timer7->setEnabled(true);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
    for (Label* l : {Label17, Label18, Label14, Label15, Label26, Label25, Label39, Label40})
        l->setVisible(false);
    Label46->setCaption(QStringLiteral("CD"));
    s.SongPage = "";
    s.DiscCheckOff = "";
    s.SongStarted = "";
    for (Label* l : {Label28, Label29, Label30, Label32})
        l->setVisible(false);
    Label22->setTop(880);
    Label24->setTop(880);
    Label39->setTop(2160);
    Label40->setTop(2160);
    Label14->setTop(3840);
    Label15->setTop(3840);
    Label17->setTop(6600);
    Label18->setTop(6600);
    Label25->setTop(5160);
    Label26->setTop(5160);
    Label20->setCaption(QStringLiteral("Dall'inizio:"));
    Label27->setCaption(QStringLiteral("Alla fine:"));
    Label16->setCaption(QStringLiteral("   Tracce"));
    Label43->setCaption(QStringLiteral("Disco"));
    Label37->setTop(7280);
    Label37->setCaption(QStringLiteral("Controllo disco"));
    if (!animations()) {
        Label37->setCaption(QStringLiteral("Animazioni Stop"));
        Label37->setVisible(true);
        Label37->setTop(7560);
    }
    stop();
}

void Form14::makeDVD()
{
    mnuMidi->setChecked(false);
    mnuCD->setChecked(false);
    MnuMp3->setChecked(false);
    mnuDVD->setChecked(true);
    state().MusicState = "DVD";
    Label46->setCaption(QStringLiteral("DVD"));
    if (animations()) {
        Timer7->setEnabled(false);
        Timer15->setEnabled(false);
        Timer16->setEnabled(false);
        for (Label* l : {Label14, Label15, Label26, Label25})
            l->setVisible(false);
        for (Label* l : {Label39, Label40, Label30, Label32, Label28, Label29, Label17, Label18})
            l->setVisible(true);
    }
    Label39->setCaption(QStringLiteral("52"));
    Label40->setCaption(QStringLiteral(",50"));
    Label39->setVisible(true);
    Label40->setVisible(true);
    otherSourceLayout();
    for (Label* l : {Label17, Label18, Label25, Label26})
        l->setVisible(true);
    Timer7->setEnabled(false);
    Label43->setCaption(QStringLiteral("File Wave"));
    Label16->setVisible(false);
    Label44->setVisible(false);
    Label37->setTop(7560);
    Label37->setCaption(animations() ? QStringLiteral("Basi audio ") : QStringLiteral("Animazioni Stop"));
    Label37->setVisible(true);
}

void Form14::makeMIDI()
{
    SharedState& s = state();
    mnuMidi->setChecked(true);
    mnuCD->setChecked(false);
    MnuMp3->setChecked(false);
    mnuDVD->setChecked(false);
    StopCueTimers();
    Timer7->setEnabled(false);
    Timer15->setEnabled(false);
    Timer16->setEnabled(false);
    for (Label* l : {Label11, Label12, Label14, Label15, Label26, Label25, Label39, Label40})
        l->setVisible(false);
    for (Label* l : {Label30, Label32, Label28, Label29, Label17, Label18})
        l->setVisible(true);
    Label46->setCaption(QStringLiteral("MIDI"));
    s.SongPage = "";
    s.DiscCheckOff = "";
    s.SongStarted = "";
    s.CueStep = "";
    Label37->setCaption(QStringLiteral("Tracce"));
    Label37->setVisible(true);
    ShowMidiPanel();
    stop();
    Label22->setVisible(false);
    Label24->setVisible(false);
    Label24->move(650, Label24->top(), 400, Label24->height());
}

void Form14::makeMP3()
{
    mnuMidi->setChecked(false);
    mnuCD->setChecked(false);
    mnuDVD->setChecked(false);
    MnuMp3->setChecked(true);
    state().MusicState = "MP3";
    Label46->setCaption(QStringLiteral("MP3"));
    if (animations())
        showValueLabels();
    Label39->setCaption(QStringLiteral("52"));
    Label40->setCaption(QStringLiteral(",50"));
    Label17->setVisible(false);
    Label18->setVisible(false);
    Label39->setVisible(true);
    Label40->setVisible(true);
    otherSourceLayout();
    Timer7->setEnabled(false);
    Label43->setCaption(QStringLiteral("MP3"));
    Label16->setVisible(false);
    Label44->setVisible(false);
    Label37->setTop(7560);
    Label37->setCaption(animations() ? QStringLiteral("File MP3") : QStringLiteral("Animazioni Stop"));
    Label37->setVisible(true);
}

void Form14::animazioniItem()
{
    SharedState& s = state();
    mnuAnimazioni->setChecked(!mnuAnimazioni->checked());
    auto clearGlobals = [&s] {
        s.SongPage = "";
        s.DiscCheckOff = "";
        s.SongStarted = "";
        s.CueStep = "";
    };
    if (source() == QLatin1String("CD")) {
        mnuMidi->setChecked(false);
        mnuCD->setChecked(true);
        StopCueTimers();
        Timer7->setEnabled(true);
        Timer15->setEnabled(false);
        Timer16->setEnabled(false);
        Label46->setCaption(QStringLiteral("CD"));
        clearGlobals();
        Label22->setTop(880);
        Label24->setTop(880);
        Label14->setTop(3840);
        Label15->setTop(3840);
        Label25->setTop(5160);
        Label26->setTop(5160);
        Label20->setCaption(QStringLiteral("Dall'inizio:"));
        Label27->setCaption(QStringLiteral("Alla fine:"));
        Label43->setCaption(QStringLiteral("Disco"));
        Label37->setTop(7280);
        Label37->setCaption(QStringLiteral("Controllo disco"));
        for (Label* l : {Label28, Label29, Label30, Label32})
            l->setVisible(false);
    }
    if (source() == QLatin1String("MIDI")) {
        mnuMidi->setChecked(true);
        mnuCD->setChecked(false);
        StopCueTimers();
        Timer7->setEnabled(false);
        Timer15->setEnabled(false);
        Timer16->setEnabled(false);
        for (Label* l : {Label14, Label15, Label26, Label25, Label39, Label40})
            l->setVisible(false);
        stop();
        for (Label* l : {Label30, Label32, Label28, Label29, Label17, Label18})
            l->setVisible(true);
        Label46->setCaption(QStringLiteral("MIDI"));
        clearGlobals();
        Label37->setCaption(QStringLiteral("Tracce"));
        Label37->setVisible(true);
        ShowMidiPanel();
    }
    stop();
    if (animations()) {
        prismTimer->setEnabled(true);
        s.AnimationsOff = "";
    } else {
        Label37->setCaption(QStringLiteral("Animazioni Stop"));
        Label37->setVisible(true);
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
    mnuStop->setChecked(!mnuStop->checked());
    if (mnuStop->checked()) {
        state().MusicState = "stp";
        stop();
    } else {
        stop();
        state().MusicState = "";
    }
}

void Form14::ResetMessageFrame()
{
    SectionWindow::ResetMessageFrame();
    Image18->setLeft(3720);
    Image18->setVisible(false);
    Label19->setForeColor(HeadingReset);
}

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
    mnuStop->setChecked(true);
    state().MusicState = "stp";
    stop();
    showPanel(false);
    Trap failed([] {
        msgBox(QStringLiteral("Non riesco a lanciare il lettore multimediale di Windows®."), 16, QStringLiteral("Errore"));
    });
    failed([] { programs().start(QStringLiteral("\\Programmi\\Windows Media Player\\wmplayer.exe"), 1); });
}

} // namespace vt::disc
