#pragma once
// What the mind window's files share: its pictures, colours, fonts and the
// encyclopedia pages it opens.
#include "platform/form.h"

namespace vt::sections::form7 {

inline const QString Pictures = QStringLiteral(":/pictures/mind/");
inline const QString BodyPictures = QStringLiteral(":/pictures/body/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 White = 0xFFFFFF, Background = 0xF8EEE8, TableBack = 0xF6EAE4, DarkRed = 0x000080,
                         DarkGrey = 0x303030, TitleBlue = 0xCF1F19, LightYellow = 0xE0FFFF,
                         HeadingYellow = 0x80FFFF, TableYellow = 0xB0FFFF, ResultGreen = 0xC0FFC0;

// Writes the page of a topic procedure ("TopicCervello") into the contents
// window; openTopic opens the window first (closing the tour too, or not).
void page(const char* procedure);
void openTopic(const char* procedure, bool closingTour = false);
// The topic procedures the window calls, for the content test.
inline constexpr const char* Topics[] = {
    "TopicApriImmagini",  "TopicBenessereDefinizione", "TopicDanteAlighieri",     "TopicLeonardoDaVinci",
    "TopicStaelHolstein", "TopicImmanuelKant",         "TopicStressIndividuale",  "TopicCervello",
    "TopicGenio",         "TopicStressEStileDiVita",   "TopicStressElevato",      "TopicMemoriaERilassamento",
};

} // namespace vt::sections::form7
