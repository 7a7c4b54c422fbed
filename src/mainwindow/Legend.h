#pragma once

#include "platform/Colors.h"

#include <QFrame>
#include <QString>
#include <array>
#include <vector>

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// One entry of the legend: a line sample and a caption in the curve's colour.
struct LegendEntry {
    platform::Colour colour = platform::clBlack;
    QString caption;
};

// The legend at the bottom of the window: up to five entries, left to right.
// Each caption takes the width of its own text, so the entries follow each
// other without gaps or overlaps whatever the captions are.
class Legend : public QFrame {
    Q_OBJECT

public:
    explicit Legend(QWidget* parent);

    // Shows these entries; the others are hidden in the bar's colour.
    void ShowEntries(const std::vector<LegendEntry>& entries);

private:
    static constexpr std::size_t Slots = 5;
    std::array<controls::LabelButton*, Slots> legendSamples_{}; // c1 .. c5
    std::array<controls::LabelButton*, Slots> legendNames_{};   // lc1 .. lc5
};

} // namespace pelmora::mainwindow
