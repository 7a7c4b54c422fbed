#pragma once

#include "model/Components.h"

#include <array>
#include <chrono>

namespace pelmora::model {

// Cycle lengths in days: 5 * i + 18 for the cycles i = 1..4 (23, 28, 33, 38).
constexpr int CyclePeriod(ComponentKind kind) {
    const int i = Ordinal(kind);
    return i >= 1 && i <= CycleCount ? 5 * i + 18 : 0;
}

// The four cycles in component order, for loops over "every cycle".
inline constexpr std::array<ComponentKind, CycleCount> Cycles = {
    ComponentKind::Physical, ComponentKind::Emotional, ComponentKind::Intellectual,
    ComponentKind::Intuitional};

// Index 0..3 of a cycle in per-cycle arrays (Physical = 0), as an int for
// the arithmetic of the model; ComponentIndex for array subscripts elsewhere.
constexpr int CycleIndex(ComponentKind kind) {
    return static_cast<int>(ComponentIndex(kind));
}

// The whole number of days n = periodStart - birth, reduced to n mod period
// with the sign of n: in [0, period) for a person born on or before
// periodStart, in (-period, 0] for one born after it.
double DayOffset(std::chrono::sys_days periodStart, std::chrono::sys_days birth, int period);

// The value in [-1, 1] of a cycle at position x (days from the first of the
// month; day d is x = d - 1) for a person whose DayOffset is `offset`.
// Standard: sin(2 pi (offset + x) / period), whole periods taken off the phase
// exactly first, so that a cycle's zero is exactly 0. Enhanced: the
// piecewise wave whose second half is shifted by (score - 50) / 500; 0 for a
// phase below zero. The score is not clamped. Deterministic.
double CycleValue(int period, int score, double offset, double x, ShapeMode mode);

// The score shift e = (score * 0.02 - 1) * 0.1 of the Enhanced shape.
double ScoreShift(int score);

} // namespace pelmora::model
