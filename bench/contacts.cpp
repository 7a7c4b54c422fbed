// Importing a large address book: 10,000 vCards read and turned into the
// preview, 10,000 persons written into a person file of 10,000, and the
// persons of large person files collected for an export.
#include "contacts/CsvReader.h"
#include "contacts/ImportPreview.h"
#include "contacts/PersonExport.h"
#include "contacts/VCardReader.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include "BenchMain.h"
#include "PersonFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace std::chrono;
using namespace pelmora;

constexpr int EntryCount = 10000;
constexpr sys_days Today = sys_days{year{2026} / 12 / 16};

void BM_ImportVcf10000(benchmark::State& state) {
    const QByteArray file = bench::AddressBook(EntryCount);
    QStringList persons;
    for (int i = 0; i < EntryCount; i += 10) {
        persons.append(QStringLiteral("Given Family %1").arg(i));
    }
    for (auto _ : state) {
        const contacts::ImportPreview preview(contacts::ReadVCards(file, Today), persons);
        benchmark::DoNotOptimize(preview.Counts());
    }
}
BENCHMARK(BM_ImportVcf10000)->Unit(benchmark::kMillisecond);

// A tick in the preview of 10,000 entries: the clash check of every row and
// the counts shown, as a click on a row's box runs them.
void BM_PreviewTick10000(benchmark::State& state) {
    contacts::ImportPreview preview(contacts::ReadVCards(bench::AddressBook(EntryCount), Today),
                                    {});
    bool chosen = false;
    for (auto _ : state) {
        preview.SetChosen(5, chosen);
        chosen = !chosen;
        benchmark::DoNotOptimize(preview.ChosenToAdd() + preview.ChosenToUpdate());
    }
}
BENCHMARK(BM_PreviewTick10000)->Unit(benchmark::kMillisecond);

// Another column or date format chosen for a CSV of 10,000 rows: the entries
// read again from the table and the preview made anew.
void BM_CsvColumnChange10000(benchmark::State& state) {
    QByteArray file = "Name,Birthday,Email\r\n";
    for (int i = 0; i < EntryCount; ++i) {
        const year_month_day birth{bench::BirthOf(i)};
        file += QStringLiteral("Given Family %1,%2-%3-%4,given%1@example.org\r\n")
                    .arg(i)
                    .arg(static_cast<int>(birth.year()))
                    .arg(static_cast<unsigned>(birth.month()), 2, 10, QChar(u'0'))
                    .arg(static_cast<unsigned>(birth.day()), 2, 10, QChar(u'0'))
                    .toUtf8();
    }
    const contacts::CsvTable table = contacts::ReadCsv(file);
    const contacts::CsvColumns columns = contacts::GuessCsvColumns(table, Today);
    for (auto _ : state) {
        const contacts::ImportPreview preview(contacts::CsvEntries(table, columns, Today), {});
        benchmark::DoNotOptimize(preview.Counts());
    }
}
BENCHMARK(BM_CsvColumnChange10000)->Unit(benchmark::kMillisecond);

// The write of an import: 10,000 new persons (a quarter with test results)
// into a person file that holds 10,000, in one rewrite under the lock.
void BM_ImportWrite10000(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("pelmora.dat");
    std::vector<contacts::ExportedPerson> existing;
    std::vector<storage::ImportedPerson> imported;
    for (int i = 0; i < EntryCount; ++i) {
        existing.push_back(
            {QStringLiteral("Person %1").arg(i), bench::BirthOf(i), {50, 60, 70, 80}});
        storage::StoredTestResults results{};
        if (i % 4 == 0) {
            results = {i % 100, 40, 30, 20};
        }
        imported.push_back(
            {QStringLiteral("New person %1").arg(i), bench::BirthOf(i + 7), results, false});
    }
    // The starting file, written once through the store itself.
    QByteArray start;
    {
        QTemporaryDir seedDir;
        storage::ProfileFile seed(seedDir.filePath("pelmora.dat"));
        storage::ProfileFile seedSettings(seedDir.filePath("pelmora.ini"));
        storage::PersonStore store(seed, seedSettings);
        std::vector<storage::ImportedPerson> first;
        for (const contacts::ExportedPerson& person : existing) {
            first.push_back({person.name, person.birthDate, person.testResults, false});
        }
        store.ImportPersons(first);
        QFile file(seed.Path());
        if (!file.open(QIODevice::ReadOnly)) {
            std::abort();
        }
        start = file.readAll();
    }
    storage::ProfileFile persons(path);
    storage::ProfileFile settings(dir.filePath("pelmora.ini"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(start) != start.size()) {
            std::abort();
        }
        file.close();
        storage::PersonStore store(persons, settings);
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.ImportPersons(imported));
    }
}
BENCHMARK(BM_ImportWrite10000)->Unit(benchmark::kMillisecond);

// "Export persons" up to the save dialog: every person's birth date and
// stored test results read for the export.
void BM_ExportCollect(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::PersonFolder persons(count);
    if (!persons.ok) {
        state.SkipWithError("cannot write the person file");
        return;
    }
    for (auto _ : state) {
        const auto collected =
            contacts::CollectPersons(*persons.store, persons.store->ListPersons(), Today);
        if (collected.size() != static_cast<std::size_t>(count) ||
            collected.back().testResults[1] != 60) {
            state.SkipWithError("not every person read");
            break;
        }
    }
    state.counters["persons"] = count;
}
BENCHMARK(BM_ExportCollect)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole export of every person of a large person file into a vCard
// file, and an import of 10,000 new persons into it.
void BM_ExportAllWrite(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::PersonFolder persons(count);
    const QString target = QDir(persons.dir.path()).filePath("export.vcf");
    for (auto _ : state) {
        storage::WriteExportedFile(target,
                                   contacts::PersonsVCard(contacts::CollectPersons(
                                       *persons.store, persons.store->ListPersons(), Today)));
    }
    state.counters["persons"] = count;
}
BENCHMARK(BM_ExportAllWrite)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ImportWriteInto(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::PersonFolder persons(count);
    std::vector<storage::ImportedPerson> imported;
    for (int i = 0; i < EntryCount; ++i) {
        imported.push_back({QStringLiteral("New person %1").arg(i), bench::BirthOf(i), {}, false});
    }
    for (auto _ : state) {
        state.PauseTiming();
        persons.Reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(persons.store->ImportPersons(imported));
    }
    state.counters["persons"] = count;
}
BENCHMARK(BM_ImportWriteInto)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_BENCHMARK_MAIN()
