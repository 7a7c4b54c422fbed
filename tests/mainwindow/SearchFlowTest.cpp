/*
 * Drives the search window through the main window: a label link opens it, its fields set the
 * span, and its button fills two lists of days. A double click on a found day feeds back into the
 * main window, which moves to that month and day. The search window is a child of the main window
 * and is reused after closing, so the pointer stays usable while the main window exists. The
 * search runs inside the button's click but still lets events through, which is how the last test
 * can close the main window in the middle of it.
 */
#include "dialogs/SearchWindow.h"
#include "mainwindow/MainWindowFixture.h"
#include "support/Pointer.h"

#include <QComboBox>
#include <QListView>
#include <QSpinBox>

namespace pelmora::mainwindow::testing {
namespace {

// Anna in Personal mode, Enhanced curves, the Average tab: the search link shows.
const QByteArray AverageTab = "[MODES]\r\nSWITCH MODE=1\r\n[Persons]\r\nPerson1=Anna\r\n"
                              "[PersModeItem]\r\nActiveItem=Average\r\n";

// The settings used by these tests must make the link visible, because OpenSearch reaches the
// search window only through it.
class SearchFlowTest : public MainWindowTest {
protected:
    // Returns null if the click opened nothing, so callers assert on the result before using it.
    // The main window owns the returned form.
    dialogs::SearchWindow* OpenSearch() {
        auto* link = Label("SearchLabel");
        EXPECT_TRUE(link->isVisible());
        QTest::mouseClick(link, Qt::LeftButton);
        return window->findChild<dialogs::SearchWindow*>();
    }

    // Takes the month as 1 to 12 and turns it into the box's index: March, 3, becomes 2. It also
    // sets Best and Worst, so a test that wants another value has to set it afterwards.
    static void SetSpan(dialogs::SearchWindow& form, int month, int year, int years) {
        form.findChild<QComboBox*>("MonthBox")->setCurrentIndex(month - 1);
        form.findChild<QSpinBox*>("YearBox")->setValue(year);
        form.findChild<QSpinBox*>("YearCount")->setValue(years);
        form.findChild<QSpinBox*>("Best")->setValue(51);
        form.findChild<QSpinBox*>("Worst")->setValue(49);
    }
};

TEST_F(SearchFlowTest, LinkOpensOneKeptWindowAndLooksPlainUntilHovered) {
    WriteFiles(TwoPersons, AverageTab);
    Open();
    auto* link = Label("SearchLabel");
    EXPECT_FALSE(link->FontUnderline());
    EXPECT_NE(link->FontColor(), platform::clBlue);
    pelmora::testing::SendEnter(link);
    EXPECT_TRUE(link->FontUnderline());
    EXPECT_EQ(link->FontColor(), platform::clBlue);
    pelmora::testing::SendLeave(link);
    EXPECT_FALSE(link->FontUnderline());

    dialogs::SearchWindow* form = OpenSearch();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The form starts at the month the main window displays.
    EXPECT_EQ(form->findChild<QComboBox*>("MonthBox")->currentText(), "September");
    EXPECT_EQ(form->findChild<QSpinBox*>("YearBox")->value(), 1999);
    form->close();
    EXPECT_FALSE(form->isVisible());
    // Closing only hides the form: the second click on the link must bring back the same object,
    // and no second one may exist.
    EXPECT_EQ(OpenSearch(), form);
    EXPECT_EQ(window->findChildren<dialogs::SearchWindow*>().size(), 1);
}

// A double click on March 07, 2001 shows March 2001 with the 7th selected.
TEST_F(SearchFlowTest, DoubleClickOnAFoundDayMovesTheWindowThere) {
    WriteFiles(TwoPersons, AverageTab);
    Open();
    dialogs::SearchWindow* form = OpenSearch();
    ASSERT_NE(form, nullptr);
    SetSpan(*form, 3, 2001, 1);
    // The click returns when the search is over, so the lists can be read right after it.
    QTest::mouseClick(form->findChild<QWidget*>("FindBtn"), Qt::LeftButton);
    bool clicked = false;
    // Whether the day counts as good or bad depends on its value, so both lists are looked through
    // and one without it is skipped.
    for (const char* name : {"BestList", "WorstList"}) {
        auto* list = form->findChild<QListView*>(name);
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, "March 07, 2001", 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            continue;
        }
        // The row may lie outside the visible part of the list. It is scrolled into view, and
        // events are handled, before its rectangle is used as the place to click.
        list->scrollTo(found.front());
        QApplication::processEvents();
        const QPoint at = list->visualRect(found.front()).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        clicked = true;
    }
    // Tells a day that was not found apart from a double click that had no effect.
    ASSERT_TRUE(clicked);
    EXPECT_EQ(Label("ExDate")->Caption(), "March 2001");
    EXPECT_EQ(Label("DayLabel")->Caption(), "Day info - Wednesday, March 07, 2001");
    EXPECT_EQ(Grid()->Column(), 7);
    EXPECT_EQ(Label("CommLabel")->Caption(), "Additional info - March 2001");
}

// Closing the main window during a search stops it after the current month,
// and the search window's fields are saved with the other settings.
TEST_F(SearchFlowTest, ClosingTheMainWindowStopsTheSearchAndSaves) {
    WriteFiles(TwoPersons, AverageTab);
    Open();
    dialogs::SearchWindow* form = OpenSearch();
    ASSERT_NE(form, nullptr);
    // 999 years keep the search busy long enough for the timer to fire while it is still running.
    SetSpan(*form, 1, 2000, 999);
    // Comes after SetSpan, which would set the field back to 51.
    form->findChild<QSpinBox*>("Best")->setValue(77);
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        // The timer repeats, so it is stopped first; otherwise it could close the window again on
        // the next round of events.
        during.stop();
        window->close();
    });
    during.start(0);
    QTest::mouseClick(form->findChild<QWidget*>("FindBtn"), Qt::LeftButton);
    // Closing hides the main window but does not delete it, so form can still be asked about its
    // state.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form->Searching());
    const QAbstractItemModel* best = form->findChild<QListView*>("BestList")->model();
    ASSERT_GT(best->rowCount(), 0);
    // The last day found is still in 2000, the first of the 999 years, which shows that the search
    // broke off early and kept what it had found.
    EXPECT_TRUE(best->index(best->rowCount() - 1, 0).data().toString().endsWith(", 2000"));
    const QByteArray ini = ReadHomeFile("pelmora.ini");
    EXPECT_TRUE(ini.contains("51=77\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Search]\r\nYearForward=999\r\n")) << ini.toStdString();
}

} // namespace
} // namespace pelmora::mainwindow::testing
