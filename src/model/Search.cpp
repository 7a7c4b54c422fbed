/*
 * Walks a span of whole months and sorts the days by their Average value into best, worst or
 * neither. SearchBestWorstDays checks the inputs, then hands SearchOneMonth one month at a time
 * with phases worked out afresh for its first day. Between months the afterMonth hook reports
 * progress and can end the walk.
 */
#include "model/Search.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/DayWaves.h"
#include "model/Errors.h"

#include <algorithm>

namespace pelmora::model {

using namespace std::chrono;

std::string FormatSearchDay(year_month_day date) {
    std::string text{MonthName(int(unsigned(date.month())))};
    text += ' ';
    text += TwoDigits(int(unsigned(date.day())));
    text += ", ";
    text += std::to_string(int(date.year()));
    return text;
}

namespace {

struct SearchMonth {
    year_month month{};
    int days = 0;
    CyclePhases phases{}; // of day 1
};

// Tests the days of one month and appends the best and worst ones.
void SearchOneMonth(const SearchMonth& m, const DayWaves& waves, const AverageWeights& weights,
                    const SearchHooks& hooks, SearchResult& result) {
    CyclePhases phases = m.phases;
    for (int x = 0; x < m.days; ++x) {
        const double average = waves.Average(phases, weights);
        NextDay(phases);
        // Adding 1 puts an average of -1 .. 1 on a scale of 0 .. 2, and so does a percentage times
        // 0.02: 75 percent gives 1.5, met by an average of 0.5. Best is tested first, so a day
        // lands in one list at most.
        if (average + 1 >= hooks.bestThreshold() * 0.02) {
            result.bestDays.push_back(m.month / day{unsigned(x + 1)});
        } else if (average + 1 <= hooks.worstThreshold() * 0.02) {
            result.worstDays.push_back(m.month / day{unsigned(x + 1)});
        }
    }
}

} // namespace

bool SearchSpanFits(int startYear, int startMonth, int yearsForward) {
    // The span ends before the first day of the month 12 x N months on.
    const year_month end = year{startYear} / month{unsigned(startMonth)} +
                           std::chrono::months{12 * std::max(0, yearsForward)};
    // One year from March 9998 ends at March 9999 and fits; one year from January 9999 ends at
    // January 10000 and does not.
    return int(end.year()) <= LastYear;
}

SearchResult SearchBestWorstDays(const SearchInputs& inputs, const SearchHooks& hooks) {
    SearchResult result;
    const AverageWeights weights = MakeAverageWeights(inputs.scores, inputs.average);
    // Read before the checks below, so an unreadable birth date is reported ahead of a bad start
    // or span.
    const sys_days birth = hooks.readBirthDate();

    if (inputs.startMonth < 1 || inputs.startMonth > 12 || !IsCalendarYear(inputs.startYear)) {
        throw PelmoraError(SearchContext, SearchStartError);
    }
    if (!SearchSpanFits(inputs.startYear, inputs.startMonth, inputs.yearsForward)) {
        throw PelmoraError(SearchContext, SearchSpanError);
    }
    const year_month start{year{inputs.startYear}, month{unsigned(inputs.startMonth)}};
    const int months = 12 * std::max(0, inputs.yearsForward);
    const year_month end = start + std::chrono::months{months};
    // Counted from first day to first day, so leap days are included: 12 months from January 2000
    // give 366.
    result.totalDays = (sys_days{end / 1} - sys_days{start / 1}).count();

    // Each list holds at most one date per day; reserving that much spares
    // the copies of a growing list over a long span.
    const auto most = static_cast<std::size_t>(result.totalDays);
    result.bestDays.reserve(most);
    result.worstDays.reserve(most);
    const DayWaves waves(inputs.scores);
    for (int k = 0; k < months; ++k) {
        const year_month month = start + std::chrono::months{k};
        SearchMonth m;
        m.month = month;
        m.days = DaysInMonth(month);
        const sys_days first{month / 1};
        m.phases = FirstPhases(first, birth);
        SearchOneMonth(m, waves, weights, hooks, result);
        result.daysSearched += m.days;
        // A stop keeps the days found so far; daysSearched then stays below totalDays unless the
        // last month was just done.
        if (hooks.afterMonth && hooks.afterMonth(result.daysSearched, result.totalDays)) {
            break;
        }
    }
    return result;
}

} // namespace pelmora::model
