/*
 * Shows the day's text and the additional information side by side in a splitter; the right part
 * holds either one memo or a tabbed panel with two lists. Finished texts come in through
 * ShowDayInfo and ShowAdditionalInfo, and clicks on the tabs or the search link go out as signals.
 * The contents of the right part have no layout manager: a resize passes through eventFilter from
 * addClient_ to addPanel_ to tabBar_, each step placing the next one's widgets. That placing reads
 * the bar heights set by SetCaptionBarHeight and the hidden state of the search link.
 */
#include "mainwindow/InfoArea.h"

#include "controls/LabelButton.h"
#include "mainwindow/Bands.h"
#include "mainwindow/MemoRules.h"
#include "platform/Colors.h"
#include "storage/ModelText.h"
#include "texts/ShownWords.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pelmora::mainwindow {

using controls::LabelButton;
using texts::AdditionalForm;

namespace {

QPlainTextEdit* MakeMemo(const QString& name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // The window keeps the keyboard focus, so no caret stays in a read-only text
    // and the arrow keys always move the selected day.
    memo->setFocusPolicy(Qt::NoFocus);
    // The text is only ever replaced as a whole by the program, so an undo history would serve
    // nobody.
    memo->setUndoRedoEnabled(false);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, platform::ToQColor(platform::clBtnFace));
    memo->setPalette(palette);
    return memo;
}

// Explicit first tab stops where the memo's language and lines need them,
// none otherwise (the memo's distance then holds every column).
void ApplyTabPositions(QPlainTextEdit* memo, const QStringList& lines) {
    // Positions are measured in the memo's own font, so they hold only for that font and for these
    // lines.
    const QFontMetricsF metrics(memo->font());
    QList<QTextOption::Tab> tabs;
    for (const double position : texts::InfoTabPositions(
             lines, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); })) {
        tabs << QTextOption::Tab(position, QTextOption::LeftTab);
    }
    QTextOption option = memo->document()->defaultTextOption();
    // Setting the option lays the whole document out again, so it is skipped when the tabs are the
    // same.
    if (option.tabs() != tabs) {
        option.setTabs(tabs);
        memo->document()->setDefaultTextOption(option);
    }
}

// A caption bar's label is never narrower than its caption, so that its half
// of the area (and the window, which keeps room for the area) holds a
// longer language's caption whole; English captions fit either way.
void KeepCaptionWhole(QLabel* label) {
    // What the label's frame and margins take up, added back below because the minimum width
    // counts the whole widget and not just its text.
    const int frame = label->width() - label->contentsRect().width();
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + frame);
}

// Without a value for wordWrap the memo keeps the wrap mode it has, which is what the two day
// lists ask for.
void FillMemo(QPlainTextEdit* memo, const QStringList& lines, std::optional<bool> wordWrap) {
    if (wordWrap) {
        memo->setLineWrapMode(*wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    memo->setPlainText(lines.join('\n'));
}

// Rounds halves to the even neighbour in the default rounding mode: 400.5 gives 400, 401.5 gives
// 402.
int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// A tab's caption with a blank margin at either side.
constexpr int TabMargin = 4;

// The least width a tab can have with its caption whole: a caption 50 pixels wide needs 58.
// TabWidths and KeepRoomForTabs both build on this number, so the row and the panel's minimum
// width agree.
int TabRoom(const LabelButton& tab) {
    return QFontMetrics(tab.font()).horizontalAdvance(tab.Caption()) + 2 * TabMargin;
}

// Equal fifths if the widest need fits in one: a row of 304 gives 60 each and leaves 4 pixels free
// at the right. Otherwise needs of 80, 50, 50, 50, 50 in a row of 300 leave 20, so each tab gets 4
// more: 84 and four times 54. In a row narrower than the sum the share is 0 and the tabs run past
// the right edge.
std::array<int, model::ComponentCount>
TabWidths(const std::array<int, model::ComponentCount>& needs, int rowWidth) {
    std::array<int, model::ComponentCount> widths{};
    const int fifth = static_cast<int>(std::trunc(0.2 * rowWidth));
    if (*std::max_element(needs.begin(), needs.end()) <= fifth) {
        widths.fill(fifth);
        return widths;
    }
    int total = 0;
    for (int need : needs) {
        total += need;
    }
    const int share = std::max(0, rowWidth - total) / model::ComponentCount;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        widths[i] = needs[i] + share;
    }
    return widths;
}

} // namespace

