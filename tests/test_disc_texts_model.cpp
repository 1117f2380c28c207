// The disc-texts player's calculations: the seconds text, the ordinal order
// of the position texts, the two end-of-track tables, the track lengths,
// next and previous, the disc rows and the recordings' file names.
#include "disc/disc_texts_model.h"
#include "platform/services.h"
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::disc;

// The text holds only the seconds within the minute, a comma and two digits, so the minute has to
// come from a separate text.
TEST(DiscTextsModel, SecondsText)
{
    // 205 is 3 minutes and 25 seconds and gives ",25". 300 is an exception: it gives ",60",
    // although 60 gives ",00". An absent value gives the one-digit ",0", which differs from the
    // ",00" of a real second zero.
    const struct {
        std::optional<int> s;
        const char* text;
    } rows[] = {{7, ",07"},  {0, ",00"},  {10, ",10"},  {59, ",59"},  {60, ",00"},
                {205, ",25"}, {239, ",59"}, {299, ",59"}, {300, ",60"}, {std::nullopt, ",0"}};
    // An absent value has no number to print, so a failure shows it as -1.
    for (const auto& r : rows)
        EXPECT_EQ(secondsText(r.s), QString(r.text)) << (r.s ? *r.s : -1);
}

TEST(DiscTextsModel, OrdinalOrderPutsAPrefixFirst)
{
    // The first differing character decides before length does: 7 against 6 puts ",37" after
    // ",368", though it is the shorter text.
    EXPECT_GT(ordinalCompare(",37", ",368"), 0);
    // ",36" is the whole beginning of ",368", so the shorter text comes first. A clock with two
    // digits therefore passes a three-digit threshold only at the next second.
    EXPECT_LT(ordinalCompare(",36", ",368"), 0);
    EXPECT_LT(ordinalCompare(",0", ",00"), 0);
    EXPECT_LT(ordinalCompare(",00", ",01"), 0);
    // A digit has a higher character code than the comma, so a "0" without a comma sorts after a
    // text that begins with one.
    EXPECT_GT(ordinalCompare("0", ",06"), 0);
    EXPECT_EQ(ordinalCompare(",53", ",53"), 0);
}

TEST(DiscTextsModel, EndTables)
{
    // Each row gives the clock's three texts and the track expected to have ended, 0 for none.
    // Track 1 ends at 2,37 on the file clock and at 2,38 on the CD clock. The minute must match:
    // file track 7 ends at 2,57 but not at 3,57. CD track 17 answers at ",53" alone, neither a
    // second before nor after. Texts that are not numbers, such as "x" or "tre", give 0.
    const struct {
        bool cd;
        const char *track, *minute, *seconds;
        int ended;
    } rows[] = {
        {false, "1", "2", ",36", 0},  {false, "1", "2", ",37", 1},  {false, "18", "1", ",00", 0},
        {false, "18", "1", ",01", 18}, {false, "7", "2", ",57", 7},  {false, "7", "3", ",57", 0},
        {true, "1", "2", ",37", 0},   {true, "1", "2", ",38", 1},   {true, "13", "3", ",10", 13},
        {true, "17", "1", ",53", 17}, {true, "17", "1", ",54", 0},  {true, "17", "1", ",52", 0},
        {true, "0", "3", ",59", 0},   {true, "x", "3", ",59", 0},   {true, "2", "tre", ",59", 0},
        {true, "2", "3", ",0", 0},    {true, "2", "3", ",26", 2},
    };
    for (const auto& r : rows)
        EXPECT_EQ(endedTrack(r.cd ? cdClockEnds() : fileClockEnds(), r.track, r.minute, r.seconds), r.ended)
            << r.cd << " " << r.track << " " << r.minute << r.seconds;
    // Tracks count from 1 and table entries from 0, hence t - 1. Track 13 is the only CD entry
    // without stopFirst, and no file entry has it.
    for (int t = 1; t <= 18; ++t) {
        EXPECT_EQ(cdClockEnds()[size_t(t - 1)].stopFirst, t != 13) << t;
        EXPECT_FALSE(fileClockEnds()[size_t(t - 1)].stopFirst) << t;
    }
}

