#include "storage/ProfileFile.h"

#include "model/Errors.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora::storage {
namespace {

// What tells one version of a file from another without reading it.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileStamp StampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modified = info.st_mtim;
    stamp.changed = info.st_ctim;
    return stamp;
}

FileStamp StampOfPath(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        return FileStamp{};
    }
    return StampOf(info);
}

// Makes the rename of a finished write durable: the folder entry is synced.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

struct ProfileFile::Cache {
    QByteArray nativePath; // the path as the system takes it, formed once
    bool valid = false;
    FileStamp stamp;
    IniDocument document;
};

QString UnableToWriteMessage(const QString& path) {
    return QStringLiteral("Unable to write to %1").arg(path);
}

ProfileFile::ProfileFile(QString path)
    : path_(QFileInfo(path).absoluteFilePath()), cache_(std::make_unique<Cache>()) {
    cache_->nativePath = QFile::encodeName(path_);
}

ProfileFile::~ProfileFile() = default;

const IniDocument& ProfileFile::Document() const {
    const FileStamp now = StampOfPath(cache_->nativePath);
    if (cache_->valid && cache_->stamp == now) {
        return cache_->document;
    }
    cache_->valid = false;
    cache_->document = IniDocument();
    cache_->stamp = FileStamp{};
    QFile file(path_);
    if (file.open(QIODevice::ReadOnly)) {
        struct stat info {};
        const bool stamped = ::fstat(file.handle(), &info) == 0;
        cache_->document = IniDocument::Parse(file.readAll());
        // The stamp of the very file read, so a change during the read shows.
        cache_->stamp = stamped ? StampOf(info) : FileStamp{};
        cache_->valid = stamped;
    } else if (!now.exists) {
        cache_->valid = true; // a missing file reads as empty
    }
    return cache_->document;
}

QString ProfileFile::ReadText(const QString& section, const QString& key,
                              const QString& defaultText) const {
    const QString* value = Document().FindValue(section, key);
    return value == nullptr ? defaultText : IniDocument::DecodeValue(*value);
}

QStringList ProfileFile::ReadTexts(const QStringList& sections, const QString& key,
                                   const QString& defaultText) const {
    const IniDocument& doc = Document();
    QStringList texts;
    texts.reserve(sections.size());
    for (const QString& section : sections) {
        const QString* value = doc.FindValue(section, key);
        texts.append(value == nullptr ? defaultText : IniDocument::DecodeValue(*value));
    }
    return texts;
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int defaultValue) const {
    const QString* value = Document().FindValue(section, key);
    if (value == nullptr) {
        return defaultValue;
    }
    return ParseIniInt(IniDocument::DecodeValue(*value)).value_or(defaultValue);
}

bool ProfileFile::ReadFlag(const QString& section, const QString& key, bool defaultValue) const {
    return ReadInt(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList ProfileFile::SectionNames() const {
    return Document().SectionNames();
}

QStringList ProfileFile::SectionKeys(const QString& section) const {
    return Document().SectionKeys(section);
}

QStringList ProfileFile::SectionEntries(const QString& section) const {
    const IniDocument& doc = Document();
    QStringList entries;
    for (const QString& key : doc.SectionKeys(section)) {
        entries.append(key + QLatin1Char('=') +
                       IniDocument::DecodeValue(*doc.FindValue(section, key)));
    }
    return entries;
}

bool ProfileFile::HasSection(const QString& section) const {
    return Document().HasSection(section);
}

void ProfileFile::WriteText(const QString& section, const QString& key, const QString& text) {
    Apply([&](IniDocument& doc) { doc.SetText(section, key, text); });
}

void ProfileFile::WriteInt(const QString& section, const QString& key, int value) {
    WriteText(section, key, QString::number(value));
}

void ProfileFile::WriteFlag(const QString& section, const QString& key, bool value) {
    WriteText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void ProfileFile::EraseSection(const QString& section) {
    if (!HasSection(section)) {
        return;
    }
    Apply([&](IniDocument& doc) { doc.EraseSection(section); });
}

void ProfileFile::Apply(const std::function<void(IniDocument&)>& change) {
    const auto fail = [this] {
        throw model::PelmoraError(UnableToWriteMessage(path_).toStdString());
    };
    // Work on a copy: the cache must keep what is on disk if anything fails.
    IniDocument doc = Document();
    try {
        change(doc);
    } catch (const IniSyntaxError&) {
        fail();
    }
    const QFileInfo info(path_);
    // Replacing a read-only file would succeed through the rename, so its
    // protection is checked here.
    if (info.exists() && !info.isWritable()) {
        fail();
    }
    if (!QDir().mkpath(info.absolutePath())) {
        fail();
    }
    QSaveFile file(path_);
    const QByteArray bytes = doc.Serialize();
    // QSaveFile::commit() does not notice every failed write (a write cut
    // short by a full disk still commits), so the flush is checked first.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
                         file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        file.cancelWriting();
    }
    if (!file.commit() || !written) {
        fail();
    }
    SyncFolder(info.absolutePath());
    cache_->document = std::move(doc);
    cache_->stamp = StampOfPath(cache_->nativePath);
    cache_->valid = cache_->stamp.exists;
}

} // namespace pelmora::storage
