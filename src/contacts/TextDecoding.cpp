#include "contacts/TextDecoding.h"

#include "storage/Windows1252.h"

#include <QStringDecoder>

namespace pelmora::contacts {

using storage::DecodeWindows1252;

namespace {

// UTF-8 with every character kept: QString::fromUtf8 would drop a byte order
// mark at the start, which in a value is a character of it.
QString DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

} // namespace

QString DecodeFileText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    return bytes.isValidUtf8() ? DecodeUtf8(bytes) : DecodeWindows1252(bytes);
}

QString DecodeCharset(QByteArrayView bytes, QStringView charset) {
    const QString name = charset.trimmed().toString().toLower();
    if (name == u"iso-8859-1" || name == u"latin1" || name == u"iso8859-1") {
        return QString::fromLatin1(bytes);
    }
    if (name == u"windows-1252" || name == u"cp1252") {
        return DecodeWindows1252(bytes);
    }
    // A value is never a whole file: a byte order mark in it is a character.
    return bytes.isValidUtf8() ? DecodeUtf8(bytes) : DecodeWindows1252(bytes);
}

} // namespace pelmora::contacts
