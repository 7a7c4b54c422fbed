#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace pelmora::storage {

// A colour as the files store it: 0x00BBGGRR for a plain colour; the system
// colours are 0x80000000 + their index (clScrollBar .. clInfoBk), and clNone
// is 0x1FFFFFFF. Turning it into a QColor is the platform layer's job.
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
inline constexpr Colour SystemColourBase = 0x80000000;
inline constexpr int SystemColourCount = 25; // clScrollBar .. clInfoBk

struct NamedColour {
    const char* name;
    Colour value;
};

// Every named colour: the sixteen plain colours (clBlack .. clWhite, in the
// order above), then the system colours in index order, then clNone.
std::span<const NamedColour> NamedColours();

// The text form: the colour's name when it has one, otherwise "$" and eight
// upper-case hexadecimal digits (0x123456 -> "$00123456").
QString ColourText(Colour colour);

// Reads a colour text: a name (letter case ignored), "$" + hexadecimal digits
// or a decimal integer (any form ParseIniInt accepts). Anything else gives
// std::nullopt, and the caller keeps its default.
std::optional<Colour> ColourFromText(const QString& text);

} // namespace pelmora::storage
