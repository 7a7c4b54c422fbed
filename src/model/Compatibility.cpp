/*
 * Compares two birth dates by how far apart each cycle runs, using only the remainder of the days
 * between them.
 */
#include "model/Compatibility.h"

#include "model/Cycles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pelmora::model {

Compatibility ComputeCompatibility(std::chrono::sys_days birth1, std::chrono::sys_days birth2) {
    Compatibility result;
    const long long days = (birth1 - birth2).count();
    for (ComponentKind cycle : Cycles) {
        const int p = CyclePeriod(cycle);
        const int a = static_cast<int>(std::llabs(days % p));
        // The shorter way round the cycle: 30 days apart with p = 23 gives a = 7, difference 23 -
        // 16 = 7 and 39 percent.
        const int difference = p - std::max(a, p - a);
        const int i = CycleIndex(cycle);
        result.compatDifference[i] = difference;
        result.compatPercent[i] =
            static_cast<int>(std::nearbyint((1 - 2.0 * difference / p) * 100));
    }
    return result;
}

} // namespace pelmora::model
