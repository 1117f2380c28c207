// The window's load and reset, the song page's start of a track, the opening
// page, the track entry, the lyrics box's keys and the controls' events.
#include "disc/form14.h"
#include "app/openers.h"
#include "disc/disc_texts_model.h"
#include "encyclopedia/topics.h"
#include "form14_parts.h"
#include "platform/trap.h"
#include "platform/values.h"

namespace vt::disc {

using app::state;
using app::SharedState;
using namespace form14;

// Brings the controls into line with the choices kept in the shared state. Each step is trapped
// separately, so a failure in one doesn't keep the opening page from being shown.
void Form14::loadContent()
{
    SharedState& s = state();
    Trap skip; // every step of the load: a failing one is passed over
    trackStart_.reset();
    skip([&] { s.AutoPlayDone = false; });
    skip([&] {
        // "st" is the mark animazioniItem() stores when animations are switched off; it outlasts
        // the window's controls and is applied to them again here.
        if (s.AnimationsOff == "st") {
            Timer1->setEnabled(false);
            Timer7->setEnabled(false);
            prismTimer->setEnabled(false);
            // Must precede midiItem(): the layout code it reaches asks animations(), which reads
            // this tick, to choose between the source's note and "Animazioni Stop".
            mnuAnimazioni->setChecked(false);
            Label37->setCaption(QStringLiteral("Animazioni Stop"));
            Label16->setVisible(false);
            Label44->setVisible(false);
            Label37->setVisible(true);
            Label37->setTop(7560);
            midiItem();
        }
    });
    skip([&] {
        if (s.ViewMode == "") {
            Frame1->setVisible(true);
            Frame2->setVisible(true);
            MnuSfondo->setChecked(true);
        }
    });
    skip([&] {
        if (s.MusicState == "")
            Timer1->setEnabled(false);
        else
            mnuStop->setChecked(true);
    });
    skip([&] { ShowOpeningPage(); });
}

// Returns to the state before any song. stop() runs before ShowOpeningPage() so that the cue
// timers are off by the time the opening text replaces the verses.
void Form14::nuovo()
{
    screen().setMousePointer(11);
    state().CueTimersOff = "";
    Label1->setCaption(QStringLiteral("0"));
    showPanel(false);
    Command1->setVisible(false);
    Command2->setVisible(false);
    stop();
    Text4->setVisible(false);
    Label2->setVisible(true);
    Label19->setForeColor(Heading);
    Timer1->setEnabled(false);
    ShowOpeningPage();
    screen().setMousePointer(0);
}

// Reads the lyrics on first use and then answers from lyrics_. The result may be null, and callers
// must cope with that; otherwise it points into the member, so it isn't the caller's to delete.
const content::Lyrics* Form14::lyrics()
{
    if (!lyricsRead_) {
        // Set before the attempt, so a broken file is read, and reported, once rather than on
        // every song page.
        lyricsRead_ = true;
        QString path = settings().value(QStringLiteral("disc/lyrics"));
        if (path.isEmpty())
            path = files().dataFolder() + QStringLiteral("/testi.json");
        // A file that doesn't exist is passed over without a message; only one that is there but
        // can't be used is reported.
        if (files().fileExists(path)) {
            // The limit is 4 MiB, 4194304 bytes. A read that yields nothing is turned into a
            // LyricsRead with a reason, so it shares the message for unusable content.
            const auto bytes = files().readFile(path, 4 * 1024 * 1024);
            const content::LyricsRead read =
                bytes ? content::readLyrics(*bytes, content::discTexts())
                      : content::LyricsRead{std::nullopt, QStringLiteral("non si riesce a leggere")};
            if (read.lyrics)
                lyrics_ = read.lyrics;
            else
                msgBox(QStringLiteral("Il file dei testi delle canzoni ") + path +
                           QStringLiteral(" non è stato usato: ") + read.broken +
                           QStringLiteral(". Le pagine mostrano la disposizione dei versi senza le parole."),
                       48, QStringLiteral("Disco"));
        }
    }
    return lyrics_ ? &*lyrics_ : nullptr;
}

void Form14::ShowOpeningPage()
{
    const QString lb = lineBreak();
    Frame4->setVisible(false);
    lyricsSize(9.75);
    Text1->setLeft(1760);
    // Without lyrics, or with an empty opening, the page falls back to the title between two line
    // breaks.
    const content::Lyrics* l = lyrics();
    if (l && !l->opening.isEmpty())
        Text1->setText(l->opening.join(lb));
    else
        Text1->setText(QString() + lb + content::OpeningTitle + lb);
    screen().setMousePointer(0);
}

void Form14::helpPage(const content::DiscHelpPage& page)
{
    // Has to come first: it hides Image18 and moves it to 3720, which would undo the link position
    // and visibility set below.
    ResetMessageFrame();
    Label8->setCaption(page.paragraphs.join(lineBreak()));
    Label9->setCaption(page.title);
    showPanel(true);
    Image18->setLeft(page.linkLeft);
    Image18->setTooltip(page.link);
    Image18->setVisible(true);
    if (page.extra == QLatin1String("hide")) {
        Command1->setVisible(false);
        Command2->setVisible(false);
    }
    // extra does double duty: "hide" removes the two launch buttons, while a button's name shows
    // that one button. Any other value changes nothing here.
    for (CommandButton* b : {Command3, Command4, Command5})
        if (b->name() == page.extra)
            b->setVisible(true);
}

// Accepts only the plain decimal forms "1" to "18". "0", "07" and an empty caption match none of
// them, and no page opens.
void Form14::SongPage(const QString& trackCaption)
{
    for (int t = 1; t <= 18; ++t)
        if (trackCaption == QString::number(t)) {
            SongPage(t);
            return;
        }
}

// Opens the page of one track and starts its sound by way of the current source. Numbers outside 1
// to 18 are dropped here, which protects the track - 1 indexes further on and in writeSongText().
void Form14::SongPage(int track)
{
    if (track < 1 || track > 18)
        return;
    SharedState& s = state();
    screen().setMousePointer(11);
    s.SongPage = "";
    Frame4->setTop(540);
    Frame5->setTop(540);
    // Must be set before play() is reached: play() treats a caption of 0 as a request for
    // SongPage(1) and would come back here.
    Label1->setCaption(QString::number(track));
    const QString src = source();
    if (src == QLatin1String("DVD")) {
        DVDa();
    } else if (src == QLatin1String("MP3")) {
        // MP3 leaves early, so it starts no cue timer and doesn't refresh the time panel.
        MP3();
        startAudio(track);
        writeSongText(track);
        return;
    } else if (src == QLatin1String("MIDI")) {
        ShowMidiPanel();
        if (s.SongStarted == "")
            s.SongStarted = "Si";
        Timer7->setEnabled(false);
        Timer15->setEnabled(true);
        screen().setMousePointer(0);
    } else {
        // The CD case. play() returns here only for MP3, MIDI or track 0, so the two methods don't
        // call each other endlessly.
        play();
    }
    startAudio(track);
    // All cue timers go off before one goes on, so that the previous song's cue can't run
    // alongside the new one.
    StopCueTimers();
    // Songs with this flag get their cue only while MusicState is empty. After makeDVD() it holds
    // "DVD", so allowed is false for them and true for the rest.
    const bool allowed = !content::discTexts().songs[size_t(track - 1)].cueOnlyWithoutMusicState || s.MusicState == "";
    if (s.CueTimersOff == "" && animations() && allowed) {
        CueTimers[size_t(track - 1)]->setEnabled(true);
        lyricsBesideBar();
    }
    UpdateTimePanel();
    writeSongText(track);
}

// track must be 1 to 18, as the indexes aren't checked here. Null verses are passed on when there
// are no lyrics. Track 4 has further text, which goes to Text3 and Text2.
void Form14::writeSongText(int track)
{
    const content::Lyrics* l = lyrics();
    const QString lb = lineBreak();
    Text1->setText(content::songText(content::discTexts().songs[size_t(track - 1)],
                                     l ? &l->verses[size_t(track - 1)] : nullptr, lb));
    if (track == 4) {
        Text3->setText(content::copy4Text(l, lb));
        Text2->setText(content::copy4Close(l, lb));
    }
}

// --- track entry and the lyrics box ---

void Form14::trackEntryKey(int& key)
{
    // Setting key to 0 swallows the keystroke. Codes 13 and 8 are Enter and Backspace.
    if (key == 13) {
        const QString typed = Text4->text();
        // Enter on an empty box just closes it; the current track stays.
        if (typed.isEmpty()) {
            Text4->setVisible(false);
            Label2->setVisible(true);
            return;
        }
        // A pasted text that is not a number counts as out of range.
        const auto n = captionNumber(typed);
        // The tests run left to right: n is dereferenced only if present and converted to int only
        // once it is within 1 to 18. "7.5" fails the last test, 7.5 against 7. The box stays open
        // for another try.
        if (!n || *n < 1 || *n > 18 || *n != int(*n)) {
            msgBox(QStringLiteral("L'ultima traccia del disco è la 18."), 64, QStringLiteral("Disco"));
            key = 0;
            return;
        }
        Label1->setCaption(QString::number(int(*n))); // "07" stands as "7", so its page opens
        Text4->setVisible(false);
        Label2->setVisible(true);
        // CD and DVD go through OpenTrackPage(), which tests the audio first; for MP3 and MIDI
        // play() opens the page directly.
        if (source() != QLatin1String("MP3") && source() != QLatin1String("MIDI"))
            OpenTrackPage();
        else
            play();
        key = 0;
        return;
    }
    if (key == 8)
        return;
    if (key < '0' || key > '9')
        key = 0;
}

// Typing in the lyrics stops the music. Enter also replaces the text with a waiting notice and
// starts Timer36; keys outside the tests below do nothing.
void Form14::lyricsKey(int& key)
{
    if (key == 13) {
        const QString lb = lineBreak();
        const QString indent(42, QLatin1Char(' '));
        lyricsSize(12);
        Text1->setText(lb.repeated(8) + indent + QStringLiteral("Per favore attendere..") + lb.repeated(6) + indent +
                       QStringLiteral("il controllo dell'audio"));
        Timer36->setEnabled(true);
        stop();
        return;
    }
    // Only unaccented letters count, so "è" doesn't stop playback.
    const bool letter = (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z');
    if (key == ' ' || letter || (key >= '0' && key <= '9'))
        stop();
}

void Form14::wireEvents()
{
    Label3->onClick = [this] { play(); };
    Label4->onClick = [this] { stop(); };
    Label5->onClick = [this] { next(); };
    Label6->onClick = [this] { previous(); };
    Label7->onClick = [this] { pause(); };
    // A transport label loses its border under the mouse; moving over Image4 gives all five their
    // borders back.
    for (Label* l : {Label3, Label4, Label5, Label6, Label7})
        l->onMouseMove = [l](int, int, int, int) { l->setBorderStyle(0); };
    Image4->onMouseMove = [this](int, int, int, int) {
        for (Label* l : {Label3, Label4, Label5, Label6, Label7})
            l->setBorderStyle(1);
        // Switching off and on again begins the wait afresh with each movement.
        hoverTimer->setEnabled(false);
        hoverTimer->setEnabled(true);
    };
    Label33->onClick = [this] { lineStep(); };
    Frame4->onClick = [] {
        msgBox(QStringLiteral("Per eliminare la riproduzione assistita, utilizzare il comando Animazioni nel menu "
                              "Opzioni."),
               64, QStringLiteral("Animazioni"));
    };
    Frame5->onClick = [this] { Frame5->setVisible(false); };
    Label51->onClick = [this] { Frame5->setVisible(false); };
    Command1->onClick = [this] { avvia(); };
    Command2->onClick = [this] { showPanel(false); };
    Command7->onClick = [this] { showPanel(false); };
    // Further reading: the contents window, without the tour, at the help page's topic.
    auto reading = [](const char* topic) {
        return [topic] {
            app::OpenContentsClosingTour();
            if (!encyclopedia::runTopic(QString::fromLatin1(topic)))
                throw Failure(std::string("no page for ") + topic);
        };
    };
    Command3->onClick = reading("TopicMetrica");
    Command4->onClick = reading("TopicMusicaECanzoni");
    Command5->onClick = reading("TopicStrutturaDelleCanzoni");
    // Looks up Command7's handler at the moment of the double click, so both ways of closing stay
    // the same if that handler is replaced.
    Label8->onDblClick = [this] { Command7->onClick(); };

    // Label2 and Text4 take turns on show. The box is emptied on opening, so Enter straight away
    // closes it without changing track.
    Label2->onClick = [this] {
        Label2->setVisible(false);
        Text4->setText(QString());
        Text4->setVisible(true);
        Trap ignored;
        ignored([this] { Text4->giveFocus(); });
    };
    Text4->onClick = [this] {
        Text4->setVisible(false);
        Label2->setVisible(true);
    };
    Text4->onKeyPress = [this](int& key) { trackEntryKey(key); };
    Text1->onClick = [this] { stop(); };
    Text1->onKeyPress = [this](int& key) { lyricsKey(key); };
    Text1->onMouseMove = [this](int, int, int, int) { hoverReset(); };
    Image5->onDblClick = [this] { verseSearch(); };
    Image5->onMouseMove = [this](int, int, int, int) {
        hoverTimer->setEnabled(false);
        hoverTimer->setEnabled(true);
    };
    Image9->onClick = [this] { mnuLibri->click(); };
    Image6->onMouseMove = [this](int, int, int, int) { Image9->setBorderStyle(0); };
    Picture1->onMouseMove = [this](int, int, int, int) { hoverReset(); };
}

} // namespace vt::disc
