#include "desktop/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora::desktop {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pelmora help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpPage"));
    // Pages link to each other by relative names; a web address goes to the
    // desktop, which may have a way to open it even without a browser for
    // local files.
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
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
