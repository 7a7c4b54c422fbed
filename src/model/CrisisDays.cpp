/*
 * Finds the days on which a person's cycles cross zero. The three functions build on each other:
 * phases for one day, the cycles among them in crisis, then a walk over a range of days. Each day
 * is worked out afresh from the birth date, so no state passes between days.
 */
#include "model/CrisisDays.h"

#include "model/Classification.h"
#include "model/Cycles.h"

namespace pelmora::model {

namespace {

// The Standard shape ignores the score; any value would do.
constexpr int AnyScore = 50;

} // namespace

std::array<std::string_view, CycleCount> CyclePhasesOn(std::chrono::sys_days birth,
                                                       std::chrono::sys_days day) {
    std::array<std::string_view, CycleCount> phases{};
    if (day < birth) {
        return phases;
    }
    for (ComponentKind cycle : Cycles) {
        const int period = CyclePeriod(cycle);
        const double value =
            CycleValue(period, AnyScore, DayOffset(day, birth, period), 0.0, ShapeMode::Standard);
        // At 14 days the 28-day cycle is at its half period and rounds to Crisis; the 23-day cycle
        // has no whole day at its half, so only phase 0 counts.
        phases[ComponentIndex(cycle)] = PhaseOf(value);
    }
    return phases;
}

std::vector<ComponentKind> CrisisCyclesOn(std::chrono::sys_days birth, std::chrono::sys_days day) {
    std::vector<ComponentKind> cycles;
    const auto phases = CyclePhasesOn(birth, day);
    for (ComponentKind cycle : Cycles) {
        // The empty texts of a day before birth never match, which leaves the list empty.
        if (phases[ComponentIndex(cycle)] == PhaseCrisis) {
            cycles.push_back(cycle);
        }
    }
    return cycles;
}

std::vector<CrisisDay> CrisisDaysBetween(std::chrono::sys_days birth, std::chrono::sys_days first,
                                         std::chrono::sys_days last) {
    std::vector<CrisisDay> days;
    for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
        for (ComponentKind cycle : CrisisCyclesOn(birth, day)) {
            days.push_back({day, cycle});
        }
    }
    return days;
}

} // namespace pelmora::model
