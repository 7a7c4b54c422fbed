/*
 * Checks how the time between a birth date and a selected date is put into words and counts, and
 * the month arithmetic that goes with it. FormatAge gives the age in years, months and days, and
 * separately the whole span in days, hours, minutes and seconds, grouped by GroupThousands with a
 * separator from the caller. AddMonths is tested on its own for month ends, where the wanted day
 * may not exist.
 */
#include "model/Age.h"

#include <gtest/gtest.h>

namespace pelmora::model {
namespace {

using namespace std::chrono;

// From 31 January to 1 March 2000 one month leads to 29 February and one day remains, while the
// count is 30 days, or 30 * 24 = 720 hours. The last row's seconds exceed a signed 32-bit integer.
TEST(FormatAgeTest, Cases) {
    const struct {
        year_month_day birth;
        year_month_day selected;
        const char* age;
        const char* days;
        const char* hours;
        const char* minutes;
        const char* seconds;
    } rows[] = {
        {1999y / 9 / 7, 1999y / 9 / 7, "0 years 0 months 0 days", "0", "0", "0", "0"},
        {2000y / 1 / 31, 2000y / 3 / 1, "0 years 1 months 1 days", "30", "720", "43,200",
         "2,592,000"},
        {2000y / 2 / 29, 2001y / 2 / 28, "1 years 0 months 0 days", "365", "8,760", "525,600",
         "31,536,000"},
        // Every month step is taken from the birth date: 31 March is 2 months.
        {2000y / 1 / 31, 2000y / 3 / 31, "0 years 2 months 0 days", "60", "1,440", "86,400",
         "5,184,000"},
        {2001y / 1 / 31, 2001y / 2 / 28, "0 years 1 months 0 days", "28", "672", "40,320",
         "2,419,200"},
        {1970y / 5 / 17, 1999y / 9 / 7, "29 years 3 months 21 days", "10,705", "256,920",
         "15,415,200", "924,912,000"},
        // Not born yet: the age has no sign, the counts do.
        {2001y / 5 / 10, 2001y / 5 / 1, "0 years 0 months 9 days", "-9", "-216", "-12,960",
         "-777,600"},
        // 36,525 days: thirteen characters of seconds, none cut.
        {1901y / 1 / 1, 2001y / 1 / 1, "100 years 0 months 0 days", "36,525", "876,600",
         "52,596,000", "3,155,760,000"},
    };
    for (const auto& r : rows) {
        const LivedTime lived = FormatAge(sys_days{r.birth}, sys_days{r.selected}, ",");
        EXPECT_EQ(lived.ageText, r.age) << r.age;
        EXPECT_EQ(lived.livedDays, r.days) << r.age;
        EXPECT_EQ(lived.livedHours, r.hours) << r.age;
        EXPECT_EQ(lived.livedMinutes, r.minutes) << r.age;
        EXPECT_EQ(lived.livedSeconds, r.seconds) << r.age;
    }
}

// The separator goes in unchanged, even a no-break space or an empty text. No separator follows
// the sign: -100 has a single group, -1000 has two.
TEST(FormatAgeTest, SeparatorIsTheCallers) {
    const LivedTime lived = FormatAge(sys_days{2001y / 5 / 10}, sys_days{2001y / 5 / 1}, "\u00a0");
    EXPECT_EQ(lived.livedSeconds, "-777\u00a0600");
    EXPECT_EQ(GroupThousands(1234567, ""), "1234567");
    EXPECT_EQ(GroupThousands(-100, "."), "-100");
    EXPECT_EQ(GroupThousands(-1000, "."), "-1.000");
}

// A day missing in the target month becomes its last day, so 31 January 2000 plus 1 gives 29
// February. Plus 2 gives 31 March, as the shortened day is not carried on.
TEST(AddMonthsTest, KeepsDayWhereTheMonthAllows) {
    const struct {
        year_month_day from;
        int n;
        year_month_day to;
    } rows[] = {
        {2000y / 1 / 31, 1, 2000y / 2 / 29},  {2001y / 1 / 31, 1, 2001y / 2 / 28},
        {2000y / 1 / 31, 2, 2000y / 3 / 31},  {2000y / 3 / 31, -1, 2000y / 2 / 29},
        {1999y / 12 / 15, 1, 2000y / 1 / 15}, {2000y / 1 / 15, -13, 1998y / 12 / 15},
        {1900y / 1 / 29, 1, 1900y / 2 / 28},  {2000y / 5 / 31, 0, 2000y / 5 / 31},
        {9998y / 12 / 1, 12, 9999y / 12 / 1},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(year_month_day{AddMonths(sys_days{r.from}, r.n)}, r.to)
            << int(r.from.year()) << "-" << unsigned(r.from.month()) << " + " << r.n;
    }
}

} // namespace
} // namespace pelmora::model
