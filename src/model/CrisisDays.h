#pragma once

#include "model/Components.h"

#include <array>
#include <chrono>
#include <string_view>
#include <vector>

namespace pelmora::model {

// A day on which one cycle's phase is "Crisis".
struct CrisisDay {
    std::chrono::sys_days day;
    ComponentKind cycle = ComponentKind::Physical;

    bool operator==(const CrisisDay&) const = default;
};

// The phase of each cycle on `day` (PhaseOf of the day's Standard value, as
// the Day information shows it), Physical .. Intuitional. Empty texts for a
// day before the birth date.
std::array<std::string_view, CycleCount> CyclePhasesOn(std::chrono::sys_days birth,
                                                       std::chrono::sys_days day);

// The cycles whose phase on `day` is "Crisis" (PhaseOf of the day's Standard
// value, as the Day information shows it), in component order. A phase is a
// property of the sine wave, so the test scores play no part. Empty for a
// day before the birth date.
std::vector<ComponentKind> CrisisCyclesOn(std::chrono::sys_days birth, std::chrono::sys_days day);

// Every crisis day of each cycle from `first` to `last`, both included,
// ordered by day and then by cycle.
std::vector<CrisisDay> CrisisDaysBetween(std::chrono::sys_days birth, std::chrono::sys_days first,
                                         std::chrono::sys_days last);

} // namespace pelmora::model
