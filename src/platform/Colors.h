#pragma once

#include "storage/ColourText.h"

#include <QColor>

namespace pelmora::platform {

// A colour as Pelmora stores it (the storage layer's colour value):
// 0x00BBGGRR for a plain colour, 0x800000nn for the system colour number nn,
// clNone (0x1FFFFFFF) for "no colour". Everything that keeps a colour
// (settings, curves, labels, the chart) keeps this number; ToQColor is the
// one place that turns it into a QColor.
using TColor = storage::Colour;

// The named plain colours and clNone, as the storage layer names them.
using storage::clAqua;
using storage::clBlack;
using storage::clBlue;
using storage::clFuchsia;
using storage::clGray;
using storage::clGreen;
using storage::clLime;
using storage::clMaroon;
using storage::clNavy;
using storage::clNone;
using storage::clOlive;
using storage::clPurple;
using storage::clRed;
using storage::clSilver;
using storage::clTeal;
using storage::clWhite;
using storage::clYellow;

// The system colours, in their fixed numbering.
inline constexpr TColor SystemColorBase = storage::SystemColourBase;
inline constexpr TColor clScrollBar = SystemColorBase + 0;
inline constexpr TColor clBackground = SystemColorBase + 1;
inline constexpr TColor clActiveCaption = SystemColorBase + 2;
inline constexpr TColor clInactiveCaption = SystemColorBase + 3;
inline constexpr TColor clMenu = SystemColorBase + 4;
inline constexpr TColor clWindow = SystemColorBase + 5;
inline constexpr TColor clWindowFrame = SystemColorBase + 6;
inline constexpr TColor clMenuText = SystemColorBase + 7;
inline constexpr TColor clWindowText = SystemColorBase + 8;
inline constexpr TColor clCaptionText = SystemColorBase + 9;
inline constexpr TColor clActiveBorder = SystemColorBase + 10;
inline constexpr TColor clInactiveBorder = SystemColorBase + 11;
inline constexpr TColor clAppWorkSpace = SystemColorBase + 12;
inline constexpr TColor clHighlight = SystemColorBase + 13;
inline constexpr TColor clHighlightText = SystemColorBase + 14;
inline constexpr TColor clBtnFace = SystemColorBase + 15;
inline constexpr TColor clBtnShadow = SystemColorBase + 16;
inline constexpr TColor clGrayText = SystemColorBase + 17;
inline constexpr TColor clBtnText = SystemColorBase + 18;
inline constexpr TColor clInactiveCaptionText = SystemColorBase + 19;
inline constexpr TColor clBtnHighlight = SystemColorBase + 20;
inline constexpr TColor cl3DDkShadow = SystemColorBase + 21;
inline constexpr TColor cl3DLight = SystemColorBase + 22;
inline constexpr TColor clInfoText = SystemColorBase + 23;
inline constexpr TColor clInfoBk = SystemColorBase + 24;
inline constexpr int SystemColorCount = storage::SystemColourCount;

// True for 0x80000000 .. 0x80000018.
constexpr bool IsSystemColor(TColor color) {
    return color >= SystemColorBase && color < SystemColorBase + SystemColorCount;
}

// The QColor of a colour value. System colours are taken from the
// application's palette (the Fusion light palette the program runs with);
// clNone is transparent; any other value uses its low 24 bits as BGR.
QColor ToQColor(TColor color);

// The plain 0x00BBGGRR value of an opaque QColor (alpha is ignored).
TColor FromQColor(const QColor& color);

// A colour value with system colours resolved to their current plain value;
// plain values are returned unchanged.
TColor ColorToRGB(TColor color);

} // namespace pelmora::platform
