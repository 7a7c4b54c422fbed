#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace pelmora::storage {

// The text form of a date in both files and wherever a plain date is shown:
// "dd.mm.yyyy", e.g. 7 March 1965 is "07.03.1965" and the year 65 is "0065".
QString DateToText(std::chrono::sys_days date);

// Reads a date leniently: day, month and year as decimal numbers separated by
// "."; blanks before a number and before a "." are skipped, one "." after the
// last number is allowed, and so are blanks at the end. A year written with one
// or two digits lies in today's century (7.3.65 is 2065 in the 21st century,
// while 07.03.0065 stays the year 65); without a year, today's year is used.
// Anything else, or a date outside the calendar or outside the years 1 to
// 9999, throws model::PelmoraError "'<text>' is not a valid date".
std::chrono::sys_days TextToDate(const QString& text, std::chrono::sys_days today);
// TextToDate for callers that go on without a date: nullopt where TextToDate
// throws.
std::optional<std::chrono::sys_days> ParseDate(const QString& text, std::chrono::sys_days today);

// The error message for a text that is not a date.
QString InvalidDateMessage(const QString& text);

} // namespace pelmora::storage
