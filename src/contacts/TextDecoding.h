#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace pelmora::contacts {

// The bytes of a whole file as text: UTF-8 when they are valid UTF-8 (a byte
// order mark at the start is dropped), else Windows-1252, the code page of
// spreadsheets and phones of the old days.
QString DecodeFileText(QByteArrayView bytes);

// Bytes in a named character set (a vCard 2.1 CHARSET): UTF-8, US-ASCII,
// ISO-8859-1 and Windows-1252 by their names; any other name as UTF-8 when
// the bytes are valid UTF-8, else as Windows-1252.
QString DecodeCharset(QByteArrayView bytes, QStringView charset);

} // namespace pelmora::contacts
