#include "storage/ProfileFile.h"

#include "model/Errors.h"
#include "storage/DataLock.h"
#include "storage/FillIn.h"
#include "storage/IniDocument.h"
#include "storage/IniText.h"
#include "storage/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The stamp of the file at path; errorNumber is set when the system cannot
// tell whether it exists (e.g. a folder on the way may not be searched).
FileStamp StampOfPath(const QByteArray& path, int* errorNumber = nullptr) {
    struct stat info {};
    if (::stat(path.constData(), &info) != 0) {
        if (errorNumber != nullptr) {
            *errorNumber = (errno == ENOENT || errno == ENOTDIR) ? 0 : errno;
        }
        return FileStamp{};
    }
    if (errorNumber != nullptr) {
        *errorNumber = 0;
    }
    return StampOf(info);
}

// Default texts in their stored form, which decodes back to them.
QStringList StoredForms(const QStringList& texts) {
    QStringList stored;
    stored.reserve(texts.size());
    for (const QString& text : texts) {
        stored.append(IniDocument::EncodeValue(text));
    }
    return stored;
}

void DecodeAll(std::vector<QStringList>& storedValues) {
    for (QStringList& list : storedValues) {
        for (QString& text : list) {
            IniDocument::DecodeInPlace(text);
        }
    }
}

QString SystemReason(int errorNumber) {
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString TooLargeReason() {
    //: why a data file is not read: %1 the largest size it may have, in MiB
    return FillIn(QCoreApplication::translate("ProfileFile", "larger than %1 MiB"),
                  {QString::number(MaxDataFileSize / (qint64{1024} * 1024))});
}

} // namespace

namespace {

std::shared_ptr<const IniDocument> EmptyDocument() {
    static const auto Empty = std::make_shared<const IniDocument>();
    return Empty;
}

} // namespace

struct ProfileFile::Cache {
    QByteArray nativePath; // the path as the system takes it, formed once
    bool valid = false;
    bool leftoversChecked = false;
    FileStamp stamp;
    // Shared, so that a reader may keep the file as it was read (a snapshot
    // for later comparison) without copying it; a write puts a new one here.
    std::shared_ptr<const IniDocument> document = EmptyDocument();
    // Counts the documents held: a new one for every read of the file and
    // every write.
    quint64 version = 0;
    // Why the file, which exists, cannot be read; empty when it can.
    QString unreadable;
    // Until the whole file is read: the sections (case-folded names) whose
    // reads are answered from those sections alone (ReadFirstOnly), and
    // the document of them with the stamp of the file they came from.
    QStringList firstOnly;
    std::shared_ptr<const IniDocument> partial;
    FileStamp partialStamp;
};

QString UnableToWriteMessage(const QString& path) {
    //: %1 the file's path
    return FillIn(QCoreApplication::translate("ProfileFile", "Unable to write to %1"), {path});
}

QString CannotStoreMessage(const QString& text, const QString& path) {
    //: %1 the text refused (a name or a value), %2 the file's path
    return FillIn(QCoreApplication::translate("ProfileFile",
                                              "'%1' cannot be stored in %2: it holds a character "
                                              "or a blank that the file cannot keep in that "
                                              "place."),
                  {text, path});
}

QString UnableToReadMessage(const QString& path, const QString& reason) {
    //: %1 the file's path, %2 why it cannot be read (the system's words, or
    //: "not a regular file")
    return FillIn(QCoreApplication::translate("ProfileFile",
                                              "Unable to read %1: %2.\nPelmora leaves this file "
                                              "as it is and cannot save changes to it."),
                  {path, reason});
}

ProfileFile::ProfileFile(QString path)
    : path_(QFileInfo(path).absoluteFilePath()), cache_(std::make_unique<Cache>()) {
    cache_->nativePath = QFile::encodeName(path_);
}

ProfileFile::~ProfileFile() = default;

