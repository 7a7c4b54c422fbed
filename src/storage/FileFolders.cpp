/*
 * Chooses the folder a save dialog starts in and keeps the last one used in the settings file.
 * SaveFolder reads the entry that RememberSaveFolder wrote, both under the key from KeyOf, so the
 * two agree as long as the keys stay the same.
 */
#include "storage/FileFolders.h"

#include "storage/ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora::storage {

namespace {

// These keys stand in users' settings files: with another spelling, a folder remembered earlier
// would no longer be found.
QString KeyOf(SavedFileKind kind) {
    switch (kind) {
    case SavedFileKind::Picture:
        return QStringLiteral("Picture");
    case SavedFileKind::Pdf:
        return QStringLiteral("PDF");
    case SavedFileKind::Csv:
        return QStringLiteral("CSV");
    case SavedFileKind::ICalendar:
        return QStringLiteral("iCalendar");
    case SavedFileKind::AddressBook:
        return QStringLiteral("AddressBook");
    }
    return {};
}

bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString SaveFolder(const ProfileFile& settingsFile, SavedFileKind kind) {
    QString last = settingsFile.ReadText(FoldersSection, KeyOf(kind), QString());
    // The remembered folder may have been deleted or be on a drive that is not mounted, so it is
    // tested again at each call.
    if (IsFolder(last)) {
        return last;
    }
    const QString proposed = QStandardPaths::writableLocation(
        kind == SavedFileKind::Picture ? QStandardPaths::PicturesLocation
                                       : QStandardPaths::DocumentsLocation);
    return IsFolder(proposed) ? proposed : QDir::homePath();
}

void RememberSaveFolder(ProfileFile& settingsFile, SavedFileKind kind, const QString& savedFile) {
    const QString folder = QFileInfo(savedFile).absolutePath();
    // An unchanged folder causes no write to the settings file.
    if (settingsFile.ReadText(FoldersSection, KeyOf(kind), QString()) != folder) {
        settingsFile.WriteText(FoldersSection, KeyOf(kind), folder);
    }
}

bool IsAddressBookFile(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == u"vcf" || suffix == u"vcard" || suffix == u"csv";
}

} // namespace pelmora::storage
