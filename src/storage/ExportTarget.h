#pragma once

#include <QString>
#include <optional>

namespace pelmora::storage {

// Why an export may not be written at path, or nothing when it may: the file
// is one that the data folder needs (pelmora.ini, pelmora.dat or the lock
// file), compared by what it is (device and inode, links followed), not by
// its name, so a symbolic or hard link to it counts too. A path that does not
// exist yet counts when it would create one of those files in the data
// folder. The text says which file it is and asks for another.
std::optional<QString> ExportTargetProblem(const QString& path);

// ExportTargetProblem against the files of the given data folder.
std::optional<QString> ExportTargetProblemIn(const QString& path, const QString& dataFolder);

} // namespace pelmora::storage
