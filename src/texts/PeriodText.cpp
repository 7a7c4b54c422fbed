#include "texts/PeriodText.h"

#include "model/Calendar.h"
#include "storage/ModelText.h"

namespace pelmora::texts {

using namespace std::chrono;
using storage::TextOf;

QString DayInfoCaption(sys_days periodStart, int column) {
    const year_month_day first{periodStart};
    const sys_days day = periodStart + days{column - 1};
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
        return year >= 1 && year <= 9999 ? QString::number(year) : QString();
    };
    NavigationHints hints;
    hints.prevYear = yearText(y - 1);
    hints.nextYear = yearText(y + 1);
    hints.prevMonth = TextOf(model::MonthName(m == 1 ? 12 : m - 1));
    hints.nextMonth = TextOf(model::MonthName(m == 12 ? 1 : m + 1));
    return hints;
}

QString ChartDescription(sys_days periodStart, int column) {
    return TextOf(model::FormatMonthYear(year_month_day{periodStart})) + ", selected day " +
           TextOf(model::FormatLongDate(periodStart + days{column - 1}));
}

} // namespace pelmora::texts
