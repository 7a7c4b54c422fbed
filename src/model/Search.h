#pragma once

#include "model/Average.h"
#include "model/Translatable.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pelmora::model {

// What the best and worst days search looks at.
struct SearchInputs {
    int startMonth = 1;                 // 1 .. 12
    int startYear = 2000;               // 1 .. 9999
    int yearsForward = 1;               // N, 1 .. 999: the span is 12 * N months
    CycleScores scores = DefaultScores; // the person's test results
    AverageSettings average;            // members and use of test results
};

// How the search talks to its caller while it runs.
struct SearchHooks {
    // The person's birth date, read once when the search starts; it may
    // throw PelmoraError (an unreadable date), and then nothing is searched.
    std::function<std::chrono::sys_days()> readBirthDate;
    // The thresholds in percent, read anew for every day tested:
    // best B (51 .. 99) and worst W (1 .. 49).
    std::function<int()> bestThreshold;
    std::function<int()> worstThreshold;
    // Called after every month with the days searched so far and the total
    // days of the span; lets pending events run and returns true when a stop
    // was requested. May be empty.
    std::function<bool(std::int64_t daysSearched, std::int64_t totalDays)> afterMonth;
};

struct SearchResult {
    // The found days in calendar order; FormatSearchDay makes their texts
    // where they are shown.
    std::vector<std::chrono::year_month_day> bestDays;
    std::vector<std::chrono::year_month_day> worstDays;
    std::int64_t daysSearched = 0;
    std::int64_t totalDays = 0;
};

// Goes through every day of the span and lists the days on which the Average
// line, always in the Enhanced shape, is at least B percent (best) or else at
// most W percent (worst). Throws PelmoraError, searching nothing, when the
// birth date cannot be read, the start is not a month of the calendar or the
// span would end after the year 9999 (the last two with SearchContext, see
// PelmoraError).
SearchResult SearchBestWorstDays(const SearchInputs& inputs, const SearchHooks& hooks);

// "January 05, 2000": the month name, the two-digit day, a comma and the year.
std::string FormatSearchDay(std::chrono::year_month_day date);

// Whether a search of yearsForward years from the start month (a valid one)
// ends within the year 9999: the day after its last day must be a date too.
bool SearchSpanFits(int startYear, int startMonth, int yearsForward);

// The context the search's messages are translated with.
inline constexpr const char* SearchContext = "Search";
// The message of a span that would end after 9999.
inline constexpr const char* SearchSpanError =
    PELMORA_TRANSLATABLE("Search", "The search would end after the year 9999.");
// The message of a start that is not a month of the calendar.
inline constexpr const char* SearchStartError =
    PELMORA_TRANSLATABLE("Search", "The search start is not a valid month.");

} // namespace pelmora::model
