// The keyboard frame's calculations: the wave file of a key for the head's
// place and the pictures shown, the judgement of an answer, the letters, and
// the row the head's timer applies.
#include "disc/keyboard_model.h"
#include <gtest/gtest.h>

using namespace vt::disc::keys;

// A larger top gives a lower octave, and each key changes octave at its own bound: at 5060 Fa
// already plays Fa2.wav while ReSharp still plays Red3.wav. The lowest octave's files carry no
// digit. A shown picture can override the place, but only for certain keys: with the first flag
// set at 4800, Fa gives Fa1_8.wav and Sol keeps Sol3.wav.
TEST(KeyboardWaves, TheHeadsPlaceChoosesTheOctaveByEachKeysBounds)
{
    // The four flags of shown are filled by position, so reordering the members of Extras would
    // change what these rows ask while they still compile. La with the second and fourth set
    // expects La2_4.wav, so the second wins over the fourth.
    struct Case {
        Key key;
        double top;
        Extras shown;
        const char* file;
    } const cases[] = {
        {Do, 4620, {}, "Note\\Do4.wav"},       {Si, 4620, {}, "Note\\Si4.wav"},
        {Do, 4621, {}, "Note\\Do3.wav"},       {Fa, 4621, {}, "Note\\Fa3.wav"},
        {Do, 5380, {}, "Note\\Do3.wav"},       {Do, 5381, {}, "Note\\Do2.wav"},
        {Mi, 5380, {}, "Note\\Mi3.wav"},       {Fa, 5040, {}, "Note\\Fa3.wav"},
        {Do, 5040, {}, "Note\\Do3.wav"},       {Fa, 5060, {}, "Note\\Fa2.wav"},
        {ReSharp, 5060, {}, "Note\\Red3.wav"}, {SolSharp, 5760, {}, "Note\\Sold2.wav"},
        {Do, 5761, {}, "Note\\Do.wav"},        {LaSharp, 6180, {}, "Note\\Lad.wav"},
        {Do, 4200, {}, "Note\\Do4.wav"},
        {Fa, 4800, {true, false, false, false}, "Note\\Fa1_8.wav"},
        {Sol, 4800, {true, false, false, false}, "Note\\Sol3.wav"},
        {La, 4800, {false, false, false, true}, "Note\\La2.wav"},
        {La, 4800, {false, true, false, true}, "Note\\La2_4.wav"},
        {La, 4800, {false, true, false, false}, "Note\\La2_4.wav"},
        {LaSharp, 4300, {false, false, false, true}, "Note\\Lad2.wav"},
        {LaSharp, 4300, {false, false, true, true}, "Note\\Lad1_4.wav"},
        {Si, 6000, {false, false, false, true}, "Note\\Si2.wav"},
        {Re, 5000, {true, true, true, true}, "Note\\Re3.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(waveFile(c.key, c.top, c.shown).toStdString(), c.file) << c.key << " at " << c.top;
}

// A place is matched exactly, not as a range: Do is right at 4200 and wrong at 4201. With a flat
// two keys are accepted, as ReSharp and Mi at 4500.
TEST(KeyboardAnswers, EachKeyAcceptsItsPositionsTheSharpAndTheFlat)
{
    // The first three flags go to isRight in this order; the last is the answer expected from it.
    struct Case {
        Key key;
        double top;
        bool sharp, flat, image18, right;
    } const cases[] = {
        // The flat questions: the black key below the natural, and the natural itself.
        {ReSharp, 4500, false, true, false, true}, {Mi, 4500, false, true, false, true},
        {ReSharp, 5640, false, true, false, true}, {Mi, 5640, false, true, false, true},
        {FaSharp, 5520, false, true, false, true}, {Sol, 5520, false, true, false, true},
        {SolSharp, 4740, false, true, false, true}, {La, 4740, false, true, false, true},
        {SolSharp, 5880, false, true, false, true}, {La, 5880, false, true, false, true},
        {ReSharp, 4500, false, false, false, false}, // no flat: not its place
        // A sharp makes the white keys wrong, but Mi and Si go by position alone.
        {Do, 4620, true, false, false, false},     {Re, 4560, true, false, false, false},
        {Mi, 4500, true, false, false, true},      {Si, 4260, true, false, false, true},
        {DoSharp, 4620, true, false, false, true}, {DoSharp, 4620, false, false, false, false},
        {LaSharp, 4740, false, false, false, false}, {LaSharp, 4740, true, false, false, true},
        {Do, 4200, false, false, false, true},     {Do, 4201, false, false, false, false},
        // The 1/8 picture: Fa is right anywhere unless sharp.
        {Fa, 4200, false, false, true, true},      {Fa, 4200, true, false, true, false},
        {FaSharp, 4200, true, false, true, true},  {Fa, 4440, false, false, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isRight(c.key, {c.top, c.sharp, c.flat, c.image18}), c.right)
            << c.key << " at " << c.top << " sharp " << c.sharp << " flat " << c.flat;
}

// KeyCount doubles as the answer for a character that is no key, so a caller has to check for it
// before using the result as a key.
TEST(KeyboardLetters, TwelveLettersInEitherCaseAndNothingElse)
{
    EXPECT_EQ(keyOfLetter('a'), Do);
    EXPECT_EQ(keyOfLetter('A'), Do);
    EXPECT_EQ(keyOfLetter('w'), DoSharp);
    EXPECT_EQ(keyOfLetter('J'), Si);
    EXPECT_EQ(keyOfLetter('u'), LaSharp);
    // The int casts give the braced list a single element type, without which the loop would not
    // compile.
    for (int other : {int('K'), int('k'), 13, int('1'), int(' '), 0})
        EXPECT_EQ(keyOfLetter(other), KeyCount) << other;
}

// The place is weighed first, then line11, then line14or29, each replacing the result before it:
// 4300 with line11 gives 2, and with both flags 3.
TEST(KeyboardOctaves, TheTimersRowLastMatchWinning)
{
    // Octave 0 means that nothing matched, as at 4200 with neither flag.
    struct Case {
        double top;
        bool line11, line14or29;
        int octave;
    } const cases[] = {
        {4200, false, false, 0}, {4201, false, false, 4}, {4800, false, false, 3}, {5040, false, false, 3},
        {5041, false, false, 2}, {5761, false, false, 1}, {4300, true, false, 2}, {6000, false, true, 3},
        {4300, true, true, 3},   {4100, true, false, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timerOctave(c.top, c.line11, c.line14or29), c.octave) << c.top;
    // Rows are asked for by octave number. The two octave 1 captions are equally long but differ
    // in text, so one can't stand in for the other.
    EXPECT_EQ(octaveRow(2).headTop, 5060);
    EXPECT_STREQ(octaveRow(3).tips[9], "398 Hz");
    EXPECT_EQ(QString::fromLatin1(octaveRow(1).caption).size(), 100);
    EXPECT_EQ(QString::fromLatin1(TimerCaptionOctave1).size(), 100);
    EXPECT_NE(QString::fromLatin1(octaveRow(1).caption), QString::fromLatin1(TimerCaptionOctave1));
}
