#pragma once

#include <QDateTime>
#include <chrono>
#include <optional>

namespace pelmora::platform {

// Today's date in local time. The one place that reads the clock; everything
// below the platform layer takes today as a parameter.
std::chrono::sys_days Today();

// The local date and time (the printed report's header); its date is Today().
QDateTime Now();

// Tests fix today with this; std::nullopt returns to the real clock.
void SetFixedToday(std::optional<std::chrono::sys_days> day);

} // namespace pelmora::platform
