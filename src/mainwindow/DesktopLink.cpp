#include "mainwindow/DesktopLink.h"

#include "desktop/AboutBox.h"
#include "desktop/SessionEnd.h"
#include "desktop/TrayIcon.h"
#include "desktop/WndProp.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/TopBar.h"
#include "storage/ProfileFile.h"

#include <QCoreApplication>
#include <QWidget>

namespace pelmora::mainwindow {

namespace {

constexpr char PlacementSection[] = "Pelmora";

} // namespace

TDesktopLink::TDesktopLink(QWidget& window, const storage::AppSettings& settings,
                           const QString& settingsPath)
    : QObject(&window), FWindow(window) {
    setObjectName("DesktopLink");
    FWindow.move(DesignLeft, DesignTop);
    FPlacement = std::make_unique<desktop::TWndProp>(&FWindow);
    FPlacement->SetKey(settingsPath);
    FPlacement->SetSection(PlacementSection);
    FTray = new desktop::TTrayIcon(&FWindow, settings);
    FTray->setParent(this);
    connect(FTray, &desktop::TTrayIcon::closeRequested, this, &TDesktopLink::EndProgram);
    connect(FTray, &desktop::TTrayIcon::aboutRequested, this, &TDesktopLink::ShowAbout);
    FSessionEnd = new desktop::TSessionEnd(this);
    connect(FSessionEnd, &desktop::TSessionEnd::endRequested, this, &TDesktopLink::EndProgram);
}

// FPlacement saves the placement as it goes.
TDesktopLink::~TDesktopLink() = default;

void TDesktopLink::ShowAtStart() {
    if (FTray->Start()) {
        FWindow.show();
    }
}

void TDesktopLink::ShowAbout() {
    desktop::ShowAbout(&FWindow);
}

void TDesktopLink::EndProgram() {
    // A hidden window is not closed by the end of the event loop, so it is
    // closed first; a window that is shown would be closed by both.
    FWindow.close();
    QCoreApplication::quit();
}

} // namespace pelmora::mainwindow

namespace pelmora::mainwindow {

// The main window's side.
void TMainForm::WireDesktop() {
    desktop_ = std::make_unique<TDesktopLink>(*this, settings_, settingsFile_->Path());
    connect(topBar_, &TopBar::aboutRequested, desktop_.get(), &TDesktopLink::ShowAbout);
}

void TMainForm::ShowAtStart() {
    desktop_->ShowAtStart();
}

} // namespace pelmora::mainwindow
