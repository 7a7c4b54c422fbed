#pragma once

#include "model/Components.h"
#include "model/PersonMonth.h"
#include "model/Translatable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::model {

// The columns over which a month is judged: x = MinX .. MaxX in steps of 1;
// column x stands for day x + 1 (the last column is the next month's first day).
inline constexpr int MinX = 0;
inline constexpr int MaxX = 31;

// Good and bad bounds in percent, per component, indexed by ordinal - 1.
// Pairs 1..4 judge the cycles' days; pair 5 holds the thresholds of the best
// and worst days search.
struct Gradation {
    std::array<int, ComponentCount> goodBound = {90, 90, 90, 90, 90};
    std::array<int, ComponentCount> badBound = {10, 10, 10, 10, 10};

    int Good(ComponentKind kind) const { return goodBound[ComponentIndex(kind)]; }
    int Bad(ComponentKind kind) const { return badBound[ComponentIndex(kind)]; }
};

// Settings key of a bound in section "BOUNDS": the ordinal followed by 1 for
// the good bound and 2 for the bad one ("11", "12", ... "52").
std::string GradationKey(ComponentKind kind, bool good);
// The default of a key whose last digit is k: (k mod 2) * 80 + 10.
constexpr int GradationDefault(int lastKeyDigit) {
    return (lastKeyDigit % 2) * 80 + 10;
}

// A value as shown: nearest((v + 1) * 50), ties to even.
int ShownPercent(double v);
// A value as judged for the day lists: trunc((v + 1) * 50).
int ListPercent(double v);

inline constexpr std::string_view PhasePositive = PELMORA_TRANSLATABLE("ShownWords", "Positive");
inline constexpr std::string_view PhaseNegative = PELMORA_TRANSLATABLE("ShownWords", "Negative");
inline constexpr std::string_view PhaseCrisis = PELMORA_TRANSLATABLE("ShownWords", "Crisis");

// Phase of a cycle value: the sign of nearest(v * 100); 0 is "Crisis".
std::string_view PhaseOf(double v);
// Phase of the Average line (or its weighted sum): the exact sign of the value.
std::string_view AveragePhaseOf(double value);

// The day a column stands for, limited to the month: min(x + 1, daysInMonth).
int ClampedDay(int x, int daysInMonth);

// Screen: a day goes to the good list, or else to the bad list.
// Print: each list takes every day that passes its own bound.
enum class ListWay { Screen, Print };

struct DayLists {
    std::vector<int> good; // day numbers, increasing, no repeats
    std::vector<int> bad;
};

// Good and bad days of a cycle (Physical..Intuitional) over the columns
// MinX..MaxX by its pair of bounds.
DayLists CollectDayLists(const PersonMonth& person, ComponentKind cycle, const Gradation& gradation,
                         ListWay way);

struct AverageExtremes {
    int bestDay = 1;
    int worstDay = 1;
};

// Best and worst day of the Average line over the columns MinX..MaxX; ties
// go to the earliest column.
AverageExtremes FindAverageExtremes(const PersonMonth& person);

// Share of positive and negative phase of a cycle over the month, in percent
// (the two need not add up to 100).
struct PhaseBalance {
    int positive = 0;
    int negative = 0;
};

// The balance of the four cycles in component order, scanned in steps of
// DaysInMonth / plotWidthPx days (the Standard curves' zero crossings). A
// width below 1 pixel is taken as 1.
std::array<PhaseBalance, CycleCount> ComputeMonthBalance(const PersonMonth& person,
                                                         int plotWidthPx);

} // namespace pelmora::model
