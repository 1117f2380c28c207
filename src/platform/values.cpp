#include "values.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vt {

namespace {

bool isValBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Julian day of day 0 (30 December 1899), kept as a constant so that other
// files' static initialisers may already use the date functions.
constexpr qint64 kDayZero = 2415019;

// QDate counts years without a year 0; date serials run on a plain
// astronomical count, so convert at the boundary.
QDate qdateOf(int y, int m, int d)
{
    return QDate(y <= 0 ? y - 1 : y, m, d);
}

int astronomicalYear(const QDate& q)
{
    return q.year() < 0 ? q.year() + 1 : q.year();
}

// The whole day a serial falls on. The time part counts away from day 0's
// midnight on both sides, so the day is the truncated serial; a time that
// rounds to midnight at the second belongs to the following day.
qint64 dayNumber(Date d)
{
    double s = d.serial;
    if (!std::isfinite(s))
        return 0;
    s = std::clamp(s, -1e9, 1e9);
    double whole = std::trunc(s);
    if (std::round(std::fabs(s - whole) * 86400.0) >= 86400.0)
        whole += 1;
    return qint64(whole);
}

QDate qdateOf(Date d)
{
    return QDate::fromJulianDay(kDayZero + dayNumber(d));
}

int twoDigitYear(int y)
{
    return y < 30 ? 2000 + y : 1900 + y;
}

const char* const kWeekdays[] = {"domenica", "lunedì", "martedì", "mercoledì",
                                 "giovedì",  "venerdì", "sabato"};
const char* const kMonths[] = {"gennaio", "febbraio", "marzo",     "aprile",
                               "maggio",  "giugno",   "luglio",    "agosto",
                               "settembre", "ottobre", "novembre", "dicembre"};

QString pad2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

double decimalText(std::string_view s)
{
    std::string_view body = s;
    if (!body.empty() && body[0] == '+')
        body.remove_prefix(1); // the reading below takes only a minus
    const std::string_view number = !body.empty() && body[0] == '-' ? body.substr(1) : body;
    if (number.empty() || !(std::isdigit(static_cast<unsigned char>(number[0])) || number[0] == '.'))
        return 0.0;
    double d = 0.0;
    const auto [end, err] = std::from_chars(body.data(), body.data() + body.size(), d);
    if (err == std::errc())
        return end == body.data() + body.size() ? d : 0.0;
    if (err != std::errc::result_out_of_range)
        return 0.0;
    // Out of range: infinite when the first significant digit stands above
    // the units, zero when it stands below them; the sign kept.
    size_t i = 0;
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        ++i;
    long long place = 0; // the power of ten of the first significant digit
    bool seen = false, point = false;
    long long afterPoint = 0;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            point = true;
            continue;
        }
        if (point)
            ++afterPoint;
        if (!seen && s[i] != '0') {
            seen = true;
            place = point ? -afterPoint : 0;
        } else if (seen && !point) {
            ++place;
        }
    }
    long long exponent = 0;
    if (i < s.size()) {
        ++i;
        const bool down = i < s.size() && s[i] == '-';
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            ++i;
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000000LL);
        if (down)
            exponent = -exponent;
    }
    const double huge = std::numeric_limits<double>::infinity();
    const double magnitude = seen && place + exponent > 0 ? huge : 0.0;
    return negative ? -magnitude : magnitude;
}

bool allDigits(const QString& s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), isAsciiDigit);
}

double val(const QString& s)
{
    QByteArray digits;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && isValBlank(s[i]))
        ++i;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        if (s[i] == u'-')
            digits += '-';
        ++i;
    }
    bool point = false;
    bool any = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (isValBlank(c))
            continue;
        if (isAsciiDigit(c)) {
            digits += char(c.unicode());
            any = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!any)
        return 0.0;
    return decimalText(std::string_view(digits.constData(), size_t(digits.size())));
}

