#pragma once
// What the soul-empowerment window's files share: its pictures, colours and fonts.
#include "encyclopedia/topics.h"
#include "platform/form.h"

namespace vt::sections::form10 {

inline const QString Pictures = QStringLiteral(":/pictures/empower/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString PanelPictures = QStringLiteral(":/pictures/panel/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 Background = 0xF7F4EC, LightYellow = 0xE0FFFF, PaleYellow = 0x80FFFF,
                         TitleBlue = 0xCF1F19, SubtitleBlue = 0xC00000, DarkGrey = 0x303030, Green = 0x008000,
                         Teal = 0x808000, DarkRed = 0x000080, Navy = 0x800000, Cyan = 0xFFFF00, Black = 0,
                         LightGrey = 0xE0E0E0, SectionTitle = 0xDF1F6A;

// The dove's rest and start places.
inline constexpr int DoveStartLeft = 2380, DoveStartTop = 6820, DoveRestLeft = 10580, DoveRestTop = 780;

// Runs the topic procedure of that name, which writes its page into the contents window.
inline void openTopic(const char* procedure) { encyclopedia::runTopic(QString::fromLatin1(procedure)); }

} // namespace vt::sections::form10
