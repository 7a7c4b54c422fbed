/*
 * Checks the day differences and match percentages of two birth dates, cycle by cycle, against a
 * table of worked rows. Each gap is tried with the second birth later and earlier and with the
 * arguments swapped.
 */
#include "model/Compatibility.h"

#include <gtest/gtest.h>

namespace pelmora::model {
namespace {

using namespace std::chrono;

TEST(CompatibilityTest, DifferencesAndPercents) {
    // The difference is the distance to the nearest whole period: 23 days apart is 0 for period 23
    // and 28 - 23 = 5 for period 28. The percent falls to 0 at half a period: 5 of 14 gives 64.
    const struct {
        int apart; // days between the birth dates
        std::array<int, 4> difference;
        std::array<int, 4> percent;
    } rows[] = {
        {0, {0, 0, 0, 0}, {100, 100, 100, 100}}, {7, {7, 7, 7, 7}, {39, 50, 58, 63}},
        {23, {0, 5, 10, 15}, {100, 64, 39, 21}}, {11, {11, 11, 11, 11}, {4, 21, 33, 42}},
        {12, {11, 12, 12, 12}, {4, 14, 27, 37}}, {14, {9, 14, 14, 14}, {22, 0, 15, 26}},
        {19, {4, 9, 14, 19}, {65, 36, 15, 0}},   {16, {7, 12, 16, 16}, {39, 14, 3, 16}},
    };
    const sys_days birth{1970y / 3 / 14};
    for (const auto& r : rows) {
        for (int sign : {1, -1}) {
            const sys_days other = birth + days{sign * r.apart};
            for (const Compatibility& c :
                 {ComputeCompatibility(birth, other), ComputeCompatibility(other, birth)}) {
                EXPECT_EQ(c.compatDifference, r.difference) << r.apart << " days, sign " << sign;
                EXPECT_EQ(c.compatPercent, r.percent) << r.apart << " days, sign " << sign;
            }
        }
    }
}

} // namespace
} // namespace pelmora::model
