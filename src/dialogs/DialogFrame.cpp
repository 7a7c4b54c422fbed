#include "dialogs/DialogFrame.h"

#include "controls/ProCtrls.h"
#include "platform/MenuBarHeight.h"

#include <QAbstractItemView>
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
int HalfToEven(int value) {
    return static_cast<int>(std::nearbyint(value / 2.0));
}
} // namespace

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
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void FixDialogSize(QDialog& dialog, const QSize& minimum) {
    dialog.setFixedSize(minimum.expandedTo(dialog.sizeHint()));
}

controls::TProLabel* MakeDialogButton(const QString& caption, QWidget* parent) {
    auto* button = new controls::TProLabel(caption, parent);
    button->SetAutoSize(false);
    button->SetAlignment(Qt::AlignHCenter);
    button->SetVerticalAlignment(controls::TVerticalAlignment::vaCenter);
    button->setCursor(Qt::PointingHandCursor);
    button->SetHoverLook(controls::HoverLook::DialogButton);
    return button;
}

namespace {

// Watches the dialog for the keys that reach it unused and for its showing.
class TDefaultButtonFilter : public QObject {
public:
    TDefaultButtonFilter(QDialog& dialog, controls::TProLabel* button)
        : QObject(&dialog), FDialog(dialog), FButton(button) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &FDialog || FButton.isNull()) {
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
    bool Usable() const { return FButton->isEnabled() && FButton->isVisibleTo(&FDialog); }

    bool KeyPress(const QKeyEvent& key) {
        const bool confirm = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (!confirm || (key.modifiers() & ~Qt::KeypadModifier) != 0) {
            return false;
        }
        // A list uses Return for its own rows even when it passes it on.
        if (qobject_cast<QAbstractItemView*>(FDialog.focusWidget()) != nullptr || !Usable()) {
            return false;
        }
        if (!key.isAutoRepeat()) {
            FButton->Click();
        }
        return true;
    }

    // The control Tab would reach first when the dialog opens.
    QWidget* FirstInTabChain() const {
        for (QWidget* w = FDialog.nextInFocusChain(); w != &FDialog; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
                w->isVisibleTo(&FDialog) && FDialog.isAncestorOf(w)) {
                return w;
            }
        }
        return nullptr;
    }

    void FocusOnOpen() {
        if (FDialog.focusWidget() != nullptr || !Usable()) {
            return;
        }
        QWidget* first = FirstInTabChain();
        if (first == nullptr || qobject_cast<controls::TProLabel*>(first) != nullptr) {
            FButton->setFocus();
        }
    }

    QDialog& FDialog;
    QPointer<controls::TProLabel> FButton;
};

} // namespace

void SetDefaultButton(QDialog& dialog, controls::TProLabel* button) {
    new TDefaultButtonFilter(dialog, button);
}

TButtonBar::TButtonBar(controls::TProLabel* left, controls::TProLabel* right, QWidget* parent,
                       int leftWidth)
    : QFrame(parent), FButtons{left, right}, FWidths{leftWidth} {
    Init();
}

TButtonBar::TButtonBar(std::vector<controls::TProLabel*> buttons, std::vector<int> widths,
                       QWidget* parent)
    : QFrame(parent), FButtons(std::move(buttons)), FWidths(std::move(widths)) {
    FWidths.resize(FButtons.size() - 1, -1);
    for (std::size_t i = 1; i < FButtons.size(); ++i) {
        auto* line = new QFrame(this);
        line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
        FSeparators.push_back(line);
    }
    Init();
}

void TButtonBar::Init() {
    for (controls::TProLabel* button : FButtons) {
        button->setParent(this);
    }
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(platform::MenuBarHeight(this));
}

QSize TButtonBar::sizeHint() const {
    int widest = 0;
    for (const controls::TProLabel* button : FButtons) {
        widest = std::max(widest, button->sizeHint().width());
    }
    if (FButtons.size() == 2) {
        return {std::max(2 * widest, FWidths.front() + FButtons.back()->sizeHint().width()),
                height()};
    }
    // Each leading button keeps at least its given width; the last gets at
    // least as much room as the widest caption needs.
    int width = widest;
    for (std::size_t i = 0; i + 1 < FButtons.size(); ++i) {
        width += std::max(FWidths[i], FButtons[i]->sizeHint().width());
    }
    return {width, height()};
}

QSize TButtonBar::minimumSizeHint() const {
    return sizeHint();
}

std::vector<int> TButtonBar::LeadingWidths(int barWidth) const {
    std::vector<int> widths;
    int left = barWidth;
    for (std::size_t i = 0; i + 1 < FButtons.size(); ++i) {
        const int wanted = FWidths[i] >= 0 ? FWidths[i] : HalfToEven(barWidth);
        widths.push_back(std::clamp(wanted, 0, left));
        left -= widths.back();
    }
    return widths;
}

void TButtonBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width();
    const std::vector<int> widths = LeadingWidths(w);
    int x = 0;
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        const int buttonWidth = i < widths.size() ? widths[i] : w - x;
        FButtons[i]->setGeometry(x, 0, buttonWidth, height());
        x += buttonWidth;
        if (i < FSeparators.size()) {
            // A two-pixel line over the buttons' common edge.
            FSeparators[i]->setGeometry(x - 1, 2, 2, height() - 4);
            FSeparators[i]->raise();
        }
    }
}

TButtonBar* LayOutWithButtonBar(QDialog& dialog, QLayout* content, controls::TProLabel* left,
                                controls::TProLabel* right, int leftWidth) {
    auto* bar = new TButtonBar(left, right, &dialog, leftWidth);
    auto* outer = new QVBoxLayout(&dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(content, 1);
    outer->addWidget(bar);
    return bar;
}

TOkCancelButtons LayOutWithOkCancel(QDialog& dialog, QLayout* content,
                                    std::function<void()> okClick) {
    TOkCancelButtons buttons;
    buttons.cancel = MakeDialogButton(QStringLiteral("Cancel"), &dialog);
    buttons.ok = MakeDialogButton(QStringLiteral("Ok"), &dialog);
    LayOutWithButtonBar(dialog, content, buttons.cancel, buttons.ok);
    QObject::connect(buttons.ok, &controls::TProLabel::clicked, &dialog, std::move(okClick));
    QObject::connect(buttons.cancel, &controls::TProLabel::clicked, &dialog, &QDialog::reject);
    SetDefaultButton(dialog, buttons.ok);
    return buttons;
}

} // namespace pelmora::dialogs
