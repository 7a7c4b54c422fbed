#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

namespace pelmora::model {

// The order in which the persons list puts persons by date of birth, earliest
// first: for each position in turn the earliest date from there on is
// swapped into it, the first of equal dates winning. The swaps move persons
// with equal dates past each other, so the order of persons born on the same
// day follows from those swaps, not from the list as it was.
//
// Returns the indices of dates in that order. A tree of minima finds each
// earliest date, so a list of n persons takes time n log n.
std::vector<std::size_t> OrderByBirth(std::span<const std::chrono::sys_days> dates);

} // namespace pelmora::model
