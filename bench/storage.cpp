// Person file access with a generated pelmora.dat of 1,000 persons (birthday
// and four test results each) in a temporary folder, and how opening the
// store and changing a person grow with the number of persons.
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include "BenchMain.h"
#include "PersonFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono;
using namespace pelmora::storage;

constexpr int PersonCount = 1000;
constexpr sys_days Today = sys_days{year{2026} / 12 / 15};

QByteArray GeneratedPersonFile() {
    QByteArray content;
    for (int i = 0; i < PersonCount; ++i) {
        content += "[Person " + QByteArray::number(i) + "]\r\n";
        content += "BIRTHDAY=" + QByteArray::number(1 + i % 28).rightJustified(2, '0') + "." +
                   QByteArray::number(1 + i % 12).rightJustified(2, '0') + "." +
                   QByteArray::number(1930 + i % 80) + "\r\n";
        content += "Physical=" + QByteArray::number(i % 100) + "\r\n";
        content += "Emotional=" + QByteArray::number((i * 7) % 100) + "\r\n";
        content += "Intellectual=" + QByteArray::number((i * 13) % 100) + "\r\n";
        content += "Intuitional=" + QByteArray::number((i * 17) % 100) + "\r\n";
    }
    return content;
}

// The folder with the generated file and the two open files, as the main
// window holds them.
struct Fixture {
    QTemporaryDir dir;
    QByteArray content = GeneratedPersonFile();
    QString path = dir.filePath("pelmora.dat");
    ProfileFile persons{path};
    ProfileFile settings{dir.filePath("pelmora.ini")};

    Fixture() { Reset(); }

    void Reset() {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(content) != content.size()) {
            std::abort();
        }
    }
};

void BM_ReadBirthDate1000(benchmark::State& state) {
    Fixture fixture;
    PersonStore store(fixture.persons, fixture.settings);
    const QStringList names = store.ListPersons();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.ReadBirthDate(names[i], Today));
        i = (i + 1) % PersonCount;
    }
}
BENCHMARK(BM_ReadBirthDate1000);

void BM_AllBirthDates1000(benchmark::State& state) {
    Fixture fixture;
    PersonStore store(fixture.persons, fixture.settings);
    const QStringList names = store.ListPersons();
    for (auto _ : state) {
        for (const QString& name : names) {
            benchmark::DoNotOptimize(store.ReadBirthDate(name, Today));
        }
    }
    state.SetItemsProcessed(state.iterations() * PersonCount);
}
BENCHMARK(BM_AllBirthDates1000)->Unit(benchmark::kMillisecond);

