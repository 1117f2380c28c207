// The on-screen keyboard's keys: octaves and classes, staff places, menu
// entries and the answer check against the note on the staff.
#include "disc/tastiera_model.h"
#include <gtest/gtest.h>

using namespace vt::disc::board;

// Checks the rules behind the keyboard without opening a window: a key number from 1 to 48 gives
// its octave, class, menu entry, colours and staff places, and isRight weighs a key against a
// note's place and accidentals.
TEST(TastieraModel, KeysOctavesClassesAndMenuEntries)
{
    EXPECT_EQ(octaveOf(1), 1);
    EXPECT_EQ(octaveOf(48), 4);
    EXPECT_EQ(classOf(24), LaSharp);
    EXPECT_EQ(classOf(25), Do);
    EXPECT_TRUE(isWhite(7));
    EXPECT_FALSE(isWhite(8));
    EXPECT_THROW(octaveOf(0), std::out_of_range);
    EXPECT_THROW(classOf(49), std::out_of_range);

    struct Case {
        int key;
        const char *name, *caption, *shortcut;
    };
    // Octave 1 carries no number. Names can't be computed from the note: mnuRed2 is Re diesis 2,
    // but mnuRed4 is Re 4.
    const Case cases[] = {
        {1, "mnuDo", "Do", "Ctrl+F1"},          {8, "mnuDod", "Do diesis", "Shift+F1"},
        {29, "mnuSol3", "Sol 3", "Ctrl+C"},     {38, "mnuRed4", "Re 4", "Ctrl+M"},
        {45, "Red4", "Re diesis 4", "Shift+F11"}, {21, "mnuRed2", "Re diesis 2", "Ctrl+E"},
        {48, "mnuLad4", "La diesis 4", "Ctrl+Shift+F6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(menuName(c.key), c.name) << c.key;
        EXPECT_EQ(menuCaption(c.key), c.caption) << c.key;
        EXPECT_STREQ(placeOf(c.key).shortcut, c.shortcut) << c.key;
    }
    EXPECT_EQ(markerLeft(2), 2860);
    EXPECT_EQ(lightOf(15).back, 0x80FFFFu);
    EXPECT_EQ(lightOf(15).border, 0xD0D0u);
    EXPECT_EQ(lightOf(18).back, 0x808000u);
    EXPECT_EQ(lightOf(30).back, 0xC0C000u);
}

TEST(TastieraModel, PlacesFollowTheStaffScale)
{
    struct Case {
        int key, a, b;
    };
    // One scale step is 60, so Do 1 at 6180 puts Do 2 at 5760. Second places lie 300 higher up,
    // and 0 means none. A black key shares the place of the white key below it, as 8 does with 1.
    const Case cases[] = {
        {1, 6180, 0},    {13, 5760, 0},   {25, 5340, 5040}, {37, 4620, 0},  {27, 5220, 4920},
        {18, 5460, 5160}, {19, 5400, 5100}, {43, 4260, 0},  {28, 4860, 0},  {24, 5460, 5160},
        {33, 5280, 4980}, {8, 6180, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(positionsOf(c.key), (std::array<int, 2>{c.a, c.b})) << c.key;
}

TEST(TastieraModel, TheAnswerCheck)
{
    struct Case {
        double top;
        bool sharp, flat;
        std::vector<int> right, wrong;
    };
    // At 5880 with a flat, both the black key below La 1 (11) and La 1 itself (6) pass; at 4740 La
    // 3 (30) is refused.
    const Case cases[] = {
        {5160, false, false, {18}, {24, 30, 28}},
        {5340, true, false, {32}, {25, 20}},
        {5880, false, true, {11, 6}, {12, 5}},
        {4740, false, true, {35}, {30, 36}},
        {4500, false, true, {45, 39}, {6, 17}},
        {4560, false, true, {45, 38}, {}},
        {6060, true, true, {9}, {3}}, // the flat answer ignores the sharp flag; Mi 1 never answers a flat
    };
    for (const Case& c : cases) {
        for (int k : c.right)
            EXPECT_TRUE(isRight(k, c.top, c.sharp, c.flat)) << c.top << " key " << k;
        for (int k : c.wrong)
            EXPECT_FALSE(isRight(k, c.top, c.sharp, c.flat)) << c.top << " key " << k;
    }
    // 5161 is one unit off a place of La 2: places must match exactly.
    for (int k = 1; k <= KeyCount; ++k) {
        EXPECT_FALSE(isRight(k, 5161, false, false)) << k;
        EXPECT_FALSE(isRight(k, 5161, true, true)) << k;
    }
}
