/*
 * Filters keys before QSpinBox sees them: a printable key or a paste is swallowed with a beep
 * while typing is off or the text is full, and everything else takes the normal path.
 */
#include "controls/LimitedSpin.h"

#include "platform/Beep.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace pelmora::controls {

TLimitedSpinBox::TLimitedSpinBox(QWidget* parent) : QSpinBox(parent) {
    setWrapping(false);
}

void TLimitedSpinBox::SetTypingEnabled(bool value) {
    FTypingEnabled = value;
    // The field keeps its focus and arrow keys; only its text is closed.
    lineEdit()->setReadOnly(!value);
    lineEdit()->setAcceptDrops(value);
}

void TLimitedSpinBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable =
        !typed.isEmpty() && typed.front().unicode() >= 0x20 && typed.front().unicode() != 0x7F;
    const bool paste = event->matches(QKeySequence::Paste);
    if (printable || paste) {
        const QLineEdit* edit = lineEdit();
        // Selected text will be replaced by the key, so a full field still takes one then; a limit
        // of 0 turns this test off.
        const bool full = FMaxTypedLength > 0 && !edit->hasSelectedText() &&
                          edit->text().size() >= FMaxTypedLength;
        if (!FTypingEnabled || full) {
            event->accept();
            platform::Beep();
            return;
        }
    }
    QSpinBox::keyPressEvent(event);
}

} // namespace pelmora::controls
