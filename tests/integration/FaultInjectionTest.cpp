// Every write path against a full disk, a read-only file, a read-only folder
// and a folder removed while running: the error reaches the caller as
// "Unable to write to <path>", and the files stay exactly as they were.
#include "Processes.h"
#include "model/Cycles.h"
#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"
#include "storage/StorageTestUtil.h"

#include <QDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace pelmora::integration {
namespace {

using namespace std::chrono;
using storage::testing::ExpectUnableToWrite;

const QByteArray Persons = "[Anna]\r\n; a comment\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\n"
                           "[Carl]\r\nBIRTHDAY=12.12.1950\r\n";
const QByteArray Settings = "[Persons]\r\nPerson1=Anna\r\n[HistoryList]\r\n0=x\tAnna\tCarl\r\n";
constexpr sys_days Born = sys_days{year{1980} / 6 / 1};

struct Session {
    explicit Session(const QString& folder)
        : dat(folder + "/pelmora.dat"), ini(folder + "/pelmora.ini"), store(dat, ini) {}
    storage::ProfileFile dat;
    storage::ProfileFile ini;
    storage::PersonStore store;
};

struct WritePath {
    const char* name;
    const char* file; // the file it writes first
    std::function<void(Session&)> write;
};

const WritePath Paths[] = {
    {"add a person", "pelmora.dat", [](Session& s) { s.store.InsertPerson("Bob", Born); }},
    {"change a person (history first)", "pelmora.ini",
     [](Session& s) { s.store.ChangePerson("Anna", "Ann", Born); }},
    {"store the test results", "pelmora.dat",
     [](Session& s) {
         s.store.WriteTestResults("Carl", {3, 4, 5, 6}, model::Cycles);
     }},
    {"import persons", "pelmora.dat",
     [](Session& s) {
         s.store.ImportPersons({{"Bob", Born, {1, 2, 3, 4}, false}, {"Anna", Born, {}, true}});
     }},
    {"remove a person (history first)", "pelmora.ini",
     [](Session& s) { s.store.RemovePerson("Carl"); }},
    {"rename in the history", "pelmora.ini",
     [](Session& s) { s.store.RenameInHistory("Anna", "Ann"); }},
    {"save the settings at close", "pelmora.ini",
     [](Session& s) { storage::SaveSettings(s.ini, storage::LoadSettings(s.ini, 2), 10); }},
    {"write one key", "pelmora.ini",
     [](Session& s) { s.ini.WriteInt("Search", "YearForward", 2); }},
    {"erase a section", "pelmora.ini", [](Session& s) { s.ini.EraseSection("HistoryList"); }},
};

class Faults : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void Reset() {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(folder());
        Put("pelmora.dat", Persons);
        Put("pelmora.ini", Settings);
    }
    QString folder() const { return dir.path() + "/home"; }
    QString path(const char* name) const { return folder() + "/" + name; }
    void Put(const char* name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get(const char* name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void ExpectUnchanged(const char* what) const {
        EXPECT_EQ(Get("pelmora.dat"), Persons) << what;
        EXPECT_EQ(Get("pelmora.ini"), Settings) << what;
        EXPECT_EQ(FilesIn(folder()), QStringList({"pelmora.dat", "pelmora.ini"})) << what;
    }
    // Runs every write path with the fault in place (set, then undone).
    void EveryPath(const std::function<void()>& set, const std::function<void()>& undo) {
        for (const WritePath& p : Paths) {
            Reset();
            Session session(folder());
            set();
            ExpectUnableToWrite(path(p.file), [&] { p.write(session); });
            undo();
            ExpectUnchanged(p.name);
        }
    }

    QTemporaryDir dir;
};

// A full disk, as a file size limit (works for root as well).
TEST_F(Faults, FullDisk) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    EveryPath(
        [&] {
            rlimit small = old;
            small.rlim_cur = 20;
            setrlimit(RLIMIT_FSIZE, &small);
        },
        [&] { setrlimit(RLIMIT_FSIZE, &old); });
    std::signal(SIGXFSZ, oldHandler);
}

// The four test results are one write: a disk with room for only some of
// them leaves the person's results as they were, not a mixed set (written
// one by one, the first three would fit).
TEST_F(Faults, TestResultsAreStoredAllOrNone) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    Session session(folder());
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(Persons.size() + 40); // not the 43 bytes of all four
    setrlimit(RLIMIT_FSIZE, &small);
    ExpectUnableToWrite(path("pelmora.dat"), [&] {
        session.store.WriteTestResults("Anna", {1, 2, 3, 4}, model::Cycles);
    });
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    ExpectUnchanged("test results");
    EXPECT_EQ(session.store.ReadTestResult("Anna", model::ComponentKind::Physical), 71);
    EXPECT_EQ(session.store.ReadTestResult("Anna", model::ComponentKind::Emotional), 50);
}

