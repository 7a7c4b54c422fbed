#pragma once

#include "controls/LabelButton.h"

#include <QElapsedTimer>
#include <cstdint>

namespace pelmora::dialogs {

// Where the progress of a search is drawn on a button of the given size: the
// dark bar grows from the left edge to BarRight, and the caption stands at
// (textX, textY), centred with the font's metrics.
struct SearchProgressLayout {
    double pixelsPerDay = 0.0; // button width / total days
    int textX = 0;
    int textY = 0;

    // nearest(pixelsPerDay * days), halves to even.
    int BarRight(std::int64_t days) const;
};

SearchProgressLayout MakeSearchProgressLayout(const QSize& button, const QFontMetrics& metrics,
                                              std::int64_t totalDays);

// The start button of the search dialog. While a search runs it shows the
// progress instead of its caption: a black bar that grows from the left, and
// "Search in progress..." over it, each letter turning the window's
// background colour once the bar has reached it. A repaint is asked for at
// most once per screen frame however often the progress is reported.
class SearchButton : public controls::LabelButton {
    Q_OBJECT

public:
    explicit SearchButton(QWidget* parent = nullptr);

    // Starts showing the progress of a search: "Search in progress...", plain.
    void StartProgress();
    // The days searched so far of the span's total days.
    void ShowProgress(std::int64_t daysSearched, std::int64_t totalDays);
    // Back to "Start search", in the hover look (the pointer is on the button
    // that started the search).
    void EndProgress();

    // The right edge of the bar as last asked to be drawn.
    int ShownBarRight() const { return shownBarRight_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void RequestPaint();
    int FrameMilliseconds() const;

    bool inProgress_ = false;
    SearchProgressLayout layout_;
    std::int64_t totalDays_ = -1; // the span layout_ was made for
    int barRight_ = 0;            // from the latest report
    int shownBarRight_ = 0;       // what the last repaint request shows
    QElapsedTimer sincePaintRequest_;
};

} // namespace pelmora::dialogs
