/*
 * Lays out one clickable item per component and a right-aligned caption for today. A click only
 * leaves as itemClicked; the receiver decides and calls SetOn or SetAllOff, which recolour the
 * items. No separate on/off flag is kept: the colour is the state.
 */
#include "mainwindow/ComponentBar.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"
#include "texts/PeriodText.h"
#include "texts/ShownWords.h"

#include <QHBoxLayout>

namespace pelmora::mainwindow {

using controls::LabelButton;
using model::ComponentKind;

ComponentBar::ComponentBar(QWidget* parent) : QFrame(parent) {
    StyleAsBand(this, "ComponentBar");
    QHBoxLayout* row = RowLayout(this);
    static const char* const Names[] = {"EmItem", "PhItem", "InteItem", "IntuItem", "AveItem"};
    row->addSpacing(4);
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        // Kinds count from 1 and slots from 0, so kind 1 sits in slot 0; the names follow the same
        // order.
        const auto kind = static_cast<ComponentKind>(ordinal);
        LabelButton* item = MakeBarLabel(Names[ordinal - 1], texts::ComponentCaption(kind), this);
        item->SetTag(ordinal);
        item->SetHoverLook(controls::HoverLook::Selector);
        connect(item, &LabelButton::clicked, this, [this, kind] { emit itemClicked(kind); });
        componentItems_[static_cast<std::size_t>(ordinal - 1)] = item;
        row->addWidget(item);
        row->addSpacing(10);
    }
    today_ = MakeBarLabel("Today", QString(), this);
    today_->SetAlignment(Qt::AlignRight);
    today_->SetAutoSize(false);
    // The stretch gives this label all the width the items leave.
    row->addWidget(today_, 1);
    row->addSpacing(4);
}

LabelButton* ComponentBar::Item(ComponentKind kind) const {
    return componentItems_[model::ComponentIndex(kind)];
}

// Reads the state back from the font colour, so painting an item black by any other route also
// turns it on here.
bool ComponentBar::IsOn(ComponentKind kind) const {
    return Item(kind)->FontColor() == platform::clBlack;
}

void ComponentBar::SetOn(ComponentKind kind, bool on) {
    ShowSwitchOn(*Item(kind), on);
}

void ComponentBar::SetAllOff() {
    for (LabelButton* item : componentItems_) {
        ShowSwitchOn(*item, false);
    }
}

void ComponentBar::SetItemsEnabled(bool enabled) {
    for (LabelButton* item : componentItems_) {
        item->setEnabled(enabled);
    }
}

void ComponentBar::ShowToday(std::chrono::sys_days today) {
    today_->SetCaption(texts::TodayCaption(today));
}

QList<QWidget*> ComponentBar::TabChain() const {
    return {componentItems_.begin(), componentItems_.end()};
}

} // namespace pelmora::mainwindow
