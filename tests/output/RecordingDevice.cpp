/*
 * Turns QPainter calls into records that a test can search. A painter opened on the device gets
 * the Engine from paintEngine(); Qt reports pen and brush changes to updateState, and the draw
 * functions copy that state into a Shape or append a Text to the device's public vectors. Nothing
 * here clears those vectors, so several painters on one device add up in drawing order.
 */
#include "RecordingDevice.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace pelmora::testing {

class RecordingDevice::Engine : public QPaintEngine {
public:
    explicit Engine(RecordingDevice* device) : QPaintEngine(AllFeatures), device_(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyPen) {
            pen_ = state.pen();
        }
        if (state.state() & DirtyBrush) {
            brush_ = state.brush();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    // p lies on the baseline, so the ascent is taken off to get the top: a baseline at 100.4 with
    // an ascent of 30 is stored as 70. Measuring on device_ keeps the ascent in this device's
    // resolution.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QFontMetrics metrics(item.font(), device_);
        device_->texts.push_back(
            {qRound(p.x()), qRound(p.y()) - metrics.ascent(), item.text(), item.font()});
    }
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i) {
            Shape shape = Make(Shape::Line);
            shape.line = lines[i];
            device_->shapes.push_back(shape);
        }
    }
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i) {
            Shape shape = Make(Shape::Rect);
            shape.rect = rects[i];
            device_->shapes.push_back(shape);
        }
    }
    void drawEllipse(const QRectF& rect) override {
        Shape shape = Make(Shape::Ellipse);
        shape.rect = rect;
        device_->shapes.push_back(shape);
    }
    // A polyline is stored as a Line whose line joins its first and last points: (0,0), (5,0),
    // (5,3) gives (0,0)-(5,3), while polygon keeps the corner.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        Shape shape = Make(mode == PolylineMode ? Shape::Line : Shape::Polygon);
        shape.polygon = QPolygonF(QList<QPointF>(points, points + count));
        if (mode == PolylineMode && count >= 2) {
            shape.line = QLineF(points[0], points[count - 1]);
        }
        device_->shapes.push_back(shape);
    }
    void drawPath(const QPainterPath&) override {}

private:
    Shape Make(Shape::Kind kind) const {
        Shape shape;
        shape.kind = kind;
        shape.penNone = pen_.style() == Qt::NoPen;
        shape.penWidth = pen_.width();
        shape.penColour = pen_.color();
        if (brush_.style() != Qt::NoBrush) {
            shape.brushColour = brush_.color();
        }
        return shape;
    }

    // Not owned: the device owns this engine.
    RecordingDevice* device_;
    QPen pen_;
    QBrush brush_;
};

// The engine receives this before the sizes are set, so its constructor may store the pointer but
// not ask for metrics.
RecordingDevice::RecordingDevice(int width, int height, int dpi)
    : engine_(std::make_unique<Engine>(this)), width_(width), height_(height), dpi_(dpi) {}

// Defined here because unique_ptr needs the complete Engine to delete it.
RecordingDevice::~RecordingDevice() = default;

QPaintEngine* RecordingDevice::paintEngine() const {
    return engine_.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        // Multiplying first limits the rounding loss: 2480 pixels at 300 dpi give 629920, then
        // 2099, then 209 mm. dpi_ must not be zero.
        return width_ * 254 / dpi_ / 10;
    case PdmHeightMM:
        return height_ * 254 / dpi_ / 10;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi_;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

std::vector<RecordingDevice::Text> RecordingDevice::TextsOf(const QString& text) const {
    std::vector<Text> found;
    for (const Text& t : texts) {
        if (t.text == text) {
            found.push_back(t);
        }
    }
    return found;
}

RecordingDevice::Text RecordingDevice::Find(const QString& text) const {
    const std::vector<Text> found = TextsOf(text);
    if (found.empty()) {
        // This failure does not stop the test; the caller goes on with an empty Text at (0, 0).
        ADD_FAILURE() << "no text \"" << text.toStdString() << "\" was drawn";
        return {};
    }
    return found.front();
}

} // namespace pelmora::testing
