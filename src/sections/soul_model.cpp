/*
 * Pure calculations on a Selection, with no stored state besides a constant table of exercise
 * steps. A selection can be scored, written as a five-letter code and refilled from such a code.
 * The score is then passed back with the selection to choose the advice row, so the two must
 * belong together.
 */
#include "soul_model.h"

namespace vt::soul {

namespace {

// Red goes in the lowest byte, so rgb(255, 192, 128) gives 0x0080C0FF.
constexpr quint32 rgb(int r, int g, int b) { return quint32(r) | quint32(g) << 8 | quint32(b) << 16; }

} // namespace

// Each range subtracts its own offset to reach the frame's count from 1: option 14 is chosen when
// frame6 is 3. Numbers outside 7 to 21 are never chosen.
bool Selection::option(int n) const
{
    if (n >= 7 && n <= 11)
        return frame4 == n - 6;
    if (n >= 12 && n <= 17)
        return frame6 == n - 11;
    if (n == 18 || n == 19)
        return frame7 == n - 17;
    if (n == 20 || n == 21)
        return frame8 == n - 19;
    return false;
}

Growth growthScore(const Selection& s)
{
    Growth g;
    int score = 5 + (s.frame4 ? 1 : 0) + (s.check1 ? 1 : 0) + (s.check2 ? 1 : 0) + (s.frame6 ? 1 : 0) +
                (s.frame7 ? 1 : 0) + (s.frame8 ? 1 : 0);
    // Six groups on a base of 5 make 11, one above the top of the scale; the flag keeps what the
    // cap hides.
    if (score == 11) {
        score = 10;
        g.allGroups = true;
    }
    auto o = [&s](int n) { return s.option(n); };
    // The guarded rules only raise the score, each up to its own floor.
    if (score < 7 && (o(7) || o(15) || o(18) || o(19) || o(21)))
        score = 7;
    if (score < 8 && (s.check1 || s.check2))
        score = 8;
    if (score < 8 && o(14))
        score = 8;
    if (score < 9 && s.check1 && s.check2)
        score = 9;
    if (score < 9 && o(10))
        score = 9;
    // From here the rules assign without looking at the score, so the later match wins. With
    // check1, option 14 and option 21 the count is 8 and this line makes it 9.
    if (s.check1 && o(14) && o(21))
        score = 9;
    if (s.check1 && s.check2 && o(14) && o(21))
        score = 10;
    if (s.check1 && o(10) && o(19))
        score = 10;
    if (s.check2 && o(10) && o(19))
        score = 10;
    // This comes last so that it lowers the final result: 10 becomes 9, while 7 and below stay.
    if (o(20) && score > 7)
        score -= 1;
    g.score = score;
    return g;
}

QString growthCode(const Selection& s)
{
    QString code;
    code += s.frame4 ? QChar(u"ABCDE"[s.frame4 - 1]) : QChar('X');
    code += s.frame7 ? QChar(u"FG"[s.frame7 - 1]) : QChar('X');
    code += s.check1 && s.check2 ? QChar('W') : s.check1 ? QChar('H') : s.check2 ? QChar('I') : QChar('X');
    code += s.frame6 ? QChar(u"LMNOPQ"[s.frame6 - 1]) : QChar('X');
    code += s.frame8 ? QChar(u"RS"[s.frame8 - 1]) : QChar('X');
    return code;
}

void applyCode(const QString& code, Selection& s)
{
    // The order of the letters decides, not their place in the code: "BA" gives 1, since A is
    // looked for first. Zero means no letter was found, and the caller then leaves the frame
    // alone.
    auto first = [&code](const char* letters) {
        for (int i = 0; letters[i]; ++i)
            if (code.contains(QChar(letters[i])))
                return i + 1;
        return 0;
    };
    if (int n = first("ABCDE"))
        s.frame4 = n;
    if (int n = first("FG"))
        s.frame7 = n;
    if (code.contains('W'))
        s.check1 = s.check2 = true;
    else if (code.contains('H'))
        s.check1 = true;
    else if (code.contains('I'))
        s.check2 = true;
    if (int n = first("LMNOPQ"))
        s.frame6 = n;
    if (int n = first("RS"))
        s.frame8 = n;
}

int adviceRow(const Selection& s, int score)
{
    const bool rows[AdviceRows] = {
        score == 9 || score == 10,
        score == 6,
        score == 7,
        score == 8,
        s.option(18) && score == 7,
        s.option(19) && score == 7,
        s.option(18) && score == 8,
        s.option(19) && score == 8,
        s.option(20) && score == 6,
        s.option(21) && score == 7,
        s.option(20) && score == 7,
    };
    // Later rows are more specific and override: option 18 with a score of 7 meets rows 2 and 4,
    // and 4 is returned. The rows must stay in the order of Advice.
    int last = -1;
    for (int i = 0; i < AdviceRows; ++i)
        if (rows[i])
            last = i;
    return last;
}

int chantVariant(const Selection& s) { return s.frame8 ? 8 : s.frame7 ? 7 : 0; }

int nextExerciseStep(std::int64_t step)
{
    // The range is checked on the 64-bit value, before it is narrowed to int.
    if (step < 1 || step > 8)
        return 1;
    return step == 8 ? 1 : int(step) + 1;
}

const ExerciseStep& exerciseStep(int step)
{
    static const ExerciseStep steps[8] = {
        {17, rgb(255, 192, 128), rgb(0, 255, 255)}, {18, rgb(253, 220, 32), rgb(0, 234, 170)},
        {16, rgb(0, 234, 170), rgb(253, 220, 32)},  {20, rgb(0, 192, 192), rgb(0, 192, 0)},
        {19, rgb(0, 0, 255), rgb(255, 255, 0)},     {21, rgb(253, 220, 32), rgb(255, 0, 0)},
        {15, rgb(255, 255, 128), rgb(255, 128, 0)}, {14, rgb(253, 220, 32), rgb(0, 0, 192)},
    };
    // A step outside 1 to 8 falls back to the first entry instead of reading past the table.
    return steps[(step >= 1 && step <= 8 ? step : 1) - 1];
}

} // namespace vt::soul
