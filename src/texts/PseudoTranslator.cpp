/*
 * Builds the test language from the source text alone: translate decodes it as UTF-8, PseudoText
 * splits it at line feeds, and PseudoLine marks each line separately before they are joined again.
 */
#include "texts/PseudoTranslator.h"

#include <QStringList>

namespace pelmora::texts {

namespace {

QString PseudoLine(const QString& line) {
    qsizetype first = 0;
    while (first < line.size() && line.at(first).isSpace()) {
        ++first;
    }
    qsizetype end = line.size();
    // Stopping at first leaves a blank line with an empty core, so it has no letters and returns
    // unchanged.
    while (end > first && line.at(end - 1).isSpace()) {
        --end;
    }
    const QString core = line.mid(first, end - first);
    qsizetype letters = 0;
    for (const QChar c : core) {
        letters += c.isLetter() ? 1 : 0;
    }
    // A text without letters (", ", "%1%", a number) has nothing to
    // translate and stays as it is.
    if (letters == 0) {
        return line;
    }
    // The division rounds up, so even one letter adds a tilde: "Age: %1" has 3 letters, (3 + 2) /
    // 3 = 1, giving "[Age: %1~]".
    return line.left(first) + QLatin1Char('[') + core +
           QString((letters + 2) / 3, QLatin1Char('~')) + QLatin1Char(']') + line.mid(end);
}

} // namespace

QString PseudoTranslator::PseudoText(const QString& english) {
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        line = PseudoLine(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QString PseudoTranslator::translate(const char* /*context*/, const char* sourceText,
                                    const char* /*disambiguation*/, int /*n*/) const {
    return PseudoText(QString::fromUtf8(sourceText));
}

} // namespace pelmora::texts
