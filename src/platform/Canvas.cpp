#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace pelmora::platform {

namespace {

// Rows of an image masked at a time by DrawTransparent, per point of height.
constexpr int BandRows = 16;

} // namespace

QSize ScaledSize(QSize logical, qreal ratio) {
    // Rounded up, so the image covers the whole size; the small allowance
    // keeps a product such as 100 x 1.1 = 110.00000000000001 at 110.
    const auto scale = [ratio](int length) {
        return static_cast<int>(std::ceil(length * ratio - 1e-6));
    };
    return QSize(scale(logical.width()), scale(logical.height()));
}

Canvas::Canvas(QPaintDevice* device)
    : ownPainter_(std::make_unique<QPainter>(device)), painter_(ownPainter_.get()) {
    Begin();
}

Canvas::Canvas(QPainter& painter) : painter_(&painter) {
    Begin();
}

void Canvas::Begin() {
    painter_->setRenderHint(QPainter::Antialiasing, false);
    const QPaintDevice* device = painter_->device();
    if (device != nullptr && device->devicePixelRatioF() > 1) {
        pixelRatio_ = device->devicePixelRatioF();
    }
    ApplyPen();
    ApplyBrush();
}

QRectF Canvas::PixelRect(QPoint point) {
    return QRectF(point, QSizeF(1, 1));
}

Canvas::~Canvas() = default;

QPainter& Canvas::Painter() {
    return *painter_;
}

QPaintDevice* Canvas::Device() const {
    return painter_->device();
}

QPen Canvas::MakePen() const {
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    if (penWidth_ <= 1) {
        // A flat cap leaves out the end point of a one-pixel line.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

void Canvas::ApplyPen() {
    if (penStyle_ == PenStyle::Clear) {
        painter_->setPen(Qt::NoPen);
        return;
    }
    if (IsSystemColour(penColor_)) {
        // Follows the palette, which may change: made afresh every time.
        painter_->setPen(MakePen());
        return;
    }
    for (const CachedPen& cached : penCache_) {
        if (cached.color == penColor_ && cached.width == penWidth_) {
            painter_->setPen(cached.pen);
            return;
        }
    }
    CachedPen& slot = penCache_[nextCachedPen_];
    nextCachedPen_ = (nextCachedPen_ + 1) % penCache_.size();
    slot.color = penColor_;
    slot.width = penWidth_;
    slot.pen = MakePen();
    painter_->setPen(slot.pen);
}

void Canvas::ApplyBrush() {
    if (brushStyle_ == BrushStyle::Clear) {
        painter_->setBrush(Qt::NoBrush);
    } else {
        painter_->setBrush(ToQColor(brushColor_));
    }
}

void Canvas::SetBrushColor(Colour color) {
    brushColor_ = color;
    ApplyBrush();
}

Colour Canvas::BrushColor() const {
    return brushColor_;
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    ApplyBrush();
}

void Canvas::SetPenColor(Colour color) {
    if (color != penColor_) {
        penColor_ = color;
        ApplyPen();
    }
}

Colour Canvas::PenColor() const {
    return penColor_;
}

void Canvas::SetPenWidth(int width) {
    width = std::max(width, 1);
    if (width != penWidth_) {
        penWidth_ = width;
        ApplyPen();
    }
}

int Canvas::PenWidth() const {
    return penWidth_;
}

void Canvas::SetPenStyle(PenStyle style) {
    if (style != penStyle_) {
        penStyle_ = style;
        ApplyPen();
    }
}

PenStyle Canvas::GetPenStyle() const {
    return penStyle_;
}

QPoint Canvas::PenPos() const {
    return penPos_;
}

void Canvas::MoveTo(int x, int y) {
    penPos_ = QPoint(x, y);
}

void Canvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (to != penPos_) {
        if (pixelRatio_ > 1 && penWidth_ <= 1 && penStyle_ != PenStyle::Clear) {
            // The end the painter's line leaves out at scale 1: the lower
            // one, for a flat line the right one.
            const bool toIsLower =
                to.y() != penPos_.y() ? to.y() > penPos_.y() : to.x() > penPos_.x();
            ThinLine(penPos_, to, toIsLower ? to : penPos_);
        } else {
            painter_->drawLine(penPos_, to);
        }
    }
    penPos_ = to;
}

void Canvas::ThinLine(QPoint from, QPoint to, QPoint leftOut) {
    QPainterPath clip;
    clip.addRect(QRectF(QRect(from, to).normalized()));
    QPainterPath end;
    end.addRect(PixelRect(leftOut));
    painter_->save();
    painter_->setClipPath(clip.subtracted(end), Qt::IntersectClip);
    if (pixelRatio_ > 1) {
        // On a scaled screen the line is one of the program's pixels wide:
        // through the middle of its pixels, with square caps that reach
        // their outer edges, so it covers whole pixels, as at scale 1.
        QPen pen = painter_->pen();
        pen.setCapStyle(Qt::SquareCap);
        painter_->setPen(pen);
        const QPointF middle(0.5, 0.5);
        painter_->drawLine(QPointF(from) + middle, QPointF(to) + middle);
    } else {
        painter_->drawLine(from, to);
    }
    painter_->restore();
}

void Canvas::Polyline(std::span<const QPoint> points) {
    if (points.size() < 2 || penStyle_ == PenStyle::Clear) {
        return;
    }
    if (penWidth_ > 1) {
        // Wide pens have round caps and joins: the end points do not matter.
        painter_->drawPolyline(points.data(), static_cast<int>(points.size()));
        return;
    }
    // The painter's one-pixel line leaves out whichever end lies lower (or,
    // for a flat line, further right), whatever the direction. A polyline
    // leaves out only its last point: every segment is drawn without its end
    // pixel and with its start pixel, so that no vertex between two
    // segments goes missing.
    const QColor color = ToQColor(penColor_);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint from = points[i - 1];
        const QPoint to = points[i];
        if (from == to) {
            continue;
        }
        ThinLine(from, to, to);
        painter_->fillRect(PixelRect(from), color);
    }
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    if (brushStyle_ == BrushStyle::Clear || right <= left || bottom <= top) {
        return;
    }
    painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brushColor_));
}

