#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace pelmora::storage {
struct AppSettings;
class ProfileFile;
} // namespace pelmora::storage

namespace pelmora::desktop {
class WindowPlacement;
class TrayIcon;
class SessionEnd;
} // namespace pelmora::desktop

namespace pelmora::mainwindow {

// Where the main window stands when no placement is stored.
inline constexpr int DesignLeft = 100;
inline constexpr int DesignTop = 29;

// Ties the main window to the desktop: its placement in the settings file,
// the tray icon (start and minimise to the tray, the tray menu), the About
// box, and the end of the program from outside (SIGTERM, the end of the
// desktop session), which closes the window as "Exit" does, so the settings
// and the placement are saved.
//
// The window owns it and destroys it while the window is still whole; the
// placement is saved then.
class DesktopLink : public QObject {
    Q_OBJECT

public:
    // settings are read at start (start in the tray) and at each minimise
    // (minimise to the tray); settingsFile (the one the window holds, which
    // outlives this) keeps the placement.
    DesktopLink(QWidget& window, const storage::AppSettings& settings,
                storage::ProfileFile& settingsFile);
    ~DesktopLink() override;

    // Shows the window, unless it starts in the tray; then its placement is
    // loaded when it is first restored.
    void ShowAtStart();
    // Saves the window's placement now, as the window closes, rather than
    // after it has gone. Throws "Unable to write to ..." when it fails.
    void SavePlacementNow();
    // The About box over the window.
    void ShowAbout();
    // Brings the window up, from the tray or minimised, as the active one.
    void ShowWindow();
    // The tray icon's tip; plain text.
    // crisisDay marks the icon for a crisis day of a watched person.
    void SetTrayTip(const QString& tip, bool crisisDay);
    QString TrayTip() const;
    // Ends the program as "Exit" does, also while the window is in the tray:
    // the window closes (saving the settings) and the event loop ends.
    void EndProgram();

signals:
    // The program is being ended from outside (a signal, the session's end):
    // nobody may be there to answer a message box. Emitted just before the
    // window is closed.
    void unattendedEndRequested();

private:
    void EndUnattended();

    QWidget& window_;
    std::unique_ptr<desktop::WindowPlacement> placement_;
    desktop::TrayIcon* tray_ = nullptr;
    desktop::SessionEnd* sessionEnd_ = nullptr;
};

} // namespace pelmora::mainwindow
