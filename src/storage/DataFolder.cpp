#include "storage/DataFolder.h"

#include "storage/FillIn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

#ifndef PELMORA_DATA_DIR_FROM_PROGRAM
// Relative to the program's folder; a build may define another path.
#define PELMORA_DATA_DIR_FROM_PROGRAM "../share/pelmora"
#endif

namespace pelmora::storage {

QString InstalledDataFolder(const QString& programDir) {
    const auto below = [&programDir](const char* relative) {
        return QDir::cleanPath(programDir + QLatin1Char('/') + QString::fromUtf8(relative));
    };
    // pelmora runs from bin/, the window from its own folder off the PATH.
    const QString fromWindow = below(PELMORA_DATA_DIR_FROM_WINDOW);
    return QFileInfo(fromWindow).isDir() ? fromWindow : below(PELMORA_DATA_DIR_FROM_PROGRAM);
}

QString ChooseDataFolder(const QString& homeEnv, const QString& programDir,
                         const QString& configDir) {
    // An explicit folder wins unchecked, even when it is missing or read-only.
    if (!homeEnv.isEmpty()) {
        return QDir::cleanPath(homeEnv);
    }
    if (!programDir.isEmpty()) {
        const QFileInfo info(programDir);
        // An existing shared folder is the sign of an installed program.
        if (info.isDir() && info.isWritable() &&
            !QFileInfo(InstalledDataFolder(programDir)).isDir()) {
            return QDir::cleanPath(programDir);
        }
    }
    return QDir::cleanPath(configDir + QStringLiteral("/pelmora"));
}

QString DataFolder() {
    // applicationDirPath needs an application object; without one the empty path skips the
    // program's folder.
    const QString programDir = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::applicationDirPath()
                                   : QString();
    return ChooseDataFolder(
        qEnvironmentVariable("PELMORA_HOME"), programDir,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

namespace {

// The folder, or when it is missing the nearest folder above it that exists:
// a missing folder is made by the first write, in that one.
QFileInfo NearestExisting(const QString& folder) {
    QFileInfo info(QDir::cleanPath(QDir(folder).absolutePath()));
    while (!info.exists() && !info.isSymLink() && !info.isRoot()) {
        info = QFileInfo(info.absolutePath());
    }
    return info;
}

std::optional<QString> NotAFolder(const QFileInfo& info) {
    if (!info.isDir()) {
        //: %1 a path that names a file where a folder should be
        return FillIn(QCoreApplication::translate("DataFolder", "%1 is not a folder"),
                      {info.absoluteFilePath()});
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> DataFolderReadProblem(const QString& folder) {
    return NotAFolder(NearestExisting(folder));
}

std::optional<QString> DataFolderProblem(const QString& folder) {
    const QFileInfo info = NearestExisting(folder);
    if (auto problem = NotAFolder(info)) {
        return problem;
    }
    if (::access(QFile::encodeName(info.absoluteFilePath()).constData(), W_OK | X_OK) != 0) {
        //: %1 a folder's path
        return FillIn(QCoreApplication::translate("DataFolder", "%1 may not be written"),
                      {info.absoluteFilePath()});
    }
    return std::nullopt;
}

QString DataFolderProblemMessage(const QString& folder, const QString& reason) {
    //: %1 the data folder's path, %2 why (a sentence part such as "/x is not a
    //: folder")
    return FillIn(QCoreApplication::translate("DataFolder",
                                              "Pelmora cannot save its files in %1: %2.\nChanges "
                                              "made now will not be kept."),
                  {folder, reason});
}

QString DataFilePath(const QString& fileName) {
    return DataFolder() + QLatin1Char('/') + fileName;
}

} // namespace pelmora::storage
