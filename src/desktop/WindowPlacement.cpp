#include "desktop/WindowPlacement.h"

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

enum class StoredState { Normal = 0, Minimised = 1, Maximised = 2 };

StoredState StateOf(const QWidget& window) {
    if (window.isMinimized()) {
        return StoredState::Minimised;
    }
    if (window.isMaximized()) {
        return StoredState::Maximised;
    }
    return StoredState::Normal;
}

QList<QRect> AvailableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(screen->availableGeometry());
    }
    return areas;
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* owner) : QObject(nullptr), owner_(owner) {
    section_ = owner != nullptr && owner->isWindow() && !owner->windowTitle().isEmpty()
                   ? owner->windowTitle()
                   : QStringLiteral("Section1");
    if (owner != nullptr) {
        owner->installEventFilter(this);
    }
}

WindowPlacement::~WindowPlacement() {
    if (owner_ == nullptr) {
        return;
    }
    owner_->removeEventFilter(this);
    if (autoLoad_ && loaded_) {
        // The window is going away: a failed write can only be reported.
        if (unattended_) {
            platform::GuardedUnattended([this] { SavePlacement(); });
        } else {
            platform::Guarded(nullptr, [this] { SavePlacement(); });
        }
    }
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, so the stored
    // placement is in force when it first appears on the screen.
    if (watched == owner_ && event->type() == QEvent::Show && autoLoad_ && !loaded_) {
        loaded_ = true;
        LoadPlacement();
    }
    return false;
}

void WindowPlacement::LoadPlacement() {
    if (owner_ == nullptr || !owner_->isWindow()) {
        return;
    }
    const storage::ProfileFile file(key_);
    QWidget& window = *owner_;
    // Placing a maximised window may drop its state on some platforms; an
    // unknown stored state puts it back as it was.
    const Qt::WindowStates before = window.windowState();
    if (options_.testFlag(PlacementPart::Position) || options_.testFlag(PlacementPart::Size)) {
        QRect placed(window.pos(), window.size());
        if (options_.testFlag(PlacementPart::Size)) {
            placed.setWidth(file.ReadInt(section_, PlacementWidthKey, placed.width()));
            placed.setHeight(file.ReadInt(section_, PlacementHeightKey, placed.height()));
            window.resize(placed.size());
            // The window keeps its own limits (minimum size).
            placed.setSize(window.size());
        }
        if (options_.testFlag(PlacementPart::Position)) {
            placed.moveLeft(file.ReadInt(section_, PlacementLeftKey, placed.left()));
            placed.moveTop(file.ReadInt(section_, PlacementTopKey, placed.top()));
            window.move(FitOnScreens(placed, AvailableScreenAreas()));
        }
    }
    if (options_.testFlag(PlacementPart::State)) {
        const Qt::WindowStates keep =
            window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
        switch (file.ReadInt(section_, PlacementStateKey, 0)) {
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

void WindowPlacement::SavePlacement() {
    if (owner_ == nullptr || !owner_->isWindow()) {
        return;
    }
    const QWidget& window = *owner_;
    const StoredState state = StateOf(window);
    const bool normal = state == StoredState::Normal && !window.isFullScreen();
    const QString section = section_;
    const PlacementParts options = options_;
    storage::ProfileFile file(key_);
    // All keys in one rewrite of the file.
    file.Apply([&](storage::IniDocument& ini) {
        const auto write = [&](const char* key, int value) {
            ini.SetText(section, key, QString::number(value));
        };
        if (options.testFlag(PlacementPart::State)) {
            write(PlacementStateKey, static_cast<int>(state));
        }
        if (normal && options.testFlag(PlacementPart::Position)) {
            write(PlacementLeftKey, window.x());
            write(PlacementTopKey, window.y());
        }
        if (normal && options.testFlag(PlacementPart::Size)) {
            write(PlacementWidthKey, window.width());
            write(PlacementHeightKey, window.height());
        }
    });
}

} // namespace pelmora::desktop
