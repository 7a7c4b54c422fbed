/*
 * Drives the month box, the wrapping number field and a pair of linked list boxes with simulated
 * clicks, keys and events, and checks what a user or a screen reader would find. The number field
 * tests share one fixture whose field starts at 31 within bounds 1 to 31, so the first step up
 * already wraps. The list test links its two boxes by a callback that passes the scrolled row of
 * one to the other.
 */
#include "controls/FollowingListBox.h"
#include "controls/LeadingListBox.h"
#include "controls/MonthComboBox.h"
#include "controls/WrappingSpinBox.h"
#include "platform/Beep.h"
#include "support/GuiFixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFocusEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <QToolButton>

namespace pelmora::controls {
namespace {

// A screen reader names a month box by its label and reads the month as its
// value; its action opens the list of months, its one child.
TEST(MonthComboBoxTest, NamedByItsLabelWithTheMonthAsValue) {
    QWidget window;
    MonthComboBox* box = new MonthComboBox(QStringLiteral("Search since month"), &window);
    // Indexes count from zero, so 2 is March and 11 is December.
    box->setCurrentIndex(2);
    window.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ComboBox);
    EXPECT_EQ(face->text(QAccessible::Name), "Search since month");
    EXPECT_EQ(face->text(QAccessible::Value), "March");
    EXPECT_EQ(box->count(), 12);
    EXPECT_EQ(box->itemText(11), "December");
    ASSERT_EQ(face->childCount(), 1);
    EXPECT_EQ(face->child(0)->object(), box->view());
    EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
    EXPECT_TRUE(face->state().collapsed);
    // The one action toggles the list: this call opens it and the same call below closes it again.
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(box->view()->isVisible());
    EXPECT_TRUE(face->state().expanded);
    face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(box->view()->isVisible());
}

class SpinEditTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        spin.SetMinValue(1);
        spin.SetMaxValue(31);
        spin.SetValue(31);
    }

    // Sends the focus-out event straight to the field. sendEvent returns only after it is handled,
    // so the text can be checked at once, with no shown window or real focus.
    void LeaveField() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&spin, &out);
    }

    WrappingSpinBox spin;
};

// Only a step from the bound itself wraps: 31 goes up to 1, and 1 down to 31. A step that would
// merely overshoot stops at the bound, as 30 + 10 gives 31.
TEST_F(SpinEditTest, StepsWrapAroundAtTheBounds) {
    QTest::mouseClick(spin.UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin.text(), QStringLiteral("1"));
    QTest::mouseClick(spin.DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin.text(), QStringLiteral("31"));
    QTest::keyClick(&spin, Qt::Key_Down);
    EXPECT_EQ(spin.Value(), 30);
    spin.SetIncrement(10);
    spin.StepUp();
    EXPECT_EQ(spin.Value(), 31); // 40 brought into the bounds
}

// Four of the five typed characters are refused with a beep each, and Return adds a fifth.
// Backspace is accepted silently. Beeps are compared with the count at the start, so earlier ones
// do not matter.
TEST_F(SpinEditTest, OnlyDigitsAreTypedOthersBeep) {
    spin.clear();
    const int beeps = platform::BeepCount();
    QTest::keyClicks(&spin, QStringLiteral("-+a.1"));
    EXPECT_EQ(spin.text(), QStringLiteral("1"));
    EXPECT_EQ(platform::BeepCount(), beeps + 4);
    QTest::keyClick(&spin, Qt::Key_Return);
    EXPECT_EQ(platform::BeepCount(), beeps + 5);
    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.text(), QString());
    EXPECT_EQ(platform::BeepCount(), beeps + 5);
}

// While the field is edited, Value can lie outside the bounds: 45 is read as typed and becomes 31
// only when focus leaves. Code that reads Value in between must allow for that.
TEST_F(SpinEditTest, ValueReadsTheTextAndIsBoundedWhenTheFieldIsLeft) {
    spin.clear();
    EXPECT_EQ(spin.Value(), 1); // empty reads MinValue
    QTest::keyClicks(&spin, QStringLiteral("45"));
    EXPECT_EQ(spin.Value(), 45);
    EXPECT_EQ(spin.text(), QStringLiteral("45"));
    LeaveField();
    EXPECT_EQ(spin.text(), QStringLiteral("31"));
    spin.setText(QStringLiteral("0"));
    LeaveField();
    EXPECT_EQ(spin.text(), QStringLiteral("1"));
}

