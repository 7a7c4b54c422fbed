#include "storage/ExportTarget.h"

#include "storage/DataFolder.h"
#include "storage/DataLock.h"
#include "storage/FillIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace pelmora::storage {

namespace {

// Each file's refusal is a whole sentence, so that a translation may say
// what the file holds in its own words and order.
struct DataFile {
    const char* name;
    const char* refusal;
};

constexpr DataFile DataFiles[] = {
    //: %1 the path chosen, %2 the file's name (pelmora.ini)
    {SettingsFileName,
     QT_TRANSLATE_NOOP("ExportTarget", "%1 is Pelmora's file %2, which holds the settings: an "
                                       "export may not replace it.\nChoose another file.")},
    //: %1 the path chosen, %2 the file's name (pelmora.dat)
    {PersonFileName,
     QT_TRANSLATE_NOOP("ExportTarget", "%1 is Pelmora's file %2, which holds the persons: an "
                                       "export may not replace it.\nChoose another file.")},
    //: %1 the path chosen, %2 the file's name (.pelmora.lock)
    {LockFileName, QT_TRANSLATE_NOOP("ExportTarget",
                                     "%1 is Pelmora's file %2, which holds the lock of the data "
                                     "files: an export may not replace it.\nChoose another file.")},
};

// The device and inode of path, links followed; false when it does not exist.
bool Identity(const QString& path, struct stat& info) {
    return ::stat(QFile::encodeName(path).constData(), &info) == 0;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QString Refusal(const QString& path, const DataFile& file) {
    return FillIn(QCoreApplication::translate("ExportTarget", file.refusal),
                  {QDir::toNativeSeparators(path), QString::fromLatin1(file.name)});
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
