/*
 * Turns the player's captions and clock readings into texts and decisions, keeping no state of its
 * own. The clocks' seconds are texts with a leading comma, and endedTrack compares them by
 * character code with a table's thresholds to tell whether a track is over. Track lengths and disc
 * rows are worked out from one list of seconds per track.
 */
#include "disc/disc_texts_model.h"
#include "platform/values.h"
#include <algorithm>

namespace vt::disc {

QString secondsText(std::optional<int> trackSeconds)
{
    if (!trackSeconds)
        return QStringLiteral(",0");
    int s = *trackSeconds;
    // The largest limit is tested first, so 185 loses 180 and gives ",05".
    if (s > 239)
        s -= 240;
    else if (s > 179)
        s -= 180;
    else if (s > 119)
        s -= 120;
    else if (s > 59)
        s -= 60;
    // The zero keeps the order of the texts that of the seconds: ",07" sorts below ",19", while
    // ",7" would sort above it.
    return (s < 10 ? QStringLiteral(",0") : QStringLiteral(",")) + QString::number(s);
}

int ordinalCompare(const QString& a, const QString& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a[i] != b[i])
            return a[i].unicode() < b[i].unicode() ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::optional<double> captionNumber(const QString& caption)
{
    if (!isNumeric(Variant(caption)))
        return std::nullopt;
    return val(caption);
}

namespace {
// Seconds per track. They add up to 3108 while the total below is 3170, and neither is derived
// from the other, so after track 18 the disc rows still show 1:02 remaining.
constexpr std::array<int, 18> lengths = {159, 206, 211, 202, 201, 198, 183, 212, 200,
                                         129, 172, 202, 191, 200, 115, 152, 115, 60};
constexpr int discTotal = 52 * 60 + 50;
} // namespace

const std::array<TrackEnd, 18>& fileClockEnds()
{
    static const std::array<TrackEnd, 18> t = {{
        {2, ",368", false, false}, {3, ",22", false, false}, {3, ",29", false, false}, {3, ",19", false, false},
        {3, ",19", false, false},  {3, ",16", false, false}, {2, ",56", false, false}, {3, ",28", false, false},
        {3, ",20", false, false},  {2, ",01", false, false}, {2, ",50", false, false}, {3, ",17", false, false},
        {3, ",08", false, false},  {3, ",13", false, false}, {1, ",50", false, false}, {2, ",28", false, false},
        {1, ",51", false, false},  {1, ",00", false, false},
    }};
    return t;
}

const std::array<TrackEnd, 18>& cdClockEnds()
{
    // Track 1 ends past ",37" of minute 2, as its length says.
    static const std::array<TrackEnd, 18> t = {{
        {2, ",37", false, true}, {3, ",25", false, true}, {3, ",30", false, true}, {3, ",21", false, true},
        {3, ",20", false, true}, {3, ",17", false, true}, {3, ",01", false, true}, {3, ",31", false, true},
        {3, ",19", false, true}, {2, ",07", false, true}, {2, ",51", false, true}, {3, ",21", false, true},
        {3, ",09", false, false}, {3, ",19", false, true}, {1, ",53", false, true}, {2, ",31", false, true},
        {1, ",53", true, true},  {1, ",00", false, true},
    }};
    return t;
}

int endedTrack(const std::array<TrackEnd, 18>& table, const QString& track, const QString& minutes,
               const QString& seconds, int first)
{
    const auto n = captionNumber(track), m = captionNumber(minutes);
    if (!n || !m)
        return 0;
    // The caption must equal t, so at most one row can match, and a track below first gives 0.
    for (int t = first; t <= 18; ++t) {
        const TrackEnd& e = table[size_t(t - 1)];
        if (*n != t || *m != e.minute)
            continue;
        // A text comparison, not a numeric one: against ",368" the reading ",36" is smaller, being
        // its beginning, and ",37" is greater, so it ends track 1.
        const int c = ordinalCompare(seconds, QString::fromLatin1(e.threshold));
        if (e.equal ? c == 0 : c > 0)
            return t;
    }
    return 0;
}

int cdTrackSeconds(int track) { return track >= 1 && track <= 18 ? lengths[size_t(track - 1)] : 0; }

std::optional<TrackLength> cdTrackLength(const QString& track)
{
    const auto n = captionNumber(track);
    // The range is tested before the conversion to int, and a fraction such as 2.5 is refused.
    if (!n || *n < 1 || *n > 18 || *n != int(*n))
        return std::nullopt;
    const int s = cdTrackSeconds(int(*n));
    // 129 seconds give "2," and "09".
    return TrackLength{QString::number(s / 60) + ',', QStringLiteral("%1").arg(s % 60, 2, 10, QLatin1Char('0'))};
}

QString steppedTrack(const QString& track, int delta)
{
    // A caption that is no number counts as 0, so a step back from it gives -1 and, below, track
    // 18.
    const int n = int(captionNumber(track).value_or(0)) + delta;
    if (n >= 19)
        return QStringLiteral("18");
    if (n == 0 || (delta < 0 && n == 1))
        return QStringLiteral("1");
    if (n < 0)
        return QStringLiteral("18");
    return QString::number(n);
}

DiscRows discRows(int track, int trackSeconds)
{
    // Track 3 at 30 seconds: 159 + 206 + 30 = 395, so 6:35 elapsed and 46:15 left. Negative
    // seconds count as 0, and the clamp keeps the remainder from going below zero.
    int before = 0;
    for (int t = 1; t < track && t <= 18; ++t)
        before += lengths[size_t(t - 1)];
    const int elapsed = std::clamp(before + std::max(trackSeconds, 0), 0, discTotal);
    const int left = discTotal - elapsed;
    return {elapsed / 60, elapsed % 60, left / 60, left % 60, discTotal / 60, discTotal % 60, 18};
}

} // namespace vt::disc
