#include "model/Search.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/Errors.h"

#include <algorithm>

namespace pelmora::model {

using namespace std::chrono;

namespace {

// The text of day d between a month's prefix ("January ") and its suffix
// (", 2000"), built in one allocation: the search writes one text for almost
// every day of up to 999 years.
std::string DayText(std::string_view prefix, unsigned d, std::string_view suffix) {
    std::string text(prefix.size() + 2 + suffix.size(), '0');
    char* out = std::copy(prefix.begin(), prefix.end(), text.data());
    *out++ = static_cast<char>('0' + d / 10);
    *out++ = static_cast<char>('0' + d % 10);
    std::copy(suffix.begin(), suffix.end(), out);
    return text;
}

std::string MonthPrefix(month m) {
    return std::string(MonthName(static_cast<int>(unsigned(m)))) + ' ';
}

std::string YearSuffix(year y) {
    return ", " + std::to_string(int(y));
}

} // namespace

std::string FormatSearchDay(year_month_day date) {
    return DayText(MonthPrefix(date.month()), unsigned(date.day()), YearSuffix(date.year()));
}

namespace {

struct SearchMonth {
    int days = 0;
    std::array<double, CycleCount> offsets{};
    std::string prefix; // "January "
    std::string suffix; // ", 2000"
};

// Tests the days of one month and appends the best and worst ones.
void SearchOneMonth(const SearchMonth& m, const SearchInputs& inputs, const AverageWeights& weights,
                    const SearchHooks& hooks, SearchResult& result) {
    CycleValues values{};
    for (int x = 0; x < m.days; ++x) {
        for (ComponentKind cycle : Cycles) {
            const int i = CycleIndex(cycle);
            values[i] = weights.members[i] ? CycleValue(CyclePeriod(cycle), inputs.scores[i],
                                                        m.offsets[i], x, ShapeMode::Enhanced)
                                           : 0.0;
        }
        const double average = AverageValue(values, weights);
        if (average + 1 >= hooks.bestThreshold() * 0.02) {
            result.bestDays.push_back(DayText(m.prefix, unsigned(x + 1), m.suffix));
        } else if (average + 1 <= hooks.worstThreshold() * 0.02) {
            result.worstDays.push_back(DayText(m.prefix, unsigned(x + 1), m.suffix));
        }
    }
}

} // namespace

SearchResult SearchBestWorstDays(const SearchInputs& inputs, const SearchHooks& hooks) {
    SearchResult result;
    const AverageWeights weights = MakeAverageWeights(inputs.scores, inputs.average);
    const sys_days birth = hooks.readBirthDate();

    if (inputs.startMonth < 1 || inputs.startMonth > 12 || inputs.startYear < 1 ||
        inputs.startYear > 9999) {
        throw PelmoraError("The search start is not a valid month.");
    }
    const year_month start{year{inputs.startYear}, month{unsigned(inputs.startMonth)}};
    const int months = 12 * std::max(0, inputs.yearsForward);
    const year_month end = start + std::chrono::months{months};
    if (int(end.year()) > 9999) {
        throw PelmoraError(SearchSpanError);
    }
    result.totalDays = (sys_days{end / 1} - sys_days{start / 1}).count();

    // Each list holds at most one text per day; reserving that much address
    // space spares the copies of a growing list (untouched pages cost nothing).
    result.bestDays.reserve(static_cast<std::size_t>(result.totalDays));
    result.worstDays.reserve(static_cast<std::size_t>(result.totalDays));
    for (int k = 0; k < months; ++k) {
        const year_month month = start + std::chrono::months{k};
        SearchMonth m;
        m.days = DaysInMonth(int(month.year()), int(unsigned(month.month())));
        m.prefix = MonthPrefix(month.month());
        m.suffix = YearSuffix(month.year());
        const sys_days first{month / 1};
        for (ComponentKind cycle : Cycles) {
            m.offsets[CycleIndex(cycle)] = DayOffset(first, birth, CyclePeriod(cycle));
        }
        SearchOneMonth(m, inputs, weights, hooks, result);
        result.daysSearched += m.days;
        if (hooks.afterMonth && hooks.afterMonth(result.daysSearched, result.totalDays) &&
            k + 1 < months) {
            result.stopped = true;
            break;
        }
    }
    return result;
}

} // namespace pelmora::model
