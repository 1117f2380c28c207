#include "platform/values.h"
#include "platform/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vt;

namespace {

Date ymd(int y, int m, int d)
{
    auto date = makeDate(y, m, d);
    EXPECT_TRUE(date.has_value()) << y << "-" << m << "-" << d;
    return date.value_or(Date{});
}

} // namespace

// ---- Variant comparison ----

TEST(VariantCompare, EqualityRules)
{
    struct Case {
        Variant a, b;
        bool equal;
    };
    const Case cases[] = {
        {Variant(), Variant(""), true},
        {Variant(), Variant(0), true},
        {Variant(), Variant(0.0), true},
        {Variant(), Variant(false), true},
        {Variant(), Variant(), true},
        {Variant(""), Variant(false), false}, // "" is a word to a boolean
        {Variant(), Variant("0"), false},     // empty meets text as ""
        {Variant("stp"), Variant("Stp"), false},
        {Variant("stp"), Variant("stp"), true},
        {Variant("11"), Variant(11), true},
        {Variant(11), Variant("11"), true},
        {Variant("11"), Variant("11"), true},
        {Variant("11"), Variant("11.0"), false}, // two texts compare as texts
        {Variant(" 11 "), Variant(11), true},
        {Variant("1,5"), Variant(1.5), true},
        {Variant(true), Variant(-1), true},
        {Variant(true), Variant("-1"), true},
        {Variant(false), Variant(0), true},
        {Variant(true), Variant(1), false},
        {Variant(2), Variant(2.0), true},
        {Variant(Date{36526}), Variant(36526), true},
        {Variant(Date{36526}), Variant(36527), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toText().toStdString() + " vs " + c.b.toText().toStdString());
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.b == c.a, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(VariantCompare, Ordering)
{
    struct Case {
        Variant lower, higher;
    };
    const Case cases[] = {
        {Variant(999999), Variant("abc")},  // number below any non-numeric text
        {Variant(1e300), Variant("")},      // "" counts as a word against a number
        {Variant(-5), Variant("a")},
        {Variant(9), Variant("10")},        // numeric text against a number: as numbers
        {Variant("10"), Variant("9")},      // two texts: as texts
        {Variant("Stp"), Variant("stp")},   // capitals first
        {Variant(true), Variant(false)},    // True = -1
        {Variant(), Variant(1)},
        {Variant(-1), Variant()},
        {Variant(), Variant("a")},
        {Variant(std::int64_t(9007199254740992)), Variant(std::int64_t(9007199254740993))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lower.toText().toStdString() + " < " + c.higher.toText().toStdString());
        EXPECT_LT(compare(c.lower, c.higher), 0);
        EXPECT_GT(compare(c.higher, c.lower), 0);
        EXPECT_TRUE(c.lower < c.higher);
        EXPECT_TRUE(c.higher >= c.lower);
    }
}

// ---- Variant conversions and arithmetic ----

TEST(VariantConvert, ToText)
{
    EXPECT_EQ(Variant().toText(), "");
    EXPECT_EQ(Variant(true).toText(), "True");
    EXPECT_EQ(Variant(false).toText(), "False");
    EXPECT_EQ(Variant(1.5).toText(), "1,5");
    EXPECT_EQ(Variant(-42).toText(), "-42");
    EXPECT_EQ(Variant(3.0).toText(), "3");
    EXPECT_EQ(Variant(Date{36526.75}).toText(), "01/01/2000");
}

TEST(VariantConvert, ToNumberLongBool)
{
    EXPECT_EQ(Variant().toNumber(), 0);
    EXPECT_EQ(Variant("abc").toNumber(), 0);
    EXPECT_EQ(Variant("12/05/1960").toNumber(), 0); // not wholly a number
    EXPECT_EQ(Variant(" 2,25 ").toNumber(), 2.25);
    EXPECT_EQ(Variant("2.25").toNumber(), 2.25);
    EXPECT_EQ(Variant("-1e3").toNumber(), -1000);
    EXPECT_EQ(Variant(true).toNumber(), -1);

    EXPECT_EQ(Variant(2.5).toLong(), 2);
    EXPECT_EQ(Variant(3.5).toLong(), 4);
    EXPECT_EQ(Variant("7,5").toLong(), 8);
    EXPECT_EQ(Variant(true).toLong(), -1);

    EXPECT_FALSE(Variant().toBool());
    EXPECT_FALSE(Variant("").toBool());
    EXPECT_FALSE(Variant(0).toBool());
    EXPECT_FALSE(Variant("False").toBool());
    EXPECT_TRUE(Variant("True").toBool());
    EXPECT_TRUE(Variant(0.1).toBool());
    EXPECT_TRUE(Variant(-7).toBool());
    EXPECT_TRUE(Variant("3").toBool());
}

TEST(VariantConvert, ToDate)
{
    EXPECT_EQ(Variant("16/12/2026").toDate(), Date{46372});
    EXPECT_EQ(Variant(46372).toDate(), Date{46372});
    EXPECT_EQ(Variant().toDate(), Date{0});
}

TEST(VariantArithmetic, Add)
{
    struct Case {
        Variant a, b;
        Variant::Kind kind;
        Variant sum;
    };
    const Case cases[] = {
        {Variant(2), Variant(3), Variant::Kind::Long, Variant(5)},
        {Variant(2), Variant(0.5), Variant::Kind::Double, Variant(2.5)},
        {Variant("ab"), Variant("cd"), Variant::Kind::Text, Variant("abcd")},
        {Variant("1"), Variant("2"), Variant::Kind::Text, Variant("12")}, // texts join
        {Variant(), Variant(4), Variant::Kind::Long, Variant(4)},
        {Variant(4), Variant(), Variant::Kind::Long, Variant(4)},
        {Variant(), Variant("x"), Variant::Kind::Text, Variant("x")},
        {Variant("x"), Variant(), Variant::Kind::Text, Variant("x")},
        {Variant(), Variant(), Variant::Kind::Long, Variant(0)},
        {Variant("12"), Variant(3), Variant::Kind::Double, Variant(15)},
        {Variant(3), Variant("12"), Variant::Kind::Double, Variant(15)},
        {Variant(true), Variant(1), Variant::Kind::Long, Variant(0)},
        {Variant(Date{46372}), Variant(1), Variant::Kind::Date, Variant(Date{46373})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toText().toStdString() + " + " + c.b.toText().toStdString());
        const Variant r = c.a + c.b;
        EXPECT_EQ(r.kind(), c.kind);
        EXPECT_EQ(r, c.sum);
        EXPECT_EQ(r.toText(), c.sum.toText());
    }
}

TEST(VariantArithmetic, CountingLoopAndOverflow)
{
    Variant n; // a variable never assigned counts from 0
    for (int i = 0; i < 3; ++i)
        n += 1;
    EXPECT_EQ(n.kind(), Variant::Kind::Long);
    EXPECT_EQ(n.toLong(), 3);

    Variant big(std::int64_t(INT64_MAX));
    big += 1;
    EXPECT_EQ(big.kind(), Variant::Kind::Double);
    EXPECT_GT(big.toNumber(), 9.2e18);
}

// ---- Leading-number reading and the numeric test ----

TEST(Values, Val)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12/05/1960", 12}, {"?", 0},     {"  7", 7},      {"-3.5x", -3.5}, {"", 0},
        {" 3 4", 34},       {"1.5kg", 1.5}, {"1.2.3", 1.2}, {".5", 0.5},    {"-.25", -0.25},
        {"+8", 8},          {"--5", 0},   {"- 5", -5},     {"1,5", 1},      {"\t9\n1", 91},
        {"abc12", 0},       {"5.", 5},    {"007", 7},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(val(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
}

// A number past double's range is infinite with its sign, never 0; one below it is 0.
TEST(Values, NumbersPastTheRangeAreInfinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const QString nines(400, '9');
    EXPECT_EQ(val(nines), inf);
    EXPECT_EQ(val("-" + nines), -inf);
    EXPECT_EQ(val(nines + ".5kg"), inf);
    EXPECT_EQ(val("0." + QString(400, '0') + "1"), 0.0);
    EXPECT_EQ(val("1" + QString(308, '0')), 1e308) << "the largest powers still read";
    EXPECT_EQ(Variant(nines).toNumber(), inf);
    EXPECT_EQ(Variant("-1e400").toNumber(), -inf);
    EXPECT_EQ(Variant("1,5e-400").toNumber(), 0.0);
    EXPECT_EQ(Variant("+3").toNumber(), 3) << "the plus sign still reads";
    EXPECT_EQ(Variant(nines).toLong(), std::numeric_limits<std::int64_t>::max());
}

TEST(Values, IsNumeric)
{
    const char* numeric[] = {"12", " 12 ", "-3", "+3", "1,5", "1.5", "1e3", "-2,5E-2", ".5", "5,", "- 4"};
    const char* notNumeric[] = {"", " ", "abc", "12/05/1960", "1,5,5", "1.5.5", "1e", "e3", "3 4", ".", "-"};
    for (const char* s : numeric)
        EXPECT_TRUE(isNumeric(Variant(s))) << '"' << s << '"';
    for (const char* s : notNumeric)
        EXPECT_FALSE(isNumeric(Variant(s))) << '"' << s << '"';
    EXPECT_TRUE(isNumeric(Variant(0)));
    EXPECT_TRUE(isNumeric(Variant(2.5)));
    EXPECT_TRUE(isNumeric(Variant(true)));
    EXPECT_FALSE(isNumeric(Variant()));
}

// ---- Whole parts and rounding ----

TEST(Values, IntAndFix)
{
    struct Case {
        double x, intP, fixP;
    };
    const Case cases[] = {
        {2.7, 2, 2}, {-2.7, -3, -2}, {-2.0, -2, -2}, {-0.5, -1, 0}, {0.5, 0, 0}, {8.0, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(intPart(c.x), c.intP) << c.x;
        EXPECT_EQ(fixPart(c.x), c.fixP) << c.x;
    }
}

TEST(Values, RoundHalfEven)
{
    struct Case {
        double x;
        std::int64_t r;
    };
    const Case cases[] = {
        {2.5, 2},  {3.5, 4},   {-2.5, -2}, {-3.5, -4}, {0.5, 0},   {1.5, 2},
        {2.4, 2},  {2.6, 3},   {-2.6, -3}, {-0.4, 0},  {7.0, 7},   {2.5000001, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.x), c.r) << c.x;
}

// ---- Text functions ----

TEST(Values, InStr)
{
    struct Case {
        int start;
        const char* in;
        const char* what;
        int pos;
    };
    const Case cases[] = {
        {1, "abcabc", "bc", 2}, {3, "abcabc", "bc", 5}, {2, "abcabc", "bc", 2},
        {6, "abcabc", "bc", 0}, {7, "abcabc", "c", 0},  {99, "abc", "a", 0},
        {1, "abc", "B", 0},     {1, "abc", "", 1},      {3, "abc", "", 3},
        {4, "abc", "", 4},      {5, "abc", "", 0},      {1, "", "", 1},
        {1, "", "a", 0},        {1, "ab", "abc", 0},    {1, "città", "à", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inStr(c.start, QString::fromUtf8(c.in), QString::fromUtf8(c.what)), c.pos)
            << c.start << " \"" << c.in << "\" \"" << c.what << '"';
    EXPECT_EQ(inStr("il sole", "sole"), 4);
}

TEST(Values, CaseWithAccents)
{
    EXPECT_EQ(ucase(QString::fromUtf8("perché è così")), QString::fromUtf8("PERCHÉ È COSÌ"));
    EXPECT_EQ(lcase(QString::fromUtf8("È ORA, CITTÀ")), QString::fromUtf8("è ora, città"));
    EXPECT_EQ(ucase("Stp 12"), "STP 12");
}

TEST(Values, LeftRightMidTrim)
{
    const QString s = "Vitalora";
    EXPECT_EQ(left(s, 4), "Vita");
    EXPECT_EQ(left(s, 0), "");
    EXPECT_EQ(left(s, 50), s);
    EXPECT_EQ(right(s, 4), "lora");
    EXPECT_EQ(right(s, 0), "");
    EXPECT_EQ(right(s, 50), s);
    EXPECT_EQ(mid(s, 1, 4), "Vita");
    EXPECT_EQ(mid(s, 5), "lora");
    EXPECT_EQ(mid(s, 8, 5), "a");
    EXPECT_EQ(mid(s, 9), "");
    EXPECT_EQ(mid(s, 20, 3), "");
    EXPECT_EQ(mid(s, 3, 0), "");
    EXPECT_EQ(mid("", 1, 2), "");
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("\tx\r\n"), "\tx\r\n"); // blanks only
}

TEST(Values, Str)
{
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {1.5, "1,5"},   {-0.25, "-0,25"}, {42, "42"},       {-7, "-7"},     {0, "0"},
        {-0.0, "0"},    {0.1 + 0.2, "0,3"}, {1.0 / 3, "0,333333333333333"},
        {123456789012, "123456789012"}, {2.5e20, "2,5E+20"}, {1e-7, "1E-07"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(c.x), QString::fromUtf8(c.text)) << c.x;
}

// ---- Dates ----

TEST(Dates, SerialAnchors)
{
    struct Case {
        int y, m, d;
        double serial;
        int weekday;
    };
    const Case cases[] = {
        {1899, 12, 30, 0, 7},   {1899, 12, 31, 1, 1},  {1900, 1, 1, 2, 2},
        {1899, 12, 29, -1, 6},  {1899, 1, 1, -363, 1}, {1900, 3, 1, 61, 5},
        {2000, 1, 1, 36526, 7}, {2000, 2, 29, 36585, 3}, {2026, 12, 16, 46372, 4},
        {1970, 1, 1, 25569, 5}, {100, 1, 1, -657434, 6}, {9999, 12, 31, 2958465, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << "/" << c.m << "/" << c.y);
        const Date date = ymd(c.y, c.m, c.d);
        EXPECT_EQ(date.serial, c.serial);
        EXPECT_EQ(dateSerial(c.y, c.m, c.d), date);
        EXPECT_EQ(year(date), c.y);
        EXPECT_EQ(month(date), c.m);
        EXPECT_EQ(day(date), c.d);
        EXPECT_EQ(weekday(date), c.weekday);
    }
}

TEST(Dates, DateSerialNormalises)
{
    EXPECT_EQ(dateSerial(2000, 13, 1), ymd(2001, 1, 1));
    EXPECT_EQ(dateSerial(2000, 0, 1), ymd(1999, 12, 1));
    EXPECT_EQ(dateSerial(2000, -12, 1), ymd(1998, 12, 1));
    EXPECT_EQ(dateSerial(2000, 3, 0), ymd(2000, 2, 29));
    EXPECT_EQ(dateSerial(2001, 2, 29), ymd(2001, 3, 1));
    EXPECT_EQ(dateSerial(2000, 1, 366), ymd(2000, 12, 31));
    EXPECT_EQ(dateSerial(2000, 25, -1), ymd(2001, 12, 30));
}

TEST(Dates, MakeDateRefusesImpossible)
{
    EXPECT_FALSE(makeDate(2000, 2, 31));
    EXPECT_FALSE(makeDate(1900, 2, 29));
    EXPECT_FALSE(makeDate(2001, 2, 29));
    EXPECT_FALSE(makeDate(2000, 13, 1));
    EXPECT_FALSE(makeDate(2000, 0, 1));
    EXPECT_FALSE(makeDate(2000, 4, 31));
    EXPECT_FALSE(makeDate(2000, 1, 0));
    EXPECT_FALSE(makeDate(99, 1, 1));
    EXPECT_FALSE(makeDate(10000, 1, 1));
    EXPECT_TRUE(makeDate(2000, 2, 29));
}

TEST(Dates, TimeOfDay)
{
    // The time part never moves the day, on either side of day 0.
    const Date noon{46372.5};
    EXPECT_EQ(day(noon), 16);
    EXPECT_EQ(dateOnly(noon), Date{46372});
    EXPECT_EQ(weekday(noon), 4);
    const Date beforeZero{-1.25}; // 29/12/1899 at 6:00
    EXPECT_EQ(dateOnly(beforeZero), Date{-1});
    EXPECT_EQ(day(beforeZero), 29);
    // A hair before midnight is midnight.
    EXPECT_EQ(day(Date{46372.9999999999}), 17);
}

TEST(Dates, ParseDate)
{
    struct Case {
        const char* text;
        int y, m, d;
    };
    const Case good[] = {
        {"12/05/1960", 1960, 5, 12}, {"1-2-2000", 2000, 2, 1}, {"3 4 1999", 1999, 4, 3},
        {" 16/12/2026 ", 2026, 12, 16}, {"29/02/2000", 2000, 2, 29}, {"1/1/30", 1930, 1, 1},
        {"1/1/99", 1999, 1, 1}, {"1/1/29", 2029, 1, 1}, {"1/1/00", 2000, 1, 1},
        {"01/01/0100", 100, 1, 1}, {"31/12/9999", 9999, 12, 31}, {"3  4  1999", 1999, 4, 3},
        {"12 / 05 / 1960", 1960, 5, 12}, {"12/05-1960", 1960, 5, 12},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.text);
        const auto d = parseDate(QString::fromUtf8(c.text));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, ymd(c.y, c.m, c.d));
    }
    const char* bad[] = {
        "31/02/2000", "29/02/1900", "1/13/2000", "0/1/2000", "1/0/2000", "31/04/2000",
        "12/05", "12/05/1960/1", "12.05.1960", "", "   ", "abc", "12/maggio/1960",
        "1/1/099", "1/1/10000", "12//05/1960", "123/1/2000", "1/1/1960x", "12-05 1960 ore",
    };
    for (const char* s : bad)
        EXPECT_FALSE(parseDate(QString::fromUtf8(s)).has_value()) << '"' << s << '"';
}

TEST(Dates, Formatting)
{
    const Date d = ymd(2026, 12, 16);
    EXPECT_EQ(formatDate(d), "16/12/2026");
    EXPECT_EQ(formatDate(ymd(1960, 5, 2)), "02/05/1960");
    EXPECT_EQ(formatDate(Date{0}), "30/12/1899");
    EXPECT_EQ(formatDate(ymd(100, 3, 4)), "04/03/0100");

    EXPECT_EQ(longDate(d), QString::fromUtf8("mercoledì 16 dicembre 2026"));
    EXPECT_EQ(longDate(ymd(2000, 1, 2)), QString::fromUtf8("domenica 2 gennaio 2000"));

    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"dddd d, mmmm, yyyy", "mercoledì 16, dicembre, 2026"},
        {"dd/mm/yy", "16/12/26"},
        {"ddd d mmm", "mer 16 dic"},
        {"DD-MM-YYYY", "16-12-2026"},
        {"d/m", "16/12"},
        {"\\d \"dd\" dd", "d dd 16"},
        {"y", "350"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDate(d, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.text)) << c.pattern;
    EXPECT_EQ(formatDate(ymd(2005, 3, 7), "d/m/yy"), "7/3/05");
}

TEST(Dates, Names)
{
    const char* weekdays[] = {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"};
    const char* months[] = {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
                            "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(weekdayName(i), QString::fromUtf8(weekdays[i - 1]));
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(monthName(i), QString::fromUtf8(months[i - 1]));
    EXPECT_EQ(weekdayName(0), "");
    EXPECT_EQ(monthName(13), "");
    // A week from a known Wednesday runs through every name in order.
    const Date wed = ymd(2026, 12, 16);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(weekday(Date{wed.serial + k}), (3 + k) % 7 + 1);
}
