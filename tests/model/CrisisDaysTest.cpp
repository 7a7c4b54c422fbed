/*
 * Pins down which days after a birth are crisis days, through three views of the same rule: the
 * cycles in crisis on one day, the phase names of one day, and the list over a span. The shared
 * birth date makes each expected result a matter of remainders by 23, 28, 33 and 38.
 */
#include "model/CrisisDays.h"

#include <gtest/gtest.h>

namespace pelmora::model {
namespace {

using namespace std::chrono;
using Kinds = std::vector<ComponentKind>;
constexpr auto P = ComponentKind::Physical;
constexpr auto E = ComponentKind::Emotional;
constexpr auto Ic = ComponentKind::Intellectual;
constexpr auto It = ComponentKind::Intuitional;

const sys_days Birth{1990y / 5 / 17};

TEST(CrisisDaysTest, CrisisFallsOnPeriodStartsAndOnHalvesOfEvenPeriods) {
    const struct {
        // Counts from the birth as day 0; -1 stands for the day before it, when no cycle runs yet.
        // Day 14 * 19 = 266 is 9.5 periods of 28 and 7 periods of 38, so a half and a start meet
        // there.
        int daysAfterBirth;
        Kinds cycles;
    } rows[] = {
        {-1, {}},
        {0, {P, E, Ic, It}},
        {1, {}},
        {11, {}},
        {12, {}}, // 23 has no half day
        {14, {E}},
        {16, {}},
        {17, {}}, // 33 has no half day either
        {19, {It}},
        {22, {}},
        {23, {P}},
        {24, {}},
        {28, {E}},
        {33, {Ic}},
        {38, {It}},
        {46, {P}},
        {644, {P, E}}, // 23 * 28
        {14 * 19, {E, It}},
        {23 * 28 * 33 * 38, {P, E, Ic, It}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(CrisisCyclesOn(Birth, Birth + days{row.daysAfterBirth}), row.cycles)
            << row.daysAfterBirth;
    }
}

TEST(CrisisDaysTest, PhasesOfADayNameEachCycleAndAgreeWithTheCrisisDays) {
    using Phases = std::array<std::string_view, CycleCount>;
    // Before the birth each name is an empty view, not "Negative".
    EXPECT_EQ(CyclePhasesOn(Birth, Birth - days{1}), Phases{});
    EXPECT_EQ(CyclePhasesOn(Birth, Birth), (Phases{"Crisis", "Crisis", "Crisis", "Crisis"}));
    // Physical past its half (day 11.5 of 23), Emotional at its half (14 of
    // 28), the other two before theirs.
    EXPECT_EQ(CyclePhasesOn(Birth, Birth + days{14}),
              (Phases{"Negative", "Crisis", "Positive", "Positive"}));
    // Day 5 comes before even the shortest half, 11.5 days.
    EXPECT_EQ(CyclePhasesOn(Birth, Birth + days{5}),
              (Phases{"Positive", "Positive", "Positive", "Positive"}));
}

TEST(CrisisDaysTest, SpanListsEachCrisisByDayThenCycleAndIncludesBothEnds) {
    const std::vector<CrisisDay> expected = {{Birth, P},
                                             {Birth, E},
                                             {Birth, Ic},
                                             {Birth, It},
                                             {Birth + days{14}, E},
                                             {Birth + days{19}, It},
                                             {Birth + days{23}, P}};
    // The five days before the birth add nothing, and day 23, the last of the span, still counts.
    EXPECT_EQ(CrisisDaysBetween(Birth, Birth - days{5}, Birth + days{23}), expected);
    // Day 0 is left out and the next crisis is on day 14, so the gap is empty.
    EXPECT_TRUE(CrisisDaysBetween(Birth, Birth + days{1}, Birth + days{13}).empty());
    // A span that ends before it starts gives an empty list.
    EXPECT_TRUE(CrisisDaysBetween(Birth, Birth + days{5}, Birth + days{4}).empty());
}

} // namespace
} // namespace pelmora::model
