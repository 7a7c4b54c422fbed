#include "mainwindow/DesktopLink.h"

#include "desktop/AboutBox.h"
#include "desktop/SessionEnd.h"
#include "desktop/TrayIcon.h"
#include "desktop/WindowPlacement.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/NavigationBar.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/ReminderFlow.h"
#include "mainwindow/TopBar.h"
#include "mainwindow/ViewBusy.h"
#include "storage/AppSettings.h"
#include "storage/PersonStore.h"
#include "storage/ProfileFile.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace pelmora::mainwindow {

DesktopLink::DesktopLink(QWidget& window, const storage::AppSettings& settings,
                         storage::ProfileFile& settingsFile)
    : QObject(&window), window_(window) {
    setObjectName("DesktopLink");
    window_.move(DesignLeft, DesignTop);
    placement_ = std::make_unique<desktop::WindowPlacement>(&window_);
    placement_->SetFile(settingsFile);
    placement_->SetSection(storage::MainWindowSection);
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
    // A false result from Start leaves the window hidden.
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

void DesktopLink::ShowWindow() {
    if (tray_->InTray()) {
        tray_->Restore();
        return;
    }
    // Clears the minimised flag alone, so a maximised window comes back maximised.
    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
    window_.show();
    window_.raise();
    window_.activateWindow();
}

void DesktopLink::SetTrayTip(const QString& tip, bool crisisDay) {
    tray_->SetTip(tip);
    tray_->SetCrisisDay(crisisDay);
}

QString DesktopLink::TrayTip() const {
    return tray_->Tip();
}

void DesktopLink::EndProgram() {
    // A hidden window is not closed by the end of the event loop, so it is
    // closed first; a window that is shown would be closed by both.
    window_.close();
    QCoreApplication::quit();
}

void DesktopLink::EndUnattended() {
    // Both steps must precede EndProgram: the signal runs its receiver directly, so
    // endingUnattended_ is already set when the window closes.
    placement_->SetUnattended();
    emit unattendedEndRequested();
    EndProgram();
}

} // namespace pelmora::mainwindow

namespace pelmora::mainwindow {

// The main window's side.
void MainWindow::WireDesktop() {
    // The window is also the QObject parent, but the member is destroyed first and takes itself
    // off the child list, so nothing is deleted twice.
    desktop_ = std::make_unique<DesktopLink>(*this, settings_, *settingsFile_);
    connect(topBar_, &TopBar::aboutRequested, desktop_.get(), &DesktopLink::ShowAbout);
    connect(desktop_.get(), &DesktopLink::unattendedEndRequested, this,
            [this] { endingUnattended_ = true; });
    WireReminders();
}

// The crisis-day reminders go out once the window stands, at start and at
// each date change; a notification's action shows its day.
void MainWindow::WireReminders() {
    ReminderFlow::Host host;
    host.firstPersonShown = [this] {
        return personBar_->ShowsPerson(1) ? personBar_->PersonName(1) : QString();
    };
    host.setTrayTip = [this](const QString& tip, bool crisisDay) {
        desktop_->SetTrayTip(tip, crisisDay);
    };
    reminders_ = new ReminderFlow(*settingsFile_, *store_, std::move(host), this);
    connect(reminders_, &ReminderFlow::dayRequested, this, [this](std::chrono::sys_days day) {
        Handle([this, day] {
            desktop_->ShowWindow();
            if (viewIdle_) {
                ViewBusy busy(viewIdle_);
                navigationBar_->ShowDay(std::chrono::year_month_day{day});
            }
        });
    });
    connect(topBar_, &TopBar::remindersRequested, this,
            [this] { Handle([this] { reminders_->EditSettings(this, todayShown_); }); });
    connect(this, &MainWindow::todayChanged, this,
            [this] { Handle([this] { reminders_->Run(todayShown_); }); });
    QTimer::singleShot(0, this, [this] { Handle([this] { reminders_->Run(todayShown_); }); });
}

void MainWindow::ShowAtStart() {
    desktop_->ShowAtStart();
    if (!isVisible()) {
        // Started in the tray: no first paint waits.
        QTimer::singleShot(0, this, [this] { store_->ReadAhead(); });
    }
}

bool MainWindow::ShowFromOutside(const QStringList& files) {
    desktop_->ShowWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // A dialog waits for the user: it comes up above the window, and a
        // preview is not stacked over it.
        modal->raise();
        modal->activateWindow();
        return files.isEmpty();
    }
    ImportLater(files);
    return true;
}

} // namespace pelmora::mainwindow