namespace {

// The file's bytes as they are now, or why the file, which exists, cannot be
// read; stamp is that of the very file read (empty when there is none).
struct FileRead {
    bool read = false;    // bytes hold the whole file
    bool stamped = false; // stamp is that of the file read
    bool missing = false; // there is no file (reads as empty)
    QByteArray bytes;
    FileStamp stamp;
    QString unreadable;
};

FileRead ReadFileNow(const QByteArray& nativePath, const FileStamp& statted, int statError) {
    FileRead result;
    // Without blocking: a FIFO in the file's place must not hang the program
    // waiting for a writer.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        QFile file;
        struct stat info {};
        const bool stamped = ::fstat(fd, &info) == 0;
        if (stamped && S_ISDIR(info.st_mode)) {
            result.unreadable = SystemReason(EISDIR);
        } else if (stamped && !S_ISREG(info.st_mode)) {
            // A FIFO, a device (/dev/zero) or a socket: never read, as it may
            // block or never end.
            //: why a data file is not read: it is a device, a FIFO or a socket
            result.unreadable = QCoreApplication::translate("ProfileFile", "not a regular file");
        } else if (stamped && info.st_size > MaxDataFileSize) {
            result.unreadable = TooLargeReason();
        } else if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            // At most one byte past the limit: a file that grows while it is
            // read is caught as well.
            result.bytes = ReadWithin(file, MaxDataFileSize);
            if (file.error() != QFileDevice::NoError) {
                result.unreadable = file.errorString();
            } else if (result.bytes.size() > MaxDataFileSize) {
                result.unreadable = TooLargeReason();
            } else {
                result.read = true;
            }
        }
        if (!file.isOpen()) {
            ::close(fd);
        }
        // The stamp of the very file read, so a change during the read shows.
        result.stamp = stamped ? StampOf(info) : FileStamp{};
        result.stamped = stamped;
    } else if (errno != ENOENT && errno != ENOTDIR) {
        // The file exists (or cannot even be looked for): never taken as empty.
        result.unreadable = SystemReason(errno);
    } else {
        result.missing = !statted.exists && statError == 0;
    }
    if (!result.unreadable.isEmpty()) {
        result.read = false;
        result.bytes.clear();
    }
    return result;
}

// The sections of the names (case-folded) as IniDocument::SectionPicker
// finds them, read in pieces up to where they end, and the stamp of the very
// file read; nullopt when the file is missing or cannot be read as a whole
// read would.
std::optional<std::pair<IniDocument, FileStamp>> PickSections(const QByteArray& nativePath,
                                                              const QStringList& foldedNames) {
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::pair<IniDocument, FileStamp>> result;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxDataFileSize) {
        IniDocument::SectionPicker picker(foldedNames);
        constexpr qsizetype Piece = qsizetype{256} * 1024;
        QByteArray buffer(Piece, Qt::Uninitialized);
        qsizetype kept = 0; // bytes of a line not yet ended at the start of buffer
        qint64 total = 0;
        bool failed = false;
        while (!picker.Done()) {
            if (kept == buffer.size()) {
                buffer.resize(buffer.size() * 2); // a line longer than a piece
            }
            const ssize_t got = ::read(fd, buffer.data() + kept, buffer.size() - kept);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 || (total += got) > MaxDataFileSize) {
                failed = true;
                break;
            }
            if (got == 0) {
                picker.Feed(QByteArrayView(buffer.constData(), kept));
                break;
            }
            const QByteArrayView filled(buffer.constData(), kept + got);
            const qsizetype lineEnd = filled.lastIndexOf('\n') + 1;
            picker.Feed(filled.first(lineEnd));
            kept = filled.size() - lineEnd;
            std::memmove(buffer.data(), buffer.constData() + lineEnd, static_cast<size_t>(kept));
        }
        if (!failed) {
            result.emplace(picker.Take(), StampOf(info));
        }
    }
    ::close(fd);
    return result;
}

} // namespace

void ProfileFile::RemoveLeftoversOnce() const {
    if (!cache_->leftoversChecked) {
        // The first read is at start: what an interrupted write of an earlier
        // run left behind goes. A minute's age spares the file that another
        // running Pelmora is writing just now.
        cache_->leftoversChecked = true;
        RemoveLeftoverTemporaries(path_, LeftoverAge);
    }
}

