#pragma once
// The Gospel book's Easter calculator: from the year as typed to the box
// that answers it.
#include <QString>
#include <optional>

namespace vt::books {

struct EasterBox {
    QString text, title;
    int code = 0; // 64 the answer, 48 a refusal
    bool operator==(const EasterBox&) const = default;
};

// None for an empty entry. Years 1583 to 2599 follow the Gregorian calendar,
// years 1 to 1582 the Julian one, by the same method.
std::optional<EasterBox> easterBox(const QString& typed);

// Easter Sunday of a Julian year (M 15, N 6, no exceptions): the day of
// March counted on past 31 (32 is 1 April).
int julianEasterDay(int year);

} // namespace vt::books
