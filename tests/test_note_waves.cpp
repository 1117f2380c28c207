// The synthesised note waves as a listener hears them: each file's pitch,
// read from the sound itself, and its length. The duration samples play the
// note of their duration question, each for its own length.
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Wave {
    int rate = 0;
    std::vector<double> samples;
    double seconds() const { return double(samples.size()) / rate; }
};

// A 16-bit mono PCM file as the synthesiser writes it.
std::optional<Wave> readWave(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray b = f.readAll();
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    Wave w;
    int at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const int size = int(u32(at + 4));
        if (id == "fmt ") {
            if (u16(at + 8) != 1 || u16(at + 10) != 1 || u16(at + 22) != 16)
                return std::nullopt;
            w.rate = int(u32(at + 12));
        } else if (id == "data") {
            for (int i = 0; i + 1 < size && at + 8 + i + 1 < b.size(); i += 2)
                w.samples.push_back(qFromLittleEndian<qint16>(b.constData() + at + 8 + i) / 32768.0);
        }
        at += 8 + size + (size & 1);
    }
    if (w.rate <= 0 || w.samples.empty())
        return std::nullopt;
    return w;
}

// The fundamental: the shortest lag at which the sound repeats itself, from
// the normalised autocorrelation over its first tenth of a second.
double fundamental(const Wave& w)
{
    const int n = std::min<int>(int(w.samples.size()), w.rate / 10);
    const int shortest = w.rate / 1000, longest = w.rate / 40;
    std::vector<double> r(size_t(longest + 2), 0);
    for (int lag = shortest; lag <= longest + 1; ++lag) {
        double sum = 0, a = 0, c = 0;
        for (int i = 0; i + lag < n; ++i) {
            sum += w.samples[size_t(i)] * w.samples[size_t(i + lag)];
            a += w.samples[size_t(i)] * w.samples[size_t(i)];
            c += w.samples[size_t(i + lag)] * w.samples[size_t(i + lag)];
        }
        r[size_t(lag)] = a > 0 && c > 0 ? sum / std::sqrt(a * c) : 0;
    }
    double best = 0;
    for (int lag = shortest; lag <= longest; ++lag)
        best = std::max(best, r[size_t(lag)]);
    for (int lag = shortest + 1; lag <= longest; ++lag)
        if (r[size_t(lag)] >= 0.9 * best && r[size_t(lag)] >= r[size_t(lag - 1)] && r[size_t(lag)] >= r[size_t(lag + 1)]) {
            // Between samples: the top of the parabola through the peak and its neighbours.
            const double y0 = r[size_t(lag - 1)], y1 = r[size_t(lag)], y2 = r[size_t(lag + 1)];
            const double d = y0 - 2 * y1 + y2;
            const double shift = d != 0 ? 0.5 * (y0 - y2) / d : 0;
            return w.rate / (lag + shift);
        }
    return 0;
}

} // namespace

TEST(NoteWaves, EachSampleSoundsItsNoteForItsLength)
{
    const struct {
        const char* file;
        double hz, seconds;
    } cases[] = {
        // The duration samples: Fa 3 an eighth, La 1 a half note, La# 3 a quarter.
        {"Fa1_8.wav", 349.23, 0.25},
        {"La2_4.wav", 110.00, 1.0},
        {"Lad1_4.wav", 466.16, 0.5},
        // Keys of the keyboard, as a check of the reading itself.
        {"La.wav", 110.00, 1.2},
        {"La2.wav", 220.00, 1.2},
        {"Fa3.wav", 349.23, 1.2},
        {"Do4.wav", 523.25, 1.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto w = readWave(QStringLiteral(VITALORA_NOTE_DIR "/") + c.file);
        ASSERT_TRUE(w);
        EXPECT_NEAR(fundamental(*w), c.hz, c.hz * 0.01);
        EXPECT_NEAR(w->seconds(), c.seconds, 0.005);
    }
}
