// The displayed month and the selected day.
#include "MainWindowFixture.h"

#include "controls/WrappingSpinBox.h"
#include "mainwindow/PeriodDialog.h"

#include <QComboBox>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

// Puts Anna in the first label and leaves the second label and every other setting to their
// defaults.
const char PersonAnna[] = "[Persons]\r\nPerson1=Anna\r\n";

class PeriodNavigationTest : public MainWindowTest {};

// Walks forward from a 31st through months too short for it, then back across the year boundary.
// At each step the selected day is cut to the length of the new month: 31 December -> 31 January
// -> 29 February 2000 -> 28 February 2001.
TEST_F(PeriodNavigationTest, ButtonsMoveTheMonthAndKeepTheDayWithinIt) {
    SetToday(sys_days{year{1999} / December / 31});
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& w = Open();
    ASSERT_EQ(Grid()->Column(), 31);
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(Label("ExDate")->Caption(), "January 2000");
    // The tooltips name where a click would lead and must be renewed with every move. From January
    // 2000 one month back is December, and one year on is 2001.
    EXPECT_EQ(Label("PrevMonthBtn")->toolTip(), "December");
    EXPECT_EQ(Label("NextYearBtn")->toolTip(), "2001");
    Click(Label("NextMonthBtn"));
    // 31 January -> February 2000 (a leap year): day 29.
    EXPECT_EQ(Label("ExDate")->Caption(), "February 2000");
    EXPECT_EQ(Grid()->Column(), 29);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Tuesday, February 29, 2000");
    Click(Label("NextYearBtn"));
    EXPECT_EQ(Label("ExDate")->Caption(), "February 2001");
    // A change of year can shorten the month too: 2001 is no leap year, so the 29th becomes the
    // 28th.
    EXPECT_EQ(Grid()->Column(), 28);
    // Back over the same ground: February 2001 -> February 2000 -> January 2000 -> December 1999.
    // The last step has to lower the year as well as wrap the month.
    Click(Label("PrevYearBtn"));
    Click(Label("PrevMonthBtn"));
    Click(Label("PrevMonthBtn"));
    EXPECT_EQ(Label("ExDate")->Caption(), "December 1999");
    // periodStart is the first of the displayed month, whichever day is selected.
    EXPECT_EQ(w.CurrentInfoState().periodStart, sys_days{year{1999} / December / 1});
    EXPECT_GT(CurvePixels(), 0);
    EXPECT_TRUE(w.ViewIdle());
    // Anna was born on 5 January 1970, so she is 29 on every day of December 1999. The check
    // therefore does not depend on the day the walk ended on.
    EXPECT_TRUE(Memo("DayMemo")->toPlainText().startsWith("Age: 29 years"));
}

// The plain 30-day case, with no leap year involved: August 31 has no counterpart in September, so
// the selection lands on the 30th and not on October 1.
TEST_F(PeriodNavigationTest, Day31ThenNextMonthSelectsThe30th) {
    SetToday(sys_days{year{1999} / August / 31});
    WriteFiles(TwoPersons, PersonAnna);
    Open();
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(Grid()->Column(), 30);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Thursday, September 30, 1999");
}

// Runs the upper end: one year after June 9999 would be 10000, which is outside the calendar.
TEST_F(PeriodNavigationTest, TheCalendarEndsAtTheYears1And9999) {
    SetToday(sys_days{year{9999} / June / 10});
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& w = Open();
    // The button that would leave the calendar is disabled: a click does nothing.
    EXPECT_FALSE(Label("NextYearBtn")->isEnabled());
    Click(Label("NextYearBtn"));
    EXPECT_EQ(Label("ExDate")->Caption(), "June 9999");
    EXPECT_TRUE(w.ViewIdle());
}