bool isNumeric(const Variant& v)
{
    switch (v.kind()) {
    case Variant::Kind::Long:
    case Variant::Kind::Double:
    case Variant::Kind::Bool:
        return true;
    case Variant::Kind::Text: {
        static const QRegularExpression number(QStringLiteral(
            R"(^\s*[+-]?\s*([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
        return number.match(v.toText()).hasMatch();
    }
    default:
        // Empty, and a date value: a date is not a number to the test.
        return false;
    }
}

double intPart(double x)
{
    return std::floor(x);
}

double fixPart(double x)
{
    return std::trunc(x);
}

std::int64_t roundHalfEven(double x)
{
    if (std::isnan(x))
        return 0;
    double r = std::floor(x);
    const double diff = x - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    constexpr double lo = double(std::numeric_limits<std::int64_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int64_t>::max());
    if (r <= lo)
        return std::numeric_limits<std::int64_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(r);
}

int inStr(int start, const QString& in, const QString& what)
{
    if (start < 1)
        start = 1;
    if (start > in.size() + 1)
        return 0;
    if (what.isEmpty())
        return start;
    const qsizetype at = in.indexOf(what, start - 1, Qt::CaseSensitive);
    return at < 0 ? 0 : int(at) + 1;
}

QString ucase(const QString& s)
{
    return s.toUpper();
}

QString lcase(const QString& s)
{
    return s.toLower();
}

QString left(const QString& s, int n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString right(const QString& s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}

QString mid(const QString& s, int start, int n)
{
    if (start < 1)
        start = 1;
    if (start > s.size())
        return QString();
    return n < 0 ? s.mid(start - 1) : s.mid(start - 1, n);
}

QString trim(const QString& s)
{
    // Blanks only: tabs and line breaks at the ends are kept, as the
    // platform keeps them.
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == u' ')
        ++b;
    while (e > b && s[e - 1] == u' ')
        --e;
    return s.mid(b, e - b);
}

QString str(double x)
{
    if (x == 0.0)
        return QStringLiteral("0");
    if (!std::isfinite(x))
        return QString::number(x);
    char buf[64];
    if (x == std::trunc(x) && std::fabs(x) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", x);
    else
        std::snprintf(buf, sizeof buf, "%.15g", x);
    QString out = QString::fromLatin1(buf);
    out.replace(u'.', u',');
    out.replace(u'e', u'E');
    return out;
}

Date dateSerial(int year, int month, int day)
{
    if (year >= 0 && year <= 99)
        year = twoDigitYear(year);
    // Months beyond 1..12 carry into the year; days beyond the month carry
    // into the following months (day 0 is the last of the month before).
    const int m0 = month - 1;
    const int carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    year += carry;
    month = m0 - carry * 12 + 1;
    const qint64 first = qdateOf(year, month, 1).toJulianDay();
    return Date{double(first - kDayZero + qint64(day) - 1)};
}

std::optional<Date> makeDate(int year, int month, int day)
{
    // The platform's dates run from year 100 to 9999.
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return Date{double(QDate(year, month, day).toJulianDay() - kDayZero)};
}

int year(Date d)
{
    return astronomicalYear(qdateOf(d));
}

int month(Date d)
{
    return qdateOf(d).month();
}

int day(Date d)
{
    return qdateOf(d).day();
}

int weekday(Date d)
{
    // Day 0 was a Saturday.
    const qint64 r = ((dayNumber(d) % 7) + 7) % 7;
    return int((r + 6) % 7) + 1;
}

Date dateOnly(Date d)
{
    return Date{double(dayNumber(d))};
}

std::optional<Date> parseDate(const QString& s)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^\s*([0-9]{1,2})\s*(?:[/-]|\s)\s*([0-9]{1,2})\s*(?:[/-]|\s)\s*([0-9]{1,4})\s*$)"));
    const QRegularExpressionMatch m = form.match(s);
    if (!m.hasMatch())
        return std::nullopt;
    const int d = m.captured(1).toInt();
    const int mo = m.captured(2).toInt();
    const QString y = m.captured(3);
    int yr = y.toInt();
    if (y.size() <= 2)
        yr = twoDigitYear(yr);
    return makeDate(yr, mo, d);
}

QString formatDate(Date d)
{
    const QDate q = qdateOf(d);
    return pad2(q.day()) + u'/' + pad2(q.month()) + u'/'
         + QStringLiteral("%1").arg(astronomicalYear(q), 4, 10, QLatin1Char('0'));
}

QString longDate(Date d)
{
    const QDate q = qdateOf(d);
    return weekdayName(weekday(d)) + u' ' + QString::number(q.day()) + u' '
         + monthName(q.month()) + u' ' + QString::number(astronomicalYear(q));
}

QString formatDate(Date d, const QString& pattern)
{
    const QDate q = qdateOf(d);
    const int y = astronomicalYear(q);
    QString out;
    qsizetype i = 0;
    const qsizetype n = pattern.size();
    // Length of the run of `c` at i, at most `cap`.
    auto run = [&](QChar c, int cap) {
        int k = 0;
        while (i + k < n && k < cap && pattern[i + k].toLower() == c)
            ++k;
        return k;
    };
    while (i < n) {
        const QChar c = pattern[i];
        const QChar lc = c.toLower();
        if (lc == u'd') {
            const int k = run(u'd', 4);
            if (k == 1)
                out += QString::number(q.day());
            else if (k == 2)
                out += pad2(q.day());
            else if (k == 3)
                out += weekdayName(weekday(d)).left(3);
            else
                out += weekdayName(weekday(d));
            i += k;
        } else if (lc == u'm') {
            const int k = run(u'm', 4);
            if (k == 1)
                out += QString::number(q.month());
            else if (k == 2)
                out += pad2(q.month());
            else if (k == 3)
                out += monthName(q.month()).left(3);
            else
                out += monthName(q.month());
            i += k;
        } else if (lc == u'y') {
            const int k = run(u'y', 4);
            if (k == 4) {
                out += QString::number(y);
                i += 4;
            } else if (k >= 2) {
                out += pad2(((y % 100) + 100) % 100);
                i += 2;
            } else {
                // A lone y is the day of the year.
                out += QString::number(q.dayOfYear());
                i += 1;
            }
        } else if (c == u'\\' && i + 1 < n) {
            out += pattern[i + 1];
            i += 2;
        } else if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            out += pattern.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString weekdayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return QString();
    return QString::fromUtf8(kWeekdays[weekday - 1]);
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return QString();
    return QString::fromUtf8(kMonths[month - 1]);
}

} // namespace vt
