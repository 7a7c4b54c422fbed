#include "storage/WholeFile.h"

#include "model/Errors.h"
#include "storage/ExportTarget.h"
#include "storage/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora::storage {

namespace {

constexpr char TemporarySuffix[] = ".pelmora-new";

// A temporary file of an unfinished replacement of fileName (see
// WriteReplacement): fileName, ".", six letters or digits, TemporarySuffix.
bool IsTemporaryOf(const QString& entry, const QString& fileName) {
    const qsizetype suffix = sizeof(TemporarySuffix) - 1;
    if (entry.size() != fileName.size() + 7 + suffix || !entry.startsWith(fileName) ||
        entry[fileName.size()] != u'.' || !entry.endsWith(QLatin1String(TemporarySuffix))) {
        return false;
    }
    const QStringView random = QStringView(entry).mid(fileName.size() + 1, 6);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    });
}

// The replacement keeps the owner, group and mode of the file it replaces,
// where the system allows: only root may give a file to another user, and a
// group the writer is not in is refused as well (EPERM); the file then stays
// the writer's. Any other failure, and a mode that cannot be set, fails the
// write: the temporary file starts at 0600, so going on would leave the data
// file unreadable to the group that could read it. The mode is set after the
// owner, since a change of owner may clear some of its bits.
bool KeepOwnerAndMode(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return false;
    }
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM) {
            return false;
        }
        if (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0 &&
            errno != EPERM) {
            return false;
        }
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// The mode a new file gets: read and write for all, less the umask.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes bytes into a new temporary file beside target, makes them durable
// and renames it over target, so target is always either the old or the new
// file, never a half-written one. The temporary file's name is target's name,
// "." and six random letters or digits, then TemporarySuffix; a write that is
// cut off leaves it behind for RemoveLeftoverTemporaries. False when any step
// fails; target is then untouched and the temporary file is gone.
bool WriteReplacement(const QString& target, QByteArrayView bytes, const struct stat* old) {
    QTemporaryFile file(target + QStringLiteral(".XXXXXX") + QLatin1String(TemporarySuffix));
    if (!file.open()) {
        return false;
    }
    const int fd = file.handle();
    // A short write (full disk, file size limit) shows in the flush.
    bool written =
        file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush() && ::fsync(fd) == 0;
    if (written) {
        written = old != nullptr ? KeepOwnerAndMode(fd, *old) : ::fchmod(fd, NewFileMode()) == 0;
    }
    if (written) {
        written = ::rename(QFile::encodeName(file.fileName()).constData(),
                           QFile::encodeName(target).constData()) == 0;
    }
    // After the rename the temporary name is gone; before it, it is removed.
    file.setAutoRemove(!written);
    return written;
}

// Makes the rename of a finished write durable: the folder entry is synced.
// False when that fails; a file system that cannot sync a folder (EINVAL)
// keeps its entries by its own means and counts as synced.
bool SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

} // namespace

int RemoveLeftoverTemporaries(const QString& path, std::chrono::seconds minimumAge) {
    const QFileInfo target(path);
    const QString fileName = target.fileName();
    QDir folder = target.absoluteDir();
    // Listed without a name filter: IsTemporaryOf decides, and a filter would
    // bring in the regular expression engine at every start.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    for (const QString& entry : entries) {
        if (!IsTemporaryOf(entry, fileName)) {
            continue;
        }
        struct stat info {};
        const QByteArray native = QFile::encodeName(folder.filePath(entry));
        if (::lstat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        const auto modified = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
        if (now - modified >= minimumAge && ::unlink(native.constData()) == 0) {
            ++removed;
        }
    }
    return removed;
}

void ReplaceWholeFile(const QString& path, QByteArrayView bytes) {
    const auto fail = [&path] {
        throw model::PelmoraError(UnableToWriteMessage(path).toStdString());
    };
    const QFileInfo info(path);
    // A folder that does not exist is not made on the way: an export typed
    // into a missing folder is refused like any other write that cannot be
    // done (ProfileFile makes the data folder itself).
    if (!info.absoluteDir().exists()) {
        fail();
    }
    // A link is followed: the file it points to is the one replaced.
    const QString target = info.isSymLink() ? info.symLinkTarget() : path;
    const QByteArray nativeTarget = QFile::encodeName(target);
    // Replacing a read-only file would succeed through the rename, so its
    // protection is checked here.
    struct stat old {};
    const bool replacing = ::stat(nativeTarget.constData(), &old) == 0;
    if (replacing && ::access(nativeTarget.constData(), W_OK) != 0) {
        fail();
    }
    if (!WriteReplacement(target, bytes, replacing ? &old : nullptr)) {
        fail();
    }
    // The rename happened in the target's folder, which is the link's only
    // when no link was followed. Should its entry not reach the disk, the new
    // contents are in place but may be lost in a crash: the write is not
    // done, and the user is told so rather than left to rely on it.
    if (!SyncFolder(QFileInfo(target).absolutePath())) {
        fail();
    }
}

void WriteExportedFile(const QString& path, QByteArrayView bytes) {
    if (const std::optional<QString> problem = ExportTargetProblem(path)) {
        throw model::PelmoraError(problem->toStdString());
    }
    RemoveLeftoverTemporaries(path, LeftoverAge);
    ReplaceWholeFile(path, bytes);
}

QByteArray ReadWithin(QFile& file, qint64 limit) {
    const qint64 expected = std::clamp(file.size(), qint64{0}, limit);
    QByteArray bytes = file.read(expected + 1);
    if (bytes.size() > expected && bytes.size() <= limit) {
        bytes += file.read(limit + 1 - bytes.size());
    }
    return bytes;
}

} // namespace pelmora::storage
