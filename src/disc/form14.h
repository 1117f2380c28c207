#pragma once
// The disc-texts window: the lyrics of the disc's 18 songs beside a player
// with four sources, its transport, the time panel and its clocks, track
// stepping and entry, the lyric star and the small timers, on the shared
// section design.
#include "disc/disc_texts_content.h"
#include "disc/lyric_cues.h"
#include "ui/section_window.h"
#include <array>
#include <optional>

namespace vt::disc {

class Form14 : public ui::SectionWindow {
public:
    Form14() : SectionWindow(QStringLiteral("Form14")) {}

    // Window procedures other parts call.
    void ShowOpeningPage();
    void ResetMessageFrame() override;
    void DVDa();
    void MP3();
    void StartMidiPlayback();
    void ShowMidiPanel();
    void ComVisn() {}
    void StopCueTimers();
    void UpdateTimePanel();
    void ShowTimePanel() { UpdateTimePanel(); }
    void OpenTrackPage();
    void PlaySelectedTrack() { OpenTrackPage(); }
    // The song page of track 1 to 18 (the items of "&Testi"); others open none.
    void SongPage(int track);
    void SongPage(const QString& trackCaption);
    // True while the audio layer runs.
    bool OpenMidi(const QString& file);

    // Transport.
    void play();
    void stop();
    void next() { step(+1); }
    void previous() { step(-1); }
    void pause();
    void lineStep();
    void nuovo();

    // Player strip.
    PictureBox* Picture2;
    Label *Label46, *Label2, *Label1, *Label3, *Label4, *Label5, *Label6, *Label7, *Label33;
    TextBox* Text4;
    Image *Image1, *Image2, *Image4, *Image7;
    // Lyrics.
    TextBox *Text1, *Text2, *Text3;
    // Time panel.
    PictureBox* Picture1;
    Label *Label19, *Label23, *Label22, *Label24, *Label12, *Label11, *Label38, *Label39, *Label40, *Label43, *Label20,
        *Label14, *Label15, *Label27, *Label25, *Label26, *Label21, *Label17, *Label18, *Label37, *Label16, *Label44,
        *Label28, *Label29, *Label30, *Label32;
    Image *Image9, *Image6, *Image12;
    // Lyric stars, playing bar, prism, verse search, background strips.
    Frame *Frame4, *Frame5, *Frame6, *Frame7, *Frame8, *Frame1, *Frame2;
    Label *Label50, *Label51, *Label47;
    Image *Image3, *Image5, *Image8, *Image10, *Image11;
    std::array<Image*, 10> Prism{}; // Image50 to Image59
    PictureBox* Picture3;
    // Message frame.
    Frame* Frame3;
    Label *Label9, *Label8, *Label10;
    Image *Image18, *Image25;
    CommandButton *Command7, *Command1, *Command2, *Command3, *Command4, *Command5;

    Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer7, *Timer14, *Timer15, *Timer16, *Timer17, *Timer36,
        *Timer37, *Timer38, *Timer39;
    std::array<Timer*, 18> CueTimers{}; // Timer18 to Timer35: track N's is [N - 1]

    std::array<MenuItem*, 18> SongItems{}; // mnuBenessere to mnuBallo
    MenuItem *mnuCD, *mnuDVD, *mnuMidi, *MnuMp3, *MnuSfondo, *mnuLibri, *mnuCoper;

    // Form-level variables: they outlive an unload.
    bool HintShown = false;
    bool BlinkOn = false;

    // The supplied lyrics and essay, read once in a run; none without the file.
    const content::Lyrics* lyrics();

protected:
    void build() override;
    void loadContent() override;
    void beforeSmallScreenOffer() override { stop(); }
    void articleLinkDeclined() override;

private:
    void buildPlayer();
    void buildTimePanel();
    void buildLyrics();
    void buildMessageFrame();
    void buildMenus();
    void buildTimers();
    void wireEvents();
    void writeSongText(int track);

    // Sources.
    void cdItem();
    void dvdItem();
    void midiItem();
    void mp3Item();
    void makeCD();
    void makeDVD();
    void makeMIDI();
    void makeMP3();
    void animazioniItem();
    void stopMusicItem();
    void multimediaItem();
    void avvia();
    // Stops, then goes on to `whenCurrent` where `current` is checked, else to `otherwise`.
    void switchSource(MenuItem* current, void (Form14::*whenCurrent)(), void (Form14::*otherwise)());
    // The chosen source's item checked, the other three not.
    void checkSource(MenuItem* chosen);
    // A file source chosen: its item, the music state and the source's name.
    void fileSource(MenuItem* chosen, const QString& name);
    // The time panel as the disc, the Midi file and the other sources lay it out.
    void cdLayout();
    void midiLayout();
    void otherSourceLayout(const QString& panelCaption);
    // The source's note under the time panel, or that the animations are stopped.
    void sourceNote(const QString& note);
    // The cue timers and the file clocks stop; the disc's own clock runs for the disc alone.
    void sourceClocks(bool discClock);
    // The file clocks start, for a file source's song page.
    void fileClocks();
    // The song page's flags, and the last lyric cue with them where asked, start over.
    void forgetSong(bool cueStep);
    void showValueLabels();
    void step(int delta);

    // Clocks.
    void fileClockTick();
    void cdClockTick();
    void sourceCheckTick();
    void audioWarningTick();
    void blinkTick();
    // One reading of the audio layer: minutes into Label22, seconds text into Label24.
    void readPosition();
    void writeDiscRows();
    void cdFallback();
    // The player goes on with the Midi file, its note in place of the disc's track count.
    void midiInstead();
    // How many of the time panel's readings no track can give (each one falls back to the Midi file).
    int impossibleReadings() const;
    // While playing, a track number with no total of 52, or a total of 52 with no track.
    bool trackAndTotalDisagree() const;
    void runNextPage(int endedTrack, bool stopFirst);
    // Starts track N of the current source in the audio layer.
    void startAudio(int track);
    // The one box of a run that says the songs go on without sound, and why.
    void tellSilence(int track);

    void trackEntryKey(int& key);
    void lyricsKey(int& key);
    bool red(Label* l) const;
    bool animations() const;
    QString source() const;
    QString lineBreak() const;

    // What the two starts share; false where the recording did not open and that is told, once for each flag.
    bool startTrack(bool& failedOnce);
    bool trackStartFailed_ = false, midiStartFailed_ = false; // the once-flags of the two starts
    bool silentNoticeShown_ = false;
    // When the current track started (its position runs on the clock where its recording is missing or over).
    std::optional<Date> trackStart_;
    std::optional<content::Lyrics> lyrics_;
    bool lyricsRead_ = false;
    void helpPage(const content::DiscHelpPage& page);
    void helpPage(const QString& item) override;
    void verseSearch();
    // The lyrics box's font size; at 12 points its lines lie 285 twips apart, one star step each.
    void lyricsSize(double points);
    // The message panel lies over the middle of the lyrics box: while it shows, the box is hidden.
    void showPanel(bool on);
    // While the time panel's bar stands beside the lyrics, the box ends where the bar begins and
    // leaves its scroll bar to it; the stop gives the box back its design width and scroll bar.
    void lyricsBesideBar();
    void lyricsFullWidth();
    // One tick of a lyric cue timer over its table.
    void cueTick(const QString& timer, int track);
    void runCueAction(const CueAction& a);
    void go(void (*opener)());
};

} // namespace vt::disc
