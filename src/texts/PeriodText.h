#pragma once

#include <QString>
#include <chrono>

namespace pelmora::texts {

// "Day info - Monday, September 06, 1999": the caption of the Day
// information area for day `column` (1-based) of the month that starts at
// periodStart.
QString DayInfoCaption(std::chrono::sys_days periodStart, int column);

// "Today is Tuesday, September 07, 1999".
QString TodayCaption(std::chrono::sys_days today);

// "September 1999": the displayed month as the navigation bar names it.
QString MonthCaption(std::chrono::year_month_day month);

// The hints of the four navigation buttons for the displayed month: the year
// before and after, the month before and after. A move that would leave the
// calendar's years 1 .. 9999 gives an empty hint, so no hint names such a
// year or a month of it.
struct NavigationHints {
    QString prevYear;
    QString prevMonth;
    QString nextMonth;
    QString nextYear;
};
NavigationHints NavigationHintsFor(std::chrono::year_month_day month);

// What a screen reader says of the chart: "September 1999, selected day
// Monday, September 06, 1999" for day `column` (1-based) of the month that
// starts at periodStart.
QString ChartDescription(std::chrono::sys_days periodStart, int column);

} // namespace pelmora::texts
