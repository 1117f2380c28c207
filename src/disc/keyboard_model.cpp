#include "keyboard_model.h"
#include <algorithm>
#include <initializer_list>

namespace vt::disc::keys {

namespace {

const char* const Stems[KeyCount] = {"Do", "Dod", "Re", "Red", "Mi", "Fa", "Fad", "Sol", "Sold", "La", "Lad", "Si"};

bool isBlack(Key k) { return k == DoSharp || k == ReSharp || k == FaSharp || k == SolSharp || k == LaSharp; }

bool among(double top, std::initializer_list<double> places)
{
    return std::find(places.begin(), places.end(), top) != places.end();
}

const OctaveRow Rows[4] = {
    {2530, 5780,
     {"65.406 Hz", "69.411 Hz", "73.416 Hz", "78.411 Hz", "82.407 Hz", "82.407 Hz", "87.307 Hz", "92.96 Hz", "98 Hz",
      "104 Hz", "110 Hz", "116.73 Hz", "123.47 Hz", "123.47 Hz"},
     "    65.4   69.41  73.41  78.41    82.40 Hz    87.30  92.96    98      104    110   116.7  123.4   Hz"},
    {2860, 5060,
     {"130.81 Hz", "138.82 Hz", "146.83 Hz", "155.82 Hz", "164.81 Hz", "164.81 Hz", "174.61 Hz", "185.30 Hz",
      "196 Hz", "208 Hz", "220 Hz", "233.47 Hz", "246.94 Hz", "246.94 Hz"},
     "   130.8  138.8  146.8  155.8    164.8 Hz    174.6  185.3   196     208    220   233.4  246.9   Hz"},
    {3160, 4640,
     {"261.63 Hz", "277.78 Hz", "293.66 Hz", "311.65 Hz", "329.63 Hz", "329.63 Hz", "349.23 Hz", "370.61 Hz",
      "392 Hz", "398 Hz", "440 Hz", "466.94 Hz", "493.88 Hz", "493.88 Hz"},
     "   261.6  277.7  293.6  311.6    329.6 Hz    349.2  370.6   392     398    440   466.9  493.8   Hz"},
    {3480, 4200,
     {"523.25 Hz", "555.29 Hz", "587.33 Hz", "623.29 Hz", "659.26 Hz", "659.26 Hz", "698.46 Hz", "736.72 Hz",
      "783.99 Hz", "831.99 Hz", "880 Hz", "933.88 Hz", "987.77 Hz", "987.77 Hz"},
     "   523.5  555.2  587.3  623.2    659.2 Hz    694.8  736.7  783.9   832    880   933.8  987.7   Hz"},
};

} // namespace

const char* const TimerCaptionOctave1 =
    "   65.4    69.41  73.41  78.41    82.40 Hz    87.30  92.96    98      104    110   116.7  123.4   Hz";

int octaveOf(Key key, double top)
{
    // Each later test overrides the one before, as the head lies lower.
    const double bound2 = key <= Mi ? 5380 : 5040;
    int octave = 4;
    if (top > 4620)
        octave = 3;
    if (top > bound2)
        octave = 2;
    if (top > 5760)
        octave = 1;
    return octave;
}

QString waveFile(Key key, double top, const Extras& shown)
{
    const int octave = octaveOf(key, top);
    QString stem = QString::fromLatin1(Stems[key]);
    if (octave > 1)
        stem += QString::number(octave);
    switch (key) {
    case Fa:
        if (shown.image18)
            stem = QStringLiteral("Fa1_8");
        break;
    case La:
        if (shown.line11)
            stem = QStringLiteral("La2");
        if (shown.image19)
            stem = QStringLiteral("La2_4");
        break;
    case LaSharp:
        if (shown.line11)
            stem = QStringLiteral("Lad2");
        if (shown.image22)
            stem = QStringLiteral("Lad1_4");
        break;
    case Si:
        if (shown.line11)
            stem = QStringLiteral("Si2");
        break;
    default:
        break;
    }
    return QStringLiteral("Note\\") + stem + QStringLiteral(".wav");
}

bool isRight(Key key, const Question& q)
{
    const double t = q.top;
    switch (key) {
    case Do: return !q.sharp && among(t, {4200, 4620, 5040, 5340, 5760, 6180});
    case DoSharp: return q.sharp && among(t, {4200, 4620, 5040, 5340, 5760, 6180});
    case Re: return !q.sharp && among(t, {4560, 4980, 5280, 5700, 6120});
    case ReSharp:
        if (!q.sharp && !q.flat)
            return false;
        return among(t, {4560, 4980, 5280, 5700, 6120}) || (q.flat && among(t, {4500, 5640}));
    case Mi: return among(t, {4500, 4920, 5220, 5640, 6060});
    case Fa: return !q.sharp && (among(t, {4440, 4860, 5580, 6000}) || q.image18);
    case FaSharp:
        if (!q.sharp && !q.flat)
            return false;
        return among(t, {4440, 4860, 5580, 6000}) || q.image18 || (q.flat && t == 5520);
    case Sol: return !q.sharp && among(t, {4380, 4800, 5520, 5940});
    case SolSharp:
        if (!q.sharp && !q.flat)
            return false;
        return among(t, {4380, 4800, 5520, 5940}) || (q.flat && among(t, {4740, 5880}));
    case La: return !q.sharp && among(t, {4320, 4740, 5160, 5460, 5880});
    case LaSharp: return q.sharp && among(t, {4320, 4740, 5160, 5460, 5880});
    case Si: return among(t, {4260, 4680, 5100, 5400, 5820});
    default: return false;
    }
}

Key keyOfLetter(int ascii)
{
    static const char Letters[] = "AWSEDFTGYHUJ";
    static const Key Order[] = {Do, DoSharp, Re, ReSharp, Mi, Fa, FaSharp, Sol, SolSharp, La, LaSharp, Si};
    for (int i = 0; i < 12; ++i)
        if (ascii == Letters[i] || ascii == Letters[i] + 32)
            return Order[i];
    return KeyCount;
}

const OctaveRow& octaveRow(int octave) { return Rows[std::clamp(octave, 1, 4) - 1]; }

int timerOctave(double top, bool line11, bool line14or29)
{
    int octave = 0;
    if (top > 4200)
        octave = 4;
    if (top > 4620)
        octave = 3;
    if (top > 5040)
        octave = 2;
    if (top > 5760)
        octave = 1;
    if (line11)
        octave = 2;
    if (line14or29)
        octave = 3;
    return octave;
}

} // namespace vt::disc::keys