TEST(DiscTextsModel, TrackLengths)
{
    // The comma belongs to the minutes text, so "2," and "39" join into "2,39" without a further
    // separator.
    const auto first = cdTrackLength("1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->minutes, "2,");
    EXPECT_EQ(first->seconds, "39");
    // Seconds keep their leading zero, so 3 seconds is "03".
    const auto seventh = cdTrackLength("7");
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->seconds, "03");
    EXPECT_EQ(cdTrackLength("18")->minutes, "1,");
    EXPECT_EQ(cdTrackLength("18")->seconds, "00");
    // Tracks run from 1 to 18. A number outside that range, an empty text or one that is not a
    // whole number gives no length; "2.5" is not cut down to 2.
    for (const char* none : {"0", "19", "", "x", "2.5"})
        EXPECT_FALSE(cdTrackLength(none)) << none;
}

TEST(DiscTextsModel, NextAndPrevious)
{
    // Stepping stops at both ends: 18 stays 18 going forward and 1 stays 1 going back. Only "0"
    // behaves otherwise, leading to 1 going forward and to 18 going back.
    const struct {
        const char* from;
        int delta;
        const char* to;
    } rows[] = {{"0", 1, "1"},  {"1", 1, "2"},   {"2", 1, "3"},   {"17", 1, "18"}, {"18", 1, "18"},
                {"0", -1, "18"}, {"1", -1, "1"}, {"2", -1, "1"}, {"3", -1, "2"}, {"18", -1, "17"}};
    for (const auto& r : rows)
        EXPECT_EQ(steppedTrack(r.from, r.delta), QString(r.to)) << r.from << " " << r.delta;
}

TEST(DiscTextsModel, DiscRows)
{
    const DiscRows start = discRows(1, 0);
    EXPECT_EQ(start.elapsedMinutes, 0);
    EXPECT_EQ(start.remainingMinutes, 52);
    EXPECT_EQ(start.remainingSeconds, 50);
    EXPECT_EQ(start.totalMinutes, 52);
    EXPECT_EQ(start.tracks, 18);
    // Elapsed time is 2:39 + 0:10 = 2:49, and what remains of 52:50 is 50:01. The borrow across
    // the minute is what this row exercises.
    const DiscRows second = discRows(2, 10); // 2:39 of track 1, then 10 seconds
    EXPECT_EQ(second.elapsedMinutes, 2);
    EXPECT_EQ(second.elapsedSeconds, 49);
    EXPECT_EQ(second.remainingMinutes, 50);
    EXPECT_EQ(second.remainingSeconds, 1);
    // 5000 seconds is more than the whole disc, which is 52 × 60 + 50 = 3170, so the remainder
    // must stop at zero and not turn negative.
    const DiscRows last = discRows(18, 5000); // never past the disc's end
    EXPECT_EQ(last.remainingMinutes, 0);
    EXPECT_EQ(last.remainingSeconds, 0);
}

TEST(DiscTextsModel, RecordingFilesByFixedName)
{
    // Track numbers are padded to two digits. CD yields three candidates and their order matters,
    // because the lists are compared item by item.
    EXPECT_EQ(recordingFiles("/r", "CD", 7), QStringList({"/r/CD/07.wav", "/r/CD/07.flac", "/r/CD/07.ogg"}));
    EXPECT_EQ(recordingFiles("/r", "MP3", 18), QStringList({"/r/MP3/18.mp3"}));
    EXPECT_EQ(recordingFiles("/r", "MIDI", 1), QStringList({"/r/MIDI/01.mid"}));
    EXPECT_EQ(recordingFiles("/r", "DVD", 12), QStringList({"/r/DVD/12.wav"}));
    // Source names match exactly, including case, so "cd" gives nothing. Unknown sources and
    // tracks outside 1 to 18 give an empty list, not a path.
    for (const auto& [source, track] : std::vector<std::pair<QString, int>>{{"CD", 0}, {"CD", 19}, {"cd", 1}, {"../x", 1}})
        EXPECT_TRUE(recordingFiles("/r", source, track).isEmpty()) << source.toStdString() << track;
}

// --- the song pages' texts and the supplied lyrics ---

#include "disc/disc_texts_content.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The same separator goes into the text builders and into split below; with two different ones the
// line counts would be wrong.
const QString LB = QStringLiteral("\r\n");

// Builds one inner array per stanza, with one string per line. Sizes {2, 1} and the tag "copia"
// give "copia strofa 1 verso 1" and "copia strofa 1 verso 2", then "copia strofa 2 verso 1". The
// tag must not contain a place marker such as %2, since the later arg calls would fill it.
QJsonArray versesJson(const std::vector<int>& sizes, const QString& tag)
{
    QJsonArray verses;
    for (size_t v = 0; v < sizes.size(); ++v) {
        QJsonArray lines;
        for (int i = 0; i < sizes[v]; ++i)
            lines.append(QStringLiteral("%1 strofa %2 verso %3").arg(tag).arg(v + 1).arg(i + 1));
        verses.append(lines);
    }
    return verses;
}

