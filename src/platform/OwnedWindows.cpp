#include "platform/OwnedWindows.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace pelmora::platform {

namespace {

bool StaysOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// The window that owns window: the window of its parent widget.
QWidget* OwnerOf(const QWidget& window) {
    QWidget* parent = window.parentWidget();
    return parent == nullptr ? nullptr : parent->window();
}

// The walk starts at the owner, so a window never counts as owned by itself; indirect owners do
// count.
bool IsOwnedBy(const QWidget& window, const QWidget& owner) {
    for (const QWidget* o = OwnerOf(window); o != nullptr; o = OwnerOf(*o)) {
        if (o == &owner) {
            return true;
        }
    }
    return false;
}

class OwnedWindowsFilter : public QObject {
public:
    explicit OwnedWindowsFilter(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow()) {
            return false;
        }
        if (!StaysOnTop(*widget) && (OwnedByTopMost(*widget) || DialogBelowTopMost(*widget))) {
            MakeTopMost(*widget);
        } else if (StaysOnTop(*widget)) {
            RaiseOwnedWindows(*widget);
        }
        return false;
    }

private:
    // A dialog that another of the program's windows, one it does not
    // belong to, would cover: the window manager keeps that window above
    // every window that is not top-most, the dialog's owner included, so a
    // modal dialog would block the program unseen.
    static bool DialogBelowTopMost(const QWidget& window) {
        if (window.windowType() != Qt::Dialog && !window.isModal()) {
            return false;
        }
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &window && other->isVisible() && StaysOnTop(*other) &&
                other->windowType() != Qt::ToolTip && other->windowType() != Qt::Popup) {
                return true;
            }
        }
        return false;
    }

    // owner has just been shown top-most, perhaps as a new native window:
    // its open dialogs are attached to it again and go above it.
    static void RaiseOwnedWindows(const QWidget& owner) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && IsOwnedBy(*window, owner)) {
                MakeTopMost(*window);
                QWindow* handle = window->windowHandle();
                QWindow* ownerHandle = OwnerOf(*window)->windowHandle();
                // A widget without a native window has no handle yet; it is then only flagged and
                // raised.
                if (handle != nullptr && ownerHandle != nullptr) {
                    // Cleared first so that setting the owner again is a real change, even when
                    // the owner's QWindow object is still the same.
                    handle->setTransientParent(nullptr);
                    handle->setTransientParent(ownerHandle);
                }
                window->raise();
            }
        }
        // Runs after the loop, since raising several windows settles only their stacking, not
        // which one has the keyboard. A modal window of another owner is left alone.
        if (QWidget* modal = QApplication::activeModalWidget();
            modal != nullptr && IsOwnedBy(*modal, owner)) {
            modal->activateWindow();
        }
    }
};

} // namespace

void MakeTopMost(QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags() | Qt::WindowStaysOnTopHint;
    // overrideWindowFlags changes only the widget's record, whereas setWindowFlags would hide a
    // visible window. The native window must therefore be told separately through its handle.
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) {
        handle->setFlags(flags);
    }
}

bool OwnedByTopMost(const QWidget& window) {
    for (const QWidget* w = &window; w != nullptr; w = OwnerOf(*w)) {
        if (StaysOnTop(*w)) {
            return true;
        }
    }
    return false;
}

void KeepOwnedWindowsAbove(QApplication& app) {
    // The application owns the filter and deletes it; each further call would add another one.
    app.installEventFilter(new OwnedWindowsFilter(&app));
}

} // namespace pelmora::platform
