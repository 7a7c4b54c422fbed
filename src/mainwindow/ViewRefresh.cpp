// RefreshView: the seven curves of the screen chart for the current persons,
// modes and visible curves.
#include "mainwindow/MainUnit.h"

#include "mainwindow/ViewBusy.h"

namespace pelmora::mainwindow {

void TMainForm::RefreshView() {
    ApplyCurveSettings();
    UpdateLegend();
    UpdateCaption();
    const bool personal = personsMode_ == PersonsMode::Personal;
    if (!ShowsPerson(User1Label) || (!personal && !ShowsPerson(User2Label))) {
        return;
    }
    // The whole refresh takes well under a millisecond, so it runs in one go
    // without serving events between points: no other refresh can start
    // inside it, and the curves are always complete.
    ViewBusy busy(viewIdle_);
    const InfoState state = CurrentInfoState();
    const model::PersonMonth first = PersonMonthOf(state, *state.first);
    std::optional<model::PersonMonth> second;
    if (!personal) {
        second.emplace(PersonMonthOf(state, *state.second));
    }
    for (model::ComponentKind cycle : model::Cycles) {
        cycleTable_[static_cast<std::size_t>(model::CycleIndex(cycle))].offset =
            first.Offset(cycle);
    }
    ScreenChartInput input;
    input.mode = personsMode_;
    input.visible = visibleCurves_;
    input.first = &first;
    input.second = second ? &*second : nullptr;
    input.minX = MathGrid1->MinX();
    input.maxX = MathGrid1->MaxX();
    input.plotWidth = MathGrid1->PlotSize().width();
    PlotScreenCurves(curves_, input);
    MathGrid1->update();
    UpdateDayCaption();
}

} // namespace pelmora::mainwindow
