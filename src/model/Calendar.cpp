/*
 * Works out month lengths and turns dates to and from fixed English text. The column mapping
 * builds on DaysInMonth, and the formatters take their words from the shared name tables through
 * MonthName and WeekdayName. ParseMonthYear reverses FormatMonthYear by matching the same table,
 * so the names and the single blank between month and year must stay alike on both sides.
 */
#include "model/Calendar.h"

#include <charconv>

namespace pelmora::model {

using namespace std::chrono;

int DaysInMonth(int year, int month) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2: {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    default:
        return 0;
    }
}

int DaysInMonth(std::chrono::year_month month) {
    return DaysInMonth(static_cast<int>(month.year()), static_cast<int>(unsigned(month.month())));
}

int ColumnDay(int index, year_month_day period) {
    const int n = index + 1;
    const int days = DaysInMonth(period.year() / period.month());
    // Column 30 of an April gives n = 31, and 31 - 30 = 1, the first of May.
    return n > days ? n - days : n;
}

std::string_view MonthName(int month) {
    return month >= 1 && month <= 12 ? MonthNames[month - 1] : std::string_view{};
}

std::string_view WeekdayName(sys_days date) {
    // c_encoding counts from Sunday as 0, so WeekdayNames has to begin with Sunday.
    return WeekdayNames[weekday{date}.c_encoding()];
}

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + text : text;
}

std::string FormatMonthYear(year_month_day date) {
    std::string text{MonthName(int(unsigned(date.month())))};
    text += ' ';
    text += std::to_string(int(date.year()));
    return text;
}

std::string FormatLongDate(sys_days date) {
    const year_month_day ymd{date};
    std::string year = std::to_string(int(ymd.year()));
    // Year 33 becomes "0033"; the size test also keeps the unsigned subtraction from wrapping on
    // longer texts.
    if (year.size() < 4) {
        year.insert(0, 4 - year.size(), '0');
    }
    std::string text{WeekdayName(date)};
    text += ", ";
    text += MonthName(int(unsigned(ymd.month())));
    text += ' ';
    text += TwoDigits(int(unsigned(ymd.day())));
    text += ", ";
    text += year;
    return text;
}

std::optional<year_month_day> ParseMonthYear(std::string_view text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view name = text.substr(0, blank);
    const std::string_view rest = text.substr(blank + 1);
    int month = 0;
    for (int m = 1; m <= 12; ++m) {
        if (MonthNames[m - 1] == name) {
            month = m;
        }
    }
    int year = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), year);
    // from_chars reports missing or overflowing digits but stops without an error at a later stray
    // character, so the end test is what rejects "September 1999x".
    if (month == 0 || error != std::errc{} || end != rest.data() + rest.size() ||
        !IsCalendarYear(year)) {
        return std::nullopt;
    }
    return year_month_day{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                          std::chrono::day{1}};
}

} // namespace pelmora::model
