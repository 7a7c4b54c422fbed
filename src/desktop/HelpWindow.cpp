#include "desktop/HelpWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora::desktop {

// A dialog to the window manager, so that it comes up above the program's
// top-most windows (the search window) as the other dialogs do; not modal,
// sizable, left open beside the main window as long as the user likes.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pelmora help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    // Pages link to each other by relative names; a web address goes to the
    // desktop, which may have a way to open it even without a browser for
    // local files.
    browser_->setOpenExternalLinks(true);
    // Escape closes it, as it closes a dialog.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // Lines of about 90 characters, 40 lines high, within the screen.
    QSize wanted(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
    if (const QScreen* shown =
            owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen()) {
        wanted = wanted.boundedTo(shown->availableGeometry().size() * 0.8);
    }
    resize(wanted);
}

HelpWindow* HelpWindow::Show(QWidget* owner, const QString& page) {
    QWidget* top = owner == nullptr ? nullptr : owner->window();
    HelpWindow* window = top == nullptr
                             ? nullptr
                             : top->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr) {
        window = new HelpWindow(top);
        if (top == nullptr) {
            window->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    window->browser_->setSource(QUrl::fromLocalFile(page));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

QUrl HelpWindow::Page() const {
    return browser_->source();
}

} // namespace pelmora::desktop
