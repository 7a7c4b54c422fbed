/*
 * Restores a window's geometry and state from an INI section when it is first shown, and writes
 * them back when this object is destroyed. The event filter starts the load and sets FLoaded, and
 * the destructor saves only if that flag is set. Loading applies size, then position, then state,
 * each only when its option is on. Both directions open the file named by FKey anew, so a changed
 * key or section counts from the next load or save.
 */
#include "desktop/WndProp.h"

#include "desktop/ScreenFit.h"
#include "platform/ErrorGuard.h"
#include "storage/IniDocument.h"
#include "storage/ProfileFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pelmora::desktop {

namespace {

// These numbers are what the file holds under "State"; renumbering them would change the meaning
// of files already written.
enum class StoredState { Normal = 0, Minimised = 1, Maximised = 2 };

// Minimised is tested first: a window that is both minimised and maximised is stored as 1, not 2.
StoredState StateOf(const QWidget& window) {
    if (window.isMinimized()) {
        return StoredState::Minimised;
    }
    if (window.isMaximized()) {
        return StoredState::Maximised;
    }
    return StoredState::Normal;
}

// The available geometry leaves out what the desktop reserves, such as a taskbar.
QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(screen->availableGeometry());
    }
    return areas;
}

} // namespace

TWndProp::TWndProp(QWidget* owner) : QObject(nullptr), FOwner(owner) {
    // The title is read once, here. A title set or changed later does not alter the section;
    // SetSection does.
    FSection = owner != nullptr && owner->isWindow() && !owner->windowTitle().isEmpty()
                   ? owner->windowTitle()
                   : QStringLiteral("Section1");
    if (owner != nullptr) {
        owner->installEventFilter(this);
    }
}

TWndProp::~TWndProp() {
    // FOwner turns null by itself when the window is destroyed first; there is then nothing left
    // to measure, and nothing is saved.
    if (FOwner == nullptr) {
        return;
    }
    FOwner->removeEventFilter(this);
    if (FAutoLoad && FLoaded) {
        // The window is going away: a failed write can only be reported.
        platform::Guarded(nullptr, [this] { SavePlacement(); });
    }
}

bool TWndProp::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, so the stored
    // placement is in force when it first appears on the screen.
    if (watched == FOwner && event->type() == QEvent::Show && FAutoLoad && !FLoaded) {
        // Set before the load, so that a show event raised while the placement is applied cannot
        // start a second one.
        FLoaded = true;
        LoadPlacement();
    }
    return false;
}

void TWndProp::LoadPlacement() {
    if (FOwner == nullptr || !FOwner->isWindow()) {
        return;
    }
    const storage::ProfileFile file(FKey);
    QWidget& window = *FOwner;
    // Placing a maximised window may drop its state on some platforms; an
    // unknown stored state puts it back as it was.
    const Qt::WindowStates before = window.windowState();
    if (FOptions.testFlag(TWndProperties::wpPosition) ||
        FOptions.testFlag(TWndProperties::wpSize)) {
        // The current geometry is the starting point and serves as the default for each key read
        // below. The corner is that of the frame, the size that of the client area.
        QRect placed(window.pos(), window.size());
        if (FOptions.testFlag(TWndProperties::wpSize)) {
            placed.setWidth(file.ReadInt(FSection, PlacementWidthKey, placed.width()));
            placed.setHeight(file.ReadInt(FSection, PlacementHeightKey, placed.height()));
            // The resize comes before the position is fitted, so the fit works with the size the
            // window really took. With a stored width of 100 and a minimum width of 300, placed is
            // 300 wide when it reaches FitOnScreens.
            window.resize(placed.size());
            // The window keeps its own limits (minimum size).
            placed.setSize(window.size());
        }
        if (FOptions.testFlag(TWndProperties::wpPosition)) {
            placed.moveLeft(file.ReadInt(FSection, PlacementLeftKey, placed.left()));
            placed.moveTop(file.ReadInt(FSection, PlacementTopKey, placed.top()));
            window.move(FitOnScreens(placed, AvailableScreenAreas()));
        }
    }
    if (FOptions.testFlag(TWndProperties::wpWndState)) {
        // Only the minimised and maximised bits are replaced; others, such as full screen, stay as
        // they are.
        const Qt::WindowStates keep =
            window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        switch (file.ReadInt(FSection, PlacementStateKey, 0)) {
        case static_cast<int>(StoredState::Normal):
            window.setWindowState(keep);
            break;
        case static_cast<int>(StoredState::Minimised):
            window.setWindowState(keep | Qt::WindowMinimized);
            break;
        case static_cast<int>(StoredState::Maximised):
            window.setWindowState(keep | Qt::WindowMaximized);
            break;
        default:
            if (window.windowState() != before) {
                window.setWindowState(before);
            }
            break;
        }
    }
}

void TWndProp::SavePlacement() {
    if (FOwner == nullptr || !FOwner->isWindow()) {
        return;
    }
    const QWidget& window = *FOwner;
    const StoredState state = StateOf(window);
    // A full-screen window counts as Normal in StateOf, but its geometry is that of the screen. It
    // writes State 0 and leaves the four geometry keys alone.
    const bool normal = state == StoredState::Normal && !window.isFullScreen();
    const QString section = FSection;
    const TWndProperty options = FOptions;
    storage::ProfileFile file(FKey);
    // All keys in one rewrite of the file.
    file.Apply([&](storage::IniDocument& ini) {
        const auto write = [&](const char* key, int value) {
            ini.SetText(section, key, QString::number(value));
        };
        if (options.testFlag(TWndProperties::wpWndState)) {
            write(PlacementStateKey, static_cast<int>(state));
        }
        if (normal && options.testFlag(TWndProperties::wpPosition)) {
            // x() and y() give the frame's corner while width() and height() give the client area,
            // which matches the move() and resize() used when loading.
            write(PlacementLeftKey, window.x());
            write(PlacementTopKey, window.y());
        }
        if (normal && options.testFlag(TWndProperties::wpSize)) {
            write(PlacementWidthKey, window.width());
            write(PlacementHeightKey, window.height());
        }
    });
}

} // namespace pelmora::desktop
