#pragma once

#include <chrono>
#include <optional>

namespace pelmora::platform {

// Today's date in local time. The one place that reads the clock; everything
// below the platform layer takes today as a parameter.
std::chrono::sys_days Today();

// Tests fix today with this; std::nullopt returns to the real clock.
void SetFixedToday(std::optional<std::chrono::sys_days> day);

} // namespace pelmora::platform
