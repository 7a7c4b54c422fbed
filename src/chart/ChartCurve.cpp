#include "chart/MonthChart.h"

namespace pelmora::chart {

void ChartCurve::SetGrid(MonthChart* grid) {
    grid_ = grid;
    hasLastPoint_ = false;
}

void ChartCurve::AddPoint(double x, double y) {
    MonthChart* grid = grid_.data();
    if (grid == nullptr) {
        return; // no grid, or the grid is gone
    }
    grid->SetPlotPenWidth(penWidth_);
    if (hasLastPoint_) {
        grid->PlotLine(color_, lastPoint_.x(), lastPoint_.y(), x, y);
    } else {
        grid->PlotPoint(color_, x, y); // one pixel whatever the pen width
    }
    hasLastPoint_ = true;
    lastPoint_ = QPointF(x, y);
    grid->SetPlotPenWidth(1);
}

} // namespace pelmora::chart
