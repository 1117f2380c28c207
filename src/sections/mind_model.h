#pragma once
// The stress table of the mind section: twenty life events in five groups,
// the indicative score they add up to, the advice and formula it chooses and
// the letter code that lets the table be filled in again. No widgets here.
#include <QString>
#include <array>

namespace vt::sections::mind {

// One event of the table: its letter, its option button, its caption and group (0 to 4, in code order).
struct Item {
    char letter;
    const char* control;
    const char* caption;
    int group;
};
// The five groups in code order (Frame6, Frame8, Frame5, Frame7, Frame4), each
// with its frame, its score and its items' letters in the order they are tried.
struct Group {
    const char* frame;
    int score;
    const char* letters;
};
const std::array<Group, 5>& groups();
const std::array<Item, 20>& items();
// The item of a letter, or null.
const Item* itemOf(char letter);

inline constexpr int Medium = 50;
inline constexpr int OutOfNorm = 255; // every group ticked

struct Evaluation {
    enum Outcome {
        Forgotten, // nothing ticked: the user is asked to fill the table
        Accepted,  // a score with its advice
        Rejected,  // every group ticked: out of norm
    } outcome = Forgotten;
    int score = 0;
    int advice = 0;            // 1 to 9
    int formula = 0;           // 1 to 3
    bool positiveCard = false; // the "Sempre positivi" picture is offered
    QString code;              // the ticked letters in group order
};

// Evaluates the ticked letters (at most one a group is counted). An empty
// table counts as score 10 while the tour's hints are skipped.
Evaluation evaluate(const QString& ticked, bool skipHints);
// The advice and the formula for a score and the ticked letters.
int adviceFor(int score, const QString& ticked);
int formulaFor(int score);
// The letters a stored code ticks again: per group, the first of its letters that the code holds.
QString refill(const QString& code);

} // namespace vt::sections::mind