// A rename writes two files. Whichever of them the disk has no room for, the
// person is renamed in both or in neither: the person file may not end up
// renamed with the history not, nor the other way round.
TEST_F(Faults, RenameChangesBothFilesOrNeither) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const QByteArray longSettings = Settings + "[Search]\r\nNote=" + QByteArray(200, 'n') + "\r\n";
    struct Case {
        const char* name;
        QByteArray settings;
        const char* failing;
    };
    const Case cases[] = {
        {"no room for the settings", longSettings, "pelmora.ini"},
        {"no room for the person file", Settings, "pelmora.dat"},
    };
    for (const Case& c : cases) {
        Reset();
        Put("pelmora.ini", c.settings);
        Session session(folder());
        rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(std::min(Persons.size(), c.settings.size()) + 10);
        setrlimit(RLIMIT_FSIZE, &small);
        ExpectUnableToWrite(path(c.failing),
                            [&] { session.store.ChangePerson("Anna", "Annabelle", Born); });
        setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_EQ(Get("pelmora.dat"), Persons) << c.name;
        EXPECT_EQ(Get("pelmora.ini"), c.settings) << c.name;
    }
    std::signal(SIGXFSZ, oldHandler);
}

TEST_F(Faults, ReadOnlyFiles) {
    PELMORA_RUN_AS_NOBODY_WHEN_ROOT();
    const auto mode = [this](mode_t m) {
        chmod(QFile::encodeName(path("pelmora.dat")).constData(), m);
        chmod(QFile::encodeName(path("pelmora.ini")).constData(), m);
    };
    EveryPath([&] { mode(0444); }, [&] { mode(0644); });
}

TEST_F(Faults, ReadOnlyFolder) {
    PELMORA_RUN_AS_NOBODY_WHEN_ROOT();
    const QByteArray native = QFile::encodeName(folder());
    EveryPath([&] { chmod(native.constData(), 0555); }, [&] { chmod(native.constData(), 0755); });
}

// The folder removed under a running Pelmora: the next write makes it anew
// with a whole file holding what that write knows (the removal was the
// user's), or fails with the message; a change that starts from a person who
// went with the folder says so and writes nothing. Nothing crashes and no
// temporary file stays.
TEST_F(Faults, FolderRemovedWhileRunning) {
    for (const WritePath& p : Paths) {
        Reset();
        Session session(folder());
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        try {
            p.write(session);
            // Written whole, or not at all when there was nothing to change.
            const QByteArray written = Get(p.file);
            EXPECT_TRUE(written.endsWith("\r\n") || written == "(missing)") << p.name;
        } catch (const storage::PersonChangedError& error) {
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains("renamed or deleted")) << p.name;
            EXPECT_EQ(FilesIn(folder()), QStringList()) << p.name;
        } catch (const model::PelmoraError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to write to " + path(p.file))
                << p.name;
        }
        for (const QString& name : FilesIn(folder())) {
            EXPECT_FALSE(name.endsWith(".pelmora-new")) << p.name;
        }
    }
}

} // namespace
} // namespace pelmora::integration
