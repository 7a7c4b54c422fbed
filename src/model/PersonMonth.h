#pragma once

#include "model/Average.h"
#include "model/Components.h"

#include <chrono>

namespace pelmora::model {

// One person over one displayed month: the birth date, test scores and
// Average weights, the offsets of the four cycles from the first day of the
// month, and the curve shape. Every per-day value of a person goes through
// here, so the cycle and Average values are formed in one place.
class PersonMonth {
public:
    PersonMonth(std::chrono::sys_days birth, const CycleScores& scores,
                std::chrono::sys_days periodStart, ShapeMode mode, const AverageSettings& average);

    std::chrono::sys_days Birth() const { return birth_; }
    std::chrono::sys_days PeriodStart() const { return periodStart_; }
    ShapeMode Mode() const { return mode_; }
    const CycleScores& Scores() const { return scores_; }
    const AverageWeights& Weights() const { return weights_; }
    int DaysInPeriod() const { return daysInPeriod_; } // days of the displayed month

    // DayOffset of a cycle (Physical..Intuitional).
    double Offset(ComponentKind cycle) const;
    // CycleValue of a cycle at x, with the person's test score.
    double Value(ComponentKind cycle, double x) const;
    CycleValues Values(double x) const;
    // The Average line at x, and its weighted sum before the division by S.
    double Average(double x) const;
    double Acc(double x) const;
    // Value of any component at x; Average gives Average(x).
    double ComponentValue(ComponentKind kind, double x) const;

private:
    std::chrono::sys_days birth_;
    CycleScores scores_;
    std::chrono::sys_days periodStart_;
    ShapeMode mode_;
    AverageWeights weights_;
    std::array<double, CycleCount> offsets_{};
    int daysInPeriod_ = 0;
};

} // namespace pelmora::model
