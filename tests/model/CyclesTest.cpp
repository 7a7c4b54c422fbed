/*
 * Tests the value of one cycle at a point in time, where the phase is the day offset plus x, and
 * the offset itself, derived from two dates. The Standard shape is a sine over the period; the
 * Enhanced one is built from segments and shifted by the score. Worked values come first, then the
 * properties that must hold across periods, signs and scores, partly by exact comparison.
 */
#include "model/Cycles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace pelmora::model {
namespace {

using namespace std::chrono;
constexpr auto Std = ShapeMode::Standard;
constexpr auto Enh = ShapeMode::Enhanced;

struct WorkedValue {
    ShapeMode mode;
    int period;
    int score;
    double offset;
    double x;
    double value;
};

TEST(CycleValueTest, WorkedValues) {
    // Row three has phase 5 + 2 = 7, a quarter of 28, so the sine is 1. In the Enhanced rows score
    // 100 lowers the start from -0.666667 to -0.766667.
    const WorkedValue rows[] = {
        {Std, 23, 50, 0, 0, 0.000000},    {Std, 23, 50, 0, 5.75, 1.000000},
        {Std, 28, 80, 5, 2, 1.000000},    {Std, 33, 50, -10, 3, -0.971812},
        {Enh, 28, 50, 0, 0, -0.666667},   {Enh, 28, 50, 0, 7, 1.000000},
        {Enh, 28, 50, 0, 14, -1.000000},  {Enh, 28, 50, 0, 17.5, 0.000000},
        {Enh, 28, 50, 0, 21, -0.333333},  {Enh, 28, 50, 0, 24.5, -0.166667},
        {Enh, 28, 100, 0, 0, -0.766667},  {Enh, 28, 100, 0, 17.5, 0.100000},
        {Enh, 28, 0, 0, 24.5, -0.066667}, {Enh, 23, 50, 20, 5, -0.216721},
        {Enh, 23, 50, -5, 0, -0.306879},  {Enh, 38, 75, 30, 30.5, -0.119427},
    };
    for (const auto& r : rows) {
        // The tolerance is half a unit of the sixth decimal, the precision of the table.
        EXPECT_NEAR(CycleValue(r.period, r.score, r.offset, r.x, r.mode), r.value, 5e-7)
            << "period " << r.period << " score " << r.score << " offset " << r.offset << " x "
            << r.x << (r.mode == Std ? " Standard" : " Enhanced");
    }
}

TEST(CycleValueTest, StandardZeroIsExactAfterWholePeriods) {
    // A cycle's zero must be exactly 0, also after several periods, or the
    // Average of a person born on the selected day would not read "Crisis".
    for (int period : {23, 28, 33, 38}) {
        for (int k = 0; k <= 4; ++k) {
            EXPECT_EQ(CycleValue(period, 50, 0, k * period, Std), 0.0) << period << " " << k;
            // Offset -5 and x = 5 + k * period cancel to k whole periods, so the zero must also
            // survive a birth later than the start.
            EXPECT_EQ(CycleValue(period, 50, -5, 5 + k * period, Std), 0.0) << period << " " << k;
        }
    }
}

TEST(CycleValueTest, StandardReductionIsExactRemainder) {
    // Taking whole periods off must be exact: the same as std::fmod, bit for bit,
    // positive and negative phases, small and huge.
    std::mt19937_64 rng(7);
    // The whole-day offsets stay inside the remainders that the longest period, 38, can give.
    std::uniform_real_distribution<double> offsets(-37.0, 37.0);
    std::uniform_real_distribution<double> xs(-1e6, 1e6);
    constexpr double TwoPi = 6.283185307179586477;
    for (int i = 0; i < 20000; ++i) {
        for (int period : {23, 28, 33, 38}) {
            const double offset = std::trunc(offsets(rng));
            // Odd rounds reach a million days either way, even ones stay within ten, so both many
            // and few whole periods are taken off.
            const double x = i % 2 ? xs(rng) : xs(rng) * 1e-5;
            const double expected = std::sin(std::fmod(x + offset, period) * TwoPi / period);
            // ASSERT ends the test at the first mismatch; otherwise one wrong reduction could
            // report up to 80000 failures.
            ASSERT_EQ(CycleValue(period, 50, offset, x, Std), expected) << x + offset;
        }
    }
}

TEST(CycleValueTest, StandardIgnoresScoreAndTakesNegativePhases) {
    EXPECT_EQ(CycleValue(33, 0, 4, 2.5, Std), CycleValue(33, 100, 4, 2.5, Std));
    // A quarter period back, -5.75 of 23, is the trough; the next line reaches the same phase as
    // 4.25 - 10.
    EXPECT_NEAR(CycleValue(23, 50, 0, -5.75, Std), -1.0, 1e-12);
    EXPECT_NEAR(CycleValue(23, 50, -10, 4.25, Std), -1.0, 1e-12);
}

TEST(CycleValueTest, EnhancedNegativeOffsetIsBirthShiftedBackOnePeriod) {
    for (double x : {0.0, 1.0, 4.5, 12.0, 30.0, 31.0}) {
        // 23 - 5 = 18, and below 38 - 37 = 1.
        EXPECT_EQ(CycleValue(23, 50, -5, x, Enh), CycleValue(23, 50, 18, x, Enh)) << x;
        EXPECT_EQ(CycleValue(38, 70, -37, x, Enh), CycleValue(38, 70, 1, x, Enh)) << x;
    }
}

TEST(CycleValueTest, EnhancedReducesSeveralPeriods) {
    for (double x : {0.0, 3.25, 9.5, 20.0}) {
        const double base = CycleValue(28, 65, 0, x, Enh);
        EXPECT_EQ(CycleValue(28, 65, 0, x + 28, Enh), base) << x;
        // 27 + 1 + 28 * 5 = 168, six whole periods. The x values are multiples of a quarter, so
        // the sums carry no rounding and exact equality can be asked for.
        EXPECT_EQ(CycleValue(28, 65, 27, x + 1 + 28 * 5, Enh), base) << x;
    }
}

TEST(CycleValueTest, EnhancedBelowZeroIsZero) {
    // Phase 0 itself is -2/3 at score 50, so the wave jumps at its start instead of joining this
    // 0.
    EXPECT_EQ(CycleValue(23, 50, 0, -0.5, Enh), 0.0);
    EXPECT_EQ(CycleValue(23, 50, 3, -4, Enh), 0.0);
    EXPECT_EQ(CycleValue(23, 50, -20, -4, Enh), 0.0); // 23 - 20 - 4 < 0
}

TEST(CycleValueTest, EnhancedSegmentBoundaries) {
    // Period 32: the sixteenths are every 2 days. Score 80 gives e = 0.06.
    // At each boundary the wave takes its documented level, and the value just
    // before it (the previous segment's formula) joins it.
    const double e = 0.06;
    const struct {
        double f;
        double level;
    } bounds[] = {{8, 1.0},          {16, -1.0},         {20, e},
                  {24, e - 1 / 3.0}, {28, -1 / 6.0 - e}, {32, -2 / 3.0 - e}};
    EXPECT_NEAR(CycleValue(32, 80, 0, 0, Enh), -2 / 3.0 - e, 1e-12);
    for (const auto& b : bounds) {
        EXPECT_NEAR(CycleValue(32, 80, 0, b.f, Enh), b.level, 1e-12) << b.f;
        // At 32 the phase wraps to 0, so the last row also checks that the end of the wave meets
        // its start.
        EXPECT_NEAR(CycleValue(32, 80, 0, b.f - 1e-9, Enh), b.level, 1e-7) << b.f;
    }
}

TEST(CycleValueTest, ScoreIsNotClamped) {
    // The shift is (score - 50) / 500: 80 gives 0.06 and 150 gives 0.2. Day 20 of 32 is where the
    // wave's level equals the shift alone.
    EXPECT_DOUBLE_EQ(ScoreShift(150), 0.2);
    EXPECT_NEAR(CycleValue(32, 150, 0, 20, Enh), 0.2, 1e-12);
    EXPECT_NEAR(CycleValue(32, -50, 0, 20, Enh), -0.2, 1e-12);
}

TEST(DayOffsetTest, TruncatingRemainder) {
    const sys_days start = sys_days{2000y / 1 / 1};
    const struct {
        // Days from the birth to the start, negative for a later birth. The remainder keeps that
        // sign: -40 by 33 is -7, not 26, which is the negative offset the CycleValue tests feed
        // in.
        int n;
        int period;
        double offset;
    } rows[] = {{100, 23, 8}, {-5, 23, -5}, {-23, 23, 0}, {0, 28, 0}, {-40, 33, -7}, {77, 38, 1}};
    for (const auto& r : rows) {
        EXPECT_EQ(DayOffset(start, start - days{r.n}, r.period), r.offset) << r.n;
    }
}

} // namespace
} // namespace pelmora::model