// Adding one person to the 1,000: the whole file is rewritten atomically
// (temporary file, fsync, rename, folder fsync) and the person list re-read.
void BM_InsertPerson1000(benchmark::State& state) {
    Fixture fixture;
    PersonStore store(fixture.persons, fixture.settings);
    const sys_days birth = sys_days{year{1985} / 3 / 3};
    for (auto _ : state) {
        store.InsertPerson("Bob", birth);
        state.PauseTiming();
        fixture.Reset(); // back to 1,000 persons, with the file read again
        store.ReloadPersons();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertPerson1000)->Unit(benchmark::kMicrosecond);

// Opening the two files and the store and listing the names, as the main
// window does at start: the person file is read from disk and parsed.
void BM_OpenStore(benchmark::State& state, int count) {
    pelmora::bench::PersonFolder folder(count);
    if (!folder.ok) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    for (auto _ : state) {
        ProfileFile persons(folder.PersonPath());
        ProfileFile settings(folder.SettingsPath());
        PersonStore store(persons, settings);
        if (store.ListPersons().size() != count) {
            state.SkipWithError("persons missing");
        }
        benchmark::ClobberMemory();
    }
    state.counters["bytes"] = static_cast<double>(folder.persons.size());
}

void BM_OpenStore2000(benchmark::State& state) {
    BM_OpenStore(state, 2000);
}
BENCHMARK(BM_OpenStore2000)->Unit(benchmark::kMillisecond);

void BM_OpenStore20000(benchmark::State& state) {
    BM_OpenStore(state, 20000);
}
BENCHMARK(BM_OpenStore20000)->Unit(benchmark::kMillisecond);

void BM_OpenStore100000(benchmark::State& state) {
    BM_OpenStore(state, 100000);
}
BENCHMARK(BM_OpenStore100000)->Unit(benchmark::kMillisecond);

// What the window reads of its person file for the first paint: the two
// persons shown, looked for, their birth dates and results, with the list not
// read (it is read ahead afterwards).
void BM_StartReads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    pelmora::bench::PersonFolder folder(count);
    if (!folder.ok) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    const QStringList shown{QStringLiteral("Person %1").arg(count / 3),
                            QStringLiteral("Person %1").arg(count - 1)};
    for (auto _ : state) {
        ProfileFile persons(folder.PersonPath());
        ProfileFile settings(folder.SettingsPath());
        PersonStore store(persons, settings);
        persons.ReadFirstOnly(shown);
        for (const QString& name : shown) {
            if (!store.HasPerson(name)) {
                state.SkipWithError("person missing");
            }
            benchmark::DoNotOptimize(store.ReadBirthDate(name, Today));
            benchmark::DoNotOptimize(store.ReadTestResults(name));
        }
    }
}
BENCHMARK(BM_StartReads)->Arg(2000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The read ahead after the first paint: the file, the list and the name
// order made on another thread (wall time from the start of the read to the
// list taken), and what taking it costs the window's thread once it is
// ready (taken=1; the read had 300 ms to finish beforehand).
void BM_ReadAhead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool taken = state.range(1) != 0;
    pelmora::bench::PersonFolder folder(count);
    if (!folder.ok) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto persons = std::make_unique<ProfileFile>(folder.PersonPath());
        auto settings = std::make_unique<ProfileFile>(folder.SettingsPath());
        auto store = std::make_unique<PersonStore>(*persons, *settings);
        if (!taken) {
            state.ResumeTiming();
        }
        store->ReadAhead();
        if (taken) {
            std::this_thread::sleep_for(milliseconds(300));
            state.ResumeTiming();
        }
        if (store->ListPersonsByName().size() != count) {
            state.SkipWithError("persons missing");
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
}
// A fixed count of rounds: taken=1 waits 300 ms outside the timing in each.
BENCHMARK(BM_ReadAhead)
    ->ArgsProduct({{2000, 20000, 100000}, {0, 1}})
    ->ArgNames({"persons", "taken"})
    ->UseRealTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// One change of the store on an open data folder, the rewrite of the person
// file (and of the history in the settings file) included; the folder is put
// back between the runs.
template <typename Change> void BM_ChangeOne(benchmark::State& state, int count, Change change) {
    pelmora::bench::PersonFolder folder(count);
    if (!folder.ok) {
        state.SkipWithError("cannot write the data folder");
        return;
    }
    const QString name = QStringLiteral("Person %1").arg(count / 2);
    for (auto _ : state) {
        change(*folder.store, name);
        state.PauseTiming();
        if (!folder.Reset()) {
            state.SkipWithError("cannot write the data folder");
        }
        state.ResumeTiming();
    }
}

void BM_DeletePerson2000(benchmark::State& state) {
    BM_ChangeOne(state, 2000,
                 [](PersonStore& store, const QString& name) { store.RemovePerson(name); });
}
BENCHMARK(BM_DeletePerson2000)->Unit(benchmark::kMillisecond);

void BM_DeletePerson20000(benchmark::State& state) {
    BM_ChangeOne(state, 20000,
                 [](PersonStore& store, const QString& name) { store.RemovePerson(name); });
}
BENCHMARK(BM_DeletePerson20000)->Unit(benchmark::kMillisecond);

void BM_DeletePerson100000(benchmark::State& state) {
    BM_ChangeOne(state, 100000,
                 [](PersonStore& store, const QString& name) { store.RemovePerson(name); });
}
BENCHMARK(BM_DeletePerson100000)->Unit(benchmark::kMillisecond);

void BM_AddPerson20000(benchmark::State& state) {
    BM_ChangeOne(state, 20000, [](PersonStore& store, const QString&) {
        store.InsertPerson("Bob", sys_days{year{1985} / 3 / 3});
    });
}
BENCHMARK(BM_AddPerson20000)->Unit(benchmark::kMillisecond);

void BM_RenamePerson20000(benchmark::State& state) {
    BM_ChangeOne(state, 20000, [](PersonStore& store, const QString& name) {
        store.ChangePerson(name, "Bob", sys_days{year{1985} / 3 / 3});
    });
}
BENCHMARK(BM_RenamePerson20000)->Unit(benchmark::kMillisecond);

} // namespace

PELMORA_BENCHMARK_MAIN()
