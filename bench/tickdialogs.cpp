// The dialogs that tick persons out of every stored one, over large person
// files: "Reminders" and "Export crisis days" from their creation until they
// are shown and painted, as the window opens them. With first=1 the store
// has just read its list, so the open includes putting the names in name
// order (kept by the store for the later opens, first=0).
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/RemindersDialog.h"
#include "storage/PersonStore.h"
#include "storage/ReminderSettings.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

constexpr sys_days Today = sys_days{year{1999} / September / 7};

template <typename Open> void OpenDialog(benchmark::State& state, Open open) {
    const int count = static_cast<int>(state.range(0));
    bench::PersonFolder persons(count);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    const QStringList watched{QStringLiteral("Person 7")};
    const bool first = state.range(1) != 0;
    for (auto _ : state) {
        if (first) {
            state.PauseTiming();
            persons.store->ReloadPersons();
            state.ResumeTiming();
        }
        if (!open(persons.store->ListPersonsByName(), watched)) {
            state.SkipWithError("the dialog did not show the persons");
            break;
        }
    }
    state.counters["persons"] = count;
}

void BM_RemindersOpen(benchmark::State& state) {
    OpenDialog(state, [](const QStringList& persons, const QStringList& watched) {
        storage::ReminderSettings settings;
        dialogs::RemindersDialog form(nullptr, persons, watched, settings);
        form.show();
        QApplication::processEvents();
        return form.isVisible();
    });
}
BENCHMARK(BM_RemindersOpen)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"persons", "first"})
    ->Unit(benchmark::kMillisecond);

void BM_CrisisExportOpen(benchmark::State& state) {
    OpenDialog(state, [](const QStringList& persons, const QStringList& watched) {
        dialogs::CrisisExportDialog form(nullptr, persons, watched, Today);
        form.show();
        QApplication::processEvents();
        return form.isVisible() && form.Choice().persons == watched;
    });
}
BENCHMARK(BM_CrisisExportOpen)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"persons", "first"})
    ->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
