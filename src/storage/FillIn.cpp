/*
 * Fills numbered places in a message by copying the pattern from left to right into a new string;
 * inserted values are not scanned again.
 */
#include "storage/FillIn.h"

namespace pelmora::storage {

QString FillIn(const QString& pattern, const QStringList& values) {
    QString text;
    text.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size()) {
            const QChar next = pattern.at(i + 1);
            // "%1" gives index 0; "%0" gives -1 and a character that is no digit gives -2, so both
            // are copied as they stand.
            const int index = next.digitValue() - 1;
            if (index >= 0 && index < values.size()) {
                text += values.at(index);
                ++i;
                continue;
            }
            // Both signs are taken together, so the second one in "%%1" does not start a place.
            if (next == QLatin1Char('%')) {
                text += QStringLiteral("%%");
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace pelmora::storage
