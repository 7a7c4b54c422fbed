#pragma once

#include "texts/InfoState.h"

#include <string>

namespace pelmora::cli {

// The facts of the command line's texts as JSON objects (UTF-8, indented, a
// line feed at the end). docs/json/ holds a schema for each form.

// The selected day of the first person: name, birth date, date, shape, age
// parts, lived days/hours/minutes/seconds, and each cycle and the Average
// with its value, shown percent and phase.
std::string DayJson(const texts::InfoState& state);

// The displayed month of the first person: each cycle's good and bad days,
// the Average's best and worst day, the phase balance, and every day's values
// in the state's shape.
std::string MonthJson(const texts::InfoState& state);

// The compatibility of the two persons and both persons' values on the
// selected day.
std::string CompatJson(const texts::InfoState& state);

} // namespace pelmora::cli
