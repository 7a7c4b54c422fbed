// Two Pelmoras on the same files.
#include "Processes.h"
#include "StorageOps.h"
#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace
} // namespace pelmora::integration
