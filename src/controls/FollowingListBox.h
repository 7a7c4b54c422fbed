#pragma once

#include <QListView>

namespace pelmora::controls {

// A list view without a vertical scroll bar; it scrolls by TopIndex only
// (one row per step), so another list can drive it.
class FollowingListBox : public QListView {
    Q_OBJECT

public:
    explicit FollowingListBox(QWidget* parent = nullptr);

    // The row shown at the top.
    int TopIndex() const;
    void SetTopIndex(int row);
};

} // namespace pelmora::controls
