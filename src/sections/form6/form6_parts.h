/*
 * Gives the window's source files one set of picture folders and colours. The colours are written
 * blue, green, red, with red in the lowest byte: DarkRed is 0x000080, and TitleBlue has its
 * largest byte, 0xCF, in front.
 */
#pragma once
// What the fitness window's files share: its pictures, colours and fonts.
#include "platform/form.h"

namespace vt::sections::form6 {

inline const QString Pictures = QStringLiteral(":/pictures/fitness/");
inline const QString BodyPictures = QStringLiteral(":/pictures/body/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 White = 0xFFFFFF, Background = 0xF7F4EE, TableBack = 0xEEF4FA, DarkRed = 0x000080,
                         DarkGrey = 0x303030, TitleBlue = 0xCF1F19, FrameBack = 0xE0FFFF;

} // namespace vt::sections::form6
