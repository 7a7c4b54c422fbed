/*
 * Turns a caught exception's message into a box or a line on standard error.
 */
#include "platform/ErrorGuard.h"

#include <cstdio>

namespace pelmora::platform {

void ShowError(QWidget* parent, const std::exception& error) {
    // The message is read as UTF-8; text in another encoding would show wrong characters.
    ShowMessage(parent, {QStringLiteral("Pelmora"), QString::fromUtf8(error.what()),
                         QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

void PrintError(const std::exception& error) {
    std::fprintf(stderr, "Pelmora: %s\n", error.what());
    std::fflush(stderr);
}

} // namespace pelmora::platform
