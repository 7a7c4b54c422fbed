/*
 * Does calendar-month arithmetic on day counts and turns the distance between two dates into
 * display text. FormatAge takes the years, months and days from AgeBetween, which counts whole
 * months through WholeMonths and AddMonths, and passes the signed totals to GroupThousands.
 * Nothing here keeps state.
 */
#include "model/Age.h"

#include <algorithm>

namespace pelmora::model {

using namespace std::chrono;

sys_days AddMonths(sys_days date, int n) {
    const year_month_day ymd{date};
    // Months are counted from January of year 0, so adding n carries across years by itself.
    const long long index = static_cast<long long>(int(ymd.year())) * 12 +
                            (static_cast<int>(unsigned(ymd.month())) - 1) + n;
    long long y = index / 12;
    long long m = index % 12;
    // Division truncates toward zero, so a negative index needs its remainder moved back into 0 to
    // 11.
    if (m < 0) {
        m += 12;
        --y;
    }
    const year_month target{year{static_cast<int>(y)}, month{static_cast<unsigned>(m + 1)}};
    const day last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    return sys_days{target / std::min(ymd.day(), last)};
}

std::string GroupThousands(std::int64_t value, std::string_view thousandsSeparator) {
    // Adding 1 before negating keeps the smallest 64-bit value from overflowing.
    const std::string digits = std::to_string(value < 0 ? -(value + 1) + 1ULL : value + 0ULL);
    std::string text = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += thousandsSeparator;
        }
        text += digits[i];
    }
    return text;
}

namespace {

// The largest k with AddMonths(earlier, k) <= later.
int WholeMonths(sys_days earlier, sys_days later) {
    const year_month_day e{earlier};
    const year_month_day l{later};
    int months = (int(l.year()) - int(e.year())) * 12 +
                 (static_cast<int>(unsigned(l.month())) - static_cast<int>(unsigned(e.month())));
    // The first count ignores the day of month and can be too high: January 31 to March 1 gives 2,
    // but March 31 is past the end, so 1 remains.
    while (months > 0 && AddMonths(earlier, months) > later) {
        --months;
    }
    return months;
}

} // namespace

AgeParts AgeBetween(sys_days birth, sys_days selected) {
    const sys_days earlier = std::min(birth, selected);
    const sys_days later = std::max(birth, selected);
    const int months = WholeMonths(earlier, later);
    return {months / 12, months % 12,
            static_cast<int>((later - AddMonths(earlier, months)).count())};
}

LivedTime FormatAge(sys_days birth, sys_days selected, std::string_view thousandsSeparator) {
    const AgeParts age = AgeBetween(birth, selected);
    LivedTime lived;
    lived.ageText = std::to_string(age.years) + " years " + std::to_string(age.months) +
                    " months " + std::to_string(age.days) + " days";
    // Signed, unlike the age text, and 64-bit because the seconds of about 68 years exceed 32
    // bits.
    const std::int64_t diff = (selected - birth).count();
    lived.livedDays = GroupThousands(diff, thousandsSeparator);
    lived.livedHours = GroupThousands(diff * 24, thousandsSeparator);
    lived.livedMinutes = GroupThousands(diff * 1440, thousandsSeparator);
    lived.livedSeconds = GroupThousands(diff * 86400, thousandsSeparator);
    return lived;
}

} // namespace pelmora::model
