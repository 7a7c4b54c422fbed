#include "model/Search.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/Errors.h"

#include <algorithm>
#include <cstring>

namespace pelmora::model {

using namespace std::chrono;

std::string FormatSearchDay(year_month_day date) {
    // Built by hand: the search writes one text for almost every day of up to
    // 999 years.
    char text[40];
    const std::string_view name = MonthName(static_cast<int>(unsigned(date.month())));
    std::memcpy(text, name.data(), name.size());
    std::size_t n = name.size();
    const unsigned d = unsigned(date.day());
    text[n++] = ' ';
    text[n++] = static_cast<char>('0' + d / 10);
    text[n++] = static_cast<char>('0' + d % 10);
    text[n++] = ',';
    text[n++] = ' ';
    const std::string year = std::to_string(int(date.year()));
    std::memcpy(text + n, year.data(), year.size());
    n += year.size();
    return std::string(text, n);
}

namespace {

struct SearchMonth {
    year_month month;
    int days = 0;
    std::array<double, CycleCount> offsets{};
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
        const auto date = year_month_day{m.month.year(), m.month.month(), day(unsigned(x + 1))};
        if (average + 1 >= hooks.bestThreshold() * 0.02) {
            result.bestDays.push_back(FormatSearchDay(date));
        } else if (average + 1 <= hooks.worstThreshold() * 0.02) {
            result.worstDays.push_back(FormatSearchDay(date));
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

    for (int k = 0; k < months; ++k) {
        SearchMonth m;
        m.month = start + std::chrono::months{k};
        m.days = DaysInMonth(int(m.month.year()), int(unsigned(m.month.month())));
        const sys_days first{m.month / 1};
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
