#pragma once

#include "model/Average.h"
#include "model/Search.h"
#include "texts/ICalendarText.h"

#include <QString>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::texts {

// The person data a search judged its days with: an export states each found
// day's Average percent from it.
struct SearchSubject {
    std::chrono::sys_days birth{};
    model::CycleScores scores = model::DefaultScores;
    model::AverageSettings average;
};

// The header of a list of found days: "Best days" or "Worst days" before a
// search, with the count after it: "Best days (12)".
QString FoundDaysHeader(bool best);
QString FoundDaysHeader(bool best, std::size_t count);

// One found day of either list.
struct FoundDay {
    std::chrono::year_month_day date;
    bool best = false;
    int percent = 0; // the Enhanced Average as shown: nearest((v + 1) * 50)
};

// The days of both lists (each in calendar order) merged in calendar order,
// each with its Average percent.
std::vector<FoundDay> CollectFoundDays(const std::vector<std::chrono::year_month_day>& bestDays,
                                       const std::vector<std::chrono::year_month_day>& worstDays,
                                       const SearchSubject& subject);

// A CSV file (CR LF line ends): the header "Date,Kind,Average percent", then
// one row per day: the ISO date, "Best" or "Worst", the percent. Its names
// and values stay English in every language, for the programs that read it.
std::string FoundDaysCsv(const std::vector<FoundDay>& days);

// An iCalendar file (RFC 5545) with one all-day event per day: DTSTART with
// VALUE=DATE, the summary "Best day" or "Worst day", " for " and the person's
// name when one is given, and " (Average n%)", in the shown language (a person
// reads it in a calendar); marked as free time. personName
// is UTF-8; stamp is the moment of the export (DTSTAMP, UTC). UIDs depend only
// on the day, the kind and the name, so importing the file again updates the
// events instead of doubling them.
std::string FoundDaysICalendar(const std::vector<FoundDay>& days, std::string_view personName,
                               std::chrono::sys_seconds stamp);

} // namespace pelmora::texts
