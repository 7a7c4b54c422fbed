/*
 * Gives dialogs a common frame, placement, button bar and keyboard behaviour. LayOutWithOkCancel
 * ties the parts together: it makes two label buttons, puts them in a ButtonBar under the content,
 * connects their clicks and registers "Ok" with SetDefaultButton. From then on an event filter
 * owned by the dialog handles Return, Enter and the initial focus, while the bar places its
 * buttons by hand on each resize. A dialog fixes its size before it is centred, because centring
 * reads the current size.
 */
#include "dialogs/DialogFrame.h"

#include "controls/LabelButton.h"
#include "platform/DialogBorder.h"
#include "platform/MenuBarHeight.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace pelmora::dialogs {

namespace {
// Dividing by 2.0 keeps the half for nearbyint, which in the default rounding mode goes to the
// even neighbour: 5 gives 2, 7 gives 4, and -3 gives -2.
int HalfToEven(int value) {
    return static_cast<int>(std::nearbyint(value / 2.0));
}
} // namespace

// An owner at left 100 and 801 wide with a dialog 194 wide gives 100 + 304 = 404, as 303.5 rounds
// to 304. A dialog wider than its owner gets a negative offset and so sticks out on both sides.
QPoint CentredTopLeft(const QRect& owner, const QSize& dialogSize) {
    return {owner.left() + HalfToEven(owner.width() - dialogSize.width()),
            owner.top() + HalfToEven(owner.height() - dialogSize.height())};
}

void CentreOverOwner(QDialog& dialog) {
    QRect owner;
    if (const QWidget* parent = dialog.parentWidget()) {
        // A dialog opened from another dialog still centres on the main
        // window: the window at the root of the parent chain.
        const QWidget* root = parent->window();
        while (root->parentWidget() != nullptr) {
            root = root->parentWidget()->window();
        }
        owner = root->frameGeometry();
    } else if (const QScreen* screen = dialog.screen()) {
        owner = screen->availableGeometry();
    }
    dialog.move(CentredTopLeft(owner, dialog.size()));
}

void SetDialogBorder(QDialog& dialog) {
    platform::SetFixedDialogBorder(dialog);
}

void FixDialogSize(QDialog& dialog, const QSize& minimum) {
    // The larger value is taken per dimension: a minimum of 194 x 255 and a hint of 210 x 240 give
    // 210 x 255. The title step follows, since setFixedSize would override limits set before it.
    dialog.setFixedSize(minimum.expandedTo(dialog.sizeHint()));
    platform::KeepTitleWhole(dialog);
}

controls::LabelButton* MakeDialogButton(const QString& caption, QWidget* parent) {
    auto* button = new controls::LabelButton(caption, parent);
    button->SetAutoSize(false);
    button->SetAlignment(Qt::AlignHCenter);
    button->SetVerticalAlignment(controls::VerticalPlacement::Center);
    button->setCursor(Qt::PointingHandCursor);
    button->SetHoverLook(controls::HoverLook::DialogButton);
    return button;
}

namespace {

// Watches the dialog for the keys that reach it unused and for its showing.
class DefaultButtonFilter : public QObject {
public:
    // The dialog is the filter's parent and deletes it. The button is held in a QPointer because
    // it may be destroyed while the filter still receives events.
    DefaultButtonFilter(QDialog& dialog, controls::LabelButton* button)
        : QObject(&dialog), dialog_(dialog), button_(button) {
        dialog.installEventFilter(this);
    }

    // A key press gets here after the focused control has ignored it and before QDialog handles
    // it. Returning false passes the event on, which keeps Escape working and lets the show event
    // take its normal course.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_ || button_.isNull()) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            FocusOnOpen();
        } else if (event->type() == QEvent::KeyPress) {
            return KeyPress(*static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    // isVisibleTo ignores whether the dialog itself is on screen yet, so the answer also holds
    // while it is opening.
    bool Usable() const { return button_->isEnabled() && button_->isVisibleTo(&dialog_); }

    bool KeyPress(const QKeyEvent& key) {
        const bool confirm = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // Enter on the numeric pad carries KeypadModifier, so that one is masked out; with Shift,
        // Ctrl or Alt the key is not a confirmation.
        if (!confirm || (key.modifiers() & ~Qt::KeypadModifier) != 0) {
            return false;
        }
        // A list uses Return for its own rows even when it passes it on.
        if (qobject_cast<QAbstractItemView*>(dialog_.focusWidget()) != nullptr || !Usable()) {
            return false;
        }
        // A held key is swallowed without a click, so a Return still down from opening the dialog
        // does not confirm it.
        if (!key.isAutoRepeat()) {
            button_->Click();
        }
        return true;
    }

    // The control Tab would reach first when the dialog opens.
    QWidget* FirstInTabChain() const {
        // The focus chain is a ring that contains the dialog, so coming back to it ends the
        // search.
        for (QWidget* w = dialog_.nextInFocusChain(); w != &dialog_; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
                w->isVisibleTo(&dialog_) && dialog_.isAncestorOf(w)) {
                return w;
            }
        }
        return nullptr;
    }

    void FocusOnOpen() {
        // A focus that the dialog has already set for itself is kept. Otherwise the button steps
        // in only if Tab would reach another label button or nothing at all; an edit or check box
        // that comes first is left to take the focus.
        if (dialog_.focusWidget() != nullptr || !Usable()) {
            return;
        }
        QWidget* first = FirstInTabChain();
        if (first == nullptr || qobject_cast<controls::LabelButton*>(first) != nullptr) {
            button_->setFocus();
        }
    }

    QDialog& dialog_;
    QPointer<controls::LabelButton> button_;
};

} // namespace

