#pragma once

#include "model/Errors.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Texts in failure messages as text, not as their bytes (found by argument
// lookup, so it sits beside QString in the global namespace).
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace pelmora::storage::testing {

// A private folder with helpers to put and read whole files byte for byte.
class TempFolder {
public:
    TempFolder() { EXPECT_TRUE(dir_.isValid()); }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    void Put(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray Get(const QString& name) const {
        QFile file(Path(name));
        if (!file.open(QIODevice::ReadOnly)) {
            return QByteArray();
        }
        return file.readAll();
    }

    const QTemporaryDir& Dir() const { return dir_; }

private:
    QTemporaryDir dir_;
};

// Expects "Unable to write to <path>" from body.
template <typename Body> void ExpectUnableToWrite(const QString& path, Body&& body) {
    try {
        body();
        ADD_FAILURE() << "the write succeeded";
    } catch (const model::PelmoraError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Unable to write to " + path);
    }
}

// File permissions do not stop root. A test about them, started as root, runs
// itself again as the user "nobody" (through setpriv) in a child process and
// takes the child's result. Returns std::nullopt when the caller is not root
// and goes on itself; otherwise the child's exit status, or -1 when there is
// no way to drop root here (no setpriv or no user nobody).
inline std::optional<int> RunAsNobodyWhenRoot() {
    if (geteuid() != 0) {
        return std::nullopt;
    }
    const passwd* nobody = getpwnam("nobody");
    const char* setpriv = "/usr/bin/setpriv";
    if (nobody == nullptr || access(setpriv, X_OK) != 0 ||
        std::getenv("PELMORA_TEST_DROPPED_ROOT") != nullptr) {
        return -1;
    }
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) {
        return -1;
    }
    const std::string uid = "--reuid=" + std::to_string(nobody->pw_uid);
    const std::string gid = "--regid=" + std::to_string(nobody->pw_gid);
    const pid_t child = fork();
    if (child == 0) {
        setenv("PELMORA_TEST_DROPPED_ROOT", "1", 1);
        execl(setpriv, setpriv, uid.c_str(), gid.c_str(), "--clear-groups", "--", self,
              filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace pelmora::storage::testing

// At the start of a test about file permissions: as root, runs the test as
// "nobody" instead and ends here with that run's result.
#define PELMORA_RUN_AS_NOBODY_WHEN_ROOT()                                                          \
    do {                                                                                           \
        if (const auto status = ::pelmora::storage::testing::RunAsNobodyWhenRoot()) {              \
            if (*status < 0) {                                                                     \
                GTEST_SKIP() << "running as root and no way to drop root here";                    \
            }                                                                                      \
            ASSERT_EQ(*status, 0) << "the run as nobody failed (its output is above)";             \
            return;                                                                                \
        }                                                                                          \
    } while (false)
