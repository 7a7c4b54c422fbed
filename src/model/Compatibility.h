#pragma once

#include "model/Components.h"

#include <array>
#include <chrono>

namespace pelmora::model {

// How closely two persons' cycles run together, per cycle in component order.
struct Compatibility {
    std::array<int, CycleCount> compatDifference = {}; // days, 0 .. period div 2
    std::array<int, CycleCount> compatPercent = {};    // 100 in step, lowest half a period apart
};

// Depends only on the two birth dates; symmetric in the two persons.
Compatibility ComputeCompatibility(std::chrono::sys_days birth1, std::chrono::sys_days birth2);

} // namespace pelmora::model
