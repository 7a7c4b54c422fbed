// The Persons dialog over large person files: opening it (both lists filled,
// sorted by name) and sorting its rows by date of birth.
#include "dialogs/PersonsDialog.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

constexpr sys_days Today = sys_days{year{1999} / September / 7};

// The main window seen by the dialog: nothing shown, nothing to follow.
class QuietHost : public dialogs::PersonsHost {
public:
    QString PersonCaption(int) const override { return QStringLiteral("(select the person)"); }
    void SetPersonCaption(int, const QString&) override {}
    bool IsCompatibilityMode() const override { return false; }
    void SetPersonalMode() override {}
    void ApplyPersonsMode() override {}
    void RefreshMainWindow() override {}
    void ExportPersons(const QStringList&) override {}
};

// Creating the dialog fills and sorts both lists; showing it lays them out
// and paints the first rows.
void BM_PersonsDialogOpen(benchmark::State& state, int count) {
    pelmora::bench::PersonFolder persons(count);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    QuietHost host;
    for (auto _ : state) {
        dialogs::PersonsDialog form(nullptr, *persons.store, host, Today);
        form.show();
        QApplication::processEvents();
        if (form.UsersBox() == nullptr) {
            state.SkipWithError("no list");
        }
        benchmark::ClobberMemory();
    }
    state.counters["persons"] = count;
}

void BM_PersonsDialogOpen1000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 1000);
}
BENCHMARK(BM_PersonsDialogOpen1000)->Unit(benchmark::kMillisecond);

void BM_PersonsDialogOpen2000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 2000);
}
BENCHMARK(BM_PersonsDialogOpen2000)->Unit(benchmark::kMillisecond);

void BM_PersonsDialogOpen10000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 10000);
}
BENCHMARK(BM_PersonsDialogOpen10000)->Unit(benchmark::kMillisecond);

void BM_PersonsDialogOpen20000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 20000);
}
BENCHMARK(BM_PersonsDialogOpen20000)->Unit(benchmark::kMillisecond);

void BM_PersonsDialogOpen100000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 100000);
}
BENCHMARK(BM_PersonsDialogOpen100000)->Unit(benchmark::kMillisecond);

// The popup's "Sort by date of birth" on an open dialog: every date read once
// from the person file, the selection sort, both lists filled anew.
void BM_SortByDate(benchmark::State& state, int count) {
    pelmora::bench::PersonFolder persons(count);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    QuietHost host;
    dialogs::PersonsDialog form(nullptr, *persons.store, host, Today);
    form.show();
    QApplication::processEvents();
    QAction* byDate = nullptr;
    QAction* byName = nullptr;
    for (QAction* action : form.UsersMenu()->actions()) {
        if (action->text() == "Sort by date of birth") {
            byDate = action;
        } else if (action->text() == "Sort by name") {
            byName = action;
        }
    }
    if (byDate == nullptr || byName == nullptr) {
        state.SkipWithError("no sort entries");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        byName->trigger(); // start from the name order each time
        state.ResumeTiming();
        byDate->trigger();
        benchmark::ClobberMemory();
    }
    if (form.SortedByName()) {
        state.SkipWithError("the date sort failed");
    }
    state.counters["persons"] = count;
}

void BM_SortByDate1000(benchmark::State& state) {
    BM_SortByDate(state, 1000);
}
BENCHMARK(BM_SortByDate1000)->Unit(benchmark::kMillisecond);

void BM_SortByDate2000(benchmark::State& state) {
    BM_SortByDate(state, 2000);
}
BENCHMARK(BM_SortByDate2000)->Unit(benchmark::kMillisecond);

void BM_SortByDate20000(benchmark::State& state) {
    BM_SortByDate(state, 20000);
}
BENCHMARK(BM_SortByDate20000)->Unit(benchmark::kMillisecond);

void BM_SortByDate100000(benchmark::State& state) {
    BM_SortByDate(state, 100000);
}
BENCHMARK(BM_SortByDate100000)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
