// The steps of a replacement that only the system can make fail: the sync of
// the file and of its folder, and the mode of the new file. The storage
// library is linked into this program, so its calls of fsync and fchmod come
// here first; each passes on to the C library unless a test makes it fail.
#include "storage/WholeFile.h"

#include "StorageTestUtil.h"

#include <QDir>
#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

enum class Failing { None, FileSync, FolderSync, Mode };
std::atomic<Failing> failing{Failing::None};

bool IsFolder(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

template <typename Function> Function Real(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    const Failing now = failing.load();
    if ((now == Failing::FileSync && !IsFolder(fd)) ||
        (now == Failing::FolderSync && IsFolder(fd))) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (failing.load() == Failing::Mode) {
        errno = EIO;
        return -1;
    }
    static const auto real = Real<int (*)(int, mode_t)>("fchmod");
    return real(fd, mode);
}

namespace pelmora::storage {
namespace {

using testing::TempFolder;

// A step that fails says "Unable to write" and leaves the old file as it
// was, mode and all, with nothing beside it. Only the folder's sync comes
// after the rename: the new contents are there, and the user hears that they
// are not safe yet.
TEST(WholeFile, AFailingStepOnTheWayToTheDiskIsAFailedWrite) {
    const struct {
        const char* what;
        Failing step;
        QByteArray after;
    } cases[] = {
        {"the file's sync", Failing::FileSync, "old"},
        {"the file's mode", Failing::Mode, "old"},
        {"the folder's sync", Failing::FolderSync, "new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        folder.Put("pelmora.dat", "old");
        const QString path = folder.Path("pelmora.dat");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        failing = c.step;
        testing::ExpectUnableToWrite(path, [&] { ReplaceWholeFile(path, "new"); });
        failing = Failing::None;
        EXPECT_EQ(folder.Get("pelmora.dat"), c.after);
        EXPECT_EQ(QDir(folder.Path("")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"pelmora.dat"});
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    // And without a fault the same replacement is done.
    TempFolder folder;
    ReplaceWholeFile(folder.Path("pelmora.dat"), "new");
    EXPECT_EQ(folder.Get("pelmora.dat"), "new");
}

} // namespace
} // namespace pelmora::storage