// A lyrics file that keeps every rule.
QJsonObject goodLyrics()
{
    // Songs are keyed by track number as text, and stanza sizes come from the layout itself, so
    // this sample follows the layout when it changes.
    QJsonObject tracks;
    for (const content::SongLayout& s : content::discTexts().songs)
        tracks[QString::number(s.track)] = versesJson(s.verses, QStringLiteral("canzone %1").arg(s.track));
    QJsonArray closing;
    for (int i = 0; i < content::Copy4ClosingLines; ++i)
        closing.append(QStringLiteral("chiusa %1").arg(i + 1));
    QJsonObject copy{{"verses", versesJson({content::Copy4Verses.begin(), content::Copy4Verses.end()}, "copia")},
                     {"closing", closing},
                     {"credit", QString(61, QLatin1Char('c'))}};
    return {{"tracks", tracks}, {"copy4", copy}};
}

QByteArray bytes(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

} // namespace

TEST(DiscTextsModel, SongPageLayout)
{
    // Expected number of pieces after splitting, by track. A text that ends in a line break yields
    // one last empty piece, which is counted too.
    const int lines[18] = {81, 105, 79, 79, 105, 109, 79, 79, 58, 56, 86, 54, 60, 61, 53, 53, 86, 54};
    for (const content::SongLayout& s : content::discTexts().songs) {
        // Without lyrics the page keeps its full shape: a lyric line is then just its margin of 22
        // blanks, which is how the loop below counts them.
        const QStringList text = content::songText(s, nullptr, LB).split(LB);
        EXPECT_EQ(text.size(), lines[s.track - 1]) << s.track;
        int lyric = 0;
        for (const QString& l : text)
            lyric += l == QString(22, QLatin1Char(' '));
        int sum = 0;
        for (int v : s.verses)
            sum += v;
        EXPECT_EQ(lyric, sum + (s.track == 2 ? 1 : 0)) << s.track; // track 2's 22-blank separator looks the same
    }
    // The title line is 40 blanks plus 23 characters with the quotes, 63 in all.
    const QStringList one = content::songText(content::discTexts().songs[0], nullptr, LB).split(LB);
    EXPECT_EQ(one[0], QString(40, ' ') + "\"BALLATA DEL BENESSERE\"");
    EXPECT_EQ(one[0].size(), 63);
    EXPECT_EQ(one[1], QString(14, ' '));
    // Pieces 64 to 80 are the page's empty tail; piece 63 is the last with content.
    for (int i = 64; i < 81; ++i)
        EXPECT_TRUE(one[i].isEmpty()) << i;
    EXPECT_FALSE(one[63].isEmpty());
    EXPECT_TRUE(content::songText(content::discTexts().songs[0], nullptr, LB).endsWith(LB));

    const struct {
        int track;
        const char* title;
    } titles[] = {{9, "SVEGLIA   PIGRONE"}, {13, " SOGNO FOLLE "}, {14, "NON MI LASCIARE SOLO COSI' "}};
    for (const auto& t : titles) {
        const content::SongLayout& s = content::discTexts().songs[size_t(t.track - 1)];
        EXPECT_EQ(content::songText(s, nullptr, LB).split(LB)[0],
                  QString(t.track == 14 ? 40 : 50, ' ') + '"' + t.title + '"')
            << t.track;
    }
    // Track 2: seven separators of one blank and one of 22; track 3: none with blanks.
    auto separators = [](int track) {
        // Walks the page by the stanza sizes: it starts at 2, after the title and the line below
        // it, measures one separator before each stanza but the first, then skips the stanza's
        // lines.
        const content::SongLayout& s = content::discTexts().songs[size_t(track - 1)];
        std::map<int, int> found; // blanks -> count
        const QStringList text = content::songText(s, nullptr, LB).split(LB);
        int at = 2;
        for (size_t v = 0; v < s.verses.size(); ++v) {
            if (v > 0)
                ++found[int(text[at++].size())];
            at += s.verses[v];
        }
        return found;
    };
    // 3 + 7 + 1 makes 11 separators, hence 12 stanzas.
    EXPECT_EQ(separators(2), (std::map<int, int>{{0, 3}, {1, 7}, {22, 1}}));
    EXPECT_EQ(separators(3), (std::map<int, int>{{0, 8}}));
}

