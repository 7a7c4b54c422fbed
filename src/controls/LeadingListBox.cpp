#include "controls/LeadingListBox.h"

#include <QScrollBar>

namespace pelmora::controls {

LeadingListBox::LeadingListBox(QWidget* parent) : QListView(parent) {
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &LeadingListBox::ScrollBarAction);
}

int LeadingListBox::TopIndex() const {
    return verticalScrollBar()->value();
}

void LeadingListBox::SetTopIndex(int row) {
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

void LeadingListBox::ScrollBarAction(int action) {
    (void)action;
    // The scroll bar reports its action before it moves; scroll first so
    // that the handler sees the new top row.
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->sliderPosition());
    scrolledTopIndex_ = TopIndex();
    if (onVScrollClick) {
        onVScrollClick(this);
    }
}

} // namespace pelmora::controls
