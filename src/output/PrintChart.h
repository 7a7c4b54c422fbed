#pragma once

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "texts/InfoState.h"
#include "texts/PrintTexts.h"

#include <array>
#include <vector>

namespace pelmora::output {

using platform::Colour;

// What the printed chart shows: the screen chart's month, persons, curves,
// colours and legend, and its plot width (one sample per screen column).
struct PrintChartInput {
    texts::InfoState state;
    // The curves drawn, Physical .. Average (indexed by ordinal - 1).
    std::array<bool, model::ComponentCount> visible = {true, true, true, true, true};
    // Colours of the first person's curves, and of the second person's
    // cycle and Average curves as the screen has them.
    std::array<Colour, model::ComponentCount> colours = {platform::clRed, platform::clBlue,
                                                         platform::clMaroon, platform::clGreen,
                                                         platform::clYellow};
    Colour secondCycleColour = platform::clPurple;
    Colour secondAverageColour = platform::clPurple;
    // Curves keep their colours; otherwise every curve is black.
    bool inColour = false;
    // Width of the screen chart's plot area in pixels.
    int plotWidth = 620;
    // The shown legend entries in their order.
    std::vector<texts::LegendEntry> legend;
    // Height of the legend bar's font in screen pixels.
    int legendTextHeight = 11;
    // The screen chart's font size in points.
    int fontSize = 8;
};

// The whole chart block in the rectangle: frame, grid with day numbers,
// scale labels, curves with markers, and the legend box below it (from
// bottom + 2h to bottom + 4h). Expects the title font (bold) in force;
// returns with the chart's font size, plain, and the pen's colour as before.
void PrintChartBlock(platform::Canvas& canvas, const PrintChartInput& input, int left, int top,
                     int right, int bottom);

// The curves and their markers inside the rectangle: each curve sampled at
// the screen's columns, a marker every fifth day column per curve.
void DrawPrintChart(platform::Canvas& canvas, const PrintChartInput& input, int left, int top,
                    int width, int height);

// One black marker centred at (x, y): 1 circle, 2 square, 3 triangle,
// 4 diamond, 5 plus; any other shape draws nothing. Its size follows the
// chart's width.
void DrawMarker(platform::Canvas& canvas, int shape, int x, int y, int chartWidth);

} // namespace pelmora::output
