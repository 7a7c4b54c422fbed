// The information area: the state the two texts are built from, putting the
// builders' lines into the memos, the tab row of the day lists and the
// scroll-bar rules of the two lists.
#include "mainwindow/MainUnit.h"

#include "mainwindow/MemoRules.h"
#include "platform/Clock.h"
#include "storage/PersonStore.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

namespace pelmora::mainwindow {

using model::ComponentKind;

InfoPerson TMainForm::ReadInfoPerson(const QString& name) const {
    InfoPerson person;
    person.name = name;
    person.birth = store_->ReadBirthDate(name, platform::Today());
    for (ComponentKind cycle : model::Cycles) {
        person.scores[static_cast<std::size_t>(model::CycleIndex(cycle))] =
            store_->ReadTestResult(name, cycle);
    }
    return person;
}

InfoState TMainForm::CurrentInfoState() const {
    InfoState state;
    state.mode = personsMode_;
    state.shape = Shape();
    if (ShowsPerson(User1Label)) {
        state.first = ReadInfoPerson(User1Label->Caption());
    }
    // The hidden second label of Personal mode is never read.
    if (personsMode_ == PersonsMode::Compatibility && ShowsPerson(User2Label)) {
        state.second = ReadInfoPerson(User2Label->Caption());
    }
    state.periodStart = periodStart_;
    state.column = std::clamp(MathGrid1->Column(), 1, DaysOfShownMonth());
    for (std::size_t i = 0; i < settings_.componentsInAverage.size(); ++i) {
        state.average.members[i] = settings_.componentsInAverage[i];
    }
    state.average.useTestResults = settings_.useTestResults;
    state.gradation = settings_.gradationBounds;
    state.thousandsSeparator = QLocale().groupSeparator().toStdString();
    state.plotWidth = MathGrid1->PlotSize().width();
    state.additionalInfoShown = settings_.showAddInfo;
    return state;
}

void TMainForm::FillMemo(QPlainTextEdit* memo, const QStringList& lines,
                         std::optional<bool> wordWrap) {
    if (wordWrap) {
        memo->setLineWrapMode(*wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    memo->setPlainText(lines.join('\n'));
}

void TMainForm::BuildDayInfo() {
    const texts::DayInfoText text = texts::BuildDayInfo(CurrentInfoState());
    FillMemo(DayMemo, text.lines, text.wordWrap);
}

void TMainForm::BuildAdditionalInfo() {
    if (!settings_.showAddInfo || !ShowsPerson(User1Label)) {
        return;
    }
    const texts::AdditionalInfoText text =
        texts::BuildAdditionalInfo(CurrentInfoState(), currentTab_);
    if (text.form == AdditionalForm::Unchanged) {
        return;
    }
    CommLabel->SetCaption(text.caption);
    ShowAdditionalForm(text.form);
    if (text.form == AdditionalForm::DayLists) {
        ShowSearchLink(text.searchLinkVisible);
        FillDayLists(text.lists);
    } else {
        ShowSearchLink(false);
        FillMemo(AddMemo, text.memoLines, text.memoWordWrap);
    }
}

void TMainForm::ShowAdditionalForm(AdditionalForm form) {
    const bool lists = form == AdditionalForm::DayLists;
    AddMemo->setVisible(!lists);
    AddPanel->setVisible(lists);
    LayoutAdditionalClient();
}

void TMainForm::ShowSearchLink(bool visible) {
    SearchLabel->setVisible(visible);
    SearchLine->setVisible(visible);
    LayoutAdditionalClient();
}

void TMainForm::FillDayLists(const DayListsText& lists) {
    ProLabel7->SetCaption(lists.leftHeader);
    ProLabel8->SetCaption(lists.rightHeader);
    FillMemo(Memo1, lists.left, std::nullopt);
    FillMemo(Memo2, lists.right, std::nullopt);
    // A list that had to scroll to take its lines gets a scroll bar.
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        const int lines = MemoLineCount(*memo);
        const int lineHeight = QFontMetrics(memo->font()).lineSpacing();
        memo->setVerticalScrollBarPolicy(
            ScrollsAfterFill(lines, memo->viewport()->height(), lineHeight)
                ? Qt::ScrollBarAlwaysOn
                : Qt::ScrollBarAlwaysOff);
    }
}

void TMainForm::UpdateListScrollBars() {
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        const int fontHeight = QFontMetrics(memo->font()).height();
        memo->setVerticalScrollBarPolicy(
            NeedsScrollBarOnResize(memo->height(), MemoLineCount(*memo), fontHeight)
                ? Qt::ScrollBarAlwaysOn
                : Qt::ScrollBarAlwaysOff);
    }
}

void TMainForm::TabClick(TProLabel* tab) {
    for (TProLabel* other : TabLabels) {
        other->SetFontColor(other == tab ? platform::clBlack : platform::clGray);
    }
    settings_.personalActiveItem = tab->Caption();
    const int tag = tab->Tag();
    if (tag == currentTab_) {
        return;
    }
    ProLabel7->SetCaption(texts::LeftListHeader(tag));
    ProLabel8->SetCaption(texts::RightListHeader(tag));
    SplitInfoColumns();
    currentTab_ = tag;
    ShowSearchLink(tag == model::Ordinal(ComponentKind::Average));
    FillDayLists(texts::BuildDayLists(CurrentInfoState(), tag));
}

void TMainForm::ApplyMemoTabStops() {
    for (QPlainTextEdit* memo : {DayMemo, AddMemo}) {
        const QFontMetricsF metrics(memo->font());
        memo->setTabStopDistance(texts::InfoTabStopDistance(
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
    }
}

} // namespace pelmora::mainwindow
