#pragma once

#include <QString>
#include <QStringList>

namespace pelmora::testsupport {

// The letters of shown that lie outside every "[...]" mark once the words
// of `data` (person names, file names: texts that are not Pelmora's own)
// are taken out; empty when every text of Pelmora's in shown went through
// translation. Marks may nest, as when a translated word fills a
// translated sentence. Qt Core only, for the tests of every layer.
inline QString UnmarkedLetters(const QString& shown, const QStringList& data = {}) {
    QString outside;
    int depth = 0;
    for (const QChar c : shown) {
        if (c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            outside += c;
        }
    }
    for (const QString& word : data) {
        if (!word.isEmpty()) {
            outside.replace(word, QStringLiteral(" "));
        }
    }
    QString letters;
    for (const QChar c : outside) {
        if (c.isLetter()) {
            letters += c;
        }
    }
    return letters;
}

} // namespace pelmora::testsupport
