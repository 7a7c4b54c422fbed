#include "model/Classification.h"
#include "model/Cycles.h"

#include <gtest/gtest.h>

#include <numeric>

namespace pelmora::model {
namespace {

using namespace std::chrono;
using Days = std::vector<int>;

const sys_days September1999{1999y / 9 / 1};
const AverageSettings AllMembers{{true, true, true, true}, false};

PersonMonth StandardPerson(sys_days birth, sys_days start = September1999,
                           AverageSettings avg = AllMembers) {
    return PersonMonth(birth, DefaultScores, start, ShapeMode::Standard, avg);
}

TEST(PercentTest, ShownRoundsHalfToEvenListTruncates) {
    const struct {
        double v;
        int shown;
        int list;
    } rows[] = {// (-0.8 + 1) * 50 is 9.99... in binary: shown 10, listed 9.
                {-0.75, 12, 12}, {-0.25, 38, 37}, {1.0, 100, 100}, {0.25, 62, 62},
                {-1.0, 0, 0},    {0.79, 90, 89},  {-0.8, 10, 9},   {0.0, 50, 50}};
    for (const auto& r : rows) {
        EXPECT_EQ(ShownPercent(r.v), r.shown) << r.v;
        EXPECT_EQ(ListPercent(r.v), r.list) << r.v;
    }
}

TEST(PhaseTest, CycleCrisisWithinHalfPercent) {
    const struct {
        double v;
        std::string_view phase;
    } rows[] = {{0.0, "Crisis"},          {1.0 / 256, "Crisis"}, {-1.0 / 256, "Crisis"},
                {0.005, "Crisis"},        {-0.005, "Crisis"},    {1.0 / 128, "Positive"},
                {-1.0 / 128, "Negative"}, {0.0051, "Positive"},  {-1.0, "Negative"}};
    for (const auto& r : rows) {
        EXPECT_EQ(PhaseOf(r.v), r.phase) << r.v;
    }
}

TEST(PhaseTest, AverageJudgedOnExactSign) {
    EXPECT_EQ(AveragePhaseOf(1e-300), "Positive");
    EXPECT_EQ(AveragePhaseOf(-1e-300), "Negative");
    EXPECT_EQ(AveragePhaseOf(0.0), "Crisis");
}

TEST(PhaseTest, BornOnSelectedDayIsCrisisEverywhere) {
    // Every cycle is at its zero on the birthday, whatever day of the month.
    for (int d = 1; d <= 30; ++d) {
        const PersonMonth p(September1999 + days{d - 1}, {80, 40, 50, 100}, September1999,
                            ShapeMode::Standard, {{true, true, true, true}, true});
        for (ComponentKind c : Cycles) {
            EXPECT_EQ(PhaseOf(p.Value(c, d - 1)), "Crisis") << d;
        }
        EXPECT_EQ(AveragePhaseOf(p.Average(d - 1)), "Crisis") << d;
        EXPECT_EQ(AveragePhaseOf(p.Acc(d - 1)), "Crisis") << d;
    }
}

TEST(ClampedDayTest, LimitsToMonth) {
    EXPECT_EQ(ClampedDay(0, 28), 1);
    EXPECT_EQ(ClampedDay(29, 30), 30);
    EXPECT_EQ(ClampedDay(30, 30), 30);
    EXPECT_EQ(ClampedDay(31, 30), 30);
    EXPECT_EQ(ClampedDay(30, 31), 31);
    EXPECT_EQ(ClampedDay(31, 31), 31);
}

TEST(GradationTest, KeysAndDefaults) {
    EXPECT_EQ(GradationKey(ComponentKind::Physical, true), "11");
    EXPECT_EQ(GradationKey(ComponentKind::Intuitional, true), "41");
    EXPECT_EQ(GradationKey(ComponentKind::Average, false), "52");
    EXPECT_EQ(GradationDefault(1), 90);
    EXPECT_EQ(GradationDefault(2), 10);
    const Gradation g;
    EXPECT_EQ(g.Good(ComponentKind::Intuitional), 90);
    EXPECT_EQ(g.Bad(ComponentKind::Average), 10);
}

// Physical, Standard shape: at whole phases 4..8 of 23 the list percent is
// 94..90 (good), at 15..19 it is 9..2 (bad); phases 3 and 20 give 86 and 13.
TEST(DayListsTest, GoodValueOnNextMonthsFirstDayListsLastDay) {
    // Offset 20: day 30 (phase 3) is not good, column 30 (phase 4) is.
    const PersonMonth p = StandardPerson(September1999 - days{20});
    ASSERT_EQ(p.Offset(ComponentKind::Physical), 20);
    const DayLists lists = CollectDayLists(p, ComponentKind::Physical, {}, ListWay::Screen);
    EXPECT_EQ(lists.good, (Days{8, 9, 10, 11, 12, 30}));
    EXPECT_EQ(lists.bad, (Days{19, 20, 21, 22, 23}));
    const DayLists print = CollectDayLists(p, ComponentKind::Physical, {}, ListWay::Print);
    EXPECT_EQ(print.good, lists.good);
    EXPECT_EQ(print.bad, lists.bad);
}

TEST(DayListsTest, LastDayListedOnce) {
    // Offset 21: day 30 and column 30 are both good; column 31 (day 30 again) too.
    const PersonMonth p = StandardPerson(September1999 - days{21});
    const DayLists lists = CollectDayLists(p, ComponentKind::Physical, {}, ListWay::Screen);
    EXPECT_EQ(lists.good, (Days{7, 8, 9, 10, 11, 30}));
}

TEST(DayListsTest, ScreenFillsOneListPerDayPrintBoth) {
    // Overlapping bounds: every day passes both. The screen way puts a day in
    // the good list only, until the repeated last day falls through to the bad
    // list; the print way lists every day in both.
    Gradation all;
    all.goodBound[0] = 0;
    all.badBound[0] = 100;
    const PersonMonth p = StandardPerson(September1999 - days{3});
    Days month(30);
    std::iota(month.begin(), month.end(), 1);
    const DayLists screen = CollectDayLists(p, ComponentKind::Physical, all, ListWay::Screen);
    EXPECT_EQ(screen.good, month);
    EXPECT_EQ(screen.bad, (Days{30}));
    const DayLists print = CollectDayLists(p, ComponentKind::Physical, all, ListWay::Print);
    EXPECT_EQ(print.good, month);
    EXPECT_EQ(print.bad, month);
}

TEST(AverageExtremesTest, NoMemberGivesDayOne) {
    const PersonMonth p = StandardPerson(sys_days{1970y / 5 / 17}, September1999,
                                         {{false, false, false, false}, true});
    const AverageExtremes e = FindAverageExtremes(p);
    EXPECT_EQ(e.bestDay, 1);
    EXPECT_EQ(e.worstDay, 1);
    EXPECT_EQ(AveragePhaseOf(p.Average(4)), "Crisis");
}

TEST(AverageExtremesTest, TiesGoToEarliestColumn) {
    // Emotional only, offset 7: the peak (phase 7) falls on columns 0 and 28,
    // exactly equal values; the trough (phase 21) on column 14.
    const PersonMonth p = StandardPerson(September1999 - days{7}, September1999,
                                         {{false, true, false, false}, false});
    ASSERT_EQ(p.Average(0), p.Average(28));
    const AverageExtremes e = FindAverageExtremes(p);
    EXPECT_EQ(e.bestDay, 1);
    EXPECT_EQ(e.worstDay, 15);
}

TEST(AverageExtremesTest, ExtraColumnCountsAsLastDay) {
    // Intellectual only, offset 10 in a 30-day month: the highest whole phase,
    // 8 of 33, falls on column 31 and is listed as day 30; the lowest, 25, on
    // column 15.
    const PersonMonth p = StandardPerson(September1999 - days{10}, September1999,
                                         {{false, false, true, false}, false});
    const AverageExtremes e = FindAverageExtremes(p);
    EXPECT_EQ(e.bestDay, 30);
    EXPECT_EQ(e.worstDay, 16);
}

TEST(MonthBalanceTest, BornOnFirstDay) {
    // Offsets 0 in a 30-day month, 600 pixels (steps of 0.05 days, summed up,
    // so the scan meets 0.5 as 0.4999...). Physical: the first half day counts
    // negative, the half period to 11.5 positive, the period to 23 negative,
    // the month's rest positive but its last step negative: 17.95 : 12 days.
    // Emotional 15.45 : 14.5, Intellectual 16 : 13.95, Intuitional 18.5 : 11.45.
    const PersonMonth p = StandardPerson(September1999);
    const auto balance = ComputeMonthBalance(p, 600);
    const int expected[4][2] = {{60, 40}, {52, 48}, {53, 47}, {62, 38}};
    for (int i = 0; i < CycleCount; ++i) {
        EXPECT_EQ(balance[i].positive, expected[i][0]) << i;
        EXPECT_EQ(balance[i].negative, expected[i][1]) << i;
    }
}

TEST(MonthBalanceTest, ZeroWidthIsTakenAsOnePixel) {
    const PersonMonth p = StandardPerson(September1999 - days{9});
    const auto zero = ComputeMonthBalance(p, 0);
    const auto one = ComputeMonthBalance(p, 1);
    for (int i = 0; i < CycleCount; ++i) {
        EXPECT_EQ(zero[i].positive, one[i].positive);
        EXPECT_EQ(zero[i].negative, one[i].negative);
        EXPECT_GE(zero[i].positive + zero[i].negative, 99);
    }
}

} // namespace
} // namespace pelmora::model
