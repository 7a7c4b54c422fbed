#pragma once

#include "model/Average.h"
#include "model/Cycles.h"

#include <array>
#include <chrono>

namespace pelmora::model {

// The whole-day phase 0 .. period - 1 of each cycle on some day.
using CyclePhases = std::array<int, CycleCount>;

// The Enhanced value of each cycle at every whole-day phase 0 .. period - 1.
// Whole days with a whole-day offset make a cycle's value depend on nothing
// but the phase offset + x taken modulo the period: a cycle has just `period`
// different day values. They are formed once by CycleValue itself, so every
// day gets exactly the value a call for that day would return.
struct DayWaves {
    static constexpr int LongestPeriod = CyclePeriod(ComponentKind::Intuitional);
    std::array<std::array<double, LongestPeriod>, CycleCount> value{};

    explicit DayWaves(const CycleScores& scores);

    // The Average line on a day whose cycles are at these phases.
    double Average(const CyclePhases& phases, const AverageWeights& weights) const {
        CycleValues values{};
        for (int i = 0; i < CycleCount; ++i) {
            values[i] = weights.members[i] ? value[i][phases[i]] : 0.0;
        }
        return AverageValue(values, weights);
    }
};

// Moves the phases on by one day.
inline void NextDay(CyclePhases& phases) {
    for (ComponentKind cycle : Cycles) {
        int& phase = phases[CycleIndex(cycle)];
        if (++phase == CyclePeriod(cycle)) {
            phase = 0;
        }
    }
}

// The phases of day 1 of the month that starts on `first`: each cycle's
// DayOffset (a whole number in (-period, period)), one period on when negative.
CyclePhases FirstPhases(std::chrono::sys_days first, std::chrono::sys_days birth);

} // namespace pelmora::model