const IniDocument& ProfileFile::Document() const {
    RemoveLeftoversOnce();
    int statError = 0;
    const FileStamp now = StampOfPath(cache_->nativePath, &statError);
    if (cache_->valid && cache_->stamp == now && statError == 0) {
        return *cache_->document;
    }
    // From the first whole read on, every read is answered from it.
    cache_->firstOnly.clear();
    cache_->partial.reset();
    cache_->valid = false;
    ++cache_->version;
    cache_->document = EmptyDocument();
    cache_->stamp = FileStamp{};
    FileRead read = ReadFileNow(cache_->nativePath, now, statError);
    cache_->unreadable = std::move(read.unreadable);
    if (read.read) {
        cache_->document = std::make_shared<const IniDocument>(IniDocument::Parse(read.bytes));
        cache_->stamp = read.stamp;
        cache_->valid = read.stamped;
    } else if (read.missing) {
        cache_->valid = true; // a missing file reads as empty
    }
    return *cache_->document;
}

struct FileSnapshot::Stamp {
    FileStamp stamp;
};

FileSnapshot ProfileFile::ReadSnapshot(const QString& path, const std::atomic<bool>& stop) {
    FileSnapshot snapshot;
    const QByteArray nativePath = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    int statError = 0;
    const FileStamp now = StampOfPath(nativePath, &statError);
    FileRead read = ReadFileNow(nativePath, now, statError);
    if (read.read && read.stamped && !stop) {
        snapshot.document_ = std::make_shared<const IniDocument>(IniDocument::Parse(read.bytes));
        snapshot.stamp_ =
            std::make_shared<const FileSnapshot::Stamp>(FileSnapshot::Stamp{read.stamp});
    }
    return snapshot;
}

bool ProfileFile::Adopt(const FileSnapshot& snapshot, quint64& version) {
    if (cache_->valid || !snapshot.document_ || !snapshot.stamp_) {
        return false;
    }
    int statError = 0;
    const FileStamp now = StampOfPath(cache_->nativePath, &statError);
    if (statError != 0 || !(now == snapshot.stamp_->stamp)) {
        return false;
    }
    RemoveLeftoversOnce();
    cache_->firstOnly.clear();
    cache_->partial.reset();
    cache_->unreadable.clear();
    cache_->document = snapshot.document_;
    cache_->stamp = now;
    cache_->valid = true;
    version = ++cache_->version;
    return true;
}

void ProfileFile::ReadFirstOnly(const QStringList& sections) {
    if (cache_->valid || !cache_->firstOnly.isEmpty()) {
        return;
    }
    for (const QString& section : sections) {
        if (!section.isEmpty()) {
            cache_->firstOnly.append(section.toCaseFolded());
        }
    }
    cache_->firstOnly.removeDuplicates();
}

const IniDocument& ProfileFile::DocumentFor(const QStringList& sections) const {
    const bool few = !cache_->valid && !cache_->firstOnly.isEmpty() &&
                     std::all_of(sections.begin(), sections.end(), [this](const QString& section) {
                         return cache_->firstOnly.contains(section.toCaseFolded());
                     });
    if (!few) {
        return Document();
    }
    RemoveLeftoversOnce();
    int statError = 0;
    const FileStamp now = StampOfPath(cache_->nativePath, &statError);
    if (cache_->partial && cache_->partialStamp == now && statError == 0) {
        return *cache_->partial;
    }
    cache_->partial.reset();
    auto picked = PickSections(cache_->nativePath, cache_->firstOnly);
    if (!picked) {
        // A missing or unreadable file is what the whole read tells best.
        return Document();
    }
    cache_->partial = std::make_shared<const IniDocument>(std::move(picked->first));
    cache_->partialStamp = picked->second;
    return *cache_->partial;
}

const IniDocument& ProfileFile::DocumentFor(const QString& section) const {
    return DocumentFor(QStringList{section});
}

