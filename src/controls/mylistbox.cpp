/*
 * Hides the vertical scroll bar of a list but still uses it to read and set the top row, counted
 * in items.
 */
#include "controls/mylistbox.h"

#include <QScrollBar>

namespace pelmora::controls {

TMyListBox::TMyListBox(QWidget* parent) : QListWidget(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

int TMyListBox::TopIndex() const {
    return verticalScrollBar()->value();
}

void TMyListBox::SetTopIndex(int row) {
    // Rows just added may not be in the bar's range until the pending layout has run, and setValue
    // would cut the row to the old range.
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(row);
}

} // namespace pelmora::controls
