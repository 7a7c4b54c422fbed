#pragma once

#include <QFrame>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QLayout;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::dialogs {

// The top-left corner of a dialog of dialogSize centred over owner: left =
// owner left + nearest((owner width - dialog width) / 2), top likewise, with
// halves rounded to the even number.
QPoint CentredTopLeft(const QRect& owner, const QSize& dialogSize);

// Moves the dialog so that it stands centred over the main window: the
// window at the root of its parent chain, also when it is opened from another
// dialog. A dialog without a parent is centred on its screen.
void CentreOverOwner(QDialog& dialog);

// The frame of Pelmora's dialogs: a fixed border with a title and only a
// close box, as wide as the whole title needs (platform::SetFixedDialogBorder).
void SetDialogBorder(QDialog& dialog);

// Gives the dialog a fixed size of at least the client size its layout was
// drawn for (minimum), grown where the font needs more room, so no text is
// clipped, and where the title needs more width.
void FixDialogSize(QDialog& dialog, const QSize& minimum);

// A dialog button: a label button with the caption centred, the pointing
// hand, an accessible name and the dialog-button hover look (blue and
// underlined under the pointer, black and plain when it leaves).
controls::LabelButton* MakeDialogButton(const QString& caption, QWidget* parent);

// Makes button the dialog's confirming button for the keyboard: Return and
// Enter press it while it is enabled and shown, unless the focused control
// takes those keys itself (a multi-line edit, a list, a focused label
// button, which presses itself). Escape keeps rejecting the dialog. When the
// dialog opens with only label buttons to take the focus, the default button
// takes it, so a first Return confirms rather than cancels.
void SetDefaultButton(QDialog& dialog, controls::LabelButton* button);

// The bottom bar of a dialog: as high as the menu bar, holding label buttons
// side by side. Two buttons: the left one takes leftWidth pixels when it is
// given, otherwise half the bar's width (rounded with halves to even); the
// right one takes the rest. Several buttons: each but the last takes its
// width from widths, the last takes the rest, and thin vertical lines
// separate them. The bar is never narrower than its captions need.
class ButtonBar : public QFrame {
    Q_OBJECT

public:
    ButtonBar(controls::LabelButton* left, controls::LabelButton* right, QWidget* parent,
              int leftWidth = -1);
    ButtonBar(std::vector<controls::LabelButton*> buttons, std::vector<int> widths,
              QWidget* parent);

    controls::LabelButton* Left() const { return buttons_.front(); }
    controls::LabelButton* Right() const { return buttons_.back(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Init();
    // The widths of all buttons but the last for a bar of the given width.
    std::vector<int> LeadingWidths(int barWidth) const;

    std::vector<controls::LabelButton*> buttons_;
    std::vector<int> widths_; // all buttons but the last; -1: half the bar
    std::vector<QFrame*> separators_;
};

// Lays the dialog out as its content above a button bar holding left and
// right (see ButtonBar), and returns the bar.
ButtonBar* LayOutWithButtonBar(QDialog& dialog, QLayout* content, controls::LabelButton* left,
                               controls::LabelButton* right, int leftWidth = -1);

// The two buttons of a dialog that ends with "Ok" or "Cancel".
struct OkCancelButtons {
    controls::LabelButton* ok = nullptr;
    controls::LabelButton* cancel = nullptr;
};

// Lays the dialog out as its content above a bar of "Cancel" (left half) and
// "Ok": "Cancel" ends the dialog with Cancel, "Ok" calls okClick and is the
// default button (SetDefaultButton).
OkCancelButtons LayOutWithOkCancel(QDialog& dialog, QLayout* content,
                                   std::function<void()> okClick);

} // namespace pelmora::dialogs
