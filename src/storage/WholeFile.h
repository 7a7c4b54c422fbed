#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>

class QFile;

namespace pelmora::storage {

// Replaces the file at path with bytes atomically: they go into a new
// temporary file beside it ("<name>.XXXXXX.pelmora-new", X a letter or
// digit), are synced to the disk, and the temporary file is renamed over the
// file, whose folder entry is synced as well. So the file is always either the
// old or the new one, never a half-written one, also after a crash. A link is
// followed: the file it points to is the one replaced. The new file keeps the
// owner, group and mode of the one it replaces where the system allows; a new
// file gets read and write for all less the umask. A missing parent folder, a
// file or folder that cannot be written, or a write cut short (full disk)
// throws model::PelmoraError "Unable to write to <path>" and leaves what was on
// disk unchanged, with no temporary file behind and no folder made. The one
// failure after the rename, a folder entry that cannot be synced, throws the
// same error with the new contents in place, since they may not survive a
// crash.
//
// The one place that replaces files: the data files (through ProfileFile,
// which adds the folder lock) and the exported files.
void ReplaceWholeFile(const QString& path, QByteArrayView bytes);

// How old a temporary file of Pelmora's must be before it counts as left over.
inline constexpr std::chrono::seconds LeftoverAge{60};

// Removes the temporary files of unfinished replacements of the file at path
// ("<name>.XXXXXX.pelmora-new" beside it, X a letter or digit) whose last change is at least
// minimumAge ago. Returns how many were removed.
int RemoveLeftoverTemporaries(const QString& path, std::chrono::seconds minimumAge);

// Writes a file the user exports (a picture, a PDF report, the CSV or
// iCalendar of a search): a file the data folder needs is refused with the
// reason (ExportTarget.h) and nothing is written; otherwise the temporaries
// that an export killed before its rename left beside the file go first, then
// the file is replaced as ReplaceWholeFile does, with its errors. Every export
// writes through here.
void WriteExportedFile(const QString& path, QByteArrayView bytes);

// Reads an open file to its end, but at most limit + 1 bytes, so a caller
// sees a file beyond the limit by its size. It asks for as much as the file
// holds now and one byte more, and reads on only when the file grew meanwhile:
// asking for the whole limit at once would set aside that much memory for
// every read of a small file.
QByteArray ReadWithin(QFile& file, qint64 limit);

} // namespace pelmora::storage
