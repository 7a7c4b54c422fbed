#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace pelmora::storage {

// The digits and lines that Pelmora's files share: numbers and dates as
// digits (the data files, the exports, the command line's JSON) and the
// content lines of vCard and iCalendar, folded at 75 octets.

// Appends n (not negative) with at least `width` digits (leading zeros).
void AppendNumber(std::string& out, int n, int width);

// Appends "yyyy-mm-dd" (dashes) or "yyyymmdd", four-digit year.
void AppendDate(std::string& out, std::chrono::year_month_day date, bool dashes);

// "yyyy-mm-dd", four-digit year.
std::string IsoDate(std::chrono::year_month_day date);

// Appends one content line and its CR LF, folded after at most 75 octets with
// CR LF and a blank (RFC 5545 and RFC 6350 alike); a fold never splits a
// UTF-8 sequence.
void AppendContentLine(std::string& out, std::string_view line);

} // namespace pelmora::storage
