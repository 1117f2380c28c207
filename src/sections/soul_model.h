#pragma once
// The soul section's calculations: the growth table's score, its letter code
// and the choice of advice and chant; the refill of the table from a code;
// the steps of the mental-dynamics exercise. No widgets.
#include <QString>
#include <array>
#include <cstdint>

namespace vt::soul {

// The growth table's choices. Option frames hold the number of the chosen
// option counted from 1 in the frame's order (0 = none): frame4 is Option7
// to Option11, frame6 Option12 to Option17, frame7 Option18 and Option19,
// frame8 Option20 and Option21.
struct Selection {
    int frame4 = 0;
    bool check1 = false, check2 = false;
    int frame6 = 0, frame7 = 0, frame8 = 0;

    bool empty() const { return !frame4 && !check1 && !check2 && !frame6 && !frame7 && !frame8; }
    // Whether OptionN of the table is chosen (7 to 21).
    bool option(int n) const;
    bool operator==(const Selection&) const = default;
};

struct Growth {
    int score = 5;          // 5 (nothing chosen) to 10
    bool allGroups = false; // every one of the six groups had a choice (the count of 11 was capped)
};
Growth growthScore(const Selection& s);

// Five letters, one per frame in the order Frame4, Frame7, Frame5, Frame6, Frame8; "X" where none.
QString growthCode(const Selection& s);

// Puts a code's choices into a selection: for each frame the first of its
// letters found anywhere in the code sets that frame's choice; a frame whose
// letters are missing, and a check box the code does not name, keep theirs.
void applyCode(const QString& code, Selection& s);

// The advice rows, in the order they are tested; the last that holds is shown.
enum class Advice {
    Good,            // score 9 or 10
    Culture,         // score 6
    Attention,       // score 7
    Language,        // score 8
    Present7,        // Option18 and 7
    Concentration7,  // Option19 and 7
    Present8,        // Option18 and 8
    Concentration8,  // Option19 and 8
    BodyCare6,       // Option20 and 6
    BodyCare7,       // Option21 and 7
    Horizons,        // Option20 and 7
};
inline constexpr int AdviceRows = 11;
// The row that decides the text; none (-1) only for a score of 5.
int adviceRow(const Selection& s, int score);

// The chant's variant: 0 the default, 7 when Frame7 has a choice, 8 when Frame8 has one (8 wins).
int chantVariant(const Selection& s);

// The exercise: the step after `step` (1 to 8, then 1 again); anything else starts at 1.
int nextExerciseStep(std::int64_t step);
struct ExerciseStep {
    int picture;            // 14 to 21: the ImageN shown
    quint32 left, right;    // colours of Label4 and Label5, 0xBBGGRR
};
// Steps 1 to 8.
const ExerciseStep& exerciseStep(int step);

} // namespace vt::soul
