#include "platform/ErrorGuard.h"

namespace pelmora::platform {

void ShowError(QWidget* parent, const std::exception& error) {
    ShowMessage(parent, {QStringLiteral("Pelmora"), QString::fromUtf8(error.what()),
                         QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

} // namespace pelmora::platform
