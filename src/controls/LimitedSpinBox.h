#pragma once

#include <QSpinBox>

namespace pelmora::controls {

// A spin box that stops at its bounds and limits what can be typed into it:
// MaxTypedLength caps the characters a user can type (a value set by the
// arrows or by the program may be longer, as 100 in a two-character field),
// and with typing off only the arrows and the Up and Down keys change the
// value. A number typed past the upper bound becomes the bound at once (with
// the beep), so the field never holds less than was typed (150 typed into a
// field up to 100 shows 100, not the 15 that was valid before the last key).
// A refused key gives the default beep.
class LimitedSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit LimitedSpinBox(QWidget* parent = nullptr);

    int MaxTypedLength() const { return maxTypedLength_; }
    void SetMaxTypedLength(int length) { maxTypedLength_ = length; }
    void SetTypingEnabled(bool value);

    QValidator::State validate(QString& input, int& pos) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int maxTypedLength_ = 0; // 0: no limit
    bool typingEnabled_ = true;
};

} // namespace pelmora::controls
