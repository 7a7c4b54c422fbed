// The print font picker: every installed outline font listed, sorted, and
// each entry drawn in its own face.
#include "controls/FontPicker.h"

#include "QtBenchMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using pelmora::controls::FontPicker;
using pelmora::controls::OwnerDrawState;

// Draws the entries first .. first + count - 1 of the dropped-down list.
void DrawEntries(const FontPicker& box, QImage& canvas, int first, int count) {
    const QRect entry(0, 0, canvas.width(), box.ItemHeight());
    QPainter painter(&canvas);
    const OwnerDrawState state{false, false, true, true};
    for (int i = first; i < std::min(box.count(), first + count); ++i) {
        box.PaintItem(painter, i, entry, state);
    }
}

// What opening the display and print dialog's font box costs: the picker is
// created as the dialog creates it (every installed font listed, sorted,
// outline fonts only) and the entries the dropped-down list shows (16) are
// drawn, each in its own face.
void BM_FontPickerFill(benchmark::State& state) {
    QImage canvas(240, 40, QImage::Format_RGB32);
    int fonts = 0;
    for (auto _ : state) {
        FontPicker box;
        box.SetScalableOnly(true);
        box.SetUseItemFont(true);
        DrawEntries(box, canvas, 0, box.maxVisibleItems());
        fonts = box.count();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["fonts"] = fonts;
}
BENCHMARK(BM_FontPickerFill)->Unit(benchmark::kMillisecond);

// Scrolling through the whole list once: every entry drawn in its own face.
// The first pass also loads every font file; it is reported on its own.
void BM_FontPickerDrawEveryEntry(benchmark::State& state) {
    QImage canvas(240, 40, QImage::Format_RGB32);
    FontPicker box;
    box.SetScalableOnly(true);
    box.SetUseItemFont(true);
    QElapsedTimer first;
    first.start();
    DrawEntries(box, canvas, 0, box.count());
    const double firstMs = static_cast<double>(first.nsecsElapsed()) / 1e6;
    for (auto _ : state) {
        DrawEntries(box, canvas, 0, box.count());
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["fonts"] = box.count();
    state.counters["first_pass_ms"] = firstMs;
}
BENCHMARK(BM_FontPickerDrawEveryEntry)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
