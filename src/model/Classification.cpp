/*
 * Judges a person's month: it turns curve values into percents and phases, gathers good and bad
 * days, finds the extremes of the Average line and measures how long each cycle stays positive or
 * negative. The day lists and the extremes sample PersonMonth at whole-day columns and pass
 * through ClampedDay. The balance instead walks the month in fractions of a day, using just the
 * offsets and periods, and carries one BalanceScan per cycle from step to step.
 */
#include "model/Classification.h"

#include "model/Cycles.h"

#include <algorithm>
#include <cmath>

namespace pelmora::model {

std::string GradationKey(ComponentKind kind, bool good) {
    // The bad bound of Intellectual (ordinal 3) gives "32".
    return std::to_string(Ordinal(kind)) + (good ? "1" : "2");
}

int ShownPercent(double v) {
    return static_cast<int>(std::nearbyint((v + 1) * 50));
}

int ListPercent(double v) {
    // Truncation makes a bound harder to reach than the shown figure suggests: v = 0.796 gives
    // 89.8, shown as 90 but judged as 89, which misses a good bound of 90.
    return static_cast<int>(std::trunc((v + 1) * 50));
}

std::string_view PhaseOf(double v) {
    // A value of 0.004 rounds to 0 and counts as Crisis here, while AveragePhaseOf would call it
    // Positive.
    const double r = std::nearbyint(v * 100);
    if (r > 0) {
        return PhasePositive;
    }
    return r < 0 ? PhaseNegative : PhaseCrisis;
}

std::string_view AveragePhaseOf(double value) {
    if (value > 0) {
        return PhasePositive;
    }
    return value < 0 ? PhaseNegative : PhaseCrisis;
}

int ClampedDay(int x, int daysInMonth) {
    return std::min(x + 1, daysInMonth);
}

namespace {

// Days arrive in increasing order, so a repeat can only be the last entry.
void AddDay(std::vector<int>& list, int day) {
    if (list.empty() || list.back() != day) {
        list.push_back(day);
    }
}

bool Listed(const std::vector<int>& list, int day) {
    return !list.empty() && list.back() == day;
}

} // namespace

DayLists CollectDayLists(const PersonMonth& person, ComponentKind cycle, const Gradation& gradation,
                         ListWay way) {
    DayLists lists;
    const int good = gradation.Good(cycle);
    const int bad = gradation.Bad(cycle);
    for (int x = MinX; x <= MaxX; ++x) {
        const int p = ListPercent(person.Value(cycle, x));
        // In a 30-day month columns 29, 30 and 31 all become day 30. Each keeps its own value, so
        // that day can enter both lists even on the Screen way.
        const int d = ClampedDay(x, person.DaysInPeriod());
        if (way == ListWay::Print) {
            if (p >= good) {
                AddDay(lists.good, d);
            }
            if (p <= bad) {
                AddDay(lists.bad, d);
            }
        } else if (p >= good && !Listed(lists.good, d)) {
            lists.good.push_back(d);
        } else if (p <= bad && !Listed(lists.bad, d)) {
            lists.bad.push_back(d);
        }
    }
    return lists;
}

AverageExtremes FindAverageExtremes(const PersonMonth& person) {
    // The sums below are shifted by 1, so an average in -1..1 falls within these starting values.
    // The strict comparisons keep the first of equal columns, and column MinX stands if none
    // passes.
    double bestValue = 0.0;
    double worstValue = 2.0;
    int bestColumn = MinX;
    int worstColumn = MinX;
    for (int x = MinX; x <= MaxX; ++x) {
        const double a = person.Average(x) + 1;
        if (a > bestValue) {
            bestValue = a;
            bestColumn = x;
        }
        if (a < worstValue) {
            worstValue = a;
            worstColumn = x;
        }
    }
    const int days = person.DaysInPeriod();
    return {ClampedDay(bestColumn, days), ClampedDay(worstColumn, days)};
}

namespace {

long long Whole(double v) {
    return static_cast<long long>(std::trunc(v));
}

struct BalanceScan {
    double last = 0.0; // L: where the last segment ended
    double pos = 0.0;
    double neg = 0.0;
};

// One scan step of one cycle with offset a and period p at position x.
void ScanStep(BalanceScan& s, double a, int p, double x, double daysInMonth, double step) {
    // The truncated double phase stays on a multiple of p for half a day, which many steps can
    // hit. Comparing whole days lets the first hit close the segment and skips the rest, except
    // while the last segment ended within day 0.
    const bool crossing =
        Whole(2 * (a + x)) % p == 0 && (Whole(s.last) != Whole(x) || Whole(s.last) == 0);
    // x grows by repeated addition and may miss daysInMonth by a rounding error, so the end is a
    // range of one step.
    const bool end = std::fabs(x - daysInMonth) <= step;
    if (!crossing && !end) {
        return;
    }
    const double seg = x - s.last;
    // Ending on a whole period, the segment was the negative half; on a half
    // period the positive one. The month's last segment, which ends anywhere,
    // is positive when its start leaves a remainder of 0 or less.
    const bool positive = Whole(a + x) % p != 0 && (!end || Whole(a + s.last) % p <= 0);
    (positive ? s.pos : s.neg) += seg;
    s.last = x;
}

} // namespace

std::array<PhaseBalance, CycleCount> ComputeMonthBalance(const PersonMonth& person,
                                                         int plotWidthPx) {
    const double days = person.DaysInPeriod();
    const double step = days / std::max(1, plotWidthPx);
    std::array<BalanceScan, CycleCount> scans{};
    for (double x = MinX; x <= days; x += step) {
        for (ComponentKind cycle : Cycles) {
            ScanStep(scans[CycleIndex(cycle)], person.Offset(cycle), CyclePeriod(cycle), x, days,
                     step);
        }
    }
    std::array<PhaseBalance, CycleCount> balance{};
    for (int i = 0; i < CycleCount; ++i) {
        const double total = scans[i].pos + scans[i].neg;
        // Without a closed segment both shares stay 0 and the division is avoided.
        if (total > 0) {
            balance[i].positive = static_cast<int>(std::nearbyint(scans[i].pos / total * 100));
            balance[i].negative = static_cast<int>(std::nearbyint(scans[i].neg / total * 100));
        }
    }
    return balance;
}

} // namespace pelmora::model
