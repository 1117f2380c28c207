// The lyric cue timers: one engine over the tables of the songs.
#include "disc/form14.h"
#include "form14_parts.h"
#include "platform/trap.h"

namespace vt::disc {

using app::state;
using namespace form14;

// Moves the star along the lyrics by comparing the time-panel captions with a song's cue table.
// Each cue timer calls cueTick with its own name; the table found for it yields the cues that are
// due, and runCueAction carries out their actions. CueStep, kept in the shared state, remembers
// how far the song has come between ticks.
void Form14::cueTick(const QString& timer, int track)
{
    static const LyricCueTable none{};
    const LyricCueTable* found = lyricCueTable(timer);
    LyricCueTable empty = none;
    // The shared static table stays untouched; only the local copy gets the track.
    if (!found) {
        empty.track = track; // a song whose table is not there yet only parks and shows the star
        found = &empty;
    }
    const LyricCueTable& t = *found;
    // Taken once, so that all cues of a tick are judged by the same position.
    const Reading r{Label1->caption(), Label22->caption(), Label24->caption()};
    if (parked(t, r)) {
        Frame4->setTop(540);
        Label50->setVisible(true);
        Label50->setForeColor(Red);
        return;
    }
    if (t.showsFrames) {
        Frame4->setVisible(true);
        Frame5->setVisible(true);
    }
    if (t.rightStarLeft)
        Frame5->setLeft(*t.rightStarLeft);
    // A reference, so a step set by one cue already counts for the next cue in the same pass. The
    // order of the table therefore matters.
    Variant& step = state().CueStep;
    for (const LyricCue& c : t.cues) {
        if (!cueDue(t, c, r, step.toText()))
            continue;
        for (const CueAction& a : c.actions)
            runCueAction(a);
        // A cue without a step leaves the current one standing.
        if (!c.step.isEmpty())
            step = c.step;
    }
}

void Form14::runCueAction(const CueAction& a)
{
    switch (a.kind) {
    case CueKind::Start:
        Frame4->setTop(540);
        Label50->setVisible(true);
        Label50->setForeColor(Red);
        break;
    case CueKind::Green:
        Label50->setForeColor(Green);
        break;
    case CueKind::Red:
        Label50->setForeColor(Red);
        break;
    case CueKind::LineStep:
        // A value of 3 moves three lines; 0 moves none.
        for (int i = 0; i < a.value; ++i)
            lineStep();
        break;
    case CueKind::StarTop:
        Frame4->setTop(a.value);
        break;
    case CueKind::RightStarLeft:
        Frame5->setLeft(a.value);
        break;
    case CueKind::ShowStar:
        Label50->setVisible(true);
        break;
    case CueKind::Focus: {
        Trap refused; // a focus the platform refuses changes nothing else
        refused([this] { Text1->giveFocus(); });
        break;
    }
    case CueKind::SetPage:
        state().SongPage = QString::number(a.value);
        Text1->scrollToLine(26 * a.value); // the new page beside the star's walk
        break;
    case CueKind::Guarded:
        // Tested once, before the inner actions, so a SetPage among them does not cut off the
        // rest.
        if (state().SongPage.toText() == a.guard)
            for (const CueAction& inner : a.inner)
                runCueAction(inner);
        break;
    }
}

void Form14::showPanel(bool on)
{
    Frame3->setVisible(on);
    for (TextBox* t : {Text1, Text2, Text3}) // the two beneath it too
        t->setVisible(!on);
}

// Ends the lyrics where the bar begins: with the built positions, 10240 - 1720 = 8520 wide.
void Form14::lyricsBesideBar()
{
    Text1->setScrollBars(0);
    Text1->setWidth(Frame6->left() - Text1->left());
}

// Restores the scroll bars and width that buildLyrics gives the box.
void Form14::lyricsFullWidth()
{
    Text1->setScrollBars(2);
    Text1->setWidth(8740);
}

void Form14::lyricsSize(double points)
{
    Text1->setFontSize(points);
    // 285 goes with size 12 only; any other size resets the line height to 0.
    Text1->setLineHeight(points == 12 ? 285 : 0);
}

} // namespace vt::disc
