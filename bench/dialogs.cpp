// The Persons dialog over large person files: opening it (both lists filled,
// sorted by name) and sorting its rows by date of birth.
#include "dialogs/PersonsDialog.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include "QtBenchMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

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
};

// A person file of count persons in an order that is neither by name nor by
// date, with birthday and four test results each, and the two files over it.
struct Persons {
    explicit Persons(int count) {
        QByteArray content;
        for (int k = 0; k < count; ++k) {
            const int i = (k * 7919) % count; // scatter the names over the file
            content += "[Person " + QByteArray::number(i) + "]\r\n";
            content += "BIRTHDAY=" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "." +
                       QByteArray::number(1 + i % 12).rightJustified(2, '0') + "." +
                       QByteArray::number(1930 + i % 80) + "\r\n";
            content += "Physical=" + QByteArray::number(i % 100) +
                       "\r\nEmotional=60\r\n"
                       "Intellectual=40\r\nIntuitional=55\r\n";
        }
        QFile file(QDir(dir.path()).filePath("pelmora.dat"));
        ok = dir.isValid() && file.open(QIODevice::WriteOnly) &&
             file.write(content) == content.size();
        file.close();
        personFile = std::make_unique<storage::ProfileFile>(file.fileName());
        settingsFile = std::make_unique<storage::ProfileFile>(dir.filePath("pelmora.ini"));
        store = std::make_unique<storage::PersonStore>(*personFile, *settingsFile);
        ok = ok && store->ListPersons().size() == count;
    }

    QTemporaryDir dir;
    bool ok = false;
    std::unique_ptr<storage::ProfileFile> personFile;
    std::unique_ptr<storage::ProfileFile> settingsFile;
    std::unique_ptr<storage::PersonStore> store;
};

// Creating the dialog fills and sorts both lists; showing it lays them out
// and paints the first rows.
void BM_PersonsDialogOpen(benchmark::State& state, int count) {
    Persons persons(count);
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

void BM_PersonsDialogOpen10000(benchmark::State& state) {
    BM_PersonsDialogOpen(state, 10000);
}
BENCHMARK(BM_PersonsDialogOpen10000)->Unit(benchmark::kMillisecond);

// The popup's "Sort by date of birth" on an open dialog: every date read once
// from the person file, the selection sort, both lists filled anew.
void BM_SortByDate1000(benchmark::State& state) {
    Persons persons(1000);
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
}
BENCHMARK(BM_SortByDate1000)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
