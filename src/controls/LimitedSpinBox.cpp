/*
 * Guards the field in two stages: keyPressEvent refuses printable keys and pastes before they
 * reach the text, and validate then turns a number above maximum() that got through into the bound
 * itself.
 */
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

QValidator::State LimitedSpinBox::validate(QString& input, int& pos) const {
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid) {
        return state;
    }
    bool isNumber = false;
    const qlonglong typed = input.trimmed().toLongLong(&isNumber);
    // Other invalid text, such as letters or a number too long for 64 bits, fails to parse and
    // stays Invalid.
    if (!isNumber || typed <= maximum()) {
        return state;
    }
    input = QString::number(maximum());
    // The old cursor position can lie past the shorter text: 1000 with the cursor at 4 becomes 100
    // with the cursor at 3.
    pos = static_cast<int>(input.size());
    platform::Beep();
    return QValidator::Acceptable;
}

} // namespace pelmora::controls
