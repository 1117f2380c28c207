#pragma once
// What the body window's files share: its pictures, colours and fonts.
#include "platform/form.h"

namespace vt::sections::form4 {

inline const QString Pictures = QStringLiteral(":/pictures/body/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");
inline const QString Hand = Pointer; // the hand

inline constexpr quint32 White = 0xFFFFFF, Background = 0xF2FBF6, TableBack = 0xEAF7EF, DarkRed = 0x000080,
                         DarkGrey = 0x303030, TitleBlue = 0xCF1F19;

} // namespace vt::sections::form4
