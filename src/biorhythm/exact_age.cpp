#include "exact_age.h"
#include "biorhythm_content.h"
#include <tuple>

namespace vt::biorhythm {

namespace {

int lengthOfMonthBefore(int month, int year)
{
    switch (month) {
    case 3:
        return isLeapYear(year) ? 29 : 28;
    case 5:
    case 7:
    case 10:
    case 12:
        return 30;
    default:
        return 31;
    }
}

// The row of the equal-day table, 0-based.
int wholeMonthsRow(const Age& a)
{
    const int y = a.years, m = a.months;
    if (y == 1 && m == 0)
        return 0;
    if (m == 0)
        return 1;
    if (y == 0 && m == 1)
        return 2;
    if (y == 1 && m == 1)
        return 3;
    if (m == 1)
        return 4;
    if (y == 0)
        return 5;
    if (y == 1)
        return 6;
    return 7;
}

// The row of the different-day table, 0-based: the first that holds.
int withDaysRow(const Age& a)
{
    const int y = a.years, m = a.months, d = a.days;
    const bool rows[] = {
        y == 0 && m == 0 && d == 1, y == 0 && m == 0 && d > 1, y == 1 && m == 0 && d == 1,
        y == 1 && m == 0 && d > 1,  m == 0 && d == 1,          m == 0 && d > 1,
        y == 0 && m == 1 && d == 1, y == 0 && m == 1,          y == 0 && d == 1,
        y == 1 && m == 1 && d == 1, y == 1 && m == 1,          y == 1 && d == 1,
        m == 1 && d == 1,           m == 1,                    d == 1,
        y == 0,                     y == 1,
    };
    int row = 0;
    for (const bool holds : rows) {
        if (holds)
            return row;
        ++row;
    }
    return row;
}

} // namespace

Age ageBetween(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear)
{
    Age a;
    const bool dayBefore = exploreDay < birth.day;
    a.years = exploreYear - birth.year - (exploreMonth < birth.month || (exploreMonth == birth.month && dayBefore));
    a.months = exploreMonth - birth.month - (dayBefore ? 1 : 0);
    if (a.months < 0)
        a.months += 12;
    a.monthBeforeLength = lengthOfMonthBefore(exploreMonth, exploreYear);
    if (exploreDay > birth.day)
        a.days = exploreDay - birth.day;
    else if (dayBefore)
        a.days = a.monthBeforeLength - (std::min(birth.day, a.monthBeforeLength) - exploreDay);
    else
        a.wholeMonths = true;
    return a;
}

AgeMessage exactAgeMessage(const BirthParts& birth, int exploreDay, int exploreMonth, int exploreYear,
                           const QString& label37, const QString& label90)
{
    const QString error = QStringLiteral("Errore");
    if (label90 == NoBirthDatePrompt || label90 == TakingOverBirthDate)
        return {48, error, QStringLiteral("Immettere la data di nascita nell'apposito riquadro.")};
    const content::Biorhythm& t = content::biorhythm();
    // A negative age would read as nonsense in the plural sentences.
    if (std::tie(exploreYear, exploreMonth, exploreDay) < std::tie(birth.year, birth.month, birth.day))
        return {48, error, t.beforeBirth};

    const Age a = ageBetween(birth, exploreDay, exploreMonth, exploreYear);
    QString text;
    if (a.wholeMonths) {
        const int row = wholeMonthsRow(a);
        text = row < 2 && a.monthBeforeLength == 30 ? t.exactAge.equalDaysAfterMonthOf30[std::size_t(row)]
                                                    : t.exactAge.equalDays[std::size_t(row)];
    } else {
        text = t.exactAge.differentDays[std::size_t(withDaysRow(a))];
    }
    text.replace(QStringLiteral("{date}"), label37)
        .replace(QStringLiteral("{Y}"), QString::number(a.years))
        .replace(QStringLiteral("{M}"), QString::number(a.months))
        .replace(QStringLiteral("{D}"), QString::number(a.days));
    return {64, QStringLiteral("Età completa"), text};
}

} // namespace vt::biorhythm
