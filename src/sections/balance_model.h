#pragma once
// The balance evaluation of the soul-empowerment window: the results that the
// synoptic table shows are read back as numbers, classified, and turned into
// one verdict with the captions and the pie slices that go with it. Pure
// functions of the captions; the window reads its labels, calls evaluate()
// and carries out what it returns.
#include <QString>
#include <vector>

namespace vt::sections::balance {

// A caption read as the number it shows: blanks skipped, an optional sign,
// digits, one decimal comma or point, an optional exponent; reading stops at
// the first other character. "68,5" and "68.5" are 68.5, "Dati immessi" is 0.
double readShown(const QString& caption);

// The table's captions the evaluation reads, and the workouts flag.
struct Inputs {
    QString weight;   // Label15
    QString ideal;    // Label19
    QString stress;   // Label23
    QString growth;   // Label25
    QString memory;   // Label32, seconds
    QString sessions; // SessionsFlag: "Si" for four or five workouts a week
};

// Classes worked out afresh in every run, and the values they come from.
struct Classes {
    double d = 0, s = 0, g = 0, m = 0; // weight minus ideal weight, stress, growth, memory
    QString weight;                    // "Ok", "Si", "Nn", "Ni", "No" or empty
    QString stress;                    // "Si", "Ni", "No"
    QString growth;                    // "Si", "Ni", "No" or empty
    QString balanceInput;              // "Si" for a memory result above 9 and below 31, else empty
};
Classes classify(const Inputs& in);

// The pie: centre, radius and colours (0xBBGGRR).
inline constexpr double CentreX = 5900, CentreY = 4800, Radius = 1300;
inline constexpr double RingX = 5910, RingY = 4800, RingRadius = 1320;
inline constexpr quint32 BodyColour = 0x0000FF, MindColour = 0xDDAF6A, SoulColour = 0x00B000,
                         RestColour = 0xE0FFFF, RingColour = 0xDEDEDE;

// The angle -pi/d, in single precision as the chart draws it.
double angle(double divisor);

// One filled slice: both angles negative (radians, counter-clockwise from 3 o'clock).
struct Slice {
    quint32 colour;
    double start, end;
    bool operator==(const Slice&) const = default;
};

// The chart's captions.
enum class Caption {
    Body,      // Label18, "Corpo n%"
    BodyShare, // Label37
    Mind,      // Label16, "Mente n%"
    MindShare, // Label38
    Soul,      // Label14, "Anima n%"
    SoulShare, // Label47
    Rest,      // Label9, "Riposo n%"
    RestShare, // Label48
    Below      // Label1: "Esempio", or the mind caption where the mind's label is hidden
};
struct CaptionSet {
    Caption label;
    QString text;
    bool operator==(const CaptionSet&) const = default;
};

struct Chart {
    enum class Outcome { Missing, Incomplete, Verdict, NoVerdict } outcome = Outcome::NoVerdict;
    int row = 0;     // the verdict table's row taken, 1 to 66; 0 for the other outcomes
    QString verdict; // the verdict line under the chart, suffixes included
    // Label1 is shown: with "Esempio" for the sample pie, or with the mind caption
    // while the mind's own label is hidden.
    bool belowShown = false;
    bool mindHidden = false;
    std::vector<CaptionSet> captions; // in order: a later one wins
    std::vector<Slice> slices;        // drawn in order over the ring, the rest sector last
    Classes classes;
};
Chart evaluate(const Inputs& in);

// The verdict table's size, and the verdict of a row (1-based; row 56 gives row 57's).
int verdictRows();
QString verdictOf(int row);

} // namespace vt::sections::balance
