#include "texts/PeriodText.h"

#include "model/Calendar.h"
#include "texts/ShownWords.h"

#include <QCoreApplication>

namespace pelmora::texts {

using namespace std::chrono;
QString DayInfoCaption(sys_days periodStart, int column) {
    // The caption names the year as a number, unlike the other long dates.
    //: the caption of the Day information, %1 the selected day with its weekday
    return FillIn(QCoreApplication::translate("PeriodText", "Day info - %1"),
                  {LongDateText(periodStart + days{column - 1}, YearDigits::AsNumber)});
}

QString TodayCaption(sys_days today) {
    //: %1 today's date with its weekday
    return FillIn(QCoreApplication::translate("PeriodText", "Today is %1"), {LongDateText(today)});
}

QString MonthCaption(year_month_day month) {
    return MonthYearText(month);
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
        return yearText(year).isEmpty() ? QString() : MonthWord(monthNumber);
    };
    NavigationHints hints;
    hints.prevYear = yearText(y - 1);
    hints.nextYear = yearText(y + 1);
    hints.prevMonth = m == 1 ? monthText(y - 1, 12) : monthText(y, m - 1);
    hints.nextMonth = m == 12 ? monthText(y + 1, 1) : monthText(y, m + 1);
    return hints;
}

QString ChartDescription(sys_days periodStart, int column) {
    //: what a screen reader says of the chart: %1 the displayed month and
    //: year, %2 the selected day with its weekday
    return FillIn(
        QCoreApplication::translate("PeriodText", "%1, selected day %2"),
        {MonthYearText(year_month_day{periodStart}), LongDateText(periodStart + days{column - 1})});
}

} // namespace pelmora::texts
