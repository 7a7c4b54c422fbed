#pragma once

#include "controls/OwnerDrawComboBox.h"
#include "platform/Colors.h"

#include <array>

namespace pelmora::controls {

using platform::Colour;

// The colours a curve can take, in the order the pickers offer them.
inline constexpr std::array<Colour, 14> ColorPalette = {
    platform::clBlack, platform::clMaroon, platform::clGreen, platform::clOlive,
    platform::clNavy,  platform::clTeal,   platform::clGray,  platform::clRed,
    platform::clLime,  platform::clYellow, platform::clBlue,  platform::clFuchsia,
    platform::clAqua,  platform::clWhite};

// A drop-down list of colours, each entry a swatch without text (its
// accessible text is the colour's name). It raises colorChanged when the
// user picks an entry.
class ColourPicker : public OwnerDrawComboBox {
    Q_OBJECT

public:
    explicit ColourPicker(QWidget* parent = nullptr);

    // Appends an entry; the dropped-down list then shows every entry.
    void AddColor(Colour color);
    // The colour of the selected entry; clNone when none is selected.
    Colour SelectedColor() const;
    // Selects the first entry of that colour, or none when there is none.
    void SelectColor(Colour color);
    Colour ColorAt(int index) const;

signals:
    // The user picked an entry (also the one already selected).
    void colorChanged();

protected:
    void DrawItem(QPainter& painter, int index, const QRect& rect,
                  const OwnerDrawState& state) const override;
};

} // namespace pelmora::controls
