#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

namespace pelmora::platform {

struct MessageRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // On: a line holding tabs is shown as two columns, what stands before
    // its first tab and what stands after its last, so values written after
    // captions of different widths line up in one column.
    bool tabColumns = false;
};

// The text of a box with tabColumns: one plain-text label per line part, in
// a grid of two columns; a line without a tab spans both. Lines end at CR LF,
// or at a single CR or LF.
QWidget* MakeTabColumns(const QString& text, QWidget* parent);

// Shows a modal message box with exactly this title, text, buttons and
// default button and returns the button pressed. The text is always shown as
// plain text. Every message box of Pelmora goes through here.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const MessageRequest& request);

// Convenience: an information box with OK, titled title.
void ShowNotice(QWidget* parent, const QString& title, const QString& text);

// Tests install a handler that answers instead of a real box (so no modal
// box can hang a test run). An empty function restores the real boxes.
using MessageHandler = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
void SetMessageHandler(MessageHandler handler);

} // namespace pelmora::platform
