// The folder lock against other programs' locks on the same lock file.
#include "storage/DataLock.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelmora::storage {
namespace {

using namespace std::chrono_literals;

// A backup script that runs `flock .pelmora.lock cp ...` holds Pelmora's
// writes off, and a Pelmora that writes holds the script off: both kinds of
// lock are taken on the same file.
TEST(DataLock, AnFlockOnTheLockFileAndPelmorasLockExcludeEachOther) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath(".pelmora.lock"));
    const int script = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(script, 0);

    ASSERT_EQ(::flock(script, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(DataLock(folder.path(), 50ms).Held());
    ::flock(script, LOCK_UN);

    {
        const DataLock lock(folder.path(), 50ms);
        ASSERT_TRUE(lock.Held());
        EXPECT_NE(::flock(script, LOCK_EX | LOCK_NB), 0);
    }
    EXPECT_EQ(::flock(script, LOCK_EX | LOCK_NB), 0);
    ::close(script);
}

} // namespace
} // namespace pelmora::storage