TEST(DiscTextsModel, SuppliedLyrics)
{
    const content::LyricsRead good = content::readLyrics(bytes(goodLyrics()), content::discTexts());
    ASSERT_TRUE(good.lyrics) << good.broken.toStdString();
    const QStringList one =
        content::songText(content::discTexts().songs[0], &good.lyrics->verses[0], LB).split(LB);
    // Supplied words follow the 22-blank margin, and the page still has 81 pieces, so lyrics never
    // shift the layout.
    EXPECT_EQ(one[2], QString(22, ' ') + "canzone 1 strofa 1 verso 1");
    EXPECT_EQ(one.size(), 81);
    const QStringList close = content::copy4Close(&*good.lyrics, LB).split(LB);
    EXPECT_EQ(close.size(), 12);
    EXPECT_EQ(close.last().size(), 101);
    const QStringList copy = content::copy4Text(&*good.lyrics, LB).split(LB);
    EXPECT_EQ(copy[0].size(), 79);
    EXPECT_EQ(copy.size(), 2 + 40 + 9);

    // Each faulty file starts from a fresh good one, so exactly one rule is broken and the message
    // can be matched to it.
    QJsonObject shortVerse = goodLyrics();
    QJsonObject tracks = shortVerse["tracks"].toObject();
    QJsonArray verses = tracks["5"].toArray();
    QJsonArray first = verses[0].toArray();
    first.removeLast();
    // Qt's JSON getters return copies, so the shortened stanza must be stored back level by level;
    // otherwise the file would stay good.
    verses[0] = first;
    tracks["5"] = verses;
    shortVerse["tracks"] = tracks;
    QJsonObject missing = goodLyrics();
    tracks = missing["tracks"].toObject();
    tracks.remove("18");
    missing["tracks"] = tracks;
    QJsonObject twoLines = goodLyrics();
    tracks = twoLines["tracks"].toObject();
    verses = tracks["1"].toArray();
    first = verses[0].toArray();
    // A line break inside a verse would add a line to the page and shift everything after it.
    first[0] = "una riga\r\ne un'altra";
    verses[0] = first;
    tracks["1"] = verses;
    twoLines["tracks"] = tracks;
    QJsonObject credit = goodLyrics();
    QJsonObject copyObj = credit["copy4"].toObject();
    copyObj["credit"] = "troppo corta";
    credit["copy4"] = copyObj;
    // The opening page is optional, as the good file has none, but once present it must have its
    // full 122 lines. Two are given here.
    QJsonObject opening = goodLyrics();
    opening["opening"] = QJsonArray{"", content::OpeningTitle};
    const struct {
        QByteArray json;
        const char* broken;
    } rows[] = {{bytes(shortVerse), "la strofa 1 della canzone 5 non ha 5 versi"},
                {bytes(missing), "manca la canzone 18"},
                {bytes(twoLines), "un verso della strofa 1 della canzone 1 non è un testo di una riga"},
                {bytes(credit), "la riga dei crediti della canzone 4 non ha 61 caratteri"},
                {bytes(opening), "la pagina d'apertura non ha 122 righe"},
                {"{ non json", "non è un testo JSON valido"}};
    for (const auto& r : rows) {
        const content::LyricsRead read = content::readLyrics(r.json, content::discTexts());
        EXPECT_FALSE(read.lyrics) << r.broken;
        EXPECT_EQ(read.broken, QString::fromUtf8(r.broken));
    }
}

// --- the lyric cue tables ---

#include "disc/lyric_cues.h"
#include <cmath>
#include <functional>
#include <set>

TEST(LyricCues, Notation)
{
    // The threshold stays text with its comma, because ",045" has to keep its leading zero for the
    // ordinal comparison. A plain P1 is a guarded action with an empty guard.
    const LyricCue c = parseCue("1,045 P1 top255 +1");
    EXPECT_EQ(c.minute, 1);
    EXPECT_EQ(c.threshold, ",045");
    ASSERT_EQ(c.actions.size(), 3u);
    EXPECT_EQ(c.actions[0].kind, CueKind::Guarded);
    EXPECT_EQ(c.actions[0].guard, "");
    EXPECT_EQ(c.actions[1].value, 255);
    EXPECT_EQ(c.actions[2].kind, CueKind::LineStep);
    // Everything inside the brackets belongs to the guarded action, so the cue has two actions,
    // not four; R runs whatever the guard says.
    const LyricCue g = parseCue("2,38 P[\"1\" top255 focus page2] R");
    ASSERT_EQ(g.actions.size(), 2u);
    EXPECT_EQ(g.actions[0].guard, "1");
    ASSERT_EQ(g.actions[0].inner.size(), 3u);
    EXPECT_EQ(g.actions[0].inner[2].kind, CueKind::SetPage);
    EXPECT_EQ(g.actions[1].kind, CueKind::Red);
    EXPECT_TRUE(parseCue("1,385").actions.empty()); // only passes its step on
    // In turn: no minute, a minute that is not a number, an unknown action, top without its value
    // and a bracket left open.
    for (const char* broken : {",00 S", "x,00 S", "0,00 Q", "0,00 top", "1,2 P[\"1\" focus"})
        EXPECT_THROW(parseCue(broken), std::invalid_argument) << broken;
}

