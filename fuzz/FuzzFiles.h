#pragma once

// A private folder on a memory file system (the fuzz loop writes files many
// thousand times), with the input put there as one of Pelmora's files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <unistd.h>

namespace fuzzing {

inline QString Folder() {
    static const QString folder = [] {
        const QString base = QDir("/dev/shm").exists() ? "/dev/shm" : QDir::tempPath();
        const QString path = base + "/pelmora-fuzz-" + QString::number(getpid());
        QDir().mkpath(path);
        return path;
    }();
    return folder;
}

inline QString Put(const char* name, const QByteArray& bytes) {
    const QString path = Folder() + "/" + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        std::abort();
    }
    return path;
}

inline QByteArray Get(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace fuzzing
