/*
 * Turns the cue notation of the content file into tables and tells, for one reading of the time
 * panel, whether a cue may act. lyricCueTables builds the tables at its first call through
 * parseCue, which hands the words after the time to action. Unreadable text is thrown as
 * std::invalid_argument and reported through the content value it came from. Progress is not kept
 * here: the caller holds the step mark and passes it to cueDue.
 */
#include "disc/lyric_cues.h"
#include "disc/disc_texts_model.h"
#include "platform/content.h"
#include <stdexcept>

namespace vt::disc {

namespace {

std::invalid_argument bad(const QString& text, const QString& what)
{
    return std::invalid_argument(QStringLiteral("cue \"%1\": %2").arg(text, what).toStdString());
}

int number(const QString& token, int from, const QString& cue)
{
    // toInt takes a sign, so "+-2" gives a step of -2, while a bare "+" leaves no digits and is
    // refused.
    bool ok = false;
    const int n = token.mid(from).toInt(&ok);
    if (!ok)
        throw bad(cue, QStringLiteral("no number in ") + token);
    return n;
}

CueAction action(const QString& t, const QString& cue)
{
    if (t == QLatin1String("S"))
        return {CueKind::Start};
    if (t == QLatin1String("G"))
        return {CueKind::Green};
    if (t == QLatin1String("R"))
        return {CueKind::Red};
    if (t == QLatin1String("show"))
        return {CueKind::ShowStar};
    if (t == QLatin1String("focus"))
        return {CueKind::Focus};
    if (t.startsWith('+'))
        return {CueKind::LineStep, number(t, 1, cue)};
    if (t.startsWith(QLatin1String("top")))
        return {CueKind::StarTop, number(t, 3, cue)};
    if (t.startsWith(QLatin1String("right")))
        return {CueKind::RightStarLeft, number(t, 5, cue)};
    if (t.startsWith(QLatin1String("page")))
        return {CueKind::SetPage, number(t, 4, cue)};
    // "P2" is short for a guarded turn with guard "1" that runs Focus and then SetPage 2; "P1" has
    // an empty guard. The size test comes first so that t[1] exists.
    if (t.size() == 2 && t[0] == 'P' && t[1] >= '1' && t[1] <= '3') {
        // The usual turn: while the mark of the page before stands, focus and the new mark.
        const int k = t[1].digitValue();
        return {CueKind::Guarded, k, k == 1 ? QString() : QString::number(k - 1),
                {{CueKind::Focus}, {CueKind::SetPage, k}}};
    }
    throw bad(cue, QStringLiteral("unknown action ") + t);
}

} // namespace

LyricCue parseCue(const QString& text)
{
    LyricCue c;
    QString rest = text.trimmed();
    const qsizetype comma = rest.indexOf(',');
    qsizetype space = rest.indexOf(' ');
    if (space < 0)
        space = rest.size(); // a cue that only passes its step on
    // Both parts need at least one character: "1,045 P1" has its comma at 1 and its space at 5,
    // which is not below 3. A space before the comma is refused too.
    if (comma < 1 || space < comma + 2)
        throw bad(text, QStringLiteral("no minute and threshold"));
    c.minute = number(rest.left(comma), 0, text);
    // The threshold keeps its comma, giving ",045" for "1,045", because cueDue compares it as text
    // with the seconds.
    c.threshold = rest.mid(comma, space - comma);
    rest = rest.mid(space).trimmed();
    while (!rest.isEmpty()) {
        if (rest.startsWith(QLatin1String("P["))) {
            const qsizetype close = rest.indexOf(']');
            const qsizetype q1 = rest.indexOf('"'), q2 = rest.indexOf('"', q1 + 1);
            // The first quote must follow the bracket directly, and the second must come before
            // the first closing bracket. P["1" focus page2] R gives guard "1" with two inner
            // actions, and R stays outside the guard.
            if (close < 0 || q1 != 2 || q2 < 0 || q2 > close)
                throw bad(text, QStringLiteral("an unclosed guarded page turn"));
            CueAction g{CueKind::Guarded, 0, rest.mid(q1 + 1, q2 - q1 - 1)};
            for (const QString& t : rest.mid(q2 + 1, close - q2 - 1).split(' ', Qt::SkipEmptyParts))
                g.inner.push_back(action(t, text));
            c.actions.push_back(g);
            rest = rest.mid(close + 1).trimmed();
            continue;
        }
        const qsizetype end = rest.indexOf(' ');
        c.actions.push_back(action(end < 0 ? rest : rest.left(end), text));
        rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
    }
    return c;
}

const std::vector<LyricCueTable>& lyricCueTables()
{
    // Built once and const from then on, so the pointers lyricCueTable returns stay valid while
    // the program runs.
    static const std::vector<LyricCueTable> tables = [] {
        const content::Value f = content::Value::file(QStringLiteral("lyric_cues"));
        std::vector<LyricCueTable> out;
        for (const content::Value& v : f[QStringLiteral("tables")].items()) {
            LyricCueTable t;
            t.timer = v[QStringLiteral("timer")].text();
            t.track = v[QStringLiteral("track")].number();
            if (const int right = v[QStringLiteral("rightStarLeft")].number())
                t.rightStarLeft = right;
            t.showsFrames = v[QStringLiteral("showsFrames")].text() == QLatin1String("yes");
            auto parsed = [](const content::Value& at, const QString& text) {
                try {
                    return parseCue(text);
                } catch (const std::invalid_argument& e) {
                    at.fail(QString::fromStdString(e.what()));
                }
            };
            if (v.keys().contains(QStringLiteral("rows"))) {
                // Rows with their own step texts (gaps and letters as the table has them; "" sets none).
                for (const content::Value& row : v[QStringLiteral("rows")].items()) {
                    LyricCue c = parsed(row[QStringLiteral("cue")], row[QStringLiteral("cue")].text());
                    c.required = row[QStringLiteral("requires")].text();
                    c.step = row[QStringLiteral("sets")].text();
                    t.cues.push_back(c);
                }
            } else {
                const QStringList cues = v[QStringLiteral("cues")].lines();
                for (qsizetype i = 0; i < cues.size(); ++i) {
                    LyricCue c = parsed(v[QStringLiteral("cues")], cues[i]);
                    // The chain of step marks: each cue waits for the one before; the last stores none.
                    c.required = i == 0 ? QString() : QString::number(i);
                    // Of three cues the first needs an empty mark and stores "1", the second needs
                    // "1" and stores "2", and the third needs "2".
                    c.step = i + 1 == cues.size() ? QString() : QString::number(i + 1);
                    t.cues.push_back(c);
                }
            }
            out.push_back(t);
        }
        return out;
    }();
    return tables;
}

const LyricCueTable* lyricCueTable(const QString& timer)
{
    for (const LyricCueTable& t : lyricCueTables())
        if (t.timer == timer)
            return &t;
    return nullptr;
}

// Parked means the table's own track at minute 0 with seconds exactly "0"; a caption that yields
// no number counts as not parked.
bool parked(const LyricCueTable& t, const Reading& r)
{
    const auto n = captionNumber(r.track), m = captionNumber(r.minute);
    return n && *n == t.track && m && *m == 0 && r.seconds == QLatin1String("0");
}

// Seconds compare character by character, not by value: ",1" is past ",045" because '1' sorts
// after '0'. The minute must be equal, so a cue missed in its minute is not made up in the next.
bool cueDue(const LyricCueTable& t, const LyricCue& c, const Reading& r, const QString& cueStep)
{
    const auto n = captionNumber(r.track), m = captionNumber(r.minute);
    return n && *n == t.track && m && *m == c.minute && ordinalCompare(r.seconds, c.threshold) > 0 &&
           cueStep == c.required;
}

} // namespace vt::disc
