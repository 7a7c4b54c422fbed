/*
 * Converts between stored colour numbers and QColor, and measures contrast. A system colour number
 * indexes a constant table of palette groups and roles; the colour itself is fetched from the
 * application's palette at each call, so a changed palette shows at the next conversion.
 * ColorToRGB chains both converters to turn such a number into its present plain value.
 */
#include "platform/Colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <array>
#include <cmath>

namespace pelmora::platform {

namespace {

struct PaletteEntry {
    Colour colour;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette colour each system colour stands for, by system colour number.
constexpr std::array<PaletteEntry, SystemColourCount> SystemPalette = {{
    {clScrollBar, QPalette::Active, QPalette::Button},
    {clBackground, QPalette::Active, QPalette::Dark},
    {clActiveCaption, QPalette::Active, QPalette::Highlight},
    {clInactiveCaption, QPalette::Active, QPalette::Dark},
    {clMenu, QPalette::Active, QPalette::Window},
    {clWindow, QPalette::Active, QPalette::Base},
    {clWindowFrame, QPalette::Active, QPalette::Shadow},
    {clMenuText, QPalette::Active, QPalette::WindowText},
    {clWindowText, QPalette::Active, QPalette::Text},
    {clCaptionText, QPalette::Active, QPalette::HighlightedText},
    {clActiveBorder, QPalette::Active, QPalette::Window},
    {clInactiveBorder, QPalette::Inactive, QPalette::Window},
    {clAppWorkSpace, QPalette::Active, QPalette::Dark},
    {clHighlight, QPalette::Active, QPalette::Highlight},
    {clHighlightText, QPalette::Active, QPalette::HighlightedText},
    {clBtnFace, QPalette::Active, QPalette::Button},
    {clBtnShadow, QPalette::Active, QPalette::Dark},
    {clGrayText, QPalette::Disabled, QPalette::Text},
    {clBtnText, QPalette::Active, QPalette::ButtonText},
    {clInactiveCaptionText, QPalette::Active, QPalette::WindowText},
    {clBtnHighlight, QPalette::Active, QPalette::Light},
    {cl3DDkShadow, QPalette::Active, QPalette::Shadow},
    {cl3DLight, QPalette::Active, QPalette::Midlight},
    {clInfoText, QPalette::Active, QPalette::ToolTipText},
    {clInfoBk, QPalette::Active, QPalette::ToolTipBase},
}};

// The table is indexed by system colour number.
constexpr bool InNumberOrder() {
    for (std::size_t i = 0; i < SystemPalette.size(); ++i) {
        if (SystemPalette[i].colour != SystemColourBase + i) {
            return false;
        }
    }
    return true;
}
// ToQColor indexes the table without comparing the colour field, so a row out of turn would give a
// wrong colour; here it stops the build instead.
static_assert(InNumberOrder());

// Relative luminance of an sRGB colour (0 for black, 1 for white).
double Luminance(const QColor& color) {
    // Undoes the sRGB curve, which is a straight line for channels up to 10 and a power curve
    // above: 10 gives 0.039 / 12.92, about 0.003, and 255 gives 1.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

} // namespace

QColor ToQColor(Colour color) {
    // Has to come before the plain case, whose masks would turn 0x1FFFFFFF into opaque white.
    if (color == clNone) {
        return QColor(0, 0, 0, 0);
    }
    if (IsSystemColour(color)) {
        const PaletteEntry& entry = SystemPalette[color - SystemColourBase];
        QColor result = QGuiApplication::palette().color(entry.group, entry.role);
        // A palette colour may be translucent; a system colour is made opaque, like the plain
        // ones.
        result.setAlpha(255);
        return result;
    }
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

Colour FromQColor(const QColor& color) {
    const QRgb rgb = color.rgb();
    return static_cast<Colour>(qRed(rgb)) | (static_cast<Colour>(qGreen(rgb)) << 8) |
           (static_cast<Colour>(qBlue(rgb)) << 16);
}

Colour ColorToRGB(Colour color) {
    if (IsSystemColour(color)) {
        return FromQColor(ToQColor(color));
    }
    // clNone leaves here unchanged too; a trip through QColor would make it black.
    return color;
}

double ContrastRatio(const QColor& a, const QColor& b) {
    // The 0.05 keeps the divisor above zero for black: white against black is 1.05 / 0.05 = 21.
    const double la = Luminance(a) + 0.05;
    const double lb = Luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

} // namespace pelmora::platform
