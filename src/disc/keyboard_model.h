#pragma once
// The keyboard frame's calculations: the wave file a key plays for the note
// head's place, whether a key answers the note shown, and the octave rows of
// the frequency captions. No widgets: the window reads its controls, asks
// these and writes the results back.
#include <QString>
#include <array>

namespace vt::disc::keys {

// The twelve keys in the frame's order.
enum Key { Do, DoSharp, Re, ReSharp, Mi, Fa, FaSharp, Sol, SolSharp, La, LaSharp, Si, KeyCount };

// What the staff shows besides the note head: the duration pictures and the ledger line of La 2.
struct Extras {
    bool image18 = false, image19 = false, image22 = false, line11 = false;
};

// The octave 1 to 4 whose file a key plays with the note head at `top`.
int octaveOf(Key key, double top);
// "Note\Do4.wav" and so on, the key's replacements applied in their order.
QString waveFile(Key key, double top, const Extras& shown);

// The question on the staff: the head's place, the sharp ("Si" given as true),
// the flat sign and the 1/8 duration picture.
struct Question {
    double top = 4800;
    bool sharp = false, flat = false, image18 = false;
};
bool isRight(Key key, const Question& q);

// The computer letter that plays a key (either case); KeyCount for any other character.
Key keyOfLetter(int ascii);

// One row of the octave captions: marker place, the head's place the selector sets,
// the fourteen column tooltips and the frequency row's caption.
struct OctaveRow {
    int markerLeft, headTop;
    std::array<const char*, 14> tips;
    const char* caption;
};
const OctaveRow& octaveRow(int octave); // 1 to 4
// Octave 1 as the head's timer writes its caption: one blank moved before "65.4".
extern const char* const TimerCaptionOctave1;

// The row the head's timer applies for its place and the ledger lines shown,
// the last match winning; 0 where none matches.
int timerOctave(double top, bool line11, bool line14or29);

} // namespace vt::disc::keys
