#pragma once

#include <chrono>

namespace pelmora::contacts::fixtures {

// The day the address-book tests take as today.
inline constexpr std::chrono::sys_days Today =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 16};

inline std::chrono::sys_days Ymd(int y, unsigned m, unsigned d) {
    return std::chrono::sys_days{std::chrono::year{y} / std::chrono::month{m} /
                                 std::chrono::day{d}};
}

} // namespace pelmora::contacts::fixtures
