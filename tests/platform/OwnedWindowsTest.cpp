#include "platform/OwnedWindows.h"

#include "support/GuiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <QWindow>

namespace pelmora {
namespace {

bool TopMost(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           window.windowHandle() != nullptr &&
           window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

class OwnedWindowsTest : public testing::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        static bool installed = false;
        if (!installed) {
            platform::KeepOwnedWindowsAbove(*qApp);
            installed = true;
        }
        owner.setWindowTitle("Search of the best and worst days");
        owner.resize(300, 340);
    }

    // The owner turns top-most while it is shown, as the search window does
    // when it loses the activation.
    void MakeOwnerTopMost() {
        owner.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        owner.show();
    }

    QDialog owner;
};

// A file chooser and a box opened from a dialog of the top-most window: both
// are top-most too, in the owner's parent chain, and the chooser keeps its
// own window (it is not re-created).
TEST_F(OwnedWindowsTest, WindowsOpenedFromATopMostWindowAreTopMost) {
    MakeOwnerTopMost();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QFileDialog chooser(&owner, "Export the found days as CSV");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_TRUE(TopMost(chooser));
    EXPECT_EQ(chooser.parentWidget()->window(), &owner);
    EXPECT_TRUE(platform::OwnedByTopMost(chooser));

    QDialog box(&chooser);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_TRUE(TopMost(box));
    box.close();
    chooser.close();
}

// The owner turns top-most while its dialog is open: the dialog follows and
// the modal one keeps the keyboard.
TEST_F(OwnedWindowsTest, AnOpenDialogFollowsItsOwnerWhenTheOwnerTurnsTopMost) {
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    QFileDialog chooser(&owner, "Export the found days as iCalendar");
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_FALSE(TopMost(chooser));
    MakeOwnerTopMost();
    EXPECT_TRUE(TopMost(chooser));
    EXPECT_TRUE(chooser.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &chooser; }));
    chooser.close();
}

TEST_F(OwnedWindowsTest, DialogsOfOrdinaryWindowsStayOrdinary) {
    owner.show();
    QDialog dialog(&owner);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(platform::OwnedByTopMost(dialog));
}

} // namespace
} // namespace pelmora
