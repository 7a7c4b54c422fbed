/*
 * Checks that dates are written as day, month and four-digit year, that reading accepts looser
 * forms, and that text which is no date is refused with an error quoting it. A fixed today is
 * passed to each reading, so results do not depend on the day the tests run. The last test joins
 * both directions.
 */
#include "storage/DateText.h"
#include "model/Errors.h"

#include <gtest/gtest.h>

namespace pelmora::storage {
namespace {

using namespace std::chrono;

// Supplies what the text leaves out: the year for "07.03" and the century for "7.3.65", which
// gives 2065.
constexpr sys_days Today = sys_days{year{2026} / 12 / 15};

TEST(DateText, WritesTwoDigitDayAndMonthAndFourDigitYear) {
    EXPECT_EQ(DateToText(sys_days{year{1965} / 3 / 7}), "07.03.1965");
    EXPECT_EQ(DateToText(sys_days{year{65} / 3 / 7}), "07.03.0065");
    EXPECT_EQ(DateToText(sys_days{year{9999} / 12 / 31}), "31.12.9999");
}

TEST(DateText, ReadsLenientForms) {
    struct Case {
        const char* text;
        year_month_day expected;
    };
    const Case cases[] = {
        {"07.03.1965", year{1965} / 3 / 7},
        {"7.3.65", year{2065} / 3 / 7}, // one or two year digits: this century
        {"7.3.5", year{2005} / 3 / 7},
        {"07.03.0065", year{65} / 3 / 7}, // four digits stay as written
        {"07.03.065", year{65} / 3 / 7},  // so do three
        {"07.03", year{2026} / 3 / 7},    // no year: this year
        {"7.3.", year{2026} / 3 / 7},
        {" 7 . 3 . 1965", year{1965} / 3 / 7}, // blanks before numbers and dots
        {"07.03.1965.", year{1965} / 3 / 7},   // one dot after the year
        {"07.03.1965 ", year{1965} / 3 / 7},
        {"29.02.2000", year{2000} / 2 / 29},
        {"01.01.0001", year{1} / 1 / 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(year_month_day{TextToDate(c.text, Today)}, c.expected) << c.text;
    }
}

TEST(DateText, RefusesWhatIsNotADate) {
    // 263 and 268 are 256 + 7 and 256 + 12: cut to eight bits they would pass as day 7 and month
    // 12, so the range must be checked before the numbers are narrowed. 1900 was not a leap year,
    // and the year must lie within 1 to 9999.
    const char* cases[] = {"",          "31.02.2000", "29.02.1900",
                           "0.1.2000",  "1.0.2000",   "1.13.2000",
                           "32.1.2000", "1.1.0000",   "1.1.10000",
                           "7",         "7.",         "7.3.65..",
                           "7-3-1965",  "7.3.1965x",  "a.b.c",
                           "7..3.1965", "263.1.2000", "1.268.2000",
                           "-1.1.2000", "7.3.1965.1", "99999999999.1.2000"};
    for (const char* text : cases) {
        try {
            TextToDate(text, Today);
            ADD_FAILURE() << "accepted " << text;
        } catch (const model::PelmoraError& error) {
            EXPECT_EQ(std::string(error.what()), "'" + std::string(text) + "' is not a valid date");
        }
    }
}

TEST(DateText, WrittenDatesReadBack) {
    // Year 99 is written as 0099; with two digits it would read back as 2099.
    for (const sys_days day : {sys_days{year{1} / 1 / 1}, sys_days{year{99} / 7 / 31},
                               sys_days{year{1999} / 9 / 7}, sys_days{year{2400} / 2 / 29}}) {
        EXPECT_EQ(TextToDate(DateToText(day), Today), day);
    }
}

} // namespace
} // namespace pelmora::storage
