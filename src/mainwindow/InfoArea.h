#pragma once

#include "model/Components.h"
#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"

#include <QList>
#include <QWidget>
#include <array>

class QFrame;
class QPlainTextEdit;
class QSplitter;

namespace pelmora::controls {
class LabelButton;
}

namespace pelmora::mainwindow {

// The information area below the chart: the Day information (caption bar
// and text) at the left and the Additional info at the right (caption bar,
// then either a text or the tabbed day lists with the search link). It shows
// what the text builders return; the window decides when to rebuild them.
class InfoArea : public QWidget {
    Q_OBJECT

public:
    explicit InfoArea(QWidget* parent);

    // Height of the caption bars, the tab row and the list headers.
    void SetCaptionBarHeight(int height);
    // Which of the two parts are shown; both: half the window width each.
    void ShowParts(bool dayInfo, bool additionalInfo, int windowWidth);
    // Lays the area out for a new window width: both parts shown, each takes
    // half of it; the tab row, list headers and lists follow.
    void FollowWindowWidth(int windowWidth);
    // The caption bars in the active or inactive colours.
    void SetCaptionBarColours(bool windowActive, bool applicationActive);

    void SetDayCaption(const QString& caption);
    void ShowDayInfo(const texts::DayInfoText& text);
    // Shows the Additional info in its form; AdditionalForm::Unchanged keeps
    // what is shown.
    void ShowAdditionalInfo(const texts::AdditionalInfoText& text);
    // Fills the two lists of the tabbed panel (a tab's lists).
    void ShowDayLists(const texts::DayListsText& lists);

    // The tab whose lists are shown, 1 .. 5 (Physical .. Average).
    int CurrentTab() const { return currentTab_; }
    // Chooses a tab as a click on it does: marks it, and when it is another
    // tab than the current one, sets the list headers and the search link
    // and raises tabChosen(tag, true); otherwise tabChosen(tag, false).
    void ChooseTab(int tag);
    // The tab of the component named `caption`, if any (0 otherwise), and
    // the name of a tab's component: the English names the settings keep,
    // whatever language the tabs show.
    int TabNamed(const QString& caption) const;
    QString TabCaption(int tag) const;

    // Scroll bars of the two lists as after a resize.
    void UpdateListScrollBars();
    // The controls a user acts on, in reading order, for the window's Tab
    // chain.
    QList<QWidget*> TabChain() const;

signals:
    // A tab was chosen; changed is false when it was the current tab already.
    void tabChosen(int tag, bool changed);
    void searchRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildDayPart();
    QFrame* BuildAdditionalPart();
    void BuildDayListsPanel();
    void ApplyMemoTabStops();
    void NameTextsAfterHeadings();
    void ShowListHeaders(const QString& left, const QString& right);
    void ShowSearchLink(bool visible);
    void ShowForm(texts::AdditionalForm form);
    void LayoutAdditionalClient();
    void LayoutTabRow();
    void KeepRoomForTabs();
    void SplitInfoColumns();
    void SplitHalves(int windowWidth);

    int currentTab_ = 1;

    QSplitter* daySplitter_ = nullptr; // Day information | Additional info
    QFrame* dayInfoPanel_ = nullptr;
    QFrame* dayCaptionPanel_ = nullptr;
    controls::LabelButton* dayLabel_ = nullptr;
    QPlainTextEdit* dayMemo_ = nullptr;
    QFrame* additionalInfoPanel_ = nullptr;
    QFrame* commCaptionPanel_ = nullptr;
    controls::LabelButton* commLabel_ = nullptr;
    QWidget* addClient_ = nullptr; // the area below CommCaptionPanel
    QPlainTextEdit* addMemo_ = nullptr;
    QFrame* addPanel_ = nullptr;
    QFrame* tabBar_ = nullptr;
    std::array<controls::LabelButton*, model::ComponentCount> tabLabels_{}; // by tag 1..5
    QFrame* listHeaderBar_ = nullptr;
    controls::LabelButton* leftListHeader_ = nullptr;
    controls::LabelButton* rightListHeader_ = nullptr;
    QPlainTextEdit* leftListMemo_ = nullptr;
    QPlainTextEdit* rightListMemo_ = nullptr;
    controls::LabelButton* searchLabel_ = nullptr;
    QFrame* searchLine_ = nullptr;
};

} // namespace pelmora::mainwindow
