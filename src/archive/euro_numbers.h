#pragma once
// The converter's arithmetic on numbers as text: how it writes a number, the
// two ways it reads one, the money format, the rounding to the cent, the
// conversions at the fixed rate and the four operations.
#include <QString>
#include <optional>

namespace vt::archive::euro {

// Lire to one euro.
inline constexpr double Rate = 1936.27;

// Up to 15 significant digits, a decimal comma, no thousands separators,
// exponent form ("1E+15", "1,5E-07") at the extremes.
QString write(double v);

// The leading number: sign, digits, one decimal point, exponent; blanks are
// skipped and reading stops at any other character (a comma ends it). No
// leading number reads as 0.
double leading(const QString& text);

// The whole text as an Italian number: sign, full stops between thousands,
// decimal comma, exponent. None for anything else, the empty text included.
std::optional<double> regional(const QString& text);

// A number as the converter wrote it (decimal comma, exponent form, the money
// format): read in full. Falls back on the leading number for anything else.
double written(const QString& text);

// "#.##0,00": full stops between thousands, two decimals, half away from zero.
QString money(double v);

// The written value rounded to the cent, half a cent upward, on its decimal
// digits (never on a binary double): "4840,675" gives 4840,68. None when the
// text is no regional number.
std::optional<QString> roundToCent(const QString& text);

double lireToEuro(double lire);
double euroToLire(double euro);

// One of "+", "-", "x", ":". None for a division by zero or a result that is
// no finite number.
std::optional<double> operate(double a, const QString& op, double b);

// The checks of a typed amount.
inline constexpr double SmallestLire = 200;
inline constexpr double LargestAmount = 1000000000000.0;
inline constexpr int LongestEntry = 12;

} // namespace vt::archive::euro
