#include "app/shared_state.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>

using vt::Variant;
using vt::app::SharedState;
using vt::app::resetState;
using vt::app::state;

namespace {

// SharedState holds nothing but Variants, so every member, the statics
// included, can be walked without naming each one: a member added with an
// initial value is caught without touching this file.
static_assert(sizeof(SharedState) % sizeof(Variant) == 0,
              "SharedState must hold only Variant members");

std::span<Variant> allMembers(SharedState& s)
{
    return {reinterpret_cast<Variant*>(&s), sizeof(SharedState) / sizeof(Variant)};
}

void expectAllUnset(SharedState& s)
{
    const auto members = allMembers(s);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Variant& v = members[i];
        SCOPED_TRACE(testing::Message() << "member #" << i);
        EXPECT_TRUE(v.isEmpty());
        EXPECT_TRUE(v == Variant(""));
        EXPECT_TRUE(v == Variant(0));
        EXPECT_TRUE(v == Variant(false));
    }
}

class SharedStateTest : public testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

} // namespace

TEST_F(SharedStateTest, EveryVariableStartsUnsetAndReadsAsEmptyZeroAndFalse)
{
    SharedState fresh;
    expectAllUnset(fresh);

    // Flags nobody has set yet fail the tests the windows make for "on".
    EXPECT_FALSE(fresh.WindowedMode == Variant(true));
    EXPECT_FALSE(fresh.SpeedUp == Variant("Vz"));
    EXPECT_TRUE(fresh.ProgramDrive == Variant(""));
}

TEST_F(SharedStateTest, ResetEmptiesEveryMemberThatWasSet)
{
    SharedState& s = state();
    s.MusicState = "stp";
    s.WindowedMode = true;
    s.ArticleNumber = 3653;
    s.LineBreak = "\r\n";
    s.statics.tourReopened = true;
    s.statics.calculatorStarted = "True";
    for (Variant& v : allMembers(s))
        if (v.isEmpty())
            v = 7;

    resetState();

    EXPECT_EQ(&state(), &s) << "the run keeps one instance";
    expectAllUnset(state());
}

TEST_F(SharedStateTest, TourChapterOfDigitsEqualsNumberAndText)
{
    state().TourChapter = "11";
    EXPECT_TRUE(state().TourChapter == Variant(11));
    EXPECT_TRUE(state().TourChapter == Variant("11"));
    EXPECT_FALSE(state().TourChapter == Variant(17));
    EXPECT_FALSE(state().TourChapter == Variant(0));

    state().TourChapter = 0; // no chapter
    EXPECT_TRUE(state().TourChapter == Variant(0));
    EXPECT_FALSE(state().TourChapter == Variant("5"));
}

TEST_F(SharedStateTest, MusicStateStpDiffersFromStoppedAndFromEmpty)
{
    state().MusicState = "Stp";
    EXPECT_FALSE(state().MusicState == Variant("stp"));
    EXPECT_FALSE(state().MusicState == Variant(""));
    EXPECT_TRUE(state().MusicState == Variant("Stp"));
}
