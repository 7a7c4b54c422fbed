#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace pelmora::texts {

// The pieces Pelmora's exported files share: numbers and dates as digits, and
// the iCalendar (RFC 5545) content lines with their escaping and folding.

// Appends n (not negative) with at least `width` digits (leading zeros).
void AppendNumber(std::string& out, int n, int width);

// Appends "yyyy-mm-dd" (dashes) or "yyyymmdd", four-digit year.
void AppendDate(std::string& out, std::chrono::year_month_day date, bool dashes);

// "yyyy-mm-dd", four-digit year.
std::string IsoDate(std::chrono::year_month_day date);

// TEXT value escaping: backslash, semicolon and comma get a backslash, a line
// break becomes "\n", a carriage return is dropped.
std::string EscapeText(std::string_view text);

// Appends one content line and its CR LF, folded after at most 75 octets with
// CR LF and a blank; a fold never splits a UTF-8 sequence.
void AppendContentLine(std::string& out, std::string_view line);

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
