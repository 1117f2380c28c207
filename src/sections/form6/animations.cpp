// The exercise animations of the two side columns: twelve slots whose two
// pictures alternate, one set of pictures and timers for men and one for
// women, the triceps slot's two pairs and the women's seventeen-step slot;
// the sex options that switch the sets, and the Animazioni item's timers.
#include "sections/form6.h"
#include "form6_parts.h"
#include "sections/fitness_model.h"

namespace vt::sections {

using app::state;
using namespace form6;

namespace {

// One row of a side column. The order of the numbers counts, because the position in a list picks
// the pose file: the men's {19, 21, 63, 64} load tricipiti_a, tricipiti_b, tricipiti2_a and
// tricipiti2_b.
struct Slot {
    const char *label, *caption;
    const char* exercise;         // the pictures' file stem
    std::vector<int> men, women;  // the pictures of the slot, by design number
};

} // namespace

// Both sets of pictures are made at once and stored in Exercise under their design numbers, which
// the pair table in build and the two sex procedures then use as indexes. A number missing here
// stays null, and those users do not test for null.
void Form6::buildExercises()
{
    Exercise.fill(nullptr);
    const Slot left[] = {
        {"Label24", "Pettorali", "pettorali", {56, 57}, {58, 59}},
        {"Label12", "Pulley", "pulley", {14, 15}, {46, 47}},
        {"Label13", "Croci", "croci", {16, 17}, {44, 45}},
        {"Label11", "Trazioni", "trazioni", {11, 13}, {52, 53, 62}},
        {"Label14", "Bicipiti", "bicipiti", {18, 20}, {42, 43}},
        {"Label15", "Tricipiti", "tricipiti", {19, 21, 63, 64}, {36, 37}},
    };
    const Slot right[] = {
        {"Label16", "Squat", "squat", {22, 23}, {50, 51}},
        {"Label17", "Affondi", "affondi", {24, 25}, {48, 49}},
        {"Label23", "Lento dietro", "lento", {54, 55}, {60, 61}},
        {"Label18", "Alzate Laterali", "alzate", {26, 27}, {34, 35}},
        {"Label19", "Crunch", "crunch", {28, 29}, {38, 39}},
        {"Label20", "Addome", "addome", {30, 31}, {40, 41}},
    };
    Label** leftLabels[] = {&Label24, &Label12, &Label13, &Label11, &Label14, &Label15};
    Label** rightLabels[] = {&Label16, &Label17, &Label23, &Label18, &Label19, &Label20};

    auto column = [this](const char* name, int left, const Slot (&rows)[6], Label** (&labels)[6]) {
        Frame* f = make<Frame>(QString::fromLatin1(name), left, 555, 1695, 7260);
        f->setBackColor(White);
        f->setVisible(false);
        for (int i = 0; i < 6; ++i) {
            const Slot& s = rows[i];
            // Rows stand 1190 apart, from 90 for the first to 6040 for the sixth. That last
            // picture ends at 6040 + 270 + 750 = 7060, just inside the frame's height of 7260.
            const int top = 90 + 1190 * i;
            Label* l = make<Label>(QString::fromLatin1(s.label), 60, top, 1575, 240, f);
            l->setCaption(QString::fromUtf8(s.caption));
            l->setAlignment(2);
            l->setFont(bold(8.25));
            l->setForeColor(TitleBlue);
            l->setBackStyle(0);
            *labels[i] = l;
            // Every picture of a slot lies at the same place; the women's, made later, lie over the men's.
            auto pose = [&](int number, const QString& file, bool shown) {
                Image* img = picture(QStringLiteral("Image%1").arg(number), 495, top + 270, 705, 750, file, f);
                img->setVisible(shown);
                Exercise[size_t(number)] = img;
            };
            // Both pictures of a first pair start visible, and the first tick of their timer
            // leaves one of them. A second pair (k of 2 or 3) starts hidden.
            for (size_t k = 0; k < s.men.size(); ++k) {
                const QString stem = QString::fromLatin1(s.exercise) + (k >= 2 ? QStringLiteral("2") : QString());
                pose(s.men[k], Pictures + stem + (k % 2 == 0 ? "_a.svg" : "_b.svg"), k < 2);
            }
            for (size_t k = 0; k < s.women.size(); ++k) {
                // The women's fourth slot is the glutes: its own three poses.
                const QString stem = s.women.size() == 3 ? QStringLiteral("glutei") : QString::fromLatin1(s.exercise);
                const char* poses[] = {"_a", "_b", "_c"};
                pose(s.women[k], Pictures + stem + QString::fromLatin1(poses[k]) + "_f.svg", false);
            }
        }
        return f;
    };
    Frame10 = column("Frame10", 10155, right, rightLabels);
    Frame9 = column("Frame9", 120, left, leftLabels);

    auto timer = [this](const char* name, int interval, bool on) {
        return makeTimer(QString::fromLatin1(name), interval, on);
    };
    // The window starts with the men's set, so the women's timers 18, 19, 20 and 23 start off.
    // Timer26 is off too, because Timer25 has the first turn in the triceps slot.
    Timer1 = timer("Timer1", 900, true);
    Timer2 = timer("Timer2", 900, true);
    Timer3 = timer("Timer3", 950, true);
    Timer25 = timer("Timer25", 900, true);
    Timer26 = timer("Timer26", 900, false);
    Timer24 = timer("Timer24", 10000, true);
    Timer18 = timer("Timer18", 950, false);
    Timer19 = timer("Timer19", 950, false);
    Timer20 = timer("Timer20", 900, false);
    Timer23 = timer("Timer23", 800, false);

    // Every ten seconds the triceps slot changes pair. With the toggle false the first tick starts
    // Timer26 (63 and 64), the second goes back to Timer25 (19 and 21), and so on.
    Timer24->onTimer = [this] {
        Timer25->setEnabled(false);
        Timer26->setEnabled(false);
        (tricepsToggle_ ? Timer25 : Timer26)->setEnabled(true);
        tricepsToggle_ = !tricepsToggle_;
    };
    // The step is kept in the shared PictureFrame, not in the window. gluteiPicture turns it into
    // an index of poses, so its result must stay within 0 to 2.
    Timer23->onTimer = [this] {
        Image* poses[] = {Exercise[52], Exercise[53], Exercise[62]};
        for (Image* i : poses)
            i->setVisible(false);
        app::SharedState& s = state();
        const int step = fitness::nextGluteiStep(s.PictureFrame);
        s.PictureFrame = step;
        poses[fitness::gluteiPicture(step)]->setVisible(true);
    };
}

// Shows one picture of each pair and flips the toggle, which all pairs of a timer share, so they
// move in step. It starts false and so shows the second picture first: Timer1 gives 17 and 27,
// then 16 and 26. hideFirst clears the other triceps pair, which lies in the same place.
void Form6::pairTick(PairTimer& p)
{
    for (int n : p.hideFirst)
        Exercise[size_t(n)]->setVisible(false);
    for (auto [a, b] : p.pairs) {
        Exercise[size_t(a)]->setVisible(false);
        Exercise[size_t(b)]->setVisible(false);
        Exercise[size_t(p.toggle ? a : b)]->setVisible(true);
    }
    p.toggle = !p.toggle;
}

void Form6::setTimers(std::initializer_list<Timer*> timers, bool on)
{
    for (Timer* t : timers)
        t->setEnabled(on);
}

void Form6::maleSelected()
{
    Label11->setCaption(QStringLiteral("Trazioni"));
    setTimers({Timer18, Timer19, Timer20, Timer23}, false);
    // The two ranges skip 54 to 57, which are men's pictures. The second range also takes in 63
    // and 64, the men's second triceps pair, since the slot starts again with 19.
    for (int n = 34; n <= 53; ++n)
        Exercise[size_t(n)]->setVisible(false);
    for (int n = 58; n <= 64; ++n)
        Exercise[size_t(n)]->setVisible(false);
    // femaleSelected hides 13, and the ticks of Timer26 hide 19, so they must be shown again here
    // even when the animations are off and no tick will do it.
    for (int n : {13, 19, 56})
        Exercise[size_t(n)]->setVisible(true);
    Timer26->setEnabled(false);
    if (state().AnimationsOff == "")
        setTimers({Timer1, Timer2, Timer3, Timer24, Timer25}, true);
}

void Form6::femaleSelected()
{
    for (int n : {13, 62, 63, 64})
        Exercise[size_t(n)]->setVisible(false);
    Label11->setCaption(QStringLiteral("Glutei"));
    setTimers({Timer1, Timer2, Timer3, Timer24, Timer25, Timer26}, false);
    if (state().AnimationsOff == "")
        setTimers({Timer18, Timer19, Timer20, Timer23}, true);
    // One picture for each of the twelve slots, so that the women's set is complete before the
    // first tick, or stands still when AnimationsOff is not empty.
    for (int n : {35, 37, 39, 41, 43, 45, 47, 49, 51, 52, 58, 61})
        Exercise[size_t(n)]->setVisible(true);
}

void Form6::stopOwnAnimations()
{
    setTimers({Timer2, Timer3, Timer1, Timer18, Timer19, Timer20, Timer23, Timer24, Timer25}, false);
}

void Form6::animationsSwitched(bool on)
{
    if (on) {
        // Option4 is the option that RestoreTrainingTable selects for the sex "M", so it tells
        // which set of timers to start.
        if (Option4->value())
            setTimers({Timer1, Timer2, Timer3, Timer24, Timer25, Timer26}, true);
        else
            setTimers({Timer18, Timer19, Timer20, Timer23}, true);
        return;
    }
    setTimers({Timer1, Timer2, Timer3, Timer18, Timer19, Timer20, Timer23, Timer24, Timer25, Timer26}, false);
}

} // namespace vt::sections
