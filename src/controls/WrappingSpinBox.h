#pragma once

#include <QLineEdit>
#include <functional>

class QToolButton;

namespace pelmora::controls {

// A numeric field with up and down buttons inside its right edge. It accepts
// digits only (other typed characters are dropped with the default beep),
// and its steps wrap around at the bounds: up from MaxValue gives MinValue,
// down from MinValue gives MaxValue. When MinValue equals MaxValue no bounds
// apply.
//
// Value is read from the text: a text that is not a number reads as
// MinValue; a number outside the bounds reads as it is until the field is
// left, then the bounded value is written.
//
// Events are std::function members; onChange fires on every change of the
// text, writes of Value included.
class WrappingSpinBox : public QLineEdit {
    Q_OBJECT

public:
    explicit WrappingSpinBox(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    // Off: the text can be changed only by the buttons and arrow keys.
    void SetEditorEnabled(bool value);

    int Value() const;
    void SetValue(int value);
    // The value brought into MinValue..MaxValue (unless they are equal).
    int CheckValue(int value) const;

    void StepUp();
    void StepDown();

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    // The height the field never goes below, for its font.
    int MinimumFieldHeight() const;

    std::function<void(WrappingSpinBox* sender)> onChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PlaceButtons();
    bool CanEditText() const;

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    bool editorEnabled_ = true;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

} // namespace pelmora::controls
