/*
 * Keeps each colour as item data and paints it as a swatch, since the entries have no text.
 * ColorAt is the one way from an index back to its colour; selecting, searching and drawing all go
 * through it.
 */
#include "controls/ColourPicker.h"

#include "platform/Canvas.h"
#include "storage/ColourText.h"

#include <QPainter>

namespace pelmora::controls {

namespace {
constexpr int ColorRole = Qt::UserRole + 1;
constexpr int VisibleEntries = 16;
} // namespace

ColourPicker::ColourPicker(QWidget* parent) : OwnerDrawComboBox(parent) {
    setMaxVisibleItems(VisibleEntries);
    // activated comes only from the user's choice, so SelectColor does not raise colorChanged.
    connect(this, &QComboBox::activated, this, &ColourPicker::colorChanged);
}

void ColourPicker::AddColor(Colour color) {
    addItem(QString());
    const int index = count() - 1;
    setItemData(index, static_cast<qulonglong>(color), ColorRole);
    setItemData(index, storage::ColourDisplayName(color), Qt::AccessibleTextRole);
    setItemData(index, storage::ColourDisplayName(color), Qt::ToolTipRole);
    setMaxVisibleItems(count());
}

Colour ColourPicker::ColorAt(int index) const {
    // Also catches the -1 that currentIndex() gives when nothing is selected.
    if (index < 0 || index >= count()) {
        return platform::clNone;
    }
    return static_cast<Colour>(itemData(index, ColorRole).toULongLong());
}

Colour ColourPicker::SelectedColor() const {
    return ColorAt(currentIndex());
}

void ColourPicker::SelectColor(Colour color) {
    for (int i = 0; i < count(); ++i) {
        if (ColorAt(i) == color) {
            setCurrentIndex(i);
            return;
        }
    }
    setCurrentIndex(-1);
}

void ColourPicker::DrawItem(QPainter& painter, int index, const QRect& rect,
                            const OwnerDrawState& state) const {
    FillBackground(painter, rect, state);
    Colour outline = platform::clBtnText;
    // The disabled state goes before focus and selection.
    if (!state.enabled) {
        outline = platform::clGrayText;
    } else if (state.focused && state.selected) {
        outline = platform::clHighlightText;
    }
    platform::Canvas canvas(painter);
    canvas.SetPenColor(outline);
    canvas.SetBrushColor(ColorAt(index));
    // QRect::right() would be one less than this. With left 0 and width 20 the swatch is drawn
    // from 2 to 18.
    const int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    canvas.Rectangle(rect.left() + 2, rect.top() + 2, right - 2, bottom - 2);
}

} // namespace pelmora::controls
