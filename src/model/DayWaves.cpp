/*
 * Tabulates the Enhanced wave by whole-day phase and finds the phases at which a month starts, so
 * that later days need only lookups.
 */
#include "model/DayWaves.h"

namespace pelmora::model {

DayWaves::DayWaves(const CycleScores& scores) {
    for (ComponentKind cycle : Cycles) {
        const int i = CycleIndex(cycle);
        const int period = CyclePeriod(cycle);
        // Shorter cycles leave the rest of their row at 0.
        for (int phase = 0; phase < period; ++phase) {
            value[i][phase] = CycleValue(period, scores[i], phase, 0.0, ShapeMode::Enhanced);
        }
    }
}

CyclePhases FirstPhases(std::chrono::sys_days first, std::chrono::sys_days birth) {
    CyclePhases phases{};
    for (ComponentKind cycle : Cycles) {
        const int period = CyclePeriod(cycle);
        const int phase = static_cast<int>(DayOffset(first, birth, period));
        // For a 23-day cycle an offset of -5 becomes phase 18, a valid table index.
        phases[CycleIndex(cycle)] = phase < 0 ? phase + period : phase;
    }
    return phases;
}

} // namespace pelmora::model
