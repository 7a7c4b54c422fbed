// Two Pelmoras on the same files.
#include "Processes.h"
#include "StorageOps.h"
#include "model/Cycles.h"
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
#include <functional>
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

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A second window's stale change: this store stamps the person as a window
// does when it shows it, then another program changes the person. The stale
// change is refused under the lock with what changed, both files stay as the
// other program left them, and the list is read again. A change of another
// person is no reason to refuse.
TEST(TwoProcesses, AChangeFromAStaleReadOfAPersonIsRefused) {
    using storage::PersonStamp;
    using storage::PersonStore;
    const auto born = [](int y) { return std::chrono::sys_days{std::chrono::year{y} / 3 / 3}; };
    struct Case {
        const char* what;
        const char* source;
        QStringList other; // the other program's command after the folder
        std::function<void(PersonStore&, const PersonStamp&)> stale;
        const char* told; // nullptr: the stale change is no clash and is written
    };
    const Case cases[] = {
        {"edit Bob, renamed Rob by the other",
         "Bob",
         {"change", "Bob", "Rob", "03.03.1985"},
         [&](PersonStore& s, const PersonStamp& read) { s.ChangePerson(read, "Bob", born(1986)); },
         "Another program renamed or deleted Bob in the meantime; nothing was changed."},
        {"rename Zed to Zack, renamed Max by the other",
         "Zed",
         {"change", "Zed", "Max", "01.01.1990"},
         [&](PersonStore& s, const PersonStamp& read) { s.ChangePerson(read, "Zack", born(1990)); },
         "renamed or deleted Zed"},
        {"rename Bob to Leo, deleted by the other",
         "Bob",
         {"remove", "Bob"},
         [&](PersonStore& s, const PersonStamp& read) { s.ChangePerson(read, "Leo", born(1985)); },
         "renamed or deleted Bob"},
        {"copy Bob, re-dated by the other",
         "Bob",
         {"change", "Bob", "Bob", "04.04.1984"},
         [&](PersonStore& s, const PersonStamp& read) {
             s.CopyPerson(read, "Bob (copy)", born(1985));
         },
         "changed the date of birth of Bob to 04.04.1984"},
        {"delete Bob, re-cased by the other",
         "Bob",
         {"change", "Bob", "bob", "03.03.1985"},
         [](PersonStore& s, const PersonStamp& read) { s.RemovePerson(read); },
         "renamed Bob to bob"},
        {"store Bob's results, deleted by the other",
         "Bob",
         {"remove", "Bob"},
         [](PersonStore& s, const PersonStamp& read) {
             s.WriteTestResults(read, {1, 2, 3, 4}, model::Cycles);
         },
         "renamed or deleted Bob"},
        {"rename Bob to Leo, the other re-dated Carl",
         "Bob",
         {"change", "Carl", "Carl", "13.12.1950"},
         [&](PersonStore& s, const PersonStamp& read) { s.ChangePerson(read, "Leo", born(1985)); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString dat = folder.path() + "/pelmora.dat";
        const QString ini = folder.path() + "/pelmora.ini";
        {
            QFile file(dat);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Bob]\r\nBIRTHDAY=03.03.1985\r\nPhysical=71\r\n"
                       "[Zed]\r\nBIRTHDAY=01.01.1990\r\n[Carl]\r\nBIRTHDAY=12.12.1950\r\n");
            QFile history(ini);
            ASSERT_TRUE(history.open(QIODevice::WriteOnly));
            history.write("[HistoryList]\r\n0=x\tBob\tZed\r\n");
        }
        storage::ProfileFile datFile(dat);
        storage::ProfileFile iniFile(ini);
        PersonStore store(datFile, iniFile);
        const PersonStamp read = store.StampPerson(c.source);

        QStringList other = c.other;
        other.insert(1, folder.path());
        Child second(WorkerPath(), other);
        ASSERT_EQ(second.Wait(), 0);
        const QByteArray persons = FileBytes(dat);
        const QByteArray settings = FileBytes(ini);

        if (c.told == nullptr) {
            c.stale(store, read);
            EXPECT_TRUE(store.ListPersons().contains("Leo"));
            EXPECT_TRUE(FileBytes(dat).contains("[Carl]\r\nBIRTHDAY=13.12.1950"));
            continue;
        }
        try {
            c.stale(store, read);
            ADD_FAILURE() << "the stale change was written";
        } catch (const storage::PersonChangedError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(c.told)) << error.what();
        }
        EXPECT_EQ(FileBytes(dat), persons);
        EXPECT_EQ(FileBytes(ini), settings);
        EXPECT_EQ(store.ListPersons(), PersonStore(datFile, iniFile).ListPersons());
    }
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
