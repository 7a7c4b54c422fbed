/*
 * Binds one person to one month and answers for curve values at any position x in it. The
 * constructor works out offsets, weights and month length once, and the queries only read them.
 * Value serves a single cycle, Values collects all four, and the Average line is formed from those
 * with the weights.
 */
#include "model/PersonMonth.h"

#include "model/Calendar.h"
#include "model/Cycles.h"

namespace pelmora::model {

PersonMonth::PersonMonth(std::chrono::sys_days birth, const CycleScores& scores,
                         std::chrono::sys_days periodStart, ShapeMode mode,
                         const AverageSettings& average)
    : birth_(birth), scores_(scores), periodStart_(periodStart), mode_(mode),
      weights_(MakeAverageWeights(scores, average)) {
    for (ComponentKind cycle : Cycles) {
        offsets_[CycleIndex(cycle)] = DayOffset(periodStart, birth, CyclePeriod(cycle));
    }
    // The length is that of the month containing periodStart, whatever its day, while x counts
    // from periodStart itself.
    const std::chrono::year_month_day ymd{periodStart};
    daysInPeriod_ = DaysInMonth(ymd.year() / ymd.month());
}

double PersonMonth::Offset(ComponentKind cycle) const {
    return offsets_[CycleIndex(cycle)];
}

double PersonMonth::Value(ComponentKind cycle, double x) const {
    const int i = CycleIndex(cycle);
    return CycleValue(CyclePeriod(cycle), scores_[i], offsets_[i], x, mode_);
}

CycleValues PersonMonth::Values(double x) const {
    CycleValues values{};
    for (ComponentKind cycle : Cycles) {
        values[CycleIndex(cycle)] = Value(cycle, x);
    }
    return values;
}

double PersonMonth::Acc(double x) const {
    return AverageAcc(Values(x), weights_);
}

double PersonMonth::Average(double x) const {
    return AverageValue(Values(x), weights_);
}

double PersonMonth::ComponentValue(ComponentKind kind, double x) const {
    // Average has to branch off first, as it has no period or offset of its own for Value to use.
    return kind == ComponentKind::Average ? Average(x) : Value(kind, x);
}

} // namespace pelmora::model
