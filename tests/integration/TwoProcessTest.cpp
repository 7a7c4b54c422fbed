// Two Pelmoras on the same files.
#include "Processes.h"
#include "StorageOps.h"
#include "storage/AppSettings.h"
#include "storage/DataLock.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelmora::integration {
namespace {

// Both add persons at the same time: every write re-reads the file under a
// lock, so neither loses the other's persons and neither file is torn.
TEST(TwoProcesses, AddingAtTheSameTimeKeepsEveryPerson) {
    QTemporaryDir folder;
    PutStartingFiles(folder.path());
    Child first(WorkerPath(), {"add", folder.path(), "First", "40"});
    Child second(WorkerPath(), {"add", folder.path(), "Second", "40"});
    ASSERT_EQ(first.Wait(), 0);
    ASSERT_EQ(second.Wait(), 0);
    storage::ProfileFile dat(folder.path() + "/pelmora.dat");
    storage::ProfileFile ini(folder.path() + "/pelmora.ini");
    const storage::PersonStore store(dat, ini);
    EXPECT_EQ(store.ListPersons().size(), 3 + 80);
    for (int i = 1; i <= 40; ++i) {
        for (const char* prefix : {"First", "Second"}) {
            const QString name = prefix + QString::number(i);
            EXPECT_TRUE(store.ListPersons().contains(name)) << name.toStdString();
            EXPECT_EQ(store.ReadTestResult(name, model::ComponentKind::Physical), i % 100);
        }
    }
    EXPECT_EQ(FilesIn(folder.path()), QStringList({"pelmora.dat", "pelmora.ini"}));
}

// The second one's list was read before the first one added Zed1: its add
// of a case twin is refused by what the file holds under the lock, and the
// first one's person stays as it was stored.
TEST(TwoProcesses, ACaseTwinOfThePersonTheOtherAddedIsAClash) {
    QTemporaryDir folder;
    PutStartingFiles(folder.path());
    storage::ProfileFile dat(folder.path() + "/pelmora.dat");
    storage::ProfileFile ini(folder.path() + "/pelmora.ini");
    storage::PersonStore second(dat, ini);
    ASSERT_FALSE(second.ListPersons().contains("Zed1"));

    Child first(WorkerPath(), {"add", folder.path(), "Zed", "1"});
    ASSERT_EQ(first.Wait(), 0);
    QFile file(folder.path() + "/pelmora.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    ASSERT_TRUE(stored.contains("[Zed1]\r\nBIRTHDAY=01.01.1980"));

    EXPECT_THROW(
        second.InsertPerson("zed1", std::chrono::sys_days{std::chrono::year{1999} / 1 / 1}),
        storage::NameTakenError);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
}

// One adds a person, the other closes: the close writes the settings it holds
// (every key of the settings, so the last close wins for them) and nothing
// else; the person file and the other sections of the settings file stay.
TEST(TwoProcesses, ClosingTheOtherOverwritesOnlyItsSettings) {
    QTemporaryDir folder;
    PutStartingFiles(folder.path());
    Child adds(WorkerPath(), {"add", folder.path(), "New", "1"});
    ASSERT_EQ(adds.Wait(), 0);
    Child closesFirst(WorkerPath(), {"close", folder.path(), "New1"});
    ASSERT_EQ(closesFirst.Wait(), 0);
    Child closesSecond(WorkerPath(), {"close", folder.path(), "Anna"});
    ASSERT_EQ(closesSecond.Wait(), 0);

    storage::ProfileFile dat(folder.path() + "/pelmora.dat");
    storage::ProfileFile ini(folder.path() + "/pelmora.ini");
    const storage::PersonStore store(dat, ini);
    EXPECT_EQ(store.ListPersons(), QStringList({"Anna", u"Zoë"_qs, "Carl", "New1"}));
    EXPECT_EQ(ini.ReadText("Persons", "Person1", ""), "Anna"); // the last close's
    EXPECT_EQ(ini.ReadInt("Search", "YearForward", 0), 3);     // another part's section
}

// True once some process holds the data lock of folder.
bool LockHeld(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder + "/.pelmora.lock").constData(), O_RDWR);
    if (fd < 0) {
        return false;
    }
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

// Another program holds the lock (for ten seconds): the write waits about two
// seconds, then says so and changes nothing; once the lock is gone the same
// write succeeds.
TEST(TwoProcesses, AHeldLockStopsAWriteAfterAboutTwoSeconds) {
    QTemporaryDir folder;
    PutStartingFiles(folder.path());
    Child holder(WorkerPath(), {"hold", folder.path(), "10"});
    QElapsedTimer clock;
    clock.start();
    while (!LockHeld(folder.path())) {
        ASSERT_LT(clock.elapsed(), 5000) << "the holder never took the lock";
        QThread::msleep(10);
    }
    storage::ProfileFile dat(folder.path() + "/pelmora.dat");
    storage::ProfileFile ini(folder.path() + "/pelmora.ini");
    storage::PersonStore store(dat, ini);
    const QByteArray before = dat.ReadText("Anna", "BIRTHDAY", "").toUtf8();
    const QStringList persons = store.ListPersons();
    clock.restart();
    try {
        store.InsertPerson("Zed", std::chrono::sys_days{std::chrono::year{1980} / 1 / 1});
        ADD_FAILURE() << "the write went on under the other program's lock";
    } catch (const model::PelmoraError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  storage::HeldElsewhereMessage(folder.path() + "/pelmora.dat"));
    }
    EXPECT_GE(clock.elapsed(), 1800);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(storage::PersonStore(dat, ini).ListPersons(), persons);

    holder.Kill();
    store.InsertPerson("Zed", std::chrono::sys_days{std::chrono::year{1980} / 1 / 1});
    EXPECT_TRUE(store.ListPersons().contains("Zed"));
    EXPECT_EQ(dat.ReadText("Anna", "BIRTHDAY", "").toUtf8(), before);
}

// A program that can only read the folder can still lock the folder itself
// (`flock <folder> -c 'sleep 10'`). That is not Pelmora's lock: a write goes
// on at once instead of waiting for it.
TEST(TwoProcesses, AReadersLockOnTheFolderDoesNotHoldAWrite) {
    QTemporaryDir folder;
    PutStartingFiles(folder.path());
    const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
    ASSERT_FALSE(flock.isEmpty()) << "flock (util-linux) is missing";
    Child reader(flock, {folder.path(), "-c", "sleep 10"});
    const int probe = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(probe, 0);
    QElapsedTimer clock;
    clock.start();
    while (::flock(probe, LOCK_EX | LOCK_NB) == 0) {
        ::flock(probe, LOCK_UN);
        ASSERT_LT(clock.elapsed(), 5000) << "flock never took the folder";
        QThread::msleep(10);
    }
    ::close(probe);

    storage::ProfileFile dat(folder.path() + "/pelmora.dat");
    storage::ProfileFile ini(folder.path() + "/pelmora.ini");
    storage::PersonStore store(dat, ini);
    clock.restart();
    store.InsertPerson("Zed", std::chrono::sys_days{std::chrono::year{1980} / 1 / 1});
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(storage::PersonStore(dat, ini).ListPersons().contains("Zed"));
    reader.Kill();
}

} // namespace
} // namespace pelmora::integration
