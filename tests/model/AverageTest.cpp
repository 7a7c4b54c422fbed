/*
 * Checks the weighted mean of the four cycle values, first on plain numbers and then through
 * PersonMonth. MakeAverageWeights turns scores and settings into weights and their sum; AverageAcc
 * adds up the weighted values, and AverageValue is that total divided by the sum. Scores, values
 * and member flags share one order: Physical, Emotional, Intellectual, Intuitional.
 */
#include "model/Average.h"
#include "model/Cycles.h"
#include "model/PersonMonth.h"

#include <gtest/gtest.h>

namespace pelmora::model {
namespace {

using namespace std::chrono;

const CycleScores Scores = {80, 40, 50, 100};
const CycleValues Values = {0.3, -0.6, 0.9, -0.2};

// With test results a score weighs score / maxW, so the sum is 0.8 + 0.4 + 0.5 + 1.0 = 2.7;
// without them each member weighs 1. Leaving Intuitional out keeps maxW at 100. With no member the
// sum is 1, so the division gives 0.
TEST(AverageTest, Examples) {
    const struct {
        const char* name;
        AverageSettings settings;
        double maxW;
        double sum;
        double average;
    } rows[] = {
        {"test results, all members",
         {{true, true, true, true}, true},
         100,
         2.7,
         (0.8 * 0.3 + 0.4 * -0.6 + 0.5 * 0.9 + 1.0 * -0.2) / 2.7},
        {"no test results", {{true, true, true, true}, false}, 1, 4, (0.3 - 0.6 + 0.9 - 0.2) / 4},
        {"Physical and Intellectual",
         {{true, false, true, false}, true},
         100,
         1.3,
         (0.8 * 0.3 + 0.5 * 0.9) / 1.3},
        {"no member", {{false, false, false, false}, true}, 100, 1, 0.0},
    };
    for (const auto& r : rows) {
        const AverageWeights w = MakeAverageWeights(Scores, r.settings);
        EXPECT_EQ(w.maxW, r.maxW) << r.name;
        EXPECT_NEAR(w.sum, r.sum, 1e-15) << r.name;
        EXPECT_NEAR(AverageValue(Values, w), r.average, 1e-15) << r.name;
    }
}

// All-zero scores would mean dividing by zero twice; maxW and sum are 1 instead.
TEST(AverageTest, ZeroScoresGiveZeroAverage) {
    const AverageWeights w = MakeAverageWeights({0, 0, 0, 0}, {{true, true, true, true}, true});
    EXPECT_EQ(w.maxW, 1.0);
    EXPECT_EQ(w.sum, 1.0);
    EXPECT_EQ(AverageValue(Values, w), 0.0);
}

TEST(AverageTest, DefaultScoresGivePlainMean) {
    const AverageWeights w = MakeAverageWeights(DefaultScores, {{true, true, false, true}, true});
    EXPECT_NEAR(AverageValue(Values, w), (0.3 - 0.6 - 0.2) / 3, 1e-15);
}

TEST(AverageTest, AccIsSumBeforeDivision) {
    const AverageWeights w = MakeAverageWeights(Scores, {{true, true, true, true}, true});
    EXPECT_NEAR(AverageAcc(Values, w), 0.8 * 0.3 + 0.4 * -0.6 + 0.5 * 0.9 + 1.0 * -0.2, 1e-15);
}

TEST(PersonMonthTest, UsesOffsetsFromPeriodStartAndOwnScores) {
    // Born 5 days after the first of the month: negative offsets.
    const sys_days start{1999y / 9 / 1};
    // The offset is period start minus birth, here -5, and is the same for the cycles checked.
    const PersonMonth p(start + days{5}, {80, 40, 50, 100}, start, ShapeMode::Enhanced,
                        {{true, true, true, true}, true});
    EXPECT_EQ(p.DaysInPeriod(), 30);
    EXPECT_EQ(p.Offset(ComponentKind::Physical), -5.0);
    EXPECT_EQ(p.Offset(ComponentKind::Intuitional), -5.0);
    EXPECT_EQ(p.Value(ComponentKind::Emotional, 3), CycleValue(28, 40, -5, 3, ShapeMode::Enhanced));
    EXPECT_EQ(p.ComponentValue(ComponentKind::Average, 7), p.Average(7));
    EXPECT_NEAR(p.Average(7), p.Acc(7) / 2.7, 1e-15);
}

} // namespace
} // namespace pelmora::model
