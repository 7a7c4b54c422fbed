#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef PELMORA_DATA_DIR_FROM_PROGRAM
#define PELMORA_DATA_DIR_FROM_PROGRAM "../share/pelmora"
#endif

namespace pelmora::storage {

QString InstalledDataFolder(const QString& programDir) {
    return QDir::cleanPath(programDir + QLatin1Char('/') +
                           QString::fromUtf8(PELMORA_DATA_DIR_FROM_PROGRAM));
}

QString ChooseDataFolder(const QString& homeEnv, const QString& programDir,
                         const QString& configDir) {
    if (!homeEnv.isEmpty()) {
        return QDir::cleanPath(homeEnv);
    }
    if (!programDir.isEmpty()) {
        const QFileInfo info(programDir);
        if (info.isDir() && info.isWritable() &&
            !QFileInfo(InstalledDataFolder(programDir)).isDir()) {
            return QDir::cleanPath(programDir);
        }
    }
    return QDir::cleanPath(configDir + QStringLiteral("/pelmora"));
}

QString DataFolder() {
    const QString programDir = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::applicationDirPath()
                                   : QString();
    return ChooseDataFolder(
        qEnvironmentVariable("PELMORA_HOME"), programDir,
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString DataFilePath(const QString& fileName) {
    return DataFolder() + QLatin1Char('/') + fileName;
}

} // namespace pelmora::storage
