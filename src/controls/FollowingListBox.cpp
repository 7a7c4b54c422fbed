/*
 * Shows a list whose hidden scroll bar still holds the top row.
 */
#include "controls/FollowingListBox.h"

#include <QScrollBar>

namespace pelmora::controls {

FollowingListBox::FollowingListBox(QWidget* parent) : QListView(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int FollowingListBox::TopIndex() const {
    return verticalScrollBar()->value();
}

void FollowingListBox::SetTopIndex(int row) {
    // Until a pending layout is done, the scroll bar's range may be old and setValue would clamp
    // the row to it.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

} // namespace pelmora::controls
