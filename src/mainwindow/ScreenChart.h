#pragma once

#include "chart/MonthChart.h"
#include "model/Components.h"
#include "model/PersonMonth.h"
#include "texts/InfoState.h"

#include <array>
#include <optional>

namespace pelmora::mainwindow {

using texts::PersonsMode;

// A set of components (Physical .. Average): the curves that are drawn.
class ComponentSet {
public:
    bool Has(model::ComponentKind kind) const { return in_[Index(kind)]; }
    void Insert(model::ComponentKind kind) { in_[Index(kind)] = true; }
    void Remove(model::ComponentKind kind) { in_[Index(kind)] = false; }
    void Clear() { in_ = {}; }
    bool Empty() const { return !Highest().has_value(); }
    // The member with the highest ordinal, if any.
    std::optional<model::ComponentKind> Highest() const;

    friend bool operator==(const ComponentSet&, const ComponentSet&) = default;

private:
    static std::size_t Index(model::ComponentKind kind) { return model::ComponentIndex(kind); }
    std::array<bool, model::ComponentCount> in_{};
};

// The seven curves of the screen chart, at the indices 0 .. 6: the first
// person's four cycles and Average, then the second person's selected cycle
// and Average.
inline constexpr int ScreenCurveCount = 7;
using ScreenCurves = std::array<chart::ChartCurve, ScreenCurveCount>;

inline constexpr int SecondCycleCurve = 5;
inline constexpr int SecondAverageCurve = 6;

// The curve of a component of the first person (indices 0 .. 4).
inline chart::ChartCurve& FirstPersonCurve(ScreenCurves& curves, model::ComponentKind kind) {
    return curves[model::ComponentIndex(kind)];
}

// What one refresh of the screen chart draws.
struct ScreenChartInput {
    PersonsMode mode = PersonsMode::Personal;
    ComponentSet visible;
    // The first person over the displayed month; the second only in
    // Compatibility mode. Both in the chart's shape; either may be missing.
    const model::PersonMonth* first = nullptr;
    const model::PersonMonth* second = nullptr;
    // The chart's x axis and the plot's width in pixel columns of its bitmap
    // (the screen's pixels): one point per column.
    double minX = 0.0;
    double maxX = 31.0;
    int plotColumns = 0;
};

// Resets the seven curves and feeds them one point per pixel column, x from
// minX by (maxX - minX) / plotColumns while x <= maxX.
//
// Personal mode: each visible cycle of the first person and, when visible,
// its Average line (formed from the Average members whether drawn or not).
// Compatibility mode: the one visible component for both persons; where the
// two values coincide exactly, only the second person's curve gets the point,
// coloured like the first person's curve for four days and purple for the
// next four (days counted from the first of the month); elsewhere both curves
// get their points and the second one keeps the colour it has. The second
// cycle curve takes the pen width of the selected cycle's curve.
//
// A person missing from the input (a birth date that cannot be read) gets no
// curve: in Compatibility mode with only the first person, its curves are
// drawn as in Personal mode; with only the second, its own curve of the
// visible component (the second person's cycle or Average curve), never the
// first person's.
//
// A plot narrower than one pixel draws nothing.
void PlotScreenCurves(ScreenCurves& curves, const ScreenChartInput& input);

} // namespace pelmora::mainwindow
