// The calendar strip as a function of the exploration date: the holiday
// table against the calendar, the marks of the normal and the counted fill,
// the centre's red and the Sunday note, and the refresh tick's marks.
#include "biorhythm/strip_model.h"
#include "platform/values.h"
#include <QDate>
#include <gtest/gtest.h>

using namespace vt;
using namespace vt::biorhythm;

namespace {

Date at(int d, int m, int y) { return *makeDate(y, m, d); }

Strip stripOf(int d, int m, int y, bool daysLived = true, bool search = false)
{
    return calendarStrip({at(d, m, y), m, daysLived, search});
}

// The cell at an offset.
const StripCell& cell(const Strip& s, int offset) { return s.cells[std::size_t(offset + CellsBefore)]; }

TEST(StripModel, EachTableMonthIsTheMonthOfTheDateThatManyDaysBeforeTheHoliday)
{
    // Any year: no offset reaches across a 29 February.
    for (int offset = -CellsBefore; offset <= CellsAfter; ++offset)
        for (int h = 0; h < int(FixedHolidays.size()); ++h) {
            const int month = HolidayMonthTable(offset, h);
            const bool january = h < 2;
            if (offset > 0 && january) {
                EXPECT_EQ(month, 0) << "no right cell tests " << FixedHolidays[h].day << "/1";
                continue;
            }
            const QDate holiday(2005, FixedHolidays[h].month, QString(FixedHolidays[h].day).toInt());
            EXPECT_EQ(month, holiday.addDays(-offset).month()) << "offset " << offset << ", holiday " << h;
        }
}

TEST(StripModel, TheCellsAroundTheCentreTheirMarksAndTheCentre)
{
    struct Case {
        int d, m, y, offset;
        const char* day;
        const char* letter;
        bool red;
    };
    const Case cases[] = {
        {31, 10, 2005, 1, "1", "M", true},   // 1 November
        {26, 3, 2005, 30, "25", "L", true},  // 25 April
        {25, 4, 2005, 30, "25", "M", false}, // 25 May
        {1, 9, 2005, -17, "15", "L", true},  // 15 August
        {2, 12, 2005, -6, "26", "S", false}, // 26 November
        {31, 12, 2006, -6, "25", "L", true},
        {31, 12, 2006, -5, "26", "M", true},
        {24, 4, 2005, 1, "25", "L", true},
        {1, 3, 2024, -1, "29", "G", false},
        {1, 3, 2023, -1, "28", "M", false},
        {1, 3, 2005, -2, "27", "D", true},
        {1, 3, 2005, -19, "10", "G", false},
        {2, 2, 2005, -19, "14", "V", false},
        {1, 5, 2005, -6, "25", "L", true},
        {1, 5, 2005, -7, "24", "D", true},
        {28, 4, 2005, -3, "25", "L", true},
        {20, 1, 2005, -19, "1", "S", true},
        {20, 1, 2005, -14, "6", "G", true},
        {20, 12, 2005, 5, "25", "D", true},
        {20, 12, 2005, 6, "26", "L", true},
        {20, 12, 2005, 12, "1", "D", true}, // a Sunday; 1 January itself is the tick's
        {31, 12, 2005, 1, "1", "D", true},
        {31, 12, 2004, 1, "1", "S", false},
        {31, 12, 2004, 32, "1", "M", false}, // 1 February, its true number
        {30, 1, 2005, 29, "28", "L", false},
        {30, 1, 2005, 30, "1", "M", false},
        // Filled by counting.
        {1, 1, 2006, -1, "31", "S", false},
        {1, 1, 2006, -6, "26", "L", true},
        {1, 1, 2006, -7, "25", "D", true},
        {1, 1, 2006, -19, "13", "M", false},
        {1, 1, 2006, 5, "6", "V", true},
        {1, 1, 2006, 31, "1", "M", false},
        {1, 1, 2006, 32, "2", "G", false},
        {5, 1, 2006, 1, "6", "V", true},
        {6, 1, 2006, -5, "1", "D", true},
        {6, 1, 2006, -11, "26", "L", true},
        {6, 1, 2006, -12, "25", "D", true},
        {6, 1, 2006, 26, "1", "M", false}, // 1 February
        {10, 1, 2006, -4, "6", "V", true},
        {10, 1, 2006, -9, "1", "D", true},
        {10, 1, 2006, -10, "31", "S", false},
        {19, 1, 2006, -19, "31", "S", false},
        {19, 1, 2006, -18, "1", "D", true},
        {19, 1, 2006, -13, "6", "V", true},
        {19, 1, 2006, 13, "1", "M", false},
    };
    for (const Case& c : cases) {
        const Strip strip = stripOf(c.d, c.m, c.y);
        const StripCell& x = cell(strip, c.offset);
        const QString where = QStringLiteral("%1/%2/%3 at %4").arg(c.d).arg(c.m).arg(c.y).arg(c.offset);
        EXPECT_EQ(x.day, c.day) << where.toStdString();
        EXPECT_EQ(x.letter, c.letter) << where.toStdString();
        EXPECT_EQ(x.red, c.red) << where.toStdString();
    }
}

TEST(StripModel, TheCentreIsRedOnASundayOrAHolidayAndTheCountedStripDoesNotFinish)
{
    const Strip august = stripOf(15, 8, 2005);
    EXPECT_TRUE(cell(august, 0).red);
    EXPECT_EQ(august.centreRed, 0xDFu);
    EXPECT_TRUE(august.finished);
    EXPECT_FALSE(cell(stripOf(16, 8, 2005), 0).red);

    const Strip sunday = stripOf(31, 3, 2024);
    EXPECT_EQ(cell(sunday, 0).letter, "D");
    EXPECT_TRUE(cell(sunday, 0).red);
    EXPECT_EQ(sunday.sundayNote, "[La domenica è consigliabile dedicare un po' di tempo alla meditazione].");
    EXPECT_EQ(stripOf(31, 3, 2024, false).sundayNote, "") << "no days lived, no note";
    EXPECT_EQ(stripOf(31, 3, 2024, true, true).sundayNote, "Ricerca..  attendere");
    EXPECT_EQ(stripOf(1, 4, 2024).sundayNote, "");

    for (int d : {1, 6, 10, 19}) {
        const Strip s = stripOf(d, 1, 2006);
        EXPECT_FALSE(s.finished) << d;
        EXPECT_EQ(s.centreRed, 0xFFu) << "no &HDF on the counted strip";
        EXPECT_EQ(cell(s, 0).red, d == 1 || d == 6) << "the holiday, in either scheme";
    }
    EXPECT_TRUE(cell(stripOf(8, 1, 2006), 0).red) << "a Sunday";
    EXPECT_TRUE(stripOf(20, 1, 2006).finished);
}

TEST(StripModel, TheRefreshTickMarksEasterMondaysAndJanuaryPastADecemberDate)
{
    auto marks = [](int d, int m, int y) {
        const Strip s = stripOf(d, m, y);
        std::array<QString, 49> days, letters;
        for (std::size_t i = 0; i < 49; ++i)
            days[i] = s.cells[i].day, letters[i] = s.cells[i].letter;
        return tickMarks(at(d, m, y), m, days, letters);
    };
    EXPECT_TRUE(marks(10, 5, 2003)[0]) << "cell 1 is 21 April 2003";
    EXPECT_FALSE(marks(9, 4, 2003)[0]) << "21 March";
    EXPECT_TRUE(marks(30, 3, 2005)[17]) << "cell 18 is 28 March 2005";
    EXPECT_FALSE(marks(2, 3, 2005)[17]) << "28 February";
    const auto december = marks(31, 12, 2004);
    EXPECT_TRUE(december[20]) << "1 January 2005";
    EXPECT_TRUE(december[25]) << "6 January 2005";
    EXPECT_FALSE(marks(5, 3, 2010)[19]);
    EXPECT_FALSE(inEasterMondayTable(at(25, 4, 2011)));
    const auto plain = marks(10, 6, 2005);
    for (int k = 21; k <= 49; ++k)
        EXPECT_EQ(plain[std::size_t(k - 1)], cell(stripOf(10, 6, 2005), k - 20).letter == "D") << k;
}

} // namespace
