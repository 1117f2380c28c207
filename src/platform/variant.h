#pragma once
// The dynamic value the windows and the shared state hold: empty, text, whole
// number, floating number, boolean or date (days since 30 December 1899).
// Comparisons follow the rules the windows rely on:
//  - empty equals "", 0 and False;
//  - text compares with text exactly (case included);
//  - a text of digits compared with a number compares as that number;
//  - otherwise, where a number meets a text, the number is below any text;
//  - booleans compare as numbers (True = -1, False = 0).
#include <QString>
#include <cstdint>
#include <variant>

namespace vt {

struct Empty {
    bool operator==(const Empty&) const = default;
};

// A date value: days (and day fraction) since 30 December 1899.
struct Date {
    double serial = 0;
    bool operator==(const Date&) const = default;
};

class Variant {
public:
    enum class Kind { Empty, Text, Long, Double, Bool, Date };

    Variant() = default;
    Variant(Empty) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}
    Variant(int i) : v_(std::int64_t(i)) {}
    Variant(long i) : v_(std::int64_t(i)) {}
    Variant(long long i) : v_(std::int64_t(i)) {}
    Variant(double d) : v_(d) {}
    Variant(bool b) : v_(b) {}
    Variant(Date d) : v_(d) {}

    Kind kind() const { return Kind(v_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isText() const { return kind() == Kind::Text; }
    bool isNumber() const; // Long, Double, Bool or Date

    // Conversions as the platform performs them on assignment.
    QString toText() const;   // empty -> ""; True -> "True"; 1.5 -> "1,5"; a date -> "dd/mm/yyyy"
    double toNumber() const;  // empty -> 0; text -> its numeric value if numeric, else 0
    std::int64_t toLong() const; // rounded as the platform rounds (half to even)
    bool toBool() const;      // empty/0/"" -> false; "True"/"False" texts; other numbers -> true
    Date toDate() const;

    // Comparison by the rules above; returns <0, 0, >0.
    friend int compare(const Variant& a, const Variant& b);
    friend bool operator==(const Variant& a, const Variant& b) { return compare(a, b) == 0; }
    friend bool operator!=(const Variant& a, const Variant& b) { return compare(a, b) != 0; }
    friend bool operator<(const Variant& a, const Variant& b) { return compare(a, b) < 0; }
    friend bool operator>(const Variant& a, const Variant& b) { return compare(a, b) > 0; }
    friend bool operator<=(const Variant& a, const Variant& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const Variant& a, const Variant& b) { return compare(a, b) >= 0; }

    // Arithmetic where the windows count with variables (empty counts as 0).
    Variant& operator+=(const Variant& rhs);
    friend Variant operator+(Variant a, const Variant& b) { return a += b; }

private:
    std::variant<Empty, QString, std::int64_t, double, bool, Date> v_;
};

} // namespace vt
