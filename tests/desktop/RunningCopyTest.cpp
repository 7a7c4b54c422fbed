// One running copy per data folder over a session bus of the test's own
// (dbus-daemon): a later start hands its files to the copy that holds the
// folder's name and learns whether it took them.
#include "desktop/RunningCopy.h"
#include "support/GuiFixture.h"

#include <QDBusConnection>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace pelmora::desktop {
namespace {

using Outcome = RunningCopy::Outcome;

class RunningCopyTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty()) {
            GTEST_SKIP() << "dbus-daemon is not installed (scripts/install-deps installs it)";
        }
        ASSERT_TRUE(folder_.isValid());
        bus_.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                   QString("--address=unix:path=%1/bus").arg(folder_.path())});
        ASSERT_TRUE(bus_.waitForReadyRead(5000)) << bus_.readAllStandardError().toStdString();
        address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    }
    void TearDown() override {
        for (int i = 0; i < connections_; ++i) {
            QDBusConnection::disconnectFromBus(QString("copy%1").arg(i));
        }
        bus_.terminate();
        bus_.waitForFinished(2000);
        GuiTest::TearDown();
    }

    // A connection of its own for each copy, as two processes have.
    QDBusConnection Connect() {
        return QDBusConnection::connectToBus(address_, QString("copy%1").arg(connections_++));
    }

    QTemporaryDir folder_;
    QProcess bus_;
    QString address_;
    int connections_ = 0;
};

TEST_F(RunningCopyTest, ALaterStartOfTheSameFolderHandsOverItsFiles) {
    auto* first = new RunningCopy(Connect(), "/data/one");
    ASSERT_EQ(first->HandOver({}), Outcome::ThisCopyRuns);
    QList<QStringList> asked;
    bool takes = true;
    first->SetShowHandler([&](const QStringList& files) {
        asked.append(files);
        return takes;
    });
    // The running copy answers from a thread of its own, as another process
    // would, while a later start waits for the answer here. Each call
    // returns only after the handler has run, so the handler's data are not
    // touched by both threads at once.
    QThread running;
    first->moveToThread(&running);
    QObject::connect(&running, &QThread::finished, first, &QObject::deleteLater);
    running.start();
    const auto stop = qScopeGuard([&running] {
        running.quit();
        running.wait();
    });

    RunningCopy second(Connect(), "/data/one/");
    EXPECT_EQ(second.HandOver({"/home/a/friends.vcf"}), Outcome::Shown);
    takes = false;
    RunningCopy third(Connect(), "/data/one");
    EXPECT_EQ(third.HandOver({"/home/a/more.csv"}), Outcome::Busy);
    EXPECT_EQ(asked, (QList<QStringList>{{"/home/a/friends.vcf"}, {"/home/a/more.csv"}}));

    // Another data folder is another program.
    RunningCopy other(Connect(), "/data/two");
    EXPECT_EQ(other.HandOver({}), Outcome::ThisCopyRuns);
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(RunningCopyTest, WithoutABusEveryStartRuns) {
    RunningCopy first(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "nobus"), "/d");
    EXPECT_EQ(first.HandOver({"/x.vcf"}), Outcome::ThisCopyRuns);
    QDBusConnection::disconnectFromBus("nobus");
}

TEST(RunningCopyFiles, AddressBookFilesAmongTheArguments) {
    const QString here = QDir::currentPath();
    EXPECT_EQ(RunningCopy::AddressBookFiles(
                  {"friends.vcf", "/abs/Work.CSV", "--style", "notes.txt", "-x.vcf", "b.vcard"}),
              (QStringList{here + "/friends.vcf", "/abs/Work.CSV", here + "/b.vcard"}));
}

} // namespace
} // namespace pelmora::desktop
