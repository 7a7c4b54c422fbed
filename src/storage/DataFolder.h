#pragma once

#include <QString>
#include <optional>

namespace pelmora::storage {

// The one place that decides where pelmora.ini and pelmora.dat live:
// $PELMORA_HOME when set and not empty; otherwise the program's folder when it
// is writable and Pelmora is not installed there; otherwise ~/.config/pelmora
// (the user's configuration folder; created by the first write, not here).
// Does not create anything.
QString DataFolder();

// The same choice from explicit inputs (for tests): homeEnv is the value of
// PELMORA_HOME (empty when unset), programDir the program's folder (may be
// empty when unknown), configDir the user's configuration folder.
QString ChooseDataFolder(const QString& homeEnv, const QString& programDir,
                         const QString& configDir);

// The folder of an installed Pelmora's shared files (its help pages), seen
// from the program's folder: <prefix>/bin, and the window's
// <prefix>/libexec/pelmora, give <prefix>/share/pelmora. An
// installed program's folder belongs to the system's packages, so data files
// never go there, not even for a user who may write to it.
QString InstalledDataFolder(const QString& programDir);

// Why Pelmora could not save its files in folder, or nothing when it can:
// the folder (or, when it is still missing, the nearest folder above it that
// exists and in which it would be made) is no folder or may not be written.
std::optional<QString> DataFolderProblem(const QString& folder);

// The part of DataFolderProblem that stops even a reader: the folder (or the
// nearest one above it that exists) is no folder; nothing otherwise.
std::optional<QString> DataFolderReadProblem(const QString& folder);

// What the user is told once at start about such a folder: "Pelmora cannot
// save its files in <folder>: <reason>." and that changes will not be kept.
QString DataFolderProblemMessage(const QString& folder, const QString& reason);

// DataFolder() + "/" + fileName.
QString DataFilePath(const QString& fileName);

inline constexpr char SettingsFileName[] = "pelmora.ini";
inline constexpr char PersonFileName[] = "pelmora.dat";

} // namespace pelmora::storage
