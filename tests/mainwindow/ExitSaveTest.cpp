// The settings saved at exit when the write fails: the user is told and
// chooses to try again or to end without them; a file-size limit makes the
// write fail instead of ending the program.
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "mainwindow/AppSetup.h"
#include "model/Errors.h"
#include "storage/DataLock.h"
#include "storage/WholeFile.h"

#include <QDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>

namespace pelmora::mainwindow::testing {
namespace {

class ExitSaveTest : public MainWindowTest {};

const QByteArray Settings = "[Settings]\r\nWidth=800\r\n";

// A write past the limit fails with the program's message: the window
// program does not die of SIGXFSZ.
TEST_F(ExitSaveTest, AWritePastAFileSizeLimitFailsInsteadOfEndingTheProgram) {
    const QString path = HomePath("big.dat");
    EXPECT_EXIT(
        {
            SetUpApplication(*qApp);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                storage::ReplaceWholeFile(path, QByteArray(1000, 'x'));
            } catch (const model::PelmoraError& error) {
                std::fprintf(stderr, "%s\n", error.what());
                std::_Exit(0);
            }
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "Unable to write to");
}

// Each failed save at exit is said; Retry tries again, Discard ends without
// the settings, and the file stays as it was.
TEST_F(ExitSaveTest, ASaveBeyondTheFileSizeLimitIsSaidAndCanBeRetriedOrLeft) {
    WriteFiles(TwoPersons, Settings);
    MainWindow& w = Open();
    const QByteArray before = ReadHomeFile("pelmora.ini");
    ExpectMessage("Pelmora", "Unable to write to " + HomePath("pelmora.ini"), QMessageBox::Retry);
    ExpectMessage("Pelmora", "Try again, or end Pelmora without saving them?",
                  QMessageBox::Discard);
    {
        const FileSizeLimit limit(10);
        w.close();
    }
    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_EQ(shownMessages[0].buttons, QMessageBox::Retry | QMessageBox::Discard);
    EXPECT_EQ(shownMessages[0].defaultButton, QMessageBox::Retry);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ReadHomeFile("pelmora.ini"), before);
}

// The lock held by another program: after it lets go and the user presses
// Retry, the settings are saved.
TEST_F(ExitSaveTest, ASaveUnderAHeldLockIsSavedOnRetryOnceTheLockIsGone) {
    WriteFiles(TwoPersons, Settings);
    MainWindow& w = Open();
    std::optional<storage::DataLock> other;
    other.emplace(QDir(HomePath("")).absolutePath());
    ASSERT_TRUE(other->Held());
    QStringList said;
    platform::SetMessageHandler([&](const platform::MessageRequest& request) {
        said << request.text;
        other.reset();
        return QMessageBox::Retry;
    });
    w.close();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("Another program holds the data files in"))
        << said[0].toStdString();
    EXPECT_TRUE(ReadHomeFile("pelmora.ini").contains("[Persons]\r\n"));
}

} // namespace
} // namespace pelmora::mainwindow::testing
