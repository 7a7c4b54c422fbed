#include "model/BirthOrder.h"

#include <cstdint>
#include <limits>

namespace pelmora::model {

std::vector<std::size_t> OrderByBirth(std::span<const std::chrono::sys_days> dates) {
    const std::size_t count = dates.size();
    std::vector<std::size_t> order(count); // order[position] = index of the date there
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = i;
    }
    if (count < 2) {
        return order;
    }
    // A key per position: the date, then the position, so the smallest key is
    // the earliest date standing first. Positions already filled count as
    // never earliest.
    constexpr std::uint64_t Done = std::numeric_limits<std::uint64_t>::max();
    const auto key = [&](std::size_t position) {
        const auto day =
            static_cast<std::int64_t>(dates[order[position]].time_since_epoch().count());
        return (static_cast<std::uint64_t>(day + (std::int64_t{1} << 31)) << 32) | position;
    };
    std::size_t leaves = 1;
    while (leaves < count) {
        leaves *= 2;
    }
    // tree[1] is the root; the leaves start at tree[leaves]. Each node holds
    // the smallest key below it.
    std::vector<std::uint64_t> tree(2 * leaves, Done);
    for (std::size_t i = 0; i < count; ++i) {
        tree[leaves + i] = key(i);
    }
    for (std::size_t node = leaves - 1; node > 0; --node) {
        tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
    }
    const auto set = [&](std::size_t position, std::uint64_t value) {
        std::size_t node = leaves + position;
        tree[node] = value;
        for (node /= 2; node > 0; node /= 2) {
            tree[node] = std::min(tree[2 * node], tree[2 * node + 1]);
        }
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const auto earliest = static_cast<std::size_t>(tree[1] & 0xFFFFFFFFU);
        std::swap(order[i], order[earliest]);
        set(i, Done);
        if (earliest != i) {
            set(earliest, key(earliest)); // the person that stood at i moved here
        }
    }
    return order;
}

} // namespace pelmora::model
