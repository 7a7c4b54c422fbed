/*
 * Turns the displayed month and a day column into the captions, button hints and chart description
 * shown to the user. The functions keep no state: names and date formats come from the model, and
 * a column becomes a date by adding column - 1 days to the month's first day.
 */
#include "texts/PeriodText.h"

#include "model/Calendar.h"
#include "storage/ModelText.h"

namespace pelmora::texts {

using namespace std::chrono;
using storage::TextOf;

QString DayInfoCaption(sys_days periodStart, int column) {
    const year_month_day first{periodStart};
    const sys_days day = periodStart + days{column - 1};
    // The first arg call fills %1 to %3 together, the later ones %4 and then %5. The padding zero
    // sits right before the number, so column 6 reads "06".
    return QString("Day info - %1, %2 %3%4, %5")
        .arg(TextOf(model::WeekdayName(day)),
             TextOf(model::MonthName(static_cast<int>(unsigned(first.month())))),
             column < 10 ? "0" : "")
        .arg(column)
        .arg(static_cast<int>(first.year()));
}

QString TodayCaption(sys_days today) {
    return "Today is " + TextOf(model::FormatLongDate(today));
}

QString MonthCaption(year_month_day month) {
    return TextOf(model::FormatMonthYear(month));
}

NavigationHints NavigationHintsFor(year_month_day month) {
    const int y = static_cast<int>(month.year());
    const int m = static_cast<int>(unsigned(month.month()));
    const auto yearText = [](int year) {
        return model::IsCalendarYear(year) ? QString::number(year) : QString();
    };
    // A month hint names a month of the year before or after when it wraps;
    // past the calendar's ends there is no such month.
    const auto monthText = [&yearText](int year, int monthNumber) {
        return yearText(year).isEmpty() ? QString() : TextOf(model::MonthName(monthNumber));
    };
    NavigationHints hints;
    hints.prevYear = yearText(y - 1);
    hints.nextYear = yearText(y + 1);
    // January and December borrow from the neighbouring year. For December 9999 both next hints
    // are empty, while the previous month is still November.
    hints.prevMonth = m == 1 ? monthText(y - 1, 12) : monthText(y, m - 1);
    hints.nextMonth = m == 12 ? monthText(y + 1, 1) : monthText(y, m + 1);
    return hints;
}

QString ChartDescription(sys_days periodStart, int column) {
    return TextOf(model::FormatMonthYear(year_month_day{periodStart})) + ", selected day " +
           TextOf(model::FormatLongDate(periodStart + days{column - 1}));
}

} // namespace pelmora::texts
