#pragma once

#include "storage/ColourText.h"

#include <QColor>

namespace pelmora::platform {

// A colour as Pelmora stores it (the storage layer's colour value):
// 0x00BBGGRR for a plain colour, 0x800000nn for the system colour number nn,
// clNone (0x1FFFFFFF) for "no colour". Everything that keeps a colour
// (settings, curves, labels, the chart) keeps this number; ToQColor is the
// one place that turns it into a QColor.
using Colour = storage::Colour;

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

// The system colours (numbered from storage::SystemColourBase).
using storage::cl3DDkShadow;
using storage::cl3DLight;
using storage::clActiveBorder;
using storage::clActiveCaption;
using storage::clAppWorkSpace;
using storage::clBackground;
using storage::clBtnFace;
using storage::clBtnHighlight;
using storage::clBtnShadow;
using storage::clBtnText;
using storage::clCaptionText;
using storage::clGrayText;
using storage::clHighlight;
using storage::clHighlightText;
using storage::clInactiveBorder;
using storage::clInactiveCaption;
using storage::clInactiveCaptionText;
using storage::clInfoBk;
using storage::clInfoText;
using storage::clMenu;
using storage::clMenuText;
using storage::clScrollBar;
using storage::clWindow;
using storage::clWindowFrame;
using storage::clWindowText;
using storage::IsSystemColour;
using storage::SystemColourBase;
using storage::SystemColourCount;

// The QColor of a colour value. System colours are taken from the
// application's palette (the Fusion light palette the program runs with);
// clNone is transparent; any other value uses its low 24 bits as BGR.
QColor ToQColor(Colour color);

// The plain 0x00BBGGRR value of an opaque QColor (alpha is ignored).
Colour FromQColor(const QColor& color);

// A colour value with system colours resolved to their current plain value;
// plain values are returned unchanged.
Colour ColorToRGB(Colour color);

// How far two colours stand apart to the eye: the ratio of their relative
// luminances (each plus 0.05), the lighter one over the darker one. 1 for
// equal colours, 21 for black against white.
double ContrastRatio(const QColor& a, const QColor& b);

} // namespace pelmora::platform
