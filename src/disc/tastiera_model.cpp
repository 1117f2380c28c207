#include "tastiera_model.h"
#include <stdexcept>

namespace vt::disc::board {

namespace {

constexpr std::array<Place, KeyCount> Places = {{
    {80, 80, 160, 220, "Ctrl+F1"},        {480, 630, 600, 780, "Ctrl+F2"},
    {900, 1200, 1040, 1380, "Ctrl+F5"},   {1320, 1780, 1440, 1980, "Ctrl+F6"},
    {1760, 2360, 1900, 2540, "Ctrl+F7"},  {2160, 2880, 2300, 3100, "Ctrl+F8"},
    {2600, 3440, 2720, 3660, "Ctrl+Q"},   {330, 500, 360, 480, "Shift+F1"},
    {780, 1080, 800, 1070, "Shift+F3"},   {1640, 2200, 1670, 2230, "Shift+F6"},
    {2070, 2780, 2080, 2840, "Shift+F7"}, {2480, 3340, 2500, 3360, "Shift+F8"},
    {3000, 3940, 3120, 4180, "Ctrl+A"},   {3420, 4510, 3520, 4760, "Ctrl+S"},
    {3840, 5080, 3960, 5320, "Ctrl+D"},   {4280, 5660, 4360, 5900, "Ctrl+F"},
    {4680, 6280, 4820, 6480, "Ctrl+G"},   {5120, 6860, 5240, 7040, "Ctrl+H"},
    {5520, 7400, 5640, 7600, "Ctrl+J"},   {3280, 4360, 3290, 4430, "Ctrl+W"},
    {3720, 5000, 3740, 5060, "Ctrl+E"},   {4580, 6140, 4600, 6180, "Ctrl+T"},
    {5000, 6740, 5030, 6760, "Ctrl+Y"},   {5430, 7280, 5440, 7320, "Ctrl+U"},
    {5920, 7940, 6040, 8140, "Ctrl+K"},   {6360, 8440, 6480, 8720, "Ctrl+L"},
    {6760, 8980, 6880, 9320, "Ctrl+Z"},   {7200, 9520, 7320, 9900, "Ctrl+X"},
    {7640, 10160, 7780, 10460, "Ctrl+C"}, {8040, 10760, 8160, 11040, "Ctrl+V"},
    {8480, 11320, 8600, 11600, "Ctrl+B"}, {6220, 8340, 6240, 8380, "Ctrl+O"},
    {6660, 8900, 6690, 9000, "Ctrl+P"},   {7520, 10060, 7560, 10180, "Ctrl+F4"},
    {7940, 10680, 7960, 10760, "Ctrl+R"}, {8360, 11220, 8390, 11300, "Ctrl+I"},
    {8860, 11860, 9000, 12100, "Ctrl+N"}, {9260, 12440, 9400, 12660, "Ctrl+M"},
    {9720, 12980, 9840, 13260, "Shift+F12"},      {10160, 13520, 10240, 13840, "Ctrl+Shift+F1"},
    {10560, 14140, 10680, 14420, "Ctrl+Shift+F3"}, {11000, 14680, 11120, 14960, "Ctrl+Shift+F5"},
    {11400, 15280, 11520, 15500, "Ctrl+Shift+F7"}, {9140, 12300, 9180, 12340, "Shift+F9"},
    {9600, 12900, 9630, 12940, "Shift+F11"},       {10460, 14040, 10480, 14100, "Ctrl+Shift+F2"},
    {10880, 14620, 10910, 14720, "Ctrl+Shift+F4"}, {11300, 15220, 11320, 15260, "Ctrl+Shift+F6"},
}};

const char* const Names[] = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si", "Dod", "Red", "Fad", "Sold", "Lad"};
const char* const Captions[] = {"Do",        "Re",        "Mi",         "Fa",         "Sol",       "La", "Si",
                                "Do diesis", "Re diesis", "Fa diesis", "Sol diesis", "La diesis"};

constexpr std::array<LightColours, 12> Lights = {{
    {0xFF, 0xFF}, {0x80FF, 0x80FF}, {0xFFFF, 0xD0D0}, {0xC0FFC0, 0xC0FFC0}, {0xC000, 0xC000},
    {0xC0C000, 0xC0C000}, {0xC00000, 0xC00000}, {0x8080FF, 0x8080FF}, {0xA0D0FF, 0xA0D0FF},
    {0xFF00, 0xFF00}, {0x8000, 0x8000}, {0x808000, 0x808000},
}};

// The white key a class takes its staff places from (Do# those of Do, ...).
int letterOf(Class c)
{
    switch (c) {
    case DoSharp: return Do;
    case ReSharp: return Re;
    case FaSharp: return Fa;
    case SolSharp: return Sol;
    case LaSharp: return La;
    default: return c;
    }
}

void check(int key)
{
    if (key < 1 || key > KeyCount)
        throw std::out_of_range("keyboard key");
}

} // namespace

int octaveOf(int key)
{
    check(key);
    return (key - 1) / 12 + 1;
}

Class classOf(int key)
{
    check(key);
    return Class((key - 1) % 12 + 1);
}

bool isWhite(int key) { return classOf(key) <= Si; }

const Place& placeOf(int key)
{
    check(key);
    return Places[size_t(key - 1)];
}

QString menuName(int key)
{
    const int o = octaveOf(key);
    const Class c = classOf(key);
    if (o == 4 && c == ReSharp)
        return QStringLiteral("Red4");
    if (o == 4 && c == Re)
        return QStringLiteral("mnuRed4");
    QString n = QStringLiteral("mnu") + QString::fromLatin1(Names[c - 1]);
    return o == 1 ? n : n + QString::number(o);
}

QString menuCaption(int key)
{
    const int o = octaveOf(key);
    const QString c = QString::fromLatin1(Captions[classOf(key) - 1]);
    return o == 1 ? c : c + QLatin1Char(' ') + QString::number(o);
}

LightColours lightOf(int key)
{
    if (key == 15) // Mi 2
        return {0x80FFFF, Lights[Mi - 1].border};
    if (key == 18) // La 2
        return {0x808000, 0x808000};
    return Lights[size_t(classOf(key) - 1)];
}

int markerLeft(int octave)
{
    constexpr int Lefts[] = {2530, 2860, 3160, 3480};
    if (octave < 1 || octave > 4)
        throw std::out_of_range("octave");
    return Lefts[octave - 1];
}

std::array<int, 2> positionsOf(int key)
{
    const int s = 7 * (octaveOf(key) - 1) + letterOf(classOf(key)) - 1; // diatonic steps above Do 1
    std::array<int, 2> p{0, 0};
    size_t n = 0;
    if (s <= 16)
        p[n++] = 6180 - 60 * s; // bass staff
    if (s >= 12)
        p[n++] = 5880 - 60 * s; // treble staff
    return p;
}

int flatPositionOf(int key)
{
    // Re# 1, Sol# 1, Re# 2, Fa# 2, Sol# 3 and Re# 4 answer the flat of the white key above.
    switch (key) {
    case 9: return 6060;
    case 11: return 5880;
    case 21: return 5640;
    case 22: return 5520;
    case 35: return 4740;
    case 45: return 4500;
    default: return 0;
    }
}

bool isRight(int key, double top, bool sharp, bool flat)
{
    const std::array<int, 2> p = positionsOf(key);
    const bool onPlace = (p[0] && top == p[0]) || (p[1] && top == p[1]);
    if (isWhite(key)) {
        const bool noFlat = key == 3 || key == 27 || key == 30; // Mi 1, Mi 3, La 3
        if (noFlat && flat)
            return false;
        return !sharp && onPlace;
    }
    const int f = flatPositionOf(key);
    if (f && flat && top == f)
        return true;
    if (key == 45 && flat && top == 4560)
        return true;
    return sharp && onPlace;
}

} // namespace vt::disc::board
