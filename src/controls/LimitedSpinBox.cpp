#include "controls/LimitedSpinBox.h"

#include "platform/Beep.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pelmora::controls {

LimitedSpinBox::LimitedSpinBox(QWidget* parent) : QSpinBox(parent) {
    setWrapping(false);
}

void LimitedSpinBox::SetTypingEnabled(bool value) {
    typingEnabled_ = value;
    // The field keeps its focus and arrow keys; only its text is closed.
    lineEdit()->setReadOnly(!value);
    lineEdit()->setAcceptDrops(value);
}

void LimitedSpinBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && typed.front().unicode() >= 0x20 && typed.front().unicode() != 0x7F;
    const bool paste = event->matches(QKeySequence::Paste);
    if (printable || paste) {
        const QLineEdit* edit = lineEdit();
        const bool full = maxTypedLength_ > 0 && !edit->hasSelectedText() &&
                          edit->text().size() >= maxTypedLength_;
        if (!typingEnabled_ || full) {
            event->accept();
            platform::Beep();
            return;
        }
    }
    QSpinBox::keyPressEvent(event);
}

} // namespace pelmora::controls
