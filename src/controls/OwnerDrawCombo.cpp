/*
 * Leads both places where an entry appears, the open list and the closed box, through PaintItem,
 * which checks the index and calls DrawItem. The delegate set in the constructor serves the list
 * and gives its rows their height; paintEvent serves the closed box after the style has drawn its
 * part. Both describe the entry in a TOwnerDrawState.
 */
#include "controls/OwnerDrawCombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace pelmora::controls {

namespace {

// Hands the drawing of the dropped-down entries to the combo box.
class TOwnerDrawDelegate : public QStyledItemDelegate {
public:
    // The combo box is also the delegate's parent and deletes it, so FOwner stays valid as long as
    // the delegate is used.
    explicit TOwnerDrawDelegate(TOwnerDrawComboBox* owner)
        : QStyledItemDelegate(owner), FOwner(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        TOwnerDrawState state;
        state.selected = option.state.testFlag(QStyle::State_Selected);
        state.focused = option.state.testFlag(QStyle::State_HasFocus) || state.selected;
        state.enabled = option.state.testFlag(QStyle::State_Enabled);
        state.inList = true;
        // The view goes on painting other rows with this painter, so a pen, font or clip set by
        // DrawItem must not leak out.
        painter->save();
        FOwner->PaintItem(*painter, index.row(), option.rect, state);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), FOwner->ItemHeight()};
    }

private:
    TOwnerDrawComboBox* FOwner;
};

} // namespace

TOwnerDrawComboBox::TOwnerDrawComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new TOwnerDrawDelegate(this));
}

void TOwnerDrawComboBox::SetItemHeight(int height) {
    FItemHeight = std::max(1, height);
    // The view keeps the row positions it has worked out, so a new height needs a new layout.
    view()->doItemsLayout();
    updateGeometry();
    update();
}

void TOwnerDrawComboBox::PaintItem(QPainter& painter, int index, const QRect& rect,
                                   const TOwnerDrawState& state) const {
    // currentIndex() is -1 while nothing is selected; the closed box then stays empty.
    if (index < 0 || index >= count()) {
        return;
    }
    DrawItem(painter, index, rect, state);
}

void TOwnerDrawComboBox::FillBackground(QPainter& painter, const QRect& rect,
                                        const TOwnerDrawState& state) const {
    const QPalette::ColorGroup group = state.enabled ? QPalette::Active : QPalette::Disabled;
    painter.fillRect(rect,
                     palette().brush(group, state.selected ? QPalette::Highlight : QPalette::Base));
}

void TOwnerDrawComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The style draws frame and arrow only; the entry is drawn below.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect edit =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TOwnerDrawState state;
    state.selected = hasFocus();
    state.focused = hasFocus();
    state.enabled = isEnabled();
    state.inList = false;
    painter.save();
    // An entry drawn taller or wider than the field would otherwise cover the frame and arrow.
    painter.setClipRect(edit);
    PaintItem(painter, currentIndex(), edit, state);
    painter.restore();
}

} // namespace pelmora::controls
