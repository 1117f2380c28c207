#pragma once
// What the disc window's files share: its pictures, colours and fonts.
#include "platform/form.h"

namespace vt::disc::form15 {

inline const QString Pictures = QStringLiteral(":/pictures/disc/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 White = 0xFFFFFF, Background = 0xF4F8FB, PanelBack = 0xE0FFFF, DarkGrey = 0x303030,
                         Grey = 0xC0C0C0, QuoteBlue = 0x800000, TitleRed = 0xCF1F19;

} // namespace vt::disc::form15
