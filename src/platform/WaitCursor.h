#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace pelmora::platform {

// Shows the wait cursor for as long as it lives, also when an error ends
// the operation.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace pelmora::platform
