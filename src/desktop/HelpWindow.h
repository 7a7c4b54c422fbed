#pragma once

#include <QWidget>

namespace pelmora::desktop {
class HelpBrowser;
}

namespace pelmora::desktop {

// Pelmora's own viewer of its help pages, for a desktop where no browser
// opens them: the plain HTML pages shown as they are, their links followed
// inside the window, a link to the web handed to the desktop. One window per
// owner, shown again (raised and active) for each request. In a language
// with translated pages (HELP/<code>/), a link goes to the translation of
// its page where there is one and to the English page where there is not.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows page (a local .htm file) in the owner's help window, creating
    // the window on first use. The window closes with its owner.
    static HelpWindow* Show(QWidget* owner, const QString& page, const QString& language = {});

    // The page shown now, a local file URL.
    QUrl Page() const;

private:
    explicit HelpWindow(QWidget* owner);

    HelpBrowser* browser_ = nullptr;
};

} // namespace pelmora::desktop
