#pragma once

#include "storage/ExportText.h"

#include <chrono>
#include <string>
#include <string_view>

namespace pelmora::texts {

// The iCalendar (RFC 5545) pieces of Pelmora's exported calendars. Numbers,
// dates and the folded content lines are storage's, shared with the vCard
// export; they are named here too for the calendar's builders.
using storage::AppendContentLine;
using storage::AppendDate;
using storage::AppendNumber;
using storage::IsoDate;

// TEXT value escaping: backslash, semicolon and comma get a backslash, a line
// break becomes "\n", a carriage return is dropped.
std::string EscapeText(std::string_view text);

// A short stable tag of a text (16 hexadecimal digits), for UIDs that must
// stay the same from one export to the next.
std::string StableTag(std::string_view text);

// "DTSTAMP:yyyymmddThhmmssZ" of the moment, in UTC.
std::string StampLine(std::chrono::sys_seconds stamp);

// The lines that open a calendar, with the product name in PRODID; the
// caller ends it with EndCalendar.
void BeginCalendar(std::string& out, std::string_view product);
void EndCalendar(std::string& out);

// One all-day event, transparent to free/busy searches. The summary and the
// categories are given escaped; no CATEGORIES line when they are empty.
void AppendAllDayEvent(std::string& out, std::string_view uid, std::string_view dtstamp,
                       std::chrono::year_month_day date, std::string_view summary,
                       std::string_view categories);

} // namespace pelmora::texts
