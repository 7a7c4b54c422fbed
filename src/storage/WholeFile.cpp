#include "storage/WholeFile.h"

#include "model/Errors.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

namespace pelmora::storage {

namespace {

// Makes the rename of a finished write durable: the folder entry is synced.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void ReplaceWholeFile(const QString& path, QByteArrayView bytes) {
    const auto fail = [&path] {
        throw model::PelmoraError(UnableToWriteMessage(path).toStdString());
    };
    const QFileInfo info(path);
    // Replacing a read-only file would succeed through the rename, so its
    // protection is checked here.
    if (info.exists() && !info.isWritable()) {
        fail();
    }
    if (!QDir().mkpath(info.absolutePath())) {
        fail();
    }
    QSaveFile file(path);
    // QSaveFile::commit() does not notice every failed write (a write cut
    // short by a full disk still commits), so the flush is checked first.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() &&
                         file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
    }
    if (!file.commit() || !written) {
        fail();
    }
    SyncFolder(info.absolutePath());
}

} // namespace pelmora::storage
