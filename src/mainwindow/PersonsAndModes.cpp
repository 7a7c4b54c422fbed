// Persons and modes: the mode and shape switches, choosing a person, the
// component bar that switches curves on and off, and the tabs of the day
// lists.
#include "mainwindow/MainWindow.h"

#include "mainwindow/ComponentBar.h"
#include "mainwindow/InfoArea.h"
#include "mainwindow/NavigationBar.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/TopBar.h"
#include "mainwindow/ViewBusy.h"
#include "storage/ModelText.h"
#include "texts/AdditionalInfoText.h"

namespace pelmora::mainwindow {

using model::ComponentKind;
using texts::PersonsMode;

namespace {

// Compares the name with each component's text and returns the kind that matches. Ordinals run
// from 1 to ComponentCount, so the loop does not start at 0. Nothing is returned for an unknown
// name, which leaves the fallback to the caller.
std::optional<ComponentKind> ComponentNamed(const QString& name) {
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        const auto kind = static_cast<ComponentKind>(ordinal);
        if (name == storage::TextOf(model::ComponentName(kind))) {
            return kind;
        }
    }
    return std::nullopt;
}

} // namespace

void MainWindow::WirePersonsAndModes() {
    connect(personBar_, &PersonBar::modeSwitchClicked, this,
            [this] { Handle([this] { ModeSwitchClick(); }); });
    connect(personBar_, &PersonBar::shapeSwitchClicked, this,
            [this] { Handle([this] { ShapeSwitchClick(); }); });
    // Choosing a person applies the mode again, because ApplyPersonsMode enables or disables the
    // controls by whether a first person is shown.
    connect(personBar_, &PersonBar::personChosen, this, [this] {
        Handle([this] {
            ApplyPersonsMode();
            RefreshMainWindow();
        });
    });
    connect(componentBar_, &ComponentBar::itemClicked, this,
            [this](ComponentKind kind) { Handle([this, kind] { ComponentItemClick(kind); }); });
    connect(infoArea_, &InfoArea::tabChosen, this, [this](int tag, bool changed) {
        Handle([this, tag, changed] { TabChosen(tag, changed); });
    });
}

// ApplyPersonsMode reads the mode back from the person bar, so the bar has to toggle first; the
// refresh then draws the curves that the new mode selected.
void MainWindow::ModeSwitchClick() {
    personBar_->ToggleMode();
    ApplyPersonsMode();
    RefreshMainWindow();
}

void MainWindow::ShapeSwitchClick() {
    // A click that arrives while the view is not idle is dropped before the shape or the chart's
    // labels change, so the two stay in step.
    if (!viewIdle_) {
        return;
    }
    ViewBusy busy(viewIdle_);
    // The new shape, not the present one: true when the bar still shows Standard. A click in
    // Standard thus gives Enhanced with Percent labels, and the next click gives Standard with
    // Phases.
    const bool enhanced = personBar_->Shape() == model::ShapeMode::Standard;
    personBar_->SetShape(enhanced ? model::ShapeMode::Enhanced : model::ShapeMode::Standard);
    chart_->SetMode(enhanced ? chart::ScaleLabels::Percent : chart::ScaleLabels::Phases);
    RefreshMainWindow();
}

// Applies the mode of the mode switch: the second person's label, the
// controls that need a first person, and the curves drawn.
void MainWindow::ApplyPersonsMode() {
    // The window keeps its own copy of the mode, which the item clicks and IsCompatibilityMode
    // read. It changes here, so a new caption mode on the bar takes effect for them only after
    // this call.
    personsMode_ = personBar_->CaptionMode();
    const bool personal = personsMode_ == PersonsMode::Personal;
    personBar_->ShowMode(personsMode_);

    const bool person = personBar_->ShowsPerson(1);
    navigationBar_->SetButtonsEnabled(person);
    componentBar_->SetItemsEnabled(person);
    // The output entries follow at once, so their shortcuts do as well.
    topBar_->SetOutputEntriesEnabled(person);
    // The component bar and visibleCurves_ describe the same selection. Both are emptied before
    // they are filled again, so nothing from the previous mode stays on in either of them.
    componentBar_->SetAllOff();
    visibleCurves_.Clear();
    if (personal) {
        for (int i = 0; i < model::ComponentCount; ++i) {
            // The stored items count from 0 and the kinds from 1, so item 0 belongs to the kind
            // with ordinal 1. Only the value 1 switches a component on.
            if (settings_.personalItems[static_cast<std::size_t>(i)] == 1) {
                const auto kind = static_cast<ComponentKind>(i + 1);
                visibleCurves_.Insert(kind);
                componentBar_->SetOn(kind, true);
            }
        }
        if (Shape() == model::ShapeMode::Enhanced) {
            // The tab was stored by its caption. Tag 0 counts as no such tab, and the information
            // area then keeps the tab it has.
            if (const int tag = infoArea_->TabNamed(settings_.personalActiveItem); tag != 0) {
                infoArea_->ChooseTab(tag);
            }
        }
    } else {
        // Compatibility mode draws exactly one component; a stored name that
        // names none falls back to Physical.
        const ComponentKind kind =
            ComponentNamed(settings_.dualActiveItem).value_or(ComponentKind::Physical);
        visibleCurves_.Insert(kind);
        componentBar_->SetOn(kind, true);
    }
}

void MainWindow::ComponentItemClick(ComponentKind kind) {
    if (!viewIdle_) {
        return;
    }
    // In Compatibility mode a click on the component already on would only select it again, so it
    // ends here without a redraw.
    if (personsMode_ == PersonsMode::Compatibility && componentBar_->IsOn(kind)) {
        return;
    }
    ViewBusy busy(viewIdle_);
    ToggleComponentItem(kind);
    chart_->ClearPlot();
    RefreshView();
}

void MainWindow::ToggleComponentItem(ComponentKind kind) {
    const bool compatibility = personsMode_ == PersonsMode::Compatibility;
    if (compatibility) {
        visibleCurves_.Clear();
        componentBar_->SetAllOff();
    }
    const auto index = model::ComponentIndex(kind);
    // In Compatibility mode everything was switched off above, so this yields true and the clicked
    // component becomes the single one. In Personal mode it flips the item and leaves the others
    // alone.
    const bool on = !componentBar_->IsOn(kind);
    componentBar_->SetOn(kind, on);
    if (on) {
        visibleCurves_.Insert(kind);
    } else {
        visibleCurves_.Remove(kind);
    }
    // The selection goes into the settings at once, in the form ApplyPersonsMode reads: a
    // component name for Compatibility mode, a 0 or 1 for each item in Personal mode.
    if (compatibility) {
        settings_.dualActiveItem = storage::TextOf(model::ComponentName(kind));
    } else {
        settings_.personalItems[index] = on ? 1 : 0;
    }
}

// The caption is remembered even when the tab did not change; the day lists are built again only
// for a change.
void MainWindow::TabChosen(int tag, bool changed) {
    settings_.personalActiveItem = infoArea_->TabCaption(tag);
    if (changed) {
        infoArea_->ShowDayLists(texts::BuildDayLists(CurrentInfoState(), tag));
    }
}

// Copies what the person bar alone holds. The selected components and the active tab are not
// collected here, as their click handlers have already written them to the settings.
void MainWindow::CollectSettings() {
    settings_.enhancedShape = Shape() == model::ShapeMode::Enhanced;
    settings_.compatibilityMode = personBar_->CaptionMode() == PersonsMode::Compatibility;
    settings_.person1Name = personBar_->PersonName(1);
    settings_.person2Name = personBar_->PersonName(2);
}

} // namespace pelmora::mainwindow
