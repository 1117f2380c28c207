#include "archive/euro_numbers.h"
#include <cmath>
#include <cstdio>

namespace vt::archive::euro {

namespace {

bool isDigit(QChar c) { return c >= '0' && c <= '9'; }

// Sign, mantissa digits with the place of the decimal point, exponent: a
// decimal number kept as its digits.
struct Decimal {
    bool negative = false;
    QString digits; // no leading zeros but one
    int point = 0;  // digits before the decimal point
};

// The Italian notation, read into its digits.
std::optional<Decimal> parseRegional(const QString& raw)
{
    const QString t = raw.trimmed();
    int i = 0;
    const int n = int(t.size());
    Decimal d;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        d.negative = t[i++] == '-';
    QString whole, fraction;
    bool any = false;
    while (i < n && (isDigit(t[i]) || t[i] == '.')) {
        if (t[i] == '.') {
            // A full stop separates thousands: between digits only.
            if (whole.isEmpty() || i + 1 >= n || !isDigit(t[i + 1]))
                return std::nullopt;
        } else {
            whole += t[i];
            any = true;
        }
        ++i;
    }
    if (i < n && t[i] == ',') {
        ++i;
        while (i < n && isDigit(t[i])) {
            fraction += t[i++];
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    int exponent = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool negExp = false;
        if (i < n && (t[i] == '+' || t[i] == '-'))
            negExp = t[i++] == '-';
        QString e;
        while (i < n && isDigit(t[i]))
            e += t[i++];
        if (e.isEmpty() || e.size() > 4)
            return std::nullopt;
        exponent = negExp ? -e.toInt() : e.toInt();
    }
    if (i != n)
        return std::nullopt;
    d.digits = whole + fraction;
    d.point = int(whole.size()) + exponent;
    return d;
}

double valueOf(const Decimal& d)
{
    QString s = d.digits;
    const QString text = (d.negative ? QStringLiteral("-") : QString()) + QStringLiteral("0.") + s +
                         QStringLiteral("e") + QString::number(d.point);
    return text.toDouble();
}

} // namespace

QString write(double v)
{
    if (std::isnan(v) || std::isinf(v))
        return QStringLiteral("0");
    if (v == 0)
        return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", v);
    QString s = QString::fromLatin1(buf);
    // The mantissa without trailing zeros, the exponent with a sign and two digits at least.
    QString mantissa = s, exponent;
    const int e = int(s.indexOf('E'));
    if (e >= 0) {
        mantissa = s.left(e);
        const int exp = s.mid(e + 1).toInt();
        exponent = QStringLiteral("E") + (exp < 0 ? "-" : "+") + QString::number(std::abs(exp)).rightJustified(2, '0');
    }
    if (mantissa.contains('.')) {
        while (mantissa.endsWith('0'))
            mantissa.chop(1);
        if (mantissa.endsWith('.'))
            mantissa.chop(1);
    }
    mantissa.replace('.', ',');
    return mantissa + exponent;
}

double leading(const QString& text)
{
    QString t;
    for (QChar c : text)
        if (c != ' ' && c != '\t')
            t += c;
    int i = 0;
    const int n = int(t.size());
    QString num;
    if (i < n && (t[i] == '+' || t[i] == '-'))
        num += t[i++];
    bool digits = false, point = false;
    while (i < n && (isDigit(t[i]) || (t[i] == '.' && !point))) {
        if (t[i] == '.')
            point = true;
        else
            digits = true;
        num += t[i++];
    }
    if (!digits)
        return 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        int j = i + 1;
        QString e = QStringLiteral("e");
        if (j < n && (t[j] == '+' || t[j] == '-'))
            e += t[j++];
        const int start = j;
        while (j < n && isDigit(t[j]) && j - start < 4)
            e += t[j++];
        if (j > start)
            num += e;
    }
    const double v = num.toDouble();
    return std::isfinite(v) ? v : 0;
}

std::optional<double> regional(const QString& text)
{
    const auto d = parseRegional(text);
    if (!d)
        return std::nullopt;
    const double v = valueOf(*d);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double written(const QString& text)
{
    if (const auto v = regional(text))
        return *v;
    return leading(text);
}

QString money(double v)
{
    const bool negative = v < 0;
    // Whole cents, half away from zero.
    const double cents = std::round(std::fabs(v) * 100.0);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", cents);
    QString digits = QString::fromLatin1(buf).rightJustified(3, '0');
    const QString fraction = digits.right(2);
    QString whole = digits.left(digits.size() - 2);
    QString grouped;
    for (int i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += '.';
        grouped += whole[i];
    }
    const bool zero = cents == 0;
    return (negative && !zero ? QStringLiteral("-") : QString()) + grouped + ',' + fraction;
}

std::optional<QString> roundToCent(const QString& text)
{
    auto d = parseRegional(text);
    if (!d)
        return std::nullopt;
    // Digits before the point and exactly the cents after it, then the rest.
    QString digits = d->digits;
    int point = d->point;
    if (point < 0) {
        digits = QString(-point, '0') + digits;
        point = 0;
    }
    if (digits.size() < point + 3)
        digits += QString(point + 3 - int(digits.size()), '0');
    QString kept = digits.left(point + 2);
    const bool up = digits[point + 2] >= '5';
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0)
            kept[i] = QChar(kept[i].unicode() + 1);
        else {
            kept.prepend('1');
            ++point;
        }
    }
    Decimal rounded{d->negative, kept, point};
    return write(valueOf(rounded));
}

double lireToEuro(double lire) { return lire / Rate; }

double euroToLire(double euro) { return euro * Rate; }

std::optional<double> operate(double a, const QString& op, double b)
{
    double r;
    if (op == QLatin1String("+"))
        r = a + b;
    else if (op == QLatin1String("-"))
        r = a - b;
    else if (op == QLatin1String("x"))
        r = a * b;
    else if (op == QLatin1String(":")) {
        if (b == 0)
            return std::nullopt;
        r = a / b;
    } else
        return std::nullopt;
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

} // namespace vt::archive::euro
