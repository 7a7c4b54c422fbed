#pragma once

#include <QWidget>

class QTextBrowser;

namespace pelmora::desktop {

// Pelmora's own viewer of its help pages, for a desktop where no browser
// opens them: the plain HTML pages shown as they are, their links followed
// inside the window, a link to the web handed to the desktop. One window per
// owner, shown again (raised and active) for each request.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows page (a local .htm file) in the owner's help window, creating
    // the window on first use. The window closes with its owner.
    static HelpWindow* Show(QWidget* owner, const QString& page);

    // The page shown now, a local file URL.
    QUrl Page() const;

private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser_ = nullptr;
};

} // namespace pelmora::desktop
