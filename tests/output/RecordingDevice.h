#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <vector>

namespace pelmora::testing {

// A paint device that records what a Canvas draws on it instead of making
// pixels: texts with their top-left corner and font, lines, rectangles,
// ellipses and polygons with the pen and brush in force. Its resolution is
// that of a printer, so page formulas give the same numbers as on paper.
class RecordingDevice : public QPaintDevice {
public:
    struct Text {
        int x = 0;
        int y = 0; // top of the text line
        QString text;
        QFont font;
    };
    struct Shape {
        enum Kind { Line, Rect, Ellipse, Polygon } kind = Line;
        QLineF line;
        QRectF rect;
        QPolygonF polygon;
        int penWidth = 0;
        QColor penColour;
        bool penNone = false;
        QColor brushColour; // invalid when not filled
    };

    RecordingDevice(int width, int height, int dpi);
    ~RecordingDevice() override;

    QPaintEngine* paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

    std::vector<Text> texts;
    std::vector<Shape> shapes;

    // The recorded texts equal to text.
    std::vector<Text> TextsOf(const QString& text) const;
    // The first text equal to text; a failing test when there is none.
    Text Find(const QString& text) const;
    bool Has(const QString& text) const { return !TextsOf(text).empty(); }

private:
    class Engine;
    std::unique_ptr<Engine> engine_;
    int width_;
    int height_;
    int dpi_;
};

} // namespace pelmora::testing