std::shared_ptr<const IniDocument> ProfileFile::SharedDocument() const {
    Document();
    return cache_->document;
}

QString ProfileFile::UnreadableReason() const {
    if (!cache_->valid && !cache_->firstOnly.isEmpty()) {
        // A file read for its first sections could be read; one that could
        // not be is read whole, which tells why.
        DocumentFor(cache_->firstOnly);
        if (cache_->partial) {
            return QString();
        }
    }
    Document();
    return cache_->unreadable;
}

QString ProfileFile::ReadText(const QString& section, const QString& key,
                              const QString& defaultText) const {
    const std::optional<QString> value = DocumentFor(section).StoredValue(section, key);
    return value ? IniDocument::DecodeValue(*value) : defaultText;
}

std::vector<QStringList> ProfileFile::ReadTexts(const QStringList& sections,
                                                const QStringList& keys,
                                                const QStringList& defaultTexts) const {
    std::vector<QStringList> texts =
        DocumentFor(sections).StoredValues(sections, keys, StoredForms(defaultTexts));
    DecodeAll(texts);
    return texts;
}

int ProfileFile::ReadInt(const QString& section, const QString& key, int defaultValue) const {
    const std::optional<QString> value = DocumentFor(section).StoredValue(section, key);
    if (!value) {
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

QStringList ProfileFile::ReadSectionNames(quint64* version) const {
    const IniDocument& doc = Document();
    if (version != nullptr) {
        *version = cache_->version;
    }
    return doc.ReadSectionNames();
}

std::vector<QStringList> ProfileFile::ReadSectionTexts(const QStringList& keys,
                                                       const QStringList& defaultTexts,
                                                       quint64& version) const {
    const IniDocument& doc = Document();
    version = cache_->version;
    std::vector<QStringList> texts = doc.ReadSectionValues(keys, StoredForms(defaultTexts));
    DecodeAll(texts);
    return texts;
}

QStringList ProfileFile::SectionKeys(const QString& section) const {
    return DocumentFor(section).SectionKeys(section);
}

QStringList ProfileFile::SectionEntries(const QString& section) const {
    const IniDocument& doc = DocumentFor(section);
    QStringList entries;
    for (const QString& key : doc.SectionKeys(section)) {
        entries.append(key + QLatin1Char('=') +
                       IniDocument::DecodeValue(doc.StoredValue(section, key).value_or(QString())));
    }
    return entries;
}

bool ProfileFile::HasSection(const QString& section) const {
    return DocumentFor(section).HasSection(section);
}

std::optional<QString> ProfileFile::StoredSectionName(const QString& section) const {
    return DocumentFor(section).StoredSectionName(section);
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
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        fail();
    }
    const DataLock lock(info.absolutePath());
    if (lock.Missing()) {
        throw model::PelmoraError(
            UnableToWriteMessage(LockFilePath(info.absolutePath())).toStdString());
    }
    if (!lock.Held()) {
        throw model::PelmoraError(HeldElsewhereMessage(path_).toStdString());
    }
    // Work on a copy of what is on disk now (re-read when another program
    // changed it): the cache must keep what is on disk if anything fails.
    IniDocument doc = Document();
    // A file that exists but cannot be read would be replaced by what little
    // this write knows: never.
    if (!cache_->unreadable.isEmpty()) {
        fail();
    }
    try {
        change(doc);
    } catch (const IniSyntaxError& error) {
        // Nothing is wrong with the disk: the text itself cannot be kept.
        throw model::PelmoraError(CannotStoreMessage(error.Refused(), path_).toStdString());
    }
    ReplaceWholeFile(path_, doc.SerializeAndKeep());
    cache_->firstOnly.clear();
    cache_->partial.reset();
    ++cache_->version;
    cache_->document = std::make_shared<const IniDocument>(std::move(doc));
    cache_->stamp = StampOfPath(cache_->nativePath);
    cache_->valid = cache_->stamp.exists;
}

} // namespace pelmora::storage
