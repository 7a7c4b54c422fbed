#pragma once

#include "storage/WholeFile.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pelmora::storage {

class IniDocument;

// The largest data file Pelmora reads: far beyond any real list of persons,
// small enough that a wrong file in its place cannot exhaust the memory.
inline constexpr qint64 MaxDataFileSize = 64LL * 1024 * 1024;

// A whole read of a file made on any thread (ProfileFile::ReadSnapshot),
// which the ProfileFile of that file takes (Adopt) in place of reading the
// file itself, as long as the file is still the one read.
class FileSnapshot {
public:
    // The parsed file; nullptr when it could not be read whole (missing,
    // unreadable), which a ProfileFile then finds out by itself.
    const IniDocument* Document() const { return document_.get(); }

private:
    friend class ProfileFile;
    struct Stamp;
    std::shared_ptr<const IniDocument> document_;
    std::shared_ptr<const Stamp> stamp_;
};

// Keyed access to one INI-format file (pelmora.ini or pelmora.dat).
//
// Syntax: "[section]" lines start sections; "key=value" lines inside a
// section are entries (blanks around key and value are not part of them).
// Section names and keys compare without regard to letter case; of two equal
// keys in one section the first is the one read. Lines the program does not
// understand (comments, lines outside sections, garbage) are ignored on
// reading and kept as they are when the file is rewritten.
//
// Reading never fails: a missing file, section or key gives the default. Each
// line is read as UTF-8, or as Windows-1252 when it is not valid UTF-8; LF
// and CR LF line ends are both accepted. A file that exists but cannot be
// read (no permission, not a regular file such as a FIFO or a device, larger
// than MaxDataFileSize) reads as empty, tells why through UnreadableReason(),
// and is never
// written (every write throws "Unable to write to <path>"). The parsed file is cached and read
// again whenever the file's identity, size or modification time changed, so
// every change, ours or another program's, is seen by the next read.
//
// Every write rewrites the whole file atomically (temporary file, then
// rename; lines it does not change are written back byte for byte, the others
// as UTF-8, each with CR LF), under the data lock of the folder (DataLock.h),
// on the file as it is on disk at that moment. A lock that another program
// still holds after the wait throws model::PelmoraError with
// HeldElsewhereMessage, and nothing is written. The new file keeps the owner, group and mode of the
// one it replaces where the system allows. The first read removes temporary
// files that interrupted writes of this file left behind (older than a
// minute, so another running Pelmora's write in progress is not disturbed). A write that cannot be
// carried out (read-only file or folder, full disk, a lock file that cannot be opened) throws
// model::PelmoraError "Unable to write to <full path>", and a section, key or value that the
// syntax cannot hold (a line break in a value) throws CannotStoreMessage; either leaves the file
// exactly as it was. A missing parent folder is created by the first write.
class ProfileFile {
public:
    // Does not touch the disk.
    explicit ProfileFile(QString path);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    const QString& Path() const { return path_; }

    // Removes, once, the temporary files that interrupted writes of this file
    // left behind (as the first read does), without reading the file.
    void RemoveLeftoversOnce() const;

    // The system's reason why the file, which exists, cannot be read (e.g.
    // "Permission denied"); empty when it can be read or does not exist.
    QString UnreadableReason() const;

    // The value of the key, without a pair of enclosing single or double
    // quotes. Values of any length are returned whole.
    QString ReadText(const QString& section, const QString& key, const QString& defaultText) const;
    // ReadText of several keys in each of the sections, in their order
    // (defaultTexts: one for each key), one list for each key, with one look
    // at the file and each section found once for all of them.
    std::vector<QStringList> ReadTexts(const QStringList& sections, const QStringList& keys,
                                       const QStringList& defaultTexts) const;
    // The value as an integer (ParseIniInt); invalid or empty gives the default.
    int ReadInt(const QString& section, const QString& key, int defaultValue) const;
    // ReadInt with default 1 for true, 0 for false; true when not 0.
    bool ReadFlag(const QString& section, const QString& key, bool defaultValue) const;

