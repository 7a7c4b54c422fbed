#pragma once

#include <QListView>
#include <functional>

namespace pelmora::controls {

// A list view that reports scrolling by its scroll bar (buttons, page clicks,
// dragging, the wheel): it scrolls first, stores its new top row in
// ScrolledTopIndex, then raises onVScrollClick with itself as sender.
class LeadingListBox : public QListView {
    Q_OBJECT

public:
    explicit LeadingListBox(QWidget* parent = nullptr);

    // The row shown at the top.
    int TopIndex() const;
    void SetTopIndex(int row);

    // The top row after the last scrolling by the scroll bar.
    int ScrolledTopIndex() const { return scrolledTopIndex_; }

    std::function<void(LeadingListBox* sender)> onVScrollClick;

private:
    void ScrollBarAction(int action);

    int scrolledTopIndex_ = 0;
};

} // namespace pelmora::controls
