// A Pelmora killed while it writes leaves both files whole: each is exactly
// as the last finished write or the one in progress left it, and what the
// interrupted write left behind is gone after the next start.
#include "Processes.h"
#include "StorageOps.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/WholeFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace pelmora::integration {
namespace {

struct Snapshot {
    QByteArray dat;
    QByteArray ini;
    bool operator==(const Snapshot&) const = default;
};

QByteArray Get(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Snapshot Take(const QString& folder) {
    return {Get(folder + "/pelmora.dat"), Get(folder + "/pelmora.ini")};
}

// The states after `done` and `done + 1` steps of the seed, replayed here.
std::pair<Snapshot, Snapshot> Expected(std::uint32_t seed, long done) {
    QTemporaryDir replay;
    PutStartingFiles(replay.path());
    StorageOps ops(replay.path(), seed);
    for (long i = 0; i < done; ++i) {
        ops.Step();
    }
    const Snapshot before = Take(replay.path());
    ops.Step();
    return {before, Take(replay.path())};
}

// The number of the last step the worker reported.
long LastStep(const QByteArray& output) {
    const QList<QByteArray> lines = output.split('\n');
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        bool number = false;
        const long step = it->toLong(&number);
        if (number) {
            return step;
        }
    }
    return 0;
}

int Runs() {
    const int wanted = qEnvironmentVariableIntValue("PELMORA_CRASH_RUNS");
    return wanted > 0 ? wanted : 30;
}

// Each run kills the worker inside the write of one of its first twelve
// steps (each step one of six kinds, drawn by the seed): every other run while
// the temporary file is on disk and the file is still the old one, the others
// just after the rename, before the step is reported.
TEST(Crash, KilledWhileWritingLeavesWholeFilesAndNoLeftovers) {
    std::mt19937 random(20261215);
    int killedMidWay = 0;
    for (int run = 0; run < Runs(); ++run) {
        const std::uint32_t seed = random();
        const long write = 1 + static_cast<long>(random() % 12);
        const bool renamed = run % 2 == 1;
        QTemporaryDir folder;
        PutStartingFiles(folder.path());
        Child worker(WorkerPath(),
                     {"steps", folder.path(), QString::number(seed), QString::number(write),
                      renamed ? "after-rename" : "before-rename"});
        ASSERT_TRUE(worker.WaitForOutput("stopped\n", std::chrono::seconds(30)))
            << "run " << run << ": the worker did not stop in write " << write;
        worker.Kill();
        const long done = LastStep(worker.Output());
        ASSERT_EQ(done, write - 1) << "run " << run;
        const Snapshot found = Take(folder.path());
        const auto [before, after] = Expected(seed, done);
        ASSERT_TRUE(found == (renamed ? after : before))
            << "run " << run << ", seed " << seed << ", killed in write " << write
            << (renamed ? " after" : " before") << " the rename";
        const bool temporaryLeft = FilesIn(folder.path()).size() > 2;
        EXPECT_EQ(temporaryLeft, !renamed) << "run " << run;
        killedMidWay += temporaryLeft ? 1 : 0;

        // The next start: temporary files of the killed run are removed once
        // they are old enough not to belong to a Pelmora still running.
        AgeTemporaryFiles(folder.path());
        storage::ProfileFile dat(folder.path() + "/pelmora.dat");
        storage::ProfileFile ini(folder.path() + "/pelmora.ini");
        storage::PersonStore store(dat, ini);
        ini.ReadText("Persons", "Person1", "");
        EXPECT_EQ(FilesIn(folder.path()), QStringList({"pelmora.dat", "pelmora.ini"}))
            << "run " << run;
    }
    std::printf("%d runs, %d killed with a temporary file on disk\n", Runs(), killedMidWay);
}

// An export (here a PDF report) killed in its write leaves the user's old
// file whole; the temporary file beside it is gone after the next export to
// the same name, and nothing else of the killed one remains.
TEST(Crash, AKilledExportKeepsTheOldFileAndTheNextExportClearsItsLeftover) {
    QTemporaryDir folder;
    const QString file = folder.path() + "/report.pdf";
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 old\n%%EOF\n");
    old.close();
    Child worker(WorkerPath(), {"export", file, "%PDF-1.4 new"});
    ASSERT_TRUE(worker.WaitForOutput("stopped\n", std::chrono::seconds(30)));
    worker.Kill();
    EXPECT_EQ(Get(file), "%PDF-1.4 old\n%%EOF\n");
    ASSERT_EQ(FilesIn(folder.path()).size(), 2) << FilesIn(folder.path()).join(' ').toStdString();

    AgeTemporaryFiles(folder.path());
    storage::WriteExportedFile(file, "%PDF-1.4 newer\n%%EOF\n");
    EXPECT_EQ(FilesIn(folder.path()), QStringList({"report.pdf"}));
    EXPECT_EQ(Get(file), "%PDF-1.4 newer\n%%EOF\n");
}

} // namespace
} // namespace pelmora::integration
