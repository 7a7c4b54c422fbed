#pragma once

#include <cstdint>
#include <span>

namespace pelmora::model {

// A colour as the files store it: 0x00BBGGRR for a plain colour; the system
// colours are 0x80000000 + their index (clScrollBar .. clInfoBk), and clNone
// is 0x1FFFFFFF. Its text form is the storage layer's job, its QColor the platform layer's.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x000080;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x008080;
inline constexpr Colour clNavy = 0x800000;
inline constexpr Colour clPurple = 0x800080;
inline constexpr Colour clTeal = 0x808000;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0x0000FF;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0x00FFFF;
inline constexpr Colour clBlue = 0xFF0000;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0xFFFF00;
inline constexpr Colour clWhite = 0xFFFFFF;
inline constexpr Colour clNone = 0x1FFFFFFF;
// The system colours, in their fixed numbering.
inline constexpr Colour SystemColourBase = 0x80000000;
inline constexpr Colour clScrollBar = SystemColourBase + 0;
inline constexpr Colour clBackground = SystemColourBase + 1;
inline constexpr Colour clActiveCaption = SystemColourBase + 2;
inline constexpr Colour clInactiveCaption = SystemColourBase + 3;
inline constexpr Colour clMenu = SystemColourBase + 4;
inline constexpr Colour clWindow = SystemColourBase + 5;
inline constexpr Colour clWindowFrame = SystemColourBase + 6;
inline constexpr Colour clMenuText = SystemColourBase + 7;
inline constexpr Colour clWindowText = SystemColourBase + 8;
inline constexpr Colour clCaptionText = SystemColourBase + 9;
inline constexpr Colour clActiveBorder = SystemColourBase + 10;
inline constexpr Colour clInactiveBorder = SystemColourBase + 11;
inline constexpr Colour clAppWorkSpace = SystemColourBase + 12;
inline constexpr Colour clHighlight = SystemColourBase + 13;
inline constexpr Colour clHighlightText = SystemColourBase + 14;
inline constexpr Colour clBtnFace = SystemColourBase + 15;
inline constexpr Colour clBtnShadow = SystemColourBase + 16;
inline constexpr Colour clGrayText = SystemColourBase + 17;
inline constexpr Colour clBtnText = SystemColourBase + 18;
inline constexpr Colour clInactiveCaptionText = SystemColourBase + 19;
inline constexpr Colour clBtnHighlight = SystemColourBase + 20;
inline constexpr Colour cl3DDkShadow = SystemColourBase + 21;
inline constexpr Colour cl3DLight = SystemColourBase + 22;
inline constexpr Colour clInfoText = SystemColourBase + 23;
inline constexpr Colour clInfoBk = SystemColourBase + 24;
inline constexpr int SystemColourCount = 25; // clScrollBar .. clInfoBk

// True for 0x80000000 .. 0x80000018.
constexpr bool IsSystemColour(Colour colour) {
    return colour >= SystemColourBase && colour < SystemColourBase + SystemColourCount;
}

struct NamedColour {
    const char* name;
    Colour value;
};

// Every named colour: the sixteen plain colours (clBlack .. clWhite, in the
// order above), then the system colours in index order, then clNone.
std::span<const NamedColour> NamedColours();

} // namespace pelmora::model
