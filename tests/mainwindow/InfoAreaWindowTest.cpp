// The two information texts in the window: they follow every change of the
// view, and the Additional info area shows the form of the mode.
#include "MainWindowFixture.h"

#include "texts/AdditionalInfoText.h"
#include "texts/DayInfoText.h"

#include <QMenu>
#include <QScrollBar>
#include <QSplitter>

namespace pelmora::mainwindow::testing {
namespace {

class InfoAreaWindowTest : public MainWindowTest {};

TEST_F(InfoAreaWindowTest, TextsFollowPersonModeShapeMonthDayAndTab) {
    WriteFiles(TwoPersons, "");
    MainWindow& w = Open();
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().isEmpty());

    // A person from the menu.
    Click(Label("User1Label"));
    ASSERT_EQ(Menu("UsersMenu")->actions().size(), 2);
    Menu("UsersMenu")->actions().at(1)->trigger();
    Menu("UsersMenu")->hide();
    ASSERT_EQ(Label("User1Label")->Caption(), "Bob");
    QStringList day = Lines(Memo("DayMemo"));
    ASSERT_EQ(day.size(), 7);
    EXPECT_TRUE(day[0].startsWith("Age: 14 years 6 months 4 days (or 5,301 days"));
    EXPECT_EQ(day[6].section('\t', 0, 0), "  Average ");
    EXPECT_EQ(Memo("DayMemo")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Personal, Standard: the balance memo.
    EXPECT_TRUE(Memo("AddMemo")->isVisible());
    EXPECT_FALSE(Panel("AddPanel")->isVisible());
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - September 1999");
    EXPECT_EQ(Lines(Memo("AddMemo")).size(), 7);
    EXPECT_EQ(Lines(Memo("AddMemo"))[2], "\t\tPositive phase\tNegative phase");

    // Compatibility with a second person.
    Click(Label("BioModeLabel"));
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().isEmpty());
    Click(Label("User2Label"));
    Menu("UsersMenu")->actions().first()->trigger();
    Menu("UsersMenu")->hide();
    day = Lines(Memo("DayMemo"));
    ASSERT_EQ(day.size(), 8);
    EXPECT_EQ(day[0], "Phases for Bob and Anna");
    EXPECT_EQ(Memo("DayMemo")->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - persons compatibility");
    EXPECT_EQ(Lines(Memo("AddMemo"))[0], "  Compatibility for Bob and Anna");

    // Shape.
    Click(Label("SwitchItem"));
    day = Lines(Memo("DayMemo"));
    EXPECT_EQ(day[0], "Percents for Bob and Anna");
    EXPECT_TRUE(day[7].contains("%\t\t"));

    // Back to Personal: the tabbed panel of the Enhanced shape.
    Click(Label("BioModeLabel"));
    EXPECT_TRUE(Panel("AddPanel")->isVisible());
    EXPECT_FALSE(Memo("AddMemo")->isVisible());
    EXPECT_TRUE(Lines(Memo("DayMemo"))[2].endsWith("% "));
    EXPECT_EQ(Label("leftListHeader")->Caption(), "Good days");

    // Next month.
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - October 1999");
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Thursday, October 07, 1999");
    const QString october7 = Memo("DayMemo")->toPlainText();

    // Another day only rebuilds the Day information.
    Memo("leftListMemo")->setPlainText("kept");
    ClickDay(20);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Wednesday, October 20, 1999");
    EXPECT_NE(Memo("DayMemo")->toPlainText(), october7);
    EXPECT_EQ(Memo("leftListMemo")->toPlainText(), "kept");
    EXPECT_EQ(Memo("DayMemo")->toPlainText(), BuildDayInfo(w.CurrentInfoState()).lines.join('\n'));

    // The Average tab: best and worst day and the search link.
    Click(Tab(4));
    EXPECT_EQ(CurrentTab(), 5);
    EXPECT_EQ(w.Settings().personalActiveItem, "Average");
    EXPECT_EQ(Label("leftListHeader")->Caption(), "Best day");
    EXPECT_EQ(Label("rightListHeader")->Caption(), "Worst day");
    EXPECT_EQ(Lines(Memo("leftListMemo")).size(), 1);
    EXPECT_EQ(Lines(Memo("rightListMemo")).size(), 1);
    EXPECT_TRUE(Memo("leftListMemo")->toPlainText().startsWith("  "));
    EXPECT_TRUE(Label("SearchLabel")->isVisible());
    EXPECT_EQ(Tab(4)->FontColor(), platform::clBlack);
    EXPECT_EQ(Tab(0)->FontColor(), platform::clGray);

    Click(Tab(1));
    EXPECT_FALSE(Label("SearchLabel")->isVisible());
    EXPECT_EQ(Label("leftListHeader")->Caption(), "Good days");
    EXPECT_EQ(Label("rightListHeader")->Caption(), "Bad days");
}

TEST_F(InfoAreaWindowTest, ClickingTheActiveTabOnlyRecolours) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "[PersModeItem]\r\nActiveItem=Average\r\n");
    Open();
    EXPECT_EQ(CurrentTab(), 5);
    EXPECT_EQ(Tab(4)->FontColor(), platform::clBlack);
    EXPECT_TRUE(Label("SearchLabel")->isVisible());
    // One line each: no scroll bars.
    EXPECT_EQ(Memo("leftListMemo")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo("rightListMemo")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Memo("leftListMemo")->setPlainText("kept");
    Click(Tab(4));
    EXPECT_EQ(Memo("leftListMemo")->toPlainText(), "kept");
    // Tab widths: a fifth of the row each; lists half the panel each.
    EXPECT_EQ(Tab(0)->width(), Panel("tabBar")->width() / 5);
    EXPECT_EQ(Memo("leftListMemo")->width(), Panel("AddPanel")->width() / 2);
    EXPECT_EQ(Memo("rightListMemo")->x(), Panel("AddPanel")->width() / 2);
}

TEST_F(InfoAreaWindowTest, ListsGetAScrollBarOnlyWhenTheirLinesDoNotFit) {
    // A low good-days bound: about half the month are good Physical days.
    WriteFiles("[Ann]\r\nBIRTHDAY=01.01.1999\r\n",
               "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Ann\r\n[BOUNDS]\r\n11=50\r\n");
    MainWindow& w = Open(QSize(900, 900));
    ASSERT_GT(Lines(Memo("leftListMemo")).size(), 4);
    // A tall information area shows every line; a low one cannot.
    Find<QSplitter>("infoSplitter")->setSizes({400, 450});
    w.resize(901, 900);
    EXPECT_EQ(Memo("leftListMemo")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    Find<QSplitter>("infoSplitter")->setSizes({800, 80});
    w.resize(900, 900);
    EXPECT_EQ(Memo("leftListMemo")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(InfoAreaWindowTest, HiddenAdditionalInfoIsNotRebuiltAndOnlyItsAreaShows) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n[INFORMATION]\r\nDay=0\r\nComm=1\r\n");
    MainWindow& w = Open();
    EXPECT_FALSE(Panel("dayInfoPanel")->isVisible());
    EXPECT_TRUE(Panel("additionalInfoPanel")->isVisible());
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().startsWith("Age:"));
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - September 1999");
    w.close();

    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n[INFORMATION]\r\nDay=1\r\nComm=0\r\n");
    Open();
    EXPECT_TRUE(Panel("dayInfoPanel")->isVisible());
    EXPECT_FALSE(Panel("additionalInfoPanel")->isVisible());
    Memo("AddMemo")->setPlainText("kept");
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(Memo("AddMemo")->toPlainText(), "kept");
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info");
}

} // namespace
// The month balance depends on the plot width: at start and after a resize
// it is the balance of the plot the user sees, not of the chart before its
// first layout.
TEST_F(InfoAreaWindowTest, MonthBalanceIsBuiltForTheVisiblePlotWidth) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    MainWindow& w = Open(QSize(706, 520));
    const auto shownBalance = [&] {
        const texts::InfoState state = w.CurrentInfoState();
        EXPECT_EQ(state.plotWidth, Grid()->PlotSize().width());
        EXPECT_GT(state.plotWidth, 155);
        return texts::BuildMonthBalance(state);
    };
    EXPECT_EQ(Lines(Memo("AddMemo")), shownBalance());
    for (const QSize size : {QSize(1510, 700), QSize(640, 480)}) {
        w.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(Lines(Memo("AddMemo")), shownBalance()) << size.width();
    }
}

} // namespace pelmora::mainwindow::testing
