/*
 * Converts, compares and adds the dynamic values held in v_, whose active alternative is the kind
 * the methods branch on. toNumber() is the hub: toLong(), toBool() and toDate() fall back on it,
 * and compare() and operator+= use it where a number is involved. Text has to pass isNumeric
 * before it counts as a number, so a word converts to 0 instead of raising an error. The
 * conversions leave the value as it is, while operator+= may change its kind.
 */
#include "variant.h"

#include "values.h"

#include <cmath>

namespace vt {

namespace {

// The numeric reading of a text that isNumeric accepts: blanks dropped and
// the Italian comma taken as the decimal point.
double textNumber(const QString& s)
{
    // A text such as "1 234,5" becomes "1234.5" here. Nothing is validated, so the caller has to
    // ask isNumeric first, as toNumber() does.
    QString t;
    t.reserve(s.size());
    for (QChar c : s) {
        if (c == u',')
            t += u'.';
        else if (!c.isSpace())
            t += c;
    }
    // A number past double's range is infinite, not 0.
    const QByteArray digits = t.toLatin1();
    return decimalText(std::string_view(digits.constData(), size_t(digits.size())));
}

template <typename T>
int sign(T a, T b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

bool Variant::isNumber() const
{
    switch (kind()) {
    case Kind::Long:
    case Kind::Double:
    case Kind::Bool:
    case Kind::Date:
        return true;
    default:
        return false;
    }
}

QString Variant::toText() const
{
    switch (kind()) {
    case Kind::Empty:
        return QString();
    case Kind::Text:
        return std::get<QString>(v_);
    case Kind::Long:
        return QString::number(std::get<std::int64_t>(v_));
    case Kind::Double:
        return str(std::get<double>(v_));
    case Kind::Bool:
        return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Kind::Date:
        return formatDate(std::get<Date>(v_));
    }
    return QString();
}

double Variant::toNumber() const
{
    switch (kind()) {
    case Kind::Empty:
        return 0.0;
    case Kind::Text: {
        const QString& s = std::get<QString>(v_);
        return isNumeric(*this) ? textNumber(s) : 0.0;
    }
    case Kind::Long:
        return double(std::get<std::int64_t>(v_));
    case Kind::Double:
        return std::get<double>(v_);
    case Kind::Bool:
        // True is -1, so it sorts below False and lowers a sum by 1.
        return std::get<bool>(v_) ? -1.0 : 0.0;
    case Kind::Date:
        return std::get<Date>(v_).serial;
    }
    return 0.0;
}

std::int64_t Variant::toLong() const
{
    // A whole number skips the trip through double, which would lose digits beyond 2^53.
    if (kind() == Kind::Long)
        return std::get<std::int64_t>(v_);
    return roundHalfEven(toNumber());
}

bool Variant::toBool() const
{
    // These two words are matched as texts. Other texts go by their number, so "2" is true and
    // "abc", read as 0, is false.
    if (kind() == Kind::Text) {
        const QString s = std::get<QString>(v_).trimmed();
        if (s.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    return toNumber() != 0.0;
}

Date Variant::toDate() const
{
    switch (kind()) {
    case Kind::Date:
        return std::get<Date>(v_);
    case Kind::Text: {
        // A date reading is tried before a numeric one. A text that is neither becomes serial 0,
        // which is 30 December 1899.
        if (auto d = parseDate(std::get<QString>(v_)))
            return *d;
        return Date{toNumber()};
    }
    default:
        return Date{toNumber()};
    }
}

int compare(const Variant& a, const Variant& b)
{
    using K = Variant::Kind;
    const K ka = a.kind();
    const K kb = b.kind();

    if (ka == K::Empty && kb == K::Empty)
        return 0;

    // Empty takes the type of the other side: "" against text, 0 otherwise.
    if (ka == K::Text || kb == K::Text) {
        if (ka == kb || ka == K::Empty || kb == K::Empty)
            return sign(a.toText().compare(b.toText(), Qt::CaseSensitive), 0);
        // Number against text: a numeric text counts as its number,
        // any other text sorts above every number.
        const Variant& text = ka == K::Text ? a : b;
        if (!isNumeric(text))
            return ka == K::Text ? 1 : -1;
        return sign(a.toNumber(), b.toNumber());
    }

    // Compared as integers, because neighbours above 2^53 can turn into the same double.
    if (ka == K::Long && kb == K::Long)
        return sign(std::get<std::int64_t>(a.v_), std::get<std::int64_t>(b.v_));
    return sign(a.toNumber(), b.toNumber());
}

Variant& Variant::operator+=(const Variant& rhs)
{
    const Kind ka = kind();
    const Kind kb = rhs.kind();

    // Adding empty keeps the left side, kind included, except that two empties give the whole
    // number 0.
    if (kb == Kind::Empty) {
        if (ka == Kind::Empty)
            v_ = std::int64_t(0);
        return *this;
    }
    if (ka == Kind::Empty) {
        v_ = rhs.v_;
        // True added to an empty value is stored as the whole number -1, not as a boolean.
        if (kb == Kind::Bool)
            v_ = rhs.toLong();
        return *this;
    }

    if (ka == Kind::Text && kb == Kind::Text) {
        v_ = std::get<QString>(v_) + std::get<QString>(rhs.v_);
        return *this;
    }
    if (ka == Kind::Text || kb == Kind::Text) {
        const Variant& text = ka == Kind::Text ? *this : rhs;
        if (!isNumeric(text)) {
            // A word meeting a number has no sum; join the two as texts
            // rather than fail.
            v_ = toText() + rhs.toText();
            return *this;
        }
        // "2,5" plus 1 gives the floating number 3.5; a date on either side makes the sum a date.
        const double sum = toNumber() + rhs.toNumber();
        if (ka == Kind::Date || kb == Kind::Date)
            v_ = Date{sum};
        else
            v_ = sum;
        return *this;
    }

    // Both numeric.
    if (ka == Kind::Date || kb == Kind::Date) {
        v_ = Date{toNumber() + rhs.toNumber()};
        return *this;
    }
    if (ka == Kind::Double || kb == Kind::Double) {
        v_ = toNumber() + rhs.toNumber();
        return *this;
    }
    // Long and Bool: whole numbers, widening to floating on overflow.
    const std::int64_t x = toLong();
    const std::int64_t y = rhs.toLong();
    std::int64_t r = 0;
    // The builtin reports overflow instead of wrapping. The sum is then redone in double, giving
    // up exact digits for range.
    if (__builtin_add_overflow(x, y, &r))
        v_ = double(x) + double(y);
    else
        v_ = r;
    return *this;
}

} // namespace vt
