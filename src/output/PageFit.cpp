/*
 * Makes page texts fit by measuring them on the canvas and lowering its font size. ShrinkUntil and
 * ShrinkToFit leave the smaller size set, for the caller to draw with and then undo; PlaceFitting
 * draws the texts itself and restores the size.
 */
#include "output/PageFit.h"

#include <algorithm>

namespace pelmora::output {

using platform::Canvas;

namespace {

bool Fits(Canvas& canvas, const texts::PlacedTexts& placed, int right) {
    const bool bold = canvas.Font().bold();
    bool fits = true;
    for (const texts::PlacedText& text : placed) {
        canvas.SetFontBold(text.bold);
        fits = fits && text.x + canvas.TextWidth(text.text) <= right;
    }
    canvas.SetFontBold(bold);
    return fits;
}

} // namespace

int ShrinkUntil(Canvas& canvas, int room, const std::function<int()>& needed) {
    const int size = canvas.FontSize();
    // Measured again after every step; at the smallest size the loop ends even if the text is
    // still too wide.
    while (canvas.FontSize() > SmallestFontSize && needed() > room) {
        canvas.SetFontSize(canvas.FontSize() - 1);
    }
    return size;
}

int ShrinkToFit(Canvas& canvas, const QStringList& texts, int room) {
    const auto widest = [&canvas, &texts] {
        int width = 0;
        for (const QString& text : texts) {
            width = std::max(width, canvas.TextWidth(text));
        }
        return width;
    };
    return ShrinkUntil(canvas, room, widest);
}

void PlaceFitting(Canvas& canvas, int right,
                  const std::function<texts::PlacedTexts(const texts::PrintFont&)>& build) {
    const int size = canvas.FontSize();
    const int lineHeight = canvas.FontPixelHeight();
    // The height is fixed here while the width function measures in the font size current at the
    // call, so a rebuild narrows the texts but keeps the row spacing.
    const texts::PrintFont font{lineHeight,
                                [&canvas](const QString& text) { return canvas.TextWidth(text); }};
    texts::PlacedTexts placed = build(font);
    while (canvas.FontSize() > SmallestFontSize && !Fits(canvas, placed, right)) {
        canvas.SetFontSize(canvas.FontSize() - 1);
        placed = build(font);
    }
    for (const texts::PlacedText& text : placed) {
        canvas.SetFontBold(text.bold);
        canvas.TextOut(text.x, text.y, text.text);
    }
    // Leaves the font plain, even if it was bold on entry.
    canvas.SetFontBold(false);
    canvas.SetFontSize(size);
}

} // namespace pelmora::output
