#pragma once

#include <QFlags>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

namespace pelmora::storage {
class ProfileFile;
}

namespace pelmora::desktop {

// False for the Qt platforms (QGuiApplication::platformName()) on which a
// program neither learns nor sets where its windows are: Wayland, whose
// windows report a made-up position such as -3, -30.
bool WindowSystemGivesPositions(const QString& platformName);

enum class PlacementPart {
    Size = 1,
    Position = 2,
    State = 4,
};
Q_DECLARE_FLAGS(PlacementParts, PlacementPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(PlacementParts)

// Keys of the placement in its section; "State" is 0 normal, 1 minimised,
// 2 maximised.
inline constexpr char PlacementLeftKey[] = "Left";
inline constexpr char PlacementTopKey[] = "Top";
inline constexpr char PlacementWidthKey[] = "Width";
inline constexpr char PlacementHeightKey[] = "Height";
inline constexpr char PlacementStateKey[] = "State";

// Keeps a window's position, size and state in a section of an INI file, so
// that the window reopens where and as it was left.
//
// With AutoLoad on (the default) the placement is loaded when the window is
// first shown (later shows do not load again) and saved when this object is
// destroyed. The owner keeps it as a member, so that it goes while the window
// is still whole. A window that was never shown saves nothing: its design
// placement would otherwise replace the stored one, e.g. when the program is
// started in the tray and ended from there.
//
// Each operation opens the file named by Key, does its work and closes it;
// or, after SetFile, works on a file the program holds open anyway, so that
// the file is not read once more for the placement.
class WindowPlacement : public QObject {
    Q_OBJECT

public:
    // Key "pelmora.ini", Section the owner's window title (when the owner is
    // a window and has one) or "Section1", all three options, AutoLoad on.
    // Under a window system that gives programs no window positions
    // (Wayland), the position is neither loaded nor saved: the stored one
    // stays for the next start under X.
    explicit WindowPlacement(QWidget* owner);
    ~WindowPlacement() override;

    QString Key() const { return key_; }
    void SetKey(const QString& path) { key_ = path; }
    // Works on file (which must outlive this object) from now on; Key becomes
    // its path.
    void SetFile(storage::ProfileFile& file);
    QString Section() const { return section_; }
    void SetSection(const QString& section) { section_ = section; }
    PlacementParts Options() const { return options_; }
    void SetOptions(PlacementParts options) { options_ = options; }
    bool AutoLoad() const { return autoLoad_; }
    void SetAutoLoad(bool value) { autoLoad_ = value; }
    // The program is ended from outside: a failed save at the end goes to
    // standard error, not into a box nobody answers.
    void SetUnattended() { unattended_ = true; }

    // Applies the stored placement to the owner. Missing keys leave the
    // current value; a "State" other than 0, 1 or 2 leaves the state.
    // "Left" and "Top" are the corner of the window's frame, as saved. The
    // window, frame included, is kept within the available area of its
    // screen (FitOnScreens), made smaller than stored, and than its own least
    // size, where the screen has less room.
    void LoadPlacement();
    // Stores the owner's state and, only when it is in the normal state, its
    // position (the frame's corner) and size (the client area's): a minimised or maximised window
    // leaves the last normal geometry in the file. Throws "Unable to write to <path>".
    void SavePlacement();

    // Saves the placement now, while the window is still there, when it
    // would be saved at the end (AutoLoad on, loaded), and not again when
    // this object goes, also when this save fails. Throws as SavePlacement.
    void SaveNow();

    // True once the placement has been loaded at the first show.
    bool Loaded() const { return loaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Gives the owner the size and the frame corner nearest to these that
    // keep it wholly within the available area of a screen.
    void PlaceWithin(const QPoint& corner, const QSize& size);

    QPointer<QWidget> owner_;
    QString key_ = QStringLiteral("pelmora.ini");
    storage::ProfileFile* file_ = nullptr; // set by SetFile
    QString section_;
    PlacementParts options_ = PlacementPart::Size | PlacementPart::Position | PlacementPart::State;
    bool autoLoad_ = true;
    bool unattended_ = false;
    bool loaded_ = false;
    bool saved_ = false;        // by SaveNow
    bool refitPending_ = false; // until the frame is known after the first show
    QPoint placedCorner_;       // where PlaceWithin put the frame
};

} // namespace pelmora::desktop
