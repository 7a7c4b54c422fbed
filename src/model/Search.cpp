#include "model/Search.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/Errors.h"

#include <algorithm>

namespace pelmora::model {

using namespace std::chrono;

std::string_view DayTextList::operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(chars_).substr(begin, ends_[i] - begin);
}

bool DayTextList::Contains(std::string_view text) const {
    for (std::string_view entry : *this) {
        if (entry == text) {
            return true;
        }
    }
    return false;
}

void DayTextList::push_back(std::string_view text) {
    chars_.append(text);
    ends_.push_back(static_cast<std::uint32_t>(chars_.size()));
}

void DayTextList::clear() {
    chars_.clear();
    ends_.clear();
}

void DayTextList::reserve(std::size_t texts, std::size_t chars) {
    ends_.reserve(texts);
    chars_.reserve(chars);
}

std::vector<std::string> DayTextList::ToVector() const {
    return {begin(), end()};
}

namespace {

// Longest day text: "September 30, 9999".
constexpr std::size_t DayTextSize = 18;

// Writes the text of day d between a month's prefix ("January ") and its
// suffix (", 2000") into out; returns its length.
std::size_t WriteDayText(char* out, std::string_view prefix, unsigned d, std::string_view suffix) {
    char* p = std::copy(prefix.begin(), prefix.end(), out);
    *p++ = static_cast<char>('0' + d / 10);
    *p++ = static_cast<char>('0' + d % 10);
    p = std::copy(suffix.begin(), suffix.end(), p);
    return static_cast<std::size_t>(p - out);
}

std::string MonthPrefix(month m) {
    return std::string(MonthName(static_cast<int>(unsigned(m)))) + ' ';
}

std::string YearSuffix(year y) {
    return ", " + std::to_string(int(y));
}

} // namespace

std::string FormatSearchDay(year_month_day date) {
    char text[64];
    const std::string prefix = MonthPrefix(date.month());
    const std::string suffix = YearSuffix(date.year());
    return std::string(text, WriteDayText(text, prefix, unsigned(date.day()), suffix));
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
    char text[64];
    for (int x = 0; x < m.days; ++x) {
        for (ComponentKind cycle : Cycles) {
            const int i = CycleIndex(cycle);
            values[i] = weights.members[i] ? CycleValue(CyclePeriod(cycle), inputs.scores[i],
                                                        m.offsets[i], x, ShapeMode::Enhanced)
                                           : 0.0;
        }
        const double average = AverageValue(values, weights);
        if (average + 1 >= hooks.bestThreshold() * 0.02) {
            const std::size_t n = WriteDayText(text, m.prefix, unsigned(x + 1), m.suffix);
            result.bestDays.push_back({text, n});
        } else if (average + 1 <= hooks.worstThreshold() * 0.02) {
            const std::size_t n = WriteDayText(text, m.prefix, unsigned(x + 1), m.suffix);
            result.worstDays.push_back({text, n});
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
    const auto most = static_cast<std::size_t>(result.totalDays);
    result.bestDays.reserve(most, most * DayTextSize);
    result.worstDays.reserve(most, most * DayTextSize);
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
