#pragma once

#include "controls/OwnerDrawCombo.h"
#include "platform/Colors.h"

#include <array>

namespace pelmora::controls {

using platform::TColor;

// The colours a curve can take, in the order the pickers offer them.
inline constexpr std::array<TColor, 14> ColorPalette = {
    platform::clBlack, platform::clMaroon, platform::clGreen, platform::clOlive,
    platform::clNavy,  platform::clTeal,   platform::clGray,  platform::clRed,
    platform::clLime,  platform::clYellow, platform::clBlue,  platform::clFuchsia,
    platform::clAqua,  platform::clWhite};

// A drop-down list of colours, each entry a swatch without text (its
// accessible text is the colour's name). It raises colorChanged when the
// user picks an entry.
class TVeskColorComboBox : public TOwnerDrawComboBox {
    Q_OBJECT

public:
    explicit TVeskColorComboBox(QWidget* parent = nullptr);

    // Appends an entry; the dropped-down list then shows every entry.
    void AddColor(TColor color);
    // The colour of the selected entry; clNone when none is selected.
    TColor SelectedColor() const;
    // Selects the first entry of that colour, or none when there is none.
    void SelectColor(TColor color);
    TColor ColorAt(int index) const;

signals:
    // The user picked an entry (also the one already selected).
    void colorChanged();

protected:
    void DrawItem(QPainter& painter, int index, const QRect& rect,
                  const TOwnerDrawState& state) const override;
};

} // namespace pelmora::controls
