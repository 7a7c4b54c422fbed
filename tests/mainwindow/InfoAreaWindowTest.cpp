// The two information texts in the window: they follow every change of the
// view, and the Additional info area shows the form of the mode.
#include "MainWindowFixture.h"

#include "texts/DayInfoText.h"

#include <QMenu>
#include <QScrollBar>
#include <QSplitter>

namespace pelmora::mainwindow::testing {
namespace {

class InfoAreaWindowTest : public MainWindowTest {};

TEST_F(InfoAreaWindowTest, TextsFollowPersonModeShapeMonthDayAndTab) {
    WriteFiles(TwoPersons, "");
    TMainForm& w = Open();
    EXPECT_TRUE(w.DayMemo->toPlainText().isEmpty());

    // A person from the menu.
    Click(w.User1Label);
    ASSERT_EQ(w.UsersMenu->actions().size(), 2);
    w.UsersMenu->actions().at(1)->trigger();
    w.UsersMenu->hide();
    ASSERT_EQ(w.User1Label->Caption(), "Bob");
    QStringList day = Lines(w.DayMemo);
    ASSERT_EQ(day.size(), 7);
    EXPECT_TRUE(day[0].startsWith("Age: 14 years 6 months 4 days (or 5,301 days"));
    EXPECT_EQ(day[6].section('\t', 0, 0), "  Average ");
    EXPECT_EQ(w.DayMemo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Personal, Standard: the balance memo.
    EXPECT_TRUE(w.AddMemo->isVisible());
    EXPECT_FALSE(w.AddPanel->isVisible());
    EXPECT_EQ(w.CommLabel->Caption(), "Additional info - September 1999");
    EXPECT_EQ(Lines(w.AddMemo).size(), 7);
    EXPECT_EQ(Lines(w.AddMemo)[2], "\t\tPositive phase\tNegative phase");

    // Compatibility with a second person.
    Click(w.BioModeLabel);
    EXPECT_TRUE(w.DayMemo->toPlainText().isEmpty());
    Click(w.User2Label);
    w.UsersMenu->actions().first()->trigger();
    w.UsersMenu->hide();
    day = Lines(w.DayMemo);
    ASSERT_EQ(day.size(), 8);
    EXPECT_EQ(day[0], "Phases for Bob and Anna");
    EXPECT_EQ(w.DayMemo->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(w.CommLabel->Caption(), "Additional info - persons compatibility");
    EXPECT_EQ(Lines(w.AddMemo)[0], "  Compatibility for Bob and Anna");

    // Shape.
    Click(w.SwitchItem);
    day = Lines(w.DayMemo);
    EXPECT_EQ(day[0], "Percents for Bob and Anna");
    EXPECT_TRUE(day[7].contains("%\t\t"));

    // Back to Personal: the tabbed panel of the Enhanced shape.
    Click(w.BioModeLabel);
    EXPECT_TRUE(w.AddPanel->isVisible());
    EXPECT_FALSE(w.AddMemo->isVisible());
    EXPECT_TRUE(Lines(w.DayMemo)[2].endsWith("% "));
    EXPECT_EQ(w.ProLabel7->Caption(), "Good days");

    // Next month.
    Click(w.NextMonthBtn);
    EXPECT_EQ(w.CommLabel->Caption(), "Additional info - October 1999");
    EXPECT_EQ(w.DayLabel->Caption(), "Day info - Thursday, October 07, 1999");
    const QString october7 = w.DayMemo->toPlainText();

    // Another day only rebuilds the Day information.
    w.Memo1->setPlainText("kept");
    ClickDay(20);
    EXPECT_EQ(w.DayLabel->Caption(), "Day info - Wednesday, October 20, 1999");
    EXPECT_NE(w.DayMemo->toPlainText(), october7);
    EXPECT_EQ(w.Memo1->toPlainText(), "kept");
    EXPECT_EQ(w.DayMemo->toPlainText(), BuildDayInfo(w.CurrentInfoState()).lines.join('\n'));

    // The Average tab: best and worst day and the search link.
    Click(w.TabLabels[4]);
    EXPECT_EQ(w.CurrentTab(), 5);
    EXPECT_EQ(w.Settings().personalActiveItem, "Average");
    EXPECT_EQ(w.ProLabel7->Caption(), "Best day");
    EXPECT_EQ(w.ProLabel8->Caption(), "Worst day");
    EXPECT_EQ(Lines(w.Memo1).size(), 1);
    EXPECT_EQ(Lines(w.Memo2).size(), 1);
    EXPECT_TRUE(w.Memo1->toPlainText().startsWith("  "));
    EXPECT_TRUE(w.SearchLabel->isVisible());
    EXPECT_EQ(w.TabLabels[4]->FontColor(), platform::clBlack);
    EXPECT_EQ(w.TabLabels[0]->FontColor(), platform::clGray);

    Click(w.TabLabels[1]);
    EXPECT_FALSE(w.SearchLabel->isVisible());
    EXPECT_EQ(w.ProLabel7->Caption(), "Good days");
    EXPECT_EQ(w.ProLabel8->Caption(), "Bad days");
}

TEST_F(InfoAreaWindowTest, ClickingTheActiveTabOnlyRecolours) {
    WriteFiles(TwoPersons, "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                           "[PersModeItem]\r\nActiveItem=Average\r\n");
    TMainForm& w = Open();
    EXPECT_EQ(w.CurrentTab(), 5);
    EXPECT_EQ(w.TabLabels[4]->FontColor(), platform::clBlack);
    EXPECT_TRUE(w.SearchLabel->isVisible());
    // One line each: no scroll bars.
    EXPECT_EQ(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.Memo2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    w.Memo1->setPlainText("kept");
    Click(w.TabLabels[4]);
    EXPECT_EQ(w.Memo1->toPlainText(), "kept");
    // Tab widths: a fifth of the row each; lists half the panel each.
    EXPECT_EQ(w.TabLabels[0]->width(), w.Panel8->width() / 5);
    EXPECT_EQ(w.Memo1->width(), w.AddPanel->width() / 2);
    EXPECT_EQ(w.Memo2->x(), w.AddPanel->width() / 2);
}

TEST_F(InfoAreaWindowTest, ListsGetAScrollBarOnlyWhenTheirLinesDoNotFit) {
    // A low good-days bound: about half the month are good Physical days.
    WriteFiles("[Ann]\r\nBIRTHDAY=01.01.1999\r\n",
               "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Ann\r\n[BOUNDS]\r\n11=50\r\n");
    TMainForm& w = Open(QSize(900, 900));
    ASSERT_GT(Lines(w.Memo1).size(), 4);
    // A tall information area shows every line; a low one cannot.
    w.Splitter1->setSizes({400, 450});
    w.resize(901, 900);
    EXPECT_EQ(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    w.Splitter1->setSizes({800, 80});
    w.resize(900, 900);
    EXPECT_EQ(w.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(InfoAreaWindowTest, HiddenAdditionalInfoIsNotRebuiltAndOnlyItsAreaShows) {
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n[INFORMATION]\r\nDay=0\r\nComm=1\r\n");
    TMainForm& w = Open();
    EXPECT_FALSE(w.Panel5->isVisible());
    EXPECT_TRUE(w.Panel7->isVisible());
    EXPECT_TRUE(w.DayMemo->toPlainText().startsWith("Age:"));
    w.Settings().showAddInfo = false;
    w.AddMemo->setPlainText("kept");
    Click(w.NextMonthBtn);
    EXPECT_EQ(w.AddMemo->toPlainText(), "kept");
    EXPECT_EQ(w.CommLabel->Caption(), "Additional info - September 1999");
}

} // namespace
} // namespace pelmora::mainwindow::testing