InfoArea::InfoArea(QWidget* parent) : QWidget(parent) {
    setObjectName("Panel4");
    setAccessibleName(tr("Information"));
    QHBoxLayout* row = RowLayout(this);
    daySplitter_ = new QSplitter(Qt::Horizontal, this);
    daySplitter_->setObjectName("daySplitter");
    daySplitter_->setChildrenCollapsible(false);
    daySplitter_->setHandleWidth(3);
    daySplitter_->setAccessibleName(tr("Day info and Additional info"));
    daySplitter_->addWidget(BuildDayPart());
    daySplitter_->addWidget(BuildAdditionalPart());
    // QSplitter counts a handle for each widget, and handle 0 is always hidden; the visible
    // divider is number 1 and exists only once both parts have been added.
    daySplitter_->handle(1)->setAccessibleName(
        tr("Divider between the Day information and the Additional info"));
    row->addWidget(daySplitter_);
    // These three read the memos, tabs and headings, so they must come after both parts are built.
    ApplyMemoTabStops();
    KeepRoomForTabs();
    NameTextsAfterHeadings();
}

// The caption bar keeps the fixed height from SetCaptionBarHeight and the memo takes the rest of
// the column. The splitter becomes the panel's parent when the constructor adds it.
QFrame* InfoArea::BuildDayPart() {
    dayInfoPanel_ = MakeBand("dayInfoPanel", this);
    QVBoxLayout* column = ColumnLayout(dayInfoPanel_);
    dayInfoPanel_->setAccessibleName(tr("Day info"));
    dayCaptionPanel_ = MakeBand("DayCaptionPanel", dayInfoPanel_);
    dayCaptionPanel_->setAccessibleName(tr("Day info heading"));
    dayLabel_ = MakeBarLabel("DayLabel", QString(), dayCaptionPanel_);
    dayLabel_->SetAutoSize(false);
    QHBoxLayout* caption = RowLayout(dayCaptionPanel_);
    caption->addSpacing(4);
    caption->addWidget(dayLabel_, 1);
    dayMemo_ = MakeMemo("DayMemo", dayInfoPanel_);
    column->addWidget(dayCaptionPanel_);
    column->addWidget(dayMemo_, 1);
    return dayInfoPanel_;
}

QFrame* InfoArea::BuildAdditionalPart() {
    additionalInfoPanel_ = MakeBand("additionalInfoPanel", this);
    QVBoxLayout* column = ColumnLayout(additionalInfoPanel_);
    additionalInfoPanel_->setAccessibleName(tr("Additional info"));
    commCaptionPanel_ = MakeBand("CommCaptionPanel", additionalInfoPanel_);
    commCaptionPanel_->setAccessibleName(tr("Additional info heading"));
    commLabel_ = MakeBarLabel("CommLabel", tr("Additional info"), commCaptionPanel_);
    commLabel_->SetAutoSize(false);
    QHBoxLayout* caption = RowLayout(commCaptionPanel_);
    caption->addSpacing(4);
    caption->addWidget(commLabel_, 1);
    column->addWidget(commCaptionPanel_);

    // Its children are placed by LayoutAdditionalClient on every resize.
    addClient_ = new QWidget(additionalInfoPanel_);
    addClient_->setObjectName("AddClient");
    addClient_->setAccessibleName(tr("Additional info contents"));
    addClient_->installEventFilter(this);
    column->addWidget(addClient_, 1);
    addMemo_ = MakeMemo("AddMemo", addClient_);
    addMemo_->hide();
    BuildDayListsPanel();
    searchLabel_ = MakeBarLabel("SearchLabel", tr("Search of the best and worst days"), addClient_);
    // A link: plain until the pointer is over it.
    searchLabel_->SetHoverLook(controls::HoverLook::Button);
    searchLabel_->SetAlignment(Qt::AlignHCenter);
    searchLabel_->SetAutoSize(false);
    connect(searchLabel_, &LabelButton::clicked, this, &InfoArea::searchRequested);
    searchLine_ = new QFrame(addClient_);
    searchLine_->setObjectName("SearchLine");
    searchLine_->setAccessibleName(tr("Line above the search"));
    searchLine_->setFrameShape(QFrame::HLine);
    searchLine_->setFrameShadow(QFrame::Sunken);
    // Hidden explicitly, because LayoutAdditionalClient asks for this state and would otherwise
    // take the link's height from the panel before ShowSearchLink has been called.
    searchLabel_->hide();
    searchLine_->hide();
    return additionalInfoPanel_;
}

