// What a screen reader finds in the main window.
#include "MainWindowFixture.h"

#include <QAccessible>

namespace pelmora::mainwindow::testing {
namespace {

using namespace std::chrono;

class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, ChartIsNamedAndDescribesTheMonthAndTheSelectedDay) {
    SetToday(sys_days{year{1999} / September / 7});
    WriteFiles(TwoPersons, "[Persons]\r\nPerson1=Anna\r\n");
    TMainForm& w = Open();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(Grid());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), "Biorhythm chart");
    EXPECT_EQ(chart->text(QAccessible::Description),
              "September 1999, selected day Tuesday, September 07, 1999");
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(chart->text(QAccessible::Description),
              "September 1999, selected day Monday, September 06, 1999");
    Click(Label("NextMonthBtn"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              "October 1999, selected day Wednesday, October 06, 1999");
}

} // namespace
} // namespace pelmora::mainwindow::testing
