#pragma once

#include "model/Search.h"
#include "texts/InfoState.h"

#include <string>

namespace pelmora::cli {

// The command line's texts: the lines the window shows for the same state,
// each ending in a line feed, UTF-8.

// The Day information: its caption, then the lines of its text.
std::string DayText(const texts::InfoState& state);

// The Additional info of the month in the form the window shows for the
// shape: its caption, then the month balance (Standard) or, for each tab from
// Physical to Average, the tab's name and its two lists under their headers
// (Enhanced).
std::string MonthText(const texts::InfoState& state);

// Compatibility mode: the Day information of both persons for the selected
// day, an empty line, and the compatibility table under its caption.
std::string CompatText(const texts::InfoState& state);

// The two lists of the best and worst days search, each under its header
// with the count, one day a line as the search window lists it.
std::string SearchText(const model::SearchResult& result);

} // namespace pelmora::cli
