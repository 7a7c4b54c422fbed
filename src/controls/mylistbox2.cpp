#include "controls/mylistbox2.h"

#include <QScrollBar>

namespace pelmora::controls {

TMyListBox2::TMyListBox2(QWidget* parent) : QListWidget(parent) {
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &TMyListBox2::ScrollBarAction);
}

int TMyListBox2::TopIndex() const {
    return verticalScrollBar()->value();
}

void TMyListBox2::SetTopIndex(int row) {
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

void TMyListBox2::ScrollBarAction(int action) {
    (void)action;
    // The scroll bar reports its action before it moves; scroll first so
    // that the handler sees the new top row.
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->sliderPosition());
    FScrolledTopIndex = TopIndex();
    if (OnVScrollClick) {
        OnVScrollClick(this);
    }
}

} // namespace pelmora::controls
