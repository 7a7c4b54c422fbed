// A stand-in for a running Pelmora, for the crash and two-process tests:
//   storage_worker steps <folder> <seed> [<write> before-rename|after-rename]
//                                           StorageOps steps until killed; the
//                                           number of each finished step is
//                                           written to stdout at once. With a
//                                           write number it stops in that
//                                           write (see rename below)
//   storage_worker add <folder> <prefix> <count>
//                                           adds persons <prefix>1 .. <count>
//   storage_worker close <folder> <person1> loads the settings, selects
//                                           person1 and saves, as a close does
//   storage_worker hold <folder> <seconds>  holds the data lock of the folder
//                                           for that long (or until killed)
//   storage_worker export <file> <text>     exports text to file, stopping in
//                                           the write before its rename
//   storage_worker change <folder> <former> <new> <dd.mm.yyyy>
//                                           renames and re-dates a person, as
//                                           the person editor does
//   storage_worker remove <folder> <name>   deletes a person
#include "StorageOps.h"
#include "model/Cycles.h"
#include "model/Errors.h"
#include "storage/AppSettings.h"
#include "storage/DataLock.h"
#include "storage/DateText.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <unistd.h>

using namespace pelmora;

namespace {

// Where the worker waits for its kill: in the replacement of a data file
// with this number (counted from 1, one per step), with the temporary file
// written and synced but not yet renamed over the file, or just after the
// rename, before the step is reported. 0: nowhere.
long stopWrite = 0;
bool stopAfterRename = false;
long replacements = 0;

// Tells the test on stdout that the kill may come, and waits for it.
[[noreturn]] void WaitForTheKill() {
    const std::string_view line = "stopped\n";
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, line.data(), line.size());
    for (;;) {
        pause();
    }
}

} // namespace

// Pelmora replaces a data file by renaming a finished temporary file over
// it. This definition stands in for the C library's in the worker alone (the
// storage layer is linked into it statically), so that a kill can be made to
// land inside a write instead of between two writes by chance.
extern "C" int rename(const char* from, const char* to) noexcept {
    const bool replacement = std::string_view(from).ends_with(".pelmora-new");
    const bool stopHere = replacement && ++replacements == stopWrite;
    if (stopHere && !stopAfterRename) {
        WaitForTheKill();
    }
    const int result = renameat(AT_FDCWD, from, AT_FDCWD, to);
    if (stopHere) {
        WaitForTheKill();
    }
    return result;
}

namespace {

int Steps(const QString& folder, std::uint32_t seed) {
    integration::StorageOps ops(folder, seed);
    for (long step = 1;; ++step) {
        ops.Step();
        const std::string line = std::to_string(step) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
    }
}

int Add(const QString& folder, const QString& prefix, int count) {
    storage::ProfileFile dat(folder + "/pelmora.dat");
    storage::ProfileFile ini(folder + "/pelmora.ini");
    storage::PersonStore store(dat, ini);
    for (int i = 1; i <= count; ++i) {
        const QString name = prefix + QString::number(i);
        store.InsertPerson(name, std::chrono::sys_days{std::chrono::year{1980} / 1 / 1});
        store.WriteTestResults(name, {i % 100, 50, 50, 50}, model::Cycles);
    }
    return 0;
}

int Close(const QString& folder, const QString& person1) {
    storage::ProfileFile ini(folder + "/pelmora.ini");
    storage::AppSettings settings = storage::LoadSettings(ini, 2);
    settings.person1Name = person1;
    storage::SaveSettings(ini, settings, 0);
    return 0;
}

int Hold(const QString& folder, int seconds) {
    const storage::DataLock lock(folder);
    if (!lock.Held()) {
        return 1;
    }
    sleep(static_cast<unsigned>(seconds));
    return 0;
}

// A second window's change of a person, with its own store.
int Change(const QString& folder, const QString& former, const QString& newName,
           const QString& birthday) {
    storage::ProfileFile dat(folder + "/pelmora.dat");
    storage::ProfileFile ini(folder + "/pelmora.ini");
    storage::PersonStore store(dat, ini);
    const auto today = std::chrono::sys_days{std::chrono::year{2000} / 1 / 1};
    store.ChangePerson(former, newName, storage::TextToDate(birthday, today));
    return 0;
}

int Remove(const QString& folder, const QString& name) {
    storage::ProfileFile dat(folder + "/pelmora.dat");
    storage::ProfileFile ini(folder + "/pelmora.ini");
    storage::PersonStore(dat, ini).RemovePerson(name);
    return 0;
}

// An export killed in the middle: the file's replacement is written and
// synced, and the kill comes before the rename.
int Export(const QString& file, const QByteArray& text) {
    stopWrite = replacements + 1;
    storage::WriteExportedFile(file, text);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "steps" && (argc == 4 || argc == 6)) {
            if (argc == 6) {
                stopWrite = std::atol(argv[4]);
                stopAfterRename = std::string_view(argv[5]) == "after-rename";
            }
            return Steps(QString::fromLocal8Bit(argv[2]),
                         static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)));
        }
        if (mode == "add" && argc == 5) {
            return Add(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                       std::atoi(argv[4]));
        }
        if (mode == "hold" && argc == 4) {
            return Hold(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
        }
        if (mode == "export" && argc == 4) {
            return Export(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
        }
        if (mode == "change" && argc == 6) {
            return Change(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5]));
        }
        if (mode == "remove" && argc == 4) {
            return Remove(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        }
        if (mode == "close" && argc == 4) {
            return Close(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        }
    } catch (const model::PelmoraError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    std::fprintf(stderr, "usage: storage_worker steps|add|close|hold|export|change|remove ...\n");
    return 64;
}
