/*
 * Loads the layout of the song and help pages, checks a supplied lyrics file against it, and lays
 * out the finished page texts. discTexts() gives the layout, whose verse sizes readLyrics then
 * demands of the lyrics line by line. The text builders index the lyrics by those same sizes
 * without checking again, so lyrics must pass readLyrics with the same layout before they are
 * handed on. Given a null pointer instead, the builders keep every line and indent and leave the
 * words out.
 */
#include "disc/disc_texts_content.h"
#include "platform/content.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vt::content {

const DiscTexts& discTexts()
{
    static const DiscTexts record = [] {
        const Value f = Value::file(QStringLiteral("disc_texts"));
        DiscTexts d;
        const std::vector<Value> songs = f[QStringLiteral("songs")].items();
        // The count is checked ahead of the loop, which indexes exactly 18 entries in both the
        // file's list and the fixed array.
        if (songs.size() != 18)
            f[QStringLiteral("songs")].fail(QStringLiteral("not 18 songs"));
        for (size_t i = 0; i < 18; ++i) {
            const Value& s = songs[i];
            SongLayout& l = d.songs[i];
            l.track = s[QStringLiteral("track")].number();
            // Song i must be track i + 1, because readLyrics finds the layout of track t at
            // songs[t - 1].
            if (l.track != int(i) + 1)
                s[QStringLiteral("track")].fail(QStringLiteral("not in track order"));
            l.titleBlanks = s[QStringLiteral("titleBlanks")].number();
            l.title = s[QStringLiteral("title")].text();
            l.underTitleBlanks = s[QStringLiteral("underTitleBlanks")].number();
            for (const Value& v : s[QStringLiteral("verses")].items())
                l.verses.push_back(v.number());
            // Only separators with blanks need an entry: songText writes an empty line after a
            // verse that has none. If a verse is listed twice, the later entry counts.
            for (const Value& sep : s[QStringLiteral("separators")].items())
                l.separatorBlanks[sep[QStringLiteral("afterVerse")].number()] = sep[QStringLiteral("blanks")].number();
            l.closingEmptyLines = s[QStringLiteral("closingEmptyLines")].number();
            l.cueOnlyWithoutMusicState = s[QStringLiteral("cueCondition")].text() == QLatin1String("MusicState");
        }
        for (const Value& h : f[QStringLiteral("help")].items()) {
            DiscHelpPage p;
            p.item = h[QStringLiteral("item")].text();
            p.title = h[QStringLiteral("title")].text();
            p.link = h[QStringLiteral("link")].text();
            p.linkLeft = h[QStringLiteral("linkLeft")].number();
            p.extra = h[QStringLiteral("extra")].text();
            p.paragraphs = h[QStringLiteral("paragraphs")].lines();
            d.help.push_back(p);
        }
        return d;
    }();
    return record;
}

namespace {

const QString LyricIndent(22, QLatin1Char(' '));
const QString CopyIndent(16, QLatin1Char(' '));

// An empty text fails too, so a lyric line can't be blank. A break inside a line would add a line
// to the page and upset the layout's count.
bool oneLine(const QString& s) { return !s.isEmpty() && !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')); }

// The verses of a list of lists of texts, or why not.
std::optional<std::vector<QStringList>> versesOf(const QJsonValue& v, const std::vector<int>& sizes, const QString& what,
                                                 QString& broken)
{
    if (!v.isArray()) {
        broken = QStringLiteral("manca %1").arg(what);
        return std::nullopt;
    }
    const QJsonArray a = v.toArray();
    QString of = what; // "la canzone 5" -> "della canzone 5"
    if (of.startsWith(QLatin1String("la ")))
        of.replace(0, 3, QStringLiteral("della "));
    // The number of verses is settled first, since the loop below reads sizes at the same index as
    // the verse.
    if (a.size() != qsizetype(sizes.size())) {
        broken = QStringLiteral("%1 ha %2 strofe invece di %3").arg(what).arg(a.size()).arg(sizes.size());
        return std::nullopt;
    }
    std::vector<QStringList> out;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QJsonArray lines = a[i].toArray();
        // toArray gives an empty array for a value of another type, so the type is tested as well
        // as the size.
        if (!a[i].isArray() || lines.size() != sizes[size_t(i)]) {
            broken = QStringLiteral("la strofa %1 %2 non ha %3 versi").arg(i + 1).arg(of).arg(sizes[size_t(i)]);
            return std::nullopt;
        }
        QStringList verse;
        for (const QJsonValue& l : lines) {
            if (!l.isString() || !oneLine(l.toString())) {
                broken = QStringLiteral("un verso della strofa %1 %2 non è un testo di una riga").arg(i + 1).arg(of);
                return std::nullopt;
            }
            verse << l.toString();
        }
        out.push_back(verse);
    }
    return out;
}

QString openingBroken(const QStringList& lines)
{
    if (lines.size() != OpeningLines)
        return QStringLiteral("la pagina d'apertura non ha %1 righe").arg(OpeningLines);
    if (!lines[0].isEmpty() || lines[1] != OpeningTitle || !lines[2].isEmpty())
        return QStringLiteral("la pagina d'apertura non comincia con una riga vuota, il titolo e una riga vuota");
    // The title is not part of these totals, as counting starts at the fourth line. Of the 119
    // lines from there on, 110 must hold text, which leaves 9 empty ones.
    int text = 0, eleven = 0, characters = 0;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l.isEmpty())
            continue;
        ++text;
        // The indent counts towards the characters. A line of nothing but spaces is not empty
        // here: it counts as text and its indent is judged like the others.
        characters += int(l.size());
        int indent = 0;
        while (indent < l.size() && l[indent] == QLatin1Char(' '))
            ++indent;
        if (indent == 11)
            ++eleven;
        else if (indent != 10)
            return QStringLiteral("una riga della pagina d'apertura non è rientrata di 10 spazi");
    }
    if (text != OpeningTextLines || eleven != 1 || characters != OpeningCharacters)
        return QStringLiteral("la pagina d'apertura non ha %1 righe di testo (una rientrata di 11 spazi) e %2 caratteri")
            .arg(OpeningTextLines)
            .arg(OpeningCharacters);
    return {};
}

} // namespace

