#pragma once
// The disc-texts window's texts: the layout of the 18 song pages and the
// help pages (content/disc_texts.json), and the supplied lyrics and opening
// essay, checked against that layout.
#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace vt::content {

struct SongLayout {
    int track = 0;
    int titleBlanks = 0;
    QString title;          // in capitals, without the double quotes
    int underTitleBlanks = 0; // the line under the title
    std::vector<int> verses;  // lines per verse
    std::map<int, int> separatorBlanks; // after verse N (from 1): blanks of its separator line
    int closingEmptyLines = 0;
    bool cueOnlyWithoutMusicState = false; // the cue timer starts only while the music switch is clear
};

struct DiscHelpPage {
    QString item, title, link;
    int linkLeft = 3720;
    QString extra; // "Command3" to "Command5": shown; "hide": Avvia and Chiudi hidden
    QStringList paragraphs;
};

struct DiscTexts {
    std::array<SongLayout, 18> songs;
    std::vector<DiscHelpPage> help;
};
const DiscTexts& discTexts();

// The second copy of track 4: its verses and indents, the closing lines and the credit line.
inline constexpr std::array<int, 10> Copy4Verses = {4, 4, 4, 4, 4, 6, 4, 4, 4, 2};
inline constexpr int Copy4ClosingLines = 8, CreditIndent = 40, CreditLength = 101;
// The opening essay's shape.
inline constexpr int OpeningLines = 122, OpeningTextLines = 110, OpeningCharacters = 8234;
inline const QString OpeningTitle = QString(48, QLatin1Char(' ')) + QStringLiteral("MUSICA E FILOSOFIA");

struct Lyrics {
    std::array<std::vector<QStringList>, 18> verses; // per track, the verse lines without indent
    std::vector<QStringList> copy4;
    QStringList copy4Closing;
    QString credit; // without its indent
    QStringList opening; // the whole page, or empty when the file has none
};

// Reads a supplied lyrics file: the lyrics, or the rule it breaks (in Italian).
struct LyricsRead {
    std::optional<Lyrics> lyrics;
    QString broken;
};
LyricsRead readLyrics(const QByteArray& json, const DiscTexts& layout);

// The text of a song page: without lyrics every lyric line is its indent alone.
QString songText(const SongLayout& song, const std::vector<QStringList>* verses, const QString& lineBreak);
// The second copy of track 4 (Text3) and its close (Text2).
QString copy4Text(const Lyrics* lyrics, const QString& lineBreak);
QString copy4Close(const Lyrics* lyrics, const QString& lineBreak);

} // namespace vt::content
