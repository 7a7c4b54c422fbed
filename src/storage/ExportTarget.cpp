#include "storage/ExportTarget.h"

#include "storage/DataFolder.h"
#include "storage/DataLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace pelmora::storage {

namespace {

struct DataFile {
    const char* name;
    const char* holds;
};

constexpr DataFile DataFiles[] = {
    {SettingsFileName, "the settings"},
    {PersonFileName, "the persons"},
    {LockFileName, "the lock of the data files"},
};

// The device and inode of path, links followed; false when it does not exist.
bool Identity(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString Refusal(const QString& path, const DataFile& file) {
    return QStringLiteral("%1 is Pelmora's file %2, which holds %3: an export may not replace "
                          "it.\nChoose another file.")
        .arg(QDir::toNativeSeparators(path), QString::fromLatin1(file.name),
             QString::fromLatin1(file.holds));
}

} // namespace

std::optional<QString> ExportTargetProblemIn(const QString& path, const QString& dataFolder) {
    struct stat target {};
    if (Identity(path, target)) {
        for (const DataFile& file : DataFiles) {
            struct stat data {};
            if (Identity(QDir(dataFolder).filePath(QString::fromLatin1(file.name)), data) &&
                SameFile(target, data)) {
                return Refusal(path, file);
            }
        }
        return std::nullopt;
    }
    // A new file (or a link to one that is missing) is made under the name
    // the link points to, in the folder that holds it.
    const QFileInfo info(path);
    const QFileInfo made(info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath());
    struct stat folder {};
    struct stat data {};
    if (!Identity(made.absolutePath(), folder) || !Identity(dataFolder, data) ||
        !SameFile(folder, data)) {
        return std::nullopt;
    }
    for (const DataFile& file : DataFiles) {
        if (made.fileName() == QLatin1String(file.name)) {
            return Refusal(path, file);
        }
    }
    return std::nullopt;
}

std::optional<QString> ExportTargetProblem(const QString& path) {
    return ExportTargetProblemIn(path, DataFolder());
}

} // namespace pelmora::storage
