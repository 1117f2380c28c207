#pragma once
// What the biorhythm window's files share: its pictures, colours and fonts.
#include "platform/form.h"
#include "platform/values.h"
#include <algorithm>

namespace vt::biorhythm::bio1 {

inline const QString Pictures = QStringLiteral(":/pictures/biorhythm/");
inline const QString Hand = QStringLiteral(":/pictures/start/pointer.svg");
// The warning of a card write the archive refused.
inline const QString SaveFailed = QStringLiteral("Si è verificato un errore durante il salvataggio dei dati.");

inline constexpr quint32 White = 0xFFFFFF, Dark = 0x300000, Grey = 0x808080, Navy = 0x800000, DarkRed = 0x000080,
                         CardText = 0xFFFF00, Black = 0x000000;

// The waves' colours (0xBBGGRR).
inline constexpr quint32 PhysicalColour = 0x0000FF;     // RGB(255, 0, 0)
inline constexpr quint32 EmotionalColour = 0x199B37;    // RGB(55, 155, 25)
inline constexpr quint32 IntellectualColour = 0xFF6633; // RGB(51, 102, 255)
inline constexpr quint32 FourthColour = 0xE1FF64;       // RGB(100, 255, 225)

inline FontSpec sans(double size, bool bold = true) { return {QStringLiteral("MS Sans Serif"), size, bold}; }

// The leading number of a text as a whole number, held within reach of any
// date part (a typed year of twenty digits reads as a large year, not as garbage).
inline int whole(const QString& s) { return int(std::clamp(val(s), -1e9, 1e9)); }

// The client area of the window's design size (12000 twips less its border),
// a pixel, and where the chart's day ticks end (the highlight strip).
inline constexpr int ClientWidth = 11880, Px = 15, TicksEnd = 9000;

// Where the card picture box stands over the bottom card panel.
inline constexpr int PictureBoxLeft = 4300;

inline const QString Today = QStringLiteral("Cambia la data odierna");

} // namespace vt::biorhythm::bio1
