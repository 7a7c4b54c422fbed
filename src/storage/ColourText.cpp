/*
 * Turns colours into the text kept in files, reads that text back, and makes a label for people.
 * Writing and reading walk the same table of named colours, so a name written by ColourText is
 * found again by ColourFromText. The label is built on top of the stored text, so a change to the
 * stored spelling also changes what is shown and looked up for translation.
 */
#include "storage/ColourText.h"

#include <QCoreApplication>

#include "storage/IniText.h"

namespace pelmora::storage {

QString ColourText(Colour colour) {
    for (const model::NamedColour& named : model::NamedColours()) {
        // The first match counts: of two names with the same value, the one earlier in the table
        // is written.
        if (named.value == colour) {
            return QString::fromLatin1(named.name);
        }
    }
    return QStringLiteral("$%1").arg(colour, 8, 16, QChar(u'0')).toUpper();
}

namespace {

// The names of the sixteen colours a picker offers, for the translations;
// the other colours' names are the desktop's system colours, shown as
// spelled in the files.
[[maybe_unused]] constexpr const char* BasicColourNames[] = {
    QT_TRANSLATE_NOOP("ColourText", "Black"),  QT_TRANSLATE_NOOP("ColourText", "Maroon"),
    QT_TRANSLATE_NOOP("ColourText", "Green"),  QT_TRANSLATE_NOOP("ColourText", "Olive"),
    QT_TRANSLATE_NOOP("ColourText", "Navy"),   QT_TRANSLATE_NOOP("ColourText", "Purple"),
    QT_TRANSLATE_NOOP("ColourText", "Teal"),   QT_TRANSLATE_NOOP("ColourText", "Gray"),
    QT_TRANSLATE_NOOP("ColourText", "Silver"), QT_TRANSLATE_NOOP("ColourText", "Red"),
    QT_TRANSLATE_NOOP("ColourText", "Lime"),   QT_TRANSLATE_NOOP("ColourText", "Yellow"),
    QT_TRANSLATE_NOOP("ColourText", "Blue"),   QT_TRANSLATE_NOOP("ColourText", "Fuchsia"),
    QT_TRANSLATE_NOOP("ColourText", "Aqua"),   QT_TRANSLATE_NOOP("ColourText", "White")};

} // namespace

QString ColourDisplayName(Colour colour) {
    QString text = ColourText(colour);
    // A colour without a name comes as "$" and digits, which has no words to part and nothing to
    // translate.
    if (!text.startsWith(QLatin1String("cl"))) {
        return text;
    }
    QString name;
    // Starts behind the "cl". In "clBtnFace" the "B" is copied as it is because name is still
    // empty, and the "F" becomes " f", which gives "Btn face".
    for (qsizetype i = 2; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch.isUpper() && !name.isEmpty()) {
            name += QLatin1Char(' ');
            name += ch.toLower();
        } else {
            name += ch;
        }
    }
    // The English label is itself the look-up key; translate gives it back unchanged when there is
    // no translation.
    return QCoreApplication::translate("ColourText", name.toUtf8().constData());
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
