#pragma once

#include <QString>

namespace pelmora::storage {

// The one place that decides where pelmora.ini and pelmora.dat live:
// $PELMORA_HOME when set and not empty; otherwise the program's folder when it
// is writable; otherwise ~/.config/pelmora (the user's configuration folder;
// created by the first write, not here). Does not create anything.
QString DataFolder();

// The same choice from explicit inputs (for tests): homeEnv is the value of
// PELMORA_HOME (empty when unset), programDir the program's folder (may be
// empty when unknown), configDir the user's configuration folder.
QString ChooseDataFolder(const QString& homeEnv, const QString& programDir,
                         const QString& configDir);

// DataFolder() + "/" + fileName.
QString DataFilePath(const QString& fileName);

inline constexpr char SettingsFileName[] = "pelmora.ini";
inline constexpr char PersonFileName[] = "pelmora.dat";

} // namespace pelmora::storage
