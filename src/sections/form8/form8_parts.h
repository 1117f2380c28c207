#pragma once
// What the mind-exercise window's files share: its pictures, colours and fonts.
#include "platform/form.h"

namespace vt::sections::form8 {

inline const QString Pictures = QStringLiteral(":/pictures/mind_exercise/");
inline const QString BodyPictures = QStringLiteral(":/pictures/body/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 White = 0xFFFFFF, Background = 0xF2FBF6, Board = 0xF0F0F0, Teal = 0x808000,
                         DarkGrey = 0x303030, TitleBlue = 0xCF1F19, PaleYellow = 0xE0FFFF, StatusBlue = 0xC00000,
                         StatusBack = 0x80FFFF, MarkRed = 192;

// The item labels' colours: by group, while fading in, after Stop and after the time-out.
inline constexpr quint32 TermsBlue = 0x800000, NumbersRed = 0x000080, VariousGreen = 0x008000, FadeStep = 0xE0E0C0,
                         Faint = 0xF0F0D0, Olive = 0x00C0C0, ErrorRed = 0x0000E0;

} // namespace vt::sections::form8
