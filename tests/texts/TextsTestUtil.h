#pragma once

#include <QString>
#include <chrono>
#include <ostream>

// Readable failure output for the texts (found by argument lookup, so it
// sits beside QString in the global namespace).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace pelmora::texts::testing {

inline std::chrono::sys_days Date(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    return sys_days{year{y} / month{m} / day{d}};
}

} // namespace pelmora::texts::testing
