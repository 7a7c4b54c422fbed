#pragma once

#include <algorithm>

namespace pelmora::model {

// What the width of the month chart's plot follows from, for the window and
// for the command line, which writes the window's texts without a window.

// The main window is never narrower than this.
inline constexpr int WindowMinWidth = 640;
// One column per day of the longest month: the plot is a multiple of it wide.
inline constexpr int PlotColumns = 31;
// The chart spans the window's width; with grid lines across and down it
// keeps 4 pixels around itself and 4 more beside the plot on either side.
inline constexpr int ChartSideRoom = 8;

// The widest plot that fits in that many pixels.
constexpr int PlotWidthInRoom(int room) {
    return room - room % PlotColumns;
}

// The plot of a main window of that width.
constexpr int WindowPlotWidth(int windowWidth) {
    return PlotWidthInRoom(std::max(windowWidth, WindowMinWidth) - 2 * ChartSideRoom);
}

// The plot of a main window at its size at start when no size is stored: 640
// pixels grown with the default font (DejaVu Sans at 96 dots per inch).
inline constexpr int DefaultWindowPlotWidth = 682;

} // namespace pelmora::model