void InfoArea::BuildDayListsPanel() {
    addPanel_ = MakeBand("AddPanel", addClient_);
    addPanel_->installEventFilter(this);
    addPanel_->setAccessibleName(tr("Good and bad days"));
    addPanel_->hide();
    tabBar_ = MakeBand("tabBar", addPanel_);
    tabBar_->installEventFilter(this);
    tabBar_->setAccessibleName(tr("Cycle of the lists"));
    // Left to right: the tabs of the four cycles and the Average, tagged 1 .. 5
    // as their component kinds.
    static const char* const Names[] = {"PhysicalTab", "EmotionalTab", "IntellectualTab",
                                        "IntuitionalTab", "AverageTab"};
    for (int tag = 1; tag <= model::ComponentCount; ++tag) {
        LabelButton* tab =
            MakeBarLabel(Names[tag - 1],
                         texts::ComponentCaption(static_cast<model::ComponentKind>(tag)), tabBar_);
        tab->SetAutoSize(false);
        tab->SetAlignment(Qt::AlignHCenter);
        tab->SetTag(tag);
        ShowSwitchOn(*tab, tag == 1);
        tab->SetExclusive(true);
        connect(tab, &LabelButton::clicked, this, [this, tag] { ChooseTab(tag); });
        // Slot order is the order on screen: LayoutTabRow places the tabs by slot and TabChain
        // hands them out the same way.
        tabLabels_[static_cast<std::size_t>(tag - 1)] = tab;
    }
    listHeaderBar_ = MakeBand("listHeaderBar", addPanel_);
    listHeaderBar_->setAccessibleName(tr("List headings"));
    leftListHeader_ = MakeBarLabel("leftListHeader", tr("Good days"), listHeaderBar_);
    rightListHeader_ = MakeBarLabel("rightListHeader", tr("Bad days"), listHeaderBar_);
    for (LabelButton* header : {leftListHeader_, rightListHeader_}) {
        header->SetAutoSize(false);
        header->SetAlignment(Qt::AlignHCenter);
    }
    leftListMemo_ = MakeMemo("leftListMemo", addPanel_);
    rightListMemo_ = MakeMemo("rightListMemo", addPanel_);
    for (QPlainTextEdit* memo : {leftListMemo_, rightListMemo_}) {
        // Both bars start switched off. The vertical one is then decided by ShowDayLists after a
        // fill and by UpdateListScrollBars after a resize.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// SplitInfoColumns and LayoutAdditionalClient read these heights back to place the lists and the
// link, so the height is decided here alone.
void InfoArea::SetCaptionBarHeight(int height) {
    for (QFrame* bar : {dayCaptionPanel_, commCaptionPanel_, tabBar_, listHeaderBar_}) {
        bar->setFixedHeight(height);
    }
    searchLabel_->setFixedHeight(height);
}

// With both parts off, the whole area is hidden and the parts keep their own state. Otherwise
// their visibility has to be set before SplitHalves, which does nothing unless both are showing.
void InfoArea::ShowParts(bool dayInfo, bool additionalInfo, int windowWidth) {
    setVisible(dayInfo || additionalInfo);
    if (!(dayInfo || additionalInfo)) {
        return;
    }
    dayInfoPanel_->setVisible(dayInfo);
    additionalInfoPanel_->setVisible(additionalInfo);
    if (dayInfo && additionalInfo) {
        SplitHalves(windowWidth);
    }
}

void InfoArea::SplitHalves(int windowWidth) {
    // isVisibleTo answers for the parts' own state even while the window is not on screen yet,
    // where isVisible would be false and the split would be skipped.
    if (!dayInfoPanel_->isVisibleTo(this) || !additionalInfoPanel_->isVisibleTo(this)) {
        return;
    }
    // A window of 800 gives 400 at the left and, after the 3 pixels of the handle, 397 at the
    // right. QSplitter still honours minimum widths, so a narrow window may divide unevenly.
    const int left = Round(0.5 * windowWidth);
    daySplitter_->setSizes({left, std::max(1, windowWidth - left - daySplitter_->handleWidth())});
}

void InfoArea::FollowWindowWidth(int windowWidth) {
    SplitHalves(windowWidth);
    LayoutTabRow();
    SplitInfoColumns();
    // Comes last because it compares the lists' lines with the heights that SplitInfoColumns has
    // just set.
    UpdateListScrollBars();
}

void InfoArea::SetCaptionBarColours(bool windowActive, bool applicationActive) {
    for (QFrame* bar : {dayCaptionPanel_, commCaptionPanel_}) {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window,
                         platform::ToQColor(windowActive ? platform::clActiveCaption
                                                         : platform::clInactiveCaption));
        bar->setPalette(palette);
    }
    // There are three cases. While another window of the program is active, the bars turn to the
    // inactive colour but the captions keep the colour they had; they change only when the whole
    // program is inactive.
    if (windowActive) {
        dayLabel_->SetFontColor(platform::clCaptionText);
        commLabel_->SetFontColor(platform::clCaptionText);
    } else if (!applicationActive) {
        dayLabel_->SetFontColor(platform::clInactiveCaptionText);
        commLabel_->SetFontColor(platform::clInactiveCaptionText);
    }
}

void InfoArea::SetDayCaption(const QString& caption) {
    dayLabel_->SetCaption(caption);
    KeepCaptionWhole(dayLabel_);
    NameTextsAfterHeadings();
}

void InfoArea::ShowDayInfo(const texts::DayInfoText& text) {
    // The stops are worked out from the new lines, not from the text still in the memo, and are in
    // place before the new text is laid out.
    ApplyTabPositions(dayMemo_, text.lines);
    FillMemo(dayMemo_, text.lines, text.wordWrap);
}

void InfoArea::ShowAdditionalInfo(const texts::AdditionalInfoText& text) {
    // Unchanged leaves everything standing: caption, form, search link and texts.
    if (text.form == AdditionalForm::Unchanged) {
        return;
    }
    commLabel_->SetCaption(text.caption);
    KeepCaptionWhole(commLabel_);
    NameTextsAfterHeadings();
    ShowForm(text.form);
    if (text.form == AdditionalForm::DayLists) {
        // The link goes before the lists because it shortens the panel, and ShowDayLists compares
        // the lines with the height the lists have left.
        ShowSearchLink(text.searchLinkVisible);
        ShowDayLists(text.lists);
    } else {
        ShowSearchLink(false);
        ApplyTabPositions(addMemo_, text.memoLines);
        FillMemo(addMemo_, text.memoLines, text.memoWordWrap);
    }
}

void InfoArea::ShowForm(AdditionalForm form) {
    const bool lists = form == AdditionalForm::DayLists;
    // Memo and panel occupy the same area, so exactly one of them is shown.
    addMemo_->setVisible(!lists);
    addPanel_->setVisible(lists);
    LayoutAdditionalClient();
}

void InfoArea::ShowSearchLink(bool visible) {
    searchLabel_->setVisible(visible);
    searchLine_->setVisible(visible);
    // Must follow the two setVisible calls, since the layout asks whether the link is showing to
    // decide the panel's height.
    LayoutAdditionalClient();
}

void InfoArea::ShowDayLists(const texts::DayListsText& lists) {
    ShowListHeaders(lists.leftHeader, lists.rightHeader);
    FillMemo(leftListMemo_, lists.left, std::nullopt);
    FillMemo(rightListMemo_, lists.right, std::nullopt);
    // A list that had to scroll to take its lines gets a scroll bar.
    for (QPlainTextEdit* memo : {leftListMemo_, rightListMemo_}) {
        // Counted after the fill. This rule works with the viewport's height and the line spacing,
        // which includes the font's leading; the one in UpdateListScrollBars works with the memo's
        // full height and the plain font height. The two are not interchangeable.
        const int lines = MemoLineCount(*memo);
        const int lineHeight = QFontMetrics(memo->font()).lineSpacing();
        memo->setVerticalScrollBarPolicy(
            ScrollsAfterFill(lines, memo->viewport()->height(), lineHeight)
                ? Qt::ScrollBarAlwaysOn
                : Qt::ScrollBarAlwaysOff);
    }
}

void InfoArea::UpdateListScrollBars() {
    for (QPlainTextEdit* memo : {leftListMemo_, rightListMemo_}) {
        const int fontHeight = QFontMetrics(memo->font()).height();
        memo->setVerticalScrollBarPolicy(
            NeedsScrollBarOnResize(memo->height(), MemoLineCount(*memo), fontHeight)
                ? Qt::ScrollBarAlwaysOn
                : Qt::ScrollBarAlwaysOff);
    }
}

// Switches the tabs' look, the list headings and the search link, but not the lines of the lists,
// which stay until ShowDayLists brings new ones. The second argument of tabChosen tells whether
// the tab really changed.
void InfoArea::ChooseTab(int tag) {
    for (LabelButton* tab : tabLabels_) {
        ShowSwitchOn(*tab, tab->Tag() == tag);
    }
    // A click on the current tab is still reported, with false, and leaves headings and link
    // alone.
    if (tag == currentTab_) {
        emit tabChosen(tag, false);
        return;
    }
    ShowListHeaders(texts::LeftListHeader(tag), texts::RightListHeader(tag));
    SplitInfoColumns();
    // Stored before the signal, so that a receiver that calls back into this class finds the new
    // tab current and the panel complete.
    currentTab_ = tag;
    ShowSearchLink(tag == model::Ordinal(model::ComponentKind::Average));
    emit tabChosen(tag, true);
}

void InfoArea::ShowListHeaders(const QString& left, const QString& right) {
    leftListHeader_->SetCaption(left);
    rightListHeader_->SetCaption(right);
    NameTextsAfterHeadings();
}

// A screen reader names each text by the heading above it.
void InfoArea::NameTextsAfterHeadings() {
    // The names are copies, so every change of a heading has to be followed by a call of this
    // method, or a screen reader would announce the old heading.
    dayMemo_->setAccessibleName(dayLabel_->accessibleName());
    addMemo_->setAccessibleName(commLabel_->accessibleName());
    leftListMemo_->setAccessibleName(leftListHeader_->accessibleName());
    rightListMemo_->setAccessibleName(rightListHeader_->accessibleName());
}

// Compares with the model's component name from TabCaption, not with the caption drawn on the tab,
// which comes from texts::ComponentCaption. The result 0 means no match, as tags start at 1.
int InfoArea::TabNamed(const QString& caption) const {
    for (LabelButton* tab : tabLabels_) {
        if (TabCaption(tab->Tag()) == caption) {
            return tab->Tag();
        }
    }
    return 0;
}

QString InfoArea::TabCaption(int tag) const {
    // A tag out of range is pulled to the nearest tab: 0 gives the name of the first component, 9
    // that of the fifth.
    return storage::TextOf(model::ComponentName(
        static_cast<model::ComponentKind>(std::clamp(tag, 1, model::ComponentCount))));
}

void InfoArea::ApplyMemoTabStops() {
    for (QPlainTextEdit* memo : {dayMemo_, addMemo_}) {
        // Distance and positions both depend on the memo's current font, so a new font needs this
        // method again. The text already shown is split back into lines to find its stops.
        const QFontMetricsF metrics(memo->font());
        memo->setTabStopDistance(texts::InfoTabStopDistance(
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); }));
        ApplyTabPositions(memo, memo->toPlainText().split(QLatin1Char('\n')));
    }
}
// Header labels and lists of the tabbed panel: half the width each.
void InfoArea::SplitInfoColumns() {
    // An odd width leaves one pixel free at the right: 301 gives two columns of 150.
    const int half = addPanel_->width() / 2;
    const int top = tabBar_->height();
    const int rowHeight = listHeaderBar_->height();
    // The bar gets its own height back, so only its width can change here; when it does,
    // eventFilter lays out the tabs.
    tabBar_->setGeometry(0, 0, addPanel_->width(), top);
    listHeaderBar_->setGeometry(0, top, addPanel_->width(), rowHeight);
    leftListHeader_->setGeometry(0, 0, half, rowHeight);
    rightListHeader_->setGeometry(half, 0, half, rowHeight);
    const int listTop = top + rowHeight;
    // A panel lower than its two bars gives the lists no height instead of a negative one. With
    // bars of 20 each, a panel of 200 leaves 160.
    const int listHeight = std::max(0, addPanel_->height() - listTop);
    leftListMemo_->setGeometry(0, listTop, half, listHeight);
    rightListMemo_->setGeometry(half, listTop, half, listHeight);
}