TEST(LyricCues, TablesAgainstTheirSummaries)
{
    // A steps value of -1 means the sum is not compared, and a right value of 0 stands for a table
    // without rightStarLeft.
    const struct {
        const char* timer;
        int cues, steps, turns, lastMinute;
        const char* last;
        int right;
    } rows[] = {{"Timer18", 56, 58, 2, 2, ",326", 0}, {"Timer19", 76, 79, 3, 2, ",51", 7800},
                {"Timer20", 52, 53, 2, 3, ",11", 0},  {"Timer21", 50, 52, 2, 3, ",18", 0},
                {"Timer22", 76, 81, 3, 3, ",06", 0},  {"Timer23", 91, 94, 3, 3, ",15", 7480},
                {"Timer24", 56, 59, 2, 2, ",46", 0},  {"Timer25", 54, 56, 2, 3, ",215", 0},
                {"Timer26", 48, 45, 1, 2, ",52", 0},  {"Timer27", 31, 30, 1, 1, ",50", 0},
                {"Timer28", 58, -1, 2, 1, ",56", 0},  {"Timer29", 35, -1, 1, 2, ",38", 0},
                {"Timer30", 48, -1, 1, 2, ",485", 0}, {"Timer31", 46, -1, 1, 2, ",47", 0},
                {"Timer32", 36, -1, 1, 1, ",38", 0},  {"Timer33", 42, -1, 1, 2, ",12", 6800},
                {"Timer34", 69, -1, 2, 1, ",50", 0},  {"Timer35", 33, -1, 1, 0, ",58", 0},
                {"Timer39", 56, 58, 2, 2, ",346", 0}};
    for (const auto& r : rows) {
        const LyricCueTable* t = lyricCueTable(r.timer);
        ASSERT_TRUE(t) << r.timer;
        EXPECT_EQ(int(t->cues.size()), r.cues) << r.timer;
        int steps = 0, turns = 0;
        for (const LyricCue& c : t->cues)
            for (const CueAction& a : c.actions) {
                // Only the outer actions are counted; a line step inside a guarded action would
                // not enter the sum.
                steps += a.kind == CueKind::LineStep ? a.value : 0;
                turns += a.kind == CueKind::Guarded;
            }
        if (r.steps >= 0)
            EXPECT_EQ(steps, r.steps) << r.timer;
        EXPECT_EQ(turns, r.turns) << r.timer;
        EXPECT_EQ(t->cues.back().minute, r.lastMinute) << r.timer;
        EXPECT_EQ(t->cues.back().threshold, r.last) << r.timer;
        EXPECT_EQ(t->cues.back().step, QString(r.timer) == "Timer32" ? "37" : "") << r.timer;
        EXPECT_EQ(t->showsFrames, QString(r.timer) != "Timer39") << r.timer;
        for (size_t i = 1; i < t->cues.size(); ++i) // one chain: each cue waits for the one before
            EXPECT_EQ(t->cues[i].required, t->cues[i - 1].step) << r.timer << " cue " << i + 1;
        EXPECT_EQ(t->rightStarLeft.value_or(0), r.right) << r.timer;
        // No cue that can never act: first possible seconds never fall back within a minute.
        for (size_t i = 1; i < t->cues.size(); ++i) {
            // Only the comma and two digits are compared, so ",105" and ",10" count as equal here.
            const LyricCue &a = t->cues[i - 1], &b = t->cues[i];
            EXPECT_TRUE(a.minute < b.minute || (a.minute == b.minute && a.threshold.left(3) <= b.threshold.left(3)))
                << r.timer << " cue " << i + 1;
        }
    }
}

