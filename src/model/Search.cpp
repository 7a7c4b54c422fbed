#include "model/Search.h"

#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/DayWaves.h"
#include "model/Errors.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace pelmora::model {

using namespace std::chrono;

std::string_view DayTextList::operator[](std::size_t i) const {
    // The last run starting at or before text i.
    const auto next =
        std::upper_bound(runs_.begin(), runs_.end(), i,
                         [](std::size_t text, const Run& run) { return text < run.firstText; });
    const Run& run = *std::prev(next);
    const std::size_t begin = run.firstChar + (i - run.firstText) * run.length;
    return std::string_view(chars_).substr(begin, run.length);
}

bool DayTextList::Contains(std::string_view text) const {
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const Run& run = runs_[r];
        if (run.length != text.size()) {
            continue;
        }
        const std::size_t end = r + 1 < runs_.size() ? runs_[r + 1].firstText : size_;
        for (std::size_t i = run.firstText; i < end; ++i) {
            const std::size_t begin = run.firstChar + (i - run.firstText) * run.length;
            if (std::string_view(chars_).substr(begin, run.length) == text) {
                return true;
            }
        }
    }
    return false;
}

void DayTextList::push_back(std::string_view text) {
    if (runs_.empty() || runs_.back().length != text.size()) {
        runs_.push_back({static_cast<std::uint32_t>(size_),
                         static_cast<std::uint32_t>(chars_.size()),
                         static_cast<std::uint32_t>(text.size())});
    }
    chars_.append(text);
    ++size_;
}

void DayTextList::clear() {
    chars_.clear();
    runs_.clear();
    size_ = 0;
}

void DayTextList::reserve(std::size_t chars) {
    chars_.reserve(chars);
}

std::vector<std::string> DayTextList::ToVector() const {
    return {begin(), end()};
}

namespace {

// Longest day text: "September 30, 9999".
constexpr std::size_t DayTextSize = 18;

// The text of one month's days, "January 00, 2000", with the two day digits
// at `dayAt` rewritten for each day listed.
struct MonthText {
    std::array<char, 32> chars{};
    std::size_t dayAt = 0;
    std::size_t size = 0;

    MonthText(month m, year y) {
        const std::string_view name = MonthName(static_cast<int>(unsigned(m)));
        char* p = std::copy(name.begin(), name.end(), chars.data());
        *p++ = ' ';
        dayAt = static_cast<std::size_t>(p - chars.data());
        *p++ = '0';
        *p++ = '0';
        *p++ = ',';
        *p++ = ' ';
        p = std::to_chars(p, chars.data() + chars.size(), int(y)).ptr;
        size = static_cast<std::size_t>(p - chars.data());
    }

    std::string_view Day(unsigned d) {
        chars[dayAt] = static_cast<char>('0' + d / 10);
        chars[dayAt + 1] = static_cast<char>('0' + d % 10);
        return {chars.data(), size};
    }
};

} // namespace

std::string FormatSearchDay(year_month_day date) {
    MonthText text(date.month(), date.year());
    return std::string(text.Day(unsigned(date.day())));
}

std::optional<year_month_day> ParseSearchDay(std::string_view text) {
    for (int m = 1; m <= 12; ++m) {
        const std::string_view name = MonthName(m);
        const auto at = text.find(name);
        if (at == std::string_view::npos) {
            continue;
        }
        // "<name> dd, y..."
        const std::string_view rest = text.substr(at + name.size());
        if (rest.size() < 6 || rest[0] != ' ' || rest[3] != ',' || rest[4] != ' ') {
            return std::nullopt;
        }
        int dayNumber = 0;
        int yearNumber = 0;
        const std::string_view dayText = rest.substr(1, 2);
        const std::string_view yearText = rest.substr(5);
        const auto dayEnd = std::from_chars(dayText.data(), dayText.data() + 2, dayNumber);
        const auto yearEnd =
            std::from_chars(yearText.data(), yearText.data() + yearText.size(), yearNumber);
        if (dayEnd.ec != std::errc{} || dayEnd.ptr != dayText.data() + 2 ||
            yearEnd.ec != std::errc{} || yearEnd.ptr != yearText.data() + yearText.size() ||
            !IsCalendarYear(yearNumber)) {
            return std::nullopt;
        }
        const year_month_day date{year{yearNumber}, month{unsigned(m)}, day{unsigned(dayNumber)}};
        if (!date.ok()) {
            return std::nullopt;
        }
        return date;
    }
    return std::nullopt;
}

namespace {

struct SearchMonth {
    int days = 0;
    CyclePhases phases{}; // of day 1
};

// Tests the days of one month and appends the best and worst ones.
void SearchOneMonth(const SearchMonth& m, MonthText& text, const DayWaves& waves,
                    const AverageWeights& weights, const SearchHooks& hooks, SearchResult& result) {
    CyclePhases phases = m.phases;
    for (int x = 0; x < m.days; ++x) {
        const double average = waves.Average(phases, weights);
        NextDay(phases);
        if (average + 1 >= hooks.bestThreshold() * 0.02) {
            result.bestDays.push_back(text.Day(unsigned(x + 1)));
        } else if (average + 1 <= hooks.worstThreshold() * 0.02) {
            result.worstDays.push_back(text.Day(unsigned(x + 1)));
        }
    }
}

} // namespace

SearchResult SearchBestWorstDays(const SearchInputs& inputs, const SearchHooks& hooks) {
    SearchResult result;
    const AverageWeights weights = MakeAverageWeights(inputs.scores, inputs.average);
    const sys_days birth = hooks.readBirthDate();

    if (inputs.startMonth < 1 || inputs.startMonth > 12 || !IsCalendarYear(inputs.startYear)) {
        throw PelmoraError("The search start is not a valid month.");
    }
    const year_month start{year{inputs.startYear}, month{unsigned(inputs.startMonth)}};
    const int months = 12 * std::max(0, inputs.yearsForward);
    const year_month end = start + std::chrono::months{months};
    if (int(end.year()) > LastYear) {
        throw PelmoraError(SearchSpanError);
    }
    result.totalDays = (sys_days{end / 1} - sys_days{start / 1}).count();

    // Each list holds at most one text per day; reserving that much address
    // space spares the copies of a growing list (untouched pages cost nothing).
    const auto most = static_cast<std::size_t>(result.totalDays);
    result.bestDays.reserve(most * DayTextSize);
    result.worstDays.reserve(most * DayTextSize);
    const DayWaves waves(inputs.scores);
    for (int k = 0; k < months; ++k) {
        const year_month month = start + std::chrono::months{k};
        SearchMonth m;
        m.days = DaysInMonth(month);
        const sys_days first{month / 1};
        m.phases = FirstPhases(first, birth);
        MonthText text(month.month(), month.year());
        SearchOneMonth(m, text, waves, weights, hooks, result);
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
