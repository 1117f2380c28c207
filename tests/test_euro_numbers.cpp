// The converter's arithmetic on numbers as text: writing, both readings, the
// money format, the exact rounding to the cent, conversions and operations.
#include "archive/euro_numbers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace vt::archive::euro;

// Pins where the notation changes: 123456789012345 has fifteen digits and is written in full, 1e15
// needs sixteen and turns to 1E+15; 0.0001 stays plain, 1.5e-7 becomes 1,5E-07.
TEST(EuroNumbers, WritesFifteenSignificantDigitsWithADecimalComma)
{
    const std::pair<double, const char*> cases[] = {
        {1936.27, "1936,27"},
        {10000 / 1936.27, "5,16456899089486"},
        {10.0 / 3, "3,33333333333333"},
        {1000, "1000"},
        {1936270 / 1936.27, "1000"},
        {0, "0"},
        {-2.5, "-2,5"},
        {1e15, "1E+15"},
        {1.5e-7, "1,5E-07"},
        {0.0001, "0,0001"},
        {123456789012345.0, "123456789012345"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(write(v), QString::fromUtf8(text)) << v;
}

// This reading never fails. The point is its decimal sign and a comma ends the number, so "2,5"
// gives 2; blanks are skipped, an exponent mark without digits is dropped, and text with no
// leading number gives 0.
TEST(EuroNumbers, TheLeadingNumberStopsAtTheFirstOtherCharacter)
{
    const std::pair<const char*, double> cases[] = {
        {"12a", 12},        {"2,5", 2},      {"1936.27", 1936.27}, {" 1 2 ", 12}, {"", 0},
        {"abc", 0},         {"-3.5x", -3.5}, {"1E3", 1000},        {"1.2.3", 1.2}, {"+7", 7},
        {"5,16456899", 5},  {".5", 0.5},     {"1e", 1},
    };
    for (const auto& [text, v] : cases)
        EXPECT_DOUBLE_EQ(leading(QString::fromUtf8(text)), v) << text;
}

// Here the comma is the decimal sign and the point groups thousands. Text that is not a number
// from end to end gives nullopt, where the leading reading would still return 12 for "12a".
TEST(EuroNumbers, TheRegionalReadingTakesOnlyWholeItalianNumbers)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.234,5", 1234.5}, {"1936,27", 1936.27}, {"12,5", 12.5}, {"10000", 10000}, {"-4", -4},
        {"1E+15", 1e15},     {"1,5E-07", 1.5e-7},  {" 7 ", 7},     {"12a", std::nullopt}, {"", std::nullopt},
        {",", std::nullopt}, {"1.", std::nullopt}, {".5", std::nullopt}, {"1,2,3", std::nullopt},
        {"2.582,28", 2582.28},
    };
    for (const auto& [text, v] : cases) {
        const auto got = regional(QString::fromUtf8(text));
        // Stops before the dereference below, since reading an empty optional is undefined.
        ASSERT_EQ(got.has_value(), v.has_value()) << text;
        if (v)
            EXPECT_DOUBLE_EQ(*got, *v) << text;
    }
}

TEST(EuroNumbers, MoneyHasThousandsAndTwoDecimals)
{
    const std::pair<double, const char*> cases[] = {
        {2582.28, "2.582,28"}, {5.16, "5,16"}, {0.1, "0,10"}, {1234567.891, "1.234.567,89"},
        {0, "0,00"}, {-1500.5, "-1.500,50"}, {999.995, "1.000,00"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(money(v), QString::fromUtf8(text)) << v;
}

// The double nearest 1.005 lies just below it, so binary rounding would give 1,00; on the digits
// it gives 1,01. Halves go away from zero (-2,345 to -2,35) and trailing zeros fall away (9,995 to
// 10).
TEST(EuroNumbers, RoundingToTheCentWorksOnTheWrittenDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"4840,675", "4840,68"}, {"1,005", "1,01"},   {"5,16456899089486", "5,16"},
        {"0,516456899089486", "0,52"}, {"0,103291", "0,1"}, {"2582,28450939745", "2582,28"},
        {"9,995", "10"},          {"3", "3"},          {"1,5E-07", "0"}, {"-2,345", "-2,35"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(roundToCent(QString::fromUtf8(in)).value_or("none"), QString::fromUtf8(out)) << in;
    EXPECT_FALSE(roundToCent("12a"));
    EXPECT_FALSE(roundToCent(""));
}

// operate returns an empty optional for a division by zero, a result beyond double's range (1e308
// x 10) and an unknown sign.
TEST(EuroNumbers, ConversionsAndOperations)
{
    EXPECT_EQ(write(euroToLire(1)), "1936,27");
    EXPECT_EQ(write(euroToLire(5)), "9681,35");
    EXPECT_EQ(write(lireToEuro(1000 * Rate)), "1000");
    EXPECT_EQ(operate(1000, "+", 500), 1500);
    EXPECT_EQ(operate(10, "-", 4), 6);
    EXPECT_EQ(operate(2.5, "x", 2), 5);
    EXPECT_EQ(write(*operate(10, ":", 3)), "3,33333333333333");
    EXPECT_FALSE(operate(10, ":", 0));
    EXPECT_FALSE(operate(1e308, "x", 10));
    EXPECT_FALSE(operate(1, "%", 2));
    EXPECT_DOUBLE_EQ(written("3,33333333333333"), 3.33333333333333);
    EXPECT_DOUBLE_EQ(written("2.582,28"), 2582.28);
}
