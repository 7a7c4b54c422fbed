#pragma once

#include "model/Components.h"
#include "model/Errors.h"

#include <QCoreApplication>
#include <QString>
#include <string_view>

namespace pelmora::storage {

// A UTF-8 text of the model (names, captions, built texts) as a QString.
inline QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The name of a component ("Physical" .. "Average"): its caption, and its key
// in both files.
inline QString ComponentText(model::ComponentKind kind) {
    return TextOf(model::ComponentName(kind));
}

// The message of an error as a person reads it: a marked message of the
// model in the shown language, any other already is.
inline QString ErrorMessage(const model::PelmoraError& error) {
    return error.Context() != nullptr ? QCoreApplication::translate(error.Context(), error.what())
                                      : QString::fromUtf8(error.what());
}

} // namespace pelmora::storage
