#pragma once

#include "chart/MonthChart.h"

#include <memory>

namespace pelmora::chart {

// The main window's chart on a silver background: world 0..31 by -1..1, a
// grid line per day and the zero line, framed, width x height pixels.
inline std::unique_ptr<MonthChart> MakeMonthGrid(int width, int height) {
    auto grid = std::make_unique<MonthChart>();
    grid->SetColor(platform::clSilver);
    grid->SetDecimals(0);
    grid->SetMinY(-1);
    grid->SetSizeY(2);
    grid->SetSizeX(31);
    grid->SetPartsX(31);
    grid->SetPartsY(2);
    grid->SetOptions(ChartOption::Border | ChartOption::Grid);
    grid->SetBounds(0, 0, width, height);
    return grid;
}

} // namespace pelmora::chart
