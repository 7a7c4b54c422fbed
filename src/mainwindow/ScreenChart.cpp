/*
 * Turns the month values of one or two persons into the points of the screen curves.
 * PlotScreenCurves empties the curves, works out the distance between two pixel columns and picks
 * one plotting routine by the mode and the persons present. The routines walk x over the month and
 * append points in rising order, reaching the curves through the fixed indices of the header. They
 * use the person pointers without a check, so the choice of routine is what keeps a missing person
 * out of them.
 */
#include "mainwindow/ScreenChart.h"

#include "model/Average.h"
#include "model/Cycles.h"

#include <cmath>

namespace pelmora::mainwindow {

using model::ComponentKind;

// Walks down from the last ordinal and stops at the first member, so a set with the ordinals 2 and
// 5 gives 5. Ordinals start at 1 and the array at 0, hence the minus one.
std::optional<ComponentKind> ComponentSet::Highest() const {
    for (int ordinal = model::ComponentCount; ordinal >= 1; --ordinal) {
        if (in_[static_cast<std::size_t>(ordinal - 1)]) {
            return static_cast<ComponentKind>(ordinal);
        }
    }
    return std::nullopt;
}

namespace {

// Where the two persons' lines lie on top of each other they are drawn as one
// line: four days in the first person's colour, then four days in purple.
platform::Colour CoincidenceColour(double x, double maxX, platform::Colour firstColour) {
    // The whole day within a block of eight: x = 8.5 gives 0 and x = 12.2 gives 4.
    const long long k = static_cast<long long>(std::trunc(x)) % 8;
    // With maxX = 31 the limit is 3.875, so the days 0 to 3 of a block take the first colour and 4
    // to 7 purple. A 28-day axis gives 3.5 and the same split.
    return static_cast<double>(k) <= maxX * 0.125 ? firstColour : platform::clPurple;
}

void PlotPersonal(ScreenCurves& curves, const ScreenChartInput& in, double step) {
    const model::PersonMonth& person = *in.first;
    const bool average = in.visible.Has(ComponentKind::Average);
    // The step must be above zero, or x would never pass maxX and the loop would not end.
    for (double x = in.minX; x <= in.maxX; x += step) {
        // One set of values per column serves the cycles and the Average, so hiding a cycle does
        // not alter the Average line.
        const model::CycleValues values = person.Values(x);
        for (ComponentKind cycle : model::Cycles) {
            if (in.visible.Has(cycle)) {
                FirstPersonCurve(curves, cycle).AddPoint(x, values[model::CycleIndex(cycle)]);
            }
        }
        if (average) {
            FirstPersonCurve(curves, ComponentKind::Average)
                .AddPoint(x, model::AverageValue(values, person.Weights()));
        }
    }
}

// One point of the selected cycle for both persons.
void PlotCompatibleCycle(ScreenCurves& curves, const ScreenChartInput& in, ComponentKind cycle,
                         double x) {
    chart::ChartCurve& own = FirstPersonCurve(curves, cycle);
    chart::ChartCurve& other = curves[SecondCycleCurve];
    other.SetPenWidth(own.PenWidth());
    const double value1 = in.first->Value(cycle, x);
    const double value2 = in.second->Value(cycle, x);
    const int i = model::CycleIndex(cycle);
    const bool sameScore = in.first->Scores()[i] == in.second->Scores()[i];
    const bool standard = in.first->Mode() == model::ShapeMode::Standard;
    // The values are compared exactly. Equal values are enough in Standard shape; in Enhanced
    // shape both persons must also have the same score for this cycle, so lines with different
    // scores that merely meet at a column still get a point each.
    if (value1 == value2 && (sameScore || standard)) {
        other.SetColor(CoincidenceColour(x, in.maxX, own.Color()));
        other.AddPoint(x, value2);
    } else {
        own.AddPoint(x, value1);
        other.AddPoint(x, value2);
    }
}

// One point of both persons' Average lines.
void PlotCompatibleAverage(ScreenCurves& curves, const ScreenChartInput& in, double x) {
    chart::ChartCurve& own = FirstPersonCurve(curves, ComponentKind::Average);
    chart::ChartCurve& other = curves[SecondAverageCurve];
    const model::CycleValues values1 = in.first->Values(x);
    const model::CycleValues values2 = in.second->Values(x);
    const model::AverageWeights& weights1 = in.first->Weights();
    const model::AverageWeights& weights2 = in.second->Weights();
    const double a1 = model::AverageValue(values1, weights1);
    const double a2 = model::AverageValue(values2, weights2);
    // Enhanced lines coincide when the persons share their scores and the
    // weighted sums are equal, whatever the two divisors.
    const bool coincide =
        in.first->Mode() == model::ShapeMode::Standard
            ? a1 == a2
            : in.first->Scores() == in.second->Scores() &&
                  model::AverageAcc(values1, weights1) == model::AverageAcc(values2, weights2);
    if (coincide) {
        other.SetColor(CoincidenceColour(x, in.maxX, own.Color()));
        // In Enhanced shape a2 can differ from a1 here, because only the weighted sums were
        // compared; the shared line follows the first person's value.
        other.AddPoint(x, a1);
    } else {
        own.AddPoint(x, a1);
        other.AddPoint(x, a2);
    }
}

// Compatibility mode with only the second person readable: its selected
// component in its own curve, with the pen width it has beside the first.
void PlotSecondAlone(ScreenCurves& curves, const ScreenChartInput& in, double step) {
    const model::PersonMonth& person = *in.second;
    // Only one component is drawn, even if the set held several; an empty set leaves all curves
    // without points.
    const std::optional<ComponentKind> shown = in.visible.Highest();
    if (!shown) {
        return;
    }
    const bool average = *shown == ComponentKind::Average;
    chart::ChartCurve& curve = curves[average ? SecondAverageCurve : SecondCycleCurve];
    // Only the cycle curve borrows a pen width, since it stands for whichever cycle is selected.
    // The second Average curve keeps its own.
    if (!average) {
        curve.SetPenWidth(FirstPersonCurve(curves, *shown).PenWidth());
    }
    for (double x = in.minX; x <= in.maxX; x += step) {
        curve.AddPoint(x, average ? model::AverageValue(person.Values(x), person.Weights())
                                  : person.Value(*shown, x));
    }
}

void PlotCompatibility(ScreenCurves& curves, const ScreenChartInput& in, double step) {
    const bool average = in.visible.Has(ComponentKind::Average);
    for (double x = in.minX; x <= in.maxX; x += step) {
        for (ComponentKind cycle : model::Cycles) {
            if (in.visible.Has(cycle)) {
                PlotCompatibleCycle(curves, in, cycle, x);
            }
        }
        if (average) {
            PlotCompatibleAverage(curves, in, x);
        }
    }
}

} // namespace

void PlotScreenCurves(ScreenCurves& curves, const ScreenChartInput& input) {
    // Done before any return, so a plot that is too narrow or has no person ends up empty instead
    // of keeping the points of the last refresh.
    for (chart::ChartCurve& curve : curves) {
        curve.ResetCurve();
    }
    // Also keeps the division below from dividing by zero.
    if (input.plotColumns < 1) {
        return;
    }
    // For an axis from 0 to 31 on 620 columns the step is 0.05, which makes 20 points a day.
    const double step = (input.maxX - input.minX) / input.plotColumns;
    const bool bothPersons = input.first != nullptr && input.second != nullptr;
    // The order of the tests matters. With both persons out of the way, the second branch takes
    // Personal mode and also Compatibility mode with the first person alone. A second person alone
    // is drawn only in Compatibility mode; in Personal mode the curves stay empty.
    if (input.mode == PersonsMode::Compatibility && bothPersons) {
        PlotCompatibility(curves, input, step);
    } else if (input.first != nullptr) {
        PlotPersonal(curves, input, step);
    } else if (input.mode == PersonsMode::Compatibility && input.second != nullptr) {
        PlotSecondAlone(curves, input, step);
    }
}

} // namespace pelmora::mainwindow