// The tabs share the row in fifths; where a fifth is too narrow for a
// caption, each tab gets its caption's room and an equal share of what is
// left, so the captions stay whole and apart.
void InfoArea::LayoutTabRow() {
    std::array<int, model::ComponentCount> needs{};
    for (std::size_t i = 0; i < needs.size(); ++i) {
        needs[i] = TabRoom(*tabLabels_[i]);
    }
    const std::array<int, model::ComponentCount> widths = TabWidths(needs, tabBar_->width());
    int left = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        tabLabels_[i]->setGeometry(left, 0, widths[i], tabBar_->height());
        // Each tab begins where the one before ends: widths 84, 54, 54, 54, 54 start at 0, 84,
        // 138, 192 and 246.
        left += widths[i];
    }
}

// The Additional info is never narrower than its tab row needs.
void InfoArea::KeepRoomForTabs() {
    // The same sum as in TabWidths, so at this minimum width every tab still gets its full need
    // even with nothing left to share. It is taken from the present captions and fonts and does
    // not follow later changes of them.
    int room = 0;
    for (const LabelButton* tab : tabLabels_) {
        room += TabRoom(*tab);
    }
    additionalInfoPanel_->setMinimumWidth(room);
}

// AddMemo or AddPanel take the whole area; the search link and its line sit
// at the bottom, over the panel, while they are shown.
void InfoArea::LayoutAdditionalClient() {
    const QRect area = addClient_->rect();
    addMemo_->setGeometry(area);
    int panelHeight = area.height();
    // In an area 300 high with a link of 20, the link starts at 280, the line fills the 2 pixels
    // from 278, and the panel ends at 278. While the link is hidden the panel gets all 300.
    if (searchLabel_->isVisibleTo(addClient_)) {
        const int linkHeight = searchLabel_->height();
        searchLabel_->setGeometry(0, area.height() - linkHeight, area.width(), linkHeight);
        searchLine_->setGeometry(0, area.height() - linkHeight - 2, area.width(), 2);
        panelHeight -= linkHeight + 2;
    }
    // A changed panel size comes back through eventFilter, which places the bars and lists inside
    // it.
    addPanel_->setGeometry(0, 0, area.width(), std::max(0, panelHeight));
}

// A resize event is sent after the widget has taken its new size, so the methods called here can
// read it directly. They size only widgets further in, so the chain ends at the tabs. The event
// itself is passed on, and the watched widget still handles it.
bool InfoArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == addClient_) {
            LayoutAdditionalClient();
        } else if (watched == addPanel_) {
            SplitInfoColumns();
            UpdateListScrollBars();
        } else if (watched == tabBar_) {
            LayoutTabRow();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The tabs left to right (tags 1 .. 5), then the search link below them.
QList<QWidget*> InfoArea::TabChain() const {
    QList<QWidget*> chain(tabLabels_.begin(), tabLabels_.end());
    // The link is in the chain even while hidden; Qt passes over hidden widgets when Tab is
    // pressed, so the chain need not be rebuilt when the link comes and goes.
    chain.append(searchLabel_);
    return chain;
}

} // namespace pelmora::mainwindow
