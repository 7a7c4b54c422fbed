#include "dialogs/DialogFrame.h"

#include "controls/ProCtrls.h"
#include "platform/MenuBarHeight.h"

#include <QDialog>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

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

TButtonBar::TButtonBar(controls::TProLabel* left, controls::TProLabel* right, QWidget* parent,
                       int leftWidth)
    : QFrame(parent), FLeft(left), FRight(right), FLeftWidth(leftWidth) {
    FLeft->setParent(this);
    FRight->setParent(this);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(platform::MenuBarHeight(this));
}

QSize TButtonBar::sizeHint() const {
    const int buttons = 2 * std::max(FLeft->sizeHint().width(), FRight->sizeHint().width());
    return {std::max(buttons, FLeftWidth + FRight->sizeHint().width()), height()};
}

QSize TButtonBar::minimumSizeHint() const {
    return sizeHint();
}

void TButtonBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width();
    const int leftWidth = FLeftWidth >= 0 ? std::min(FLeftWidth, w) : HalfToEven(w);
    FLeft->setGeometry(0, 0, leftWidth, height());
    FRight->setGeometry(leftWidth, 0, w - leftWidth, height());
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
    return buttons;
}

} // namespace pelmora::dialogs
