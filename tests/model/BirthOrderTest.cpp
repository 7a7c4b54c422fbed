#include "model/BirthOrder.h"

#include <gtest/gtest.h>
#include <random>
#include <utility>

namespace pelmora::model {
namespace {

using namespace std::chrono;

// The selection sort as the persons list has always done it: for each
// position the earliest later date is swapped in, ties keeping the earlier
// candidate.
std::vector<std::size_t> SelectionSort(const std::vector<sys_days>& dates) {
    std::vector<std::size_t> order(dates.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::size_t candidate = i;
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            if (dates[order[candidate]] > dates[order[j]]) {
                candidate = j;
            }
        }
        std::swap(order[i], order[candidate]);
    }
    return order;
}

// Persons born on the same day do not keep their order: the swaps decide it.
TEST(BirthOrderTest, EqualDatesFollowTheSwaps) {
    const sys_days early = sys_days{year{1960} / 1 / 1};
    const sys_days late = sys_days{year{1990} / 1 / 1};
    // late A, late B, early C: C is swapped with A, giving C, B, A.
    EXPECT_EQ(OrderByBirth(std::vector{late, late, early}), (std::vector<std::size_t>{2, 1, 0}));
    EXPECT_EQ(OrderByBirth(std::vector<sys_days>{}), std::vector<std::size_t>{});
    EXPECT_EQ(OrderByBirth(std::vector{late}), std::vector<std::size_t>{0});
}

// Random lists full of equal dates, of every length up to 300, and dates
// across the whole calendar: the same order as the selection sort.
TEST(BirthOrderTest, SameOrderAsTheSelectionSort) {
    std::mt19937 random(29);
    for (int round = 0; round < 600; ++round) {
        const int count = round % 301;
        const int distinct = 1 + static_cast<int>(random() % 12);
        const bool wide = round % 5 == 0;
        std::vector<sys_days> dates;
        for (int i = 0; i < count; ++i) {
            const int day = wide ? static_cast<int>(random() % 3'600'000) - 719'000
                                 : static_cast<int>(random() % distinct);
            dates.push_back(sys_days{days{day}});
        }
        ASSERT_EQ(OrderByBirth(dates), SelectionSort(dates)) << "round " << round;
    }
}

} // namespace
} // namespace pelmora::model
