/*
 * Validates, proposes and case-folds person names, keeping no state of its own. One test decides
 * validity, and the yes/no answer and the message both come from it, so they cannot disagree.
 * Whether a proposed name is free is left to the caller's isTaken.
 */
#include "storage/PersonName.h"

#include <QCoreApplication>

#include <algorithm>

namespace pelmora::storage {
namespace {

// Control characters and the Unicode line and paragraph separators.
bool BreaksLine(QChar c) {
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

QString InvalidPersonNameMessage() {
    return QCoreApplication::translate("PersonName",
                                       "A name must have 1 to 20 characters, without \"[\", "
                                       "\"]\", line breaks or other control characters, and "
                                       "without blanks at its start or end.");
}

std::optional<QString> PersonNameProblem(const QString& name) {
    // The empty test must stay first: front() and back() need at least one character. size()
    // counts UTF-16 units, so a character stored as a surrogate pair counts as two.
    const bool fine = !name.isEmpty() && name.size() <= MaxPersonNameLength &&
                      !name.front().isSpace() && !name.back().isSpace() &&
                      std::none_of(name.begin(), name.end(), BreaksLine) && !name.contains(u'[') &&
                      !name.contains(u']');
    if (fine) {
        return std::nullopt;
    }
    return InvalidPersonNameMessage();
}

bool IsValidPersonName(const QString& name) {
    return !PersonNameProblem(name).has_value();
}

QString ProposeCopyName(const QString& source, const std::function<bool(const QString&)>& isTaken) {
    // Ends only when isTaken returns false for some number.
    for (int number = 1;; ++number) {
        const QString suffix =
            number == 1 ? QStringLiteral(" (copy)") : QStringLiteral(" (copy %1)").arg(number);
        // The suffix is measured first: " (copy)" takes 7 of the 20 characters and leaves 13 for
        // the stem, " (copy 2)" takes 9 and leaves 11.
        const QString stem = source.left(MaxPersonNameLength - suffix.size()).trimmed();
        QString name = stem + suffix;
        if (!isTaken(name)) {
            return name;
        }
    }
}

QString CaseFoldedName(const QString& name) {
    const bool ascii =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        return name.toCaseFolded();
    }
    QString folded = name;
    const auto upper = std::find_if(folded.cbegin(), folded.cend(),
                                    [](QChar c) { return c >= u'A' && c <= u'Z'; });
    if (upper == folded.cend()) {
        return folded; // shares the name's text, as Qt's folding does
    }
    // Iterating the non-const string detaches it from name, so the caller's text keeps its
    // capitals.
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    return folded;
}

} // namespace pelmora::storage
