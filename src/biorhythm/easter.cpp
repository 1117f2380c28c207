#include "easter.h"

namespace vt::biorhythm {

namespace {

// Y - k x Int(Y / k), the residue that stays non-negative.
int residue(int y, int k)
{
    const int r = y % k;
    return r < 0 ? r + k : r;
}

} // namespace

std::optional<int> EasterDate(int year)
{
    if (year < 1583 || year > 2599)
        return std::nullopt;
    // The century pair: the last bound the year passes decides.
    struct Pair {
        int after, m, n;
    };
    static constexpr Pair pairs[] = {{1582, 22, 2}, {1699, 23, 3}, {1799, 23, 4}, {1899, 24, 5}, {2099, 24, 6},
                                     {2199, 25, 0}, {2299, 26, 1}, {2399, 25, 1}, {2499, 26, 2}};
    int m = 0, n = 0;
    for (const Pair& p : pairs)
        if (year > p.after)
            m = p.m, n = p.n;
    const int a = residue(year, 19), b = residue(year, 4), c = residue(year, 7);
    const int d = residue(19 * a + m, 30);
    const int e = residue(2 * b + 4 * c + 6 * d + n, 7);
    int day = 22 + d + e - 31;
    if (day == 26)
        day = 19;
    else if (day >= 25 && d == 28 && a > 10)
        day = 18;
    return day;
}

std::optional<DayOfYear> easterSunday(int year)
{
    const std::optional<int> d = EasterDate(year);
    if (!d)
        return std::nullopt;
    return *d > 0 ? DayOfYear{*d, 4} : DayOfYear{31 + *d, 3};
}

} // namespace vt::biorhythm
