/*
 * Moves a window between the desktop and the system tray and back. An event filter on the window
 * notices that it is minimized and, when the settings and the desktop allow it, queues MoveToTray,
 * which shows the icon and hides the window; Restore does the reverse from a double click or the
 * menu. Closing and the About box are only passed on as signals. The crisis flag and the tip
 * change how the icon looks, not where the window is.
 */
#include "desktop/TrayIcon.h"

#include "desktop/AboutBox.h"
#include "storage/AppSettings.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

namespace pelmora::desktop {

namespace {

// Empty means that the desktop is asked on each call; a value set here overrides its answer.
std::optional<bool> fixedAvailability;

// The icon with a red disc in its lower right quarter.
QIcon WithCrisisMark(const QIcon& icon) {
    QIcon marked;
    // One pixmap is drawn per size, so the outline and disc are made for that size rather than
    // scaled from a single image.
    for (const int side : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap = icon.pixmap(side, side);
        if (pixmap.isNull()) {
            // Without an image of its own the mark stands alone.
            pixmap = QPixmap(side, side);
            pixmap.fill(Qt::transparent);
        } else if (pixmap.size() != QSize(side, side)) {
            // An icon gives no image larger than its own.
            pixmap = pixmap.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, std::max(1.0, side / 16.0)));
        painter.setBrush(QColor(220, 0, 0));
        // For side 32 the disc's square starts at (16, 16) and is 15 wide, with a white outline of
        // 32 / 16 = 2; at side 16 the outline is 1, its minimum.
        const double mark = side * 0.5;
        painter.drawEllipse(QRectF(side - mark, side - mark, mark - 1, mark - 1));
        // The painter has to release the pixmap before the icon takes a copy of it.
        painter.end();
        marked.addPixmap(pixmap);
    }
    return marked;
}

QIcon TrayImage(const QWidget& window) {
    // The application's icon comes first, then the window's, then a stock one from the style,
    // since a tray icon without an image would not be seen.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        icon = window.windowIcon();
    }
    if (icon.isNull()) {
        icon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    }
    return icon;
}

} // namespace

bool TrayAvailable() {
    return fixedAvailability ? *fixedAvailability : QSystemTrayIcon::isSystemTrayAvailable();
}

void SetTrayAvailability(std::optional<bool> fixed) {
    fixedAvailability = fixed;
}

TrayIcon::TrayIcon(QWidget* window, const storage::AppSettings& settings)
    : QObject(nullptr), window_(window), settings_(settings), menu_(std::make_unique<QMenu>()) {
    icon_ = new QSystemTrayIcon(this);
    icon_->setObjectName("TrayIcon");
    SetTip(TrayTip);
    BuildMenu();
    // The tray icon does not take ownership of the menu, so menu_ keeps it.
    icon_->setContextMenu(menu_.get());
    // A double click restores; a single click does nothing, and the right
    // button opens the menu by itself.
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    Restore();
                }
            });
    if (window_ != nullptr) {
        window_->installEventFilter(this);
    }
}

TrayIcon::~TrayIcon() {
    if (window_ != nullptr) {
        window_->removeEventFilter(this);
    }
    // The icon leaves the tray with the program.
    icon_->hide();
}

void TrayIcon::BuildMenu() {
    menu_->setObjectName("TrayMenu");
    restore_ = menu_->addAction(QCoreApplication::translate("TrayIcon", RestoreProgramCaption));
    QFont bold = restore_->font();
    bold.setBold(true);
    restore_->setFont(bold);
    menu_->setDefaultAction(restore_);
    close_ = menu_->addAction(QCoreApplication::translate("TrayIcon", CloseProgramCaption));
    menu_->addSeparator();
    about_ = menu_->addAction(QCoreApplication::translate("TrayIcon", AboutProgramCaption));
    connect(restore_, &QAction::triggered, this, &TrayIcon::Restore);
    connect(close_, &QAction::triggered, this, &TrayIcon::closeRequested);
    connect(about_, &QAction::triggered, this, &TrayIcon::aboutRequested);
    // The enabled state is worked out each time the menu opens, so nothing has to report the About
    // box opening or closing.
    connect(menu_.get(), &QMenu::aboutToShow, this, &TrayIcon::EnableMenu);
}

// While the About box is open, restoring and a second About are off; closing stays available.
void TrayIcon::EnableMenu() {
    const bool aboutClosed = !AboutBoxOpen();
    restore_->setEnabled(aboutClosed);
    about_->setEnabled(aboutClosed);
}

QIcon TrayIcon::Image() const {
    const QIcon plain = TrayImage(*window_);
    return crisisDay_ ? WithCrisisMark(plain) : plain;
}

void TrayIcon::SetCrisisDay(bool crisis) {
    if (crisis != crisisDay_) {
        // Stored before Image() is called, which reads it to decide on the mark.
        crisisDay_ = crisis;
        icon_->setIcon(Image());
    }
}

// False when the icon was put in the tray, true when it was not. The image is set in both cases,
// ready for a later minimize.
bool TrayIcon::Start() {
    icon_->setIcon(Image());
    if (settings_.hideToTray && TrayAvailable()) {
        icon_->show();
        return false;
    }
    return true;
}

void TrayIcon::Restore() {
    if (window_ == nullptr) {
        return;
    }
    icon_->hide();
    // Only the minimized bit is cleared, so a window that was maximized comes back maximized.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool TrayIcon::InTray() const {
    return icon_->isVisible() && window_ != nullptr && !window_->isVisible();
}

// A tip holds person names: one that looks like markup is shown as the
// text it is.
void TrayIcon::SetTip(const QString& tip) {
    // The text is kept as given, so Tip() returns it unescaped even when the tooltip holds the
    // converted form.
    tip_ = tip;
    icon_->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

QString TrayIcon::Tip() const {
    return tip_;
}

// Runs from a timer after the state change, so the window may have been restored, hidden or
// destroyed since; each of these leaves everything as it is.
void TrayIcon::MoveToTray() {
    if (window_ == nullptr || !window_->isMinimized() || !window_->isVisible()) {
        return;
    }
    // The image is still missing when neither Start nor SetCrisisDay has set one.
    if (icon_->icon().isNull()) {
        icon_->setIcon(Image());
    }
    // The icon is shown before the window goes, so there is no moment without a way back to it.
    icon_->show();
    window_->hide();
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        window_->isMinimized() && settings_.minimizeToTray && TrayAvailable()) {
        // Hiding the window inside its own state change confuses some window
        // managers; it goes once the change is through.
        QTimer::singleShot(0, this, &TrayIcon::MoveToTray);
    }
    // The event is only observed; false lets the window handle it as usual.
    return false;
}

} // namespace pelmora::desktop
