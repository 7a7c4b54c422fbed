#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace pelmora::storage {
struct AppSettings;
}

namespace pelmora::desktop {

// The tip (the program's name) and the menu's entries in English; the menu
// shows them translated (context "TrayIcon").
inline constexpr char TrayTip[] = "Pelmora";
inline constexpr char RestoreProgramCaption[] = QT_TRANSLATE_NOOP("TrayIcon", "Restore program");
inline constexpr char CloseProgramCaption[] = QT_TRANSLATE_NOOP("TrayIcon", "Close program");
inline constexpr char AboutProgramCaption[] = QT_TRANSLATE_NOOP("TrayIcon", "About Pelmora");

// Whether the desktop has a tray host that can show Pelmora's icon. Tests fix
// the answer with SetTrayAvailability; nullopt asks the desktop again.
bool TrayAvailable();
void SetTrayAvailability(std::optional<bool> fixed);

// The program's tray icon and the moves of its window between the taskbar and
// the tray.
//
// In the tray: the icon is shown and the window is hidden (so it has no
// taskbar button). Normal: no icon, the window shown or minimised. The window
// goes to the tray at start when "Start minimized on Tray" is on, and at each
// minimise while "Minimize to Tray" is on; the settings are read at those
// moments. A double click on the icon or "Restore program" brings it back.
// Without a tray host the window never goes to the tray: it starts shown and
// minimises to the taskbar, so it can always be reached.
//
// The icon's menu: "Restore program" (bold, the default entry), "Close
// program", a separator, "About Pelmora". While an About box is open,
// "Restore program" and "About Pelmora" are disabled.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    TrayIcon(QWidget* window, const storage::AppSettings& settings);
    ~TrayIcon() override;

    // Start-up: the icon takes the application's icon, and the window goes
    // to the tray when the settings ask for it and a tray host is there.
    // Returns whether the window is to be shown now.
    bool Start();
    // Back from the tray: icon off, window shown, not minimised, active.
    void Restore();
    // True while the window is in the tray.
    bool InTray() const;
    // The icon's tip (TrayTip until set); plain text.
    void SetTip(const QString& tip);
    QString Tip() const;
    // On a crisis day of a watched person the icon carries a red mark;
    // off again when the day is over.
    void SetCrisisDay(bool crisis);

signals:
    // "Close program".
    void closeRequested();
    // "About Pelmora".
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void EnableMenu();
    void MoveToTray();
    QIcon Image() const;

    QPointer<QWidget> window_;
    const storage::AppSettings& settings_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* icon_ = nullptr;
    QAction* restore_ = nullptr;
    QAction* close_ = nullptr;
    QAction* about_ = nullptr;
    QString tip_;
    bool crisisDay_ = false;
};

} // namespace pelmora::desktop
