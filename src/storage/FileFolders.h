#pragma once

#include <QString>

namespace pelmora::storage {

class ProfileFile;

// The kinds of file the user saves through a file dialog; each kind
// remembers the folder it was last saved to.
enum class SavedFileKind { Picture, Pdf, Csv, ICalendar, AddressBook };

// Section of the settings file that holds the last folders, one key per kind.
inline constexpr char FoldersSection[] = "Folders";

// The folder a save dialog for this kind of file opens in: the folder the
// last file of the kind went to while it still exists; otherwise the user's
// Pictures folder (pictures) or Documents folder (the others) when it exists,
// else the home folder. Never the data folder, which is hidden for an
// installed program.
QString SaveFolder(const ProfileFile& settingsFile, SavedFileKind kind);

// Remembers the folder of savedFile for the next save of this kind.
void RememberSaveFolder(ProfileFile& settingsFile, SavedFileKind kind, const QString& savedFile);

// Whether the file's name marks an address book Pelmora imports: .vcf, .vcard
// or .csv, in any letter case.
bool IsAddressBookFile(const QString& path);

} // namespace pelmora::storage
