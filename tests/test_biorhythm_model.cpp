// The biorhythm chart's calculations: Easter, days lived, cycle positions,
// day values, advice, the whole comment box of a recompute, and the exact age.
#include "biorhythm/biorhythm_content.h"
#include "biorhythm/biorhythm_model.h"
#include "biorhythm/easter.h"
#include "biorhythm/exact_age.h"
#include "platform/values.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::biorhythm;

namespace {

// Text that does not parse gives an invalid QDate rather than an error; chart() relies on this,
// since an empty birth string is how a test asks for a window without a birth date. Day and month
// need two digits and the year four, hence "01/01/0100" for the year 100.
QDate dmy(const QString& s) { return QDate::fromString(s, QStringLiteral("dd/MM/yyyy")); }

// The inverse of dmy(), zero-padded, so that its result can go back through dmy() and so that
// chart() can cut the year from the last four characters.
QString text(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

BirthParts partsOf(const QString& s)
{
    // An invalid date would give parts of 0 here, the same values that stand for no birth date, so
    // the callers pass only real dates.
    const QDate d = dmy(s);
    return {d.day(), d.month(), d.year()};
}

// The window's state for a birth date and an exploration date, as its
// handlers leave it: Label90 in words, the parts cut from Label37.
ChartInput chart(const QString& birth, const QString& explore, const QString& saint = QStringLiteral("San Bonifacio"))
{
    ChartInput in;
    const QDate b = dmy(birth), e = dmy(explore);
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void. A bad exploration date is reported, but the input is still built, with day, month and
    // year 0.
    EXPECT_TRUE(e.isValid()) << qPrintable(explore);
    if (b.isValid()) {
        in.text5 = birth;
        // The same birth date again in words, as ReadBirthDate takes both forms: "05/03/1960" goes
        // with "sabato 5, marzo, 1960". The result of makeDate is dereferenced unchecked, which
        // holds because this branch is entered only with a valid date.
        in.label90 = formatDate(*makeDate(b.year(), b.month(), b.day()), QStringLiteral("dddd d, mmmm, yyyy"));
    } else {
        // One blank, not an empty string, together with the prompt in the long-date label: the
        // pair from which ReadBirthDate gets parts of 0.
        in.text5 = QStringLiteral(" ");
        in.label90 = NoBirthDatePrompt;
    }
    in.label37 = explore;
    in.text3 = explore.right(4);
    // The parts are set apart from the two text fields, so a test can change one of them alone, as
    // ExplorationPartsThatFormNoDate does with the day.
    in.exploreDay = e.day(), in.exploreMonth = e.month(), in.exploreYear = e.year();
    in.saintLine = saint;
    // These are the captions standing before the recompute. A cycle whose position has no table
    // entry keeps the one given here, so a test of that case must set its own.
    in.captions = {QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("0%")};
    return in;
}

// A day count, at least `from`, whose positions are those given (without shifts).
int daysWithPositions(int physical, int intellectual, int emotional, int from)
{
    // Without shifts a position is minus the remainder of the day count: -17 asks for d % 23 ==
    // 17. As 23, 33 and 28 share no factor, each combination comes once in 21252 days. The
    // arguments must lie in -22..0, -32..0 and -27..0, in that order; with others no day matches
    // and the loop has no end.
    for (int d = from;; ++d)
        if (d % 23 == -physical && d % 33 == -intellectual && d % 28 == -emotional)
            return d;
}

// Turns a day count into the exploration date that yields it, leap days included, so tests can be
// written in terms of days lived.
QString after(const QString& birth, int days) { return text(dmy(birth).addDays(days)); }

// The lists count from 0 while the rows reported by adviceRow and noticeRow count from 1: notice
// row 4 is notices[3]. Row 0 means that no row holds.
const content::Biorhythm& T() { return content::biorhythm(); }

// Easter Sunday by the anonymous Gregorian computation, written apart.
DayOfYear gregorianEaster(int y)
{
    // The divisions must stay integer divisions. For 2024: a = 10, b = 20, c = 24, d = 5, e = 0.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    // The distance of the Easter full moon from 21 March, 0 to 29 days. For 2024, (190 + 20 - 5 -
    // 6 + 15) % 30 = 4, the 25th of March.
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    // The step on to the Sunday, 0 to 6 days. The 32 keeps the sum from going below 0 (h is at
    // most 29 and k at most 3), so that % gives no negative remainder. For 2024, 40 % 7 = 5.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // Becomes 1 only for the latest dates and then takes a week off. In 1981, h = 29 and l = 6
    // give 456 / 451 = 1, and 26 April becomes 19 April.
    const int m = (a + 11 * h + 22 * l) / 451;
    // Month and day in one number, month * 31 + day - 1: 114 is 22 March, the earliest Easter. For
    // 2024, 4 + 5 + 114 = 123, which the next line splits into month 3 and day 30 + 1 = 31.
    const int n = h + l - 7 * m + 114;
    return {n % 31 + 1, n / 31};
}

} // namespace

// ---- Easter ----

TEST(EasterDate, IsTheGregorianEasterSundayOfEveryYearItCovers)
{
    // Both ends are the last years with an answer; the next test checks that 1582 and 2600 have
    // none.
    for (int y = 1583; y <= 2599; ++y) {
        const std::optional<DayOfYear> e = easterSunday(y);
        // Fatal, because the lines below dereference the optional.
        ASSERT_TRUE(e.has_value()) << y;
        const DayOfYear g = gregorianEaster(y);
        EXPECT_EQ(e->day, g.day) << y;
        EXPECT_EQ(e->month, g.month) << y;
        // EasterDate counts in days of April and runs on backwards into March: 31 March is 0 and
        // 23 March is 23 - 31 = -8.
        EXPECT_EQ(*EasterDate(y), e->month == 4 ? e->day : e->day - 31) << y;
    }
}

TEST(EasterDate, DayNumbersOfTheNamedYearsAndNoneOutsideTheTable)
{
    // Fixed values that do not depend on gregorianEaster, so an error shared by both computations
    // would still show. The numbers are days of April: -9 is 22 March, 25 is 25 April.
    const std::pair<int, int> cases[] = {
        {2000, 23}, {2002, 0},  {2024, 0},  {2008, -8}, {1900, 15}, {1600, 2},  {1650, 17},
        {1818, -9}, {2285, -9},                                         // earliest
        {1886, 25}, {1943, 25}, {2038, 25},                             // latest, uncorrected
        {1609, 19}, {1981, 19}, {2076, 19},                             // 26 April replaced
        {1954, 18}, {2049, 18}, {2106, 18},                             // 25 April replaced
    };
    for (const auto& [year, day] : cases)
        EXPECT_EQ(EasterDate(year), day) << year;
    // The way back from the day number: -8 + 31 = 23 March. The 2002 case below is the border,
    // where 0 must become 31 March and not a day 0 of April.
    EXPECT_EQ(easterSunday(2008), (DayOfYear{23, 3}));
    EXPECT_EQ(easterSunday(2002), (DayOfYear{31, 3}));
    for (const int year : {-5, 0, 1582, 2600, 9999})
        EXPECT_FALSE(EasterDate(year).has_value()) << year;
}

// ---- Days lived, positions, chart mark ----

TEST(DaysLived, GregorianDayDifference)
{
    struct Case {
        const char *birth, *explore;
        qint64 days;
    } const cases[] = {
        {"15/05/1980", "15/05/1980", 0},   {"01/06/2003", "14/04/2004", 318},
        {"01/03/1999", "01/03/2000", 366}, {"01/03/1899", "01/03/1901", 730},
        {"15/05/1980", "14/05/1980", -1},  {"29/08/1960", "12/08/2020", dmy("29/08/1960").daysTo(dmy("12/08/2020"))},
    };
    // Known spans around leap days: 366 days from March 1999 to March 2000, because 29 February
    // 2000 lies between, but 730 for the two years from March 1899, because 1900 had no leap day.
    for (const Case& c : cases)
        EXPECT_EQ(daysLived(partsOf(c.birth), dmy(c.explore).day(), dmy(c.explore).month(), dmy(c.explore).year()),
                  c.days)
            << c.birth << " " << c.explore;
    // Across centuries and leap days, both ways.
    const QDate births[] = {dmy("29/02/1600"), dmy("31/12/1899"), dmy("01/03/2000"), dmy("28/02/2100")};
    // QDate serves as the independent count. Steps of 97 days sample about four thousand dates for
    // each birth, from 15 October 1582, the first Gregorian day; many lie before the birth, so
    // negative counts are compared too. ASSERT ends the test at the first difference instead of
    // printing thousands.
    for (const QDate& b : births)
        for (QDate e = QDate(1582, 10, 15); e.year() < 2700; e = e.addDays(97))
            ASSERT_EQ(daysLived({b.day(), b.month(), b.year()}, e.day(), e.month(), e.year()), b.daysTo(e))
                << qPrintable(text(b)) << " " << qPrintable(text(e));
}

TEST(DaysLived, NoBirthDateCountsAboveTheIncompatibleLimitFromTheYear1100)
{
    // Birth parts of 0 count from about the year 0: 1100 years of 365.2425 days are some 401,767
    // days, above the limit, and 1090 years some 398,114, below it. The recompute therefore sees a
    // missing birth date as a count above 400000.
    EXPECT_GT(daysLived({}, 1, 1, 1100), 400000);
    EXPECT_LT(daysLived({}, 1, 1, 1090), 400000);
    EXPECT_GT(daysLived({}, 16, 12, 2026), 400000);
    // A month or day 0 adds nothing: a birth "0/0/1960" is 1 January 1960 less a day.
    EXPECT_EQ(daysLived({0, 0, 1960}, 1, 1, 1960), 1);
}

TEST(CyclePositions, CountBackwardsFromEachCycleStartWithTheShift)
{
    // The position is minus the remainder plus the shift. For day 100: 100 - 4 * 23 = 8 gives -8,
    // 100 - 3 * 33 = 1 gives -1, and 100 - 3 * 28 = 16 gives -16.
    EXPECT_EQ(cyclePosition(0, 23, 0), 0);
    EXPECT_EQ(cyclePosition(100, 23, 0), -8);
    EXPECT_EQ(cyclePosition(100, 33, 0), -1);
    EXPECT_EQ(emotionalPosition(100, 0), -16);
    EXPECT_EQ(cyclePosition(100, 37, 0), -26);
    EXPECT_EQ(cyclePosition(23 * 28 * 33, 23, 0), 0);
    EXPECT_EQ(emotionalPosition(23 * 28 * 33, 0), 0);
    // Before birth the same range: Int is the floor.
    EXPECT_EQ(cyclePosition(-1, 23, 0), -22);
    // A whole cycle before birth is a cycle start again. One day earlier, -24 / 23 is floored to
    // -2, so the remainder is -24 + 46 = 22 and the position -22; division towards zero would give
    // +1.
    EXPECT_EQ(cyclePosition(-23, 23, 0), 0);
    EXPECT_EQ(cyclePosition(-24, 23, 0), -22);
    // Shifts, stored as computed.
    EXPECT_EQ(cyclePosition(2, 23, 5), 3);
    // A shifted position is not folded back into the cycle: -5 - 30 stays -35. The folding comes
    // later, in lookupPosition.
    EXPECT_EQ(cyclePosition(5, 23, -30), -35);
    // The emotional cycle has one exception: a sum of exactly -28 is stored as 0. One further, -3
    // - 26 = -29, stays as it is.
    EXPECT_EQ(emotionalPosition(3, -25), 0);
    EXPECT_EQ(emotionalPosition(3, -26), -29);
}

TEST(ChartMark, OnlyOnTheLeapDay)
{
    EXPECT_EQ(chartMark(29, 2, 2024), "Si");
    EXPECT_EQ(chartMark(28, 2, 2024), "No");
    EXPECT_EQ(chartMark(1, 3, 2024), "No");
    // 1900 was not a leap year, so 29/2/1900 is no date at all; the answer is still "No" and not a
    // failure.
    EXPECT_EQ(chartMark(29, 2, 1900), "No");
}

TEST(ReadBirthDate, LeadingNumbersOfTheBoxAndTheLongDate)
{
    EXPECT_EQ(ReadBirthDate("05/03/1960", "sabato 5, marzo, 1960"), (BirthParts{5, 3, 1960}));
    // Neither text begins with a number, so all parts are 0. The second prompt, shown while a
    // birth date is taken over, must read the same way.
    EXPECT_EQ(ReadBirthDate(" ", NoBirthDatePrompt), (BirthParts{}));
    EXPECT_EQ(ReadBirthDate("", TakingOverBirthDate), (BirthParts{}));
}

// ---- Day values and advice ----

TEST(DayValues, LookupBandsFoldShiftedPositionsBack)
{
    // stored is the position as cyclePosition leaves it, at the table position it folds to, empty
    // where there is no entry. Folding adds or takes off one cycle length: physical -24 + 23 = -1
    // and 21 - 23 = -2. The pairs around 21 and 22, and -44 and -45, mark the ends of the physical
    // range.
    struct Case {
        Cycle cycle;
        int stored;
        std::optional<int> at;
        const char* caption;
    } const cases[] = {
        {Cycle::Physical, -23, 0, "0%"},       {Cycle::Physical, -24, -1, "50%"},
        {Cycle::Physical, 21, -2, "72%"},      {Cycle::Physical, 1, -22, "-47%"},
        {Cycle::Physical, -44, -21, "-70%"},   {Cycle::Physical, 22, {}, ""},
        {Cycle::Physical, -45, {}, ""},        {Cycle::Intellectual, -33, 0, "0%"},
        {Cycle::Intellectual, 16, -17, "-25%"}, {Cycle::Intellectual, -45, -12, "86%"},
        {Cycle::Intellectual, 17, {}, ""},     {Cycle::Intellectual, -46, {}, ""},
        {Cycle::Emotional, 14, -14, "0%"},     {Cycle::Emotional, 13, -15, "-45%"},
        {Cycle::Emotional, 1, -27, "-45%"},    {Cycle::Emotional, -29, -1, "46%"},
        {Cycle::Emotional, 15, {}, ""},        {Cycle::Emotional, -42, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(lookupPosition(c.cycle, c.stored), c.at);
        // The 1 is a position of the cycle before that is not 0, so a zero row takes its wording
        // for standing alone. The captions compared here do not hang on it.
        const auto v = dayValue(c.cycle, c.stored, 1);
        EXPECT_EQ(v.has_value(), c.at.has_value());
        if (v)
            EXPECT_EQ(v->caption, c.caption);
    }
    // The phrase is folded like the caption: 13 - 28 = -15 picks the text of table position -15.
    EXPECT_EQ(dayValue(Cycle::Emotional, 13, 1)->phrase, " e di lieve emotività per lo spirito.");
}

TEST(DayValues, ZeroRowsReadTheStoredPositionOfTheCycleBefore)
{
    // The physical cycle comes first in the sentence, so its zero row needs no position of a cycle
    // before.
    EXPECT_EQ(dayValue(Cycle::Physical, 0)->phrase, "Giornata  poco favorevole per il fisico,");
    EXPECT_EQ(dayValue(Cycle::Intellectual, 0, 0)->phrase, " e per la mente,");
    EXPECT_EQ(dayValue(Cycle::Intellectual, -33, 0)->phrase, " e per la mente,");
    // The position before is compared as stored: -23 is a physical zero once folded, yet it does
    // not count as 0 here, and the mind gets its own "poco favorevole" instead of joining on with
    // "e".
    EXPECT_EQ(dayValue(Cycle::Intellectual, 0, -23)->phrase, " poco favorevole per la mente,");
    EXPECT_EQ(dayValue(Cycle::Emotional, 0, 0)->phrase, " e per lo spirito.");
    // The emotional cycle crosses zero twice, at 0 and at -14, and both rows follow the same rule.
    EXPECT_EQ(dayValue(Cycle::Emotional, -14, 0)->phrase, " e per lo spirito.");
    EXPECT_EQ(dayValue(Cycle::Emotional, 0, -5)->phrase, " e poco favorevole per lo spirito.");
    EXPECT_EQ(dayValue(Cycle::Emotional, -14, -5)->phrase, " e poco favorevole per lo spirito.");
}

TEST(Advice, FirstRowThatHoldsOnCaptionsAndStoredPositions)
{
    // Captions and positions are given separately because the rows look at both. "50%", "42%",
    // "46%" lie exactly on limits that have to be exceeded: at -3, -2, -5 no row holds, while at
    // -1, -1, -1 row 7 does. A "?" must be accepted as well, since the recompute can leave it as a
    // caption.
    struct Case {
        const char *p, *i, *e;
        Positions at;
        int row;
    } const cases[] = {
        {"84%", "60%", "98%", {-3, -2, -5}, 1},
        {"100%", "25%", "46%", {-6, -16, -1}, 2}, // E 46 is not above 46
        {"84%", "90%", "45%", {-3, -5, -13}, 3},
        {"30%", "96%", "89%", {-11, -10, -4}, 3}, // not 4: I is the largest
        {"30%", "25%", "89%", {-11, -16, -4}, 4},
        {"50%", "0%", "46%", {-1, 0, -1}, 5},
        {"-100%", "-88%", "45%", {-17, -21, -13}, 6},
        {"50%", "42%", "46%", {-1, -1, -1}, 7},
        {"50%", "42%", "46%", {-3, -2, -5}, 0},
        {"?", "?", "50%", {-3, -2, -5}, 4},
        {"?", "?", "?", {-3, -2, -5}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p + std::string(" ") + c.i + " " + c.e);
        EXPECT_EQ(adviceRow({c.p, c.i, c.e}, c.at), c.row);
    }
}

TEST(Notices, PositionRowsBeforeCaptionRows)
{
    // Three high captions that alone would lead to row 15. The cases using them expect rows 1 to
    // 13, which shows that a position row wins whenever one holds.
    const Captions any{"84%", "95%", "98%"};
    struct Case {
        Captions captions;
        Positions at;
        int row;
    } const cases[] = {
        {any, {0, 0, 0}, 1},         {any, {-7, -25, 0}, 2},        {any, {0, -25, -5}, 3},
        {any, {0, -5, -5}, 4},       {any, {-5, 0, -5}, 5},         {any, {-5, -5, -14}, 6},
        {any, {-22, -5, -5}, 7},     {any, {-1, -5, -5}, 8},        {any, {-5, -32, -5}, 9},
        {any, {-5, -1, -5}, 10},     {any, {-17, -21, -13}, 11},    {any, {-5, -5, -27}, 11},
        {any, {-5, -5, -15}, 12},    {any, {-3, -5, -5}, 13},
        {{"100%", "-25%", "67%"}, {-6, -17, -2}, 29},
        {{"-100%", "-92%", "-95%"}, {-17, -22, -19}, 16},
        {{"-62%", "-67%", "-65%"}, {-13, -19, -16}, 17},
        {{"93%", "25%", "46%"}, {-4, -16, -1}, 12}, // the emotional -1 comes first
        {{"93%", "25%", "45%"}, {-4, -16, -13}, 11},
        {{"93%", "25%", "67%"}, {-4, -16, -2}, 15},
        {{"-97%", "25%", "-45%"}, {-16, -16, -27}, 11},
        {{"-97%", "25%", "-65%"}, {-16, -16, -16}, 20},
        {{"-33%", "25%", "-65%"}, {-12, -16, -16}, 26},
        {{"30%", "-50%", "-88%"}, {-11, -18, -18}, 25},
        {{"-33%", "-25%", "93%"}, {-12, -17, -5}, 27},
        {{"-33%", "60%", "93%"}, {-12, -2, -5}, 28},
        {{"30%", "60%", "-88%"}, {-11, -2, -18}, 30},
        {{"98%", "25%", "67%"}, {-5, -16, -2}, 15}, // row 19 never comes before 15
        {{"-98%", "25%", "67%"}, {-18, -16, -2}, 20},
        {{"30%", "-100%", "64%"}, {-11, -25, -12}, 22},
        {{"30%", "0%", "100%"}, {-11, 0, -7}, 5},
        {{"0%", "0%", "0%"}, {-3, -3, -3}, 0},
    };
    for (const Case& c : cases) {
        // The trace gives the captions only; cases sharing the same ones are told apart by the
        // expected row in the failure message.
        SCOPED_TRACE(c.captions.label97.toStdString() + " " + c.captions.label100.toStdString() + " " +
                     c.captions.label98.toStdString());
        EXPECT_EQ(noticeRow(c.captions, c.at), c.row);
    }
}

TEST(FourthCycle, EveryPositionHasItsLine)
{
    // Position 0 and the middle of the cycle, -18, share one line.
    EXPECT_EQ(fourthCycleLine(0), "*Instabile la ricettività intellettiva e la creatività istintiva.");
    EXPECT_EQ(fourthCycleLine(-18), "*Instabile la ricettività intellettiva e la creatività istintiva.");
    EXPECT_EQ(fourthCycleLine(-9), "*Eccellente la ricettività intellettiva e la creatività istintiva.");
    EXPECT_EQ(fourthCycleLine(-36), "*Lieve la ricettività intellettiva e la creatività istintiva.");
    // The cycle has 37 days, so 0 to -36 are its positions; a gap in the table would show as a
    // line without the asterisk.
    for (int p = 0; p > -37; --p)
        EXPECT_TRUE(fourthCycleLine(p).startsWith('*')) << p;
}

TEST(Notices, TextsKeepTheirOwnSpellingAndBlanks)
{
    // Rows 19, 21 and 23 sit after row 15 (all three above 1), so no day reaches them.
    EXPECT_TRUE(T().notices[15].startsWith("Bisognerebbe cercare  di cautelarsi in questo giorno"));
    // Index 18 is row 19, and index 28 below is row 29. The letters are compared as the content
    // holds them, and the expected text of a whole day further down contains "migiore" too, so
    // changing the content means changing both.
    EXPECT_TRUE(T().notices[18].contains("una tentenza inconscia del fisico"));
    EXPECT_TRUE(T().notices[28].contains("nel migiore dei modi"));
    // Rows 2 and 3 share one notice, and advice rows 6 and 7 one advice, so the text alone does
    // not tell which row was chosen; adviceRow and noticeRow are tested by number for that reason.
    EXPECT_EQ(T().notices[1], T().notices[2]);
    EXPECT_EQ(T().advice[5], T().advice[6]);
}

// ---- The recompute ----

TEST(Recompute, DayOfBirthAndTheCommonMultipleOfTheCyclesReplaceTheComment)
{
    const QString joy = T().notices[0];
    EXPECT_EQ(joy, "Giornata di grande gioia per il miracolo della vita, in cui si generano i cicli regolari dei "
                   "bioritmi!");
    ChartResult r = computeBiorhythms(chart("15/05/1980", "15/05/1980"));
    EXPECT_EQ(r.label95, "0");
    EXPECT_EQ(r.positions, (Positions{0, 0, 0, 0}));
    EXPECT_EQ(r.captions, (Captions{"0%", "0%", "0%"}));
    // The whole comment is this one text: no saint line, no phrases, no advice, and no first-years
    // note although fewer than 1000 days have passed.
    EXPECT_EQ(r.text10, joy);

    ChartInput in = chart("15/05/1980", "15/05/1980");
    // The fourth cycle's line is the one addition that still follows the replaced comment.
    in.fourthCycleOn = "Si";
    EXPECT_EQ(computeBiorhythms(in).text10,
              joy + "\r\n*Instabile la ricettività intellettiva e la creatività istintiva.");

    // 23 x 28 x 33 days on: the fourth cycle is elsewhere, the first-years note does not follow.
    const QString later = after("15/05/1980", 23 * 28 * 33);
    // 23 * 28 * 33 = 21252 days bring the three cycles back to 0 together, some 58 years after the
    // birth.
    r = computeBiorhythms(chart("15/05/1980", later));
    EXPECT_EQ(r.label95, "21252");
    EXPECT_EQ(r.text10, joy);
}

TEST(Recompute, PhrasesAdviceAndNoticeOfAWholeDay)
{
    // -17, -21, -13: advice row 6, then notice row 11.
    const int d = daysWithPositions(-17, -21, -13, 1000);
    // d is 11241 here: 488 * 23 + 17, 340 * 33 + 21 and 401 * 28 + 13. Searching from 1000 keeps
    // the first-years note out of the expected text.
    ChartResult r = computeBiorhythms(chart("01/02/1970", after("01/02/1970", d)));
    EXPECT_EQ(r.positions.physical, -17);
    EXPECT_EQ(r.captions, (Captions{"-100%", "-88%", "45%"}));
    // Compared whole, because the order and the separators matter: the saint line, then phrases
    // and advice run together on one line, then the notice, with "\r\n" between them.
    EXPECT_EQ(r.text10,
              "San Bonifacio\r\n"
              "Giornata di intensa ricarica per il fisico, di modesto calo della concentrazione per la mente, e di "
              "discreta creatività in fase calante per lo spirito. Favorire il rilassamento, il consolidamento delle "
              "forma psicofisica raggiunta nell'allenamento, nello studio e nel lavoro.\r\n"
              "Potrebbe capitare di sentirsi emotivamente fragili nelle ultime ore della sera; perché si avvicina un "
              "giorno un po' scombussolato per lo spirito (cercare eventualmente di mantenere sempre la calma, "
              "tenendosi in forma, positivi ed allegri)!");

    // 100%, -25%, 67%: advice row 2, notice row 29.
    const int d29 = daysWithPositions(-6, -17, -2, 1000);
    // d29 is 20246. Physical and emotional are both above their limits, and the advice goes to the
    // physical side because 100 is the largest of the three.
    r = computeBiorhythms(chart("01/02/1970", after("01/02/1970", d29)));
    EXPECT_EQ(r.captions, (Captions{"100%", "-25%", "67%"}));
    EXPECT_EQ(r.text10, "San Bonifacio\r\n"
                        "Giornata energetica eccellente per il fisico, di lieve calo della concentrazione per la "
                        "mente, e di buona creatività per lo spirito. Favorire la cura, l'allenamento ed il "
                        "benessere del fisico.\r\n"
                        "E' nel complesso una giornata positiva da sfruttare nel migiore dei modi (facendo attenzione "
                        "alla concentrazione)!");
}

TEST(Recompute, ZeroRowsJoinTheLineAndTheNoticeFollows)
{
    // Physical 0, intellectual -5, emotional 0: advice row 3, notice row 4.
    const int d = daysWithPositions(0, -5, 0, 1000);
    // d is 6440, which is 280 * 23, 230 * 28 and 195 * 33 + 5. Two zero notices could apply, row 4
    // for the physical and row 6 for the emotional cycle; the first one is taken. The spirit's
    // phrase does not join on with a plain "e", as the mind before it stands at -5.
    const ChartResult r = computeBiorhythms(chart("01/02/1970", after("01/02/1970", d)));
    EXPECT_EQ(r.text10, "San Bonifacio\r\n"
                        "Giornata  poco favorevole per il fisico, di notevole concentrazione per la mente, e poco "
                        "favorevole per lo spirito. Favorire i lavori intellettuali, lo studio ed il "
                        "ragionamento.\r\n" +
                            T().notices[3]);
}

TEST(Recompute, ShiftsMoveThePositionsAndACycleWithoutEntryKeepsItsCaption)
{
    ChartInput in = chart("15/05/1980", "17/05/1980"); // d 2: -2, -2, -2, -2
    in.physicalShift = 24;                              // 22: no entry
    in.intellectualShift = -40;                         // -42: folded to -9
    in.emotionalShift = -26;                            // -28: stored as 0
    // Only the physical cycle lacks an entry, so its "72%" must survive; the two "?" must be
    // overwritten, which shows that these captions were really looked up.
    in.captions = {"72%", "?", "?"};
    const ChartResult r = computeBiorhythms(in);
    // The result carries the positions as stored, 22 and -42, not the folded ones used for the
    // lookup.
    EXPECT_EQ(r.positions, (Positions{22, -42, 0, -2}));
    EXPECT_EQ(r.captions, (Captions{"72%", "98%", "0%"}));
    // No physical phrase, so no new line; the physical caption still counts
    // for the advice (P 72 > 50, E 0, I 98 > 42: row 3). Emotional 0: notice row 6.
    EXPECT_EQ(r.text10, "San Bonifacio di notevole concentrazione per la mente, e poco favorevole per lo spirito. "
                        "Favorire i lavori intellettuali, lo studio ed il ragionamento.\r\n" +
                            T().notices[5] + "\r\n" + T().firstYears);
}

TEST(Recompute, BirthdayAndFirstYearsNotes)
{
    const QString birthday = "Un felice giorno..  Buon compleanno.";
    const QString firstYears =
        "N.B. Nel periodo infantile i bioritmi devono essere interpretati tenendo conto dell'età.";
    EXPECT_EQ(T().birthday, birthday);
    EXPECT_EQ(T().firstYears, firstYears);

    // A first birthday after 365 days brings all the closing lines at once and so fixes their
    // order: fourth cycle, birthday, first years.
    ChartInput in = chart("10/10/2020", "10/10/2021");
    in.fourthCycleOn = "Si";
    ChartResult r = computeBiorhythms(in);
    EXPECT_EQ(r.daysLived, 365);
    EXPECT_TRUE(r.text10.endsWith("\r\n" + fourthCycleLine(r.positions.fourth) + "\r\n" + birthday + "\r\n" +
                                  firstYears))
        << qPrintable(r.text10);

    // After 31 years the birthday is the last line and the first-years note is gone.
    r = computeBiorhythms(chart("10/10/1990", "10/10/2021"));
    EXPECT_TRUE(r.text10.endsWith("\r\n" + birthday)) << qPrintable(r.text10);
    EXPECT_EQ(r.text10.count(birthday), 1);

    // The limit itself: 999 days still get the first-years note, 1000 no longer do.
    EXPECT_TRUE(computeBiorhythms(chart("10/10/1990", after("10/10/1990", 999))).text10.endsWith("\r\n" + firstYears));
    EXPECT_FALSE(computeBiorhythms(chart("10/10/1990", after("10/10/1990", 1000))).text10.contains(firstYears));
    // The day of birth has the same day and month as a birthday, but its comment is replaced by
    // the joyful text and brings no birthday wish.
    EXPECT_FALSE(computeBiorhythms(chart("10/10/1990", "10/10/1990")).text10.contains(birthday));
}

TEST(Recompute, EasterOutsideTheSaintCalendarsYears)
{
    // Both dates are Easter Sundays, and the Easter name takes the place of the saint line handed
    // in.
    for (const char* date : {"15/04/1900", "22/04/2114"}) {
        const ChartResult r = computeBiorhythms(chart("01/01/1850", date));
        EXPECT_TRUE(r.text10.startsWith("Pasqua di Risurrezione\r\nGiornata ")) << qPrintable(r.text10);
        EXPECT_FALSE(r.text10.contains("San Bonifacio"));
    }
    // Three days that keep the saint line: an Easter Sunday within the calendar's years (2006),
    // the day after Easter 1900, and a date in 1582, for which easterSunday has no answer. The
    // birth in 1500 puts all three after it; otherwise the comment would be the note on an earlier
    // date.
    for (const char* date : {"16/04/2006", "16/04/1900", "15/04/1582"})
        EXPECT_TRUE(computeBiorhythms(chart("01/01/1500", date)).text10.startsWith("San Bonifacio\r\n")) << date;
}

TEST(Recompute, BeforeBirthIncompatibleAndNoBirthDate)
{
    const QString before = "N.B. La data dei bioritmi è anteriore a quella di nascita.";
    ChartResult r = computeBiorhythms(chart("15/05/1980", "14/05/1980"));
    // The count stays negative in the result, while the window's label shows "?" for it and the
    // note replaces the whole comment, saint line included.
    EXPECT_EQ(r.daysLived, -1);
    EXPECT_EQ(r.label95, "?");
    EXPECT_EQ(r.captions, (Captions{"?", "?", "?"}));
    EXPECT_EQ(r.text10, before);

    // More than 1900 years are some 700,000 days, beyond the limit of 400000.
    r = computeBiorhythms(chart("01/01/0100", "16/12/2026"));
    EXPECT_EQ(r.label95, "?");
    EXPECT_EQ(r.text10, "N.B. La data dei bioritmi è incompatibile rispetto a quella di nascita.");

    r = computeBiorhythms(chart("", "16/12/2026"));
    EXPECT_EQ(r.birth, (BirthParts{}));
    // The same excess as in the case above, but with birth parts of 0 it does not count as
    // incompatible: the day gets its saint line and phrases, and only the label shows "?".
    EXPECT_GT(r.daysLived, 400000);
    EXPECT_EQ(r.label95, "?");
    EXPECT_TRUE(r.text10.startsWith("San Bonifacio\r\nGiornata ")) << qPrintable(r.text10);
    EXPECT_FALSE(r.text10.contains("N.B."));
}

TEST(Recompute, SaintSearchStopsAfterTheEasterTest)
{
    ChartInput in = chart("01/01/1850", "15/04/1900");
    in.saintSearch = "No";
    // Values that differ from each other and from any result expected here, so the checks below
    // can tell what was computed from what was left alone.
    in.positions = {-9, -8, -7, -6};
    in.captions = {"1%", "2%", "3%"};
    const ChartResult r = computeBiorhythms(in);
    EXPECT_TRUE(r.stoppedForSaintSearch);
    EXPECT_EQ(r.label95, QString::number(dmy("01/01/1850").daysTo(dmy("15/04/1900"))));
    // The physical position is worked out before the stop: 18366 days are 798 * 23 + 12, so -12
    // replaces the -9 handed in. The other three positions and the captions keep their input
    // values.
    EXPECT_EQ(r.positions.physical, cyclePosition(r.daysLived, 23, 0));
    EXPECT_EQ(r.positions.intellectual, -8);
    EXPECT_EQ(r.positions.emotional, -7);
    EXPECT_EQ(r.positions.fourth, -6);
    EXPECT_EQ(r.captions, in.captions);
    // The Easter line stands alone, without a line break after it, because nothing that would
    // follow has been added yet.
    EXPECT_EQ(r.text10, "Pasqua di Risurrezione");
}

TEST(Recompute, ExplorationPartsThatFormNoDate)
{
    ChartInput in = chart("15/05/1980", "30/04/2024");
    // Month and year still come from 30/04/2024, so the parts now say 31 April.
    in.exploreDay = 31;
    in.text3 = "2024";
    ChartResult r = computeBiorhythms(in);
    EXPECT_FALSE(r.explorationIsDate);
    // The year for the moon is delivered even though the parts form no date.
    EXPECT_EQ(r.moonYear, "2024");
    // The same input with a real day again, which shows that the day alone decided the outcome.
    in.exploreDay = 30;
    r = computeBiorhythms(in);
    EXPECT_TRUE(r.explorationIsDate);
    EXPECT_EQ(r.chartMark, "No");
    EXPECT_EQ(computeBiorhythms(chart("15/05/1980", "29/02/2024")).chartMark, "Si");
}

// ---- Exact age ----

TEST(ExactAge, EveryWordingOfTheAge)
{
    // The texts are compared blank for blank, and the spacing differs from one wording to another,
    // so each needs its own case. The singular "è stato vissuto" stands only where the whole age
    // is a single year, month or day; "1 anno e 1 mese" already takes the plural.
    struct Case {
        const char *birth, *explore, *text;
    } const cases[] = {
        {"15/06/1980", "15/06/2010", "In data  15/06/2010  sono stati vissuti:  30  anni   (esatti)!"},
        {"15/06/1980", "15/06/1981", "In data  15/06/1981  è stato vissuto:  1  anno   (esatto)!"},
        {"15/06/1980", "15/06/1980", "In data  15/06/1980  sono stati vissuti:  0  anni   (esatti)!"},
        {"15/06/1980", "15/07/1980", "In data  15/07/1980  è stato vissuto:  1  mese."},
        {"15/06/1980", "15/08/1980", "In data  15/08/1980  sono stati vissuti:  2  mesi."},
        {"15/06/1980", "15/05/2011", "In data  15/05/2011  sono stati vissuti:  30  anni e  11  mesi."},
        {"15/06/1980", "15/07/1981", "In data  15/07/1981  sono stati vissuti:  1  anno e  1  mese."},
        {"15/06/1980", "15/07/1982", "In data  15/07/1982  sono stati vissuti:  2  anni e  1  mese."},
        {"15/06/1980", "15/08/1981", "In data  15/08/1981  sono stati vissuti:  1  anno e  2  mesi."},
        {"15/06/1980", "16/06/1980", "In data  16/06/1980  è stato vissuto: 1  giorno."},
        {"15/06/1980", "20/06/1980", "In data  20/06/1980  sono stati vissuti:  5  giorni."},
        {"15/06/1980", "16/06/1981", "In data  16/06/1981  sono stati vissuti: 1  anno e  1  giorno."},
        {"15/06/1980", "20/06/1981", "In data  20/06/1981  sono stati vissuti:  1  anno e  5  giorni."},
        {"15/06/1980", "16/06/2010", "In data  16/06/2010  sono stati vissuti: 30  anni e  1  giorno."},
        {"15/06/1980", "20/06/2010", "In data  20/06/2010  sono stati vissuti:  30  anni e  5  giorni."},
        {"15/06/1980", "16/07/1980", "In data  16/07/1980  sono stati vissuti:  1  mese e  1  giorno."},
        {"15/06/1980", "20/07/1980", "In data  20/07/1980  sono stati vissuti:  1  mese e  5  giorni."},
        {"15/06/1980", "16/09/1980", "In data  16/09/1980  sono stati vissuti:  3  mesi e  1  giorno."},
        {"15/06/1980", "16/07/1981", "In data  16/07/1981  sono stati vissuti:  1  anno,  1  mese e  1  giorno."},
        {"15/06/1980", "20/07/1981", "In data  20/07/1981  sono stati vissuti:  1  anno,  1  mese e  5  giorni."},
        {"15/06/1980", "16/09/1981", "In data  16/09/1981  sono stati vissuti:  1  anno,  3  mesi e  1  giorno."},
        {"15/06/1980", "16/07/2010", "In data  16/07/2010  sono stati vissuti:  30  anni,  1  mese e  1  giorno."},
        {"15/06/1980", "20/07/2010", "In data  20/07/2010  sono stati vissuti:  30  anni,  1  mese e  5  giorni."},
        {"15/06/1980", "16/09/2010", "In data  16/09/2010  sono stati vissuti:  30  anni,  3  mesi e  1  giorno."},
        {"15/06/1980", "20/09/1980", "In data: 20/09/1980  sono stati vissuti:  3 mesi e  5  giorni."},
        {"15/06/1980", "20/09/1981", "In data: 20/09/1981  sono stati vissuti:  1 anno,  3 mesi e  5  giorni."},
        {"15/06/1980", "20/09/2010", "In data: 20/09/2010  sono stati vissuti:  30 anni,  3 mesi e  5  giorni."},
        // The month before May has 30 days: two blanks before the bracket.
        {"10/05/1990", "10/05/1991", "In data  10/05/1991  è stato vissuto:  1  anno  (esatto)!"},
        {"10/05/1990", "10/05/1995", "In data  10/05/1995  sono stati vissuti:  5  anni  (esatti)!"},
        {"20/05/2000", "10/05/2010", "In data: 10/05/2010  sono stati vissuti:  9 anni,  11 mesi e  20  giorni."},
        {"20/01/2000", "10/03/2010", "In data  10/03/2010  sono stati vissuti:  10  anni,  1  mese e  18  giorni."},
        {"20/01/2000", "10/03/2008", "In data  10/03/2008  sono stati vissuti:  8  anni,  1  mese e  19  giorni."},
        {"20/01/1899", "10/03/1900", "In data  10/03/1900  sono stati vissuti:  1  anno,  1  mese e  18  giorni."},
        // A birth day beyond the month before counts as its last day.
        {"31/01/2000", "01/03/2001", "In data  01/03/2001  sono stati vissuti:  1  anno,  1  mese e  1  giorno."},
        {"31/05/2000", "30/07/2000", "In data  30/07/2000  sono stati vissuti:  1  mese e  30  giorni."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explore);
        const QDate e = dmy(c.explore);
        // The long date is the same for every case and fits none of the births. The age comes from
        // the parts; this text only has to be something other than the two prompts.
        const AgeMessage m = exactAgeMessage(partsOf(c.birth), e.day(), e.month(), e.year(), c.explore,
                                             QStringLiteral("giovedì 1, gennaio, 2000"));
        // 64 goes with an age and 48 with a warning, as the next test shows.
        EXPECT_EQ(m.code, 64);
        EXPECT_EQ(m.title, "Età completa");
        EXPECT_EQ(m.text, c.text);
    }
}

TEST(ExactAge, WarningsInsteadOfAnAge)
{
    // The birth parts are complete here, yet the prompt in the long-date text decides: while
    // either one stands there, no age is given.
    for (const QString& prompt : {NoBirthDatePrompt, TakingOverBirthDate}) {
        const AgeMessage m = exactAgeMessage({15, 6, 1980}, 15, 6, 2010, "15/06/2010", prompt);
        EXPECT_EQ(m.code, 48);
        EXPECT_EQ(m.title, "Errore");
        EXPECT_EQ(m.text, "Immettere la data di nascita nell'apposito riquadro.");
    }
    // An earlier year, an earlier day in the same month, and an earlier month with a later day.
    // The last one, 31 May against 15 June, would pass as later if the days were compared before
    // the months.
    for (const char* explore : {"10/03/1995", "14/06/2000", "31/05/2000"}) {
        const QDate e = dmy(explore);
        const AgeMessage m = exactAgeMessage({15, 6, 2000}, e.day(), e.month(), e.year(), explore, "x, 2000");
        EXPECT_EQ(m.code, 48) << explore;
        EXPECT_EQ(m.text, "N.B. La data dei bioritmi è anteriore a quella di nascita.");
    }
}
