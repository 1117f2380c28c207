#pragma once
// Text, number and date functions the windows use, with the platform's rules.
#include "variant.h"
#include <QString>
#include <optional>
#include <string_view>

namespace vt {

// CR LF, the line break joined between the paragraphs of every built text.
inline const QString CRLF = QStringLiteral("\r\n");

// Leading-number reading: blanks skipped, digits with an optional sign and one
// "." decimal point read until the first other character; "12/05/1960" -> 12,
// "?" -> 0, " 3 4" -> 34 (blanks inside the number are skipped), "1.5kg" -> 1.5.
// A number past double's range is infinite (with its sign), never 0.
double val(const QString& s);
// Whether the text is one or more digits 0-9 and nothing else.
bool allDigits(const QString& s);

// A plain decimal text ([sign] digits [. digits] [e [sign] digits]): its value;
// past double's range infinite (with its sign), below it zero; 0 for any other text.
double decimalText(std::string_view s);

// The numeric test: true for a text that reads wholly as a number (blanks
// around allowed, Italian "," or "." as decimal sign, optional sign, exponent),
// and for numbers; false for empty, "" and any other text.
bool isNumeric(const Variant& v);

// Integer part towards minus infinity (Int) and towards zero (Fix).
double intPart(double x);
double fixPart(double x);

// Rounding as the platform rounds a value assigned to a whole number:
// half to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
std::int64_t roundHalfEven(double x);

// Case-sensitive search of `what` in `in` from 1-based position `start`;
// returns the 1-based position, 0 when not found. An empty `what` returns
// `start` when start <= len+1.
int inStr(int start, const QString& in, const QString& what);
inline int inStr(const QString& in, const QString& what) { return inStr(1, in, what); }

// Upper and lower case, accented letters included ("è" <-> "È").
QString ucase(const QString& s);
QString lcase(const QString& s);

// Left, Right, Mid with the platform's 1-based positions; never fail on
// lengths beyond the text.
QString left(const QString& s, int n);
QString right(const QString& s, int n);
QString mid(const QString& s, int start, int n = -1);
QString trim(const QString& s);

// A number shown as text: whole numbers plainly, others with the Italian
// decimal comma and up to 15 significant digits ("1,5", "-0,25").
QString str(double x);

// Date values: days since 30 December 1899 (day 0). Day fractions are the time.
Date dateSerial(int year, int month, int day);   // normalises like the platform (month 13 -> next year)
std::optional<Date> makeDate(int year, int month, int day); // nullopt for impossible dates
int year(Date d);
int month(Date d);
int day(Date d);
int weekday(Date d);      // 1 = Sunday ... 7 = Saturday
Date dateOnly(Date d);

// Day-first reading of a typed date: day, month and year separated by "/",
// "-" or blanks ("12/05/1960", "1-2-2000", "3 4 1999"); a two-digit year is
// read as 19yy for 30..99 and 20yy for 00..29. Impossible dates ("31/02/2000")
// and texts naming no date return nullopt.
std::optional<Date> parseDate(const QString& s);

// "dd/mm/yyyy".
QString formatDate(Date d);

// Italian long date in lower case: "mercoledì 16 dicembre 2026".
QString longDate(Date d);

// A date written with a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy,
// yyyy and literal characters, in Italian: "dddd d, mmmm, yyyy" ->
// "mercoledì 16, dicembre, 2026".
QString formatDate(Date d, const QString& pattern);

// Italian names, lower case: weekday 1 = domenica; month 1 = gennaio.
QString weekdayName(int weekday);
QString monthName(int month);

} // namespace vt
