#pragma once

#include "texts/InfoState.h"

#include <QStringList>
#include <optional>

namespace pelmora::texts {

// The Day information text: the lines of DayMemo and its word wrap.
struct DayInfoText {
    // Replace the memo's text by these lines (empty: clear the memo).
    QStringList lines;
    // Personal mode: on; Compatibility mode with two persons: off (the lines
    // are tab-aligned columns). std::nullopt: leave the memo's setting alone.
    std::optional<bool> wordWrap;
};

// Builds the Day information for the selected day of state.periodStart's
// month: age (or time until birth) and each cycle's phase (Standard) or
// percentage (Enhanced); both persons side by side in Compatibility mode.
// The last line is read back by the printed report by its tabs: Personal
// "  Average \t<value>", Compatibility "  Average \t<value1>\t\t<value2>".
DayInfoText BuildDayInfo(const InfoState& state);

} // namespace pelmora::texts
