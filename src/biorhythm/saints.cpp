/*
 * Answers which saint or feast belongs to a date, from a calendar whose rows sit at their day's
 * place in a leap year. saintCalendar checks this order while loading, and find relies on it to
 * index instead of searching. SaintLookup reads the date out of the label text and passes it to
 * saintOfTheDay, which applies the year variants. ShowMoonPhaseAndSaint joins that result with the
 * moon strip, whose MoonMemory the caller passes in.
 */
#include "saints.h"
#include "platform/content.h"
#include "platform/values.h"

#include <algorithm>

namespace vt::content {

namespace {

constexpr int leapMonthLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The place of a day in a leap year, 0 for 1 January; none for no such day.
std::optional<std::size_t> dayIndex(int day, int month)
{
    if (month < 1 || month > 12 || day < 1 || day > leapMonthLength[month - 1])
        return std::nullopt;
    // 1 March gives 0 + 31 + 29 = 60, in common years too, since 29 February keeps its place.
    std::size_t at = std::size_t(day - 1);
    for (int m = 1; m < month; ++m)
        at += std::size_t(leapMonthLength[m - 1]);
    return at;
}

// One line of text: the box shows it as the first line of its comment.
QString line(const Value& v)
{
    const QString t = v.text();
    if (t.isEmpty() || t.contains('\r') || t.contains('\n'))
        v.fail(QStringLiteral("not one line of text"));
    return t;
}

} // namespace

const SaintRow* SaintCalendar::find(int day, int month) const
{
    const std::optional<std::size_t> at = dayIndex(day, month);
    return at && *at < rows.size() ? &rows[*at] : nullptr;
}

const SaintCalendar& saintCalendar()
{
    static const SaintCalendar record = [] {
        const Value list = Value::file(QStringLiteral("saints"))["rows"];
        SaintCalendar c;
        // The place expected of a row is the number of rows already stored. An impossible day has
        // no place, and an empty optional differs from any size, so it fails the same test.
        for (const Value& r : list.items()) {
            SaintRow row{r["day"].number(), r["month"].number(), line(r["text"]), {}};
            // In calendar order with no day left out, so a day's row is found by its place.
            if (dayIndex(row.day, row.month) != c.rows.size())
                r.fail(QStringLiteral("not the day after the row before"));
            for (const Value& v : r["variants"].items()) {
                YearVariant variant{{}, line(v["text"])};
                for (const Value& y : v["years"].items()) {
                    if (y.number() < 1000 || y.number() > 9999)
                        y.fail(QStringLiteral("not a four-digit year"));
                    variant.years.push_back(y.number());
                }
                if (variant.years.empty())
                    v["years"].fail(QStringLiteral("no year"));
                row.variants.push_back(std::move(variant));
            }
            c.rows.push_back(std::move(row));
        }
        // The order test cannot notice a list that stops early, for example at 30 December with
        // 365 rows.
        if (c.rows.size() != 366)
            list.fail(QStringLiteral("not 366 days"));
        return c;
    }();
    return record;
}

} // namespace vt::content

namespace vt::biorhythm {

std::optional<QString> saintOfTheDay(int day, int month, int year)
{
    // 29 February is found whatever the year, because the year serves only to select a variant.
    const content::SaintRow* row = content::saintCalendar().find(day, month);
    if (!row)
        return std::nullopt;
    QString text = row->text;
    for (const content::YearVariant& v : row->variants)
        if (std::find(v.years.begin(), v.years.end(), year) != v.years.end())
            text = v.text;
    return text;
}

std::optional<QString> SaintLookup(const QString& label37, const QString& fastMode)
{
    // The note comes before the date is read, so it is returned whatever the label holds.
    if (fastMode == QStringLiteral("Si"))
        return FastModeNote;
    const double day = val(left(label37, 2)), month = val(mid(label37, 4, 2)), year = val(right(label37, 4));
    // Only whole numbers name a day, a month or a listed year.
    if (day != int(day) || month != int(month) || year != int(year))
        return std::nullopt;
    return saintOfTheDay(int(day), int(month), int(year));
}

MoonAndSaint ShowMoonPhaseAndSaint(const QString& label37, const QString& fastMode, int moonYear, int exploreYear,
                                   MoonMemory& memory)
{
    MoonAndSaint r;
    // Any text at all in fastMode leaves this false, while the note needs exactly "Si".
    r.disableDateArrows = fastMode.isEmpty();
    r.moon = ShowMoonPhase(label37, moonYear, exploreYear, memory);
    r.text10 = SaintLookup(label37, fastMode);
    return r;
}

} // namespace vt::biorhythm
