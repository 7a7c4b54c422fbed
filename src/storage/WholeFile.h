#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelmora::storage {

// Replaces the file at path with bytes atomically (temporary file, then
// rename), creating a missing parent folder. A file or folder that cannot be
// written, or a write cut short, throws model::PelmoraError "Unable to write
// to <path>" and leaves what was on disk unchanged.
void ReplaceWholeFile(const QString& path, QByteArrayView bytes);

} // namespace pelmora::storage
