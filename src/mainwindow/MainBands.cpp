// The bands of the main window, top to bottom, and the layout rules of the
// information area.
#include "mainwindow/MainUnit.h"

#include "mainwindow/TextForms.h"
#include "platform/Colors.h"
#include "platform/MenuBarHeight.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <cmath>

namespace pelmora::mainwindow {

using controls::HoverLook;
using model::ComponentKind;

namespace {

// A full-width strip in the button-face colour.
QFrame* MakeBand(const QString& name, QWidget* parent) {
    // QPalette::Window is the role that auto-fill paints with, and a child widget fills nothing by
    // default, so both settings are needed. SetCaptionBarColours later changes the same role to
    // recolour the two caption bands.
    auto* band = new QFrame(parent);
    band->setObjectName(name);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(platform::clBtnFace));
    band->setPalette(palette);
    return band;
}

// Black text is only the start value: BuildPersonBar, BuildAdditionalArea and BuildDayListsPanel
// set other colours after this call. The parent owns the label, so the members that point to it
// never delete it.
TProLabel* MakeLabel(const QString& name, const QString& caption, QWidget* parent) {
    auto* label = new TProLabel(caption, parent);
    label->setObjectName(name);
    label->SetVerticalAlignment(controls::TVerticalAlignment::vaCenter);
    label->SetFontColor(platform::clBlack);
    return label;
}

// Constructing the layout on the band installs it there, and a widget takes only one layout, so
// call this once per band. With no margins or spacing, each gap in a row comes from an explicit
// addSpacing.
QHBoxLayout* RowLayout(QWidget* band) {
    auto* row = new QHBoxLayout(band);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QVBoxLayout* ColumnLayout(QWidget* widget) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// Halves go to the even neighbour in the default rounding mode: 320.5 gives 320 and 321.5 gives
// 322.
int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

// Creates the widgets that the menus, the wiring and FormCreate work on, so the constructor calls
// it before them. The order of the addWidget calls is the order on the screen.
void TMainForm::BuildBands() {
    QVBoxLayout* column = ColumnLayout(this);
    column->addWidget(BuildTopBar());
    column->addWidget(BuildPersonBar());

    auto* upper = new QWidget(this);
    upper->setObjectName("ChartArea");
    QVBoxLayout* upperColumn = ColumnLayout(upper);
    MathGrid1 = new chart::TMathGrid(upper);
    MathGrid1->setObjectName("MathGrid1");
    // The chart takes all spare height; the two bars below it keep the fixed height that
    // SetBarHeights gives them.
    upperColumn->addWidget(MathGrid1, 1);
    upperColumn->addWidget(BuildComponentBar());
    upperColumn->addWidget(BuildNavigationBar());

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName("Splitter1");
    // Dragging the handle cannot shrink a pane to nothing, so an area disappears only when it is
    // hidden.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(3);
    Splitter1->addWidget(upper);
    Splitter1->addWidget(BuildInformationArea());
    // When the window changes its height, the chart side takes up the difference and the
    // information area keeps its own height where it can.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    column->addWidget(Splitter1, 1);
    column->addWidget(BuildLegend());
}

QFrame* TMainForm::BuildTopBar() {
    Panel1 = MakeBand("Panel1", this);
    Panel1->setFocusPolicy(Qt::NoFocus);
    QHBoxLayout* row = RowLayout(Panel1);
    BioItem = MakeLabel("BioItem", "Biorhythms", Panel1);
    BioItem->SetOffsetX(4);
    OptItem = MakeLabel("OptItem", "Options", Panel1);
    HelpItem = MakeLabel("HelpItem", "Help ", Panel1);
    for (TProLabel* item : {BioItem, OptItem, HelpItem}) {
        item->SetHoverLook(HoverLook::Button);
        row->addWidget(item);
        row->addSpacing(6);
    }
    // The offset shifts the text only; the label grows with it.
    BioItem->setFixedWidth(BioItem->sizeHint().width() + 4);
    row->addStretch(1);
    return Panel1;
}

// The constructor measures Panel2's size hint for the starting width before FormCreate puts the
// stored names in, so the captions given here count towards that width.
QFrame* TMainForm::BuildPersonBar() {
    Panel2 = MakeBand("Panel2", this);
    QHBoxLayout* row = RowLayout(Panel2);
    BioModeLabel = MakeLabel("BioModeLabel", ToCompatibilityCaption, Panel2);
    BioModeLabel->SetHoverLook(HoverLook::Button);
    ForLabel = MakeLabel("ForLabel", "Biorhythms for ", Panel2);
    User1Label = MakeLabel("User1Label", storage::NoPersonCaption, Panel2);
    AndLabel = MakeLabel("AndLabel", " and ", Panel2);
    User2Label = MakeLabel("User2Label", storage::NoPersonCaption, Panel2);
    SwitchItem = MakeLabel("SwitchItem", ToEnhancedCaption, Panel2);
    SwitchItem->SetHoverLook(HoverLook::Button);
    row->addSpacing(4);
    row->addWidget(BioModeLabel);
    row->addSpacing(12);
    for (TProLabel* label : {ForLabel, User1Label, AndLabel, User2Label}) {
        row->addWidget(label);
    }
    // The stretch pushes SwitchItem to the right edge and takes up the changes in width when other
    // names are shown.
    row->addStretch(1);
    row->addWidget(SwitchItem);
    row->addSpacing(4);
    for (TProLabel* label : {User1Label, User2Label}) {
        label->SetFontColor(platform::clPurple);
        label->setToolTip("Click to select the person");
    }
    return Panel2;
}

QFrame* TMainForm::BuildComponentBar() {
    Panel6 = MakeBand("Panel6", this);
    QHBoxLayout* row = RowLayout(Panel6);
    static const char* const names[] = {"EmItem", "PhItem", "InteItem", "IntuItem", "AveItem"};
    row->addSpacing(4);
    // Tags count from 1 and array slots from 0: tag 3 takes names[2] and ComponentNames[2] and
    // lands in slot 2 of ComponentItems. The list of names holds five entries, so a larger
    // ComponentCount would read past its end.
    for (int tag = 1; tag <= model::ComponentCount; ++tag) {
        TProLabel* item = MakeLabel(names[tag - 1], TextOf(model::ComponentNames[tag - 1]), Panel6);
        item->SetTag(tag);
        item->SetHoverLook(HoverLook::Selector);
        ComponentItems[static_cast<std::size_t>(tag - 1)] = item;
        row->addWidget(item);
        row->addSpacing(10);
    }
    Today = MakeLabel("Today", QString(), Panel6);
    Today->SetAlignment(Qt::AlignRight);
    // The label fills the rest of the row instead of fitting its text, which is what lets the
    // right alignment put the text against the 4 pixel margin.
    Today->SetAutoSize(false);
    row->addWidget(Today, 1);
    row->addSpacing(4);
    return Panel6;
}

QFrame* TMainForm::BuildNavigationBar() {
    Panel3 = MakeBand("Panel3", this);
    QHBoxLayout* row = RowLayout(Panel3);
    PrevYearBtn = MakeLabel("PrevYearBtn", "Prev Year", Panel3);
    PrevMonthBtn = MakeLabel("PrevMonthBtn", "Prev Month", Panel3);
    ExDate = MakeLabel("ExDate", QString(), Panel3);
    ExDate->SetAutoSize(false);
    ExDate->SetAlignment(Qt::AlignHCenter);
    ExDate->setToolTip("Click to select the period");
    NextMonthBtn = MakeLabel("NextMonthBtn", "Next Month", Panel3);
    NextYearBtn = MakeLabel("NextYearBtn", "Next Year", Panel3);
    int tag = 1;
    for (TProLabel* button : {PrevYearBtn, PrevMonthBtn, NextMonthBtn, NextYearBtn}) {
        // The tags run from 1 for PrevYearBtn to 4 for NextYearBtn in the order of this list, so
        // reordering it changes the tag of a button. ExDate stays out and gets none here.
        button->SetTag(tag++);
    }
    row->addSpacing(4);
    row->addWidget(PrevYearBtn);
    row->addSpacing(12);
    row->addWidget(PrevMonthBtn);
    // Stretching the date between the buttons keeps them in place when a longer or shorter month
    // name is shown.
    row->addWidget(ExDate, 1);
    row->addWidget(NextMonthBtn);
    row->addSpacing(12);
    row->addWidget(NextYearBtn);
    row->addSpacing(4);
    for (TProLabel* label : {PrevYearBtn, PrevMonthBtn, ExDate, NextMonthBtn, NextYearBtn}) {
        label->SetHoverLook(HoverLook::Button);
    }
    return Panel3;
}

// Panel4 wraps the splitter so that LayoutInformationAreas can hide both areas at once. closeEvent
// also reads its top edge to save the height of the split.
QWidget* TMainForm::BuildInformationArea() {
    Panel4 = new QWidget(this);
    Panel4->setObjectName("Panel4");
    QHBoxLayout* row = RowLayout(Panel4);
    Splitter2 = new QSplitter(Qt::Horizontal, Panel4);
    Splitter2->setObjectName("Splitter2");
    Splitter2->setChildrenCollapsible(false);
    Splitter2->setHandleWidth(3);
    Splitter2->addWidget(BuildDayArea());
    Splitter2->addWidget(BuildAdditionalArea());
    row->addWidget(Splitter2);
    return Panel4;
}

QPlainTextEdit* TMainForm::MakeMemo(const QString& name, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    // The window keeps the keyboard focus, so no caret stays in a read-only text
    // and the arrow keys always move the selected day.
    memo->setFocusPolicy(Qt::NoFocus);
    // Nobody can edit the text, so an undo history would serve no purpose.
    memo->setUndoRedoEnabled(false);
    QPalette palette = memo->palette();
    // A text edit fills its background with the Base role, not with Window as the bands do.
    palette.setColor(QPalette::Base, platform::ToQColor(platform::clBtnFace));
    memo->setPalette(palette);
    return memo;
}

QFrame* TMainForm::BuildDayArea() {
    Panel5 = MakeBand("Panel5", this);
    QVBoxLayout* column = ColumnLayout(Panel5);
    DayCaptionPanel = MakeBand("DayCaptionPanel", Panel5);
    DayLabel = MakeLabel("DayLabel", QString(), DayCaptionPanel);
    DayLabel->SetAutoSize(false);
    QHBoxLayout* caption = RowLayout(DayCaptionPanel);
    caption->addSpacing(4);
    caption->addWidget(DayLabel, 1);
    DayMemo = MakeMemo("DayMemo", Panel5);
    column->addWidget(DayCaptionPanel);
    column->addWidget(DayMemo, 1);
    return Panel5;
}

QFrame* TMainForm::BuildAdditionalArea() {
    Panel7 = MakeBand("Panel7", this);
    QVBoxLayout* column = ColumnLayout(Panel7);
    CommCaptionPanel = MakeBand("CommCaptionPanel", Panel7);
    CommLabel = MakeLabel("CommLabel", "Additional info", CommCaptionPanel);
    CommLabel->SetAutoSize(false);
    QHBoxLayout* caption = RowLayout(CommCaptionPanel);
    caption->addSpacing(4);
    caption->addWidget(CommLabel, 1);
    column->addWidget(CommCaptionPanel);

    // Its children are placed by LayoutAdditionalClient on every resize.
    AddClient = new QWidget(Panel7);
    AddClient->setObjectName("AddClient");
    // AddClient has no layout, so this filter is what makes its children follow its size.
    AddClient->installEventFilter(this);
    column->addWidget(AddClient, 1);
    AddMemo = MakeMemo("AddMemo", AddClient);
    AddMemo->hide();
    BuildDayListsPanel();
    // Created after AddMemo and AddPanel because Qt stacks later siblings on top: AddMemo covers
    // the whole area, and the link would otherwise lie beneath it.
    SearchLabel = MakeLabel("SearchLabel", "Search of the best and worst days", AddClient);
    SearchLabel->SetFontColor(platform::clBlue);
    SearchLabel->SetFontUnderline(true);
    SearchLabel->SetAlignment(Qt::AlignHCenter);
    SearchLabel->SetAutoSize(false);
    connect(SearchLabel, &TProLabel::clicked, this, [this] {
        // OpenSearch is tested at the click, not when connecting, so it may be set after the
        // window is built; while it is empty a click does nothing.
        if (OpenSearch) {
            Handle(OpenSearch);
        }
    });
    SearchLine = new QFrame(AddClient);
    SearchLine->setObjectName("SearchLine");
    SearchLine->setFrameShape(QFrame::HLine);
    SearchLine->setFrameShadow(QFrame::Sunken);
    SearchLabel->hide();
    SearchLine->hide();
    return Panel7;
}

// Needs AddClient as the parent, so BuildAdditionalArea creates that first. Nothing here is in a
// layout: SplitInfoColumns and LayoutTabRow set the positions, driven by the two event filters.
QFrame* TMainForm::BuildDayListsPanel() {
    AddPanel = MakeBand("AddPanel", AddClient);
    AddPanel->installEventFilter(this);
    AddPanel->hide();
    Panel8 = MakeBand("Panel8", AddPanel);
    Panel8->installEventFilter(this);
    // Left to right: ProLabel2, 3, 4, 6, 5 with the tags 1 .. 5.
    static const char* const names[] = {"ProLabel2", "ProLabel3", "ProLabel4", "ProLabel6",
                                        "ProLabel5"};
    for (int tag = 1; tag <= model::ComponentCount; ++tag) {
        TProLabel* tab = MakeLabel(names[tag - 1], TextOf(model::ComponentNames[tag - 1]), Panel8);
        tab->SetAutoSize(false);
        tab->SetAlignment(Qt::AlignHCenter);
        tab->SetTag(tag);
        // The first tab starts as the selected one, in step with the currentTab_ of 1 that
        // FormCreate sets.
        tab->SetFontColor(tag == 1 ? platform::clBlack : platform::clGray);
        connect(tab, &TProLabel::clicked, this,
                [this, tab] { Handle([this, tab] { TabClick(tab); }); });
        TabLabels[static_cast<std::size_t>(tag - 1)] = tab;
    }
    Panel9 = MakeBand("Panel9", AddPanel);
    ProLabel7 = MakeLabel("ProLabel7", "Good days", Panel9);
    ProLabel8 = MakeLabel("ProLabel8", "Bad days", Panel9);
    for (TProLabel* header : {ProLabel7, ProLabel8}) {
        header->SetAutoSize(false);
        header->SetAlignment(Qt::AlignHCenter);
    }
    Memo1 = MakeMemo("Memo1", AddPanel);
    Memo2 = MakeMemo("Memo2", AddPanel);
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        // Both bars start switched off; UpdateListScrollBars is called after SplitInfoColumns,
        // once the lists have their new size.
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    return AddPanel;
}

QFrame* TMainForm::BuildLegend() {
    BottomPanel = MakeBand("BottomPanel", this);
    QHBoxLayout* row = RowLayout(BottomPanel);
    row->addSpacing(4);
    // Sample and name of one entry share a slot: c3 and lc3 both go to slot 2 of their arrays.
    for (int i = 1; i <= model::ComponentCount; ++i) {
        TProLabel* sample = MakeLabel(QString("c%1").arg(i), " _____", BottomPanel);
        // The line sample sits 4 pixels above the names' text line.
        sample->SetOffsetY(-4);
        TProLabel* name = MakeLabel(QString("lc%1").arg(i), QString(), BottomPanel);
        name->SetAutoSize(false);
        LegendSamples[static_cast<std::size_t>(i - 1)] = sample;
        LegendNames[static_cast<std::size_t>(i - 1)] = name;
        row->addWidget(sample);
        row->addWidget(name);
    }
    row->addStretch(1);
    return BottomPanel;
}

// Must run before the hand-made layouts, which read these heights back: SplitInfoColumns takes
// those of Panel8 and Panel9, LayoutAdditionalClient that of SearchLabel. Caption rows are four
// fifths of a bar, so a bar of 23 pixels gives 18.4, rounded to 18.
void TMainForm::SetBarHeights() {
    const int h = platform::MenuBarHeight(this);
    for (QFrame* bar : {Panel1, Panel2, Panel3, Panel6, BottomPanel}) {
        bar->setFixedHeight(h);
    }
    const int captionHeight = Round(0.8 * h);
    for (QFrame* bar : {DayCaptionPanel, CommCaptionPanel, Panel8, Panel9}) {
        bar->setFixedHeight(captionHeight);
    }
    SearchLabel->setFixedHeight(captionHeight);
}

void TMainForm::LayoutInformationAreas() {
    const bool day = settings_.showDayInfo;
    const bool add = settings_.showAddInfo;
    Panel4->setVisible(day || add);
    // With both areas off, hiding Panel4 is enough. Panel5 and Panel7 keep their own flags until
    // one area is switched on again.
    if (!(day || add)) {
        return;
    }
    Panel5->setVisible(day);
    Panel7->setVisible(add);
    if (day && add) {
        // FormResize splits by the same rule, so keep the two in step. A width of 640 with the 3
        // pixel handle gives 320 and 317. The lower bound of 1 matters because QSplitter treats a
        // size of 0 as a hidden pane.
        const int left = Round(0.5 * width());
        Splitter2->setSizes({left, std::max(1, width() - left - Splitter2->handleWidth())});
    }
}

void TMainForm::SplitInfoColumns() {
    // Integer division drops an odd pixel: a width of 301 gives two columns of 150 and leaves one
    // pixel free at the right.
    const int half = AddPanel->width() / 2;
    const int top = Panel8->height();
    const int rowHeight = Panel9->height();
    Panel8->setGeometry(0, 0, AddPanel->width(), top);
    Panel9->setGeometry(0, top, AddPanel->width(), rowHeight);
    ProLabel7->setGeometry(0, 0, half, rowHeight);
    ProLabel8->setGeometry(half, 0, half, rowHeight);
    const int listTop = top + rowHeight;
    // A panel lower than its tab and header rows would give a negative height, so the lists shrink
    // to 0 instead.
    const int listHeight = std::max(0, AddPanel->height() - listTop);
    Memo1->setGeometry(0, listTop, half, listHeight);
    Memo2->setGeometry(half, listTop, half, listHeight);
}

void TMainForm::LayoutTabRow() {
    // Cutting off the fraction keeps the five tabs inside the row: a width of 303 gives 60 each,
    // 300 in all, while rounding to 61 would need 305. The factor 0.2 assumes five components.
    const int tabWidth = static_cast<int>(std::trunc(0.2 * Panel8->width()));
    for (int i = 0; i < model::ComponentCount; ++i) {
        TabLabels[static_cast<std::size_t>(i)]->setGeometry(i * tabWidth, 0, tabWidth,
                                                            Panel8->height());
    }
}

// AddMemo or AddPanel take the whole area; the search link and its line sit
// at the bottom, over the panel, while they are shown.
void TMainForm::LayoutAdditionalClient() {
    const QRect area = AddClient->rect();
    AddMemo->setGeometry(area);
    int panelHeight = area.height();
    // isVisibleTo asks whether the link would show if AddClient did, so the layout is also right
    // before the window appears. Showing or hiding the link does not resize AddClient, so such a
    // change needs its own call of this method.
    if (SearchLabel->isVisibleTo(AddClient)) {
        const int linkHeight = SearchLabel->height();
        SearchLabel->setGeometry(0, area.height() - linkHeight, area.width(), linkHeight);
        // With an area 200 high and a link of 16, the link starts at 184, the line at 182, and the
        // panel gets the 182 pixels above.
        SearchLine->setGeometry(0, area.height() - linkHeight - 2, area.width(), 2);
        panelHeight -= linkHeight + 2;
    }
    AddPanel->setGeometry(0, 0, area.width(), std::max(0, panelHeight));
}

// One resize runs down a chain: AddClient's sets the size of AddPanel, whose own resize places
// Panel8, whose resize places the tabs. Qt holds back the resize event of a hidden widget until it
// is shown, so a hidden AddPanel is arranged when it appears.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == AddClient) {
            LayoutAdditionalClient();
        } else if (watched == AddPanel) {
            SplitInfoColumns();
            UpdateListScrollBars();
        } else if (watched == Panel8) {
            // Until created_ is set, FormCreate may not have loaded the settings and the cycle
            // table, so earlier resizes of the chart are passed over.
            LayoutTabRow();
        } else if (watched == MathGrid1 && created_) {
            // The chart lays out its plot for the new size here, erasing the
            // curves, and then draws them again before it paints.
            MathGrid1->PlotSize();
            // Catches standard exceptions itself, as none may escape from an event handler into
            // Qt.
            RefreshAfterResize();
        }
    }
    // The base class returns false, so the watched widget still receives the event after the work
    // above.
    return QWidget::eventFilter(watched, event);
}

} // namespace pelmora::mainwindow
