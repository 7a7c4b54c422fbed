/*
 * Keeps the number only as the field's text: Value parses it on demand, and SetValue bounds a
 * number and writes it back, which raises OnChange through textChanged. The buttons and the Up and
 * Down keys share StepUp and StepDown, which read, step and write in that order. Typed digits may
 * pass the bounds for a while; focusOutEvent brings the number back. The buttons are child widgets
 * placed by hand on every resize, and the text margin follows them.
 */
#include "controls/MySpin.h"

#include "platform/Beep.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>
#include <algorithm>
#include <climits>

namespace pelmora::controls {

namespace {

QToolButton* MakeButton(QWidget* parent, Qt::ArrowType arrow, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // Tab skips the buttons, and clicking them leaves the focus in the field.
    button->setFocusPolicy(Qt::NoFocus);
    // Without its own cursor a child widget would show the text cursor of the line edit.
    button->setCursor(Qt::ArrowCursor);
    button->setAccessibleName(name);
    button->resize(15, 17);
    return button;
}

// The height of one line of the field's sunken frame: two lines above the
// text and two below make room for the frame at any font size.
constexpr int SystemBorderHeight = 1;

} // namespace

TMySpinEdit::TMySpinEdit(QWidget* parent) : QLineEdit(parent) {
    FUp = MakeButton(this, Qt::UpArrow, QStringLiteral("Up"));
    FDown = MakeButton(this, Qt::DownArrow, QStringLiteral("Down"));
    connect(FUp, &QToolButton::clicked, this, &TMySpinEdit::StepUp);
    connect(FDown, &QToolButton::clicked, this, &TMySpinEdit::StepDown);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange) {
            OnChange(this);
        }
    });
    // OnChange is still empty while the constructor runs, so this first text is reported to
    // nobody.
    setText(QStringLiteral("0"));
    setMinimumHeight(MinimumFieldHeight());
    PlaceButtons();
}

void TMySpinEdit::SetEditorEnabled(bool value) {
    FEditorEnabled = value;
    // Dropped text does not pass through keyPressEvent, so drops are closed together with typing.
    setAcceptDrops(value);
}

bool TMySpinEdit::CanEditText() const {
    return FEditorEnabled && !isReadOnly();
}

int TMySpinEdit::Value() const {
    bool ok = false;
    // An empty text or a number beyond the range of int, such as 99999999999, fails to parse and
    // reads as MinValue.
    const int value = text().toInt(&ok, 10);
    return ok ? value : FMinValue;
}

int TMySpinEdit::CheckValue(int value) const {
    // This test must come first: with both bounds at their initial 0, the comparisons below would
    // turn every value into 0.
    if (FMinValue == FMaxValue) {
        return value;
    }
    if (value < FMinValue) {
        return FMinValue;
    }
    if (value > FMaxValue) {
        return FMaxValue;
    }
    return value;
}

void TMySpinEdit::SetValue(int value) {
    setText(QString::number(CheckValue(value)));
}

namespace {

int Step(int value, int increment) {
    // The sum is formed in 64 bits because int overflow is undefined; 2147483647 plus 1 stays
    // 2147483647.
    const long long next = static_cast<long long>(value) + increment;
    return static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

} // namespace

void TMySpinEdit::StepUp() {
    if (isReadOnly()) {
        platform::Beep();
        return;
    }
    const int value = Value();
    // Wrapping needs bounds; without them the step just goes on.
    if (FMinValue != FMaxValue && value == FMaxValue) {
        SetValue(FMinValue);
    } else {
        // With bounds 0 to 10 and an increment of 3, 9 becomes 12 and is written as 10; only the
        // next step up wraps to 0.
        SetValue(Step(value, FIncrement));
    }
}

void TMySpinEdit::StepDown() {
    if (isReadOnly()) {
        platform::Beep();
        return;
    }
    const int value = Value();
    if (FMinValue != FMaxValue && value == FMinValue) {
        SetValue(FMaxValue);
    } else {
        SetValue(Step(value, -FIncrement));
    }
}

void TMySpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (event->key() == Qt::Key_Up) {
            StepUp();
        } else {
            StepDown();
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut)) {
        if (CanEditText()) {
            QLineEdit::keyPressEvent(event);
        }
        return;
    }
    const QString typed = event->text();
    bool refused = false;
    // Enter and Backspace are tested by key because their text is a control character, which the
    // last branch would let through.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        refused = true;
    } else if (event->key() == Qt::Key_Backspace) {
        refused = !FEditorEnabled;
    } else if (!typed.isEmpty()) {
        const QChar ch = typed.front();
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            refused = !FEditorEnabled;
        } else {
            // Control characters (editing shortcuts, Escape) pass; anything
            // printable that is not a digit is refused.
            refused = ch.unicode() >= 0x20 && ch.unicode() != 0x7F;
        }
    }
    if (refused) {
        // The accepted key does not travel on to the parent, so Enter here does not press a
        // dialog's default button.
        event->accept();
        platform::Beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TMySpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const int value = Value();
    if (CheckValue(value) != value) {
        SetValue(value);
    }
}

void TMySpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    if (!CanEditText()) {
        for (QAction* action : menu->actions()) {
            // The standard menu gives no direct access to its entries, so they are found by the
            // object names Qt sets.
            const QString name = action->objectName();
            if (name == QLatin1String("edit-paste") || name == QLatin1String("edit-cut")) {
                action->setEnabled(false);
            }
        }
    }
    // popup returns at once, so the menu cannot be deleted here and deletes itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int TMySpinEdit::MinimumFieldHeight() const {
    const int fontHeight = QFontMetrics(font()).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    // With both fonts 16 pixels high this gives 4 + 16 + 4 + 2 = 26.
    return 4 * SystemBorderHeight + fontHeight + std::min(fontHeight, systemHeight) / 4 + 2;
}

void TMySpinEdit::PlaceButtons() {
    const int buttonWidth = FUp->width();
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
    // A framed field of 100 by 26 has its buttons at x 82 with 21 pixels of height: 10 for Up, and
    // 11 for Down, which takes the odd pixel.
    const int upHeight = buttonsHeight / 2;
    FUp->setGeometry(left, top, buttonWidth, upHeight);
    FDown->setGeometry(left, top + upHeight, buttonWidth, buttonsHeight - upHeight);
    // The text stops 2 pixels left of the buttons.
    QMargins margins = textMargins();
    margins.setRight(width() - left + 2);
    setTextMargins(margins);
}

void TMySpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceButtons();
}

void TMySpinEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Raising the minimum enlarges a field that is too low, and resizeEvent then places the
        // buttons anew.
        setMinimumHeight(MinimumFieldHeight());
    }
}

} // namespace pelmora::controls