// Stops at the first rule broken and returns its message without lyrics, so a caller never gets a
// partly filled record.
LyricsRead readLyrics(const QByteArray& json, const DiscTexts& layout)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, QStringLiteral("non è un testo JSON valido")};
    const QJsonObject top = doc.object();
    Lyrics l;
    QString broken;
    // A missing or mistyped "tracks" becomes an empty object, so the loop reports song 1 as
    // missing and needs no check of its own here.
    const QJsonObject tracks = top.value(QStringLiteral("tracks")).toObject();
    for (int t = 1; t <= 18; ++t) {
        const QString what = QStringLiteral("la canzone %1").arg(t);
        auto v = versesOf(tracks.value(QString::number(t)), layout.songs[size_t(t - 1)].verses, what, broken);
        if (!v)
            return {std::nullopt, broken};
        l.verses[size_t(t - 1)] = *v;
    }
    const QJsonObject copy = top.value(QStringLiteral("copy4")).toObject();
    auto c = versesOf(copy.value(QStringLiteral("verses")), {Copy4Verses.begin(), Copy4Verses.end()},
                      QStringLiteral("la seconda copia della canzone 4"), broken);
    if (!c)
        return {std::nullopt, broken};
    l.copy4 = *c;
    // The closing is a plain list of lines. Wrapped in an outer array it passes through versesOf
    // as a single verse of 8 lines, which is why front() below is sure to exist.
    auto closing = versesOf(QJsonArray{copy.value(QStringLiteral("closing"))}, {Copy4ClosingLines},
                            QStringLiteral("la chiusa della canzone 4"), broken);
    if (!closing)
        return {std::nullopt, broken};
    l.copy4Closing = closing->front();
    l.credit = copy.value(QStringLiteral("credit")).toString();
    // The length is that of the whole line with its indent: 101 less 40 leaves 61 characters for
    // the credit itself.
    if (!oneLine(l.credit) || CreditIndent + l.credit.size() != CreditLength)
        return {std::nullopt, QStringLiteral("la riga dei crediti della canzone 4 non ha %1 caratteri")
                                  .arg(CreditLength - CreditIndent)};
    // The essay may be left out, but once the key is there it must pass in full. An entry that is
    // not a string turns into an empty line and is judged as one.
    if (top.contains(QStringLiteral("opening"))) {
        const QJsonArray a = top.value(QStringLiteral("opening")).toArray();
        for (const QJsonValue& x : a)
            l.opening << x.toString();
        const QString why = openingBroken(l.opening);
        if (!why.isEmpty())
            return {std::nullopt, why};
    }
    return {l, {}};
}

// Builds the page as a list of lines and joins them at the end. Verses of 4 and 4 with one closing
// line give 2 + 4 + 1 + 4 + 1 = 12 lines.
QString songText(const SongLayout& song, const std::vector<QStringList>* verses, const QString& lineBreak)
{
    QStringList lines;
    lines << QString(song.titleBlanks, QLatin1Char(' ')) + '"' + song.title + '"';
    lines << QString(song.underTitleBlanks, QLatin1Char(' '));
    for (size_t v = 0; v < song.verses.size(); ++v) {
        if (v > 0) {
            // v counts from 0 and the map from 1, so before the second verse v is 1, the key of
            // the separator after verse 1.
            const auto sep = song.separatorBlanks.find(int(v));
            lines << QString(sep == song.separatorBlanks.end() ? 0 : sep->second, QLatin1Char(' '));
        }
        for (int i = 0; i < song.verses[v]; ++i)
            lines << LyricIndent + (verses ? (*verses)[v][i] : QString());
    }
    // join puts breaks only between lines, so each empty line added here ends the text with one
    // more break.
    for (int i = 0; i < song.closingEmptyLines; ++i)
        lines << QString();
    return lines.join(lineBreak);
}

// The layout is fixed by Copy4Verses: two heading lines, 40 verse lines and 9 empty lines between
// verses make 51 lines, with or without lyrics.
QString copy4Text(const Lyrics* lyrics, const QString& lineBreak)
{
    QStringList lines;
    lines << QString(64, QLatin1Char(' ')) + QStringLiteral("\"SEMPRE LIBERI\"") << QString();
    for (size_t v = 0; v < Copy4Verses.size(); ++v) {
        if (v > 0)
            lines << QString();
        for (int i = 0; i < Copy4Verses[v]; ++i) {
            const bool wide = v == 6 && i == Copy4Verses[v] - 1; // the last line of verse 7
            lines << (wide ? LyricIndent : CopyIndent) + (lyrics ? lyrics->copy4[v][i] : QString());
        }
    }
    return lines.join(lineBreak);
}

// Gives 12 lines: an empty one, the 8 closing lines, two empty ones and the credit. Without lyrics
// the credit line is its 40 blanks.
QString copy4Close(const Lyrics* lyrics, const QString& lineBreak)
{
    QStringList lines{QString()};
    for (int i = 0; i < Copy4ClosingLines; ++i)
        lines << CopyIndent + (lyrics ? lyrics->copy4Closing[i] : QString());
    lines << QString() << QString() << QString(CreditIndent, QLatin1Char(' ')) + (lyrics ? lyrics->credit : QString());
    return lines.join(lineBreak);
}

} // namespace vt::content
