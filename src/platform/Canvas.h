#pragma once

#include "platform/Colors.h"

#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <span>

class QPainter;
class QPaintDevice;

namespace pelmora::platform {

enum class PenStyle {
    Solid,       // the stroke is centred on the outline
    InsideFrame, // the stroke of rectangles and ellipses stays inside their bounds
    Clear,       // draws no outline
};

enum class BrushStyle {
    Solid, // shapes are filled with the brush colour
    Clear, // shapes are not filled
};

// The pixels an image needs to cover a size of logical pixels on a screen of
// the given pixel ratio: the size itself at ratio 1.
QSize ScaledSize(QSize logical, qreal ratio);

// Drawing with a current pen, brush, font and pen position over a QPainter,
// so the chart, the printed page and the picture file share one drawing
// code on any paint device (a widget in its paint event, a QImage, a
// QPrinter, a PDF writer).
//
// Conventions, the same on every device:
// - Coordinates are the device's pixels, on a scaled screen its logical
//   pixels; rectangles are given as (left, top, right, bottom) with right and
//   bottom exclusive, as QRect(QPoint(l, t), QPoint(r - 1, b - 1)).
// - No antialiasing: pixels are exact. Pen widths and single pixels are in
//   the device's (logical) pixels: on a screen scaled to 200 % a line of
//   width 1 is two screen pixels wide and covers the screen pixels of the
//   pixels it covers at 100 %, so a drawing looks as it does unscaled.
// - LineTo draws the painter's one-pixel line, which leaves out its lower
//   end (for a flat line its right end), and leaves the pen position at the
//   end point.
// - Polyline draws every point but the last one, so no vertex between two
//   segments goes missing, whatever the segments' directions.
// - TextOut places the top-left corner of the text at the point, draws with a
//   transparent background, and leaves the pen position after the text.
// - The canvas starts with a black solid pen of width 1, a white solid
//   brush, the device's default font and black text.
class Canvas {
public:
    // Begins painting on the device; painting ends when the canvas is destroyed.
    explicit Canvas(QPaintDevice* device);
    // Draws through a painter that is already active (e.g. in a paint event);
    // the painter stays active afterwards.
    explicit Canvas(QPainter& painter);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& Painter();
    QPaintDevice* Device() const;

    // Brush.
    void SetBrushColor(Colour color);
    Colour BrushColor() const;
    void SetBrushStyle(BrushStyle style);

    // Pen (the mode is always copy).
    void SetPenColor(Colour color);
    Colour PenColor() const;
    void SetPenWidth(int width);
    int PenWidth() const;
    void SetPenStyle(PenStyle style);
    PenStyle GetPenStyle() const;
    QPoint PenPos() const;
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Segments through the points; with a one-pixel pen every pixel from the
    // first point up to, but not including, the last point. The pen
    // position stays where it was.
    void Polyline(std::span<const QPoint> points);

    // Filled with the brush colour, no outline: left..right-1 by top..bottom-1.
    void FillRect(int left, int top, int right, int bottom);
    // Outlined with the pen and filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void Polygon(std::span<const QPoint> points);

    // One pixel; the pen is not changed.
    void SetPixel(int x, int y, Colour color);
    // The colour of a pixel, for QImage devices; clNone on other devices or
    // outside the image.
    Colour Pixel(int x, int y) const;

    // Font: takes family, size and style of another font and the text colour.
    void AssignFont(const QFont& font, Colour color);
    QFont Font() const;
    void SetFontName(const QString& family);
    void SetFontSize(int points);
    int FontSize() const;
    void SetFontBold(bool bold);
    void SetFontUnderline(bool underline);
    void SetFontColor(Colour color);
    Colour FontColor() const;
    // The absolute height of the font in device pixels:
    // nearest(point size x vertical pixels per inch / 72).
    int FontPixelHeight() const;

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Draws an image with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& image);
    // The same, leaving out every pixel of the transparent colour. An image
    // made for a scaled screen gives its pixels per point as imageRatio; it
    // then covers its size divided by that ratio.
    void DrawTransparent(int x, int y, const QImage& image, Colour transparentColor,
                         qreal imageRatio = 1);

    // Restricts drawing to left..right-1 by top..bottom-1, or lifts it.
    void SetClipRect(int left, int top, int right, int bottom);
    void ClearClip();

private:
    void Begin();
    void ApplyPen();
    // The program's pixel at point: on a scaled screen, the screen pixels
    // it covers.
    static QRectF PixelRect(QPoint point);
    // A line of width 1 from `from` to `to` without the pixel leftOut (one
    // of its ends), covering whole pixels of the program at any scale.
    void ThinLine(QPoint from, QPoint to, QPoint leftOut);
    void ApplyBrush();
    QPen MakePen() const;

    // Pens of plain colours made before, so that drawing that switches
    // between a few colours (curves plotted side by side) neither builds a
    // new pen nor converts a colour at every switch.
    struct CachedPen {
        Colour color = clNone;
        int width = 0;
        QPen pen;
    };
    std::array<CachedPen, 8> penCache_;
    std::size_t nextCachedPen_ = 0;

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_;
    Colour brushColor_ = clWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Colour penColor_ = clBlack;
    int penWidth_ = 1;
    PenStyle penStyle_ = PenStyle::Solid;
    QPoint penPos_;
    Colour fontColor_ = clBlack;
    // Device pixels per coordinate unit: above 1 on a scaled screen.
    qreal pixelRatio_ = 1;
};

} // namespace pelmora::platform
