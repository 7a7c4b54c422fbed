#include "desktop/WindowPlacement.h"

#include "desktop/ScreenFit.h"
#include "platform/ErrorGuard.h"
#include "storage/IniDocument.h"
#include "storage/ProfileFile.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <optional>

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

// The room the window manager's frame takes round the client area. Until the
// window is mapped the frame is not known: room for a title bar and borders
// as the style draws them is kept, so that the whole frame fits.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client || window.testAttribute(Qt::WA_Mapped)) {
        return {client.left() - frame.left(), client.top() - frame.top(),
                frame.right() - client.right(), frame.bottom() - client.bottom()};
    }
    const QStyle* style = window.style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return {border, border + title, border, border};
}

bool FrameKnown(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Puts the frame's top-left corner at point. Before the window is mapped the
// frame's size is not known yet; the window system is asked to put the frame
// (not the client area) there, so that the corner stored at the end of a run
// is where the window opens at the next.
void MoveFrameTo(QWidget& window, const QPoint& point) {
    window.move(point);
    if (QWindow* handle = window.windowHandle();
        handle != nullptr && !window.testAttribute(Qt::WA_Mapped)) {
        handle->setFramePosition(point);
    }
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
    if (!WindowSystemGivesPositions(QGuiApplication::platformName())) {
        options_.setFlag(PlacementPart::Position, false);
    }
}

bool WindowSystemGivesPositions(const QString& platformName) {
    return !platformName.startsWith(QStringLiteral("wayland"), Qt::CaseInsensitive);
}

WindowPlacement::~WindowPlacement() {
    if (owner_ == nullptr) {
        return;
    }
    owner_->removeEventFilter(this);
    if (autoLoad_ && loaded_ && !saved_) {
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
        refitPending_ = true;
    } else if (watched == owner_ && refitPending_ &&
               (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
               FrameKnown(*owner_)) {
        // The window manager's frame is known now: it may be larger than
        // the room kept for it. The corner placed at the show is taken, not
        // pos(), which may still mix the old client position with the frame.
        refitPending_ = false;
        const QRect placed(placedCorner_, owner_->size().grownBy(FrameMargins(*owner_)));
        if (owner_->windowState() == Qt::WindowNoState &&
            FitOnScreens(placed, AvailableScreenAreas()) != placed) {
            PlaceWithin(placedCorner_, owner_->size());
        }
    }
    return false;
}

void WindowPlacement::SetFile(storage::ProfileFile& file) {
    file_ = &file;
    key_ = file.Path();
}

void WindowPlacement::LoadPlacement() {
    if (owner_ == nullptr || !owner_->isWindow()) {
        return;
    }
    std::optional<storage::ProfileFile> own;
    const storage::ProfileFile& file = file_ != nullptr ? *file_ : own.emplace(key_);
    QWidget& window = *owner_;
    // Placing a maximised window may drop its state on some platforms; an
    // unknown stored state puts it back as it was.
    const Qt::WindowStates before = window.windowState();
    QPoint corner = window.pos();
    QSize size = window.size();
    if (options_.testFlag(PlacementPart::Size)) {
        size.setWidth(file.ReadInt(section_, PlacementWidthKey, size.width()));
        size.setHeight(file.ReadInt(section_, PlacementHeightKey, size.height()));
    }
    if (options_.testFlag(PlacementPart::Position)) {
        corner.setX(file.ReadInt(section_, PlacementLeftKey, corner.x()));
        corner.setY(file.ReadInt(section_, PlacementTopKey, corner.y()));
    }
    PlaceWithin(corner, size);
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

void WindowPlacement::PlaceWithin(const QPoint& corner, const QSize& size) {
    QWidget& window = *owner_;
    const QSize wanted = size.expandedTo(window.minimumSize()).boundedTo(window.maximumSize());
    const QMargins frame = FrameMargins(window);
    const QRect fitted = FitOnScreens(QRect(corner, wanted.grownBy(frame)), AvailableScreenAreas());
    const QSize room = fitted.size().shrunkBy(frame);
    // A screen smaller than the window's least size wins over that size.
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    window.resize(room);
    MoveFrameTo(window, fitted.topLeft());
    placedCorner_ = fitted.topLeft();
}

void WindowPlacement::SaveNow() {
    if (!autoLoad_ || !loaded_ || saved_) {
        return;
    }
    saved_ = true;
    SavePlacement();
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
    std::optional<storage::ProfileFile> own;
    storage::ProfileFile& file = file_ != nullptr ? *file_ : own.emplace(key_);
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
