// Writes the note wave files of the disc window and the keyboard: the twelve
// notes in four octaves ("Do.wav" for octave 1, "Do2.wav" ... "Do4.wav") and
// the three duration samples. A plucked-string timbre: a few harmonics under a
// quick attack and an exponential decay. 22050 Hz, 16-bit mono.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;
// Do of octave 1; each octave doubles it.
constexpr double LowDo = 65.406;

const char* const stems[12] = {"Do", "Dod", "Re", "Red", "Mi", "Fa", "Fad", "Sol", "Sold", "La", "Lad", "Si"};

double frequency(int semitone, int octave) { return LowDo * std::pow(2.0, (octave - 1) + semitone / 12.0); }

void put16(std::FILE* f, std::uint16_t v) { std::fputc(v & 0xFF, f), std::fputc(v >> 8, f); }
void put32(std::FILE* f, std::uint32_t v) { put16(f, v & 0xFFFF), put16(f, v >> 16); }

bool write(const std::string& path, double hz, double seconds)
{
    const int n = int(seconds * Rate);
    std::vector<std::int16_t> samples(size_t(n), 0);
    const double decay = 3.0 / seconds;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / Rate;
        const double attack = std::min(1.0, t / 0.01);
        const double tail = i > n - 220 ? double(n - i) / 220.0 : 1.0; // no click at the end
        double v = 0;
        const double weights[] = {1.0, 0.5, 0.25, 0.12};
        for (int h = 0; h < 4; ++h)
            v += weights[h] * std::sin(2 * Pi * hz * (h + 1) * t) * std::exp(-decay * (1 + h * 0.6) * t);
        samples[size_t(i)] = std::int16_t(std::lround(v / 1.9 * attack * tail * 26000));
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::uint32_t bytes = std::uint32_t(n) * 2;
    std::fputs("RIFF", f), put32(f, 36 + bytes), std::fputs("WAVE", f);
    std::fputs("fmt ", f), put32(f, 16), put16(f, 1), put16(f, 1), put32(f, Rate), put32(f, Rate * 2), put16(f, 2),
        put16(f, 16);
    std::fputs("data", f), put32(f, bytes);
    std::fwrite(samples.data(), 2, samples.size(), f);
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: notesynth <folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (int octave = 1; octave <= 4; ++octave)
        for (int s = 0; s < 12; ++s) {
            const std::string name = std::string(stems[s]) + (octave == 1 ? "" : std::to_string(octave)) + ".wav";
            ok = write(dir + "/" + name, frequency(s, octave), 1.2) && ok;
        }
    // Duration samples: the note of each duration question for its length,
    // a quarter half a second. The name tells the duration, not the octave:
    // Fa 3 an eighth, La 1 a half note (2/4), La# 3 a quarter (1/4).
    constexpr double Quarter = 0.5;
    ok = write(dir + "/Fa1_8.wav", frequency(5, 3), Quarter / 2) && ok;
    ok = write(dir + "/La2_4.wav", frequency(9, 1), Quarter * 2) && ok;
    ok = write(dir + "/Lad1_4.wav", frequency(10, 3), Quarter) && ok;
    if (!ok)
        std::fprintf(stderr, "notesynth: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