// There is no SetToday here, so the expected captions rely on the fixture's own date, which lies
// in September 1999.
TEST_F(PeriodNavigationTest, MouseAndArrowKeysSelectDaysWithinTheMonth) {
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& w = Open();
    ClickDay(31); // September has 30 days: its last column is the 1st of October
    EXPECT_EQ(Grid()->Column(), 30);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Thursday, September 30, 1999");
    // Kept so that the later comparison can show that the memo's text changes with the day, not
    // only the label's caption.
    const QString day30 = Memo("DayMemo")->toPlainText();
    // The keys go to the main window, not to the grid. Right on the 30th stays where it is, as
    // Left does on the 1st further down: arrow keys do not leave the month.
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(Grid()->Column(), 30);
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(Grid()->Column(), 29);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Wednesday, September 29, 1999");
    EXPECT_NE(Memo("DayMemo")->toPlainText(), day30);
    ClickDay(1);
    EXPECT_EQ(Grid()->Column(), 1);
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(Grid()->Column(), 1);
    ClickDay(5);
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Sunday, September 05, 1999");
}

// The selected-period button accepts only when month and year together differ from the displayed
// period. The day of periodDate does not count: September 1 and September 7 are both refused for
// September 1999, while September 2000 is accepted.
TEST_F(PeriodNavigationTest, PeriodDialogEndsWithOkOnlyForAnotherMonth) {
    const sys_days today{year{1999} / September / 7};
    struct Case {
        sys_days periodDate;
        int monthIndex; // 0 = January
        const char* year;
        // Stands for two things that must agree: the dialog's result, and whether ChosenDate holds
        // a value.
        bool accepted;
    };
    const Case cases[] = {
        {sys_days{year{1999} / September / 1}, 8, "1999", false},
        {sys_days{year{1999} / September / 7}, 8, "1999", false},
        {sys_days{year{1999} / September / 1}, 8, "2000", true},
        {sys_days{year{1999} / September / 1}, 0, "1", true},
        // A year below 1 counts as 1.
        {sys_days{year{1999} / September / 1}, 11, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "month " << c.monthIndex + 1 << " of " << c.year);
        // The dialog is never executed. Its fields are set and its click methods called directly,
        // so no event loop or modal handler is needed.
        PeriodDialog form(nullptr, "September 1999", c.periodDate, today);
        EXPECT_EQ(form.windowTitle(), "Period select");
        EXPECT_EQ(form.monthBox->currentText(), "September");
        EXPECT_EQ(form.yearField->text(), "1999");
        EXPECT_EQ(form.currentPeriodButton->Caption(), "Set the current period - September 1999");
        form.monthBox->setCurrentIndex(c.monthIndex);
        form.yearField->setText(c.year);
        EXPECT_TRUE(form.selectedPeriodButton->Caption().startsWith("Set selected period - "));
        form.SelectedPeriodClick();
        EXPECT_EQ(form.result() == QDialog::Accepted, c.accepted) << c.year;
        EXPECT_EQ(form.ChosenDate().has_value(), c.accepted);
    }
    // The other button ignores both the displayed period and the fields and takes the month of
    // today: with March 2005 displayed and today September 7, 1999, it gives September 1, 1999.
    PeriodDialog current(nullptr, "March 2005", sys_days{year{2005} / March / 1}, today);
    current.CurrentPeriodClick();
    // Has to be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(current.ChosenDate().has_value());
    EXPECT_EQ(*current.ChosenDate(), year{1999} / September / 1);
}

TEST_F(PeriodNavigationTest, PeriodDialogFromTheMonthTextShowsTheChosenMonth) {
    WriteFiles(TwoPersons, PersonAnna);
    Open();
    // The handler is set up before the click that opens the dialog, as the click itself leads into
    // it. Month index 1 is February.
    WhenModal<PeriodDialog>([](PeriodDialog* form) {
        form->monthBox->setCurrentIndex(1);
        form->yearField->setText("2004");
        form->SelectedPeriodClick();
    });
    Click(Label("ExDate"));
    EXPECT_EQ(Label("ExDate")->Caption(), "February 2004");
    EXPECT_EQ(Grid()->Period(), "01.02.2004");
    // The dialog picks only a month, so the selected day stays the 7th of the fixture's date.
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - February 2004");

    // The dialog now opens on February 2004. Confirming it unchanged is the refused case, and the
    // window must keep its month.
    WhenModal<PeriodDialog>([](PeriodDialog* form) { form->SelectedPeriodClick(); });
    Click(Label("ExDate"));
    EXPECT_EQ(Label("ExDate")->Caption(), "February 2004");
}

} // namespace
} // namespace pelmora::mainwindow::testing
