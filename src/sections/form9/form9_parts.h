#pragma once
// What the soul window's files share: its pictures, colours, fonts and texts.
#include "platform/form.h"

namespace vt::sections::form9 {

inline const QString SoulPictures = QStringLiteral(":/pictures/soul/");
inline const QString IntroPictures = QStringLiteral(":/pictures/intro/");
inline const QString StartPictures = QStringLiteral(":/pictures/start/");
inline const QString Pointer = QStringLiteral(":/pictures/start/pointer.svg");

inline constexpr quint32 Background = 0xF8F2EE, White = 0xFFFFFF, Green = 0x008000, DarkGrey = 0x303030,
                         TitleBlue = 0xCF1F19, TitleViolet = 0xDF1F6A, NoteYellow = 0xE0FFFF,
                         HeadingYellow = 0x80FFFF, TableYellow = 0xB0FFFF, AnswerGreen = 0xC0FFC0,
                         PanelGold = 0x20DCFD, PanelBlue = 0xFCE8C5, TableBack = 0xF4EDF7;

// Heights of the side panels: at load, as the resets leave them, as the answer and the exercise make them.
inline constexpr int Label4Loaded = 4480, Label4Reset = 4400, Label5Height = 4640, PanelTall = 5895;
// Image14 this tall means the prism is enlarged.
inline constexpr int Enlarged = 5580;

inline const QString Maxime = QStringLiteral("Mass&ime");
inline const QString Colori = QStringLiteral("&Colori");
inline const QString Regressione = QStringLiteral("Regressione");
inline const QString Suggestione = QStringLiteral("Suggestione");
inline const QString SoulNote = QStringLiteral("Alimenti per l'anima sono: preghiera, meditazione, filosofia, arte e musica.");
inline const QString GoToTable = QStringLiteral("Vai alla tabella di immissione dati");
inline const QString RenewTable = QStringLiteral("Rinnova la tabella di immissione dati");
inline const QString ExerciseHeading = QStringLiteral("Esercizio di dinamica mentale");

} // namespace vt::sections::form9
