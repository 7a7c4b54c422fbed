// "Import persons" over a large person file: the preview dialog of an
// address book of 10,000 vCards, from reading the file (in steps, with the
// progress bar the window shows) to the dialog shown and painted, as the
// window opens it after the file was chosen; and the
// preview of a CSV file with very many columns.
#include "dialogs/ImportPersonsDialog.h"
#include "storage/PersonStore.h"

#include "PersonFiles.h"
#include "QtBenchMain.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

constexpr sys_days Today = sys_days{year{2026} / 12 / 16};

void BM_ImportPreviewOpen(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::PersonFolder persons(count);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    const dialogs::ImportFile file{QStringLiteral("contacts.vcf"), bench::AddressBook(10000),
                                   false};
    const bool dialogOnly = state.range(1) != 0;
    for (auto _ : state) {
        // As the window reads it: in steps, with the progress bar between.
        // With dialog=1 the reading is made outside the timing: what is left
        // is the one step the preview takes after the bar.
        if (dialogOnly) {
            state.PauseTiming();
        }
        auto reading = dialogs::ReadImport(nullptr, file, persons.store->ListPersons(), Today);
        if (dialogOnly) {
            state.ResumeTiming();
        }
        if (!reading) {
            state.SkipWithError("the reading was cancelled");
            break;
        }
        dialogs::ImportPersonsDialog preview(nullptr, *persons.store, file, Today,
                                             std::move(*reading));
        preview.show();
        QApplication::processEvents();
        if (preview.findChild<QTableView*>("PreviewRows")->model()->rowCount() != 10000) {
            state.SkipWithError("the preview does not show every entry");
            break;
        }
    }
    state.counters["persons"] = count;
}
BENCHMARK(BM_ImportPreviewOpen)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"persons", "dialog"})
    ->Unit(benchmark::kMillisecond);

// A CSV file of 10,000 columns and three rows: the two column choices offer
// each column. With accessible=1 the accessibility layer is active, as it is
// when a screen reader or the desktop's accessibility bus is there.
void BM_ImportPreviewWideCsv(benchmark::State& state) {
    bench::PersonFolder persons(2);
    QByteArray csv;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 10000; ++column) {
            csv += (column == 0 ? "" : ",") +
                   (row == 0 ? "Field " + QByteArray::number(column) : QByteArray::number(row));
        }
        csv += "\r\n";
    }
    const dialogs::ImportFile file{QStringLiteral("wide.csv"), csv, true};
    QAccessible::setActive(state.range(0) != 0);
    for (auto _ : state) {
        dialogs::ImportPersonsDialog preview(nullptr, *persons.store, file, Today);
        preview.show();
        QApplication::processEvents();
        if (preview.findChild<QComboBox*>("BirthColumn")->count() < 10000) {
            state.SkipWithError("not every column offered");
            break;
        }
    }
    QAccessible::setActive(false);
}
BENCHMARK(BM_ImportPreviewWideCsv)
    ->ArgName("accessible")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_QT_BENCHMARK_MAIN()
