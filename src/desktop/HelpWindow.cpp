#include "desktop/HelpWindow.h"

#include "desktop/HelpLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora::desktop {

// The page browser: every page and style sheet it opens is taken in the
// window's language when translated, from the HELP folder the page lies in.
class HelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QString language;

    QVariant loadResource(int type, const QUrl& name) override {
        const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
        return QTextBrowser::loadResource(type, InLanguage(resolved));
    }

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
        const QUrl resolved = name.isRelative() ? source().resolved(name) : name;
        QTextBrowser::doSetSource(InLanguage(resolved), type);
    }

private:
    // A local file below HELP/ or HELP/<language>/: the file of that name in
    // the language when there is one, else the English.
    QUrl InLanguage(const QUrl& url) const {
        if (!url.isLocalFile()) {
            return url;
        }
        const QFileInfo file(url.toLocalFile());
        QDir folder = file.dir();
        if (!language.isEmpty() && folder.dirName() == language) {
            folder.cdUp();
        }
        if (folder.dirName() != QLatin1String("HELP")) {
            return url;
        }
        QUrl shown = QUrl::fromLocalFile(HelpPageIn(folder.path(), file.fileName(), language));
        shown.setFragment(url.fragment());
        return shown;
    }
};

// A dialog to the window manager, so that it comes up above the program's
// top-most windows (the search window) as the other dialogs do; not modal,
// sizable, left open beside the main window as long as the user likes.
HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Dialog) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Pelmora help"));
    browser_ = new HelpBrowser(this);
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

HelpWindow* HelpWindow::Show(QWidget* owner, const QString& page, const QString& language) {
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
    window->browser_->language = language;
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