void SetDefaultButton(QDialog& dialog, controls::LabelButton* button) {
    // The dialog owns the filter, which installs itself. A second call would add another filter,
    // not replace the first.
    new DefaultButtonFilter(dialog, button);
}

ButtonBar::ButtonBar(controls::LabelButton* left, controls::LabelButton* right, QWidget* parent,
                     int leftWidth)
    : QFrame(parent), buttons_{left, right}, widths_{leftWidth} {
    Init();
}

ButtonBar::ButtonBar(std::vector<controls::LabelButton*> buttons, std::vector<int> widths,
                     QWidget* parent)
    : QFrame(parent), buttons_(std::move(buttons)), widths_(std::move(widths)) {
    // Missing widths become -1 and surplus ones are dropped: four buttons with {80, 90} give {80,
    // 90, -1}.
    widths_.resize(buttons_.size() - 1, -1);
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        separators_.push_back(line);
    }
    Init();
}

void ButtonBar::Init() {
    for (controls::LabelButton* button : buttons_) {
        // The bar becomes the parent, so the positions set in resizeEvent are relative to it.
        button->setParent(this);
    }
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(platform::MenuBarHeight(this));
    setAccessibleName(tr("Buttons"));
}

QSize ButtonBar::sizeHint() const {
    int widest = 0;
    for (const controls::LabelButton* button : buttons_) {
        widest = std::max(widest, button->sizeHint().width());
    }
    // With no width given, both halves must hold the wider caption: captions of 40 and 60 need 2 *
    // 60 = 120. With a left width of 100 the need is 100 + 60 = 160.
    if (buttons_.size() == 2) {
        const int left = std::max(widths_.front(), buttons_.front()->sizeHint().width());
        return {std::max(2 * widest, left + buttons_.back()->sizeHint().width()), height()};
    }
    // Each leading button keeps at least its given width; the last gets at
    // least as much room as the widest caption needs.
    int width = widest;
    for (std::size_t i = 0; i + 1 < buttons_.size(); ++i) {
        width += std::max(widths_[i], buttons_[i]->sizeHint().width());
    }
    return {width, height()};
}

QSize ButtonBar::minimumSizeHint() const {
    return sizeHint();
}

std::vector<int> ButtonBar::LeadingWidths(int barWidth) const {
    std::vector<int> widths;
    int left = barWidth;
    for (std::size_t i = 0; i + 1 < buttons_.size(); ++i) {
        // A given width grows to a caption that needs more (a longer
        // translation); half the bar always holds the widest caption.
        const int wanted = widths_[i] >= 0 ? std::max(widths_[i], buttons_[i]->sizeHint().width())
                                           : HalfToEven(barWidth);
        // The clamp hands out no more than is left, so the last button's width cannot become
        // negative. A bar of 195 without a given width yields 98, leaving 97 for the right button.
        widths.push_back(std::clamp(wanted, 0, left));
        left -= widths.back();
    }
    return widths;
}

void ButtonBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width();
    const std::vector<int> widths = LeadingWidths(w);
    int x = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // The last button takes the remainder, so rounding leaves no gap at the right edge.
        const int buttonWidth = i < widths.size() ? widths[i] : w - x;
        buttons_[i]->setGeometry(x, 0, buttonWidth, height());
        x += buttonWidth;
        if (i < separators_.size()) {
            // A two-pixel line over the buttons' common edge.
            separators_[i]->setGeometry(x - 1, 2, 2, height() - 4);
            // The buttons were added to the bar after the lines and would otherwise cover them.
            separators_[i]->raise();
        }
    }
}

ButtonBar* LayOutWithButtonBar(QDialog& dialog, QLayout* content, controls::LabelButton* left,
                               controls::LabelButton* right, int leftWidth) {
    auto* bar = new ButtonBar(left, right, &dialog, leftWidth);
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Only the content stretches; the bar keeps its fixed height and, with zero margins, reaches
    // the dialog's edges.
    outer->addLayout(content, 1);
    outer->addWidget(bar);
    return bar;
}

OkCancelButtons LayOutWithOkCancel(QDialog& dialog, QLayout* content,
                                   std::function<void()> okClick) {
    OkCancelButtons buttons;
    buttons.cancel =
        MakeDialogButton(QCoreApplication::translate("DialogFrame", "Cancel"), &dialog);
    buttons.ok = MakeDialogButton(QCoreApplication::translate("DialogFrame", "Ok"), &dialog);
    LayOutWithButtonBar(dialog, content, buttons.cancel, buttons.ok);
    // Nothing here accepts the dialog, so okClick has to end it itself. With the dialog as
    // context, the connection ends when the dialog is destroyed.
    QObject::connect(buttons.ok, &controls::LabelButton::clicked, &dialog, std::move(okClick));
    QObject::connect(buttons.cancel, &controls::LabelButton::clicked, &dialog, &QDialog::reject);
    SetDefaultButton(dialog, buttons.ok);
    return buttons;
}

} // namespace pelmora::dialogs
