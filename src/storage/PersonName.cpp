#include "storage/PersonName.h"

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
    return QStringLiteral("A name must have 1 to 20 characters, without \"[\", \"]\", line breaks "
                          "or other control characters, and without blanks at its start or end.");
}

std::optional<QString> PersonNameProblem(const QString& name) {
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

} // namespace pelmora::storage
