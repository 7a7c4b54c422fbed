#pragma once

#include <QString>
#include <string_view>

namespace pelmora::mainwindow {

// A UTF-8 text of the model as a QString.
inline QString TextOf(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace pelmora::mainwindow
