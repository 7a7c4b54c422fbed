#include "storage/DataLock.h"

#include "storage/FillIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pelmora::storage {

namespace {

// An open file description lock over the whole file: it belongs to this open
// file, so two writes in one program exclude each other as two programs do.
// On Linux fcntl locks and flock(2) locks do not see each other, and a backup
// script is more likely to use flock(1): both are taken, the flock first, and
// it is given back when the fcntl lock is refused.
bool TryWriteLock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) {
            ::flock(fd, LOCK_UN);
            return false;
        }
    }
    return true;
}

} // namespace

QString LockFilePath(const QString& folder) {
    return QDir(folder).filePath(LockFileName);
}

DataLock::DataLock(const QString& folder, std::chrono::milliseconds wait) {
    const QByteArray path = QFile::encodeName(LockFilePath(folder));
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // Where this program may not write, neither may its writes: nobody
        // is locked out by going on, and the write reports its own failure.
        // Anywhere else going on would write without the lock.
        missing_ = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
        held_ = !missing_;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    held_ = TryWriteLock(fd_);
    while (!held_ && std::chrono::steady_clock::now() < deadline) {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QThread::msleep(20);
        held_ = TryWriteLock(fd_);
    }
}

DataLock::~DataLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases both locks
    }
}

QString HeldElsewhereMessage(const QString& file) {
    const QFileInfo info(file);
    //: %1 the data folder's path, %2 the path of the file that was not saved
    return FillIn(QCoreApplication::translate("DataLock",
                                              "Another program holds the data files in %1. "
                                              "Nothing was saved to %2; try again in a moment."),
                  {QDir::toNativeSeparators(info.absolutePath()),
                   QDir::toNativeSeparators(info.absoluteFilePath())});
}

} // namespace pelmora::storage
