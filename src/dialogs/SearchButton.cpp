#include "dialogs/SearchButton.h"

#include "platform/Colors.h"

#include <QPainter>
#include <QScreen>
#include <cmath>

namespace pelmora::dialogs {

namespace {
const QString StartCaption = QStringLiteral("Start search");
const QString ProgressCaption = QStringLiteral("Search in progress...");
} // namespace

int SearchProgressLayout::BarRight(std::int64_t days) const {
    return static_cast<int>(std::nearbyint(pixelsPerDay * static_cast<double>(days)));
}

SearchProgressLayout MakeSearchProgressLayout(const QSize& button, const QFontMetrics& metrics,
                                              std::int64_t totalDays) {
    SearchProgressLayout layout;
    layout.pixelsPerDay =
        totalDays > 0 ? static_cast<double>(button.width()) / static_cast<double>(totalDays) : 0.0;
    layout.textX = (button.width() - metrics.horizontalAdvance(ProgressCaption)) / 2;
    layout.textY = (button.height() - metrics.height()) / 2;
    return layout;
}

TSearchButton::TSearchButton(QWidget* parent) : controls::TProLabel(StartCaption, parent) {
    SetAutoSize(false);
}

void TSearchButton::StartProgress() {
    SetCaption(ProgressCaption);
    SetFontUnderline(false);
    SetFontColor(platform::clBlack);
    FLayout = MakeSearchProgressLayout(size(), fontMetrics(), 0);
    FTotalDays = -1;
    FInProgress = true;
    FBarRight = 0;
    FShownBarRight = 0;
    FSincePaintRequest.invalidate();
    update();
}

void TSearchButton::ShowProgress(std::int64_t daysSearched, std::int64_t totalDays) {
    if (!FInProgress) {
        return;
    }
    if (totalDays != FTotalDays) {
        FTotalDays = totalDays;
        FLayout = MakeSearchProgressLayout(size(), fontMetrics(), totalDays);
    }
    FBarRight = FLayout.BarRight(daysSearched);
    if (FBarRight != FShownBarRight &&
        (!FSincePaintRequest.isValid() || FSincePaintRequest.elapsed() >= FrameMilliseconds())) {
        RequestPaint();
    }
}

void TSearchButton::EndProgress() {
    FInProgress = false;
    SetCaption(StartCaption);
    controls::ApplyHoverLook(*this, controls::HoverLook::DialogButton, true);
    update();
}

void TSearchButton::RequestPaint() {
    FShownBarRight = FBarRight;
    FSincePaintRequest.start();
    update();
}

int TSearchButton::FrameMilliseconds() const {
    const QScreen* shownOn = screen();
    const double rate = shownOn != nullptr ? shownOn->refreshRate() : 60.0;
    return rate > 0 ? static_cast<int>(1000.0 / rate) : 16;
}

void TSearchButton::paintEvent(QPaintEvent* event) {
    if (!FInProgress) {
        controls::TProLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const QColor background = palette().color(QPalette::Window);
    const int barRight = std::min(FShownBarRight, width());
    const QRect bar(0, 0, barRight, height());
    painter.fillRect(bar, Qt::black);
    const QPoint textAt(FLayout.textX, FLayout.textY + fontMetrics().ascent());
    // The caption is black beside the bar and the background colour on it.
    painter.save();
    painter.setClipRect(QRect(barRight, 0, width() - barRight, height()));
    painter.setPen(Qt::black);
    painter.drawText(textAt, ProgressCaption);
    painter.restore();
    if (barRight > 0) {
        painter.setClipRect(bar);
        painter.setPen(background);
        painter.drawText(textAt, ProgressCaption);
    }
}

} // namespace pelmora::dialogs
