// Cost of the cycle values and of the best and worst days search against the
// bare sine they are built on.
#include "model/Calendar.h"
#include "model/Cycles.h"
#include "model/Search.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace pelmora::model;
using namespace std::chrono;

constexpr double TwoPi = 6.283185307179586477;

struct Sample {
    int period;
    int score;
    double offset;
    double x;
};

// Screen-chart-like inputs: the four periods, whole-day offsets of persons
// born before or after the month, positions sampled across 0..31.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = [] {
        std::mt19937 rng(42);
        std::vector<Sample> s(4096);
        for (std::size_t i = 0; i < s.size(); ++i) {
            const int period = 23 + 5 * static_cast<int>(i % 4);
            std::uniform_int_distribution<int> offset(-period + 1, period - 1);
            std::uniform_int_distribution<int> score(0, 100);
            std::uniform_real_distribution<double> x(0.0, 31.0);
            s[i] = {period, score(rng), static_cast<double>(offset(rng)), x(rng)};
        }
        return s;
    }();
    return samples;
}

void BM_SinFloor(benchmark::State& state) {
    const auto& samples = Samples();
    for (auto _ : state) {
        for (const Sample& s : samples) {
            benchmark::DoNotOptimize(std::sin((s.x + s.offset) * TwoPi / s.period));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}
BENCHMARK(BM_SinFloor);

void CycleValues(benchmark::State& state, ShapeMode mode) {
    const auto& samples = Samples();
    for (auto _ : state) {
        for (const Sample& s : samples) {
            benchmark::DoNotOptimize(CycleValue(s.period, s.score, s.offset, s.x, mode));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void BM_CycleValueStandard(benchmark::State& state) {
    CycleValues(state, ShapeMode::Standard);
}
BENCHMARK(BM_CycleValueStandard);

void BM_CycleValueEnhanced(benchmark::State& state) {
    CycleValues(state, ShapeMode::Enhanced);
}
BENCHMARK(BM_CycleValueEnhanced);

const sys_days Birth{1970y / 5 / 17};
constexpr int StartYear = 2000;
constexpr int Years = 999;

// The search forms each cycle's values once per whole-day phase, so its time
// goes to the daily Average, the threshold reads and the day texts.
void Search999Years(benchmark::State& state, int best, int worst) {
    SearchInputs in;
    in.startMonth = 1;
    in.startYear = StartYear;
    in.yearsForward = Years;
    in.scores = {80, 40, 50, 100};
    in.average = {{true, true, true, true}, true};
    SearchHooks hooks;
    hooks.readBirthDate = [] { return Birth; };
    hooks.bestThreshold = [best] { return best; };
    hooks.worstThreshold = [worst] { return worst; };
    hooks.afterMonth = [](std::int64_t, std::int64_t) { return false; };
    std::int64_t days = 0;
    std::size_t listed = 0;
    for (auto _ : state) {
        SearchResult r = SearchBestWorstDays(in, hooks);
        days = r.daysSearched;
        listed = r.bestDays.size() + r.worstDays.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["days"] = static_cast<double>(days);
    state.counters["listed"] = static_cast<double>(listed);
    state.SetItemsProcessed(state.iterations() * days);
}

// Almost every day listed.
void BM_Search999Years(benchmark::State& state) {
    Search999Years(state, 51, 49);
}
BENCHMARK(BM_Search999Years)->Unit(benchmark::kMillisecond);

// Out-of-range thresholds list nothing: the same search without the texts.
void BM_Search999YearsUnlisted(benchmark::State& state) {
    Search999Years(state, 101, -1);
}
BENCHMARK(BM_Search999YearsUnlisted)->Unit(benchmark::kMillisecond);

// The same days with the four cycles from std::sin on each day, and nothing
// else: what a search that called the sine per day would spend at least. The
// search does not (it runs several times faster), so this is no floor of it;
// it shows what its way of stepping the cycles saves.
void BM_SearchDaysBySine(benchmark::State& state) {
    std::int64_t days = 0;
    for (auto _ : state) {
        days = 0;
        for (int k = 0; k < 12 * Years; ++k) {
            const year_month month = year_month{year{StartYear}, January} + months{k};
            const int length = DaysInMonth(int(month.year()), int(unsigned(month.month())));
            const auto n = static_cast<double>((sys_days{month / 1} - Birth).count());
            for (int x = 0; x < length; ++x) {
                for (int period : {23, 28, 33, 38}) {
                    benchmark::DoNotOptimize(std::sin((n + x) * TwoPi / period));
                }
            }
            days += length;
        }
    }
    state.counters["days"] = static_cast<double>(days);
    state.SetItemsProcessed(state.iterations() * days);
}
BENCHMARK(BM_SearchDaysBySine)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_BENCHMARK_MAIN()
