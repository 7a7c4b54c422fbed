/*
 * Gives the list and the closed box one drawing path: the delegate and paintEvent each fill an
 * OwnerDrawState and call PaintItem, which passes valid indexes to the subclass's DrawItem. A
 * subclass therefore draws an entry once for both and can tell them apart by inList. The row
 * height comes from itemHeight_ through the delegate's sizeHint.
 */
#include "controls/OwnerDrawComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace pelmora::controls {

namespace {

// Hands the drawing of the dropped-down entries to the combo box.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    // Passing the owner as parent ties the delegate's life to the combo box, which keeps owner_
    // valid.
    explicit OwnerDrawDelegate(OwnerDrawComboBox* owner)
        : QStyledItemDelegate(owner), owner_(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        OwnerDrawState state;
        state.selected = option.state.testFlag(QStyle::State_Selected);
        state.focused = option.state.testFlag(QStyle::State_HasFocus) || state.selected;
        state.enabled = option.state.testFlag(QStyle::State_Enabled);
        state.inList = true;
        // Whatever DrawItem changes in the painter is undone before the view paints its next row.
        painter->save();
        owner_->PaintItem(*painter, index.row(), option.rect, state);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), owner_->ItemHeight()};
    }

private:
    OwnerDrawComboBox* owner_;
};

} // namespace

OwnerDrawComboBox::OwnerDrawComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new OwnerDrawDelegate(this));
}

void OwnerDrawComboBox::SetItemHeight(int height) {
    // A height of 0 or less becomes 1, so that a row always has some area.
    itemHeight_ = std::max(1, height);
    view()->doItemsLayout();
    updateGeometry();
    update();
}

void OwnerDrawComboBox::PaintItem(QPainter& painter, int index, const QRect& rect,
                                  const OwnerDrawState& state) const {
    // With no entry selected the index is -1, and DrawItem can rely on never seeing it from here.
    if (index < 0 || index >= count()) {
        return;
    }
    DrawItem(painter, index, rect, state);
}

void OwnerDrawComboBox::FillBackground(QPainter& painter, const QRect& rect,
                                       const OwnerDrawState& state) const {
    // The colours follow the passed state and not the widget, so an enabled box can also paint a
    // disabled entry.
    const QPalette::ColorGroup group = state.enabled ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect,
                     palette().brush(group, state.selected ? QPalette::Highlight : QPalette::Base));
}

void OwnerDrawComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws frame and arrow only; the entry is drawn below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect edit =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    OwnerDrawState state;
    state.selected = hasFocus();
    state.focused = hasFocus();
    state.enabled = isEnabled();
    state.inList = false;
    painter.save();
    // The field may be lower than ItemHeight(), so the clip holds the entry inside the frame.
    painter.setClipRect(edit);
    PaintItem(painter, currentIndex(), edit, state);
    painter.restore();
}

} // namespace pelmora::controls
