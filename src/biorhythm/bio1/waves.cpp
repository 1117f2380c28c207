// The waves: each cycle a fixed chain of elliptic half-arcs whose place
// follows the cycle's position, 240 twips a day, drawn by its one-shot
// timer; short arcs in the background colour tidy the joints. The legends
// switch between one cycle alone and all three.
#include "biorhythm/bio1.h"
#include "bio1_parts.h"

namespace vt::biorhythm {

using namespace bio1;

namespace {

constexpr double Pi = 3.14159265;
// Angles in radians. A crest starts at 11.25 degrees, a trough at about 185.6, and a tidy arc
// covers the last stretch from about 354.3 to 360, the right end of a trough.
constexpr double CrestStart = Pi / 16, TroughStart = Pi / 0.97, TidyStart = Pi / 0.508, Full = 2 * Pi;

// One arc of a wave: the centre's offset from 240 x the position, the
// centre's height, the radius, the angles, the horizontal semi-axis as a
// share of the radius (the aspect is its inverse), and its colour.
enum class Ink { Wave, Tidy, TidyDark };
// The share sets how wide an arc is, and so must suit the spacing of the centres. With radius 2800
// and share 0.61 the half-width is 1708 twips; the emotional crest at -210 and the trough at 3140
// lie 3350 apart, close to their two half-widths, 1708 + 1680. A share of zero would break the
// division in draw.
struct Arc {
    int dx, y, r;
    double start, end, share;
    Ink ink = Ink::Wave;
};

// A background other than White gives 0x010101, the same ink that TidyDark gets there; the two
// kinds differ on White alone.
quint32 tidyColour(quint32 back) { return back == White ? White : 0x010101; }

} // namespace

namespace waves {

// Arcs are painted in list order, so a tidy arc must come after the wave arc it trims. At position
// 5 an offset of -210 puts the centre at 1200 - 210 = 990 twips.
void draw(Canvas& c, int position, quint32 colour, quint32 back, std::initializer_list<Arc> arcs)
{
    for (const Arc& a : arcs) {
        quint32 ink = colour;
        if (a.ink == Ink::Tidy)
            ink = tidyColour(back);
        else if (a.ink == Ink::TidyDark)
            ink = back == White ? Black : 0x010101;
        c.arc(240.0 * position + a.dx, a.y, a.r, ink, a.start, a.end, 1 / a.share);
    }
}

} // namespace waves

// The fourth cycle has no timer of its own here: it is drawn in this tick, before the emotional
// wave, which therefore lies on top where they cross.
void Bio1::drawEmotional()
{
    const quint32 back = backColor();
    if (FourthCycleOn == QLatin1String("Si")) {
        const bool white = back == White;
        const double c = Pi / 1.04;
        waves::draw(canvas(), FourthDay, FourthColour, back,
                    {{-1900, 3310, 2800, CrestStart, c, 0.78},
                     {2560, 2480, 2800, TroughStart, Full, 0.82},
                     {white ? 3180 : 2560, white ? 2480 : 3090, 2800, TidyStart, Full, 0.6, Ink::Tidy},
                     {6980, 3310, 2800, CrestStart, c, 0.78},
                     {11400, 2460, 2800, TroughStart, Full, 0.82},
                     {11990, 2460, 2800, TidyStart, Full, 0.61, Ink::Tidy},
                     {15820, 3310, 2800, CrestStart, c, 0.78},
                     {-3140, 2460, 2800, TroughStart, Full, 0.82},
                     {-3140, 2460, 2800, TidyStart, Full, 0.61, Ink::TidyDark},
                     {20240, 2460, 2800, TroughStart, Full, 0.82},
                     {20240, 2460, 2800, TidyStart, Full, 0.61, Ink::TidyDark}});
    }
    const double c = Pi / 1.06;
    // Crests at -210 and 6480 are 6690 twips apart, close to 28 days of 240. The crest at -210 is
    // listed twice: the second pass comes after the tidy arc at -3600, whose right end, near
    // -1892, meets the crest's left end, near -1918.
    waves::draw(canvas(), EmotionalDay, EmotionalColour, back,
                {{-210, 3310, 2800, CrestStart, c, 0.61},
                 {3140, 2480, 2800, TroughStart, Full, 0.6},
                 {3140, 2480, 2800, TidyStart, Full, 0.6, Ink::Tidy},
                 {6480, 3310, 2800, CrestStart, c, 0.61},
                 {9860, 2460, 2800, TroughStart, Full, 0.61},
                 {9860, 2460, 2800, TidyStart, Full, 0.61, Ink::Tidy},
                 {13220, 3310, 2800, CrestStart, c, 0.61},
                 {-3600, 2460, 2800, TroughStart, Full, 0.61},
                 {-3600, 2460, 2800, TidyStart, Full, 0.61, Ink::Tidy},
                 {16560, 2460, 2800, TroughStart, Full, 0.6},
                 {16560, 2460, 2800, TidyStart, Full, 0.6, Ink::Tidy},
                 {-210, 3310, 2800, CrestStart, c, 0.61},
                 {19910, 3310, 2800, CrestStart, c, 0.61}});
    Timer1->setEnabled(false);
}

void Bio1::drawIntellectual()
{
    const double c = Pi / 1.05;
    // The tidy arc at 10730 has its own angles, about 0.9 to 5.5 degrees, and trims the joint near
    // 12750 between the trough at 10750 and the crest at 14714.
    waves::draw(canvas(), IntellectualDay, IntellectualColour, backColor(),
                {{-1160, 3310, 2800, CrestStart, c, 0.72},
                 {10750, 2460, 2800, TroughStart, Full, 0.7162},
                 {2820, 2460, 2800, TroughStart, Full, 0.7162},
                 {2820, 2460, 2800, TidyStart, Full, 0.7162, Ink::Tidy},
                 {6780, 3310, 2800, CrestStart, c, 0.72},
                 {14714, 3310, 2800, CrestStart, c, 0.72},
                 {10730, 2710, 2800, Pi / 199, Pi / 32.99, 0.72, Ink::Tidy},
                 {-5130, 2460, 2800, TroughStart, Full, 0.7162},
                 {18710, 2520, 2820, TroughStart, Full, 0.7162}});
    Timer2->setEnabled(false);
}

// The early return leaves Timer3 enabled, so the tick comes back until SaintSearch is empty.
// Stopping the timer before that test would lose the wave.
void Bio1::drawPhysical()
{
    // The physical wave waits for the saint search to end.
    if (!SaintSearch.isEmpty())
        return;
    const double c = Pi / 1.05, k = 0.502;
    waves::draw(canvas(), PhysicalDay, PhysicalColour, backColor(),
                {{625, 3310, 2800, CrestStart, c, k},
                 {6195, 3310, 2800, CrestStart, c, k},
                 {8965, 2460, 2800, TroughStart, Full, k},
                 {8965, 2460, 2800, TidyStart, Full, k, Ink::Tidy},
                 {11735, 3310, 2800, CrestStart, c, k},
                 {11735, 3310, 2800, TidyStart, Full, k, Ink::Tidy},
                 {3400, 2460, 2800, TroughStart, Full, k},
                 {3400, 2460, 2800, TidyStart, Full, k, Ink::Tidy},
                 {14522, 2460, 2800, TroughStart, Full, k},
                 {14522, 2460, 2800, TidyStart, Full, k, Ink::Tidy},
                 {17307, 3310, 2800, CrestStart, c, k},
                 {17307, 3310, 2800, TidyStart, Full, k, Ink::Tidy},
                 {-2150, 2460, 2800, TroughStart, Full, k},
                 {-2150, 2460, 2800, TidyStart, Full, k, Ink::Tidy}});
    Timer3->setEnabled(false);
}

// Cycle must be 0, 1 or 2, as it indexes both arrays; the remainder picks the other two, so 2
// gives 0 and 1.
void Bio1::legend(int cycle)
{
    // The cycle's item and timer, and the other two items.
    MenuItem* items[3] = {mnuFisico, mnuEmozionale, mnuIntellettivo};
    // Must keep the order of items, or a legend would check one cycle and draw another.
    Timer* timers[3] = {Timer3, Timer1, Timer2};
    MenuItem* o1 = items[(cycle + 1) % 3];
    MenuItem* o2 = items[(cycle + 2) % 3];
    // With both others off, the cycle is already alone or nothing is shown, and the call brings
    // back all three. So repeated calls for one cycle alternate between it alone and the full set.
    if (!o1->checked() && !o2->checked()) {
        for (MenuItem* m : {mnuEmozionale, mnuIntellettivo, mnuFisico, mnuVista})
            m->setChecked(true);
        clearDrawing();
        for (Timer* t : {Timer1, Timer2, Timer3})
            t->setEnabled(true);
        return;
    }
    items[cycle]->setChecked(true);
    o1->setChecked(false);
    o2->setChecked(false);
    mnuVista->setChecked(false);
    // The clearing removes the waves of the two cycles just unchecked; it has to come before the
    // timer draws the remaining one.
    clearDrawing();
    timers[cycle]->setEnabled(true);
}

} // namespace vt::biorhythm
