/*
 * A button that turns into a progress bar while a search runs, between StartProgress and
 * EndProgress. Reports move barRight_, and RequestPaint copies it to shownBarRight_, the position
 * paintEvent draws, when a frame's time has passed since the last request. The scale and the
 * caption's place are kept in layout_, which is remade when the total of days changes. Outside a
 * search LabelButton does the painting.
 */
#include "dialogs/SearchButton.h"

#include "platform/Colors.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace pelmora::dialogs {

namespace {
// Read when shown, so they come in the language installed by then.
QString StartCaption() {
    return QCoreApplication::translate("SearchButton", "Start search");
}
QString ProgressCaption() {
    return QCoreApplication::translate("SearchButton", "Search in progress...");
}
} // namespace

int SearchProgressLayout::BarRight(std::int64_t days) const {
    // With 100 pixels for 200 days the scale is 0.5: 5 days give 2.5 and end at 2, 7 days give 3.5
    // and end at 4.
    return static_cast<int>(std::nearbyint(pixelsPerDay * static_cast<double>(days)));
}

SearchProgressLayout MakeSearchProgressLayout(const QSize& button, const QFontMetrics& metrics,
                                              std::int64_t totalDays) {
    SearchProgressLayout layout;
    // A total of zero gives a scale of 0, which avoids the division and keeps the bar empty.
    layout.pixelsPerDay =
        totalDays > 0 ? static_cast<double>(button.width()) / static_cast<double>(totalDays) : 0.0;
    layout.textX = (button.width() - metrics.horizontalAdvance(ProgressCaption())) / 2;
    layout.textY = (button.height() - metrics.height()) / 2;
    return layout;
}

SearchButton::SearchButton(QWidget* parent) : controls::LabelButton(StartCaption(), parent) {
    SetAutoSize(false);
}

void SearchButton::StartProgress() {
    SetCaption(ProgressCaption());
    SetFontUnderline(false);
    SetFontColor(platform::clBlack);
    // The total of 0 places the caption with an empty bar for paints before the first report. The
    // -1 below matches no real total, so the first report builds the true layout.
    layout_ = MakeSearchProgressLayout(size(), fontMetrics(), 0);
    totalDays_ = -1;
    inProgress_ = true;
    barRight_ = 0;
    shownBarRight_ = 0;
    // An invalid timer lets the first advance of the bar be painted without waiting.
    sincePaintRequest_.invalidate();
    update();
}

void SearchButton::ShowProgress(std::int64_t daysSearched, std::int64_t totalDays) {
    if (!inProgress_) {
        return;
    }
    if (totalDays != totalDays_) {
        totalDays_ = totalDays;
        layout_ = MakeSearchProgressLayout(size(), fontMetrics(), totalDays);
    }
    barRight_ = layout_.BarRight(daysSearched);
    // A report that comes too soon only leaves its position in barRight_; the next one that is
    // late enough draws the newest position.
    if (barRight_ != shownBarRight_ &&
        (!sincePaintRequest_.isValid() || sincePaintRequest_.elapsed() >= FrameMilliseconds())) {
        RequestPaint();
    }
}

void SearchButton::EndProgress() {
    inProgress_ = false;
    SetCaption(StartCaption());
    controls::ApplyHoverLook(*this, controls::HoverLook::DialogButton, true);
    update();
}

void SearchButton::RequestPaint() {
    shownBarRight_ = barRight_;
    sincePaintRequest_.start();
    update();
}

int SearchButton::FrameMilliseconds() const {
    const QScreen* shownOn = screen();
    const double rate = shownOn != nullptr ? shownOn->refreshRate() : 60.0;
    // The fraction is dropped: 60 Hz gives 1000 / 60 = 16 ms. A screen that reports no rate gets
    // the same 16.
    return rate > 0 ? static_cast<int>(1000.0 / rate) : 16;
}

void SearchButton::paintEvent(QPaintEvent* event) {
    if (!inProgress_) {
        controls::LabelButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    const QColor background = palette().color(QPalette::Window);
    // Kept within the button, so the clip to the right of the bar cannot get a negative width.
    const int barRight = std::min(shownBarRight_, width());
    const QRect bar(0, 0, barRight, height());
    painter.fillRect(bar, Qt::black);
    // drawText places the baseline, so the ascent is added to the top of the text.
    const QPoint textAt(layout_.textX, layout_.textY + fontMetrics().ascent());
    // The caption is black beside the bar and the background colour on it.
    painter.save();
    // The caption is drawn twice at one place under clips that meet at barRight, so a letter
    // crossed by the edge shows both colours.
    painter.setClipRect(QRect(barRight, 0, width() - barRight, height()));
    painter.setPen(Qt::black);
    painter.drawText(textAt, ProgressCaption());
    painter.restore();
    if (barRight > 0) {
        painter.setClipRect(bar);
        painter.setPen(background);
        painter.drawText(textAt, ProgressCaption());
    }
}

} // namespace pelmora::dialogs
