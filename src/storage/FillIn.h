#pragma once

#include <QString>
#include <QStringList>

namespace pelmora::storage {

// pattern with %1 .. %9 replaced by values[0] .. values[8] in one pass, for
// the translated messages of the layers below the texts: a value that itself
// holds "%2" (a path, a person's name) is never filled again, and a
// translation may put the values in its own order or leave one out. "%%"
// stays as it is, as does a number without a value.
QString FillIn(const QString& pattern, const QStringList& values);

} // namespace pelmora::storage
