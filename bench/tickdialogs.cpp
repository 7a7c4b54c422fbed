// The dialogs that tick persons out of every stored one, over large person
// files: "Reminders" and "Export crisis days" from their creation until they
// are shown and painted, as the window opens them. With first=1 the store
// has just read its list, so the open waits for the names put in name order
// on another thread; with first=2 the list was read 200 ms before (a change
// in another dialog, then the menu), so the order is ready; later opens
// (first=0) use the order the store keeps.
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/RemindersDialog.h"
#include "storage/PersonStore.h"
#include "storage/ReminderSettings.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <thread>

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
    // As the window's store: the list and its order read ahead, and made
    // ahead after every read of the list.
    persons.store->ReadAhead();
    benchmark::DoNotOptimize(persons.store->ListPersonsByName());
    const int first = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (first != 0) {
            state.PauseTiming();
            persons.store->ReloadPersons();
            if (first == 2) {
                // The order is made on another thread meanwhile.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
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
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1, 2}})
    ->ArgNames({"persons", "first"})
    ->Iterations(10)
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
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1, 2}})
    ->ArgNames({"persons", "first"})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
