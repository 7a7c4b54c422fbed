#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelmora::model {

// Age and lived time as ready texts.
struct LivedTime {
    std::string ageText;   // "%d years %d months %d days", never signed
    std::string livedDays; // selected - birth, grouped, "-" first when not born yet
    std::string livedHours;
    std::string livedMinutes;
    std::string livedSeconds;
};

// The whole years, months and days from the earlier to the later of two
// dates (either order): as many whole months as fit, then the days left.
struct AgeParts {
    int years = 0;
    int months = 0;
    int days = 0;
};
AgeParts AgeBetween(std::chrono::sys_days birth, std::chrono::sys_days selected);

// The distance from birth to selected (either order). The counts are grouped
// in threes with thousandsSeparator (the locale's; tests use ",").
LivedTime FormatAge(std::chrono::sys_days birth, std::chrono::sys_days selected,
                    std::string_view thousandsSeparator);

// The date n whole months later (n may be negative); the day of month is kept
// but limited to the last day of the target month.
std::chrono::sys_days AddMonths(std::chrono::sys_days date, int n);

// A whole number with a separator between groups of three digits and a
// leading "-" for negative values, e.g. -777,600.
std::string GroupThousands(std::int64_t value, std::string_view thousandsSeparator);

} // namespace pelmora::model
