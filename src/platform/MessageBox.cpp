#include "platform/MessageBox.h"

#include <QApplication>
#include <QWidget>

namespace pelmora::platform {

namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}
} // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request) {
    if (handler()) {
        return handler()(request);
    }
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setTextFormat(Qt::PlainText);
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowNotice(QWidget* parent, const QString& title, const QString& text) {
    ShowMessage(parent, {title, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

void SetMessageHandler(MessageHandler h) { handler() = std::move(h); }

} // namespace pelmora::platform
