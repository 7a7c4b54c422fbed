#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace pelmora::desktop {

enum class TWndProperties {
    wpSize = 1,
    wpPosition = 2,
    wpWndState = 4,
};
Q_DECLARE_FLAGS(TWndProperty, TWndProperties)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWndProperty)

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
// Each operation opens the file named by Key, does its work and closes it.
class TWndProp : public QObject {
    Q_OBJECT

public:
    // Key "pelmora.ini", Section the owner's window title (when the owner is
    // a window and has one) or "Section1", all three options, AutoLoad on.
    explicit TWndProp(QWidget* owner);
    ~TWndProp() override;

    QString Key() const { return FKey; }
    void SetKey(const QString& path) { FKey = path; }
    QString Section() const { return FSection; }
    void SetSection(const QString& section) { FSection = section; }
    TWndProperty Options() const { return FOptions; }
    void SetOptions(TWndProperty options) { FOptions = options; }
    bool AutoLoad() const { return FAutoLoad; }
    void SetAutoLoad(bool value) { FAutoLoad = value; }

    // Applies the stored placement to the owner. Missing keys leave the
    // current value; a "State" other than 0, 1 or 2 leaves the state. A
    // position that would leave the window out of reach of every screen is
    // moved onto the nearest screen.
    void LoadPlacement();
    // Stores the owner's state and, only when it is in the normal state, its
    // position and size: a minimised or maximised window leaves the last
    // normal geometry in the file. Throws "Unable to write to <path>".
    void SavePlacement();

    // True once the placement has been loaded at the first show.
    bool Loaded() const { return FLoaded; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> FOwner;
    QString FKey = QStringLiteral("pelmora.ini");
    QString FSection;
    TWndProperty FOptions =
        TWndProperties::wpSize | TWndProperties::wpPosition | TWndProperties::wpWndState;
    bool FAutoLoad = true;
    bool FLoaded = false;
};

} // namespace pelmora::desktop
