/*
 * Keeps an integer as the text of a line edit and lets buttons, arrow keys and typed digits change
 * it. The text is the only store of the value: Value parses it on each call and SetValue writes it
 * back through CheckValue. Both buttons and both arrow keys end in StepUp or StepDown, which wrap
 * at the bounds. Each change of the text reaches onChange through textChanged, while resizing
 * places the buttons anew and reserves text margin for them.
 */
#include "controls/WrappingSpinBox.h"
#include "controls/WrappingSpinBoxAccessible.h"

#include "platform/Beep.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace pelmora::controls {

namespace {

// The button takes no focus, so a click leaves the keyboard in the field, and it repeats while
// held down. PlaceButtons keeps the width set here but replaces the height.
QToolButton* MakeButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::ArrowCursor);
    button->setAccessibleName(name);
    button->resize(15, 17);
    return button;
}

// The height of one line of the field's sunken frame: two lines above the
// text and two below make room for the frame at any font size.
constexpr int SystemBorderHeight = 1;

} // namespace

WrappingSpinBox::WrappingSpinBox(QWidget* parent) : QLineEdit(parent) {
    InstallWrappingSpinBoxAccessible();
    up_ = MakeButton(this, Qt::UpArrow, tr("Up"));
    down_ = MakeButton(this, Qt::DownArrow, tr("Down"));
    connect(up_, &QToolButton::clicked, this, &WrappingSpinBox::StepUp);
    connect(down_, &QToolButton::clicked, this, &WrappingSpinBox::StepDown);
    // onChange is looked up at each signal, so it can be set or replaced at any time. It is still
    // empty when the constructor writes "0".
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange) {
            onChange(this);
        }
    });
    setText(QStringLiteral("0"));
    setMinimumHeight(MinimumFieldHeight());
    PlaceButtons();
}

void WrappingSpinBox::SetEditorEnabled(bool value) {
    editorEnabled_ = value;
    // A drop would be another way to edit the text, so it goes on and off with the editor.
    setAcceptDrops(value);
}

bool WrappingSpinBox::CanEditText() const {
    return editorEnabled_ && !isReadOnly();
}

int WrappingSpinBox::Value() const {
    bool ok = false;
    // Empty text and numbers too large for an int fail to parse too, and read as the minimum.
    const int value = text().toInt(&ok, 10);
    return ok ? value : minValue_;
}

int WrappingSpinBox::CheckValue(int value) const {
    // Equal bounds, such as the initial 0 and 0, mean no bounds.
    if (minValue_ == maxValue_) {
        return value;
    }
    if (value < minValue_) {
        return minValue_;
    }
    if (value > maxValue_) {
        return maxValue_;
    }
    return value;
}

void WrappingSpinBox::SetValue(int value) {
    // Writing the text that is already there emits no textChanged, so onChange does not fire.
    setText(QString::number(CheckValue(value)));
}

namespace {

// The sum is made in a wider type, so a step up from INT_MAX stays at INT_MAX instead of
// overflowing.
int Step(int value, int increment) {
    const long long next = static_cast<long long>(value) + increment;
    return static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

} // namespace

void WrappingSpinBox::StepUp() {
    if (isReadOnly()) {
        platform::Beep();
        return;
    }
    const int value = Value();
    // Wrapping needs bounds; without them the step just goes on.
    if (minValue_ != maxValue_ && value == maxValue_) {
        SetValue(minValue_);
    } else {
        // Only a value exactly at the bound wraps; a step past it stops there first. With bounds 0
        // to 10 and increment 3, 9 goes to 12, which SetValue cuts to 10, and the next step gives
        // 0.
        SetValue(Step(value, increment_));
    }
}

void WrappingSpinBox::StepDown() {
    if (isReadOnly()) {
        platform::Beep();
        return;
    }
    const int value = Value();
    if (minValue_ != maxValue_ && value == minValue_) {
        SetValue(maxValue_);
    } else {
        SetValue(Step(value, -increment_));
    }
}

void WrappingSpinBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (event->key() == Qt::Key_Up) {
            StepUp();
        } else {
            StepDown();
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Tested before the typed characters, because these shortcuts carry control characters, which
    // pass further down even when the editor is off.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (CanEditText()) {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    const QString typed = event->text();
    bool refused = false;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // In a dialog, Return is the dialog's: it confirms with the main
        // button from this field as from any other. Elsewhere it is refused.
        if (qobject_cast<QDialog*>(window()) != nullptr) {
            event->ignore();
            return;
        }
        refused = true;
    } else if (event->key() == Qt::Key_Backspace) {
        // Backspace also carries a control character, so it needs its own test by key.
        refused = !editorEnabled_;
    } else if (!typed.isEmpty()) {
        const QChar ch = typed.front();
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            refused = !editorEnabled_;
        } else {
            // Control characters (editing shortcuts, Escape) pass; anything
            // printable that is not a digit is refused.
            refused = ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
        }
    }
    if (refused) {
        event->accept();
        platform::Beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void WrappingSpinBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Bounds are applied only now because typing passes through values outside them: with a
    // minimum of 10, "12" starts as "1". Text that is not a number already reads as the minimum,
    // so it is left as it stands.
    const int value = Value();
    if (CheckValue(value) != value) {
        SetValue(value);
    }
}

void WrappingSpinBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!CanEditText()) {
        for (QAction* action : menu->actions()) {
            // Qt's object names identify the actions whatever language their captions are in.
            const QString name = action->objectName();
            if (name == QLatin1String("edit-paste") || name == QLatin1String("edit-cut")) {
                action->setEnabled(false);
            }
        }
    }
    // The caller owns this menu and popup returns at once, so the menu has to delete itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int WrappingSpinBox::MinimumFieldHeight() const {
    const int fontHeight = QFontMetrics(font()).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // With both fonts 16 pixels high this gives 4 + 16 + 4 + 2 = 26.
    return 4 * SystemBorderHeight + fontHeight + std::min(fontHeight, systemHeight) / 4 + 2;
}

void WrappingSpinBox::PlaceButtons() {
    const int buttonWidth = up_->width();
    int left = 0;
    int top = 0;
    int buttonsHeight = 0;
    if (hasFrame()) {
        // The buttons sit inside the field's two-pixel frame, so they never cover it.
        left = width() - buttonWidth - 5 + 2;
        top = 0 + 2;
        buttonsHeight = height() - 5;
    } else {
        left = width() - buttonWidth;
        top = 1;
        buttonsHeight = height() - 3;
    }
    // Down takes the odd pixel: a framed field 26 high leaves 21 for the buttons, 10 for up and 11
    // for down.
    const int upHeight = buttonsHeight / 2;
    up_->setGeometry(left, top, buttonWidth, upHeight);
    down_->setGeometry(left, top + upHeight, buttonWidth, buttonsHeight - upHeight);
    // The text stops 2 pixels left of the buttons.
    QMargins margins = textMargins();
    margins.setRight(width() - left + 2);
    setTextMargins(margins);
}

void WrappingSpinBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void WrappingSpinBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The minimum height is derived from the font, so it has to follow each font change.
    if (event->type() == QEvent::FontChange) {
        setMinimumHeight(MinimumFieldHeight());
    }
}

} // namespace pelmora::controls
