// The Persons dialog over large person files: opening it (both lists filled,
// sorted by name) and sorting its rows by date of birth; and the memory the
// dialogs over a large person file leave behind.
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/ImportPersonsDialog.h"
#include "dialogs/PersonsDialog.h"
#include "dialogs/RemindersDialog.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/ReminderSettings.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <unistd.h>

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

// What the dialogs over 100,000 persons leave in memory: the resident
// memory after each dialog was opened, shown and closed once, in order,
// against the memory before the first, and of it the heap still in use
// (counters in MiB). Each dialog runs
// once; its time is of no interest. It is registered first, so that it
// runs before the other benchmarks of this program have grown the heap.
double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// The heap in use (what is allocated and not freed), in MiB.
double HeapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

template <typename Dialog> void ShowOnce(Dialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    dialog.close();
    QApplication::processEvents();
}

void BM_DialogMemory100000(benchmark::State& state) {
    bench::PersonFolder persons(100000);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    QuietHost host;
    const dialogs::ImportFile book{QStringLiteral("contacts.vcf"), bench::AddressBook(10000),
                                   false};
    const std::vector<std::pair<const char*, std::function<void()>>> opens{
        {"persons",
         [&] {
             dialogs::PersonsDialog form(nullptr, *persons.store, host, Today);
             ShowOnce(form);
         }},
        {"reminders",
         [&] {
             storage::ReminderSettings settings;
             dialogs::RemindersDialog form(nullptr, persons.store->ListPersonsByName(), {},
                                           settings);
             ShowOnce(form);
         }},
        {"crisis",
         [&] {
             dialogs::CrisisExportDialog form(nullptr, persons.store->ListPersonsByName(), {},
                                              Today);
             ShowOnce(form);
         }},
        {"import",
         [&] {
             dialogs::ImportPersonsDialog form(nullptr, *persons.store, book, Today);
             ShowOnce(form);
         }},
    };
    // The window holds the list and its name order before any dialog (read
    // ahead after the first paint): they are no dialog's.
    benchmark::DoNotOptimize(persons.store->ListPersonsByName());
    for (auto _ : state) {
        const double before = ResidentMiB();
        const double heapBefore = HeapInUseMiB();
        state.counters["before_MiB"] = before;
        for (const auto& [name, open] : opens) {
            open();
            // The window's event loop turns after a dialog closed.
            QApplication::processEvents();
            state.counters[std::string(name) + "_MiB"] = ResidentMiB() - before;
            state.counters[std::string(name) + "_heap_MiB"] = HeapInUseMiB() - heapBefore;
        }
    }
}
BENCHMARK(BM_DialogMemory100000)->Iterations(1)->Unit(benchmark::kMillisecond);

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
