// The disc-texts player's calculations: the seconds text, the ordinal order
// of the position texts, the two end-of-track tables, the track lengths,
// next and previous, the disc rows and the recordings' file names.
#include "disc/disc_texts_model.h"
#include "platform/services.h"
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::disc;

TEST(DiscTextsModel, SecondsText)
{
    const struct {
        std::optional<int> s;
        const char* text;
    } rows[] = {{7, ",07"},  {0, ",00"},  {10, ",10"},  {59, ",59"},  {60, ",00"},
                {205, ",25"}, {239, ",59"}, {299, ",59"}, {300, ",60"}, {std::nullopt, ",0"}};
    for (const auto& r : rows)
        EXPECT_EQ(secondsText(r.s), QString(r.text)) << (r.s ? *r.s : -1);
}

TEST(DiscTextsModel, OrdinalOrderPutsAPrefixFirst)
{
    EXPECT_GT(ordinalCompare(",37", ",368"), 0);
    EXPECT_LT(ordinalCompare(",36", ",368"), 0);
    EXPECT_LT(ordinalCompare(",0", ",00"), 0);
    EXPECT_LT(ordinalCompare(",00", ",01"), 0);
    EXPECT_GT(ordinalCompare("0", ",06"), 0);
    EXPECT_EQ(ordinalCompare(",53", ",53"), 0);
}

TEST(DiscTextsModel, EndTables)
{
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
    for (int t = 1; t <= 18; ++t) {
        EXPECT_EQ(cdClockEnds()[size_t(t - 1)].stopFirst, t != 13) << t;
        EXPECT_FALSE(fileClockEnds()[size_t(t - 1)].stopFirst) << t;
    }
}

TEST(DiscTextsModel, TrackLengths)
{
    const auto first = cdTrackLength("1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->minutes, "2,");
    EXPECT_EQ(first->seconds, "39");
    const auto seventh = cdTrackLength("7");
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->seconds, "03");
    EXPECT_EQ(cdTrackLength("18")->minutes, "1,");
    EXPECT_EQ(cdTrackLength("18")->seconds, "00");
    for (const char* none : {"0", "19", "", "x", "2.5"})
        EXPECT_FALSE(cdTrackLength(none)) << none;
}

TEST(DiscTextsModel, NextAndPrevious)
{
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
    const DiscRows second = discRows(2, 10); // 2:39 of track 1, then 10 seconds
    EXPECT_EQ(second.elapsedMinutes, 2);
    EXPECT_EQ(second.elapsedSeconds, 49);
    EXPECT_EQ(second.remainingMinutes, 50);
    EXPECT_EQ(second.remainingSeconds, 1);
    const DiscRows last = discRows(18, 5000); // never past the disc's end
    EXPECT_EQ(last.remainingMinutes, 0);
    EXPECT_EQ(last.remainingSeconds, 0);
}

TEST(DiscTextsModel, RecordingFilesByFixedName)
{
    EXPECT_EQ(recordingFiles("/r", "CD", 7), QStringList({"/r/CD/07.wav", "/r/CD/07.flac", "/r/CD/07.ogg"}));
    EXPECT_EQ(recordingFiles("/r", "MP3", 18), QStringList({"/r/MP3/18.mp3"}));
    EXPECT_EQ(recordingFiles("/r", "MIDI", 1), QStringList({"/r/MIDI/01.mid"}));
    EXPECT_EQ(recordingFiles("/r", "DVD", 12), QStringList({"/r/DVD/12.wav"}));
    for (const auto& [source, track] : std::vector<std::pair<QString, int>>{{"CD", 0}, {"CD", 19}, {"cd", 1}, {"../x", 1}})
        EXPECT_TRUE(recordingFiles("/r", source, track).isEmpty()) << source.toStdString() << track;
}
