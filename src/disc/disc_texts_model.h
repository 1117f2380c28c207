#pragma once
// The disc-texts player's calculations: the seconds text of the time panel,
// the ordinal comparison of the position texts, the end-of-track tables of
// the two clocks, the track lengths, next and previous, and the disc rows.
#include <QString>
#include <array>
#include <optional>

namespace vt::disc {

// ",07" for 7 seconds; one minute at most taken away below 5:00 (300 gives
// ",60"); no position gives ",0".
QString secondsText(std::optional<int> trackSeconds);

// Character codes in order; a text that begins a longer one is the smaller.
int ordinalCompare(const QString& a, const QString& b);

// A caption read as a number; none when it does not read wholly as one.
std::optional<double> captionNumber(const QString& caption);

struct TrackEnd {
    int minute;
    const char* threshold;
    bool equal;     // the seconds must equal the threshold, not pass it
    bool stopFirst; // the CD clock stops before the next page
};
// Track N's row is [N - 1].
const std::array<TrackEnd, 18>& fileClockEnds();
const std::array<TrackEnd, 18>& cdClockEnds();
// The track whose end the captions show under a table (tracks from `first`
// on, in order), or 0.
int endedTrack(const std::array<TrackEnd, 18>& table, const QString& track, const QString& minutes,
               const QString& seconds, int first = 1);

// The CD's track lengths: minutes text ("2,") and seconds text ("39"); none
// for a caption that is not "1" to "18" as a number.
struct TrackLength {
    QString minutes, seconds;
};
std::optional<TrackLength> cdTrackLength(const QString& track);
int cdTrackSeconds(int track); // 1 to 18

// Next (+1) and previous (-1) from a track caption: next stops at 18 and
// gives 1 from none; previous gives 1 from 1 and from 2, and 18 from none.
QString steppedTrack(const QString& track, int delta);

// The disc rows of the time panel while track N of the work's disc plays
// (total 52:50, 18 tracks).
struct DiscRows {
    int elapsedMinutes, elapsedSeconds, remainingMinutes, remainingSeconds;
    int totalMinutes, totalSeconds, tracks;
};
DiscRows discRows(int track, int trackSeconds);

} // namespace vt::disc