namespace {

// The path of an outline whose stroke covers left..right-1 by top..bottom-1
// (inside frame) or is centred on the outermost pixels (solid).
QRectF OutlinePath(int left, int top, int right, int bottom, int width, bool inside) {
    if (inside || width <= 1) {
        const double half = width / 2.0;
        return QRectF(left + half, top + half, right - left - width, bottom - top - width);
    }
    return QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
}

} // namespace

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    if (penStyle_ == PenStyle::Clear) {
        FillRect(left, top, right, bottom);
        return;
    }
    FillRect(left, top, right, bottom);
    painter_->save();
    painter_->setBrush(Qt::NoBrush);
    QPen pen = painter_->pen();
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->drawRect(
        OutlinePath(left, top, right, bottom, penWidth_, penStyle_ == PenStyle::InsideFrame));
    painter_->restore();
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    painter_->drawEllipse(
        OutlinePath(left, top, right, bottom, penWidth_, penStyle_ == PenStyle::InsideFrame));
}

void Canvas::Polygon(std::span<const QPoint> points) {
    painter_->drawPolygon(points.data(), static_cast<int>(points.size()));
}

void Canvas::SetPixel(int x, int y, Colour color) {
    painter_->fillRect(PixelRect(QPoint(x, y)), ToQColor(color));
}

Colour Canvas::Pixel(int x, int y) const {
    QPaintDevice* device = painter_->device();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return clNone;
    }
    const auto* image = static_cast<const QImage*>(device);
    if (!image->valid(x, y)) {
        return clNone;
    }
    return FromQColor(QColor::fromRgb(image->pixel(x, y)));
}

void Canvas::AssignFont(const QFont& font, Colour color) {
    painter_->setFont(font);
    fontColor_ = color;
}

QFont Canvas::Font() const {
    return painter_->font();
}

void Canvas::SetFontName(const QString& family) {
    QFont font = painter_->font();
    font.setFamily(family);
    painter_->setFont(font);
}

void Canvas::SetFontSize(int points) {
    QFont font = painter_->font();
    font.setPointSize(points);
    painter_->setFont(font);
}

int Canvas::FontSize() const {
    return painter_->font().pointSize();
}

void Canvas::SetFontBold(bool bold) {
    QFont font = painter_->font();
    font.setBold(bold);
    painter_->setFont(font);
}

void Canvas::SetFontUnderline(bool underline) {
    QFont font = painter_->font();
    font.setUnderline(underline);
    painter_->setFont(font);
}

void Canvas::SetFontColor(Colour color) {
    fontColor_ = color;
}

Colour Canvas::FontColor() const {
    return fontColor_;
}

int Canvas::FontPixelHeight() const {
    const QFont font = painter_->font();
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    return static_cast<int>(std::nearbyint(points * Device()->logicalDpiY() / 72.0));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics = painter_->fontMetrics();
    painter_->save();
    painter_->setPen(ToQColor(fontColor_));
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
    painter_->restore();
    penPos_ = QPoint(x + metrics.horizontalAdvance(text), y);
}

int Canvas::TextWidth(const QString& text) const {
    return painter_->fontMetrics().horizontalAdvance(text);
}

int Canvas::TextHeight(const QString& text) const {
    (void)text; // every text of one font has the font's line height
    return painter_->fontMetrics().height();
}

void Canvas::Draw(int x, int y, const QImage& image) {
    painter_->drawImage(QPoint(x, y), image);
}

void Canvas::DrawTransparent(int x, int y, const QImage& image, Colour transparentColor,
                             qreal imageRatio) {
    const bool direct =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    const QImage source = direct ? image : image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = ToQColor(transparentColor).rgb() & 0x00FFFFFF;
    // The rows are masked and drawn a band at a time, so that drawing a plot
    // never holds a second copy of the whole bitmap. A band starts at an
    // exact point only when the ratio is a whole number; otherwise the image
    // is one band.
    const bool wholeRatio = imageRatio == std::floor(imageRatio) && imageRatio >= 1;
    const int bandRows =
        wholeRatio ? BandRows * static_cast<int>(imageRatio) : std::max(1, source.height());
    QImage band(source.width(), std::min(bandRows, source.height()), QImage::Format_ARGB32);
    band.setDevicePixelRatio(imageRatio);
    for (int top = 0; top < source.height(); top += bandRows) {
        const int rows = std::min(bandRows, source.height() - top);
        for (int row = 0; row < rows; ++row) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(top + row));
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(row));
            for (int col = 0; col < source.width(); ++col) {
                to[col] = (from[col] & 0x00FFFFFF) == key ? 0 : from[col];
            }
        }
        painter_->drawImage(QPointF(x, y + top / imageRatio), band,
                            QRectF(0, 0, source.width(), rows));
    }
}

void Canvas::SetClipRect(int left, int top, int right, int bottom) {
    painter_->setClipRect(QRect(left, top, right - left, bottom - top));
}

void Canvas::ClearClip() {
    painter_->setClipping(false);
}

} // namespace pelmora::platform
