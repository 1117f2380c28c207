/*
 * Holds the picture paths and colour values that the window's files share; everything is inline,
 * so several files can include it.
 */
#pragma once
// What the disc-texts window's files share: pictures, colours, fonts.
#include "platform/form.h"

namespace vt::disc::form14 {

inline const QString Pictures = QStringLiteral(":/pictures/disc_texts/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

// Colours are written blue, green, red, with red in the low byte: 0x0000FF is red, 0xFFFF00 cyan.
inline constexpr quint32 Red = 0x0000FF, Green = 0x008000, Black = 0x000000, Cyan = 0xFFFF00, LyricsBlue = 0xBF1000,
                         Heading = 0xDF1F6A, HeadingPlaying = 0xFF3F6A, HeadingReset = 0xFF3F3A, Panel = 0x2C2420,
                         Background = 0xF8F0E8;

} // namespace vt::disc::form14
