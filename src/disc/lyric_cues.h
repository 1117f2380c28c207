#pragma once
// The lyric cues: the tables that move the star beside the sung lines, read
// from content/lyric_cues.json, and the pure test of which cues act at a
// reading of the time panel.
#include <QString>
#include <optional>
#include <vector>

namespace vt::disc {

enum class CueKind { Start, Green, Red, LineStep, StarTop, RightStarLeft, ShowStar, Focus, SetPage, Guarded };

struct CueAction {
    CueKind kind;
    int value = 0;                 // lines, twips, or the page mark
    QString guard;                 // Guarded: the page mark it needs
    std::vector<CueAction> inner;  // Guarded: what runs while it holds
};

struct LyricCue {
    int minute = 0;
    QString threshold; // passed when the seconds text is greater in ordinal order
    std::vector<CueAction> actions;
    QString required; // the step mark of the cue before ("" for the first)
    QString step;     // stored when it acts; empty for the last cue
};

struct LyricCueTable {
    QString timer;
    int track = 0;
    std::optional<int> rightStarLeft; // set at every walking tick
    bool showsFrames = true;
    std::vector<LyricCue> cues;
};

// One cue in the tables' notation: "1,045 P1 top255 +1", "1,20 P[\"\" focus top255 page1] R".
// Throws std::invalid_argument naming what it cannot read.
LyricCue parseCue(const QString& text);
// The tables by timer, from the content file.
const std::vector<LyricCueTable>& lyricCueTables();
const LyricCueTable* lyricCueTable(const QString& timer);

// A reading of the time panel.
struct Reading {
    QString track, minute, seconds;
};
bool parked(const LyricCueTable& t, const Reading& r);
// Whether the cue may act at this reading with this step mark.
bool cueDue(const LyricCueTable& t, const LyricCue& c, const Reading& r, const QString& cueStep);

} // namespace vt::disc