// One call each for SetValue, the arrow step from 7 to 8, and the typed 3. The digit lands behind
// the 8, and 83 stands because the field has not been left.
TEST_F(SpinEditTest, ChangeEventFiresForEveryTextChange) {
    int changes = 0;
    spin.onChange = [&](WrappingSpinBox* sender) {
        EXPECT_EQ(sender, &spin);
        ++changes;
    };
    spin.SetValue(7);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, '3');
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(spin.text(), QStringLiteral("83"));
}

TEST_F(SpinEditTest, DisabledEditorAndReadOnlyRefuseInput) {
    spin.SetEditorEnabled(false);
    const int beeps = platform::BeepCount();
    QTest::keyClick(&spin, '5');
    QTest::keyClick(&spin, Qt::Key_Backspace);
    EXPECT_EQ(spin.text(), QStringLiteral("31"));
    EXPECT_EQ(platform::BeepCount(), beeps + 2);
    QTest::keyClick(&spin, Qt::Key_Up); // the buttons and arrows still work
    EXPECT_EQ(spin.text(), QStringLiteral("1"));

    // Read-only also stops the steps, which a disabled editor lets through. Each refused step
    // beeps, making four with the two refused keys above.
    spin.setReadOnly(true);
    spin.StepUp();
    spin.StepDown();
    EXPECT_EQ(spin.text(), QStringLiteral("1"));
    EXPECT_EQ(platform::BeepCount(), beeps + 4);
}

TEST_F(SpinEditTest, WithoutBoundsStepsGoOn) {
    WrappingSpinBox free;
    EXPECT_EQ(free.text(), QStringLiteral("0"));
    free.StepUp();
    EXPECT_EQ(free.Value(), 1);
    free.SetValue(-40);
    EXPECT_EQ(free.Value(), -40);
}

TEST_F(SpinEditTest, FieldNeverGetsLowerThanItsFontNeeds) {
    QFont font = spin.font();
    font.setPointSize(24);
    spin.setFont(font);
    spin.resize(80, 4);
    // The height of 4 asked for above must give way to what the 24-point font needs.
    spin.show();
    EXPECT_GE(spin.height(), QFontMetrics(font).height() + 6);
    EXPECT_EQ(spin.height(), spin.MinimumFieldHeight());
    EXPECT_LE(spin.UpButton()->geometry().right(), spin.width());
    EXPECT_GT(spin.UpButton()->geometry().left(), spin.width() / 2);
}

class ListBoxTest : public testing::GuiTest {};

TEST_F(ListBoxTest, DatesScrolledByTheirBarMoveTheNames) {
    QWidget window;
    auto* names = new FollowingListBox(&window);
    auto* dates = new LeadingListBox(&window);
    names->setGeometry(0, 0, 100, 120);
    dates->setGeometry(100, 0, 100, 120);
    QStringList nameRows;
    QStringList dateRows;
    for (int i = 0; i < 60; ++i) {
        nameRows << QStringLiteral("Name %1").arg(i);
        dateRows << QStringLiteral("%1.01.1970").arg(i % 28 + 1);
    }
    // setModel takes no ownership, so the models live here for the whole test.
    QStringListModel nameModel(nameRows);
    QStringListModel dateModel(dateRows);
    names->setModel(&nameModel);
    dates->setModel(&dateModel);
    int calls = 0;
    dates->onVScrollClick = [&](LeadingListBox* sender) {
        ++calls;
        names->SetTopIndex(sender->ScrolledTopIndex());
    };
    window.show();
    // Lets the pending show and layout events run, so that the bar has a range to move in before
    // it is triggered.
    QApplication::processEvents();
    EXPECT_EQ(names->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // triggerAction signals an action as a user's click on the bar does, so the callback runs.
    dates->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dates->ScrolledTopIndex(), 1);
    EXPECT_EQ(names->TopIndex(), 1);
    dates->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_GT(dates->ScrolledTopIndex(), 2);
    EXPECT_EQ(names->TopIndex(), dates->TopIndex());

    dates->SetTopIndex(0); // moving it from code is no scroll-bar click
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace pelmora::controls
