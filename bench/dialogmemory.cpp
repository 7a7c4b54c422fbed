// What the dialogs over 100,000 persons leave in memory: the resident memory
// after each dialog was opened, shown and closed once, in order, against
// the memory before the first (counters in MiB). Timing here is of no
// interest; each dialog runs once.
#include "dialogs/CrisisExportDialog.h"
#include "dialogs/ImportPersonsDialog.h"
#include "dialogs/PersonsDialog.h"
#include "dialogs/RemindersDialog.h"
#include "storage/PersonStore.h"
#include "storage/ReminderSettings.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <functional>
#include <unistd.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

// A fixed day, so what the dialogs compute from it does not change with the day of the run.
constexpr sys_days Today = sys_days{year{1999} / September / 7};

// The second field of statm counts resident pages: 51,200 pages of 4,096 bytes give 200 MiB. If
// the file cannot be opened the result is 0, which a caller cannot tell from a measurement.
double ResidentMiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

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

// Shown without exec(), so nothing waits for a user. The events are processed before close()
// because the dialog would otherwise be gone before it was laid out and painted. Closing does not
// destroy it; that happens when the caller's scope ends.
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
    // Built before the baseline is read, so its bytes are not charged to the import dialog.
    const dialogs::ImportFile book{QStringLiteral("contacts.vcf"), bench::AddressBook(10000),
                                   false};
    // Each entry builds its dialog as a local, so the dialog is destroyed before the memory is
    // read. The captures are references to the locals above, which must outlive the calls.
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
    for (auto _ : state) {
        const double before = ResidentMiB();
        state.counters["before_MiB"] = before;
        for (const auto& [name, open] : opens) {
            open();
            // The differences add up over the list: if the first dialog leaves 30 MiB and the
            // second 5 more, the second counter shows 35.
            state.counters[std::string(name) + "_MiB"] = ResidentMiB() - before;
        }
    }
}
// A second iteration would take its baseline after the first had grown the process, and overwrite
// the counters.
BENCHMARK(BM_DialogMemory100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
