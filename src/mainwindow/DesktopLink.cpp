#include "mainwindow/DesktopLink.h"

#include "desktop/AboutBox.h"
#include "desktop/SessionEnd.h"
#include "desktop/TrayIcon.h"
#include "desktop/WindowPlacement.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TopBar.h"
#include "storage/ProfileFile.h"

#include <QCoreApplication>
#include <QWidget>

namespace pelmora::mainwindow {

namespace {

constexpr char PlacementSection[] = "Pelmora";

} // namespace

DesktopLink::DesktopLink(QWidget& window, const storage::AppSettings& settings,
                         const QString& settingsPath)
    : QObject(&window), window_(window) {
    setObjectName("DesktopLink");
    window_.move(DesignLeft, DesignTop);
    placement_ = std::make_unique<desktop::WindowPlacement>(&window_);
    placement_->SetKey(settingsPath);
    placement_->SetSection(PlacementSection);
    tray_ = new desktop::TrayIcon(&window_, settings);
    tray_->setParent(this);
    connect(tray_, &desktop::TrayIcon::closeRequested, this, &DesktopLink::EndProgram);
    connect(tray_, &desktop::TrayIcon::aboutRequested, this, &DesktopLink::ShowAbout);
    sessionEnd_ = new desktop::SessionEnd(this);
    connect(sessionEnd_, &desktop::SessionEnd::endRequested, this, &DesktopLink::EndUnattended);
}

// placement_ saves the placement as it goes.
DesktopLink::~DesktopLink() = default;

void DesktopLink::ShowAtStart() {
    if (tray_->Start()) {
        window_.show();
    }
}

void DesktopLink::SavePlacementNow() {
    placement_->SaveNow();
}

void DesktopLink::ShowAbout() {
    desktop::ShowAbout(&window_);
}

void DesktopLink::EndProgram() {
    // A hidden window is not closed by the end of the event loop, so it is
    // closed first; a window that is shown would be closed by both.
    window_.close();
    QCoreApplication::quit();
}

void DesktopLink::EndUnattended() {
    placement_->SetUnattended();
    emit unattendedEndRequested();
    EndProgram();
}

} // namespace pelmora::mainwindow

namespace pelmora::mainwindow {

// The main window's side.
void MainWindow::WireDesktop() {
    desktop_ = std::make_unique<DesktopLink>(*this, settings_, settingsFile_->Path());
    connect(topBar_, &TopBar::aboutRequested, desktop_.get(), &DesktopLink::ShowAbout);
    connect(desktop_.get(), &DesktopLink::unattendedEndRequested, this,
            [this] { endingUnattended_ = true; });
}

void MainWindow::ShowAtStart() {
    desktop_->ShowAtStart();
}

} // namespace pelmora::mainwindow
