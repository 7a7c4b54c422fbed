#pragma once

#include "model/Colour.h"

#include <QColor>

namespace pelmora::platform {

// A colour as Pelmora stores it (the model's colour value):
// 0x00BBGGRR for a plain colour, 0x800000nn for the system colour number nn,
// clNone (0x1FFFFFFF) for "no colour". Everything that keeps a colour
// (settings, curves, labels, the chart) keeps this number; ToQColor is the
// one place that turns it into a QColor.
using Colour = model::Colour;

// The named plain colours and clNone, as the model names them.
using model::clAqua;
using model::clBlack;
using model::clBlue;
using model::clFuchsia;
using model::clGray;
using model::clGreen;
using model::clLime;
using model::clMaroon;
using model::clNavy;
using model::clNone;
using model::clOlive;
using model::clPurple;
using model::clRed;
using model::clSilver;
using model::clTeal;
using model::clWhite;
using model::clYellow;

// The system colours (numbered from model::SystemColourBase).
using model::cl3DDkShadow;
using model::cl3DLight;
using model::clActiveBorder;
using model::clActiveCaption;
using model::clAppWorkSpace;
using model::clBackground;
using model::clBtnFace;
using model::clBtnHighlight;
using model::clBtnShadow;
using model::clBtnText;
using model::clCaptionText;
using model::clGrayText;
using model::clHighlight;
using model::clHighlightText;
using model::clInactiveBorder;
using model::clInactiveCaption;
using model::clInactiveCaptionText;
using model::clInfoBk;
using model::clInfoText;
using model::clMenu;
using model::clMenuText;
using model::clScrollBar;
using model::clWindow;
using model::clWindowFrame;
using model::clWindowText;
using model::IsSystemColour;
using model::SystemColourBase;
using model::SystemColourCount;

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