TEST(LyricCues, DueAndParked)
{
    const LyricCueTable& one = *lyricCueTable("Timer18");
    const LyricCue& first = one.cues[0];
    // Both texts mean zero seconds, but the bare "0" marks a parked player and ",00" a running
    // one.
    EXPECT_TRUE(parked(one, {"1", "0", "0"}));
    EXPECT_FALSE(parked(one, {"1", "0", ",00"}));
    EXPECT_FALSE(cueDue(one, first, {"1", "0", ",00"}, ""));
    EXPECT_TRUE(cueDue(one, first, {"1", "0", ",01"}, ""));
    EXPECT_FALSE(cueDue(one, first, {"2", "0", ",01"}, ""));
    EXPECT_FALSE(cueDue(one, first, {"uno", "0", ",01"}, ""));
    EXPECT_FALSE(cueDue(one, first, {"1", "x", ",01"}, ""));
    // ",10" is a prefix of ",105" and sorts before it, so the cue waits for ",11". The last
    // argument must also equal the step the cue requires: "3" passes, "2" does not.
    const LyricCue& fourth = one.cues[3]; // 0,105
    EXPECT_FALSE(cueDue(one, fourth, {"1", "0", ",10"}, "3"));
    EXPECT_TRUE(cueDue(one, fourth, {"1", "0", ",11"}, "3"));
    EXPECT_FALSE(cueDue(one, fourth, {"1", "0", ",11"}, "2"));
}

// Every table walked at steady play against its song's verse layout: a cue
// that steps the star and leaves it green leaves it beside a lyric line (a
// step that ends a stanza turns it red on the gap), and the song ends beside
// its last lyric line. A page k shows text line 26k first.
TEST(LyricCues, StepsLandOnLyricLines)
{
    for (const LyricCueTable& t : lyricCueTables()) {
        const content::SongLayout& song = content::discTexts().songs[size_t(t.track - 1)];
        std::set<int> lyric; // text lines (from 0) that hold a lyric
        int at = 2, last = 0;
        for (size_t v = 0; v < song.verses.size(); ++v) {
            if (v > 0)
                ++at;
            // Records the line and remembers it as the last so far; after the loops, last is the
            // song's final lyric line.
            for (int i = 0; i < song.verses[v]; ++i)
                lyric.insert(last = at++);
        }
        int top = 540, page = 0;
        bool green = false;
        QString step, pageMark;
        std::vector<QString> strays;
        auto line = [&] { return 26 * page + int(std::lround((top - 540) / 285.0)) + 2; };
        // A std::function, because the guarded case calls it again for the inner actions.
        std::function<void(const CueAction&)> run = [&](const CueAction& a) {
            switch (a.kind) {
            case CueKind::Start: top = 540; green = false; break;
            case CueKind::Green: green = true; break;
            case CueKind::Red: green = false; break;
            case CueKind::LineStep:
                top += 285 * a.value;
                break;
            case CueKind::StarTop: top = a.value; break;
            case CueKind::SetPage: page = a.value; pageMark = QString::number(a.value); break;
            case CueKind::Guarded:
                // pageMark starts empty, so an empty guard passes only until the first page is
                // set; after that the guard must name the current page.
                if (pageMark == a.guard)
                    for (const CueAction& i : a.inner)
                        run(i);
                break;
            default: break;
            }
        };
        // Ten seconds past the track's length leave room for cues close to the end.
        const int length = cdTrackSeconds(t.track) + 10;
        // Cues are tried in table order within each second. One that fires sets the step the next
        // one requires, so several can follow each other in the same second.
        for (int s = 1; s <= length; ++s)
            for (const LyricCue& c : t.cues)
                if (cueDue(t, c, {QString::number(t.track), QString::number(s / 60), secondsText(s)}, step)) {
                    bool stepped = false;
                    for (const CueAction& a : c.actions) {
                        run(a);
                        stepped = stepped || a.kind == CueKind::LineStep;
                    }
                    // Judged after all the cue's actions, so a step followed by red in the same
                    // cue is no stray.
                    if (stepped && green && !lyric.count(line()))
                        strays.push_back(QStringLiteral("line %1 at second %2").arg(line()).arg(s));
                    if (!c.step.isEmpty())
                        step = c.step;
                }
        // The streamed message is evaluated only on failure, when strays holds at least one entry,
        // so front() is never called on an empty list.
        EXPECT_TRUE(strays.empty()) << t.timer.toStdString() << ": " << strays.front().toStdString();
        EXPECT_EQ(line(), last) << t.timer.toStdString();
    }
}
