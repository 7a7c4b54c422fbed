// The real program, started as a child process and ended from outside.
#include "storage/ProfileFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace pelmora {
namespace {

// True once the process has a handler of its own for SIGTERM (its "SigCgt"
// mask in /proc holds the signal).
bool CatchesTerminate(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool ok = false;
            const qulonglong mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            return ok && (mask & (1ULL << (SIGTERM - 1))) != 0;
        }
    }
    return false;
}

class ProgramEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void WriteSettings(const QByteArray& content) {
        QFile file(QDir(home.path()).filePath("pelmora.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Starts the program over the private data folder and waits until it has
    // taken SIGTERM into its own hands.
    void Start(QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PELMORA_HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(channels);
        program.start(PELMORA_PROGRAM, {});
        ASSERT_TRUE(program.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        while (!CatchesTerminate(program.processId())) {
            ASSERT_LT(clock.elapsed(), 20000) << "the program never set up its SIGTERM handler";
            ASSERT_EQ(program.state(), QProcess::Running);
            QTest::qWait(20);
        }
    }

    int Stored(const char* section, const char* key) const {
        return storage::ProfileFile(QDir(home.path()).filePath("pelmora.ini"))
            .ReadInt(section, key, -1);
    }

    QTemporaryDir home;
    QTemporaryDir runtime;
    QProcess program;
};

// SIGTERM, SIGINT (Ctrl+C in the terminal that started Pelmora) and SIGHUP
// (that terminal closed) each end the program as Exit does.
TEST_F(ProgramEndTest, EachEndSignalEndsTheProgramAsExitDoes_SettingsAndPlacementSaved) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        // Values that only a save rewrites: "SWITCH MODE" = 5 is saved as 1,
        // a stored "State" of 7 as the window's real state.
        WriteSettings("[MODES]\r\nSWITCH MODE=5\r\n"
                      "[Pelmora]\r\nLeft=60\r\nTop=40\r\nWidth=700\r\nHeight=520\r\nState=7\r\n");
        Start();
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_EQ(Stored("MODES", "SWITCH MODE"), 1);
        EXPECT_EQ(Stored("TRAY", "HideApp"), 0);
        EXPECT_EQ(Stored("Pelmora", "State"), 0);
        EXPECT_EQ(Stored("Pelmora", "Left"), 60);
        EXPECT_EQ(Stored("Pelmora", "Width"), 700);
    }
}

// A save that fails at such an end (no room on the disk) is told on standard
// error and the program ends: no box waits for an answer nobody gives.
TEST_F(ProgramEndTest, AFailedSaveAtASignalIsWrittenToStandardErrorAndTheProgramEnds) {
    const QByteArray settings = "[MODES]\r\nSWITCH MODE=5\r\n" + QByteArray(100, ';') + "\r\n";
    WriteSettings(settings);
    program.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit small{};
        ::getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64; // smaller than the settings file
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    Start(QProcess::SeparateChannels);
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGHUP), 0);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(
        errors.contains("Pelmora: Unable to write to " + QDir(home.path()).filePath("pelmora.ini")))
        << errors.toStdString();
    QFile kept(QDir(home.path()).filePath("pelmora.ini"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), settings);
}

} // namespace
} // namespace pelmora
