/*
 * Turns colours into text and back using one table of names, searched by value for writing and by
 * name for reading. Numbers serve as the fallback in both directions, and the display name is
 * derived from the written form.
 */
#include "storage/ColourText.h"

#include "storage/IniText.h"

namespace pelmora::storage {

QString ColourText(Colour colour) {
    for (const model::NamedColour& named : model::NamedColours()) {
        if (named.value == colour) {
            return QString::fromLatin1(named.name);
        }
    }
    return QStringLiteral("$%1").arg(colour, 8, 16, QChar(u'0')).toUpper();
}

QString ColourDisplayName(Colour colour) {
    QString text = ColourText(colour);
    if (!text.startsWith(QLatin1String("cl"))) {
        return text;
    }
    QString name;
    // Starts after "cl"; a capital opens a new word except at the start, so "clBtnFace" becomes
    // "Btn face".
    for (qsizetype i = 2; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isUpper() && !name.isEmpty()) {
            name += QLatin1Char(' ');
            name += ch.toLower();
        } else {
            name += ch;
        }
    }
    return name;
}

std::optional<Colour> ColourFromText(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const model::NamedColour& named : model::NamedColours()) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            return named.value;
        }
    }
    if (const auto number = ParseIniInt(trimmed)) {
        return static_cast<Colour>(*number);
    }
    return std::nullopt;
}

} // namespace pelmora::storage