    // Every section name in file order (no limit on their number).
    QStringList SectionNames() const;
    // The names of the sections that are read: of sections whose names
    // differ only in letter case the first, in file order. version, when
    // given, receives the version of the file read (see ReadSectionTexts).
    QStringList ReadSectionNames(quint64* version = nullptr) const;
    // ReadTexts of the keys in every section that ReadSectionNames gives, in
    // that order, in one pass through the file and without a look-up by name.
    // version receives a number that changes whenever the file is read anew
    // or written: lists of equal versions come from the same file.
    std::vector<QStringList> ReadSectionTexts(const QStringList& keys,
                                              const QStringList& defaultTexts,
                                              quint64& version) const;
    // Every key of the section in file order; empty when it does not exist.
    QStringList SectionKeys(const QString& section) const;
    // "key=value" for every key of the section, value as ReadText gives it.
    QStringList SectionEntries(const QString& section) const;
    // True when the section exists (compared without case).
    bool HasSection(const QString& section) const;
    // The name of the section as its header spells it; nullopt when there
    // is no such section.
    std::optional<QString> StoredSectionName(const QString& section) const;

    // For a start that needs only a few sections of a large file: until the
    // first read that needs more (any other section, the list of sections,
    // a write), reads of these sections find them in the file without
    // parsing the rest of it. Every read still looks at the file as it is
    // then, as any other does. Does nothing once the file was read whole.
    void ReadFirstOnly(const QStringList& sections);

    // The file at path read and parsed now, on the thread that calls it;
    // nothing is parsed once stop is set (no document then).
    static FileSnapshot ReadSnapshot(const QString& path, const std::atomic<bool>& stop);
    // Takes the snapshot as the file read, when nothing was read whole since
    // and the file is still the one the snapshot read: true then, and
    // version receives the version of the file (see ReadSectionTexts).
    bool Adopt(const FileSnapshot& snapshot, quint64& version);
    // The parsed file as it is now, kept unchanged for as long as the caller
    // holds it (later writes and reads make new ones); shared, not copied.
    std::shared_ptr<const IniDocument> SharedDocument() const;

    // Replaces the value of an existing key in place (a key written in another
    // letter case replaces the entry, keeping the file's spelling of the key);
    // a new key goes to the end of its section, a new section to the end of
    // the file. A value that would read back differently (enclosing quotes,
    // blanks at either end) is written inside double quotes.
    void WriteText(const QString& section, const QString& key, const QString& text);
    // WriteText with the decimal form.
    void WriteInt(const QString& section, const QString& key, int value);
    // WriteText with "1" or "0".
    void WriteFlag(const QString& section, const QString& key, bool value);
    // Removes the first section of that name with all its lines (a later
    // section whose name differs only in case is a different one, shadowed
    // until then, and stays). Nothing is written when there is none.
    void EraseSection(const QString& section);

    // Several changes in one rewrite of the file: the function changes the
    // parsed file (IniDocument.h) and the result is written once, atomically.
    // When the function throws, or the write fails, nothing is written and the
    // file stays as it was. Used where a sequence of changes must not be left
    // half done (e.g. moving a person's section).
    void Apply(const std::function<void(IniDocument&)>& change);

private:
    const IniDocument& Document() const;
    // Document(), or while ReadFirstOnly holds for all of the sections, a
    // document of just those of ReadFirstOnly.
    const IniDocument& DocumentFor(const QString& section) const;
    const IniDocument& DocumentFor(const QStringList& sections) const;

    QString path_;
    struct Cache;
    mutable std::unique_ptr<Cache> cache_;
};

// "Unable to write to <path>".
QString UnableToWriteMessage(const QString& path);

// What a write that the INI syntax cannot hold says (a line break in a value,
// a "]" in a section name): "'<text>' cannot be stored in <path>: ...". The
// disk is not to blame, so it never reads like UnableToWriteMessage.
QString CannotStoreMessage(const QString& text, const QString& path);

// What the user is told once at start about a file that exists but cannot be
// read: "Unable to read <path>: <reason>." and that Pelmora leaves it alone.
QString UnableToReadMessage(const QString& path, const QString& reason);

} // namespace pelmora::storage
