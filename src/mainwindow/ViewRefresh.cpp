// The refresh chain: the seven curves, the legend, the captions and the two
// information texts, built from the window's state.
#include "mainwindow/MainWindow.h"

#include "mainwindow/InfoArea.h"
#include "mainwindow/Legend.h"
#include "mainwindow/NavigationBar.h"
#include "mainwindow/PersonBar.h"
#include "mainwindow/ReminderFlow.h"
#include "mainwindow/ViewBusy.h"
#include "platform/Clock.h"
#include "storage/ModelText.h"
#include "storage/PersonStore.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"
#include "texts/PeriodText.h"
#include "texts/PrintTexts.h"
#include "texts/ShownWords.h"

#include <QLocale>
#include <QTimer>

namespace pelmora::mainwindow {

using model::ComponentKind;
using texts::PersonsMode;

void MainWindow::RefreshMainWindow() {
    chart_->ClearPlot();
    RefreshView();
    BuildDayInfo();
    BuildAdditionalInfo();
}

void MainWindow::RefreshView() {
    ApplyCurveSettings();
    UpdateLegend();
    UpdateCaption();
    if (reminders_ != nullptr) {
        reminders_->UpdateTip(todayShown_);
    }
    const bool personal = personsMode_ == PersonsMode::Personal;
    if (!personBar_->ShowsPerson(1) || (!personal && !personBar_->ShowsPerson(2))) {
        return;
    }
    // The whole refresh takes well under a millisecond, so it runs in one go
    // without serving events between points: no other refresh can start
    // inside it, and the curves are always complete.
    ViewBusy busy(viewIdle_);
    const InfoState state = CurrentInfoState();
    // A person whose birth date cannot be read is left out: the chart shows
    // the other person's curves, in that person's own curves (the ones the
    // legend names after it), or none.
    std::optional<model::PersonMonth> first;
    std::optional<model::PersonMonth> second;
    if (state.first) {
        first.emplace(texts::PersonMonthOf(state, *state.first));
    }
    if (!personal && state.second) {
        second.emplace(texts::PersonMonthOf(state, *state.second));
    }
    ScreenChartInput input;
    input.mode = personsMode_;
    input.visible = visibleCurves_;
    input.first = first ? &*first : nullptr;
    input.second = second ? &*second : nullptr;
    input.minX = chart_->MinX();
    input.maxX = chart_->MaxX();
    input.plotColumns = chart_->PlotPixels().width();
    PlotScreenCurves(curves_, input);
    chart_->update();
    UpdateDayCaption();
}

std::optional<InfoPerson> MainWindow::ReadInfoPerson(const QString& name) const {
    const auto birth = birthDates_->Read(name, platform::Today());
    if (!birth) {
        // Reported once, after the refresh that met it; the person counts as
        // not shown meanwhile.
        if (!unreadableDatesReport_->isActive()) {
            unreadableDatesReport_->start();
        }
        return std::nullopt;
    }
    InfoPerson person;
    person.name = name;
    person.birth = *birth;
    person.scores = store_->ReadTestResults(name);
    return person;
}

bool MainWindow::ShowsFirstPerson() const {
    return personBar_->ShowsPerson(1);
}

InfoState MainWindow::CurrentInfoState() const {
    InfoState state;
    state.mode = personsMode_;
    state.shape = Shape();
    if (personBar_->ShowsPerson(1)) {
        state.first = ReadInfoPerson(personBar_->PersonName(1));
    }
    // The hidden second label of Personal mode is never read.
    if (personsMode_ == PersonsMode::Compatibility && personBar_->ShowsPerson(2)) {
        state.second = ReadInfoPerson(personBar_->PersonName(2));
    }
    state.periodStart = navigationBar_->PeriodStart();
    state.column = navigationBar_->Column();
    for (std::size_t i = 0; i < settings_.componentsInAverage.size(); ++i) {
        state.average.members[i] = settings_.componentsInAverage[i];
    }
    state.average.useTestResults = settings_.useTestResults;
    state.gradation = settings_.gradationBounds;
    state.thousandsSeparator = QLocale().groupSeparator().toStdString();
    state.plotWidth = chart_->PlotSize().width();
    state.additionalInfoShown = settings_.showAddInfo;
    return state;
}

void MainWindow::BuildDayInfo() {
    infoArea_->ShowDayInfo(texts::BuildDayInfo(CurrentInfoState()));
}

void MainWindow::BuildAdditionalInfo() {
    if (!settings_.showAddInfo || !personBar_->ShowsPerson(1)) {
        return;
    }
    const InfoState state = CurrentInfoState();
    additionalInfoPlotWidth_ = state.plotWidth;
    infoArea_->ShowAdditionalInfo(texts::BuildAdditionalInfo(state, infoArea_->CurrentTab()));
    KeepTextsWhole();
}

void MainWindow::UpdateDayCaption() {
    infoArea_->SetDayCaption(
        texts::DayInfoCaption(navigationBar_->PeriodStart(), navigationBar_->Column()));
    KeepTextsWhole();
    chart_->setAccessibleDescription(
        texts::ChartDescription(navigationBar_->PeriodStart(), navigationBar_->Column()));
}

void MainWindow::UpdateCaption() {
    //: The window's title. %1 the mode, "Personal biorhythms in Standard mode"
    setWindowTitle(texts::FillIn(tr("Pelmora - %1"), {texts::ModeCaption(personsMode_, Shape())}));
    KeepTextsWhole();
}

void MainWindow::UpdateLegend() {
    std::vector<LegendEntry> entries;
    // Nothing to name without persons: every entry hidden.
    QStringList shown;
    for (const int person : {1, 2}) {
        if (personBar_->ShowsPerson(person)) {
            shown.append(personBar_->PersonName(person));
        }
    }
    if (store_->HasAnyPerson(shown)) {
        const auto name = [this](int person) {
            return personBar_->ShowsPerson(person)
                       ? std::optional<QString>(personBar_->PersonName(person))
                       : std::nullopt;
        };
        const ComponentKind k = visibleCurves_.Highest().value_or(ComponentKind::Physical);
        const bool personal = personsMode_ == PersonsMode::Personal;
        for (const texts::LegendEntry& entry :
             texts::BuildLegendEntries(personsMode_, k, name(1), name(2))) {
            // Personal mode numbers the components, Compatibility the persons.
            const platform::Colour colour =
                personal
                    ? FirstPersonCurve(curves_, static_cast<ComponentKind>(entry.number)).Color()
                : entry.number == 1           ? FirstPersonCurve(curves_, k).Color()
                : k == ComponentKind::Average ? curves_[SecondAverageCurve].Color()
                                              : curves_[SecondCycleCurve].Color();
            entries.push_back({colour, entry.name});
        }
    }
    legend_->ShowEntries(entries);
}

void MainWindow::ApplyCurveSettings() {
    for (int ordinal = 1; ordinal <= model::ComponentCount; ++ordinal) {
        const auto kind = static_cast<ComponentKind>(ordinal);
        const auto i = static_cast<std::size_t>(ordinal - 1);
        FirstPersonCurve(curves_, kind).SetColor(settings_.curveColours[i]);
        FirstPersonCurve(curves_, kind).SetPenWidth(settings_.curveWidths[i]);
    }
    curves_[SecondAverageCurve].SetPenWidth(
        settings_.curveWidths[static_cast<std::size_t>(model::ComponentCount - 1)]);
}

// Shows, hides and sizes the two information areas from the settings.
void MainWindow::LayoutInformationAreas() {
    infoArea_->ShowParts(settings_.showDayInfo, settings_.showAddInfo, width());
}

} // namespace pelmora::mainwindow
