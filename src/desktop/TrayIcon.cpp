#include "desktop/TrayIcon.h"

#include "desktop/AboutBox.h"
#include "storage/AppSettings.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace pelmora::desktop {

namespace {

std::optional<bool> fixedAvailability;

QIcon TrayImage(const QWidget& window) {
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

TTrayIcon::TTrayIcon(QWidget* window, const storage::AppSettings& settings)
    : QObject(nullptr), FWindow(window), FSettings(settings), FMenu(std::make_unique<QMenu>()) {
    FIcon = new QSystemTrayIcon(this);
    FIcon->setObjectName("TrayIcon");
    FIcon->setToolTip(TrayTip);
    BuildMenu();
    FIcon->setContextMenu(FMenu.get());
    // A double click restores; a single click does nothing, and the right
    // button opens the menu by itself.
    connect(FIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    Restore();
                }
            });
    if (FWindow != nullptr) {
        FWindow->installEventFilter(this);
    }
}

TTrayIcon::~TTrayIcon() {
    if (FWindow != nullptr) {
        FWindow->removeEventFilter(this);
    }
    // The icon leaves the tray with the program.
    FIcon->hide();
}

void TTrayIcon::BuildMenu() {
    FMenu->setObjectName("TrayMenu");
    FRestore = FMenu->addAction(RestoreProgramCaption);
    QFont bold = FRestore->font();
    bold.setBold(true);
    FRestore->setFont(bold);
    FMenu->setDefaultAction(FRestore);
    FClose = FMenu->addAction(CloseProgramCaption);
    FMenu->addSeparator();
    FAbout = FMenu->addAction(AboutProgramCaption);
    connect(FRestore, &QAction::triggered, this, &TTrayIcon::Restore);
    connect(FClose, &QAction::triggered, this, &TTrayIcon::closeRequested);
    connect(FAbout, &QAction::triggered, this, &TTrayIcon::aboutRequested);
    connect(FMenu.get(), &QMenu::aboutToShow, this, &TTrayIcon::EnableMenu);
}

void TTrayIcon::EnableMenu() {
    const bool aboutClosed = !AboutBoxOpen();
    FRestore->setEnabled(aboutClosed);
    FAbout->setEnabled(aboutClosed);
}

bool TTrayIcon::Start() {
    FIcon->setIcon(TrayImage(*FWindow));
    if (FSettings.hideToTray && TrayAvailable()) {
        FIcon->show();
        return false;
    }
    return true;
}

void TTrayIcon::Restore() {
    if (FWindow == nullptr) {
        return;
    }
    FIcon->hide();
    FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMinimized);
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}

bool TTrayIcon::InTray() const {
    return FIcon->isVisible() && FWindow != nullptr && !FWindow->isVisible();
}

void TTrayIcon::MoveToTray() {
    if (FWindow == nullptr || !FWindow->isMinimized() || !FWindow->isVisible()) {
        return;
    }
    if (FIcon->icon().isNull()) {
        FIcon->setIcon(TrayImage(*FWindow));
    }
    FIcon->show();
    FWindow->hide();
}

bool TTrayIcon::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWindow && event->type() == QEvent::WindowStateChange &&
        FWindow->isMinimized() && FSettings.minimizeToTray && TrayAvailable()) {
        // Hiding the window inside its own state change confuses some window
        // managers; it goes once the change is through.
        QTimer::singleShot(0, this, &TTrayIcon::MoveToTray);
    }
    return false;
}

} // namespace pelmora::desktop
