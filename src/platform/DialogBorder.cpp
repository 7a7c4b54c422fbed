#include "platform/DialogBorder.h"

#include <QEvent>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace pelmora::platform {

namespace {

// Window managers draw titles in a bold face of about the program's size;
// the icon, the close box and the gaps round them take about four squares
// as high as the title bar.
constexpr int TitleBarSquares = 4;
constexpr int TitleBarPadding = 8;

class TitleWidthKeeper : public QObject {
public:
    explicit TitleWidthKeeper(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &dialog_ &&
            (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show)) {
            KeepTitleWhole(dialog_);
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
    new TitleWidthKeeper(dialog);
}

int TitleBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int barHeight = metrics.height() + TitleBarPadding;
    return metrics.horizontalAdvance(window.windowTitle()) + TitleBarSquares * barHeight;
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
