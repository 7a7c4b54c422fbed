#pragma once

#include "platform/Canvas.h"
#include "texts/PrintTexts.h"

#include <QStringList>
#include <functional>

namespace pelmora::output {

// A text of the page that would run out of its place (a longer language, a
// large font) is printed smaller rather than over its neighbour: the font
// goes down one point at a time, at most to this size. Texts that fit keep
// the size the page's formulas give them.
inline constexpr int SmallestFontSize = 4;

// Lowers the canvas's font size one point at a time, down to
// SmallestFontSize, while needed() (a width in the current font) is more than
// room; returns the size it had before.
int ShrinkUntil(platform::Canvas& canvas, int room, const std::function<int()>& needed);

// Lowers the canvas's font size until every one of texts is at most room
// wide in the font's current style; returns the size it had before.
int ShrinkToFit(platform::Canvas& canvas, const QStringList& texts, int room);

// Places the texts that build gives for a font: in the current size, or in
// the largest smaller one with which no text, bold or plain, ends past
// right. The rows keep the line height of the current size, so that the
// block keeps its layout. The font size is the current one again after.
void PlaceFitting(platform::Canvas& canvas, int right,
                  const std::function<texts::PlacedTexts(const texts::PrintFont&)>& build);

} // namespace pelmora::output
