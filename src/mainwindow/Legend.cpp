// The component bar that switches curves on and off, and the legend.
#include "mainwindow/MainUnit.h"

#include "mainwindow/TextForms.h"
#include "mainwindow/ViewBusy.h"
#include "storage/PersonStore.h"

#include <QFontMetrics>

namespace pelmora::mainwindow {

using model::ComponentKind;

namespace {

QString ComponentText(ComponentKind kind) {
    return TextOf(model::ComponentName(kind));
}

// "Intellectual (Anna)", or "Intellectual (select the person)" for a label
// that shows nobody.
QString LegendPersonText(ComponentKind kind, const TProLabel* label) {
    if (label->Caption() == storage::NoPersonCaption) {
        return ComponentText(kind) + ' ' + storage::NoPersonCaption;
    }
    return ComponentText(kind) + " (" + label->Caption() + ')';
}

} // namespace

void TMainForm::EmItemClick(TProLabel* item) {
    if (!viewIdle_) {
        return;
    }
    if (personsMode_ == PersonsMode::Compatibility && item->FontColor() == platform::clBlack) {
        return;
    }
    ViewBusy busy(viewIdle_);
    ToggleComponentItem(item);
    MathGrid1->ClearPlot();
    RefreshView();
}

void TMainForm::ToggleComponentItem(TProLabel* item) {
    const bool compatibility = personsMode_ == PersonsMode::Compatibility;
    if (compatibility) {
        visibleCurves_.Clear();
        for (TProLabel* other : ComponentItems) {
            other->SetFontColor(platform::clGray);
        }
    }
    const auto kind = static_cast<ComponentKind>(item->Tag());
    const auto index = static_cast<std::size_t>(item->Tag() - 1);
    if (item->FontColor() != platform::clBlack) {
        item->SetFontColor(platform::clBlack);
        visibleCurves_.Insert(kind);
        if (!compatibility) {
            settings_.personalItems[index] = 1;
        }
    } else {
        item->SetFontColor(platform::clGray);
        visibleCurves_.Remove(kind);
        if (!compatibility) {
            settings_.personalItems[index] = 0;
        }
    }
    if (compatibility) {
        settings_.dualActiveItem = item->Caption();
    }
}

void TMainForm::UpdateLegend() {
    for (std::size_t i = 0; i < LegendSamples.size(); ++i) {
        LegendSamples[i]->SetFontColor(platform::clBtnFace);
        LegendNames[i]->SetFontColor(platform::clBtnFace);
    }
    if (store_->ListPersons().isEmpty()) {
        return;
    }
    int pairs = model::ComponentCount;
    if (personsMode_ == PersonsMode::Personal) {
        for (int i = 1; i <= model::ComponentCount; ++i) {
            const auto kind = static_cast<ComponentKind>(i);
            LegendSamples[static_cast<std::size_t>(i - 1)]->SetFontColor(
                FirstPersonCurve(curves_, kind).Color());
            LegendNames[static_cast<std::size_t>(i - 1)]->SetCaption(ComponentText(kind));
        }
    } else {
        pairs = 2;
        const ComponentKind k = visibleCurves_.Highest().value_or(ComponentKind::Physical);
        const bool average = k == ComponentKind::Average;
        LegendSamples[0]->SetFontColor(FirstPersonCurve(curves_, k).Color());
        LegendSamples[1]->SetFontColor(
            curves_[average ? SecondAverageCurve : SecondCycleCurve].Color());
        LegendNames[0]->SetCaption(LegendPersonText(k, User1Label));
        LegendNames[1]->SetCaption(LegendPersonText(k, User2Label));
    }
    for (int i = 0; i < pairs; ++i) {
        LegendNames[static_cast<std::size_t>(i)]->SetFontColor(
            LegendSamples[static_cast<std::size_t>(i)]->FontColor());
    }
    for (TProLabel* name : LegendNames) {
        name->setFixedWidth(QFontMetrics(name->font()).horizontalAdvance(name->Caption()) + 10);
    }
}

void TMainForm::WireComponentBar() {
    for (TProLabel* item : ComponentItems) {
        connect(item, &TProLabel::clicked, this,
                [this, item] { Handle([this, item] { EmItemClick(item); }); });
    }
}

} // namespace pelmora::mainwindow
