// Plotting a month into the chart at a wide window's resolution.
#include "chart/MonthChart.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

using pelmora::chart::ChartCurve;
using pelmora::chart::MonthChart;

// Seven curves are reset and five of them get one point per pixel column of
// a plot drawn into PlotBitmap: 1,922 pixels (62 per day) wide, a full-HD
// screen, or 3,844 (124 per day), a 4K screen or full HD at 200 %.
void PlotMonth(benchmark::State& state, int controlWidth, int plotWidth) {
    MonthChart grid;
    grid.SetMinY(-1);
    grid.SetSizeY(2);
    grid.SetSizeX(31);
    grid.SetPartsX(31);
    grid.SetPartsY(2);
    grid.SetBounds(0, 0, controlWidth, 600);
    const int columns = grid.PlotPixels().width();
    if (columns != plotWidth) {
        state.SkipWithError("the plot is not as wide as planned");
        return;
    }
    std::array<ChartCurve, 7> curves;
    constexpr std::array<int, 5> periods = {23, 28, 33, 38, 29};
    for (ChartCurve& curve : curves) {
        curve.SetGrid(&grid);
    }
    const double step = 31.0 / columns;
    for (auto _ : state) {
        for (ChartCurve& curve : curves) {
            curve.ResetCurve();
        }
        for (std::size_t k = 0; k < periods.size(); ++k) {
            const double omega = 2 * std::numbers::pi / periods[k];
            for (int i = 0; i < columns; ++i) {
                const double x = i * step;
                curves[k].AddPoint(x, std::sin(omega * (x + 3.0 * k)));
            }
        }
        benchmark::DoNotOptimize(grid.PlotBitmap().constBits());
    }
    state.counters["points"] =
        benchmark::Counter(static_cast<double>(periods.size()) * columns * state.iterations(),
                           benchmark::Counter::kIsRate);
}
void BM_PlotMonth1920(benchmark::State& state) {
    PlotMonth(state, 1938, 1922);
}
BENCHMARK(BM_PlotMonth1920)->Unit(benchmark::kMillisecond);

void BM_PlotMonth3840(benchmark::State& state) {
    PlotMonth(state, 3860, 3844);
}
BENCHMARK(BM_PlotMonth3840)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
