// Today follows the clock: a date change moves a view that showed today to
// the new today, and leaves any other view where the user put it.
#include "MainWindowFixture.h"

#include "platform/DateWatch.h"

#include <QSignalSpy>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

const char PersonAnna[] = "[Persons]\r\nPerson1=Anna\r\n";

// Fixture that drives the date watch by hand: a test sets the clock and calls Check itself, so no
// case has to wait for a timer or for a real midnight.
class TodayFollowsTest : public MainWindowTest {
protected:
    // The clock moves to `day`, and the window's date watch looks at it, as
    // it does every half minute and just after midnight.
    void MoveClock(sys_days day) {
        // The clock must move first, because Check compares the current date with the one it saw
        // before; in the other order it would find no change and the view would stay.
        SetToday(day);
        Find<platform::DateWatch>("DateWatch")->Check();
    }
    // The month shown and the selected day, as "September 1999 / 7".
    QString ShownDay() const {
        // Month and day are joined into one text, so a single comparison catches a view that moved
        // to the right day number in the wrong month, such as October 7 in place of September 7.
        return Label("ExDate")->Caption() + " / " + QString::number(Grid()->Column());
    }
};

TEST_F(TodayFollowsTest, AViewOnTodayMovesToTheNewToday) {
    struct Case {
        const char* name;
        sys_days before;
        sys_days after;
        const char* shown;
        const char* dayCaption;
        const char* todayCaption;
    };
    const Case cases[] = {
        {"midnight", sys_days{year{1999} / September / 7}, sys_days{year{1999} / September / 8},
         "September 1999 / 8", "Day info - Wednesday, September 08, 1999",
         "Today is Wednesday, September 08, 1999"},
        {"month end", sys_days{year{1999} / September / 30}, sys_days{year{1999} / October / 1},
         "October 1999 / 1", "Day info - Friday, October 01, 1999",
         "Today is Friday, October 01, 1999"},
        {"year end", sys_days{year{2026} / December / 31}, sys_days{year{2027} / January / 1},
         "January 2027 / 1", "Day info - Friday, January 01, 2027",
         "Today is Friday, January 01, 2027"},
        // Back from a suspend of several weeks, or a clock set back.
        {"weeks later", sys_days{year{1999} / September / 7}, sys_days{year{1999} / November / 30},
         "November 1999 / 30", "Day info - Tuesday, November 30, 1999",
         "Today is Tuesday, November 30, 1999"},
        {"clock set back", sys_days{year{2000} / March / 1}, sys_days{year{2000} / February / 29},
         "February 2000 / 29", "Day info - Tuesday, February 29, 2000",
         "Today is Tuesday, February 29, 2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock is set before the window opens, so the view starts on c.before as its today;
        // only such a view is expected to move along.
        SetToday(c.before);
        WriteFiles(TwoPersons, PersonAnna);
        MainWindow& w = Open();
        // Both memo texts are taken while the old day is still shown; after MoveClock they prove
        // that the texts were rebuilt and not just the captions.
        const QString dayInfoBefore = Memo("DayMemo")->toPlainText();
        const QString additionalBefore = Memo("AddMemo")->toPlainText();
        MoveClock(c.after);
        EXPECT_EQ(ShownDay(), c.shown);
        EXPECT_EQ(Label("DayLabel")->Caption(), c.dayCaption);
        EXPECT_EQ(Label("Today")->Caption(), c.todayCaption);
        // The period starts on the first of the new month: for 29 February 2000 that is 1 February
        // 2000.
        EXPECT_EQ(w.CurrentInfoState().periodStart,
                  sys_days{year_month_day{c.after}.year() / year_month_day{c.after}.month() / 1});
        EXPECT_NE(Memo("DayMemo")->toPlainText(), dayInfoBefore);
        // The additional text is only required to differ when the month does; the midnight row
        // stays within September and so skips this check.
        if (year_month_day{c.after}.month() != year_month_day{c.before}.month()) {
            EXPECT_NE(Memo("AddMemo")->toPlainText(), additionalBefore);
        }
        EXPECT_GT(CurvePixels(), 0);
        EXPECT_TRUE(w.ViewIdle());
        window.reset();
    }
}

// Leaving today by a day or a month is enough to keep the view still, even where the new today
// lands on the day already shown, as in the first row (8 September) and the third (7 October).
TEST_F(TodayFollowsTest, AViewElsewhereStays) {
    struct Case {
        const char* name;
        int key; // how the user left today
        sys_days after;
        const char* shown;
    };
    // Today is 7 September 1999.
    const Case cases[] = {
        {"another day, midnight", Qt::Key_Right, sys_days{year{1999} / September / 8},
         "September 1999 / 8"},
        {"another day, month end", Qt::Key_Left, sys_days{year{1999} / October / 1},
         "September 1999 / 6"},
        {"another month, its day", Qt::Key_PageDown, sys_days{year{1999} / October / 7},
         "October 1999 / 7"},
        {"another month, year end", Qt::Key_PageUp, sys_days{year{2000} / January / 1},
         "August 1999 / 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFiles(TwoPersons, PersonAnna);
        OpenActive();
        // The key is pressed before the clock moves, so when the date changes the view is no
        // longer on today.
        Press(c.key);
        const QString shownBefore = ShownDay();
        const QString dayInfoBefore = Memo("DayMemo")->toPlainText();
        MoveClock(c.after);
        // The first comparison shows that the clock moved nothing; the second pins where the key
        // had put the view, so a key without effect cannot pass.
        EXPECT_EQ(ShownDay(), shownBefore);
        EXPECT_EQ(ShownDay(), c.shown);
        EXPECT_EQ(Memo("DayMemo")->toPlainText(), dayInfoBefore);
        EXPECT_TRUE(Label("Today")->Caption().startsWith("Today is "));
        // The Today caption follows the clock even though the view stays, so it must no longer
        // name 7 September.
        EXPECT_NE(Label("Today")->Caption(), "Today is Tuesday, September 07, 1999");
        window.reset();
        // Puts the clock back for the next row, whose window must again open on 7 September.
        SetToday(sys_days{year{1999} / September / 7});
    }
}

TEST_F(TodayFollowsTest, NothingHappensWhileTheDateStays) {
    WriteFiles(TwoPersons, PersonAnna);
    MainWindow& w = Open();
    QSignalSpy changes(&w, &MainWindow::todayChanged);
    auto* watch = Find<platform::DateWatch>("DateWatch");
    QSignalSpy dateChanges(watch, &platform::DateWatch::dateChanged);
    watch->Check();
    watch->Check();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(dateChanges.count(), 0);
    MoveClock(sys_days{year{1999} / September / 8});
    watch->Check();
    EXPECT_EQ(changes.count(), 1);
    // This has to be an assertion that stops the test, since the lines below index the first
    // recorded signal.
    ASSERT_EQ(dateChanges.count(), 1);
    // The signal carries the old date first and the new one second. The extra Check after
    // MoveClock saw the same date again and added no second signal.
    EXPECT_EQ(dateChanges[0][0].value<sys_days>(), sys_days{year{1999} / September / 7});
    EXPECT_EQ(dateChanges[0][1].value<sys_days>(), sys_days{year{1999} / September / 8});
}

} // namespace
} // namespace pelmora::mainwindow::testing
