#pragma once

#include "model/Translatable.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pelmora::model {

// Fixed English names; they do not follow the system locale. Where a
// person reads them, texts::ShownWords gives them in the shown language.
inline constexpr std::array<std::string_view, 12> MonthNames = {
    PELMORA_TRANSLATABLE("ShownWords", "January"),
    PELMORA_TRANSLATABLE("ShownWords", "February"),
    PELMORA_TRANSLATABLE("ShownWords", "March"),
    PELMORA_TRANSLATABLE("ShownWords", "April"),
    PELMORA_TRANSLATABLE("ShownWords", "May"),
    PELMORA_TRANSLATABLE("ShownWords", "June"),
    PELMORA_TRANSLATABLE("ShownWords", "July"),
    PELMORA_TRANSLATABLE("ShownWords", "August"),
    PELMORA_TRANSLATABLE("ShownWords", "September"),
    PELMORA_TRANSLATABLE("ShownWords", "October"),
    PELMORA_TRANSLATABLE("ShownWords", "November"),
    PELMORA_TRANSLATABLE("ShownWords", "December")};
inline constexpr std::array<std::string_view, 7> WeekdayNames = {
    PELMORA_TRANSLATABLE("ShownWords", "Sunday"),   PELMORA_TRANSLATABLE("ShownWords", "Monday"),
    PELMORA_TRANSLATABLE("ShownWords", "Tuesday"),  PELMORA_TRANSLATABLE("ShownWords", "Wednesday"),
    PELMORA_TRANSLATABLE("ShownWords", "Thursday"), PELMORA_TRANSLATABLE("ShownWords", "Friday"),
    PELMORA_TRANSLATABLE("ShownWords", "Saturday")};

// The calendar of the program runs from the year 1 to the year 9999.
inline constexpr int FirstYear = 1;
inline constexpr int LastYear = 9999;
constexpr bool IsCalendarYear(int year) {
    return year >= FirstYear && year <= LastYear;
}

// 0 for a month outside 1..12; February by the Gregorian leap-year rule.
int DaysInMonth(int year, int month);
// The days of a month of the calendar.
int DaysInMonth(std::chrono::year_month month);

// The day number shown under column `index` (0 = first column) of the month
// of `period`: index + 1, continuing with the next month's days past the end.
int ColumnDay(int index, std::chrono::year_month_day period);

// The name of a month 1..12 ("" outside), the weekday name of a date.
std::string_view MonthName(int month);
std::string_view WeekdayName(std::chrono::sys_days date);

// "September 1999".
std::string FormatMonthYear(std::chrono::year_month_day date);
// "Tuesday, September 07, 1999".
std::string FormatLongDate(std::chrono::sys_days date);
// The first day of the month of a FormatMonthYear text; nothing when the
// month name or the year is not recognised.
std::optional<std::chrono::year_month_day> ParseMonthYear(std::string_view text);

// Two digits with a leading "0" below 10 ("07", "31").
std::string TwoDigits(int n);

} // namespace pelmora::model
