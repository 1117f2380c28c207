/*
 * Turns a typed year into the text, title and code of the message box that answers it. The entry
 * is first checked as text, so that signs, leading zeros and overlong numbers are settled before
 * it becomes an integer. Years from 1583 on go to biorhythm::EasterDate(), earlier ones to
 * julianEasterDay(). The two count days differently, and both results are brought to a day and a
 * month before the answer is put together.
 */
#include "books/gospel_easter.h"
#include "biorhythm/easter.h"
#include <QRegularExpression>

namespace vt::books {

namespace {

const QString Title = QStringLiteral("Calcolo della data della Pasqua");

EasterBox refusal()
{
    return {QString::fromUtf8("Immettere un anno dell'era cristiana fino al 2599 d.C."), QStringLiteral("Errore"), 48};
}

} // namespace

// For the year 1000: a = 12, b = 0, c = 6, so d = 243 % 30 = 3, e = 48 % 7 = 6 and the result is
// 31, which is 31 March.
int julianEasterDay(int year)
{
    const int a = year % 19, b = year % 4, c = year % 7;
    const int d = (19 * a + 15) % 30;
    const int e = (2 * b + 4 * c + 6 * d + 6) % 7;
    return 22 + d + e;
}

std::optional<EasterBox> easterBox(const QString& typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    // Blanks around a whole number are the typist's; anything else is no year.
    static const QRegularExpression whole(QStringLiteral("^\\s*([+-]?)(\\d+)\\s*$"));
    const QRegularExpressionMatch m = whole.match(typed);
    if (!m.hasMatch())
        return refusal();
    // Leading zeros go first, so that "0001000" passes the length test below as 1000. That test in
    // turn keeps toInt() from overflowing.
    QString digits = m.captured(2);
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    if (digits == QLatin1String("0") || m.captured(1) == QLatin1String("-"))
        return refusal();
    if (digits.size() > 4 || digits.toInt() > 2599)
        return EasterBox{QString::fromUtf8("Il calcolo della data della Pasqua vale solo fino al 2599 d.C."),
                         QStringLiteral("Info calcolo della data della Pasqua"), 48};
    const int year = digits.toInt();
    int day = 0;
    bool april = false;
    if (year >= 1583) {
        // Counted from 31 March: 1 is 1 April, 0 is 31 March and -9 is 22 March.
        const int fromMarch31 = *biorhythm::EasterDate(year);
        april = fromMarch31 >= 1;
        day = april ? fromMarch31 : 31 + fromMarch31;
    } else {
        day = julianEasterDay(year);
        april = day > 31;
        if (april)
            day -= 31;
    }
    return EasterBox{QString::fromUtf8("La data del giorno di Pasqua di Risurrezione dell'anno ") + typed +
                         QString::fromUtf8(" è il:  ") + QString::number(day) +
                         (april ? QStringLiteral(" Aprile.    ") : QStringLiteral(" Marzo.    ")),
                     Title, 64};
}

} // namespace vt::books
