/*
 * Both functions take the date from one shared override, which wins over the system clock while it
 * is set.
 */
#include "platform/Clock.h"

#include <QDate>

namespace pelmora::platform {

namespace {
std::optional<std::chrono::sys_days> fixedToday;
}

std::chrono::sys_days Today() {
    if (fixedToday) {
        return *fixedToday;
    }
    const QDate d = QDate::currentDate();
    return std::chrono::sys_days{std::chrono::year{d.year()} / d.month() / d.day()};
}

QDateTime Now() {
    // Built on Today(), so a fixed day carries over here while the time of day keeps running.
    const std::chrono::year_month_day day{Today()};
    return QDateTime(QDate(static_cast<int>(day.year()), static_cast<int>(unsigned(day.month())),
                           static_cast<int>(unsigned(day.day()))),
                     QTime::currentTime());
}

void SetFixedToday(std::optional<std::chrono::sys_days> day) {
    fixedToday = day;
}

} // namespace pelmora::platform
