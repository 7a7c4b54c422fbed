#include "chart/MathCtrl.h"

namespace pelmora::chart {

void TMathCurve::SetGrid(TMathGrid* grid) {
    FGrid = grid;
    FHasLastPoint = false;
}

void TMathCurve::AddPoint(double x, double y) {
    TMathGrid* grid = FGrid.data();
    if (grid == nullptr) {
        return; // no grid, or the grid is gone
    }
    grid->SetPlotPenWidth(FPenWidth);
    if (FHasLastPoint) {
        grid->PlotLine(FColor, FLastPoint.x(), FLastPoint.y(), x, y);
    } else {
        grid->PlotPoint(FColor, x, y); // one pixel whatever the pen width
    }
    FHasLastPoint = true;
    FLastPoint = QPointF(x, y);
    grid->SetPlotPenWidth(1);
}

} // namespace pelmora::chart
