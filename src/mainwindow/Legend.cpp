#include "mainwindow/Legend.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>

namespace pelmora::mainwindow {

using controls::LabelButton;

Legend::Legend(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "BottomPanel");
    QHBoxLayout* row = RowLayout(this);
    row->addSpacing(4);
    for (std::size_t i = 0; i < Slots; ++i) {
        LabelButton* sample = MakeBarLabel(QString("c%1").arg(i + 1), " _____", this);
        // The line sample sits 4 pixels above the names' text line.
        sample->SetOffsetY(-4);
        sample->SetDecoration(true);
        LabelButton* name = MakeBarLabel(QString("lc%1").arg(i + 1), QString(), this);
        name->SetAutoSize(false);
        legendSamples_[i] = sample;
        legendNames_[i] = name;
        row->addWidget(sample);
        row->addWidget(name);
    }
    row->addStretch(1);
}

void Legend::ShowEntries(const std::vector<LegendEntry>& entries) {
    for (std::size_t i = 0; i < Slots; ++i) {
        const bool shown = i < entries.size();
        const platform::Colour colour = shown ? entries[i].colour : platform::clBtnFace;
        legendSamples_[i]->SetFontColor(colour);
        legendNames_[i]->SetFontColor(colour);
        if (shown) {
            legendNames_[i]->SetCaption(entries[i].caption);
        }
        LabelButton* name = legendNames_[i];
        name->setFixedWidth(QFontMetrics(name->font()).horizontalAdvance(name->Caption()) + 10);
    }
    // The entries take their places from the new widths at once, not when
    // the layout's turn comes in the event loop: the legend never paints a
    // line sample where the previous, shorter caption ended.
    layout()->activate();
}

} // namespace pelmora::mainwindow
