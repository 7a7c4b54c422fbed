#include "platform/DialogBorder.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace pelmora::platform {

namespace {

// Window managers draw titles in a bold face of about the program's size,
// often a little larger (a quarter is allowed for); the icon, the close box
// and the gaps round them take about four squares as high as the title bar.
constexpr double TitleFontAllowance = 1.25;
constexpr int TitleBarSquares = 4;
constexpr int TitleBarPadding = 8;

// Keeps the title whole, and the dialog on the screen: a window manager
// that draws a minimise button whatever the hints say (openbox does) may
// minimise it, and a minimised modal dialog hides the whole program with it.
class FixedBorderKeeper : public QObject {
public:
    explicit FixedBorderKeeper(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_) {
            return false;
        }
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show) {
            KeepTitleWhole(dialog_);
        } else if (event->type() == QEvent::WindowStateChange && dialog_.isMinimized()) {
            // After the window system has finished minimising it.
            QTimer::singleShot(0, this, [this] {
                dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
                dialog_.activateWindow();
            });
        }
        return false;
    }

private:
    QWidget& dialog_;
};

} // namespace

void SetFixedDialogBorder(QWidget& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    new FixedBorderKeeper(dialog);
}

int TitleBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int barHeight = metrics.height() + TitleBarPadding;
    const int text = static_cast<int>(
        std::ceil(metrics.horizontalAdvance(window.windowTitle()) * TitleFontAllowance));
    return text + TitleBarSquares * barHeight;
}

void KeepTitleWhole(QWidget& window) {
    const int needed = TitleBarWidth(window);
    if (window.width() >= needed && window.minimumWidth() >= needed) {
        return;
    }
    const bool fixed = window.minimumSize() == window.maximumSize();
    if (fixed) {
        window.setFixedWidth(std::max(needed, window.width()));
    } else {
        window.setMinimumWidth(std::max(needed, window.minimumWidth()));
    }
}

} // namespace pelmora::platform
