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
// Events are std::function members; OnChange fires on every change of the
// text, writes of Value included.
class TMySpinEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TMySpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return FMinValue; }
    void SetMinValue(int value) { FMinValue = value; }
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value) { FMaxValue = value; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int value) { FIncrement = value; }
    // Off: the text can be changed only by the buttons and arrow keys.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool value);

    int Value() const;
    void SetValue(int value);
    // The value brought into MinValue..MaxValue (unless they are equal).
    int CheckValue(int value) const;

    void StepUp();
    void StepDown();

    QToolButton* UpButton() const { return FUp; }
    QToolButton* DownButton() const { return FDown; }

    // The height the field never goes below, for its font.
    int MinimumFieldHeight() const;

    std::function<void(TMySpinEdit* sender)> OnChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void PlaceButtons();
    bool CanEditText() const;

    int FMinValue = 0;
    int FMaxValue = 0;
    int FIncrement = 1;
    bool FEditorEnabled = true;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};

} // namespace pelmora::controls
