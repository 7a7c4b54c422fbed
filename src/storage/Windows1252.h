#pragma once

#include <QByteArrayView>
#include <QString>

namespace pelmora::storage {

// Windows-1252, the code page of older files: Latin-1 with the printable
// characters of 0x80..0x9F; the five unassigned bytes keep their own code
// point.
QString DecodeWindows1252(QByteArrayView bytes);

} // namespace pelmora::storage
