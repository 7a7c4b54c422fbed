#pragma once

#include "texts/CrisisCalendar.h"
#include "texts/InfoState.h"
#include "texts/SearchExport.h"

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

// What a best and worst days search looked at and found: the person, the
// first month, the span in years, the two thresholds, and the found days in
// calendar order, each with its kind and Average percent.
struct SearchFacts {
    texts::InfoPerson person;
    std::chrono::year_month from;
    int years = 0;
    int best = 0;  // best days: Average at least this percent
    int worst = 0; // worst days: Average at most this percent
};
std::string SearchJson(const SearchFacts& facts, const std::vector<texts::FoundDay>& days);

// The crisis days of the persons from `first` to `last` (both included):
// the span, the persons, and each crisis day with its person and cycle.
std::string CrisisJson(const std::vector<texts::CrisisPerson>& persons,
                       const std::vector<texts::PersonCrisisDay>& days, std::chrono::sys_days first,
                       std::chrono::sys_days last);

} // namespace pelmora::cli
