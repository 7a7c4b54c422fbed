/*
 * Checks the calendar helpers: month lengths, the day number under a chart column, and date texts
 * with their parsing. Columns count from 0 and may run past the month's end, which is why
 * ColumnDay depends on the month length. ParseMonthYear reverses FormatMonthYear, except that the
 * day is lost and comes back as the first.
 */
#include "model/Calendar.h"

#include <gtest/gtest.h>

namespace pelmora::model {
namespace {

using namespace std::chrono;

TEST(DaysInMonthTest, Table) {
    const int rows[][3] = {{2000, 2, 29},  {1900, 2, 28},  {2004, 2, 29}, {2001, 2, 28},
                           {1999, 1, 31},  {1999, 4, 30},  {1999, 6, 30}, {1999, 9, 30},
                           {1999, 11, 30}, {1999, 12, 31}, {1999, 7, 31}, {1999, 8, 31},
                           {1999, 0, 0},   {1999, 13, 0}};
    for (const auto& r : rows) {
        EXPECT_EQ(DaysInMonth(r[0], r[1]), r[2]) << r[0] << "-" << r[1];
        // Months 0 and 13 have length 0 in the integer form; the year_month form is compared for
        // real months only.
        if (r[2] != 0) {
            const std::chrono::year_month month{std::chrono::year{r[0]},
                                                std::chrono::month{static_cast<unsigned>(r[1])}};
            EXPECT_EQ(DaysInMonth(month), r[2]) << r[0] << "-" << r[1];
        }
    }
}

// Column 30 would be day 31; February 2001 has 28 days, so it shows 31 - 28 = 3.
TEST(ColumnDayTest, ColumnsPastMonthEndContinueNextMonth) {
    EXPECT_EQ(ColumnDay(0, 1999y / 9 / 7), 1);
    EXPECT_EQ(ColumnDay(29, 1999y / 9 / 7), 30);
    EXPECT_EQ(ColumnDay(30, 1999y / 9 / 7), 1);
    EXPECT_EQ(ColumnDay(30, 1999y / 1 / 7), 31);
    EXPECT_EQ(ColumnDay(28, 2001y / 2 / 1), 1);
    EXPECT_EQ(ColumnDay(30, 2001y / 2 / 1), 3);
    EXPECT_EQ(ColumnDay(30, 2000y / 2 / 1), 2);
}

// Days are padded to two digits, years are not.
TEST(DateNamesTest, Texts) {
    EXPECT_EQ(FormatMonthYear(1999y / 9 / 7), "September 1999");
    EXPECT_EQ(FormatMonthYear(5y / 1 / 1), "January 5");
    EXPECT_EQ(FormatLongDate(sys_days{1999y / 9 / 7}), "Tuesday, September 07, 1999");
    EXPECT_EQ(FormatLongDate(sys_days{2000y / 1 / 1}), "Saturday, January 01, 2000");
    EXPECT_EQ(FormatLongDate(sys_days{2023y / 12 / 31}), "Sunday, December 31, 2023");
    EXPECT_EQ(TwoDigits(7), "07");
    EXPECT_EQ(TwoDigits(31), "31");
    EXPECT_EQ(MonthName(13), "");
}

TEST(DateNamesTest, ParseMonthYear) {
    for (int m = 1; m <= 12; ++m) {
        const year_month_day first{2000y, month(unsigned(m)), day(1)};
        EXPECT_EQ(ParseMonthYear(FormatMonthYear(first)), first) << m;
    }
    EXPECT_EQ(ParseMonthYear("May 9999"), 9999y / 5 / 1);
    // Refused are an unknown or absent month name, and a year that is absent, zero or not all
    // digits.
    for (const char* bad :
         {"Foo 1999", "September", "September 19x9", "September 0", "", " 1999"}) {
        EXPECT_FALSE(ParseMonthYear(bad).has_value()) << bad;
    }
}

} // namespace
} // namespace pelmora::model
